#include "cards/korthand.h"
#include "cards/packe.h"
#include "players/bidbaseformat.h"
#include "tests/support/fakehost.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <array>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The bidding hand holds one card per suit, so each suit has its own bid
// base key in the section <1>: A of clubs, K of diamonds, Q of hearts, J of
// spades.
constexpr std::array<int, 4> kHandCards = {0, 49, 46, 43};
constexpr std::array<const char*, 4> kKeys = {"[_A_]", "[_K_]", "[_Q_]", "[_J_]"};

using EaRows = std::array<std::array<float, 10>, 4>;  // suit x level 0..9

// EA rows that fall from `top` at bid 6 by one per level; a suit reaches the
// threshold t at the highest bid whose value is still >= t.
std::array<float, 10> falling(float top) {
    std::array<float, 10> r{};
    for (int l = 0; l < 10; ++l) r[static_cast<size_t>(l)] = top - static_cast<float>(l - 1);
    return r;
}

std::array<float, 10> flat(float v) {
    std::array<float, 10> r{};
    r.fill(v);
    return r;
}

// A fake table with its four seat hands; seat 0 is the human.
struct Table {
    explicit Table(const QString& dir) {
        host.state().gbInstallPath = dir;
        for (int i = 0; i < 4; ++i) {
            KortHand& h = hands[static_cast<size_t>(i)];
            h.setHost(&host);
            h.seat = i;
            h.myBjudAI = QStringLiteral("Base.txt");
            h.myBjudAIFile = QStringLiteral("Rules.txt");
            host.hands[static_cast<size_t>(i)] = &h;
        }
        hands[0].setHandSpelarTyp(1);
    }
    FakeTableHost host;
    std::array<KortHand, 4> hands;
};

class SeatBidTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testenv::tempDir() + QStringLiteral("/");
        reset();
    }
    void reset() { t = std::make_unique<Table>(dir); }

    // Seat `seat` gets the test hand; the bid base gives it these EA rows.
    void prepare(int seat, const EaRows& ea, const QByteArray& rules) {
        KortHand& h = t->hands[static_cast<size_t>(seat)];
        for (int nr : kHandCards) {
            Kort* k = t->host.deck().card(nr);
            h.AddACard(k, false);
        }
        QByteArray base = QByteArray(bidbase::kPlainMarker) + "\n<1>\n";
        for (int s = 0; s < 4; ++s) {
            base += kKeys[static_cast<size_t>(s)];
            for (float v : ea[static_cast<size_t>(s)]) base += "," + QByteArray::number(v);
            base += ",|,0,0,0,0,0,0,0,0,0,|,0,0,0,0\n";
        }
        write(QStringLiteral("Base.txt"), base);
        write(QStringLiteral("Rules.txt"), rules);
        t->host.state().attBjuda = seat;
    }

    void write(const QString& name, const QByteArray& content) {
        QFile f(dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    void dealer(int seat) {
        t->host.state().attSaka = seat;
        t->host.state().harPacko = seat;
    }

    // Asks the seat to bid against the table's highest bid.
    KortHand& bid(int seat) {
        KortHand& h = t->hands[static_cast<size_t>(seat)];
        h.bjud(t->host.state().gbHogstaBudet);
        return h;
    }

    bool logged(const QString& line) const { return t->host.logLines.contains(line); }

    QString dir;
    std::unique_ptr<Table> t;
};

TEST_F(SeatBidTest, ComputerBidFromEaRecordsShowsAndRuns) {
    dealer(0);
    // Threshold 2: clubs reaches bid 10, hearts bid 8.
    prepare(1, {falling(6), flat(-28), falling(4), flat(1)}, "RULE,Name,open,EXECUTES,100,EA,2,END");
    KortHand& h = bid(1);
    EXPECT_EQ(h.GeBud(), 10);
    EXPECT_EQ(h.MinFarg, 1);
    EXPECT_EQ(t->host.state().gbHogstaBudet, 10);
    EXPECT_EQ(t->host.bidLabels[1], QStringLiteral(" 10"));
    EXPECT_EQ(t->host.seatLabelColors[1], qRgb(0, 0, 0));
    EXPECT_EQ(t->host.runStatuses, std::vector<std::int32_t>{StatusBidding});
    EXPECT_TRUE(t->host.bjudformSuggestions.empty());

    const QStringList expectedInOrder = {
        QStringLiteral("****************"), QStringLiteral("VAST BJUDER"), QStringLiteral("****************"),
        QStringLiteral("BidMode - EA: 2"), QStringLiteral("Rule: [open]"),
        QStringLiteral("Looking for cEA >= 2"),
        QStringLiteral("Color 0 Bid: 10 with EA 2"), QStringLiteral("Color 1 Bid: 0 with EA 0"),
        QStringLiteral("Color 2 Bid: 8 with EA 2"), QStringLiteral("Color 3 Bid: 0 with EA 0"),
        QStringLiteral("Budet: 10 med EA: 2\r\nFarg: Klöver\r\n"),
    };
    qsizetype at = 0;
    for (const QString& line : expectedInOrder) {
        const qsizetype i = t->host.logLines.indexOf(line, at);
        ASSERT_GE(i, at) << line.toStdString();
        at = i + 1;
    }
    EXPECT_EQ(t->host.traceItems,
              (QStringList{QStringLiteral("VAST "), QStringLiteral("[open]"), QStringLiteral("BidMode - EA: 2")}));
    EXPECT_FALSE(logged(QStringLiteral("Jag ar sist och reviderar mitt ursprungliga bud: 10")));
}

struct EaCase {
    const char* name;
    int seat;
    int dealerSeat;
    std::int16_t highest;
    EaRows ea;
    const char* rules;
    std::int16_t bid;
    std::int32_t farg;
    const char* mustLog;     // a line the decision must log ("" none)
    const char* mustNotLog;  // a line it must not log ("" none)
};

TEST_F(SeatBidTest, DecisionCases) {
    const EaCase cases[] = {
        // The dealer with the forced-bid signal bids only 6, in the best suit
        // at bid 6, though its tables reach higher.
        {"forced EA", 3, 3, 5, {falling(9), falling(4), falling(10), flat(-28)},
         "RULE,EXECUTES,100,EA,2,END", 6, 4, "", "Pakkobud"},
        {"forced PASS", 3, 3, 5, {falling(3), falling(5), falling(4), flat(-28)},
         "RULE,EXECUTES,100,BID,PASS,END", 6, 2, "Pakkobud", ""},
        {"forced refused BID", 3, 3, 5, {falling(3), falling(5), falling(4), flat(-28)},
         "RULE,EXECUTES,100,BID,5,END", 6, 2, "Pakkobud", "Bid in valid range"},
        // The dealer over a 9 with a reach of 12 revises to 10.
        {"dealer revises", 2, 2, 9, {falling(8), flat(-28), flat(-28), flat(-28)},
         "RULE,EXECUTES,100,EA,2,END", 10, 1, "Jag ar sist och reviderar mitt ursprungliga bud: 12", ""},
        // BID 14 over 14: max + 1 is 15, lowered to 14.
        {"dealer 14 over 14", 2, 2, 14, {flat(1), flat(1), flat(3), flat(1)},
         "RULE,EXECUTES,100,BID,14,END", 14, 4, "Bid in valid range", ""},
        // A dealer facing no bid at all (no caller today: the round hands the
        // dealer the forced-bid signal 5) still bids 6 at least, its suit
        // taken at bid 6.
        {"dealer over no bid", 2, 2, 0, {flat(1), flat(1), flat(3), flat(1)},
         "RULE,EXECUTES,100,BID,8,END", 6, 4, "Jag ar sist och reviderar mitt ursprungliga bud: 1", ""},
        {"non-dealer 14 over 14", 1, 0, 14, {flat(1), flat(2), flat(1), flat(1)},
         "RULE,EXECUTES,100,BID,14,END", 14, 2, "Bid in valid range", ""},
        {"EA 14 over 14", 1, 0, 14, {flat(1), flat(5), flat(1), flat(5)},
         "RULE,EXECUTES,100,EA,2,END", 14, 2, "", ""},
        // Equal reaches: the first suit in suit order wins.
        {"first suit wins", 1, 0, 0, {falling(6), flat(-28), falling(6), flat(-28)},
         "RULE,EXECUTES,100,EA,2,END", 10, 1, "Color 2 Bid: 10 with EA 2", ""},
        {"first suit wins BID", 1, 0, 0, {flat(2), flat(3), flat(3), flat(3)},
         "RULE,EXECUTES,100,BID,8,END", 8, 2, "", ""},
        // A threshold above every EA: a pass (a missing record leaves -28).
        {"threshold above all", 1, 0, 7, {falling(6), flat(-28), falling(6), flat(-28)},
         "RULE,EXECUTES,100,EA,50,END", 0, -1, "Budet: 0 med EA: 0\r\n", "Pakkobud"},
        {"threshold above all forced", 0 + 3, 3, 5, {flat(-28), flat(-28), flat(-27), flat(-28)},
         "RULE,EXECUTES,100,EA,50,END", 6, 4, "", ""},
        // Reaches not above the highest are no bid.
        {"reach below highest", 1, 0, 11, {falling(6), flat(-28), flat(-28), flat(-28)},
         "RULE,EXECUTES,100,EA,2,END", 0, -1, "", ""},
        // A BID not above the highest is a pass.
        {"BID not above", 1, 0, 9, {flat(1), flat(1), flat(1), flat(1)},
         "RULE,EXECUTES,100,BID,9,END", 0, -1, "BidMode - BID: 9", "Bid in valid range"},
        // Values outside 6..14 never become bids.
        {"BID below 6", 1, 0, 0, {flat(1), flat(1), flat(1), flat(1)},
         "RULE,EXECUTES,100,BID,5,END", 0, -1, "BidMode - BID: 5", "Bid in valid range"},
        {"BID above 14", 1, 0, 10, {flat(1), flat(1), flat(1), flat(2)},
         "RULE,EXECUTES,100,BID,99,END", 0, -1, "BidMode - BID: 99", "Bid in valid range"},
        {"PASS", 1, 0, 0, {flat(9), flat(9), flat(9), flat(9)},
         "RULE,Name,never,EXECUTES,100,BID,pass,END", 0, -1, "Rule: [never]", ""},
    };
    for (const EaCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        t->hands[0].setHandSpelarTyp(0);  // every seat a computer here
        dealer(c.dealerSeat);
        t->host.state().gbHogstaBudet = c.highest;
        prepare(c.seat, c.ea, c.rules);
        KortHand& h = bid(c.seat);
        EXPECT_EQ(h.GeBud(), c.bid);
        EXPECT_EQ(h.MinFarg, c.farg);
        EXPECT_EQ(t->host.state().gbHogstaBudet, std::max(c.highest, c.bid));
        EXPECT_EQ(t->host.bidLabels[c.seat], c.bid > 0 ? QStringLiteral(" ") + QString::number(c.bid)
                                                    : QStringLiteral("Pass"));
        if (*c.mustLog) {
            EXPECT_TRUE(logged(QString::fromUtf8(c.mustLog))) << c.mustLog;
        }
        if (*c.mustNotLog) {
            EXPECT_FALSE(logged(QString::fromUtf8(c.mustNotLog))) << c.mustNotLog;
        }
        EXPECT_TRUE(testenv::dialogs().calls.empty());
    }
}

TEST_F(SeatBidTest, FactsSeeTheOtherSeatsBids) {
    dealer(0);
    t->hands[3].PutBud(9);  // partner of seat 1
    t->hands[0].PutBud(0);  // right of seat 1: bids just before it
    t->host.state().gbHogstaBudet = 9;
    prepare(1, {flat(1), flat(1), flat(1), flat(1)},
            "RULE,Name,raise,d1,:=,BidPartner,d1,=,9,d2,:=,BidRight,d2,=,0,RoleInRound,LEAD,!,"
            "EXECUTES,100,BID,10,END");
    EXPECT_EQ(bid(1).GeBud(), 10);
    EXPECT_TRUE(logged(QStringLiteral("Rule: [raise]")));
}

TEST_F(SeatBidTest, HumanSeatGetsTheSuggestionAndItsSuitRaised) {
    dealer(3);
    t->host.state().bSuggest = true;
    prepare(0, {flat(-28), flat(-28), falling(5), flat(-28)}, "RULE,EXECUTES,100,EA,2,END");
    KortHand& h = bid(0);
    EXPECT_EQ(h.GeBud(), 9);
    EXPECT_EQ(h.MinFarg, 4);
    ASSERT_EQ(t->host.bjudformSuggestions, std::vector<std::int16_t>{9});
    for (const Kort* k : h.colHand) EXPECT_EQ(k->Kop, k->Nr == 46) << k->Nr;
    // Nothing is recorded for the human: the bid panel takes the bid.
    EXPECT_TRUE(t->host.runStatuses.empty());
    EXPECT_TRUE(t->host.bidLabels.empty());
    EXPECT_EQ(t->host.state().gbHogstaBudet, 0);
}

TEST_F(SeatBidTest, HumanSuggestionRaisesNothingForAPassOrWithSuggestionsOff) {
    struct Case {
        bool suggest;
        const char* rules;
        std::int16_t suggestion;
    };
    const Case cases[] = {
        {true, "RULE,EXECUTES,100,BID,PASS,END", 0},
        {false, "RULE,EXECUTES,100,EA,2,END", 9},
    };
    for (const Case& c : cases) {
        reset();
        dealer(3);
        t->host.state().bSuggest = c.suggest;
        prepare(0, {flat(-28), flat(-28), falling(5), flat(-28)}, c.rules);
        KortHand& h = bid(0);
        ASSERT_EQ(t->host.bjudformSuggestions, std::vector<std::int16_t>{c.suggestion});
        for (const Kort* k : h.colHand) EXPECT_FALSE(k->Kop) << k->Nr;
    }
}

TEST_F(SeatBidTest, HumanDealerWithTheForcedSignalIsOffered6WithoutRaising) {
    dealer(0);
    t->host.state().bSuggest = true;
    t->host.state().gbHogstaBudet = 5;
    prepare(0, {flat(-28), falling(7), flat(-28), flat(-28)}, "RULE,EXECUTES,100,EA,2,END");
    KortHand& h = bid(0);
    EXPECT_EQ(t->host.bjudformSuggestions, std::vector<std::int16_t>{6});
    EXPECT_EQ(h.MinFarg, 2);
    for (const Kort* k : h.colHand) EXPECT_FALSE(k->Kop);
}

TEST_F(SeatBidTest, MissingRulesFileIsReportedOnceAndTheDecisionGoesOn) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        reset();
        testenv::dialogs().clear();
        dealer(forced ? 2 : 1);
        t->host.state().gbHogstaBudet = forced ? 5 : 0;
        prepare(2, {flat(3), flat(4), flat(3), flat(3)}, "");
        QFile::remove(dir + QStringLiteral("Rules.txt"));
        KortHand& h = bid(2);
        EXPECT_EQ(h.GeBud(), forced ? 6 : 0);
        EXPECT_EQ(h.MinFarg, forced ? 2 : -1);
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(dir + QStringLiteral("Rules.txt")));
        EXPECT_EQ(t->host.runStatuses, std::vector<std::int32_t>{StatusBidding});
    }
}

