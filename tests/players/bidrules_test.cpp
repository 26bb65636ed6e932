/*
 * Tests how a bid decision is read from a comma-separated rule file. Most cases write a short file
 * to the temporary folder, pass it to BidByRules with a seat situation and the bid tables, and
 * compare the mode, threshold, bid and fired rule name that come back. The fact table and the
 * table lookups behind the conditions are also called directly. Problems in a file show up as
 * recorded dialogs, so many tests count these too, either to prove that a form is accepted
 * silently or that a fault is reported just once.
 */
#include "players/bidrules.h"

#include "platform/random.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Holds the situation and tables that run passes on. GoogleTest builds a new fixture for each
// test, but inside a test changes to sit and tables carry over from one run to the next.
class BidRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = testenv::tempDir() + QStringLiteral("/ZavroBidRulesAI.txt");
        // Seat 1 with dealer 0 is the LEAD role; tests that need another role or side change the
        // seat.
        sit.seat = 1;
        sit.dealer = 0;
        // Levels a test does not fill then read as -28, the value the bid base uses for no
        // expectation. The other two tables keep their initial contents.
        for (auto& row : tables.EATable) row.fill(-28.0f);
    }

    // Truncating replaces the file of the previous run, so a case sees only its own content.
    BidDecision run(const QByteArray& content) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        // Closing writes out the buffered text before BidByRules opens the same path.
        f.close();
        return BidByRules(path, sit, tables);
    }

    // True when the conditions let the rule take its EA action.
    bool holds(const QByteArray& conditions) {
        // The percentage of 100 always takes the action, so the mode depends on the conditions
        // alone. If they fail there is no further rule, and the mode is PASS.
        const BidDecision d = run("RULE," + conditions + ",EXECUTES,100,EA,7,END\n");
        return d.mode == QLatin1String("EA");
    }

    // Dialogs recorded since the last clear, not since the last run; loops that expect one box per
    // case clear them first.
    size_t boxes() const { return testenv::dialogs().calls.size(); }

    QString path;
    BidSituation sit;
    BidTables tables;
};

// Checks the rows as text, by index, for one seat of each side.
TEST(BidFacts, BuiltInRows) {
    BidSituation s;
    s.seat = 3;
    s.dealer = 1;
    s.gbVi = 40;
    s.gbDe = 55;
    s.highestBid = 14;
    // Indexed by seat. For seat 3 the partner is seat 1 with 0 and the right neighbour is seat 2
    // with -1; both are shown as "0".
    s.bids = {9, 0, -1, 14};
    BidFactTable t;
    t.build(s);
    // count gives 7 although rows 0 to 7 are filled, so it is the index of the last row, not the
    // number of rows.
    EXPECT_EQ(t.count(), 7);
    // VI and DE are seen from the seat: seat 3 belongs to the De side, so VI is 55, DE is 40 and
    // the lead is 55 - 40 = 15. With the highest bid at 14, BidNext stays at 14.
    const char* expected[][2] = {{"VI", "55"},          {"DE", "40"},         {"Ledning", "15"},
                                 {"RoleInRound", "A_BLOCK"}, {"BidHighestRound", "14"}, {"BidNext", "14"},
                                 {"BidPartner", "0"},   {"BidRight", "0"}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.name(i), QLatin1String(expected[i][0]));
        EXPECT_EQ(t.value(i), QLatin1String(expected[i][1])) << expected[i][0];
    }
    s.seat = 0;
    s.highestBid = 5;
    s.bids = {-1, 8, 7, 0};
    // Building again on the same table must replace the earlier rows. Seat 0 is on the Vi side, so
    // the scores swap back and the lead is 40 - 55 = -15.
    t.build(s);
    EXPECT_EQ(t.value(0), QStringLiteral("40"));
    EXPECT_EQ(t.value(2), QStringLiteral("-15"));
    EXPECT_EQ(t.value(5), QStringLiteral("6"));  // BidNext raised to 6
    EXPECT_EQ(t.value(6), QStringLiteral("7"));
    EXPECT_EQ(t.value(7), QStringLiteral("0"));  // seat 3 passed
}

