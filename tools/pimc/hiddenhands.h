#pragma once
// What the seat to move knows of the other three hands, and the deals of
// the hidden trumps that agree with it.
//
// Every trump that is neither the seat's own nor played nor in the killed
// pile (both marked in TrumpPlayed) lies in one of the three other hands:
// the dealer takes the rest of the deck, and only trumps count in trick
// play. Which hand holds it is hidden; how many each hand holds is bounded:
//   - a seat that folded holds none;
//   - a seat that showed c trumps when it laid away its non-trumps
//     (CardsBeforeBuying c >= 0) then bought up to six cards, or gave up
//     the surplus beyond six: it held at least min(c, 6) and at most 6,
//     exactly 6 when c >= 6; a dealer that had to give up trumps shows its
//     count too;
//   - a dealer that did not (CardsBeforeBuying -1) held 0 to 6;
//   - TrumpsKnown, when it says more, raises the lower bound (up to 6);
//   - all bounds fall by the trumps the seat has played (TrumpsPlayedBySeat).
// Play shows nothing else: any trump held may be played, no suit is followed.
//
// The deals are drawn uniformly over every assignment of the hidden trumps
// to the three hands that keeps each hand within its bounds: a count per
// hand is drawn with the weight of the number of assignments it allows
// (multinomial), then the trumps are shuffled into hands of those sizes.
// This ignores that some holdings are likelier than others after buying
// (a seat that bought many cards has more chances to have drawn trumps),
// which would need a model of the deck; the bounds are what the seat knows
// for certain.

#include "players/playstate.h"
#include "tools/pimc/rng.h"
#include "tools/pimc/solver.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pimc {

using Deal = std::array<Hand, 4>;

Hand ToHand(const RankSet& ranks);

struct HiddenHands {
    std::int32_t me = 0;
    Hand mine = 0;     // the seat's own trumps
    Hand hidden = 0;   // trumps somewhere in the three other hands
    // Trumps each seat still holds, at least and at most (me: exactly).
    std::array<int, 4> lower{};
    std::array<int, 4> upper{};
    std::array<bool, 4> folded{};
};

// The position of ps with the given hands, for the exact solver.
Position PositionOf(const PlayState& ps, const Deal& hands);

// The knowledge of ps.SeatToMove, which holds own.
HiddenHands ReadHiddenHands(const PlayState& ps, const RankSet& own);

class DealSampler {
public:
    explicit DealSampler(const HiddenHands& hidden);

    // The number of consistent deals (assignments of the hidden trumps).
    std::uint64_t dealCount() const { return total_; }
    // One deal drawn uniformly from them.
    Deal Draw(Rng& rng) const;
    // Every consistent deal, each once, in a fixed order.
    std::vector<Deal> All() const;
    // The bounds used: those read, or, when no deal keeps them (a play
    // state that contradicts itself), the lower bounds dropped, then the
    // upper ones too (a folded seat still holds none). When no seat can
    // take the hidden trumps at all, they are left out of every deal.
    const HiddenHands& bounds() const { return used_; }

private:
    struct Split {
        std::array<int, 3> counts{};   // trumps of others_[0..2]
        std::uint64_t weight = 0;      // assignments with these counts
    };
    bool findSplits();
    Deal base() const;

    HiddenHands used_;
    std::array<std::int32_t, 3> others_{};
    std::array<int, 14> hiddenRanks_{};
    int hiddenCount_ = 0;
    std::vector<Split> splits_;
    std::uint64_t total_ = 0;
};

}  // namespace pimc
