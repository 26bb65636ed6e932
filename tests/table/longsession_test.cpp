// A long session on one table: nothing the table, its trace list, the
// headless driver or the game log keep may grow with the number of deals.
#include "tests/support/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/random.h"

#include <QFileInfo>
#include <QListWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;

struct Footprint {
    int traceLines = 0;
    qsizetype driverLines = 0;
    qint64 logBytes = 0;
    std::size_t heapBytes = 0;  // 0 where the allocator does not tell (sanitizers)
};

TEST(LongSession, ThreeHundredDealsHoldNoMoreThanThirty) {
    platform::Random::instance().seedFixed(77u);
    driver::TableDriver::Options o;
    o.dataDir = testenv::dataDir();
    o.currentDealLogOnly = true;
    driver::TableDriver d(o);
    d.setPolicy(driver::TableDriver::suggestionPolicy());
    auto measure = [&d] {
        Footprint f;
        f.traceLines = d.table().LBTrace->count();
        f.driverLines = d.logLines().size();
        f.logBytes = QFileInfo(d.logFilePath()).size();
        f.heapBytes = mallinfo2().uordblks;
        return f;
    };

    Footprint at30;
    for (int deal = 1; deal <= 300; ++deal) {
        if (deal > 1) d.clickToContinue();
        ASSERT_TRUE(d.runUntil([&d] { return d.currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs))
            << "deal " << deal;
        if (deal == 30) at30 = measure();
    }
    const Footprint at300 = measure();

    // The trace list keeps its latest lines; the driver and the log file
    // hold one deal.
    EXPECT_EQ(at300.traceLines, Main::kTraceLines);
    EXPECT_LE(at300.driverLines, 2 * at30.driverLines + 500);
    EXPECT_LE(at300.logBytes, 2 * at30.logBytes + 20000);
    // The heap: what the 270 deals in between leave behind stays within a
    // small margin (a longer trace list, a few hundred kilobytes at most).
    if (at30.heapBytes > 0) {
        EXPECT_LE(at300.heapBytes, at30.heapBytes + (1u << 20));
    }
    std::printf("deal 30 / 300: trace %d / %d lines, driver %lld / %lld lines, log %lld / %lld bytes, heap %zu / %zu\n",
                at30.traceLines, at300.traceLines, static_cast<long long>(at30.driverLines),
                static_cast<long long>(at300.driverLines), static_cast<long long>(at30.logBytes),
                static_cast<long long>(at300.logBytes), at30.heapBytes, at300.heapBytes);
}

}  // namespace
