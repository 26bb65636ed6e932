// Trick play.
//
// Not built yet: PlayInit, Play, PlayNext and the play suggestion land with
// the next piece of the deal's flow; until then a deal stops at the start of
// trick play.
#include "table/main.h"

void Main::PlayInit() {}

void Main::Play() {}

void Main::PlayNext() {}

void Main::SuggestSYD() {}

void Main::PlayCardIDX(std::int16_t& rang) {
    if (rang >= 0 && rang < PlayState::kRanks) playState.TrumpPlayed[rang] = PlayState::True;
}

std::int16_t Main::GetPlayCardIDX(std::int16_t& rang) {
    return (rang >= 0 && rang < PlayState::kRanks) ? playState.TrumpPlayed[rang] : PlayState::False;
}

std::int16_t Main::GetRoundDataRang(std::int16_t& seat) {
    return PlayState::validSeat(seat) ? playState.TableCard[seat] : std::int16_t{0};
}
