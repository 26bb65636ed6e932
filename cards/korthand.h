#pragma once
// The hand component: a visible control holding an ordered set of cards and,
// for a seat, the seat's settings and its bidding and playing operations.
// The table carries nine: the four seat hands, the four table areas and the
// pile of surplus trumps ("KILLED").
//
// Card-collection operations live in korthand.cpp, drawing and mouse input in
// korthand_draw.cpp, the seat's bid decision in korthand_bid.cpp, trick play
// in korthand_play.cpp, the surplus discard in korthand_discard.cpp.

#include "cards/cardcollection.h"
#include "cards/kort.h"
#include "players/bidtables.h"
#include "players/seathand.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;
class TableHost;

class KortHand : public QWidget, public SeatHand {
    Q_OBJECT
public:
    // Numbered errors of the component.
    static constexpr std::int32_t kErrCardAlreadyAvailable = static_cast<std::int32_t>(0x80040000u) + 1001;
    static constexpr std::int32_t kErrCardNotAvailable = static_cast<std::int32_t>(0x80040000u) + 1002;
    // The control's scale unit: sizes and mouse positions are kept in twips,
    // 15 to the pixel.
    static constexpr int kTwipsPerPixel = 15;

    explicit KortHand(QWidget* parent = nullptr);
    ~KortHand() override;

    // The table window this hand reports to (AdvanceMe, the suggestion label,
    // the trump, the seat's bid and play). Set by the table set-up.
    void setHost(TableHost* host) { host_ = host; }
    TableHost* host() const { return host_; }

    // ---- public fields ----
    QString HandNamn = QStringLiteral("Joe");
    QString HandKod;
    std::uint8_t VisaHanden = 0;
    std::int32_t mySpelarTyp = 0;
    std::int32_t MinFarg = 0;
    CardCollection colHand;
    QString myPlayAI;
    QString mySuggestionAI;
    QString myBjudAI;
    QString myBjudAIFile;
    bool Tom = false;
    // The seat this hand plays (0 SYD .. 3 OST), set by the table set-up;
    // -1 for the table areas and the pile. The bid label and log line of
    // PutBud concern this seat.
    std::int32_t seat = -1;

    // ---- properties ----
    std::int16_t AntalKort() const { return static_cast<std::int16_t>(colHand.count()); }
    std::int16_t NumberOfCardsOfColor(std::int32_t color) const;
    std::int16_t CardsToShow() const { return cardsToShow_; }
    void setCardsToShow(std::int16_t n);       // throws std::overflow_error outside 0..255
    std::int32_t LayoutStyle() const { return layoutStyle_; }
    void setLayoutStyle(std::int32_t style);   // throws std::overflow_error outside 0..255
    std::int32_t HandSpelarTyp() const { return mySpelarTyp; }
    void setHandSpelarTyp(std::int32_t type);
    std::int32_t HandAktivitat() const { return handAktivitat_; }
    void setHandAktivitat(std::int32_t a) { handAktivitat_ = a; }
    void setBordHand(KortHand* hand) { bordHand_ = hand; }
    KortHand* bordHand() const { return bordHand_; }
    std::int16_t GeBud() const { return bud_; }
    void PutBud(std::int16_t n);               // seat bid decision

    // ---- card-collection operations ----
    bool HandEmpty(std::int32_t tmpFarg) const;
    bool TomHand(std::int32_t tmpFarg);
    std::int16_t AntalKortIFarg(std::int32_t farg) const;
    void TomKoptaKort();
    void SattInKortIHanden();
    void StickOut(std::int16_t r);
    void StickOutAllCardsOfFarg(std::int32_t f);
    bool StickOutAllCardsOfRang(std::int16_t r);
    bool StickInAllCardsOfRang(std::int16_t r);
    bool AddACard(Kort*& objCard, bool bRefresh);
    bool AddACardOSort(Kort*& objCard, bool bRefresh);
    Kort* TakeACard(int pos);
    Kort* TakeACard(const QString& key);
    void ClearHand();
    void SortHand();
    void refresh();
    bool SetCardState(int pos, std::int32_t enuDrawState);
    bool SetCardState(const QString& key, std::int32_t enuDrawState);
    QStringList GetCardList() const;

