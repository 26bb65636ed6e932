/*
 * Feeds deals to the scoreboard and compares what its eleven rows then show with the deals
 * expected there. FakeControls takes the place of the real controls and keeps the last state of
 * each row, so the checks look at the outcome, not at the order of calls across rows. The fixture
 * clears the board before each test, and add() loads the board's public fields before
 * AddScoreboardRow turns them into a row. Rows fill from the top; once all eleven are taken, the
 * oldest deal drops out.
 */
#include "ui/scoreboard.h"

#include <gtest/gtest.h>
#include <array>
#include <vector>

namespace {

using Side = ScoreboardControls::Side;
using Strip = ScoreboardControls::Strip;
using RasterOp = ScoreboardControls::RasterOp;

struct TileOp {
    Strip strip;
    int sx;
    RasterOp op;
    bool operator==(const TileOp& o) const { return strip == o.strip && sx == o.sx && op == o.op; }
};

// What the eleven rows of controls show, as the board left them.
struct FakeRow {
    QString vi, de;
    // Zero is neither the yellow nor the red the tests expect, so a colour the board did not set
    // fails the check.
    QRgb viColour = 0, deColour = 0;
    int picture = -1;  // seat whose picture the row shows
    // Both flags start as true, so a row passes expectRowEmpty only after the board has hidden its
    // picture and its tile.
    bool pictureVisible = true;
    bool tileVisible = true;
    std::vector<TileOp> tile;  // operations since the tile was last started with SrcCopy
};

class FakeControls : public ScoreboardControls {
public:
    std::array<FakeRow, 11> rows;
    void setTotalCaption(Side side, int row, const QString& text) override {
        (side == Side::Vi ? rows[row].vi : rows[row].de) = text;
    }
    void setTotalColour(Side side, int row, QRgb colour) override {
        (side == Side::Vi ? rows[row].viColour : rows[row].deColour) = colour;
    }
    void setBidderPicture(int row, int seat) override { rows[row].picture = seat; }
    void setBidderVisible(int row, bool visible) override { rows[row].pictureVisible = visible; }
    // A SrcCopy covers what was there, so it starts the list over; a later SrcAnd adds to it.
    // Repainting a row therefore leaves the same two entries as painting it once.
    void paintTile(int row, Strip strip, int sx, RasterOp op) override {
        if (op == RasterOp::SrcCopy) rows[row].tile.clear();
        rows[row].tile.push_back({strip, sx, op});
    }
    void setTileVisible(int row, bool visible) override { rows[row].tileVisible = visible; }
};

// The size of result is the bid, and its sign tells whether the contract was made (positive) or
// set (negative). bidder is a seat, 0 to 3.
struct Deal {
    std::int16_t vi, de, result, bidder;
};

class ScoreboardTest : public ::testing::Test {
protected:
    FakeControls controls;
    ViDeScoreboard board{controls};

    void SetUp() override { board.ClearScoreboard(); }

    // AddScoreboardRow takes no arguments, so the fields must be set first. Both win flags are
    // written on each call, so a win from an earlier deal does not carry over.
    void add(const Deal& d, bool viWon = false, bool deWon = false) {
        board.GameScoreVi = d.vi;
        board.GameScoreDe = d.de;
        board.HandResult = d.result;
        board.HandBidder = d.bidder;
        board.ViWonGame = viWon;
        board.DeWonGame = deWon;
        board.AddScoreboardRow();
    }

    // Expected paint list for a result of size 5 to 14. Example: -8 is a set contract, so the face
    // comes from x 185 and the figure from (8 - 5) * 37 = 111. The face must come first, since its
    // copy overwrites the tile, while AND keeps the face around the figure.
    static std::vector<TileOp> tileOf(std::int16_t result) {
        const int face = result > 0 ? 37 : 185;
        const int figure = (std::abs(result) - 5) * 37;
        return {{Strip::ButtonsBackground, face, RasterOp::SrcCopy}, {Strip::NumbersBlue, figure, RasterOp::SrcAnd}};
    }

    void expectRowShows(int row, const Deal& d) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const FakeRow& r = controls.rows[row];
        EXPECT_EQ(r.vi, QString::number(d.vi));
        EXPECT_EQ(r.de, QString::number(d.de));
        EXPECT_EQ(r.picture, d.bidder);
        EXPECT_TRUE(r.pictureVisible);
        EXPECT_TRUE(r.tileVisible);
        EXPECT_EQ(r.tile, tileOf(d.result));
    }

    void expectRowEmpty(int row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const FakeRow& r = controls.rows[row];
        EXPECT_TRUE(r.vi.isEmpty());
        EXPECT_TRUE(r.de.isEmpty());
        EXPECT_FALSE(r.pictureVisible);
        EXPECT_FALSE(r.tileVisible);
    }
};

}  // namespace

TEST_F(ScoreboardTest, ClearEmptiesEveryRowAndItsValues) {
    add({12, -8, -8, 2}, true, false);
    board.ClearScoreboard();
    EXPECT_EQ(board.ScoreRows, 0);
    for (int i = 0; i < 11; ++i) {
        expectRowEmpty(i);
        EXPECT_EQ(controls.rows[i].viColour, qRgb(255, 255, 0));
        EXPECT_EQ(controls.rows[i].deColour, qRgb(255, 255, 0));
        EXPECT_EQ(board.BoardVi[i], 0);
        EXPECT_EQ(board.BoardDe[i], 0);
        EXPECT_EQ(board.BoardResult[i], 0);
        EXPECT_EQ(board.BoardBidder[i], "0");
    }
}

