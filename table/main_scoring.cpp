// End of deal: scoring, the score board, the points animation and the
// game-end ticker.
//
// Not built yet apart from the table highlight: Aftermath, the round-end
// buttons, the score board, the animation and the ticker land with the next
// piece of the deal's flow.
#include "table/main.h"

void Main::Aftermath() {}

void Main::ContinueAfterRound() {}

void Main::ResetTableHighlight() {
    for (KortHand* b : Bord) {
        b->SattInKortIHanden();
        b->refresh();
    }
}

void Main::ClearScoreboard() {}

void Main::StopAdTicker() {}

void Main::AnimationStep() {}

void Main::Timer3_Timer() {
    if (Timer3.Tag == QLatin1String("ANIMATE")) AnimationStep();
}

void Main::TimerAD_Timer() {}
