#pragma once
// The score board at the right edge of the table: the deals of the current
// game, at most eleven rows, the newest at the bottom. A row shows the game
// totals of Vi and De after its deal, a tile with the contract's bid on a
// green face (made) or a red face (set), and the picture of the seat that
// held the contract. The column of a side that has won the game turns red.
//
// The end-of-deal step fills the six inputs and calls AddScoreboardRow once
// per scored deal; ClearScoreboard empties the board for a new game. The
// board draws through ScoreboardControls, so its rules can be exercised
// without the table window.

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>

// The controls of the eleven rows, indexed 0..10 from the top: the two total
// labels (LabelVi, LabelDe), the bid tile (PBBudet, a painted box of 37 x 37
// pixels) and the contract holder's picture (ImgBudNamn).
class ScoreboardControls {
public:
    enum class Side { Vi, De };
    // The hidden strip pictures a tile is painted from.
    enum class Strip { ButtonsBackground, NumbersBlue };
    // SrcCopy replaces the tile's pixels, SrcAnd ANDs them bit by bit.
    enum class RasterOp { SrcCopy, SrcAnd };

    virtual ~ScoreboardControls() = default;

    virtual void setTotalCaption(Side side, int row, const QString& text) = 0;
    virtual void setTotalColour(Side side, int row, QRgb colour) = 0;
    // The row's picture becomes the picture of ImgPlayer(seat), seat 0..3.
    virtual void setBidderPicture(int row, int seat) = 0;
    virtual void setBidderVisible(int row, bool visible) = 0;
    // Copies the 37 x 37 cell at source x sx (y 0) of the strip to (0, 0) of
    // the row's tile with the raster operation.
    virtual void paintTile(int row, Strip strip, int sx, RasterOp op) = 0;
    virtual void setTileVisible(int row, bool visible) = 0;
};

class ViDeScoreboard {
public:
    static constexpr int kRows = 11;
    static constexpr int kCell = 37;
    // Source x of the button faces in PBButtonsBackground.
    static constexpr int kMadeFaceX = 37;   // green
    static constexpr int kSetFaceX = 185;   // red
    static constexpr QRgb kYellow = 0xffffff00;  // RGB(255, 255, 0)
    static constexpr QRgb kRed = 0xffff0000;     // RGB(255, 0, 0)

    explicit ViDeScoreboard(ScoreboardControls& controls) : controls_(controls) {}

    // ---- inputs, set by the end-of-deal step before AddScoreboardRow ----
    std::int16_t GameScoreVi = 0;  // game totals after the deal
    std::int16_t GameScoreDe = 0;
    std::int16_t HandResult = 0;   // the bid when made, minus the bid when set
    std::int16_t HandBidder = 0;   // seat 0..3 that held the contract
    bool ViWonGame = false;        // the deal ended the game and that side won
    bool DeWonGame = false;

    // ---- the board ----
    // Rows written so far (the index the next row goes to); 0..11.
    std::int16_t ScoreRows = 0;
    std::array<std::int16_t, kRows> BoardVi{};
    std::array<std::int16_t, kRows> BoardDe{};
    // Contract holder's seat per row as decimal text; "0" in a cleared row.
    std::array<QString, kRows> BoardBidder{};
    std::array<std::int16_t, kRows> BoardResult{};

    // Empties every row: totals 0, bidder "0", result 0, tile and picture
    // hidden, captions empty and yellow; no rows written.
    void ClearScoreboard();
    // Appends the row the inputs describe (the oldest row drops out when all
    // eleven are written) and redraws every written row.
    void AddScoreboardRow();
    // Moves rows 1..10 up by one; row 10 keeps its values for the caller to
    // overwrite. Only the values move.
    void ScrollScoreboard();

    // Source x of the figure cell for a result: |result| - 5 cells into
    // PBNumbersBlue (bid 6 cell 1 .. bid 14 cell 9).
    static int figureX(std::int16_t result);

private:
    void drawRow(int row);
    void paintResultTile(int row, std::int16_t result);

    ScoreboardControls& controls_;
};
