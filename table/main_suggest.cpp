// The suggestion toggle: ImgSuggestDn is shown while suggestion mode is on.
#include "table/main.h"

#include "table/tableimage.h"

#include <QLabel>

// Switches suggestion mode: each handler swaps the two pictures, sets bSuggest and at once adjusts
// seat 0's cards and hints to the current stage.
void Main::ImgSuggestUp_MouseDown() {
    ImgSuggestUp->hide();
    ImgSuggestDn->show();
    bSuggest = true;
    if (playState.SeatToMove == 0 && myGameStatus == StatusPlayStart) SuggestSYD();
    if (myGameStatus == StatusBidding && attBjuda == 0) {
        ShowBjudSuggestButton();
        // A bid above 0 lifts the cards of its suit, MinFarg; with a bid of 0 only the button
        // appears.
        if (Hand[0]->GeBud() > 0) Hand[0]->StickOutAllCardsOfFarg(Hand[0]->MinFarg);
    }
    LblSuggest->show();
}

void Main::ImgSuggestDn_MouseDown() {
    ImgSuggestUp->show();
    ImgSuggestDn->hide();
    bSuggest = false;
    if (playState.SeatToMove == 0 && myGameStatus == StatusPlayStart) Hand[0]->SattInKortIHanden();
    if (myGameStatus == StatusBidding && attBjuda == 0) {
        Hand[0]->SattInKortIHanden();
        hideBidSuggestion();
    }
    LblSuggest->hide();
}
