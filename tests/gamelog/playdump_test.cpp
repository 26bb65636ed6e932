// The play parameter dump as the log gets it: the deciding seat's trumps and
// the fact table, and a log full of dumps still read back by the replay.
#include "gamelog/playdump.h"

#include "gamelog/logreader.h"
#include "players/playfacttable.h"
#include "tests/gamelog/loggeddeal.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The lines between "==== Kort i handen" and the next "====".
QStringList dumpedTrumps(const QStringList& log) {
    const qsizetype from = log.indexOf(QStringLiteral("==== Kort i handen"));
    const qsizetype to = log.indexOf(QStringLiteral("===="), from);
    if (from < 0 || to < 0) return {QStringLiteral("<no dump>")};
    return log.mid(from + 1, to - from - 1);
}

struct Decision {
    PlayState& ps;
    HandSlots myHand{};
    std::int16_t count = 0;
    PlayFacts facts{ps, myHand, count, 8, QStringLiteral("BIDDER")};
    PlayKeywords kw;
    PlayFactTable table;
    explicit Decision(PlayState& state) : ps(state) { table.BuildPlayFacts(facts, kw, count, QString()); }
};

TEST(PlayDump, ListsTheTrumpsOfTheSeatToMoveInHandOrderThenTheFacts) {
    loggeddeal::LoggedDeal deal({4, 1, 8, 3, 0, 0});
    FakeTableHost& host = deal.host;
    host.logLines.clear();
    // North holds the five of diamonds, the ace of clubs and the king of
    // hearts; with hearts trump the five and the king are its trumps.
    KortHand* north = deal.hands[2];
    north->ClearHand();
    for (int nr : {17, 0, 50}) {
        Kort* c = host.deck().card(nr);
        north->AddACardOSort(c, false);
    }
    host.playStateRef().SeatToMove = 2;
    Decision d(host.playStateRef());
    LogSpelParameterDump(host, d.table, d.facts);
    EXPECT_EQ(dumpedTrumps(host.logLines), (QStringList{QStringLiteral("5"), QStringLiteral("K")}));
    EXPECT_EQ(host.logLines.first(), QStringLiteral("==================================="));
    EXPECT_EQ(host.logLines[1], QStringLiteral("======= SPEL PARAMETER DUMP ======="));
    // Rows 0..38 follow, one line each, then the yes/no facts.
    const qsizetype rows = host.logLines.indexOf(QStringLiteral("====")) + 1;
    EXPECT_TRUE(host.logLines[rows].startsWith(QStringLiteral("Round , ")));
    EXPECT_EQ(host.logLines[rows + 39], QStringLiteral("============= Functions - calculated on the fly"));

    // A seat without trumps lists none.
    host.logLines.clear();
    north->ClearHand();
    LogSpelParameterDump(host, d.table, d.facts);
    EXPECT_TRUE(dumpedTrumps(host.logLines).isEmpty());
}

TEST(PlayDump, ALogWithDumpsBetweenItsRecordsReplaysTheSameHands) {
    loggeddeal::LoggedDeal deal({8, 0, 7, 1, 4, 5});
    const QString plainPath = loggeddeal::LoggedDeal::writeLog(testenv::tempDir(), deal.host.logLines);
    const std::optional<gamelog::ReplayLog> plain = gamelog::loadReplayLog(plainPath, 0);
    ASSERT_TRUE(plain.has_value());

    // A dump before every one of 24 decisions, as trick play writes them
    // after the records.
    const QStringList records = deal.host.logLines;
    deal.host.playStateRef().SeatToMove = 0;
    Decision d(deal.host.playStateRef());
    deal.host.logLines.clear();
    for (int i = 0; i < 24; ++i) {
        deal.host.playStateRef().SeatToMove = i % 4;
        LogSpelParameterDump(deal.host, d.table, d.facts);
    }
    const QStringList lines = records + deal.host.logLines;
    const QString path = testenv::tempDir() + QStringLiteral("/dumped");
    QDir().mkpath(path);
    const std::optional<gamelog::ReplayLog> dumped =
        gamelog::loadReplayLog(loggeddeal::LoggedDeal::writeLog(path, lines), 0);
    ASSERT_TRUE(dumped.has_value());
    EXPECT_EQ(dumped->beforeBuying, plain->beforeBuying);
    EXPECT_EQ(dumped->bought, plain->bought);
    EXPECT_EQ(dumped->bid, plain->bid);
    EXPECT_EQ(dumped->suitWord, plain->suitWord);
}

}  // namespace
