// A log full of play parameter dumps (trick play writes one before every
// decision) is still read back by the replay.
#include "gamelog/logreader.h"
#include "players/playfacttable.h"
#include "tests/gamelog/loggeddeal.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

// Reads the same deal from two logs, one plain and one with 24 play parameter dumps added, and
// expects equal replay data. The plain log is loaded first and serves as the reference. The dumps
// come from the same code that trick play uses, fed by a Decision built on the deal's own play
// state.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The order of the members matters: the initialiser of facts uses ps, myHand and count, so they
// must be declared before it.
struct Decision {
    PlayState& ps;
    HandSlots myHand{};
    std::int16_t count = 0;
    PlayFacts facts{ps, myHand, count, 8, QStringLiteral("BIDDER")};
    PlayKeywords kw;
    PlayFactTable table;
    explicit Decision(PlayState& state) : ps(state) { table.BuildPlayFacts(facts, kw, count, QString()); }
};

TEST(PlayDump, ALogWithDumpsBetweenItsRecordsReplaysTheSameHands) {
    loggeddeal::LoggedDeal deal({8, 0, 7, 1, 4, 5});
    const QString plainPath = loggeddeal::LoggedDeal::writeLog(testenv::tempDir(), deal.host.logLines);
    const std::optional<gamelog::ReplayLog> plain = gamelog::loadReplayLog(plainPath, 0);
    ASSERT_TRUE(plain.has_value());

    // A dump before every one of 24 decisions, as trick play writes them
    // after the records.
    const QStringList records = deal.host.logLines;
    // The seat is set before the Decision is built, because its constructor fills the fact table
    // from this state.
    deal.host.playStateRef().SeatToMove = 0;
    Decision d(deal.host.playStateRef());
    // The host's list is emptied to collect the dumps alone; records holds its own copy.
    deal.host.logLines.clear();
    for (int i = 0; i < 24; ++i) {
        // Goes round the four seats, six dumps each.
        deal.host.playStateRef().SeatToMove = i % 4;
        deal.host.logLines << SpelParameterDumpLines({QStringLiteral("A"), QStringLiteral("5")}, d.table, d.facts);
    }
    const QStringList lines = records + deal.host.logLines;
    const QString path = testenv::tempDir() + QStringLiteral("/dumped");
    // writeLog takes a folder, so the second log gets one of its own.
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