TEST_F(SeatBidTest, BjudEnligtEADirect) {
    t->host.state().attBjuda = 1;
    dealer(0);
    KortHand& h = t->hands[1];
    auto& t = h.bidTables().EATable;
    for (auto& row : t) row.fill(-28.0f);
    t[1] = {0, 5, 4, 3, 2, 1, 0, -1, -2, -3, -28};  // diamonds reaches 9 at 2
    t[3] = {0, 6, 5, 4, 3, 2, 1, 0, -1, -2, -28};   // spades reaches 10 at 2
    float threshold = 2.0f;
    std::int16_t highest = 9;
    EXPECT_FLOAT_EQ(h.BjudEnligtEA(threshold, highest), 2.0f);
    EXPECT_EQ(h.GeBud(), 10);
    EXPECT_EQ(h.MinFarg, 8);
    // Nothing reaches above 10: nothing is set.
    h.PutBud(0);
    h.MinFarg = -1;
    highest = 10;
    EXPECT_FLOAT_EQ(h.BjudEnligtEA(threshold, highest), 0.0f);
    EXPECT_EQ(h.GeBud(), 0);
    EXPECT_EQ(h.MinFarg, -1);
    // Forced: 6 in the best suit at bid 6, its value returned.
    highest = 5;
    threshold = 100.0f;
    EXPECT_FLOAT_EQ(h.BjudEnligtEA(threshold, highest), 6.0f);
    EXPECT_EQ(h.GeBud(), 6);
    EXPECT_EQ(h.MinFarg, 8);
}

