#include "tools/simdeal/simhand.h"

#include "platform/dialogs.h"

#include <utility>

namespace simdeal {

SimHand::SimHand(TableState& table, PlayState& ps, const EngineAdapter& adapter, QString playAIFile)
    : table_(table), ps_(ps), adapter_(adapter), playAI_(std::move(playAIFile)) {}

std::int16_t SimHand::FindCardIDXofRang(std::int16_t rank) const {
    for (int i = 1; i <= cards_.count(); ++i) {
        const Kort* c = cards_.item(i);
        if (c->isTrump(table_.gbFarg) && c->Rang == rank) return static_cast<std::int16_t>(i);
    }
    return -1;
}

int SimHand::trumps() const {
    int n = 0;
    for (const Kort* c : cards_)
        if (c->isTrump(table_.gbFarg)) ++n;
    return n;
}

void SimHand::PlayIt(int idx) {
    if (idx < 1 || idx > cards_.count()) {
        platform::MsgBox(QStringLiteral("ERROR - Wrong index"), platform::mb::OkOnly);
        return;
    }
    if (!cards_.item(idx)->isTrump(table_.gbFarg)) {
        platform::MsgBox(QStringLiteral("ERROR - Card chosen not right color"), platform::mb::OkOnly);
        return;
    }
    Kort* card = cards_.removeAt(idx);
    table_.gbTmpPoang = card->Poang;
    table_.gbTmpRang = card->Rang;
    table_.gbTmpTyp = card->Typ;
    card->Kop = false;
    // As the hand component: the card is marked played before the seat's
    // lack of a five is judged from its remaining trumps; it reaches the
    // table in the trick step.
    const std::int16_t rang = card->Rang;
    ps_.RecordCardPlayed(rang);
    ps_.NoteWithoutZavro(rang, adapter_.TrumpRanksInHand(ps_.SeatToMove));
    played_ = true;
}

}  // namespace simdeal
