// Trick play of the hand component.
#include "cards/korthand.h"

void KortHand::PlayIt(int idx) {
    // Playing a card belongs to trick play, which fills this in.
    (void)idx;
}
