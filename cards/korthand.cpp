// The hand component's data: properties and card-collection operations.
#include "cards/korthand.h"

#include "platform/componenterror.h"

#include <limits>
#include <stdexcept>

namespace {

// Changes the hand's cards and their look. Cards enter through AddACard, which places them by
// Sortering, or AddACardOSort, which appends them; both refuse a key the hand already holds.
// Raising or restyling writes to the shared Kort record, so other holders of the card see it too.
// Operations that change the look mostly end in refresh, while TakeACard, ClearHand and
// TomKoptaKort leave the repaint to their caller.
std::uint8_t toByte(std::int32_t v, const char* what) {
    if (v < 0 || v > 255) throw std::overflow_error(what);
    return static_cast<std::uint8_t>(v);
}

}  // namespace

void KortHand::raiseError(std::int32_t number, const QString& text) const {
    throw platform::ComponentError(number, QStringLiteral("KortHand"), text);
}

// ---- properties ----

std::int16_t KortHand::NumberOfCardsOfColor(std::int32_t color) const { return AntalKortIFarg(color); }

void KortHand::setCardsToShow(std::int16_t n) {
    // toByte throws before the assignment, so a value such as -1 or 256 leaves the old count, with
    // no signal and no resize.
    cardsToShow_ = toByte(n, "CardsToShow out of range 0..255");
    emit propertyChanged(QStringLiteral("CardsToShow"));
    // Must come after the assignment, since the resize reads cardsToShow_. Slots directly
    // connected to propertyChanged still see the old size.
    UserControl_Resize();
}

void KortHand::setLayoutStyle(std::int32_t style) {
    layoutStyle_ = toByte(style, "LayoutStyle out of range 0..255");
    emit propertyChanged(QStringLiteral("LayoutStyle"));
    UserControl_Resize();
}

void KortHand::setHandSpelarTyp(std::int32_t type) {
    mySpelarTyp = type;
    // Type 0 hides the hand: paintPlan then draws backs whatever each card's DrawStyle says,
    // except on the killed pile.
    VisaHanden = (type == 0) ? 1 : 0;
}

// ---- counting and marking ----

bool KortHand::HandEmpty(std::int32_t tmpFarg) const { return AntalKortIFarg(tmpFarg) == 0; }

// Succeeds only when no card shares a bit with tmpFarg. With tmpFarg 4, a hand of suits 1 and 8 is
// emptied and marked Tom; a single card with farg 6 keeps it as it is.
bool KortHand::TomHand(std::int32_t tmpFarg) {
    if (!HandEmpty(tmpFarg)) return false;
    Tom = true;
    if (!colHand.isEmpty()) {
        // The cards stay outside the deck; nobody holds them any more.
        ClearHand();
        if (bordHand_) bordHand_->refresh();
        refresh();
    }
    return true;
}

// Tests for shared bits, not equality, so a five with farg 6 counts for suit 2 as well as for suit
// 4.
std::int16_t KortHand::AntalKortIFarg(std::int32_t farg) const {
    std::int16_t n = 0;
    for (const Kort* c : colHand)
        if (c->farg & farg) ++n;
    return n;
}

void KortHand::TomKoptaKort() {
    for (Kort* c : colHand) c->Kop = false;
}

void KortHand::SattInKortIHanden() {
    TomKoptaKort();
    refresh();
}

void KortHand::StickOut(std::int16_t r) {
    // The range test keeps item from throwing; a position outside the hand raises nothing but
    // still repaints. Cards raised earlier stay raised.
    if (r >= 1 && r <= colHand.count()) colHand.item(r)->Kop = true;
    refresh();
}

void KortHand::StickOutAllCardsOfFarg(std::int32_t f) {
    bool any = false;
    for (Kort* c : colHand) {
        if (c->farg & f) {
            c->Kop = true;
            any = true;
        }
    }
    if (any) refresh();
}

bool KortHand::markRang(std::int16_t r, bool raised) {
    bool any = false;
    for (Kort* c : colHand) {
        if (c->Rang == r) {
            c->Kop = raised;
            any = true;
        }
    }
    if (any) refresh();
    return false;  // the callers only ever get false
}

bool KortHand::StickOutAllCardsOfRang(std::int16_t r) { return markRang(r, true); }

bool KortHand::StickInAllCardsOfRang(std::int16_t r) { return markRang(r, false); }

// ---- adding and taking cards ----

bool KortHand::AddACard(Kort*& objCard, bool bRefresh) {
    if (objCard == nullptr || objCard->Nr == -1) {
        // objCard is a reference, so the caller's own pointer becomes null for a missing card.
        objCard = nullptr;
        return false;
    }
    if (colHand.contains(objCard->key())) raiseError(kErrCardAlreadyAvailable, QStringLiteral("Card already available"));
    // Into Sortering 90, 70, 50 a new 70 goes to position 3, in front of the 50, so equal cards
    // keep their order of arrival.
    colHand.insertBefore(objCard, colHand.displayPosition(*objCard));
    if (bRefresh) refresh();
    return true;
}

bool KortHand::AddACardOSort(Kort*& objCard, bool bRefresh) {
    if (objCard == nullptr || objCard->Nr == -1) {
        objCard = nullptr;
        return false;
    }
    if (!colHand.add(objCard)) raiseError(kErrCardAlreadyAvailable, QStringLiteral("Card already available"));
    if (bRefresh) refresh();
    return true;
}

Kort* KortHand::TakeACard(int pos) { return colHand.removeAt(pos); }

Kort* KortHand::TakeACard(const QString& key) { return colHand.remove(key); }

void KortHand::ClearHand() {
    const int n = colHand.count();
    // Removing position 1 moves the next card up to it, so n rounds empty the hand; n is read
    // first because count shrinks.
    for (int i = 0; i < n; ++i) colHand.removeAt(1);
}

void KortHand::SortHand() {
    // Must be a copy: cards() returns a reference to the vector that ClearHand is about to empty.
    const std::vector<Kort*> copy = colHand.cards();
    ClearHand();
    for (Kort* c : copy) {
        Kort* k = c;
        AddACard(k, true);
    }
}

// QWidget::repaint paints a visible widget at once instead of queueing, so allCardsDrawn can be
// raised before this returns.
void KortHand::refresh() { repaint(); }

// ---- card state and listing ----

bool KortHand::SetCardState(int pos, std::int32_t enuDrawState) {
    // Checked here so that a bad position gives the numbered component error rather than the
    // std::out_of_range of item.
    if (pos < 1 || pos > colHand.count()) raiseError(kErrCardNotAvailable, QStringLiteral("Card not available "));
    // DrawStyle has 16 bits; a larger value would be changed by the cast below.
    if (enuDrawState < std::numeric_limits<std::int16_t>::min() || enuDrawState > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("draw state out of range");
    colHand.item(pos)->DrawStyle = static_cast<std::int16_t>(enuDrawState);
    refresh();
    return true;
}

bool KortHand::SetCardState(const QString& key, std::int32_t enuDrawState) {
    const int pos = colHand.indexOf(key);
    if (pos == 0) raiseError(kErrCardNotAvailable, QStringLiteral("Card not available "));
    return SetCardState(pos, enuDrawState);
}

// The count comes first, then the keys in hand order: cards with Nr 12 and 40 give "2", "12",
// "40". An empty hand gives two texts instead of a zero.
QStringList KortHand::GetCardList() const {
    if (colHand.isEmpty()) return {QStringLiteral("No Cards"), QStringLiteral("No Cards")};
    QStringList list{QString::number(colHand.count())};
    for (const Kort* c : colHand) list << c->key();  // each card's key
    return list;
}
