#pragma once
// The decisions as text: one comma-separated row each for a file to study
// further, and a summary by the deciding rule.

#include "tools/rollout/deviations.h"

#include <QString>
#include <QStringList>
#include <map>
#include <tuple>

namespace rollout {

// The header of the rows.
QString rowHeader();
// One decision: deal (the log file's number in the run), what the seat
// knew, the rules' card, the score as played, each other card with its
// gain ("J:-2 9:+1") and the facts the rules read ("PointsToKill=3 ...").
QString rowText(int deal, const Decision& d);

// The rows of two decisions changed together: one per card at the first
// decision, with the seat's next decision in the play that card leads to
// and each other card there ("J:-2 9:+1", gains against the rules' own
// play of the deal).
QString pairHeader();
QStringList pairRows(int deal, const PairStudy& p);

// Decisions summed by the deciding rule's code, the role and the position.
class Summary {
public:
    void add(const Decision& d);
    // A table, the groups where the reference player's card gains most first; only groups of at
    // least minDecisions.
    QStringList table(int minDecisions) const;

private:
    struct Sums {
        int decisions = 0;
        double best = 0;     // gain of the best other card (0 when none beats the rules' card)
        int betterByOne = 0; // decisions where some other card gains a point or more
        double lowest = 0;   // gain of the seat's lowest trump (0 when that is the rules' card)
        double highest = 0;  // of its highest
        double pimc = 0;     // of the reference player's card, from what the seat knew
        int pimcOther = 0;   // decisions where that card is not the rules' one
    };
    std::map<std::tuple<QString, char, int>, Sums> sums_;
};

}  // namespace rollout
