#include "tools/pimc/hiddenhands.h"
#include "tools/pimc/randomdeal.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

using namespace pimc;

namespace {

int Count(Hand h) { return std::popcount(static_cast<unsigned>(h)); }

RankSet Ranks(Hand h) {
    RankSet r;
    for (int k = 1; k <= 14; ++k)
        if ((h & Bit(k)) != 0) r.set(static_cast<std::size_t>(k));
    return r;
}

// A deal drawn for the seat keeps its own hand, places every hidden trump
// exactly once and nothing else, and keeps every seat within its bounds.
void ExpectSound(const HiddenHands& k, const Deal& d, const char* where) {
    EXPECT_EQ(d[static_cast<std::size_t>(k.me)], k.mine) << where;
    Hand seen = 0;
    for (std::int32_t s = 0; s < 4; ++s) {
        const Hand h = d[static_cast<std::size_t>(s)];
        if (s == k.me) continue;
        EXPECT_EQ(seen & h, 0) << where << ": a trump in two hands";
        seen = static_cast<Hand>(seen | h);
        EXPECT_GE(Count(h), k.lower[static_cast<std::size_t>(s)]) << where << " seat " << s;
        EXPECT_LE(Count(h), k.upper[static_cast<std::size_t>(s)]) << where << " seat " << s;
        if (k.folded[static_cast<std::size_t>(s)]) {
            EXPECT_EQ(h, 0) << where << ": a folded seat holds a trump";
        }
    }
    EXPECT_EQ(seen, k.hidden) << where;
}

// A play state at the start of a trick: me to move and lead, the given
// ranks gone, and per seat the count shown before buying, the trumps played
// and whether it folded.
PlayState State(std::int32_t me, Hand gone, std::array<std::int16_t, 4> shown, std::array<std::int16_t, 4> played,
                std::array<bool, 4> folded) {
    PlayState ps;
    ps.ResetForNewDeal();
    ps.ResetForPlayStart(me);
    for (int r = 1; r <= 14; ++r)
        if ((gone & Bit(r)) != 0) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
    ps.CardsBeforeBuying = shown;
    ps.TrumpsPlayedBySeat = played;
    for (std::size_t s = 0; s < 4; ++s) ps.SeatFolded[s] = folded[s] ? PlayState::True : PlayState::False;
    return ps;
}

Hand Cards(std::initializer_list<int> ranks) {
    Hand h = 0;
    for (int r : ranks) h = static_cast<Hand>(h | Bit(r));
    return h;
}

}  // namespace

// At random points of seeded random deals: what the seat to move reads
// always admits the true hands (the bounds are facts), and every deal drawn
// or listed keeps the bounds: no trump to a folded seat, never more than a
// seat's room, the exact count of a seat that showed six or more.
TEST(PimcSampler, BoundsAdmitTheTruthAndEveryDealKeepsThem) {
    int exactSeats = 0, foldedSeats = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Rng rng(seed);
        RandomDeal d = DealRandom(rng);
        const int turns = static_cast<int>(rng.below(20));
        bool going = true;
        for (int t = 0; t < turns && going; ++t) {
            const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
            going = PlayTurn(d.ps, d.hands, h == 0 ? 0 : static_cast<std::int16_t>(std::countr_zero(h)));
        }
        if (!going) continue;
        const std::int32_t me = d.ps.SeatToMove;
        const HiddenHands k = ReadHiddenHands(d.ps, Ranks(d.hands[static_cast<std::size_t>(me)]));
        for (std::int32_t s = 0; s < 4; ++s) {
            const auto i = static_cast<std::size_t>(s);
            const int truth = Count(d.hands[i]);
            EXPECT_GE(truth, k.lower[i]) << "seed " << seed << " seat " << s;
            EXPECT_LE(truth, k.upper[i]) << "seed " << seed << " seat " << s;
            EXPECT_LE(k.upper[i], 6 - d.ps.TrumpsPlayedBySeat[i]) << "seed " << seed << " seat " << s;
            if (s == me) continue;
            if (d.ps.CardsBeforeBuying[i] >= 6) {
                EXPECT_EQ(k.lower[i], k.upper[i]) << "seed " << seed << " seat " << s;
                ++exactSeats;
            }
            if (k.folded[i]) ++foldedSeats;
        }
        const DealSampler sampler(k);
        ASSERT_GT(sampler.dealCount(), 0u) << "seed " << seed;
        for (int i = 0; i < 20; ++i) ExpectSound(k, sampler.Draw(rng), "drawn");
        if (sampler.dealCount() <= 200) {
            const std::vector<Deal> all = sampler.All();
            EXPECT_EQ(all.size(), sampler.dealCount()) << "seed " << seed;
            for (const Deal& deal : all) ExpectSound(k, deal, "listed");
        }
    }
    // The cases that matter did occur.
    EXPECT_GT(exactSeats, 10);
    EXPECT_GT(foldedSeats, 10);
}