TEST_F(ScoreboardTest, FirstDealFillsOnlyTheTopRow) {
    const Deal d{7, 3, 7, 1};
    add(d);
    EXPECT_EQ(board.ScoreRows, 1);
    expectRowShows(0, d);
    EXPECT_EQ(board.BoardBidder[0], "1");
    for (int i = 1; i < 11; ++i) expectRowEmpty(i);
}

TEST_F(ScoreboardTest, TileShowsTheBidOnAGreenOrRedFace) {
    // Made contracts on the green face at x 37, set ones on the red face at
    // x 185; the figure is the bid's cell, |result| - 5 cells in.
    const struct {
        std::int16_t result;
        int face;
        int figure;
    } cases[] = {{14, 37, 333}, {6, 37, 37}, {9, 37, 148}, {-6, 185, 37}, {-14, 185, 333}, {-10, 185, 185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        board.ClearScoreboard();
        add({0, 0, c.result, 0});
        const std::vector<TileOp> expected{{Strip::ButtonsBackground, c.face, RasterOp::SrcCopy},
                                           {Strip::NumbersBlue, c.figure, RasterOp::SrcAnd}};
        EXPECT_EQ(controls.rows[0].tile, expected);
    }
}

// By the formula (|result| - 5) * 37, the results 0, 3 and -2 would give -185, -74 and -111, and
// 20 would give 555, past the strip's ten cells of 37. The board is expected to paint just the
// face.
TEST_F(ScoreboardTest, ANonsenseResultPaintsTheFaceWithoutAFigureFromOutsideTheStrip) {
    // Not a scored deal's result; the figure would come from outside the strip.
    for (std::int16_t result : {0, 3, -2, 20}) {
        SCOPED_TRACE(result);
        board.ClearScoreboard();
        add({0, 0, result, 0});
        ASSERT_EQ(controls.rows[0].tile.size(), 1u);
        EXPECT_EQ(controls.rows[0].tile[0].op, RasterOp::SrcCopy);
        EXPECT_TRUE(controls.rows[0].tileVisible);
    }
}

// Fifteen deals overfill the board. Bids run from 6 to 14, and every second deal is set, so both
// faces move through the rows. After the fifteenth, shown is 11 and first is 4: row 0 holds the
// fifth deal and row 10 the newest.
TEST_F(ScoreboardTest, BoardKeepsTheLastElevenDealsNewestAtTheBottom) {
    std::vector<Deal> deals;
    for (int n = 0; n < 15; ++n) {
        const std::int16_t bid = static_cast<std::int16_t>(6 + n % 9);
        const Deal d{static_cast<std::int16_t>(n * 3), static_cast<std::int16_t>(-n),
                     static_cast<std::int16_t>(n % 2 ? -bid : bid), static_cast<std::int16_t>(n % 4)};
        deals.push_back(d);
        add(d);
        SCOPED_TRACE(testing::Message() << "after deal " << n + 1);
        const int shown = std::min<int>(static_cast<int>(deals.size()), 11);
        EXPECT_EQ(board.ScoreRows, shown);
        // Row i shows the deal shown - i from the newest.
        const int first = static_cast<int>(deals.size()) - shown;
        for (int i = 0; i < shown; ++i) {
            expectRowShows(i, deals[first + i]);
            EXPECT_EQ(board.BoardVi[i], deals[first + i].vi);
            EXPECT_EQ(board.BoardResult[i], deals[first + i].result);
            EXPECT_EQ(board.BoardBidder[i], QString::number(deals[first + i].bidder));
        }
        for (int i = shown; i < 11; ++i) expectRowEmpty(i);
    }
}

TEST_F(ScoreboardTest, WinnersColumnTurnsRedInEveryRowUntilCleared) {
    const struct {
        bool viWon, deWon;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viWon ? "Vi won" : "De won");
        board.ClearScoreboard();
        add({30, 40, 8, 0});
        // The win flags come with the second deal, yet all eleven rows are checked: the colour
        // belongs to the whole column, not to the row of the winning deal.
        add({64, 52, 10, 1}, c.viWon, c.deWon);
        const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(controls.rows[i].viColour, c.viWon ? red : yellow) << i;
            EXPECT_EQ(controls.rows[i].deColour, c.deWon ? red : yellow) << i;
        }
        // Rows not written keep their empty look, only their colour changed.
        expectRowEmpty(2);
        board.ClearScoreboard();
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(controls.rows[i].viColour, yellow);
            EXPECT_EQ(controls.rows[i].deColour, yellow);
            expectRowEmpty(i);
        }
    }
}

TEST_F(ScoreboardTest, NegativeTotalsShowAMinusSign) {
    add({-8, 7, -8, 2});
    EXPECT_EQ(controls.rows[0].vi, "-8");
    EXPECT_EQ(controls.rows[0].de, "7");
}

TEST_F(ScoreboardTest, ASeatOutsideTheTableShowsNoPicture) {
    add({1, 1, 6, 0});
    // Seat 9 has no picture. The fields not set here keep their values from add(), and the row's
    // total must still be written.
    board.HandBidder = 9;
    board.GameScoreVi = 2;
    board.AddScoreboardRow();
    EXPECT_TRUE(controls.rows[0].pictureVisible);
    EXPECT_FALSE(controls.rows[1].pictureVisible);
    EXPECT_EQ(controls.rows[1].vi, "2");
}
