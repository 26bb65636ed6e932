// The hand component as a control: creation, size, painting and the mouse.
#include "cards/korthand.h"

#include "cards/tablehost.h"
#include "platform/carddraw.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

// Turns the hand's state into a picture and mouse presses into game steps. UserControl_Resize
// derives the control's size from the layout and cardsToShow_, drawPos places each card, and
// paintPlan lists the drawing steps that paintCards carries out. A press is converted to twips and
// matched to a card by CardIndexAt, which relies on the size left by the last resize, so every
// change of layout or card count has to be followed by one. VisaHanden and handAktivitat_ then
// decide whether the press moves the game on or plays a card.
void velmoraInitAssets();

namespace {

constexpr QRgb kDrawBackground = qRgb(255, 255, 0);
// About three quarters of a 71 x 96 card. Only the drawn size shrinks; the spacing still comes
// from cw_ and ch_.
constexpr int kKilledWidth = 53;
constexpr int kKilledHeight = 72;

// Nearest integer, halves to the even neighbour (the default rounding mode).
int roundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

QImage plainBack(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // Leaves a white edge of 4 pixels on each side: a 71 x 96 back gets a 63 x 88 blue field.
    p.fillRect(4, 4, w - 8, h - 8, QColor(20, 40, 120));
    return img;
}

// The card-back picture, rendered once for every hand: 71 x 96 pixels of the
// control, sharp on screens with more device pixels to the pixel.
const QImage& sharedCardBack() {
    // A function-local static runs its initialiser on the first call only, so the screen ratio
    // found then holds for every later hand.
    static const QImage back = [] {
        velmoraInitAssets();
        const qreal dpr = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
        QSvgRenderer svg(QStringLiteral(":/assets/card_back.svg"));
        QImage img = svg.isValid()
                         ? QImage(qRound(platform::kCardWidth * dpr), qRound(platform::kCardHeight * dpr),
                                  QImage::Format_ARGB32_Premultiplied)
                         : plainBack(platform::kCardWidth, platform::kCardHeight);
        if (svg.isValid()) {
            // A new QImage has uninitialised pixels, so whatever the SVG leaves bare has to be
            // cleared first.
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, img.width(), img.height()));
            // Set after rendering, because a painter opened on an image with a ratio scales its
            // coordinates, and the target rectangle above is already in device pixels. At ratio 2
            // the 142 x 192 image then draws as 71 x 96.
            img.setDevicePixelRatio(dpr);
        }
        return img;
    }();
    return back;
}

}  // namespace

// ---- creation and destruction ----

KortHand::KortHand(QWidget* parent) : QWidget(parent) {
    int w = 0;
    int h = 0;
    // Fills in the card size in pixels; the destructor makes the matching cdtTerm call, one for
    // each hand.
    platform::cdtInit(w, h);
    cw_ = static_cast<std::int16_t>(w);
    ch_ = static_cast<std::int16_t>(h);
    colHand.clear();
    VisaHanden = 0;
    cardsToShow_ = 9;
    layoutStyle_ = 0;
    handAktivitat_ = 0;
    mySpelarTyp = 0;
    HandNamn = QStringLiteral("Joe");
    cardBack_ = sharedCardBack();
    // Comes last because it reads the card size, cardsToShow_ and layoutStyle_ set above.
    UserControl_Resize();
}

KortHand::~KortHand() { platform::cdtTerm(); }

// ---- size ----

void KortHand::UserControl_Resize() {
    const float W = static_cast<float>(roundEven(static_cast<float>(cw_) * kTwipsPerPixel));
    const float H = static_cast<float>(roundEven(static_cast<float>(ch_) * kTwipsPerPixel));
    const float n = static_cast<float>(cardsToShow_);
    int width = 0;
    int height = 0;
    if (layoutStyle_ == 0) {
        // Cards overlap by half a width. With 9 cards of 1065 twips this is 11 * 1065 / 2 =
        // 5857.5, rounded to the even 5858, which leaves half a card free after the last one.
        width = roundEven((n + 2.0f) * W / 2.0f);
        // The extra tenth of a height is the room drawPos needs to displace cards.
        height = roundEven(H / 10.0f + H);
    } else if (layoutStyle_ == 1) {
        // Each card after the first adds a third of a height: 9 cards of 1440 twips give 8 * 480 +
        // 1440 = 5280.
        height = roundEven((n - 1.0f) * H / 3.0f + H);
        width = roundEven(W / 9.0f + W);
    } else {
        width = static_cast<int>(W);
        height = static_cast<int>(H);
    }
    sizeTwips_ = QSize(width, height);
    setFixedSize(roundEven(static_cast<float>(width) / kTwipsPerPixel),
                 roundEven(static_cast<float>(height) / kTwipsPerPixel));
    refresh();
}

