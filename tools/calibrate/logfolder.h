#pragma once
// Reads a folder of deal logs, one deal per file as the match runner
// writes them ("*.txt"), into a tally of contracts. A file that cannot be
// read or whose log does not give a sound deal is counted and kept by name,
// never taken into the tally.

#include "tools/calibrate/report.h"
#include "tools/calibrate/tally.h"
#include "tools/driver/logfiles.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace calibrate {

// The contract of one file, or why it gives none.
std::variant<Contract, QString> readDealLog(const QString& path);

struct FolderReading {
    Tally tally;
    ReadSummary summary;
};

// Reads the files; onProgress (when set) hears how many are done.
FolderReading readFolder(const QString& folder, const QStringList& files, int namedUnusable,
                         const std::function<void(int)>& onProgress = {});

}  // namespace calibrate
