/*
 * Draws card images with QPainter, every measure being a fraction of the size asked for. Both
 * public functions reject an empty size, take a filled and outlined card from blankCard and then
 * open a painter of their own on it. Suit outlines are built in a unit square and stretched by
 * drawSuit, so one shape serves both the corners and the middle. The painter's pen colours the
 * rank and its brush fills the suit, so both must be set before drawCorner runs.
 */
#include "platform/plaincards.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

// Indexed by card / 4, so 0 is "A" and 12 is "K".
const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Suit shapes in a unit square (0..1 each way), filled with the winding rule.
QPainterPath clubShape() {
    QPainterPath p;
    // The parts overlap, and the default odd-even rule would leave holes there. All parts run
    // clockwise; one running the other way would cancel the count and cut a hole too.
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(0.28, 0.0, 0.44, 0.44));
    p.addEllipse(QRectF(0.02, 0.34, 0.44, 0.44));
    p.addEllipse(QRectF(0.54, 0.34, 0.44, 0.44));
    p.addPolygon(QPolygonF({{0.5, 0.4}, {0.68, 1.0}, {0.32, 1.0}, {0.5, 0.4}}));
    return p;
}

QPainterPath diamondShape() {
    QPainterPath p;
    p.addPolygon(QPolygonF({{0.5, 0.0}, {0.88, 0.5}, {0.5, 1.0}, {0.12, 0.5}, {0.5, 0.0}}));
    return p;
}

QPainterPath heartShape() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(0.0, 0.02, 0.52, 0.52));
    p.addEllipse(QRectF(0.48, 0.02, 0.52, 0.52));
    p.addPolygon(QPolygonF({{0.03, 0.38}, {0.97, 0.38}, {0.5, 1.0}, {0.03, 0.38}}));
    return p;
}

QPainterPath spadeShape() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(0.0, 0.34, 0.52, 0.46));
    p.addEllipse(QRectF(0.48, 0.34, 0.52, 0.46));
    p.addPolygon(QPolygonF({{0.5, 0.0}, {0.97, 0.56}, {0.03, 0.56}, {0.5, 0.0}}));
    p.addPolygon(QPolygonF({{0.5, 0.55}, {0.68, 1.0}, {0.32, 1.0}, {0.5, 0.55}}));
    return p;
}

QPainterPath suitShape(int suit) {
    switch (suit) {
    case 0: return clubShape();
    case 1: return diamondShape();
    case 2: return heartShape();
    // Suit 3, the last value card % 4 can give.
    default: return spadeShape();
    }
}

void drawSuit(QPainter& p, int suit, const QRectF& box) {
    p.save();
    p.setPen(Qt::NoPen);  // the shape is scaled: an outline would grow with it
    // Translate comes before scale, so a shape point (x, y) lands at topLeft + (x * width, y *
    // height). The other order would scale the offset as well.
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    p.drawPath(suitShape(suit));
    p.restore();
}

QImage blankCard(QSize pixels, const QColor& fill, const QColor& edge) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it keeps the area outside the rounded corners
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A card 70 pixels wide gets a radius of 5; below 28 pixels the floor of 2 applies.
    const qreal radius = qMax<qreal>(2.0, pixels.width() / 14.0);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    // The half-pixel inset puts the centre of the one-pixel pen on pixel centres, so the edge is
    // sharp and not cut off by the image border.
    p.drawRoundedRect(QRectF(0.5, 0.5, pixels.width() - 1.0, pixels.height() - 1.0), radius, radius);
    return image;
}

// Rank and small suit symbol in the top left corner of a w x h card.
void drawCorner(QPainter& p, int face, int suit, qreal w, qreal h) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A height of 100 gives 16 pixels; the floor keeps the size positive on tiny cards.
    font.setPixelSize(qMax(6, qRound(h * 0.16)));
    p.setFont(font);
    const QRectF rankBox(w * 0.03, h * 0.02, w * 0.3, h * 0.18);
    p.drawText(rankBox, Qt::AlignHCenter | Qt::AlignVCenter, QLatin1String(kRanks[face]));
    drawSuit(p, suit, QRectF(w * 0.08, h * 0.21, w * 0.2, h * 0.14));
}

}  // namespace

QImage plainFace(int card, QSize pixels) {
    // The range check also guards the index into kRanks.
    if (card < 0 || card > 51 || pixels.isEmpty()) return {};
    // Card 50 gives face 12 and suit 2: the king of hearts, in red.
    const int face = card / 4;
    const int suit = card % 4;
    QImage image = blankCard(pixels, Qt::white, QColor(96, 96, 96));
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    const QColor ink = (suit == 1 || suit == 2) ? QColor(200, 0, 0) : QColor(0, 0, 0);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ink);
    p.setBrush(ink);
    drawCorner(p, face, suit, w, h);
    p.save();  // the same corner upside down at the bottom right
    // Together with the half turn this maps (x, y) to (w - x, h - y), so drawCorner needs no
    // second layout.
    p.translate(w, h);
    p.rotate(180);
    drawCorner(p, face, suit, w, h);
    p.restore();
    drawSuit(p, suit, QRectF(w * 0.28, h * 0.32, w * 0.44, h * 0.36));
    return image;
}

QImage plainBack(QSize pixels) {
    if (pixels.isEmpty()) return {};
    QImage image = blankCard(pixels, QColor(24, 40, 120), QColor(96, 96, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    const QRectF inner(w * 0.1, h * 0.08, w * 0.8, h * 0.84);
    // The lattice lines run over the full card height and start outside it; the clip trims them to
    // the inner panel.
    p.setClipRect(inner);
    p.setPen(QPen(QColor(150, 170, 230), 1.0));
    const qreal step = qMax<qreal>(4.0, w / 8.0);
    // Each line moves h sideways on its way across the card, so the first must start at -h for the
    // slanted lines to cover the left side too.
    for (qreal d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + h, h));
        p.drawLine(QPointF(d, h), QPointF(d + h, 0));
    }
    // The frame's pen straddles the clip edge, so clipping has to end first or its outer half
    // would be lost.
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    return image;
}

}  // namespace platform
