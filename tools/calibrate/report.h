#pragma once
// The calibration report: per bid level how many contracts there were, how
// many were made, what EA the holder's bid base promised for them and what
// the holder's side took; then the same split by holder, so the human
// seat's suggestions can be set beside the computer seats' bids.

#include "tools/calibrate/tally.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace calibrate {

struct ReadSummary {
    QString folder;
    int files = 0;  // deal logs found
    // Files that gave no contract, with the reason; only the first few are kept.
    int unusable = 0;
    std::vector<std::pair<QString, QString>> firstUnusable;
};

enum class Format { Plain, Markdown };

QStringList report(const Tally& tally, const ReadSummary& read, Format format);

}  // namespace calibrate
