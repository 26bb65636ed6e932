// The surplus discard: a hand that holds more than six cards once it has
// laid away its non-trumps gives up its weakest trumps to the killed pile,
// in the order of the shared deal rules.
#include "cards/korthand.h"

#include "cards/tablehost.h"
#include "players/dealrules.h"
#include "players/playstate.h"

void KortHand::TaBortMeraKortAn6(std::int32_t& farg) {
    const int n = colHand.count();
    if (n <= dealrules::kHandSize || host_ == nullptr) return;
    KortHand* pile = host_->killedPile();
    PlayState& ps = host_->playStateRef();
    for (int round = 0; round < n - dealrules::kHandSize; ++round) {
        const int pos = dealrules::SurplusCardPosition(colHand, farg);
        if (pos == 0) continue;  // nothing left that may go: this round gives up nothing
        Kort* c = TakeACard(pos);
        if (c->Rang < PlayState::kRanks) ps.TrumpPlayed[c->Rang] = PlayState::True;
        if (pile) pile->AddACardOSort(c, true);
    }
    host_->noteSurplusTrumps(HandNamn);
    refresh();
    if (bordHand_) bordHand_->refresh();
}
