#pragma once
// Whether a label holds a text: its advance fits across the label by the
// font's metrics, and no ink of the text, drawn as the label draws it (its
// alignment, its word wrap), falls outside the label. The second check is
// what a player sees: a 12-point line in a 17-pixel cell is taller than the
// cell by its metrics, yet every stroke of its digits lies inside.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace labelfit {

struct Fit {
    int needWidth = 0;      // the text's width by the font's metrics
    int haveWidth = 0;      // the label's
    bool advanceFits = false;
    int inkOutside = 0;     // pixels of ink outside the label
    int lines = 0;          // lines the label breaks the text into

    bool fits() const { return advanceFits && inkOutside == 0; }
    QString describe() const {
        return QStringLiteral("needs %1 px across, has %2; %3 px of ink outside; %4 line(s)")
            .arg(needWidth)
            .arg(haveWidth)
            .arg(inkOutside)
            .arg(lines);
    }
};

inline int drawFlags(const QLabel& l) {
    return static_cast<int>(l.alignment()) | Qt::TextExpandTabs | (l.wordWrap() ? Qt::TextWordWrap : 0);
}

inline Fit measure(const QLabel& l, const QString& text) {
    Fit fit;
    const QRect cr = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const int flags = drawFlags(l);
    const QFontMetrics fm(l.font());
    const QRect need = fm.boundingRect(cr, flags, text);
    fit.needWidth = need.width();
    fit.haveWidth = cr.width();
    fit.advanceFits = need.left() >= cr.left() && need.right() <= cr.right();
    fit.lines = std::max(1, (need.height() + fm.leading()) / std::max(1, fm.lineSpacing()));

    // Drawn unclipped into a larger picture, with the label's place inside.
    const int m = std::max({64, cr.width(), cr.height()});
    QImage img(cr.width() + 2 * m, cr.height() + 2 * m, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(l.font());
        p.setPen(Qt::black);
        // Unclipped: what would be cut off lands outside the label's place.
        p.drawText(QRect(m, m, cr.width(), cr.height()), flags | Qt::TextDontClip, text);
    }
    const QRect inside(m, m, cr.width(), cr.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0 && !inside.contains(x, y)) ++fit.inkOutside;
    return fit;
}

}  // namespace labelfit
