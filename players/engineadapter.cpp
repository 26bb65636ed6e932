/*
 * Turns the engine's requests into lookups and moves on the seats' hands. The hand is fetched
 * afresh on each call, and a null pointer, for a missing hand or a seat out of range, becomes a
 * neutral answer: 0, an empty text or set, or no action. Two ways of counting must be kept apart:
 * PlayRangFromHand works with positions among all cards, while TrumpRangAtPosition and
 * MoveTrumpInHand count trumps only.
 */
#include "players/engineadapter.h"

EngineAdapter::EngineAdapter(PlayState& playState, const TableState& table)
    : playState_(playState), table_(table) {}

void EngineAdapter::setHand(std::int32_t seat, SeatHand* hand) {
    if (PlayState::validSeat(seat)) hands_[static_cast<std::size_t>(seat)] = hand;
}

SeatHand* EngineAdapter::hand(std::int32_t seat) const {
    return PlayState::validSeat(seat) ? hands_[static_cast<std::size_t>(seat)] : nullptr;
}

void EngineAdapter::HostHook(std::int32_t seat, std::int16_t roundNo) {
    // No outside host is attached to this game.
    (void)seat;
    (void)roundNo;
}

std::int16_t EngineAdapter::GetHostValue(const QString& name) const {
    (void)name;
    return -1;
}

QString EngineAdapter::GetPlayAIFilePath(std::int32_t seat) const {
    const SeatHand* h = hand(seat);
    if (h == nullptr) return QString();
    return table_.gbInstallPath + h->playAIFile();
}

void EngineAdapter::PlayRangFromHand(std::int16_t rank) {
    SeatHand* h = handToMove();
    if (h == nullptr) return;
    if (h->playerType() == SeatHand::kComputer) {
        const std::int16_t idx = h->FindCardIDXofRang(rank);
        if (idx > 0) h->PlayIt(idx);
        return;
    }
    // The human plays by clicking; the engine's card is only offered.
    SuggestedCardIdx = h->FindCardIDXofRang(rank);
}

std::int16_t EngineAdapter::CardsLeftInMyHand() const {
    const SeatHand* h = handToMove();
    if (h == nullptr) return 0;
    std::int16_t n = 0;
    for (const Kort* c : h->cards()) {
        if (isTrump(*c)) ++n;
    }
    return n;
}

std::int16_t EngineAdapter::TrumpRangAtPosition(std::int32_t seat, std::int16_t n) const {
    const SeatHand* h = hand(seat);
    if (h == nullptr || n < 1) return 0;
    std::int16_t count = 0;
    for (const Kort* c : h->cards()) {
        // The count advances on trumps alone, because the second test runs only when the first
        // holds. In a hand of side card, trump 9, side card, trump 14, n = 2 gives 14, although
        // that is the fourth card.
        if (isTrump(*c) && ++count == n) return c->Rang;
    }
    return 0;
}

void EngineAdapter::MoveTrumpInHand(std::int16_t position, std::int16_t rank) {
    SeatHand* h = handToMove();
    // Only a computer's (face-down) hand is reordered.
    if (h == nullptr || h->playerType() != SeatHand::kComputer || position < 1) return;
    CardCollection& col = h->cards();

    int from = 0;
    for (int i = 1; i <= col.count(); ++i) {
        const Kort* c = col.item(i);
        if (isTrump(*c) && c->Rang == rank) {
            from = i;
            break;
        }
    }
    if (from == 0) return;
    // The card leaves the hand first, so the position below is counted among the other trumps.
    // From here both ways out must put it back, or the hand would lose it.
    Kort* card = col.removeAt(from);

    // Put it back in front of the trump that now stands at the position.
    std::int16_t trumps = 0;
    // With trumps 9, 12, 14, moving 14 to position 1 gives 14, 9, 12. Moving 9 to position 3 finds
    // only two trumps left, so the loop runs out and the card goes to the end.
    for (int i = 1; i <= col.count(); ++i) {
        if (isTrump(*col.item(i)) && ++trumps == position) {
            col.insertBefore(card, i);
            return;
        }
    }
    col.add(card);
}

std::int16_t EngineAdapter::Bid() const { return table_.gbHogstaBudet; }

QString EngineAdapter::RoleBid() const {
    std::int32_t b = table_.gbBjuditHogst;
    // Corrected before the comparisons, so a deal without a valid highest bidder still yields a
    // role: with -1 here and seat 0 to move the answer is BIDDER.
    if (!PlayState::validSeat(b)) b = 0;
    const std::int32_t me = playState_.SeatToMove;
    if (!PlayState::validSeat(me)) return QString();
    if (b == me) return QStringLiteral("BIDDER");
    if (b == PlayState::leftOf(me)) return QStringLiteral("B_DEFENCE");
    if (b == PlayState::partnerOf(me)) return QStringLiteral("BIDRESPONSE");
    if (b == PlayState::rightOf(me)) return QStringLiteral("A_DEFENCE");
    return QString();
}

RankSet EngineAdapter::TrumpRanksInHand(std::int32_t seat) const {
    RankSet ranks;
    const SeatHand* h = hand(seat);
    if (h == nullptr) return ranks;
    for (const Kort* c : h->cards()) {
        // The rank test keeps an index beyond the set's range from reaching it.
        if (isTrump(*c) && c->Rang < PlayState::kRanks) ranks.set(c->Rang);
    }
    return ranks;
}