    // ---- seat bid decision ----
    // The bid decision of the seat to bid (state().attBjuda) against the
    // highest bid so far (0 none, 5 the dealer's forced-bid signal, 6..14),
    // which a computer seat raises with its bid. A computer seat records
    // and shows its bid and calls Run; the human seat gets the suggested bid
    // and the bid panel.
    void bjud(std::int16_t& max);
    // Sets the seat's bid and MinFarg to the highest reach at or above the
    // lowest acceptable bid whose EA is at least the threshold; the EA of
    // the bid chosen, 0 when none.
    float BjudEnligtEA(float& threshold, std::int16_t& highest);
    // The highest bidder names trump: the suit buttons for the human seat,
    // MinFarg at once for a computer seat.
    void ValdFarg();
    // The bid base tables of the last bid decision.
    const BidTables& bidTables() const { return bidTables_; }
    BidTables& bidTables() { return bidTables_; }

    // ---- trick play ----
    // Plays the card at a 1-based position (the human's click, the engine's
    // choice for a computer seat): takes it out of the hand, records it in
    // the play state, writes the trace item and the log lines, lays it on
    // the seat's table hand and lets the table take it into the trick. Only
    // the hand of the seat to move plays, and the human's hand only while it
    // waits for its card; any other call is ignored. A position outside the
    // hand or a card that is not a trump is refused with a message box.
    // Virtual so a test can watch the calls.
    void PlayIt(int idx) override;
    // The seat's turn (the hand of SeatToMove): the play engine decides. A
    // computer seat's card is played inside this call; the human's hand then
    // waits for a click and the suggestion stages start on Timer1.
    void Play();
    // Position (1-based, counting every card) of the trump of that rank, -1
    // when the hand holds none.
    std::int16_t FindCardIDXofRang(std::int16_t rank) const override;
    // Shows the play suggestion while suggestion mode is on: raises the
    // engine's card and sets the suggestion label's text.
    void SuggestSYD();

    // ---- surplus discard ----
    // A hand of more than six cards gives up trumps of exactly the suit code
    // farg (never a five), the highest SlangOrder first, until six are left
    // or none that may go remains: each goes to the table's killed pile and
    // counts as played. The killed-cards label gets a line naming the hand,
    // the not-in-play caption is shown. Nothing happens below seven cards.
    void TaBortMeraKortAn6(std::int32_t& farg);

    // ---- SeatHand (what the engine adapter reads) ----
    const CardCollection& cards() const override { return colHand; }
    CardCollection& cards() override { return colHand; }
    std::int32_t playerType() const override { return mySpelarTyp; }
    QString playAIFile() const override { return myPlayAI; }

    // ---- drawing geometry (pixels) ----
    int cardWidth() const { return cw_; }
    int cardHeight() const { return ch_; }
    // Top left corner of the card at 0-based position i, before raising.
    QPoint cardPos(int i) const;
    // Where card c at 0-based position i is drawn: cardPos moved toward the
    // table centre for raised cards, by the seat code.
    QPoint drawPos(int i, const Kort& c) const;
    // The control's size in twips as the last resize set it (the widget
    // itself is that size divided by 15, rounded).
    QSize sizeTwips() const { return sizeTwips_; }
    // Position a press at (x, y), in twips from the top left corner,
    // selects: 1-based, 0 for none.
    std::int16_t CardIndexAt(float x, float y) const;

    // One card a paint draws.
    struct CardDrawOp {
        enum Kind { Face, Inverted, Back, Scaled };
        Kind kind;
        int x;
        int y;
        int w;
        int h;
        int nr;
    };
    // The cards a paint draws, in drawing order; allDrawn tells whether the
    // walk reached the end of the hand (not stopped by CardsToShow).
    std::vector<CardDrawOp> paintPlan(bool* allDrawn = nullptr) const;
    // Draws the cards on p (a paint event, or a test's image) and raises
    // allCardsDrawn when every card of the hand was drawn.
    void paintCards(QPainter& p);
    // The picture face-down cards are drawn with: 71 x 96 pixels of the
    // control (more device pixels on a high-density screen).
    const QImage& cardBack() const { return cardBack_; }

signals:
    // Raised by a paint that drew every card of the hand.
    void allCardsDrawn();
    // Property-changed notification ("CardsToShow", "LayoutStyle").
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void UserControl_Resize();
    void UserControl_Click();
    void UserControl_MouseDown(float x, float y);
    void raiseError(std::int32_t number, const QString& text) const;
    bool markRang(std::int16_t r, bool raised);

    TableHost* host_ = nullptr;
    KortHand* bordHand_ = nullptr;
    std::int16_t cw_ = 71;
    std::int16_t ch_ = 96;
    std::uint8_t cardsToShow_ = 9;
    std::uint8_t layoutStyle_ = 0;
    std::int32_t handAktivitat_ = 0;
    std::int16_t bud_ = -1;
    QString bidTrace_;
    BidTables bidTables_;
    QImage cardBack_;
    QSize sizeTwips_;
    bool pressed_ = false;
};