// ---- geometry ----

QPoint KortHand::cardPos(int i) const {
    // Halves go to the even neighbour, so with a width of 71 card 1 lies at 36 (35.5) and card 3
    // at 106 (106.5).
    if (layoutStyle_ == 0) return {roundEven(static_cast<float>(cw_) * static_cast<float>(i) / 2.0f), 0};
    // Every other value lays the cards out one below the other, as the hit test reads them.
    return {0, roundEven(static_cast<float>(ch_) * static_cast<float>(i) / 3.0f)};
}

QPoint KortHand::drawPos(int i, const Kort& c) const {
    QPoint p = cardPos(i);
    const float ls = static_cast<float>(layoutStyle_);
    // The style works as a factor: style 0 makes this 0 and upDown a tenth of the height, style 1
    // gives a ninth of the width and makes upDown 0. Cards thus move across the row or column, not
    // along it.
    const float sideways = static_cast<float>(cw_) * ls / 9.0f;
    const float upDown = (1.0f - ls) * static_cast<float>(ch_) / 10.0f;
    if (HandKod == QLatin1String("VAST")) {
        if (c.Kop) p.setX(roundEven(static_cast<float>(p.x()) + sideways));
    } else if (HandKod == QLatin1String("NORD")) {
        if (c.Kop) p.setY(roundEven(static_cast<float>(p.y()) + upDown));
    } else if (HandKod == QLatin1String("OST")) {
        // Here and for SYD the cards that are not raised get the offset, so a raised card moves
        // toward the left or top edge without a negative coordinate. For SYD in style 0 with
        // height 96, raised is y 0 and the others y 10.
        if (!c.Kop) p.setX(roundEven(static_cast<float>(p.x()) + sideways));
    } else if (HandKod == QLatin1String("SYD")) {
        if (!c.Kop) p.setY(roundEven(static_cast<float>(p.y()) + upDown));
    }
    return p;
}

std::int16_t KortHand::CardIndexAt(float x, float y) const {
    const int n = cardsToShow_;
    const int count = colHand.count();
    const bool horizontal = layoutStyle_ == 0;
    const float inner = static_cast<float>(horizontal ? sizeTwips_.width() : sizeTwips_.height());
    const int spare = horizontal ? 2 : 3;
    const int slot = roundEven(inner / static_cast<float>(n + spare));
    // Keeps the integer division below from dividing by zero.
    if (slot <= 0) return 0;
    const int idx = roundEven(horizontal ? x : y) / slot + 1;
    if (idx > count + spare) return 0;
    // The last card is not covered by another, so presses in the spare slots after it still select
    // it. In a row of 5 cards, slots 6 and 7 give 5 and slot 8 gives 0; an empty hand gives 0
    // throughout.
    if (idx > count) return static_cast<std::int16_t>(count);
    return static_cast<std::int16_t>(idx);
}

// ---- painting ----

