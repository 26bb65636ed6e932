#pragma once
// Command line of bidbasegen.

#include <QString>
#include <QStringList>
#include <cstdint>

struct Options {
    QString outDir = QStringLiteral(".");
    QString dataDir;     // where the play rules file is looked for
    QString rulesFile;   // the play rules file; empty: dataDir/ZavroPlayRulesAI.TXT
    int trials = 0;      // 0: kDefaultTrials
    std::uint32_t seed = 1729;
    int threads = 0;     // 0: one per core
    int timeKeys = 0;    // above 0: time this many keys spread over the list, write nothing
    bool help = false;
};

// Each trial is twelve deals (dealsim.h). 2800 keep a full run under half
// an hour on the machines we build on (data/README.md); the shipped files
// were made with more.
inline constexpr int kDefaultTrials = 2800;

QString usage();
// Fills o from the arguments (without the program name); the problem, or
// the empty text when they are sound.
QString parseOptions(const QStringList& args, Options& o);
// The data folder beside the binary, else the first data/ folder holding
// the play rules going up from the binary's folder; empty when none.
QString findDataDir(const QString& binaryDir);
