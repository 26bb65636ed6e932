#pragma once
// Command-line options of the deviation study.

#include "tools/rollout/deviations.h"

#include <QString>
#include <QStringList>

namespace rollout {

struct Options {
    QString logs;                 // folder of deal logs (as the match runner leaves them)
    QString rules;                // the play rules studied; empty: data/ZavroPlayRulesAI.TXT
    Opponent opponent = Opponent::Rules;
    pimc::Settings pimc;
    int threads = 1;
    int deals = 0;                // 0: every log in the folder
    QString rows;                 // file for one row per decision; empty: none
    QString compare;              // rules file compared with the studied one, deal by deal; empty: the deviation study
    QString pairs;                // instead: rows of two decisions of a seat changed together; empty: none
    int pairAt = 1;               // the first of the two among the seat's decisions with a choice
    int minDecisions = 30;        // smallest group in the summary
    bool help = false;
};

QString usage();
// Reads the arguments (without the program name); the problem, or the
// empty text when they are sound.
QString parseOptions(const QStringList& args, Options& o);

}  // namespace rollout
