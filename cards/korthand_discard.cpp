// The surplus discard: a hand that holds more than six cards once it has
// laid away its non-trumps gives up its weakest trumps to the killed pile.
#include "cards/korthand.h"

#include "cards/tablehost.h"
#include "players/playstate.h"

namespace {

constexpr int kHandSize = 6;

// Position (1-based) of the card of exactly suit code farg with the largest
// SlangOrder above 0; the first one met wins a tie. 0 when there is none.
// The fives carry two suits, so they never match a single trump code.
int weakestTrump(const CardCollection& cards, std::int32_t farg) {
    int best = 0;
    std::int16_t bestOrder = 0;
    for (int i = 1; i <= cards.count(); ++i) {
        const Kort* c = cards.item(i);
        if (c->farg == farg && c->SlangOrder > bestOrder) {
            best = i;
            bestOrder = c->SlangOrder;
        }
    }
    return best;
}

}  // namespace

void KortHand::TaBortMeraKortAn6(std::int32_t& farg) {
    const int n = colHand.count();
    if (n <= kHandSize || host_ == nullptr) return;
    KortHand* pile = host_->killedPile();
    PlayState& ps = host_->playStateRef();
    for (int round = 0; round < n - kHandSize; ++round) {
        const int pos = weakestTrump(colHand, farg);
        if (pos == 0) continue;  // nothing left that may go: this round gives up nothing
        Kort* c = TakeACard(pos);
        if (c->Rang < PlayState::kRanks) ps.TrumpPlayed[c->Rang] = PlayState::True;
        if (pile) pile->AddACardOSort(c, true);
    }
    host_->noteSurplusTrumps(HandNamn);
    refresh();
    if (bordHand_) bordHand_->refresh();
}
