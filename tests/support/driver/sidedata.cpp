#include "tests/support/driver/sidedata.h"

#include "table/main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace driver {

namespace {

// The seats' file names as the table set-up gives them.
const char* const kPlayRules = "ZavroPlayRulesAI.TXT";
const char* const kBidRules = "ZavroBidRulesAI.txt";
const char* const kBidBase = "ZavroBidBase.txt";
const char* const kSuggestions = "Suggestion.txt";

// Copies name from dir (else from fallback) into workDir as the side's own
// file; its new name.
QString copyForSide(Side side, const QString& name, const QString& dir, const QString& fallback,
                    const QString& workDir) {
    QString from = QDir(dir).filePath(name);
    if (!QFileInfo::exists(from)) from = QDir(fallback).filePath(name);
    const QString own = sideName(side) + QLatin1Char('_') + name;
    const QString to = QDir(workDir).filePath(own);
    QFile::remove(to);
    QFile::copy(from, to);
    return own;
}

}  // namespace

QString sideName(Side side) { return side == Side::Vi ? QStringLiteral("Vi") : QStringLiteral("De"); }

Side sideOfSeat(int seat) { return seat % 2 == 0 ? Side::Vi : Side::De; }

void useSideData(Main& table, const QString& workDir, Side side, const QString& dir, const QString& fallback) {
    auto copy = [&](const char* name) {
        return copyForSide(side, QString::fromLatin1(name), dir, fallback, workDir);
    };
    const QString playRules = copy(kPlayRules);
    const QString bidRules = copy(kBidRules);
    const QString bidBase = copy(kBidBase);
    for (int seat = static_cast<int>(side); seat < 4; seat += 2) {
        KortHand* h = table.Hand[seat];
        h->myPlayAI = playRules;
        h->myBjudAIFile = bidRules;
        h->myBjudAI = bidBase;
    }
    // Only the human seat shows suggestion texts.
    if (side == Side::Vi) table.Hand[0]->mySuggestionAI = copy(kSuggestions);
}

}  // namespace driver
