#pragma once
// Random deals for the benchmark and the tests of the reference player:
// a shuffled deck dealt nine cards a seat, trump named by the seat whose
// best suit is longest, and buying done as the table does it (the three
// seats after the dealer lay away their non-trumps, give up trumps beyond
// six and buy up to six from the deck; the dealer takes the rest and keeps
// six), leaving the play state as trick play finds it. The turn step then
// plays a card (or a fold) into the play state as the table's trick play
// does, scoring each trick with the shared deal rules.

#include "players/playstate.h"
#include "tools/pimc/hiddenhands.h"
#include "tools/pimc/rng.h"

#include <cstdint>

namespace pimc {

struct RandomDeal {
    Deal hands{};              // every seat's trumps after buying
    PlayState ps;              // ready for the first trick, the holder leading
    std::int32_t dealer = 0;
    std::int32_t holder = 0;   // the seat that named trump and leads
    std::int16_t bid = 6;      // the caller may set another
};

RandomDeal DealRandom(Rng& rng);

// The seat to move plays card (0: it folds; it must fold exactly when its
// hand is empty): the card is recorded, put on the table and taken out of
// its hand, the turn moves on, and a complete trick is scored. False when
// the trick just completed held no card: the deal's play is over.
bool PlayTurn(PlayState& ps, Deal& hands, std::int16_t card);

}  // namespace pimc
