/*
 * Turns the command line into an Options object and supplies the help text and the data folder
 * search. parseOptions reports failure through its return value: an empty string means success,
 * otherwise it is the message to print. Options not given keep the values the caller's object
 * already had, and the caller fills in the remaining defaults afterwards.
 */
#include "options.h"

#include "tools/driver/datadir.h"
#include "tools/driver/optionvalue.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Passed to the folder search below; the help text spells the same name out, so the two must
// change together.
const QString kPlayRules = QStringLiteral("ZavroPlayRulesAI.TXT");

}  // namespace

QString usage() {
    return QStringLiteral(
        "usage: bidbasegen [--out DIR] [--trials N] [--seed S] [--threads T]\n"
        "                  [--data DIR] [--rules FILE] [--time K]\n"
        "Writes ZavroBidBase.txt and ZavroBidBaseCoded.txt: every key of the bid\n"
        "base key rule, each from N trials of random deals played out by the\n"
        "game's play engine. The same seed, N and rules give the same files for\n"
        "any thread count.\n"
        "  --out DIR     folder the two files are written to, made when missing\n"
        "                and checked before the run (default .)\n"
        "  --trials N    trials per key, twelve deals each (default %1)\n"
        "  --seed S      seed of the run (default 1729)\n"
        "  --threads T   worker threads (default one per core)\n"
        "  --data DIR    folder of the play rules (default: data beside the\n"
        "                binary, else the first data/ folder above it)\n"
        "  --rules FILE  the play rules file (default DIR/ZavroPlayRulesAI.TXT)\n"
        "  --time K      play K keys spread over the list, print the speed and\n"
        "                the spread of the scores, write nothing\n")
        .arg(kDefaultTrials);
}

// Reads left to right and stops at the first problem, leaving fields set by earlier options
// changed. A help request does not end the loop, so a bad option after it is still reported.
QString parseOptions(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Tested before the value check because help takes no value and may stand last.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
            continue;
        }
        // Runs before the name is looked at, so an unknown option in last place is reported as
        // missing its value.
        if (i + 1 >= args.size()) return QStringLiteral("%1: a value is missing").arg(a);
        // Steps onto the value, and the loop's own increment then moves past it. Whatever follows
        // is taken as the value, even if it looks like an option: "--out --help" sets the folder
        // to "--help".
        const QString& v = args[++i];
        QString problem;
        if (a == QLatin1String("--out")) {
            o.outDir = v;
        } else if (a == QLatin1String("--data")) {
            o.dataDir = v;
        } else if (a == QLatin1String("--rules")) {
            o.rulesFile = v;
        } else if (a == QLatin1String("--trials")) {
            problem = driver::ReadPositive(a, v, o.trials);
        } else if (a == QLatin1String("--threads")) {
            problem = driver::ReadPositive(a, v, o.threads);
        } else if (a == QLatin1String("--time")) {
            problem = driver::ReadPositive(a, v, o.timeKeys);
        } else if (a == QLatin1String("--seed")) {
            problem = driver::ReadSeed(a, v, o.seed);
        } else {
            return QStringLiteral("unknown option \"%1\"").arg(a);
        }
        if (!problem.isEmpty()) return problem;
    }
    return QString();
}

QString findDataDir(const QString& binaryDir) { return driver::findDataDir(binaryDir, kPlayRules); }
