/*
 * Draws the bid buttons in layers and keeps the suggestion as a Tag on a bid box. The static
 * functions turn a highest bid into index ranges, and open uses them to paint, show and mark.
 * showSuggestion, hideSuggestion and pressLook later read the mark back from the Tag, so it must
 * last until close clears it.
 */
#include "table/bidpanel.h"

#include <QSize>
#include <algorithm>
#include <utility>

namespace {

QImage strip(const char* file, int cells) {
    return PaintedBox::LoadPicture(QStringLiteral(":/assets/") + QLatin1String(file),
                                   QSize(BidPanel::kCell * cells, BidPanel::kCell));
}

}  // namespace

BidStrips BidStrips::fromAssets() {
    BidStrips s;
    s.PBButtonsBackground = strip("bid_background.svg", 6);
    s.PBButtonsBackgroundDN = strip("bid_background_dn.svg", 6);
    s.PBNumbersBlue = strip("bid_numbers_blue.svg", 10);
    s.PBNumbersBlack = strip("bid_numbers_black.svg", 10);
    s.PBNumbersGoldDN = strip("bid_numbers_gold_dn.svg", 10);
    s.PBNumbersBlackDN = strip("bid_numbers_black_dn.svg", 10);
    s.PBStrike = strip("bid_strike.svg", 1);
    return s;
}

// The box pointers are kept, not owned. The steps that show, hide or tag use them unchecked, so
// every entry must be set and outlive its use here.
BidPanel::BidPanel(const Boxes& bid, const Boxes& bidDn, BidStrips strips, QObject* parent)
    : QObject(parent), bid_(bid), bidDn_(bidDn), strips_(std::move(strips)) {}

int BidPanel::lastShown(std::int16_t highest, bool humanDeals) {
    if (!humanDeals) return kButtons - 1;
    // With a highest bid of 8 this is index 4, the bid 9; with 14 the cap gives index 9.
    return std::min(highest - 4, kButtons - 1);
}

int BidPanel::lastStruck(std::int16_t highest) {
    if (highest == 14) return 8;
    // A highest bid of 8 gives index 3, so 6, 7 and 8 are struck. Below 6 the result is 0 or less
    // and nothing is struck. isOpen must stay in step with this rule.
    return highest - 5;
}

bool BidPanel::isOpen(int index, std::int16_t highest) {
    return index == 0 || index == 9 || index + 5 > highest;
}

int BidPanel::buttonOfSuggestion(std::int16_t suggest) {
    if (suggest < 6) return 0;
    if (suggest > 14) return kButtons - 1;
    return suggest - 5;
}

void BidPanel::paintInto(PaintedBox* box, const QImage& background, int backgroundX, const QImage& numbers,
                         int index, bool struck) {
    if (!box) return;
    // The background is copied first, since the number and the strike are combined with what is
    // already in the box. The number's cell starts at 37 times the index: 111 for index 3, the bid
    // 8.
    box->PaintCell(background, backgroundX, kCell, PaintedBox::Copy);
    box->PaintCell(numbers, kCell * index, kCell, PaintedBox::And);
    if (struck) box->PaintCell(strips_.PBStrike, 0, kCell, PaintedBox::And);
}

void BidPanel::paint(int index, BidLook look) {
    if (index < 0 || index >= kButtons) return;
    const BidStrips& s = strips_;
    switch (look) {
    case BidLook::Normal:
        paintInto(bid_[index], s.PBButtonsBackground, 0, s.PBNumbersBlue, index, false);
        break;
    case BidLook::Struck:
        paintInto(bid_[index], s.PBButtonsBackground, 0, s.PBNumbersBlue, index, true);
        break;
    case BidLook::Suggested:
        paintInto(bid_[index], s.PBButtonsBackground, kSuggestedX, s.PBNumbersBlack, index, false);
        break;
    case BidLook::Pressed:
        paintInto(bidDn_[index], s.PBButtonsBackgroundDN, 0, s.PBNumbersGoldDN, index, false);
        break;
    case BidLook::PressedSuggested:
        paintInto(bidDn_[index], s.PBButtonsBackgroundDN, kSuggestedX, s.PBNumbersBlackDN, index, false);
        break;
    }
}

void BidPanel::open(std::int16_t highest, bool humanDeals, std::int16_t suggest) {
    for (int i = 0; i <= lastShown(highest, humanDeals); ++i) {
        paint(i, BidLook::Normal);
        bid_[i]->show();
    }
    // Starts at 1, so the pass is never struck here; only showForcedPass does that.
    for (int i = 1; i <= lastStruck(highest); ++i) {
        paint(i, BidLook::Struck);
        bid_[i]->show();
    }
    // Older marks are not removed here. Call close before opening again, or a mark left on a
    // higher button would win in markedButton.
    bid_[buttonOfSuggestion(suggest)]->Tag = kSuggestTag;
}

void BidPanel::showForcedPass() {
    paint(0, BidLook::Normal);
    paint(0, BidLook::Struck);
    bid_[0]->show();
}

int BidPanel::markedButton() const {
    int found = -1;
    for (int i = 0; i < kButtons; ++i) {
        // No break on a match: with several marks the highest index wins, whichever was set last.
        if (bid_[i]->Tag == kSuggestTag) found = i;
    }
    return found;
}

int BidPanel::showSuggestion() {
    int i = markedButton();
    if (i < 0) return -1;
    bid_[i]->hide();
    paint(i, BidLook::Suggested);
    bid_[i]->show();
    return i;
}

int BidPanel::hideSuggestion() {
    int i = markedButton();
    if (i < 0) return -1;
    bid_[i]->hide();
    paint(i, BidLook::Normal);
    bid_[i]->show();
    return i;
}

void BidPanel::pressLook(int index, bool suggestMode) {
    bid_[index]->hide();
    // Any non-empty Tag counts as the mark, but only while suggestion mode is on. The index must
    // be 0 to 9, as only paint checks it.
    bool suggested = !bid_[index]->Tag.isEmpty() && suggestMode;
    paint(index, suggested ? BidLook::PressedSuggested : BidLook::Pressed);
    bidDn_[index]->show();
}

// Repaints nothing: the bid box comes back with the look last painted into it, suggested or
// normal.
void BidPanel::releaseLook(int index) {
    bid_[index]->show();
    bidDn_[index]->hide();
}

void BidPanel::close() {
    for (int i = 0; i < kButtons; ++i) {
        bid_[i]->hide();
        bid_[i]->Tag.clear();
        bidDn_[i]->hide();
    }
}

void BidPanel::hideAll() {
    for (int i = 0; i < kButtons; ++i) {
        bid_[i]->hide();
        bidDn_[i]->hide();
    }
}
