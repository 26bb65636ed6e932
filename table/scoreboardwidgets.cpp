/*
 * Turns the score board's calls into changes on the table's widgets, found by row through the
 * pointers in rows_. A null pointer makes a setter do nothing, so a board may be wired in part.
 * Row numbers index the arrays directly and must lie in 0 to kRows - 1.
 */
#include "table/scoreboardwidgets.h"

#include "table/bidpanel.h"
#include "table/paintedbox.h"
#include "table/tableimage.h"

#include <QLabel>
#include <QPalette>

ScoreboardWidgets::ScoreboardWidgets(const Rows& rows, const BidStrips& strips) : rows_(rows), strips_(strips) {}

QLabel* ScoreboardWidgets::total(Side side, int row) const {
    return side == Side::Vi ? rows_.LabelVi[row] : rows_.LabelDe[row];
}

void ScoreboardWidgets::setTotalCaption(Side side, int row, const QString& text) {
    if (QLabel* l = total(side, row)) l->setText(text);
}

void ScoreboardWidgets::setTotalColour(Side side, int row, QRgb colour) {
    QLabel* l = total(side, row);
    if (!l) return;
    // The label's palette is copied, changed in one role and set back, so its other colours stay
    // as they were.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
}

QRgb ScoreboardWidgets::textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText).rgb();
}

void ScoreboardWidgets::setBidderPicture(int row, int seat) {
    TableImage* img = rows_.ImgBudNamn[row];
    // A seat outside 0 to 3, such as -1, gives no player and so an empty name, which clears the
    // row's picture.
    const TableImage* player = seat >= 0 && seat < 4 ? rows_.ImgPlayer[seat] : nullptr;
    if (img) img->setPicture(player ? player->pictureName() : QString());
}

void ScoreboardWidgets::setBidderVisible(int row, bool visible) {
    if (TableImage* img = rows_.ImgBudNamn[row]) img->setVisible(visible);
}

void ScoreboardWidgets::paintTile(int row, Strip strip, int sx, RasterOp op) {
    PaintedBox* box = rows_.PBBudet[row];
    if (!box) return;
    const QImage& src = strip == Strip::ButtonsBackground ? strips_.PBButtonsBackground : strips_.PBNumbersBlue;
    box->PaintCell(src, sx, ViDeScoreboard::kCell, op == RasterOp::SrcCopy ? PaintedBox::Copy : PaintedBox::And);
}

void ScoreboardWidgets::setTileVisible(int row, bool visible) {
    if (PaintedBox* box = rows_.PBBudet[row]) box->setVisible(visible);
}