std::vector<KortHand::CardDrawOp> KortHand::paintPlan(bool* allDrawn) const {
    std::vector<CardDrawOp> ops;
    const bool killed = HandKod == QLatin1String("KILLED");
    int i = 0;
    for (const Kort* c : colHand) {
        // Tested before the card is added, so with cardsToShow_ 9 a hand of nine still counts as
        // fully drawn and only a tenth card stops the walk.
        if (i == cardsToShow_) {
            if (allDrawn) *allDrawn = false;
            return ops;
        }
        const int style = VisaHanden == 1 ? 1 : c->DrawStyle;
        const QPoint p = drawPos(i, *c);
        // Comes before the style tests, so the pile shows small faces even when VisaHanden is 1.
        if (killed) {
            ops.push_back({CardDrawOp::Scaled, p.x(), p.y(), kKilledWidth, kKilledHeight, c->Nr});
        } else if (style == 0) {
            ops.push_back({CardDrawOp::Face, p.x(), p.y(), cw_, ch_, c->Nr});
        } else if (style == 1) {
            // The size without the device ratio, since the plan is in widget pixels.
            const QSizeF size = cardBack_.deviceIndependentSize();
            ops.push_back({CardDrawOp::Back, p.x(), p.y(), qRound(size.width()), qRound(size.height()), c->Nr});
        } else if (style == 2) {
            ops.push_back({CardDrawOp::Inverted, p.x(), p.y(), cw_, ch_, c->Nr});
        }
        // Counts a card with any other DrawStyle too: nothing is drawn for it, but its place stays
        // open.
        ++i;
    }
    if (allDrawn) *allDrawn = true;
    return ops;
}

void KortHand::paintCards(QPainter& p) {
    bool all = false;
    for (const CardDrawOp& op : paintPlan(&all)) {
        switch (op.kind) {
        case CardDrawOp::Face:
            platform::cdtDraw(p, op.x, op.y, op.nr, platform::kCdtFace, kDrawBackground);
            break;
        case CardDrawOp::Inverted:
            platform::cdtDraw(p, op.x, op.y, op.nr, platform::kCdtInverted, kDrawBackground);
            break;
        case CardDrawOp::Back:
            p.drawImage(op.x, op.y, cardBack_);
            break;
        case CardDrawOp::Scaled:
            platform::cdtDrawExt(p, op.x, op.y, op.w, op.h, op.nr, platform::kCdtFace, kDrawBackground);
            break;
        }
    }
    // Within a paint event the painter is still active here, so a directly connected slot must not
    // call refresh, which would paint recursively.
    if (all) emit allCardsDrawn();
}

void KortHand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintCards(p);
    // The first picture is on the screen: the faces not drawn yet are
    // rendered in the background, so no later paint waits for the theme.
    platform::cdtPrepareLater(platform::kCardWidth, platform::kCardHeight, devicePixelRatioF());
}

// ---- mouse ----

void KortHand::UserControl_Click() {
    // Reads the state anew at the release, after the press handler may have changed it.
    if ((VisaHanden == 1 || handAktivitat_ == 0) && host_) host_->AdvanceMe();
}

void KortHand::UserControl_MouseDown(float x, float y) {
    if (host_ == nullptr) return;
    // A failing step is passed over and the handler goes on with the next.
    auto guarded = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    if (VisaHanden == 1 || handAktivitat_ == 0) {
        guarded([&] { host_->AdvanceMe(); });
        return;
    }
    // Stays 0 if the lookup throws, and the press then counts as one beside the cards.
    std::int16_t idx = 0;
    guarded([&] { idx = CardIndexAt(x, y); });
    if (idx == 0) {
        guarded([&] { host_->AdvanceMe(); });
        return;
    }
    if (handAktivitat_ != 1) {
        guarded([&] { host_->AdvanceMe(); });
        return;
    }
    Kort* card = nullptr;
    // Fetched before anything else changes; if this fails, card stays null and the last step plays
    // nothing.
    guarded([&] { card = colHand.item(idx); });
    guarded([&] { SattInKortIHanden(); });
    guarded([&] { host_->clearSuggestion(); });
    guarded([&] {
        // A press on a card outside the trump suit only lowers the raised cards and clears the
        // suggestion. With gbFarg 4 a five of farg 6 passes, since 6 & 4 is 4.
        if (card && (card->farg & host_->state().gbFarg) != 0) PlayIt(idx);
    });
}

void KortHand::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    // Qt reports pixels while CardIndexAt expects twips: 100 pixels become 1500.
    const QPointF at = e->position() * kTwipsPerPixel;
    UserControl_MouseDown(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void KortHand::mouseReleaseEvent(QMouseEvent* e) {
    // The toolkit's click: a press and a release on the control.
    const bool click = pressed_ && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) UserControl_Click();
}

// Qt sends this event in place of the second press, so UserControl_MouseDown does not run and no
// second card is played.
void KortHand::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is the double click only.
    pressed_ = false;
    UserControl_Click();
}