// The dealer speaks last. The sums are taken modulo 4, so going through all four dealers also
// covers the wrap from seat 3 to seat 0.
TEST(BidFacts, RolesFollowTheDealer) {
    for (int dealer = 0; dealer < 4; ++dealer) {
        EXPECT_EQ(BidderRoleInRound((dealer + 1) % 4, dealer), QStringLiteral("LEAD"));
        EXPECT_EQ(BidderRoleInRound((dealer + 2) % 4, dealer), QStringLiteral("A_BLOCK"));
        EXPECT_EQ(BidderRoleInRound((dealer + 3) % 4, dealer), QStringLiteral("RESPONSE"));
        EXPECT_EQ(BidderRoleInRound(dealer, dealer), QStringLiteral("B_BLOCK"));
    }
}

// A bid is found in column bid - 5 of the EA and P tables, so bid 8 is column 3. The best colour
// is the highest value of that column over the four suits: 4.5 wins over 2.5.
TEST(BidFacts, BuiltInsOverTheTables) {
    BidTables t;
    for (auto& row : t.EATable) row.fill(-28.0f);
    t.EATable[2][1] = 3.0f;   // bid 6
    t.EATable[1][3] = 2.5f;   // bid 8
    t.EATable[3][3] = 4.5f;
    t.PTable[0][0] = 9.0f;    // never filled by the bid base; read by PLevel 5
    t.PTable[1][4] = 0.4f;
    t.PTable[2][4] = 0.6f;
    std::int16_t l = 3;
    EXPECT_FLOAT_EQ(EABestColor(t, l), 3.0f);  // below 6 reads bid 6
    l = 8;
    EXPECT_FLOAT_EQ(EABestColor(t, l), 4.5f);
    l = 9;
    EXPECT_FLOAT_EQ(PLevel(t, l), 0.6f);
    l = 10;
    EXPECT_FLOAT_EQ(PLevel(t, l), 0.0f);
    l = 5;
    EXPECT_FLOAT_EQ(PLevel(t, l), 9.0f);
    for (auto& row : t.EATable) row.fill(-300.0f);
    l = 7;
    EXPECT_FLOAT_EQ(EABestColor(t, l), -28.0f);  // nothing above -200

    // EaUH: position of the highest bidder seen from the seat.
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < 4; ++p) t.EAuHTable[s][p] = static_cast<float>(10 * p + s);
    BidSituation s;
    s.seat = 1;
    s.highestBid = 0;
    EXPECT_FLOAT_EQ(EAuHWorstColor(t, s), 20.0f);  // nobody holds a bid: position 2
    s.highestBid = 5;
    EXPECT_FLOAT_EQ(EAuHWorstColor(t, s), 20.0f);
    s.highestBid = 14;
    // The position is counted from the seat round the table: seat 3 seen from seat 1 is position
    // 2. Taking the earlier 14 of seat 0 would give position 3 and 30.
    s.bids = {14, -1, -1, 14};                     // the later 14 (seat 3) holds it
    EXPECT_FLOAT_EQ(EAuHWorstColor(t, s), 20.0f);
    s.bids = {14, -1, -1, 0};
    EXPECT_FLOAT_EQ(EAuHWorstColor(t, s), 30.0f);  // seat 0 is right of seat 1
    // With every cell at 250 no suit is taken as the worst, and the result falls back to -28.
    for (auto& row : t.EAuHTable) row.fill(250.0f);
    EXPECT_FLOAT_EQ(EAuHWorstColor(t, s), -28.0f);
}