// Draws are uniform over the assignments of the hidden trumps, not over the
// counts per hand: three hidden trumps, three open hands, 27 deals.
TEST(PimcSampler, DrawsUniformlyOverConsistentDeals) {
    const Hand mine = Cards({1, 2, 3});
    const Hand hidden = Cards({12, 13, 14});
    const Hand gone = static_cast<Hand>(0x7FFE & ~mine & ~hidden);
    const PlayState ps = State(0, gone, {3, 0, 0, -1}, {3, 3, 3, 3}, {false, false, false, false});
    const HiddenHands k = ReadHiddenHands(ps, Ranks(mine));
    const DealSampler sampler(k);
    ASSERT_EQ(sampler.dealCount(), 27u);
    const std::vector<Deal> all = sampler.All();
    std::map<Deal, int> seen;
    for (const Deal& d : all) ++seen[d];
    EXPECT_EQ(seen.size(), 27u);

    Rng rng(99);
    constexpr int kDraws = 27000;
    std::map<Deal, int> freq;
    for (int i = 0; i < kDraws; ++i) ++freq[sampler.Draw(rng)];
    ASSERT_EQ(freq.size(), 27u);
    // A uniform draw gives each deal 1000 +- about 31; counts by hand size
    // would give a deal of a 3-0-0 split six times the chance of a 1-1-1 one.
    for (const auto& [deal, n] : freq) EXPECT_NEAR(n, 1000, 150);
}

// Exact counts and folds from the play state: a seat that showed seven
// holds exactly six less what it played; a folded seat none; a dealer that
// showed nothing anything up to its room.
TEST(PimcSampler, ReadsExactCountsFoldsAndRoom) {
    const Hand mine = Cards({14, 13});
    const Hand gone = Cards({1, 2, 3, 6});
    // Seat 1 showed 7, played 2; seat 2 folded; seat 3 the dealer, played 1.
    const PlayState ps = State(0, gone, {4, 7, 2, -1}, {2, 2, 1, 1}, {false, false, true, false});
    const HiddenHands k = ReadHiddenHands(ps, Ranks(mine));
    EXPECT_EQ(k.hidden, static_cast<Hand>(0x7FFE & ~mine & ~gone));
    EXPECT_EQ(k.lower[1], 4);
    EXPECT_EQ(k.upper[1], 4);
    EXPECT_EQ(k.upper[2], 0);
    EXPECT_EQ(k.lower[3], 0);
    EXPECT_EQ(k.upper[3], 5);
    const DealSampler sampler(k);
    // Eight hidden: four to seat 1, four to the dealer.
    EXPECT_EQ(sampler.dealCount(), 70u);
    Rng rng(5);
    for (int i = 0; i < 200; ++i) ExpectSound(sampler.bounds(), sampler.Draw(rng), "drawn");
}

// A play state that contradicts itself still gives deals: the lower bounds
// go first, then the room; a folded seat still gets nothing while another
// seat can hold the trumps.
TEST(PimcSampler, ContradictoryStateStillGivesDeals) {
    const Hand mine = Cards({14});
    const Hand gone = Cards({1, 2, 3, 4, 5, 6, 7});
    // Six hidden; seat 1 claims six but played five, seat 2 folded, seat 3 played six.
    const PlayState ps = State(0, gone, {1, 6, 0, 6}, {1, 5, 0, 6}, {false, false, true, false});
    const DealSampler sampler(ReadHiddenHands(ps, Ranks(mine)));
    ASSERT_GT(sampler.dealCount(), 0u);
    Rng rng(1);
    for (int i = 0; i < 50; ++i) {
        const Deal d = sampler.Draw(rng);
        EXPECT_EQ(d[2], 0);
        EXPECT_EQ(static_cast<Hand>(d[1] | d[3]), sampler.bounds().hidden);
    }
    // Nobody left to hold them: they are left out.
    const PlayState none = State(0, gone, {1, 6, 0, 6}, {1, 6, 0, 6}, {false, true, true, true});
    const DealSampler empty(ReadHiddenHands(none, Ranks(mine)));
    ASSERT_EQ(empty.dealCount(), 1u);
    EXPECT_EQ(empty.All().front(), (Deal{mine, 0, 0, 0}));
}
