// The play fact table and the two dumps written with it.
#include "players/playfacttable.h"

#include "tests/players/playtestbed.h"

#include <gtest/gtest.h>

using playtest::Testbed;

namespace {

// Seat 2 to move in trick 2, third in the trick (seat 0 led, seat 1 played);
// it holds K, V and 3 in that hand order.
void situation(Testbed& t) {
    // Trumps are given by number, and the low ones differ from their faces: 1, 2 and 3 are the
    // cards 2, 3 and 4. The 2 here therefore shows as 3 in the dump.
    t.give(2, {13, 5, 2});
    t.ps.RoundNo = 2;
    t.ps.TrickLeader = 0;
    t.played({14, 1, 6, 7});  // trick 1: A, 2, 6, 7
    t.ps.HighestUnplayed = 13;
    t.ps.CardHistory[0][1] = 14;
    t.ps.CardHistory[1][1] = 1;
    t.ps.CardHistory[2][1] = 6;
    t.ps.CardHistory[3][1] = 7;
    t.ps.RoundHighestCard[1] = QStringLiteral("A");
    t.ps.RoundHighestOut[1] = QStringLiteral("A");
    t.ps.PointsTakenVi = 1;
    t.ps.PointsTakenDe = 1;
    t.onTable(0, 11);
    t.onTable(1, 10);
    // Known trumps plus the three in seat 2's own hand make 4 + 3 + 1 + 3 = 11 of 14, which leaves
    // 3 loose. Room counts up to six trumps a seat.
    t.ps.TrumpsKnown = {4, 3, 0, 1};  // loose 3, room 2 + 3 + 5 = 10
    t.ps.TrumpsPlayedBySeat = {1, 1, 1, 1};
    t.ps.CardsBeforeBuying = {4, 3, 5, -1};
    t.table.gbBjuditHogst = 0;
    t.table.gbHogstaBudet = 7;
}

}  // namespace

TEST(PlayFactTable, BuiltInRowsInOrderWithTheirValues) {
    Testbed t;
    situation(t);
    t.decide(2, "");
    const PlayFactTable& facts = t.ctx().facts;
    // The count is the index of the last row in use, so 38 means 39 rows, and loops over the table
    // must include it.
    EXPECT_EQ(facts.PlayFactCount, 38);
    // Seen from seat 2, Left is seat 3, Right is seat 1 and Partner is seat 0. Three loose trumps
    // over 10 free places give 0.3 a place, so Partner is expected to have 4 + 2 x 0.3 = 4.6,
    // Right 3 + 3 x 0.3 = 3.9 and Left 1 + 5 x 0.3 = 2.5. Us adds the own 3 to 4.6. CardLeft is
    // empty because seat 3 has not played yet.
    const char* const expected[][2] = {
        {"Round", "2"},
        {"CardsRemaining", "8"},
        {"CardsLeftInMyHand", "3"},
        {"PointsLeft", "12"},
        {"PositionInRound", "THIRD"},
        {"Bid", "7"},
        {"RoleBid", "BIDRESPONSE"},
        {"CardHighestMy", "K"},
        {"CardHighestAbsolute", "K"},
        {"CardHighestRound", "J"},
        {"CardLeft", ""},
        {"CardRight", "10"},
        {"CardPartner", "J"},
        {"CardsInitiallyInMyHand", "3"},
        {"RoleInRound", "RESPONSE"},
        {"CardsBeforeBuyingPartner", "4"},
        {"CardsBeforeBuyingLeft", "-1"},
        {"CardsBeforeBuyingRight", "3"},
        {"CardsExpectedPartner", "4.6"},
        {"CardsExpectedLeft", "2.5"},
        {"CardsExpectedRight", "3.9"},
        {"CardsExpectedUs", "7.6"},
        {"CardsExpectedThem", "6.4"},
        {"CardsLoose", "3"},
        {"CardsUnknown", "10"},
        {"PreviousCardPartner", "A"},
        {"PreviousCardLeft", "7"},
        {"PreviousCardRight", "2"},
        {"PreviousCardMe", "6"},
        {"PreviousCardHighestRound", "A"},
        {"PreviousCardHighestAbsolute", "A"},
        {"TakeablePoints", "7"},
        {"TakeablePointsInRound", "2"},
        {"PointsTakenUs", "1"},
        {"PointsTakenThem", "1"},
        {"CardsExpectedThemMax", "3.9"},
        {"CardsBeforeBuyingThemMax", "3"},
        {"CardsRemainingOther", "5"},
        {"PointsToKill", "6"},
    };
    for (int i = 0; i <= 38; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(facts.row(i).name, expected[i][0]);
        EXPECT_EQ(facts.row(i).value.toText(), expected[i][1]);
    }
    for (int i = 39; i <= 50; ++i) EXPECT_TRUE(facts.row(i).name.isEmpty());
}

TEST(PlayFactTable, LookupsTakeTheLastRowOfANameAndNeverLookPastTheCount) {
    Testbed t;
    t.give(1, {13});
    // The two Set lines land in rows 39 and 40 under a name that row 0 already has, so the first
    // match gives the built-in 1 and the last gives 8.
    t.decide(1, "Set,Round,9\nSet,Round,8\nSTOP\n");
    PlayFactTable& facts = t.ctx().facts;
    EXPECT_EQ(facts.lastNamed(QStringLiteral("Round"))->value.toText(), "8");
    EXPECT_EQ(facts.firstNamed(QStringLiteral("Round"))->value.toText(), "1");
    EXPECT_EQ(facts.lastNamed(QStringLiteral("Nope")), nullptr);
    // Row 40 still holds the 8, but with the count lowered to 39 the search must not see it and
    // finds the 9.
    facts.PlayFactCount = 39;
    EXPECT_EQ(facts.lastNamed(QStringLiteral("Round"))->value.toText(), "9");
    // Eleven more rows fill 40 to 50, the first replacing the old row 40. The next one is refused
    // and leaves the count at 50.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(facts.addRow(QStringLiteral("r"), FactValue::whole(i)));
    EXPECT_FALSE(facts.addRow(QStringLiteral("r"), FactValue::whole(99)));
    EXPECT_EQ(facts.PlayFactCount, 50);
}

