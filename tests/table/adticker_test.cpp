// The game-end ticker on a real table: a won game starts it, it runs on its
// own timer through the next deal, and the table set-up stops it.
#include "tests/table/staged_table.h"

#include "table/main.h"
#include "ui/texts.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace stagedtable;

namespace {

class TableTicker : public TableFixture {
protected:
    void SetUp() override {
        // Count the ticker's ticks, handing each on to the table.
        auto handler = t.TimerAD.onTick;
        t.TimerAD.onTick = [this, handler] {
            ++tickerTicks;
            handler();
        };
    }
    void winGame() {
        stopDeal();
        t.gbVi = 60;
        t.gbBjuditHogst = 0;
        t.gbHogstaBudet = 7;
        t.playState.PointsTakenVi = 9;
        t.playState.PointsTakenDe = 5;
        t.Aftermath();
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_TRUE(t.ViWonGame);
    }
    int tickerTicks = 0;
};

}  // namespace

TEST_F(TableTicker, AWonGameScrollsTheMessageThroughTheNextDealToItsEnd) {
    ASSERT_FALSE(t.TimerAD.enabled());
    ASSERT_TRUE(t.LblTicker->isHidden());
    winGame();
    EXPECT_TRUE(t.TimerAD.enabled());
    EXPECT_FALSE(t.LblTicker->isHidden());
    EXPECT_EQ(t.TimerAD.Tag, "60");
    EXPECT_EQ(t.adTicker().TickerText, QString(60, u' ') + Texts::TickerMessageText());

    // The next deal does not stop it.
    d.clickToContinue();
    ASSERT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_TRUE(t.TimerAD.enabled());

    const int length = static_cast<int>(Texts::TickerMessageText().size());
    const qint64 startedAt = d.now();
    while (t.TimerAD.enabled() && tickerTicks < 2000) d.step();
    EXPECT_EQ(tickerTicks, 261 + length);
    EXPECT_TRUE(t.LblTicker->isHidden());
    EXPECT_TRUE(t.LblTicker->text().isEmpty());
    EXPECT_GE(d.now() - startedAt, 20LL * (261 + length) - 20);
}

TEST_F(TableTicker, TheTableSetUpStopsARunningTicker) {
    winGame();
    d.advance(2000);
    ASSERT_TRUE(t.TimerAD.enabled());
    t.myGameStatus = StatusSetup;
    t.Run();
    EXPECT_FALSE(t.TimerAD.enabled());
    EXPECT_TRUE(t.LblTicker->isHidden());
    EXPECT_TRUE(t.LblTicker->text().isEmpty());
    const int before = tickerTicks;
    d.advance(2000);
    EXPECT_EQ(tickerTicks, before);
}
