#include "tools/pimc/pimcplayer.h"
#include "tools/pimc/randomdeal.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

using namespace pimc;

namespace {

RankSet Ranks(Hand h) {
    RankSet r;
    for (int k = 1; k <= 14; ++k)
        if ((h & Bit(k)) != 0) r.set(static_cast<std::size_t>(k));
    return r;
}

std::int16_t Ask(PimcPlayer& p, const RandomDeal& d) {
    return p.Choose(d.ps, Ranks(d.hands[static_cast<std::size_t>(d.ps.SeatToMove)]), d.bid, d.holder);
}

// Plays a seeded random deal out with one player for all four seats; the
// cards in the order played (0 for a fold). sampled counts the decisions
// taken on drawn samples.
std::vector<std::int16_t> PlayDeal(std::uint32_t dealSeed, PimcPlayer& player, int& sampled) {
    Rng rng(dealSeed);
    RandomDeal d = DealRandom(rng);
    std::vector<std::int16_t> cards;
    for (;;) {
        const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
        const std::int16_t card = h == 0 ? 0 : Ask(player, d);
        if (h != 0 && !player.lastDecision().exact) ++sampled;
        cards.push_back(card);
        if (!PlayTurn(d.ps, d.hands, card)) return cards;
    }
}

}  // namespace

// At every turn of seeded random deals, under every objective, the card
// chosen is one the seat holds; a seat with none gets 0.
TEST(PimcPlayer, ChoosesOnlyCardsTheSeatHolds) {
    for (Objective objective : {Objective::Points, Objective::Contract, Objective::Score}) {
        Settings settings;
        settings.objective = objective;
        settings.samples = 32;
        PimcPlayer player(settings, 11);
        for (std::uint32_t seed = 1; seed <= 15; ++seed) {
            Rng rng(seed);
            RandomDeal d = DealRandom(rng);
            d.bid = static_cast<std::int16_t>(6 + seed % 5);
            for (;;) {
                const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
                const std::int16_t card = Ask(player, d);
                if (h == 0) {
                    EXPECT_EQ(card, 0);
                } else {
                    ASSERT_TRUE(card >= 1 && card <= 14 && (h & Bit(card)) != 0)
                        << "seed " << seed << " card " << card << " hand " << h;
                }
                if (!PlayTurn(d.ps, d.hands, card)) break;
            }
        }
    }
}

// The same seed plays the same game: every card of a run of deals again.
TEST(PimcPlayer, SameSeedPlaysTheSameCards) {
    Settings settings;
    settings.samples = 8;  // few: most decisions are drawn, not listed
    PimcPlayer first(settings, 4711), second(settings, 4711);
    int sampled = 0, unused = 0;
    for (std::uint32_t deal = 1; deal <= 15; ++deal)
        EXPECT_EQ(PlayDeal(deal, first, sampled), PlayDeal(deal, second, unused)) << deal;
    EXPECT_GT(sampled, 30);
}

// When the hidden trumps can lie only one way, the choice is the exact
// solver's: here the five goes on the partner's ace, which the seat can
// tell is sure since the only seat still to play holds the king and seven.
TEST(PimcPlayer, PlaysTheExactBestWhenEverythingIsKnown) {
    PlayState ps;
    ps.ResetForNewDeal();
    ps.ResetForPlayStart(0);
    for (int r = 1; r <= 14; ++r)
        if (r != 5 && r != 6 && r != 7 && r != 13) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
    ps.CardsBeforeBuying = {6, 2, 2, -1};
    ps.TrumpsPlayedBySeat = {6, 2, 4, 4};  // seat 0's ace is on the table: it has played its six
    ps.SeatFolded[1] = PlayState::True;
    ps.TableCard = {14, 0, 0, 0};
    ps.TablePoints = {1, 0, 0, 0};
    ps.SeatToMove = 2;
    PimcPlayer player(Settings{}, 1);
    EXPECT_EQ(player.Choose(ps, Ranks(Bit(5) | Bit(6)), 7, 0), 5);
    EXPECT_TRUE(player.lastDecision().exact);
    EXPECT_EQ(player.lastDecision().consistentDeals, 1u);
}

// The objective decides between the most points and the contract. Vi (seat
// 0, holding the contract 8 with 2 taken) leads from the five, seven and
// ten; the partner folded; four, other five, queen and ace are hidden, one
// of them with seat 3. Over the four deals the seven wins most points (5,
// 5, 1, 1) but never the 6 still needed; the ten (6, 5, 0, 0) and the five
// (6, 1, 0, 0) make the contract in one, the ten with more points.
TEST(PimcPlayer, TheObjectiveWeighsTheContract) {
    PlayState ps;
    ps.ResetForNewDeal();
    ps.ResetForPlayStart(0);
    const Hand mine = Bit(5) | Bit(7) | Bit(10);
    const Hand hidden = Bit(3) | Bit(4) | Bit(12) | Bit(14);
    for (int r = 1; r <= 14; ++r)
        if (((mine | hidden) & Bit(r)) == 0) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
    ps.CardsBeforeBuying = {6, 6, 0, 6};
    ps.TrumpsPlayedBySeat = {3, 3, 0, 5};
    ps.SeatFolded[2] = PlayState::True;
    ps.PointsTakenVi = 2;
    const struct {
        Objective objective;
        std::int16_t card;
    } cases[] = {{Objective::Points, 7}, {Objective::Score, 10}, {Objective::Contract, 10}};
    for (const auto& c : cases) {
        Settings settings;
        settings.objective = c.objective;
        PimcPlayer player(settings, 3);
        EXPECT_EQ(player.Choose(ps, Ranks(mine), 8, 0), c.card) << static_cast<int>(c.objective);
        EXPECT_EQ(player.lastDecision().consistentDeals, 4u);
        // Without a contract every objective weighs the points.
        EXPECT_EQ(player.Choose(ps, Ranks(mine), 0, -1), 7) << static_cast<int>(c.objective);
    }
}
