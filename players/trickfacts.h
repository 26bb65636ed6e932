#pragma once
// Play facts about the running trick, seen from the seat to move (me =
// SeatToMove): pure functions of the play state and of me's own trumps,
// evaluated afresh at every call. These are the ones the play state's own
// upkeep needs (SaveRoundHighest, NoteWithoutZavro); the play facts of the
// engine build on the same functions.
//
// Yes/no results are 16-bit, -1 yes and 0 no (PlayState::True / False).

#include "players/playstate.h"

#include <QString>
#include <cstdint>

namespace trickfacts {

// Whole 16-bit number nearest to v, halves to the even neighbour.
std::int16_t roundWhole(float v);

// Trumps neither me's own count nor the other seats' known counts account
// for: 14 - TrumpsMine(me), then minus TrumpsKnown(k) of every other seat,
// rounded after each step.
std::int16_t CardsLoose(const PlayState& ps);

// "FIRST", "SECOND", "THIRD" or "FOURTH": me's place after TrickLeader,
// folded seats counted as if they played.
QString PositionInRound(const PlayState& ps);

// Whether a seat can no longer play: folded, or every trump accounted for
// (CardsLoose 0), RoundNo above its known trumps and no card of it on the
// table yet.
std::int16_t SeatIsCold(const PlayState& ps, std::int32_t seat);

// SeatIsCold of the seat a direction word names: "LEFT", "PARTNER",
// "RIGHT" (compared exactly); any other text names me.
std::int16_t Cold(const PlayState& ps, const QString& direction);

// me plays the last card of the trick that still counts: fourth, or third
// with LEFT cold, or second with PARTNER and LEFT cold.
std::int16_t Last(const PlayState& ps);

// A five (rank 4 or 5) is neither played nor in me's own hand.
std::int16_t UnplayedZavro(const PlayState& ps, const RankSet& mine);

// Card word of HighestUnplayed.
QString CardHighestAbsolute(const PlayState& ps);

// Card word of the largest TableCard (the empty text when all are 0).
QString CardHighestRound(const PlayState& ps);

}  // namespace trickfacts
