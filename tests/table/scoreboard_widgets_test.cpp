// The score board drawn on real controls: the tiles are the green or red
// face ANDed with the bid's figure, the pictures are the seats' pictures.
#include "table/bidpanel.h"
#include "table/paintedbox.h"
#include "table/scoreboardwidgets.h"
#include "table/tableimage.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Drives the score board logic against real Qt controls, with no game running. Each test gets a
// fresh window holding eleven rows of labels, tiles and bidder pictures, plus four seat pictures.
// Deal results are set as fields on the board, which writes them through the widget adapter to the
// controls, and the tests then read those controls back. Tile expectations are built from the same
// image strips the adapter was given, so they check which cells are picked and how they are
// combined, not the artwork.
void velmoraInitAssets();

namespace {

class ScoreboardWidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { velmoraInitAssets(); }

    QWidget window;
    ScoreboardWidgets::Rows rows;
    BidStrips strips;
    // Members are destroyed in reverse order: the board goes before the adapter it was built on,
    // and the window, which deletes its child controls, goes last.
    std::unique_ptr<ScoreboardWidgets> widgets;
    std::unique_ptr<ViDeScoreboard> board;

    void SetUp() override {
        strips = BidStrips::fromAssets();
        for (int i = 0; i < 11; ++i) {
            rows.LabelVi[i] = new QLabel(&window);
            rows.LabelDe[i] = new QLabel(&window);
            rows.PBBudet[i] = new PaintedBox(&window);
            rows.PBBudet[i]->resize(37, 37);
            rows.ImgBudNamn[i] = new TableImage(&window);
        }
        for (int s = 0; s < 4; ++s) {
            rows.ImgPlayer[s] = new TableImage(&window);
            rows.ImgPlayer[s]->setPicture(QStringLiteral("player_%1.svg").arg(s));
        }
        widgets = std::make_unique<ScoreboardWidgets>(rows, strips);
        board = std::make_unique<ViDeScoreboard>(*widgets);
        board->ClearScoreboard();
    }

    // vi and de are the running totals to show, not the deal's points; a negative result means the
    // contract was set. All fields must be in place before AddScoreboardRow is called.
    void add(std::int16_t vi, std::int16_t de, std::int16_t result, std::int16_t bidder, bool viWon = false) {
        board->GameScoreVi = vi;
        board->GameScoreDe = de;
        board->HandResult = result;
        board->HandBidder = bidder;
        board->ViWonGame = viWon;
        board->DeWonGame = false;
        board->AddScoreboardRow();
    }

    // The face cell ANDed with the figure cell, pixel by pixel.
    QImage expectedTile(int faceX, int figureX) const {
        // Both cells are brought to RGB32 so that the AND works on plain colour values and the
        // result has the same format as the tile it is compared with.
        QImage face = strips.PBButtonsBackground.copy(faceX, 0, 37, 37).convertToFormat(QImage::Format_RGB32);
        const QImage figure = strips.PBNumbersBlue.copy(figureX, 0, 37, 37).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 37; ++x) face.setPixel(x, y, face.pixel(x, y) & figure.pixel(x, y));
        return face;
    }
};

}  // namespace

TEST_F(ScoreboardWidgetsTest, TilesAreTheFaceAndedWithTheBidsFigure) {
    const struct {
        std::int16_t result;
        // Cells are 37 pixels wide and the figures start at bid 5: 14 gives (14 - 5) * 37 = 333,
        // and -6 gives (6 - 5) * 37 = 37. The sign picks only the face, 37 for made and 185 for
        // set.
        int faceX, figureX;
    } cases[] = {{14, 37, 333}, {-6, 185, 37}, {9, 37, 148}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Clearing makes each case land in row 0 again.
        board->ClearScoreboard();
        add(10, 4, c.result, 1);
        const QImage tile = rows.PBBudet[0]->image().copy(0, 0, 37, 37).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(tile, expectedTile(c.faceX, c.figureX));
        EXPECT_NE(tile, expectedTile(c.faceX == 37 ? 185 : 37, c.figureX));  // the other face differs
    }
}

TEST_F(ScoreboardWidgetsTest, RowsShowTotalsPicturesAndTheWinnersRedColumn) {
    add(-8, 7, -8, 2);
    add(64, 12, 10, 3, true);
    EXPECT_EQ(rows.LabelVi[0]->text(), "-8");
    EXPECT_EQ(rows.LabelDe[0]->text(), "7");
    EXPECT_EQ(rows.LabelVi[1]->text(), "64");
    EXPECT_EQ(rows.ImgBudNamn[0]->pictureName(), "player_2.svg");
    EXPECT_EQ(rows.ImgBudNamn[1]->pictureName(), "player_3.svg");
    EXPECT_FALSE(rows.ImgBudNamn[1]->isHidden());
    EXPECT_FALSE(rows.PBBudet[1]->isHidden());
    EXPECT_TRUE(rows.PBBudet[2]->isHidden());
    // The win came with the second row, yet all eleven labels of the column turn red, earlier and
    // still empty rows included.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(ScoreboardWidgets::textColour(rows.LabelVi[i]), qRgb(255, 0, 0)) << i;
        EXPECT_EQ(ScoreboardWidgets::textColour(rows.LabelDe[i]), qRgb(255, 255, 0)) << i;
    }
    board->ClearScoreboard();
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(ScoreboardWidgets::textColour(rows.LabelVi[i]), qRgb(255, 255, 0)) << i;
        EXPECT_TRUE(rows.LabelVi[i]->text().isEmpty());
        EXPECT_TRUE(rows.ImgBudNamn[i]->isHidden());
        EXPECT_TRUE(rows.PBBudet[i]->isHidden());
    }
}

TEST_F(ScoreboardWidgetsTest, AHiddenTileKeepsItsDrawing) {
    add(6, 0, 6, 0);
    const QImage drawn = rows.PBBudet[0]->image();
    board->ClearScoreboard();  // hides the tile
    EXPECT_EQ(rows.PBBudet[0]->image(), drawn);
}
