#pragma once
// The reference player: perfect-information Monte Carlo. At each decision it
// samples hidden hands consistent with what the deciding seat knows, solves
// each sample exactly for the points still to be won, and plays the card
// with the best mean. It lives in tools/ only: the game's seats play by
// their rule files.

#include "players/playstate.h"

#include <cstdint>

namespace pimc {

struct Settings {
    int samples = 24;              // hidden-hand samples per decision
    int maxMicrosPerDecision = 0;  // 0: no time cap (a capped run does not replay exactly)
};

class PimcPlayer {
public:
    PimcPlayer(const Settings& settings, std::uint32_t seed);

    // The trump rank the seat to move (ps.SeatToMove) plays, given its own
    // trumps; 0 when it holds none. bid and holder are the contract (the
    // highest bid and the seat that holds it).
    std::int16_t Choose(const PlayState& ps, const RankSet& ownTrumps, std::int16_t bid, std::int32_t holder);

private:
    Settings settings_;
    std::uint32_t seed_;
    std::uint64_t decisions_ = 0;
};

}  // namespace pimc