// The own score of 30 against 44 makes Ledning -14, which one of the cases relies on.
TEST_F(BidRulesTest, ConditionForms) {
    sit.gbVi = 30;
    sit.gbDe = 44;
    sit.seat = 2;  // side Vi, dealer 0: A_BLOCK
    struct Case {
        const char* conditions;
        bool holds;
    };
    // After := a minus sign names a register, not a negative number: with d3 at 4, "-3" gives -4.
    // A name that is no fact makes the condition fail. RoleInRound takes a list closed by "!" and
    // holds when one of the words is the seat's role, so an empty list never holds.
    const Case cases[] = {
        {"d1,:=,5,d1,=,5", true},
        {"d1,:=,5,d1,=,4", false},
        {"d1,:=,5,d1,not,4", true},
        {"d1,:=,5,d1,NOT,5", false},
        {"d1,:=,5,d1,>,4.5,d1,<,5.5", true},
        {"d1,:=,5,d1,>,5", false},
        {"d1,:=,5,d1,<,5", false},
        {"d1,:=,5,d2,:=,d1,d2,=,5,d1,=,d2", true},
        {"d2,:=,6,d1,>,d2", false},
        {"d3,:=,4,d1,:=,-3,d1,=,-4", true},
        {"d1,:=,0.1,d1,=,0.1", true},
        {"d1,:=,0", false},               // a fact named "0"
        {"d1,:=,NoSuchFact", false},
        {"d1,:=,VI,d1,=,30,d2,:=,Ledning,d2,=,-14", true},
        {"d1,:=,RoleInRound,d1,=,0", true},  // a text fact reads as 0
        {"d1,:=,2,d2,:-,d1,+,3,d2,=,5", true},
        {"d1,:=,2,d2,:-,d1,-,3,d2,=,-1", true},
        {"d1,Random,2,2,d1,=,2", true},
        {"d1,Random,1,3,d1,<,3,d1,>,0.999", true},
        {"d9,:=,7,d9,=,7", true},
        {"d1,Whatever,d1,=,0", true},     // a register with an unknown word
        {"Name,X,Suggest,s,DebugColor,c,Unknown,d1,=,0", true},
        {"RoleInRound,LEAD,RESPONSE,!", false},
        {"RoleInRound,LEAD,A_BLOCK,!", true},
        {"RoleInRound,!", false},
        {"Probability,100", true},
        {"Probability,250", true},
        {"Probability,0", false},         // the fact "0" (none) gives 0
        {"Probability,-5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions);
        EXPECT_EQ(holds(c.conditions), c.holds);
    }
    // Unknown words and unknown facts are passed over or fail the rule without a dialog.
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(BidRulesTest, ProbabilityDrawsAgainstThePercentage) {
    // 40 percent holds roughly 40 times in 100 decisions; a fact name gives
    // the percentage.
    int held = 0;
    int heldFact = 0;
    for (int i = 0; i < 200; ++i) {
        held += holds("Probability,40") ? 1 : 0;
        // Goes through run because the Set row must stand before the RULE, where holds cannot put
        // it.
        heldFact += run("Set,Pct,75\nRULE,Probability,Pct,EXECUTES,100,EA,7,END").mode == QLatin1String("EA");
    }
    // 40 percent of 200 is 80 with a standard deviation of about 7, and 75 percent is 150 with
    // about 6. The limits lie some four deviations away, so a correct draw hardly ever fails the
    // test.
    EXPECT_GT(held, 50);
    EXPECT_LT(held, 110);
    EXPECT_GT(heldFact, 125);
    EXPECT_LT(heldFact, 175);
}

// A Set adds a row and does not replace a built-in one of the same name. Which row counts depends
// on the reader, so the two lookup directions must not be merged.
TEST_F(BidRulesTest, SetRowsAndRepeatedNames) {
    sit.gbVi = 30;
    sit.seat = 0;
    // The Set of a built-in name: percentages see it (last row), := sees
    // the built-in value (first row).
    EXPECT_EQ(run("Set,VI,100\nRULE,Probability,VI,d1,:=,VI,d1,=,30,EXECUTES,100,EA,7,END").mode,
              QStringLiteral("EA"));
    EXPECT_EQ(run("Set,Lim,7.5\nRULE,d1,:=,Lim,d1,=,7.5,EXECUTES,Lim,EA,7,END").mode, QStringLiteral("EA"));
    sit.seat = 1;  // LEAD by the built-in row
    EXPECT_EQ(run("Set,RoleInRound,B_BLOCK\nRULE,RoleInRound,LEAD,!,EXECUTES,100,EA,7,END").mode,
              QStringLiteral("EA"));
    sit.seat = 0;  // B_BLOCK: the Set row does not count
    EXPECT_EQ(run("Set,RoleInRound,LEAD\nRULE,RoleInRound,LEAD,!,EXECUTES,100,EA,7,END").mode,
              QStringLiteral("PASS"));
}

TEST_F(BidRulesTest, BuiltInConditionForms) {
    // Column 1 is bid 6 and column 3 is bid 8, for the P table too. Nobody holds a bid here, so
    // the EaUH value is taken from position 2.
    tables.EATable[0][1] = 2.0f;
    tables.EATable[3][3] = 6.25f;
    tables.PTable[2][3] = 0.75f;
    tables.EAuHTable[1][2] = -3.0f;
    struct Case {
        const char* conditions;
        bool holds;
    };
    const Case cases[] = {
        {"d1,EABestColor,8,d1,=,6.25", true},
        {"d1,EABestColor,5,d1,=,2", true},                // below 6 reads bid 6
        {"d1,EABestColor,7.5,d1,=,6.25", true},           // rounds half to even: 8
        {"d1,EABestColor,6.5,d1,=,2", true},              // 6
        {"d2,:=,8.9,d1,EABestColor,d2,d1,=,6.25", true},  // a register is rounded down
        {"d1,EABestColor,9,d1,=,-28", true},
        {"d1,PLevel,8,d1,=,0.75", true},
        {"d1,PLevel,5,d1,=,0", true},
        {"d1,EAuHWorstColor,d1,=,-3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions);
        EXPECT_EQ(holds(c.conditions), c.holds);
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// Mode, threshold and bid are all compared, so a case also shows what an action leaves alone: the
// threshold stays 1 for a bid or a pass, and the bid stays 0 for an EA or RANDOM action.
TEST_F(BidRulesTest, ActionForms) {
    struct Case {
        const char* file;
        const char* mode;
        float ea;
        int bid;
        const char* fired;
    };
    // The action word is matched without regard to case. A refused EA or BID skips one operand,
    // RANDOM two and an unknown word none; a wrong skip would take an operand for the next
    // percentage. Once the conditions hold, refusing every alternative ends the reading, so rule b
    // is not tried and no name is reported.
    const Case cases[] = {
        {"RULE,Name,a,d1,:=,3.5,EXECUTES,100,EA,d1,END", "EA", 3.5f, 0, "[a]"},
        {"RULE,Name,a,EXECUTES,100,ea,-2.25,END", "EA", -2.25f, 0, "[a]"},
        {"RULE,Name,a,EXECUTES,100,RANDOM,4,4,END", "EA", 4.0f, 0, "[a]"},
        {"RULE,Name,a,EXECUTES,100,BID,9,END", "BID", 1.0f, 9, "[a]"},
        {"RULE,Name,a,EXECUTES,100,bid,8.5,END", "BID", 1.0f, 8, "[a]"},
        {"RULE,Name,a,d4,:=,10.5,EXECUTES,100,BID,d4,END", "BID", 1.0f, 10, "[a]"},
        {"RULE,Name,a,EXECUTES,100,Bid,pass,END", "PASS", 1.0f, 0, "[a]"},
        // An unknown action word is no alternative: the next one is read.
        {"RULE,Name,a,EXECUTES,100,PASS,100,EA,4,END", "EA", 4.0f, 0, "[a]"},
        // Refused alternatives skip their operands.
        {"RULE,Name,a,EXECUTES,0,EA,1.5,0,BID,9,0,RANDOM,1,2,0,Other,100,EA,3,END", "EA", 3.0f, 0, "[a]"},
        {"RULE,Name,a,EXECUTES,0.4,EA,1.5,100,EA,3,END", "EA", 3.0f, 0, "[a]"},  // 0.4 rounds to 0
        {"Set,P,100\nRULE,Name,a,EXECUTES,P,EA,4,END", "EA", 4.0f, 0, "[a]"},
        // All alternatives refused: a pass, the reading ends there.
        {"RULE,Name,a,EXECUTES,0,EA,5,END\nRULE,Name,b,EXECUTES,100,EA,7,END", "PASS", 1.0f, 0, ""},
        {"RULE,Name,a,EXECUTES,END\nRULE,Name,b,EXECUTES,100,EA,7,END", "PASS", 1.0f, 0, ""},
        {"RULE,Name,a,EXECUTES,0,EA,5,IF\nRULE,Name,b,EXECUTES,100,EA,7,END", "PASS", 1.0f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BidDecision d = run(c.file);
        EXPECT_EQ(d.mode, QLatin1String(c.mode));
        EXPECT_FLOAT_EQ(d.BidEAValue, c.ea);
        EXPECT_EQ(d.BidValue, c.bid);
        EXPECT_EQ(d.BidRuleFired, QLatin1String(c.fired));
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// The lower bound can be drawn, the upper one cannot. The range 4 to 4 among the action forms
// still gives exactly 4.
TEST_F(BidRulesTest, RandomThresholdLiesInItsRange) {
    for (int i = 0; i < 50; ++i) {
        const BidDecision d = run("RULE,EXECUTES,100,RANDOM,1,3,END");
        EXPECT_GE(d.BidEAValue, 1.0f);
        EXPECT_LT(d.BidEAValue, 3.0f);
    }
}

TEST_F(BidRulesTest, StatementsAndRuleOrder) {
    struct Case {
        const char* file;
        const char* mode;
        float ea;
        const char* fired;
    };
    // A rule whose conditions fail hands over to the next one, while the first rule that acts ends
    // the reading. Quotes keep the commas of a remark inside one field, so a RULE within it starts
    // nothing.
    const Case cases[] = {
        {"", "PASS", 1.0f, ""},
        {"Version,2\nrule,Name,a,EXECUTES,100,EA,2,END", "EA", 2.0f, "[a]"},
        {"\"# a comment, RULE, with commas\"\nRULE,Name,a,EXECUTES,100,EA,2,END", "EA", 2.0f, "[a]"},
        {"STOP\nRULE,Name,a,EXECUTES,100,EA,2,END", "PASS", 1.0f, ""},
        {"RULE,Name,a,d1,=,1,EXECUTES,100,EA,2,END\nRULE,Name,b,EXECUTES,100,EA,3,END", "EA", 3.0f, "[b]"},
        // The rule name is that of the last Name read.
        {"RULE,Name,a,d1,=,1,EXECUTES,100,EA,2,END\nRULE,EXECUTES,100,EA,3,END", "EA", 3.0f, "[a]"},
        // Registers start each rule at 0.
        {"RULE,d1,:=,5,d1,=,6,EXECUTES,100,EA,2,END\nRULE,Name,b,d1,=,0,EXECUTES,100,EA,3,END", "EA", 3.0f, "[b]"},
        {"RULE,Name,a,EXECUTES,100,EA,2,END\nRULE,Name,b,EXECUTES,100,EA,3,END", "EA", 2.0f, "[a]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BidDecision d = run(c.file);
        EXPECT_EQ(d.mode, QLatin1String(c.mode));
        EXPECT_FLOAT_EQ(d.BidEAValue, c.ea);
        EXPECT_EQ(d.BidRuleFired, QLatin1String(c.fired));
    }
}

TEST_F(BidRulesTest, BidMustBeAboveTheHighestOr14) {
    struct Case {
        std::int16_t highest;
        const char* file;
        const char* mode;
        int bid;
        const char* fired;
    };
    // A refused bid value stays in BidValue even when a later EA rule decides, so BidValue counts
    // only when the mode is BID. The highest bid of 14 can be met but not passed, hence 14 over 14
    // is accepted.
    const Case cases[] = {
        {9, "RULE,Name,a,EXECUTES,100,BID,9,END\nRULE,Name,b,EXECUTES,100,BID,10,END", "BID", 10, "[b]"},
        {9, "RULE,Name,a,EXECUTES,100,BID,9,END\nRULE,Name,b,EXECUTES,100,EA,3,END", "EA", 9, "[b]"},
        // The refused rule's name is dropped: a nameless later rule fires "".
        {9, "RULE,Name,a,EXECUTES,100,BID,9,END\nRULE,EXECUTES,100,EA,3,END", "EA", 9, ""},
        // No later rule decides: "BID" with the refused value comes back.
        {9, "RULE,Name,a,EXECUTES,100,BID,9,END\nRULE,Name,b,d1,=,1,EXECUTES,100,EA,3,END", "BID", 9, "[a]"},
        {14, "RULE,Name,a,EXECUTES,100,BID,14,END", "BID", 14, "[a]"},
        {5, "RULE,Name,a,EXECUTES,100,BID,6,END", "BID", 6, "[a]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sit.highestBid = c.highest;
        const BidDecision d = run(c.file);
        EXPECT_EQ(d.mode, QLatin1String(c.mode));
        EXPECT_EQ(d.BidValue, c.bid);
        EXPECT_EQ(d.BidRuleFired, QLatin1String(c.fired));
    }
}

TEST_F(BidRulesTest, BidOutsideSixToFourteenIsPassedOverForLaterRules) {
    // With the highest bid at 0, values such as 3 and 5 are above it and are refused by the range
    // check alone.
    sit.highestBid = 0;
    // Above 14, and below 6 (the forced-bid signal 5 too), is refused like a
    // bid not above the highest: later rules are tried.
    for (const char* out : {"15", "20", "99", "5", "3", "-2", "0"}) {
        SCOPED_TRACE(out);
        const BidDecision d =
            run(QByteArray("RULE,Name,a,EXECUTES,100,BID,") + out + ",END\nRULE,Name,b,EXECUTES,100,BID,7,END");
        EXPECT_EQ(d.BidValue, 7);
        EXPECT_EQ(d.BidRuleFired, QStringLiteral("[b]"));
    }
    // With no later rule the value comes back as it is, for the seat's own
    // check to refuse.
    for (const auto& [out, value] : {std::pair{"20", 20}, std::pair{"5", 5}, std::pair{"99999", 32767}}) {
        SCOPED_TRACE(out);
        const BidDecision d = run(QByteArray("RULE,Name,a,EXECUTES,100,BID,") + out + ",END");
        EXPECT_EQ(d.mode, QStringLiteral("BID"));
        // 99999 is held at the top of a 16-bit integer; cut to 16 bits it would wrap to -31073.
        EXPECT_EQ(d.BidValue, value);
    }
}

TEST_F(BidRulesTest, ColonMinusWithAnotherOperatorIsReported) {
    // The unsupported operator leaves the first operand as the result: d2 becomes 2, the value of
    // d1, and the rule goes on.
    EXPECT_TRUE(holds("d1,:=,2,d2,:-,d1,*,3,d2,=,2"));
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("This operator: * is not supported by :-"));
}

TEST_F(BidRulesTest, SetBeyondTheTableIsReportedOnceAndPassedOver) {
    QByteArray file;
    // Thirteen Set rows fit beside the eight built-in ones. S14 and S15 both find the table full,
    // but only the first of them is reported.
    for (int i = 1; i <= 13; ++i) file += "Set,S" + QByteArray::number(i) + ",100\n";
    file += "Set,S14,100\nSet,S15,100\n";
    file += "RULE,Name,a,Probability,S13,Probability,S14,EXECUTES,100,EA,2,END\n";
    file += "RULE,Name,b,Probability,S13,EXECUTES,100,EA,3,END\n";
    const BidDecision d = run(file);
    EXPECT_EQ(d.BidRuleFired, QStringLiteral("[b]"));  // S14 was not kept: its percentage is 0
    ASSERT_EQ(boxes(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(QStringLiteral("S14")));
}

TEST_F(BidRulesTest, ANumberFieldMeetsFactNamesAsItsDecimalText) {
    // "00" is the fact name "0", which ":=" looks up for a zero value.
    const BidDecision d = run("Set,00,4\nRULE,d1,:=,0,d1,=,4,EXECUTES,100,EA,7,END\n");
    EXPECT_EQ(d.mode, QStringLiteral("EA"));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(BidRulesTest, ARegisterIsNamedByTheLastDigitOfItsToken) {
    // Ten registers, 0 to 9, are reached this way. In the fourth case d20 is register 0 and d11 is
    // register 1, so 2 + 1 = 3 is found in d0.
    const char* cases[] = {
        "d12,:=,5,d2,=,5",
        "d77,:=,4,d7,=,4,d17,=,4",
        "d3,:=,2,d1,:=,d13,d1,=,2,d21,>,1,d21,<,3",
        "d1,:=,2,d20,:-,d11,+,1,d0,=,3",
        "d1,:=,7,d2,:=,-d21,d2,=,-7",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(holds(c));
    }
    sit.highestBid = 7;
    // The highest bid is 7, so 9 from register 9 is accepted; had d19 been read as another
    // register, its 0 would be refused.
    const BidDecision bid = run("RULE,d9,:=,9,EXECUTES,100,BID,d19,END");
    EXPECT_EQ(bid.mode, QStringLiteral("BID"));
    EXPECT_EQ(bid.BidValue, 9);
    const BidDecision ea = run("RULE,d4,:=,2.5,EXECUTES,100,EA,d14,END");
    EXPECT_EQ(ea.mode, QStringLiteral("EA"));
    EXPECT_FLOAT_EQ(ea.BidEAValue, 2.5f);
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(BidRulesTest, RegisterNamesWithoutADigitAtTheEndAreReportedOnceAndPassedOver) {
    struct Case {
        const char* file;
        const char* mode;
        float ea;
    };
    // Reading the form whole keeps the fields in step, so the conditions after it still mean what
    // they say. A comparison on a bad name does not fail the rule either. Some cases hold two bad
    // names and still give a single box.
    const Case cases[] = {
        // The form is read whole and has no effect.
        {"RULE,dx,:=,5,d1,=,0,EXECUTES,100,EA,2,END", "EA", 2.0f},
        {"RULE,d1o,:=,5,d1,=,0,d0,=,0,EXECUTES,100,EA,2,END", "EA", 2.0f},
        {"RULE,d,=,5,d1,:=,dq,d1,=,0,EXECUTES,100,EA,2,END", "EA", 2.0f},
        {"RULE,d1,:-,dz,+,1,d1,=,0,d2,:=,-x,d2,=,0,EXECUTES,100,EA,2,END", "EA", 2.0f},
        {"RULE,d1,EABestColor,dd,d1,=,0,EXECUTES,100,EA,2,END", "EA", 2.0f},
        // An action on a bad register is not taken: the next alternative is.
        {"RULE,EXECUTES,100,EA,dk,100,EA,3,END", "EA", 3.0f},
        {"RULE,EXECUTES,100,BID,d7x,END", "PASS", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testenv::dialogs().clear();
        const BidDecision d = run(c.file);
        EXPECT_EQ(d.mode, QLatin1String(c.mode));
        EXPECT_FLOAT_EQ(d.BidEAValue, c.ea);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));
    }
}

TEST_F(BidRulesTest, LevelsOutsideTheTablesAreReportedAndPassedOver) {
    for (auto& row : tables.EATable) row.fill(4.0f);
    for (auto& row : tables.PTable) row.fill(0.5f);
    // The tables have columns 0 to 10, so levels 5 to 15 can be read. Level 16 would be column 11
    // and level 4 column -1. The register is set to 9 beforehand to show that a refused lookup
    // leaves it unchanged. EABestColor has no low case because it raises levels below 6 to 6.
    const char* cases[] = {
        "d1,:=,9,d1,EABestColor,16,d1,=,9",
        "d1,:=,9,d1,EABestColor,30000,d1,=,9",
        "d1,:=,9,d1,PLevel,4,d1,=,9",
        "d1,:=,9,d1,PLevel,-3,d1,=,9",
        "d1,:=,9,d2,:=,99,d1,PLevel,d2,d1,=,9",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        testenv::dialogs().clear();
        EXPECT_TRUE(holds(c));
        ASSERT_EQ(boxes(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));
    }
    testenv::dialogs().clear();
    EXPECT_TRUE(holds("d1,EABestColor,15,d1,=,4,d2,PLevel,15,d2,=,0.5"));  // level 10: the last in the table
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(BidRulesTest, FileEndingInsideARuleStopsThere) {
    // The cuts fall inside a role list, an assignment, an action and its operands, and also in the
    // search for the next rule. Each read has to notice the end, or the loop around it would not
    // finish.
    const char* cases[] = {
        "RULE,RoleInRound,LEAD",
        "RULE,RoleInRound,LEAD,A_BLOCK,RESPONSE,B_BLOCK",
        "RULE,d1,:=,5",
        "RULE,d1,:=",
        "RULE,Name,a,EXECUTES,100,EA",
        "RULE,Name,a,EXECUTES,100,RANDOM,1",
        "RULE,Name,a,EXECUTES,100",
        "RULE,Name,a,d1,=,1,EXECUTES,100,EA,7",
        "RULE",
        "Set,Only",
        "Version",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // LEAD matches the first word of the cut role lists, so the reader is already past the
        // match when the text ends.
        sit.seat = 1;  // LEAD
        const BidDecision d = run(c);
        EXPECT_EQ(d.mode, QStringLiteral("PASS"));
        EXPECT_FLOAT_EQ(d.BidEAValue, 1.0f);
        EXPECT_EQ(d.BidValue, 0);
        // The name is empty even where Name was read before the cut: only a rule that acts is
        // reported as fired.
        EXPECT_EQ(d.BidRuleFired, QString());
    }
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(BidRulesTest, MissingFileIsReportedOnceAndDecidesAPass) {
    // This path is never written, and run is bypassed because it would create the file.
    path = testenv::tempDir() + QStringLiteral("/NoSuchRules.txt");
    const BidDecision d = BidByRules(path, sit, tables);
    EXPECT_EQ(d.mode, QStringLiteral("PASS"));
    EXPECT_FLOAT_EQ(d.BidEAValue, 1.0f);
    EXPECT_EQ(d.BidValue, 0);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));
}

}  // namespace
