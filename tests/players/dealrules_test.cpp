// The deal rules the table and the tools share: surplus trumps, trick
// scoring and the contract check, on hand-made deals.
#include "cards/packe.h"
#include "players/dealrules.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using dealrules::TrickOutcome;

constexpr std::int16_t A = 14, J = 11, Ten = 10, Nine = 9, K = 13, V = 5, v = 4, Four = 3, Three = 2, Two = 1;

RankSet ranks(std::initializer_list<std::int16_t> rs) {
    RankSet s;
    for (std::int16_t r : rs) s.set(static_cast<std::size_t>(r));
    return s;
}

TEST(DealRules, SurplusGoesWeakestFirstAndNeverTheFivesTwoTenJackOrAce) {
    // Eight trumps: the 3 goes, then the 4.
    const RankSet eight = ranks({A, J, Ten, Two, V, v, Three, Four});
    EXPECT_EQ(dealrules::NextSurplusRank(eight), Three);
    RankSet killed;
    EXPECT_EQ(dealrules::KeepSix(eight, &killed), ranks({A, J, Ten, Two, V, v}));
    EXPECT_EQ(killed, ranks({Three, Four}));
    // Only cards that never go: nothing is given up, the set stays as it is.
    const RankSet keepers = ranks({A, J, Ten, Two, V, v});
    EXPECT_EQ(dealrules::NextSurplusRank(keepers), 0);
    EXPECT_EQ(dealrules::KeepSix(keepers | ranks({K}), nullptr), keepers);

    // In a hand (hearts trump): the fives carry two suits and never qualify;
    // the 3 of hearts is the card that goes.
    Packe deck;
    deck.ValjFarg(4);
    CardCollection hand;
    for (int nr : {18, 17, 0 * 4 + 2, 2 * 4 + 2, 3 * 4 + 2, 1 * 4 + 2}) hand.add(deck.card(nr));  // V v A 3 4 2
    EXPECT_EQ(dealrules::SurplusCardPosition(hand, 4), 4);
    hand.removeAt(4);
    hand.removeAt(4);  // the 3 and the 4 gone: only cards that never go
    EXPECT_EQ(dealrules::SurplusCardPosition(hand, 4), 0);
}

TEST(DealRules, TrickPointsGoToTheWinnerTheTwosToTheSideThatPlayedIt) {
    struct Case {
        const char* what;
        std::array<std::int16_t, 4> cards;
        std::int32_t winner;
        std::int16_t vi, de;
        std::int16_t pointsLeftAll, pointsLeft;  // after the trick, from 14 and 12
    };
    const Case cases[] = {
        // Seat 1's two in a trick seat 0 wins with the ace: De keeps the two's point.
        {"two of the losing side", {A, Two, Nine, 0}, 0, 1, 1, 12, 12},
        {"two of the winning side", {Two, K, Nine, J}, 1, 1, 1, 12, 11},
        // The ace's point never was among the takeable points: it comes back.
        {"ace and five", {Nine, A, V, Three}, 1, 0, 6, 8, 7},
        {"a five and the ten to Vi", {v, Four, Ten, Three}, 2, 6, 0, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::int16_t, 4> points{};
        for (int s = 0; s < 4; ++s) points[s] = dealrules::CardPoints(c.cards[s]);
        const TrickOutcome t = dealrules::ScoreTrick(c.cards, points);
        ASSERT_FALSE(t.empty);
        EXPECT_EQ(t.winner, c.winner);
        EXPECT_EQ(t.vi, c.vi);
        EXPECT_EQ(t.de, c.de);

        PlayState ps;
        ps.ResetForPlayStart(3);
        ps.TableCard = c.cards;
        ps.TablePoints = points;
        for (std::int16_t r : c.cards) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
        ps.TrumpPlayed[0] = PlayState::False;
        dealrules::CompleteTrick(ps, t);
        EXPECT_EQ(ps.PointsLeftAll, c.pointsLeftAll);
        EXPECT_EQ(ps.PointsLeft, c.pointsLeft);
        EXPECT_EQ(ps.PointsTakenVi, c.vi);
        EXPECT_EQ(ps.PointsTakenDe, c.de);
        EXPECT_EQ(ps.RoundPointsVi[1], c.vi);
        EXPECT_EQ(ps.RoundPointsDe[1], c.de);
        EXPECT_EQ(ps.SeatToMove, c.winner);
        EXPECT_EQ(ps.TrickLeader, c.winner);
        EXPECT_EQ(ps.RoundNo, 2);
        EXPECT_EQ(ps.TableCard, (std::array<std::int16_t, 4>{}));
    }
    EXPECT_TRUE(dealrules::ScoreTrick({0, 0, 0, 0}, {0, 0, 0, 0}).empty);
}

TEST(DealRules, ABiddingSideShortOfItsBidScoresMinusTheBid) {
    struct Case {
        const char* what;
        std::int16_t bid;
        std::int32_t holder;
        std::int16_t vi, de;          // points taken
        std::int16_t scoreVi, scoreDe, result;
        bool made;
    };
    const Case cases[] = {
        {"Vi bids 8 and takes 7", 8, 0, 7, 7, -8, 7, -8, false},
        {"De bids 8 and takes exactly 8", 8, 3, 6, 8, 6, 8, 8, true},
        {"De bids 14 and takes nothing", 14, 1, 14, 0, 14, -14, -14, false},
        {"Vi's partner bids 6 and takes 9", 6, 2, 9, 5, 9, 5, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dealrules::ContractOutcome o = dealrules::CheckContract(c.bid, c.holder, c.vi, c.de);
        EXPECT_EQ(o.vi, c.scoreVi);
        EXPECT_EQ(o.de, c.scoreDe);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.made, c.made);
    }
}

}  // namespace
