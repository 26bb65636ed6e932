/*
 * Chooses a trump by solving possible deals and adding up how each card fares. Choose reads the
 * hidden hands, gets deals from chooseDeals and runs the solver on each; Outcome turns the points
 * into the objective, Tally sums by rank and BestCard picks the top. The decision counter moves on
 * with every call, even one that returns early, and seeds that call's random source, so a replay
 * needs the same calls in the same order.
 */
#include "tools/pimc/pimcplayer.h"

#include "players/dealrules.h"
#include "tools/pimc/hiddenhands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <vector>

namespace pimc {

namespace {

constexpr int kMaxRank = 14;

// The value of one solved sample under the objective, from the points the
// seat's side still wins in it.
class Outcome {
public:
    Outcome(Objective objective, const PlayState& ps, std::int32_t me, int outstanding, std::int16_t bid,
            std::int32_t holder)
        : objective_(objective), me_(me), outstanding_(outstanding), bid_(bid), holder_(holder) {
        const bool vi = dealrules::IsVi(me);
        takenUs_ = vi ? ps.PointsTakenVi : ps.PointsTakenDe;
        takenThem_ = vi ? ps.PointsTakenDe : ps.PointsTakenVi;
        // Without a contract in force only the points can be weighed.
        if (bid < 1 || bid > dealrules::kDealPoints || !PlayState::validSeat(holder)) objective_ = Objective::Points;
    }

    int operator()(int points) const {
        // With 3 and 2 points taken, 5 outstanding and 4 of those won, us is 7 and them is 3.
        const int us = takenUs_ + points;
        const int them = takenThem_ + outstanding_ - points;
        switch (objective_) {
        case Objective::Points: return points;
        case Objective::Contract: {
            const bool holding = dealrules::SameSide(me_, holder_);
            const bool made = (holding ? us : them) >= bid_;
            // With us 7, them 3 and a bid of 6, a holding side has made it and gets 1; a defending
            // side also gets 1, as the holder's 3 fall short.
            return made == holding ? 1 : 0;
        }
        case Objective::Score: {
            const bool vi = dealrules::IsVi(me_);
            // Vi's points go in first whichever side the seat is on, and the difference is then
            // turned back to the seat's view, so higher is better for it.
            const auto c = dealrules::CheckContract(bid_, holder_, static_cast<std::int16_t>(vi ? us : them),
                                                    static_cast<std::int16_t>(vi ? them : us));
            return vi ? c.vi - c.de : c.de - c.vi;
        }
        }
        return points;
    }

private:
    Objective objective_;
    std::int32_t me_;
    int outstanding_;
    std::int16_t bid_;
    std::int32_t holder_;
    int takenUs_ = 0;
    int takenThem_ = 0;
};

// Sums per card over the solved samples: the objective first, the points
// to break its ties.
struct Tally {
    std::array<long long, kMaxRank + 1> objective{};
    std::array<long long, kMaxRank + 1> points{};
};

// Sums can stand in for means here because the cards are compared over the same deals.
std::int16_t BestCard(const Tally& tally, Hand mine) {
    std::int16_t best = 0;
    for (int r = 1; r <= kMaxRank; ++r) {
        if ((mine & Bit(r)) == 0) continue;
        const auto i = static_cast<std::size_t>(r);
        const auto b = static_cast<std::size_t>(best);
        // Strictly better only: the lower card keeps a tie.
        if (best == 0 || tally.objective[i] > tally.objective[b] ||
            (tally.objective[i] == tally.objective[b] && tally.points[i] > tally.points[b]))
            best = static_cast<std::int16_t>(r);
    }
    return best;
}

}  // namespace

PimcPlayer::PimcPlayer(const Settings& settings, std::uint32_t seed) : settings_(settings), seed_(seed) {}

std::int16_t PimcPlayer::Choose(const PlayState& ps, const RankSet& ownTrumps, std::int16_t bid, std::int32_t holder) {
    const auto start = std::chrono::steady_clock::now();
    Rng rng(Rng::mix(seed_, decisions_++));
    last_ = DecisionInfo{};
    const HiddenHands hidden = ReadHiddenHands(ps, ownTrumps);
    if (hidden.mine == 0 || !PlayState::validSeat(ps.SeatToMove) || !PlayState::validSeat(ps.TrickLeader)) return 0;
    // A single card needs no search.
    if ((hidden.mine & (hidden.mine - 1)) == 0) return static_cast<std::int16_t>(std::countr_zero(hidden.mine));

    const std::vector<Deal> deals = chooseDeals(DealSampler(hidden), rng);
    Position pos = PositionOf(ps, deals.front());
    const Outcome outcome(settings_.objective, ps, ps.SeatToMove, PointsOutstanding(pos), bid, holder);
    Tally tally;
    for (const Deal& deal : deals) {
        // Only the hands change between deals; leader, seat to move and table cards stay as ps
        // gave them.
        pos.hands = deal;
        for (const CardValue& v : solver_.ValueMoves(pos)) {
            tally.objective[static_cast<std::size_t>(v.card)] += outcome(v.value);
            tally.points[static_cast<std::size_t>(v.card)] += v.value;
        }
        ++last_.deals;
        // The cap is tested after a whole deal, so at least one is solved and none is broken off
        // halfway through its cards.
        if (settings_.maxMicrosPerDecision > 0 &&
            std::chrono::steady_clock::now() - start >= std::chrono::microseconds(settings_.maxMicrosPerDecision))
            break;
    }
    return BestCard(tally, hidden.mine);
}

std::vector<Deal> PimcPlayer::chooseDeals(const DealSampler& sampler, Rng& rng) {
    // At least one sample keeps the drawn list from being empty, which deals.front() in Choose
    // relies on.
    const int samples = std::max(1, settings_.samples);
    last_.consistentDeals = sampler.dealCount();
    // With 12 possible deals and 400 samples, the 12 are listed once each. Above the limit the
    // draws are independent, so a deal may repeat.
    last_.exact = sampler.dealCount() <= static_cast<std::uint64_t>(samples);
    if (last_.exact) return sampler.All();
    std::vector<Deal> deals;
    deals.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) deals.push_back(sampler.Draw(rng));
    return deals;
}

}  // namespace pimc
