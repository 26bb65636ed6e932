#include "players/engineadapter.h"
#include "tests/players/fakeseathand.h"

#include <gtest/gtest.h>
#include <memory>

using testhand::FakeSeatHand;
using testhand::kClubs;
using testhand::kDiamonds;
using testhand::kHearts;
using testhand::kSpades;

namespace {

// Four seats, clubs trump; seat 0 is the human. The other five of the trump
// colour carries both black suits.
class EngineAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.gbFarg = kClubs;
        table.gbInstallPath = QStringLiteral("/games/velmora/");
        for (int s = 0; s < 4; ++s) {
            hands[s] = std::make_unique<FakeSeatHand>(table, s == 0 ? 1 : 0);
            adapter.setHand(s, hands[s].get());
        }
    }
    FakeSeatHand& hand(int s) { return *hands[s]; }
    // Seat s to move, holding the given cards (suit, rank) in this order.
    FakeSeatHand& seat(int s, std::initializer_list<std::pair<std::int32_t, std::uint8_t>> cards) {
        ps.SeatToMove = s;
        for (auto [farg, rang] : cards) hand(s).add(farg, rang);
        return hand(s);
    }

    TableState table;
    PlayState ps;
    EngineAdapter adapter{ps, table};
    std::unique_ptr<FakeSeatHand> hands[4];
};

constexpr std::int32_t kOtherFive = kClubs | kSpades;

}  // namespace

TEST_F(EngineAdapterTest, CountsAndPositionsOnlyTrumpsInHandOrder) {
    // K, a heart, the other five, 7, a diamond, A.
    seat(2, {{kClubs, 13}, {kHearts, 12}, {kOtherFive, 4}, {kClubs, 7}, {kDiamonds, 14}, {kClubs, 14}});
    EXPECT_EQ(adapter.CardsLeftInMyHand(), 4);

    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {1, 13}, {2, 4}, {3, 7}, {4, 14}, {5, 0}, {0, 0}, {-1, 0}};
    for (auto [n, rang] : cases) EXPECT_EQ(adapter.TrumpRangAtPosition(2, n), rang) << n;
    // The seat argument, not SeatToMove, picks the hand.
    ps.SeatToMove = 1;
    EXPECT_EQ(adapter.TrumpRangAtPosition(2, 1), 13);
    EXPECT_EQ(adapter.CardsLeftInMyHand(), 0);
    EXPECT_EQ(adapter.TrumpRangAtPosition(1, 1), 0);
}

TEST_F(EngineAdapterTest, FewerTrumpsThanAskedGivesZero) {
    seat(3, {{kClubs, 1}, {kClubs, 6}, {kClubs, 9}});
    EXPECT_EQ(adapter.TrumpRangAtPosition(3, 3), 9);
    EXPECT_EQ(adapter.TrumpRangAtPosition(3, 4), 0);
}

TEST_F(EngineAdapterTest, ComputerSeatPlaysTheTrumpOfThatRank) {
    FakeSeatHand& h = seat(1, {{kHearts, 14}, {kClubs, 9}, {kClubs, 14}});
    adapter.SuggestedCardIdx = 7;
    adapter.PlayRangFromHand(14);
    EXPECT_EQ(h.played, (std::vector<int>{3}));  // the trump ace, not the heart ace
    adapter.PlayRangFromHand(5);                 // not held
    adapter.PlayRangFromHand(0);                 // no card
    EXPECT_EQ(h.played, (std::vector<int>{3}));
    EXPECT_EQ(adapter.SuggestedCardIdx, 7);      // only the human's turn writes it
}

TEST_F(EngineAdapterTest, HumanSeatGetsASuggestionAndNothingIsPlayed) {
    FakeSeatHand& h = seat(0, {{kHearts, 2}, {kOtherFive, 4}, {kClubs, 10}});
    adapter.PlayRangFromHand(4);
    EXPECT_EQ(adapter.SuggestedCardIdx, 2);
    adapter.PlayRangFromHand(10);
    EXPECT_EQ(adapter.SuggestedCardIdx, 3);
    adapter.PlayRangFromHand(13);
    EXPECT_EQ(adapter.SuggestedCardIdx, -1);
    EXPECT_TRUE(h.played.empty());
}