TEST_F(SeatBidTest, PutBudConcernsItsOwnSeat) {
    struct Case {
        int seat;
        std::int16_t n;
        const char* label;
        const char* log;
    };
    const Case cases[] = {
        {0, 8, " 8", "HUMAN Bids: 8"},
        {0, 0, "Pass", "HUMAN Bids: PASS"},
        {2, 6, " 6", "NORD Bids: 6"},
        {3, 0, "Pass", "OST Bids: PASS"},
    };
    for (const Case& c : cases) {
        reset();
        t->host.state().attBjuda = 1;  // another seat's turn
        t->hands[static_cast<size_t>(c.seat)].PutBud(c.n);
        EXPECT_EQ(t->hands[static_cast<size_t>(c.seat)].GeBud(), c.n);
        EXPECT_EQ(t->host.bidLabelHistory,
                  (std::vector<std::pair<int, QString>>{{c.seat, QString::fromLatin1(c.label)}}));
        EXPECT_EQ(t->host.logLines, QStringList{QString::fromLatin1(c.log)});
    }
    reset();
    t->hands[2].PutBud(-1);
    EXPECT_EQ(t->hands[2].GeBud(), -1);
    EXPECT_TRUE(t->host.bidLabelHistory.empty());
    EXPECT_TRUE(t->host.logLines.empty());
}

