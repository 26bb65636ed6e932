// The score board of a real table window, filled by the end of each deal:
// a row per scored deal, the last eleven kept, none for a replayed deal,
// the winner's column red, and the board empty again for the next game.
#include "tests/table/staged_table.h"

#include "table/main.h"
#include "table/paintedbox.h"
#include "table/tableimage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace stagedtable;

namespace {

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);

class TableScoreboard : public TableFixture {
protected:
    // A deal just played and scored: the contract and the points taken;
    // scoring runs two Timer1 ticks after Aftermath.
    void scoreDeal(std::int32_t bidder, std::int16_t bid, std::int16_t vi, std::int16_t de) {
        stopDeal();
        t.gbBjuditHogst = bidder;
        t.gbHogstaBudet = bid;
        t.playState.PointsTakenVi = vi;
        t.playState.PointsTakenDe = de;
        t.Aftermath();
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_EQ(t.Timer1.Tag, QStringLiteral("STOP_RUNDA"));
    }
    static QRgb colour(const QLabel* l) { return ScoreboardWidgets::textColour(l); }
    bool rowEmpty(int i) const {
        return t.LabelVi[i]->text().isEmpty() && t.LabelDe[i]->text().isEmpty() && t.ImgBudNamn[i]->isHidden() &&
               t.PBBudet[i]->isHidden();
    }
    // The tile's pixel at (x, y) as the face ANDed with the figure makes it.
    QRgb tilePixel(int faceX, int figureX, int x, int y) const {
        return t.strips.PBButtonsBackground.pixel(faceX + x, y) & t.strips.PBNumbersBlue.pixel(figureX + x, y);
    }
};

}  // namespace

TEST_F(TableScoreboard, EachScoredDealAddsARowAndAReplayedDealNone) {
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(rowEmpty(i)) << i;

    scoreDeal(0, 8, 7, 7);   // Vi set: -8, De 7
    scoreDeal(3, 9, 3, 11);  // De made 9: Vi -5, De 18
    EXPECT_EQ(t.LabelVi[0]->text(), "-8");
    EXPECT_EQ(t.LabelDe[0]->text(), "7");
    EXPECT_EQ(t.LabelVi[1]->text(), "-5");
    EXPECT_EQ(t.LabelDe[1]->text(), "18");
    EXPECT_EQ(t.ImgBudNamn[0]->pictureName(), t.ImgPlayer[0]->pictureName());
    EXPECT_EQ(t.ImgBudNamn[1]->pictureName(), t.ImgPlayer[3]->pictureName());
    for (int i : {0, 1}) {
        EXPECT_FALSE(t.ImgBudNamn[i]->isHidden()) << i;
        EXPECT_FALSE(t.PBBudet[i]->isHidden()) << i;
    }
    // Row 0 the red face with the 8, row 1 the green face with the 9.
    const QImage set = t.PBBudet[0]->image();
    const QImage made = t.PBBudet[1]->image();
    for (int y = 0; y < 37; y += 6) {
        for (int x = 0; x < 37; x += 6) {
            EXPECT_EQ(set.pixel(x, y), tilePixel(185, 3 * 37, x, y)) << x << "," << y;
            EXPECT_EQ(made.pixel(x, y), tilePixel(37, 4 * 37, x, y)) << x << "," << y;
        }
    }
    for (int i = 2; i < 11; ++i) EXPECT_TRUE(rowEmpty(i)) << i;

    // A replay shows the deal's points but writes no row.
    t.bReplay = true;
    scoreDeal(0, 7, 9, 5);
    t.bReplay = false;
    EXPECT_EQ(t.scoreboard().ScoreRows, 2);
    EXPECT_TRUE(rowEmpty(2));
}

TEST_F(TableScoreboard, TheBoardShowsTheLastElevenDeals) {
    // Contracts set in turn by each side keep the totals low for many deals.
    std::vector<std::pair<int, int>> totals;
    for (int deal = 0; deal < 13; ++deal) {
        if (deal % 2 == 0) scoreDeal(0, 6, 5, 9);
        else scoreDeal(1, 6, 9, 5);
        totals.emplace_back(t.gbVi, t.gbDe);
    }
    EXPECT_EQ(t.scoreboard().ScoreRows, 11);
    for (int i = 0; i < 11; ++i) {
        const auto& [vi, de] = totals[static_cast<size_t>(i + 2)];
        EXPECT_EQ(t.LabelVi[i]->text(), QString::number(vi)) << i;
        EXPECT_EQ(t.LabelDe[i]->text(), QString::number(de)) << i;
        // Deals 2, 4, ... (index even) were Vi's contracts.
        EXPECT_EQ(t.ImgBudNamn[i]->pictureName(), t.ImgPlayer[i % 2 == 0 ? 0 : 1]->pictureName()) << i;
    }
}

TEST_F(TableScoreboard, AWonGameTurnsTheWinnersColumnRedUntilTheNextGameStarts) {
    scoreDeal(1, 7, 4, 10);
    t.gbVi = 60;
    scoreDeal(0, 7, 9, 5);  // Vi 69: Vi has won
    ASSERT_TRUE(t.ViWonGame);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(colour(t.LabelVi[i]), kRed) << i;
        EXPECT_EQ(colour(t.LabelDe[i]), kYellow) << i;
    }
    EXPECT_EQ(t.LabelVi[1]->text(), "69");

    // The click that ends the wait starts a new game on an empty board.
    d.clickToContinue();
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_EQ(t.scoreboard().ScoreRows, 0);
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(rowEmpty(i)) << i;
        EXPECT_EQ(colour(t.LabelVi[i]), kYellow) << i;
        EXPECT_EQ(colour(t.LabelDe[i]), kYellow) << i;
    }
}

TEST_F(TableScoreboard, AClickOnTheBoardContinuesTheGame) {
    scoreDeal(0, 7, 9, 5);
    ASSERT_EQ(t.Timer3.Tag, QStringLiteral("ANIMATE"));
    for (QWidget* w : std::initializer_list<QWidget*>{t.PBBudet[0], t.ImgBudNamn[0], t.LabelVi[0]}) {
        SCOPED_TRACE(w->objectName().toStdString());
        scoreDeal(0, 7, 9, 5);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
        EXPECT_TRUE(t.Timer3.Tag.isEmpty());
        EXPECT_EQ(t.myGameStatus, StatusBidding);
    }
}
