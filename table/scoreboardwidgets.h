#pragma once
// The score board's rows as the table window's controls: the total labels
// LabelVi / LabelDe, the bid tiles PBBudet (painted boxes), the pictures
// ImgBudNamn, copied from the seat pictures ImgPlayer, and the strips
// PBButtonsBackground and PBNumbersBlue the tiles are painted from.

#include "ui/scoreboard.h"

#include <array>

struct BidStrips;
class PaintedBox;
class QLabel;
class TableImage;

class ScoreboardWidgets : public ScoreboardControls {
public:
    static constexpr int kRows = ViDeScoreboard::kRows;

    struct Rows {
        std::array<QLabel*, kRows> LabelVi{};
        std::array<QLabel*, kRows> LabelDe{};
        std::array<PaintedBox*, kRows> PBBudet{};
        std::array<TableImage*, kRows> ImgBudNamn{};
        std::array<TableImage*, 4> ImgPlayer{};
    };

    // The strips are the table's (read when a tile is painted, so a
    // replaced strip is used from then on); they must outlive this.
    ScoreboardWidgets(const Rows& rows, const BidStrips& strips);

    void setTotalCaption(Side side, int row, const QString& text) override;
    void setTotalColour(Side side, int row, QRgb colour) override;
    void setBidderPicture(int row, int seat) override;
    void setBidderVisible(int row, bool visible) override;
    void paintTile(int row, Strip strip, int sx, RasterOp op) override;
    void setTileVisible(int row, bool visible) override;

    // The text colour a total label shows.
    static QRgb textColour(const QLabel* label);

private:
    QLabel* total(Side side, int row) const;

    Rows rows_;
    const BidStrips& strips_;
};
