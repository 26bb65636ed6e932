#pragma once
// The human's bid panel: ten painted buttons, index 0 the pass and index i
// from 1 to 9 the bid i + 5, each with a second box at the same place for
// its pressed look. The panel paints the looks from the strip pictures,
// decides which buttons are shown, struck and open for a given highest bid,
// and marks the suggested button. The table window owns the boxes and the
// game flow; this class only draws and answers questions. It is a QObject
// only so that the window can own it as a child.

#include "table/paintedbox.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

// The hidden strip pictures the buttons are painted from, 37 x 37 cells.
struct BidStrips {
    QImage PBButtonsBackground;    // x 0 normal, x 148 suggested
    QImage PBButtonsBackgroundDN;  // pressed: x 0 normal, x 148 suggested
    QImage PBNumbersBlue;          // cell 0 pass, cells 1..9 the bids 6..14
    QImage PBNumbersBlack;         // the same, suggested
    QImage PBNumbersGoldDN;        // the same, pressed
    QImage PBNumbersBlackDN;       // the same, pressed while suggested
    QImage PBStrike;               // strike-through overlay of a closed bid

    // Loads the strips from the compiled-in pictures. A picture that cannot
    // be read is reported in a message box naming it and left empty (its
    // layer is then simply not painted).
    static BidStrips fromAssets();
};

enum class BidLook { Normal, Struck, Suggested, Pressed, PressedSuggested };

class BidPanel : public QObject {
public:
    static constexpr int kButtons = 10;
    static constexpr int kCell = 37;
    static constexpr int kSuggestedX = 148;  // source x of the suggested backgrounds
    static inline const QString kSuggestTag = QStringLiteral("Suggest");

    using Boxes = std::array<PaintedBox*, kButtons>;

    // The strips are implicitly shared pictures: a copy costs nothing.
    BidPanel(const Boxes& bid, const Boxes& bidDn, BidStrips strips, QObject* parent = nullptr);
    const BidStrips& strips() const { return strips_; }
    void setStrips(BidStrips strips) { strips_ = std::move(strips); }

    // ---- rules ----
    // The bid a button stands for: 0 for the pass, else index + 5.
    static std::int16_t bidOf(int index) { return index == 0 ? 0 : static_cast<std::int16_t>(index + 5); }
    // Last index shown: one above the highest bid for the dealer (14 at most),
    // all ten otherwise.
    static int lastShown(std::int16_t highest, bool humanDeals);
    // Last index struck: bids not above the highest; the 14 is never struck.
    static int lastStruck(std::int16_t highest);
    // Pass and 14 are always open; another bid only above the highest.
    static bool isOpen(int index, std::int16_t highest);
    // Button that stands for a suggested bid (0 pass, 6..14). A suggestion
    // no button stands for (only a bid rules file can produce one) marks the
    // pass when below 6 and the 14 when above 14, so a button is always
    // marked and none is looked up out of range.
    static int buttonOfSuggestion(std::int16_t suggest);

    // ---- painting ----
    // Paints a look of button index: the three normal looks into the bid
    // box, the two pressed looks into its pressed box.
    void paint(int index, BidLook look);

    // ---- panel steps ----
    // Opens the panel for a human's free choice: shows the open range in the
    // normal look, strikes the bids not above the highest, marks the
    // suggestion (Tag). Does not paint the suggested look.
    void open(std::int16_t highest, bool humanDeals, std::int16_t suggest);
    // The forced bid of a dealer nobody outbid: the pass shown struck.
    void showForcedPass();
    // Paints the marked button (the last one marked) in the suggested look;
    // returns its index, or -1 when none is marked.
    int showSuggestion();
    // Repaints the marked button in the normal look (suggestion mode off);
    // its mark stays. Returns its index, or -1.
    int hideSuggestion();
    // Index of the marked button (the last one if several), or -1.
    int markedButton() const;
    // Pressed look: the bid box hidden, its pressed box painted and shown.
    void pressLook(int index, bool suggestMode);
    // Back to the bid box after a press.
    void releaseLook(int index);
    // All boxes hidden and every mark cleared.
    void close();
    // All boxes hidden, marks kept (the deal start).
    void hideAll();

    PaintedBox* bid(int i) const { return bid_[i]; }
    PaintedBox* bidDn(int i) const { return bidDn_[i]; }

private:
    void paintInto(PaintedBox* box, const QImage& background, int backgroundX, const QImage& numbers, int index,
                   bool struck);

    Boxes bid_;
    Boxes bidDn_;
    BidStrips strips_;
};
