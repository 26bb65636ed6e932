#pragma once
// The reference player: perfect-information Monte Carlo. At each decision it
// samples hidden hands consistent with what the deciding seat knows, solves
// each sample exactly for the points still to be won, and plays the card
// with the best mean. It lives in tools/ only: the game's seats play by
// their rule files.
//
// When the hidden trumps can lie in no more ways than there are samples,
// every way is solved once instead (the mean is then exact). The random
// source of a decision is seeded from the player's seed and its decision
// number, so a game replays exactly (unless a time cap cuts a decision).

#include "players/playstate.h"
#include "tools/pimc/hiddenhands.h"
#include "tools/pimc/solver.h"

#include <cstdint>
#include <vector>

namespace pimc {

// What the mean over the samples is taken of. Per sample the solver finds
// the points still to be won by perfect play; the deal's outcome is a
// rising function of those points for both sides, so its perfect play is
// the same, and only the mean differs.
enum class Objective {
    Points,    // the points the seat's side still wins
    Contract,  // the chance the contract is made (holder) or set (defence)
    Score,     // the deal's score of the seat's side minus the other's, contract checked
};

// The defaults were measured with bench_pimc_decision: 400 samples play
// better than 200 by 0.12 net points a deal and 800 no better than 400;
// a game of ten deals with one side played so takes about 0.12 s. The deal
// score plays better than the points by 0.29 net points a deal (24 samples
// each) and the contract chance alike.
struct Settings {
    int samples = 400;             // hidden-hand samples per decision
    int maxMicrosPerDecision = 0;  // 0: no time cap (a capped run does not replay exactly)
    Objective objective = Objective::Score;
};

// What the last decision did (for the benchmark and the tests).
struct DecisionInfo {
    int deals = 0;        // deals solved
    bool exact = false;   // every consistent deal was solved
    std::uint64_t consistentDeals = 0;
};

class PimcPlayer {
public:
    PimcPlayer(const Settings& settings, std::uint32_t seed);

    // The trump rank the seat to move (ps.SeatToMove) plays, given its own
    // trumps; 0 when it holds none. bid and holder are the contract (the
    // highest bid and the seat that holds it).
    std::int16_t Choose(const PlayState& ps, const RankSet& ownTrumps, std::int16_t bid, std::int32_t holder);

    const DecisionInfo& lastDecision() const { return last_; }

private:
    // Every consistent deal when there are no more than the samples, else
    // the samples drawn.
    std::vector<Deal> chooseDeals(const DealSampler& sampler, Rng& rng);

    Settings settings_;
    std::uint32_t seed_;
    std::uint64_t decisions_ = 0;
    Solver solver_;
    DecisionInfo last_;
};

}  // namespace pimc