TEST_F(EngineAdapterTest, MoveTrumpInHandBuildsTheOrderAmongOtherCards) {
    struct Case {
        std::vector<std::pair<std::int16_t, std::int16_t>> moves;  // position, rank
        std::vector<int> expected;                                 // ranks in hand order
    };
    // Hand: K, heart 3, 7, diamond 9, A.
    const Case cases[] = {
        {{{1, 14}, {2, 13}, {3, 7}}, {14, 2, 13, 9, 7}},
        {{{1, 7}, {2, 14}, {3, 13}}, {7, 14, 2, 9, 13}},
        {{{1, 13}}, {2, 13, 7, 9, 14}},           // first trump again: before the next trump
        {{{3, 13}}, {2, 7, 9, 14, 13}},           // last trump: after every card
        {{{9, 7}}, {13, 2, 9, 14, 7}},            // beyond the trumps: at the end
        {{{1, 5}}, {13, 2, 7, 9, 14}},            // rank not held: unchanged
        {{{0, 14}}, {13, 2, 7, 9, 14}},           // no position 0: unchanged
    };
    for (const Case& c : cases) {
        FakeSeatHand h(table, 0);
        adapter.setHand(1, &h);
        ps.SeatToMove = 1;
        h.add(kClubs, 13);
        h.add(kHearts, 2);
        h.add(kClubs, 7);
        h.add(kDiamonds, 9);
        h.add(kClubs, 14);
        for (auto [pos, rank] : c.moves) adapter.MoveTrumpInHand(pos, rank);
        EXPECT_EQ(h.ranksInOrder(), c.expected) << c.moves.front().first << "," << c.moves.front().second;
        // Still keyed by Nr, each card once.
        ASSERT_EQ(h.cards().count(), 5);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(h.cards().indexOf(h.cards().item(i)->key()), i);
    }
}

TEST_F(EngineAdapterTest, MoveTrumpInHandLeavesTheHumansOrder) {
    FakeSeatHand& h = seat(0, {{kClubs, 13}, {kClubs, 7}, {kClubs, 14}});
    adapter.MoveTrumpInHand(1, 14);
    EXPECT_EQ(h.ranksInOrder(), (std::vector<int>{13, 7, 14}));
}

TEST_F(EngineAdapterTest, RoleBidNamesTheHighestBidderSeenFromTheSeatToMove) {
    struct Case {
        std::int32_t bidder;
        std::int32_t me;
        const char* role;
    };
    const Case cases[] = {
        {2, 2, "BIDDER"},      {3, 2, "B_DEFENCE"}, {0, 2, "BIDRESPONSE"}, {1, 2, "A_DEFENCE"},
        {0, 3, "B_DEFENCE"},   {0, 1, "A_DEFENCE"}, {1, 3, "BIDRESPONSE"},
        {-1, 0, "BIDDER"},     {4, 1, "A_DEFENCE"},  // outside 0..3 counts as seat 0
    };
    for (const Case& c : cases) {
        table.gbBjuditHogst = c.bidder;
        ps.SeatToMove = c.me;
        EXPECT_EQ(adapter.RoleBid(), c.role) << c.bidder << " from " << c.me;
    }
}

TEST_F(EngineAdapterTest, BidPathAndHostValues) {
    table.gbHogstaBudet = 9;
    EXPECT_EQ(adapter.Bid(), 9);

    hand(3).playAI = QStringLiteral("OtherRules.txt");
    EXPECT_EQ(adapter.GetPlayAIFilePath(1), "/games/velmora/ZavroPlayRulesAI.TXT");
    EXPECT_EQ(adapter.GetPlayAIFilePath(3), "/games/velmora/OtherRules.txt");

    for (const char* name : {"Bid", "RoleBid", "CardsLoose", ""}) EXPECT_EQ(adapter.GetHostValue(name), -1);
}

TEST_F(EngineAdapterTest, TrumpRanksInHandForTheFiveTest) {
    seat(2, {{kOtherFive, 4}, {kHearts, 5}, {kClubs, 11}});
    const RankSet r = adapter.TrumpRanksInHand(2);
    EXPECT_TRUE(r.test(4));
    EXPECT_TRUE(r.test(11));
    EXPECT_FALSE(r.test(5));  // a red card, not a trump
    EXPECT_EQ(r.count(), 2u);
}

TEST_F(EngineAdapterTest, SeatWithoutHandIsAnEmptyHand) {
    adapter.setHand(2, nullptr);
    ps.SeatToMove = 2;
    EXPECT_EQ(adapter.CardsLeftInMyHand(), 0);
    EXPECT_EQ(adapter.TrumpRangAtPosition(2, 1), 0);
    EXPECT_EQ(adapter.GetPlayAIFilePath(2), "");
    adapter.PlayRangFromHand(14);
    adapter.MoveTrumpInHand(1, 14);
    EXPECT_EQ(adapter.TrumpRanksInHand(2).count(), 0u);
    EXPECT_EQ(adapter.hand(7), nullptr);
}