TEST(PlayFactTable, FactValuesAsTextAndNumber) {
    EXPECT_EQ(FactValue::whole(-3).toText(), "-3");
    EXPECT_EQ(FactValue::real(2.0f).toText(), "2");
    // Reals print with seven significant digits at most and no trailing zeros, which is why 2.0
    // above is just 2.
    EXPECT_EQ(FactValue::real(1.0f / 3.0f).toText(), "0.3333333");
    EXPECT_EQ(FactValue::real(12.25f).toText(), "12.25");
    EXPECT_EQ(FactValue::text(QStringLiteral("V")).toText(), "V");
    // Only the leading digits of a text count; without any, the number is 0.
    EXPECT_EQ(FactValue::text(QStringLiteral("12abc")).toNumber(), 12.0);
    EXPECT_EQ(FactValue::text(QStringLiteral("K")).toNumber(), 0.0);
    EXPECT_EQ(FactValue::real(2.5f).toNumber(), 2.5);
}

TEST(PlayFactTable, DumpsListTheHandTheRowsAndTheTrumpCounts) {
    Testbed t;
    situation(t);
    t.hand(2).add(testhand::kClubs, 9);  // not a trump: not listed
    t.decide(2, "RULE,d0,=,1,EXECUTES,END\n");  // never fires: the log holds the dumps only
    const QStringList& log = t.logLines;

    QStringList head = {"===================================", "======= SPEL PARAMETER DUMP =======",
                        "===================================", "============= Calculated before play",
                        "==== Kort i handen", "K", "5", "3", "====", "Round , 2", "CardsRemaining , 8"};
    EXPECT_EQ(log.mid(0, head.size()), head);
    const qsizetype functions = log.indexOf(QStringLiteral("============= Functions - calculated on the fly"));
    // Nine lines of heading and hand precede the 39 fact rows, which puts this heading at index
    // 48. It has to be an assertion because the checks below index the log from this position.
    ASSERT_EQ(functions, 9 + 39);
    EXPECT_EQ(log[functions - 1], "PointsToKill , 6");
    const QStringList flags = {
        "ZavroOut , False", "TenOut , True", "JOut , True", "TenJOut , True", "UnplayedTenJ , False",
        "UnplayedZavro , True", "UnplayedLow , True", "Last , False", "NotSafeFifthTurn , True",
        "SafeFifthTurn, False", "NotSafeSixthTurn , True", "SafeSixthTurn , False",
        "NotColdFourthTurnThem  , False", "NotColdFifthTurnThem   , False", "NotColdSixthTurnThem  , False",
        "NotColdFifthTurnThemExpected  , False", "NotColdSixthTurnThemExpected  , False", "Cold(LEFT) , False",
        "Cold(PARTNER) , False", "Cold(RIGHT) , False", "NotCold(LEFT) , True", "NotCold(PARTNER) , True",
        "NotCold(RIGHT) , True", "===================================", "==================================="};
    EXPECT_EQ(log.mid(functions + 1, flags.size()), flags);

    // For the other seats DynExp is the known trumps plus 0.3 for each free place, matching the
    // CardsExpected facts. The own seat gets no DynExp.
    const QStringList dynExp = {"",
                                " %%%%%%%%%%% Special DynExp DUMP %%%%%%%",
                                "Detta ar av spelare: 2 's synvinkel",
                                "JagSer: 3 i min egen hand",
                                "Driftklover: 3",
                                "Obekanta: 10",
                                "Exp ratio/kort: 0.3",
                                "0:  AndraSer   4    DynExp   4.6",
                                "1:  AndraSer   3    DynExp   3.9",
                                "2:  AndraSer   0",
                                "3:  AndraSer   1    DynExp   2.5",
                                " %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
                                ""};
    // Without a length, mid takes the rest of the log, so this also checks that nothing follows
    // the dump.
    EXPECT_EQ(log.mid(functions + 1 + flags.size()), dynExp);
}

TEST(PlayFactTable, NoRatioLineWhenNoRoomIsUnknown) {
    Testbed t;
    t.give(1, {13});
    // With six known trumps each, the others have no free places and a ratio would divide by zero.
    // The line is left out and DynExp stays at the known 6.
    t.ps.TrumpsKnown = {6, 0, 6, 6};  // everyone else full: CardsUnknown 0
    t.decide(1, "");
    EXPECT_TRUE(t.logLines.contains(QStringLiteral("Obekanta: 0")));
    for (const QString& line : t.logLines) EXPECT_FALSE(line.startsWith(QStringLiteral("Exp ratio")));
    EXPECT_TRUE(t.logLines.contains(QStringLiteral("0:  AndraSer   6    DynExp   6")));
}

TEST(PlayFactTable, ASeatWithoutTrumpsListsNoCard) {
    Testbed t;
    t.hand(1).add(testhand::kClubs, 9);
    t.decide(1, "");
    const qsizetype at = t.logLines.indexOf(QStringLiteral("==== Kort i handen"));
    ASSERT_GE(at, 0);
    // The club is not a trump, so the closing mark follows the title at once.
    EXPECT_EQ(t.logLines[at + 1], "====");
}
