// The points animation on a real table after a whole deal: every 1200 ms
// Timer3 shows the next trick that holds a point card on the table areas
// (its winning card and its point cards raised, the points counted up),
// then the deal's points, then the cleared table, over and over until a
// click starts the next deal.
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "players/cardwords.h"
#include "table/main.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using SeatRank = std::pair<int, int>;

class TableAnimation : public ::testing::Test {
protected:
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();

    void playOneDeal() {
        d.setPolicy(driver::TableDriver::defaultPolicy());
        ASSERT_TRUE(d.runUntil([&] { return d.currentWait() == driver::Wait::StopRunda; }, 30LL * 60 * 1000));
        d.setPolicy({});
    }

    // What showing trick r raises: the first seat holding the winning rank,
    // and for each point rank the first seat that played it.
    std::set<SeatRank> raisedFor(int r) const {
        const PlayState& p = t.playState;
        std::set<SeatRank> out;
        auto firstOf = [&](std::int16_t rank) {
            if (rank == 0) return;
            for (int s = 0; s < 4; ++s) {
                if (p.CardHistory[s][r] == rank) {
                    out.insert({s, rank});
                    return;
                }
            }
        };
        firstOf(CardTextToRang(p.RoundHighestCard[r]));
        for (std::int16_t rank : ScoreAnimation::kPointRanks) firstOf(rank);
        return out;
    }
    std::set<SeatRank> raisedNow() const {
        std::set<SeatRank> out;
        for (int s = 0; s < 4; ++s)
            for (const Kort* c : t.Bord[s]->colHand)
                if (c->Kop) out.insert({s, c->Rang});
        return out;
    }
    bool holdsPointCard(int r) const {
        for (int s = 0; s < 4; ++s)
            if (ScoreAnimation::isPointRank(t.playState.CardHistory[s][r])) return true;
        return false;
    }
};

}  // namespace

TEST_F(TableAnimation, TimerThreeWalksTheDealsPointTricksUntilAClick) {
    playOneDeal();
    ASSERT_EQ(t.Timer3.Tag, QStringLiteral("ANIMATE"));
    ASSERT_EQ(t.AnimRound, 1);
    ASSERT_EQ(t.AnimState, 0);

    std::vector<int> pointTricks;
    for (int r = 1; r <= 6; ++r)
        if (holdsPointCard(r)) pointTricks.push_back(r);
    ASSERT_FALSE(pointTricks.empty());

    // The tricks one cycle shows: trick 1 first, then the point tricks.
    std::vector<int> firstCycle{1};
    for (int r : pointTricks)
        if (r != 1) firstCycle.push_back(r);

    // Timer3 ticks all the time: the first step falls wherever its period
    // stands, every later one 1200 ms after the one before.
    qint64 last = -1;
    auto tick = [&] {
        ASSERT_TRUE(d.stepUntilTick(t.Timer3));
        if (last >= 0) {
            EXPECT_EQ(d.now() - last, 1200);
        }
        last = d.now();
    };
    std::int16_t vi = 0, de = 0;
    for (const std::vector<int>* cycle : {&firstCycle, &pointTricks}) {
        vi = de = 0;
        for (int r : *cycle) {
            SCOPED_TRACE(r);
            tick();
            vi = static_cast<std::int16_t>(vi + t.playState.RoundPointsVi[r]);
            de = static_cast<std::int16_t>(de + t.playState.RoundPointsDe[r]);
            EXPECT_EQ(raisedNow(), raisedFor(r));
            EXPECT_EQ(t.LlbAnimate->text(), QStringLiteral("%1 : %2").arg(vi).arg(de));
            EXPECT_FALSE(t.LlbAnimate->isHidden());
            tick();  // the search: the table back in line
            EXPECT_TRUE(raisedNow().empty());
        }
        tick();
        EXPECT_EQ(t.LlbAnimate->text(),
                  QStringLiteral("%1 : %2").arg(t.playState.PointsTakenVi).arg(t.playState.PointsTakenDe));
        tick();
        EXPECT_TRUE(t.LlbAnimate->isHidden());
        EXPECT_EQ(t.AnimRound, pointTricks.front());
    }
    // Skipping the tricks without a point card lost no points.
    std::int16_t allVi = 0, allDe = 0;
    for (int r = 1; r <= 6; ++r) {
        allVi = static_cast<std::int16_t>(allVi + t.playState.RoundPointsVi[r]);
        allDe = static_cast<std::int16_t>(allDe + t.playState.RoundPointsDe[r]);
    }
    EXPECT_EQ(vi, allVi);
    EXPECT_EQ(de, allDe);

    // Mid-trick: the click puts the table back in line and deals anew.
    tick();
    ASSERT_FALSE(raisedNow().empty());
    d.clickToContinue();
    EXPECT_TRUE(t.Timer3.Tag.isEmpty());
    EXPECT_TRUE(t.LlbAnimate->isHidden());
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    const std::int32_t state = t.AnimState;
    tick();
    EXPECT_EQ(t.AnimState, state);
    EXPECT_TRUE(t.LlbAnimate->isHidden());
}
