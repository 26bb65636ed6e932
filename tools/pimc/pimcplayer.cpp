#include "tools/pimc/pimcplayer.h"

namespace pimc {

PimcPlayer::PimcPlayer(const Settings& settings, std::uint32_t seed) : settings_(settings), seed_(seed) {}

// Interim choice until the sampling solver is in: the highest trump held.
std::int16_t PimcPlayer::Choose(const PlayState&, const RankSet& ownTrumps, std::int16_t, std::int32_t) {
    ++decisions_;
    for (std::int16_t r = PlayState::kRanks - 1; r >= 1; --r)
        if (ownTrumps.test(static_cast<std::size_t>(r))) return r;
    return 0;
}

}  // namespace pimc