TEST_F(SeatBidTest, ValdFarg) {
    KortHand& h = t->hands[2];
    h.MinFarg = 4;
    h.ValdFarg();
    EXPECT_EQ(t->host.logLines, (QStringList{QStringLiteral("<FARG>"), QStringLiteral("HJARTER"), QString(60, u'*')}));
    EXPECT_EQ(t->host.state().gbFarg, 4);
    EXPECT_EQ(t->host.chosenSuits, std::vector<std::int32_t>{4});
    EXPECT_EQ(t->host.runStatuses, std::vector<std::int32_t>{StatusDiscard});

    reset();
    t->hands[0].ValdFarg();
    EXPECT_EQ(t->host.fargFormCount, 1);
    EXPECT_TRUE(t->host.logLines.empty());
    EXPECT_TRUE(t->host.runStatuses.empty());
}

TEST_F(SeatBidTest, ValdFargWithoutASuitNamesTheLongestSuit) {
    KortHand& h = t->hands[1];
    for (int nr : {1, 5, 9, 3, 7}) {  // three diamonds, two spades
        Kort* k = t->host.deck().card(nr);
        h.AddACard(k, false);
    }
    h.MinFarg = -1;
    h.ValdFarg();
    EXPECT_EQ(t->host.state().gbFarg, 2);
    EXPECT_TRUE(t->host.logLines.contains(QStringLiteral("RUTER")));
    EXPECT_EQ(t->host.chosenSuits, std::vector<std::int32_t>{2});
}

}  // namespace
