/*
 * Keeps the rows of the score board in parallel arrays and paints them through the controls.
 * AddScoreboardRow makes room if needed, stores the inputs at index ScoreRows and redraws from the
 * arrays, so values that have scrolled reach the screen in the same call. ClearScoreboard resets
 * both the arrays and the controls.
 */
#include "ui/scoreboard.h"

#include "platform/textnum.h"

#include <cstdlib>

namespace {

using Side = ScoreboardControls::Side;
using Strip = ScoreboardControls::Strip;
using RasterOp = ScoreboardControls::RasterOp;

constexpr int kFigureCells = 10;  // PBNumbersBlue: cell 0 the pass, 1..9 the bids 6..14

}  // namespace

void ViDeScoreboard::ClearScoreboard() {
    for (int i = 0; i < kRows; ++i) {
        BoardVi[i] = 0;
        BoardDe[i] = 0;
        BoardBidder[i] = QStringLiteral("0");
        BoardResult[i] = 0;
        // The bidder text "0" is also a valid seat, so it is hiding the picture that marks the row
        // as empty.
        controls_.setBidderVisible(i, false);
        controls_.setTileVisible(i, false);
        for (Side side : {Side::Vi, Side::De}) {
            controls_.setTotalCaption(side, i, QString());
            controls_.setTotalColour(side, i, kYellow);
        }
    }
    ScoreRows = 0;
}

void ViDeScoreboard::ScrollScoreboard() {
    // Going upwards copies each row before it is overwritten; the reverse order would spread row
    // 10 over the whole board.
    for (int i = 1; i < kRows; ++i) {
        BoardVi[i - 1] = BoardVi[i];
        BoardDe[i - 1] = BoardDe[i];
        BoardResult[i - 1] = BoardResult[i];
        BoardBidder[i - 1] = BoardBidder[i];
    }
    ScoreRows = kRows - 1;
}

void ViDeScoreboard::AddScoreboardRow() {
    // With ScoreRows 11 the scroll sets it to 10, the new deal goes into row 10, and the increment
    // at the end makes it 11 again.
    if (ScoreRows > kRows - 1) ScrollScoreboard();
    const int r = ScoreRows;
    BoardVi[r] = GameScoreVi;
    BoardDe[r] = GameScoreDe;
    BoardResult[r] = HandResult;
    BoardBidder[r] = QString::number(HandBidder);

    for (int i = 0; i < kRows; ++i) {
        // The winner's colour goes to all eleven rows, unwritten ones too, and stays until
        // ClearScoreboard.
        if (ViWonGame) controls_.setTotalColour(Side::Vi, i, kRed);
        if (DeWonGame) controls_.setTotalColour(Side::De, i, kRed);
        if (i <= ScoreRows) drawRow(i);
    }
    ++ScoreRows;
}

int ViDeScoreboard::figureX(std::int16_t result) {
    // A bid of 9 that was set arrives as -9 and gives (9 - 5) * 37 = 148, the same cell as a made
    // 9.
    return (std::abs(static_cast<int>(result)) - 5) * kCell;
}

void ViDeScoreboard::drawRow(int row) {
    controls_.setTotalCaption(Side::Vi, row, QString::number(BoardVi[row]));
    controls_.setTotalCaption(Side::De, row, QString::number(BoardDe[row]));

    const int seat = platform::leadingInt(BoardBidder[row]);
    if (seat >= 0 && seat <= 3) {
        controls_.setBidderPicture(row, seat);
        controls_.setBidderVisible(row, true);
    } else {
        // No seat picture to copy: the row shows none rather than a stale one.
        controls_.setBidderVisible(row, false);
    }

    paintResultTile(row, BoardResult[row]);
    controls_.setTileVisible(row, true);
}

void ViDeScoreboard::paintResultTile(int row, std::int16_t result) {
    // The face has to be copied first: the figure is ANDed onto the pixels already there, which
    // would otherwise be those of the tile's former content.
    controls_.paintTile(row, Strip::ButtonsBackground, result > 0 ? kMadeFaceX : kSetFaceX, RasterOp::SrcCopy);
    // A scored deal's result is 6..14 or -14..-6; a figure cell outside the
    // strip would copy a clipped part of it, so only the face is drawn then.
    const int x = figureX(result);
    if (x >= 0 && x < kFigureCells * kCell) controls_.paintTile(row, Strip::NumbersBlue, x, RasterOp::SrcAnd);
}
