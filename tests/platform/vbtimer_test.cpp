/*
 * Checks timers on a virtual clock, which the tests move with advance() so that nothing really
 * waits, and the fixed seeding of the random source. The clock and the random source are both
 * single shared instances, so each test works with time spans from its own start and sets its own
 * seed.
 */
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/vbtimer.h"

#include <gtest/gtest.h>
#include <vector>

using platform::VbTimer;
using platform::VirtualClock;

TEST(VbTimer, FiresInDueOrderUnderVirtualTime) {
    std::vector<QString> order;
    VbTimer a("a"), b("b");
    a.setInterval(300);
    b.setInterval(180);
    a.onTick = [&] { order.push_back("a"); };
    b.onTick = [&] { order.push_back("b"); };
    a.setEnabled(true);
    b.setEnabled(true);
    VirtualClock::instance().advance(600);
    // b at 180, 360, 540; a at 300, 600
    EXPECT_EQ(order, (std::vector<QString>{"b", "a", "b", "b", "a"}));
}

TEST(VbTimer, DisableEnableRestartsButIntervalChangeDoesNot) {
    int ticks = 0;
    VbTimer t("t");
    t.setInterval(1000);
    t.onTick = [&] { ++ticks; };
    t.setEnabled(true);
    VirtualClock::instance().advance(900);
    t.setInterval(300);  // countdown keeps running: due at 1000
    VirtualClock::instance().advance(100);
    EXPECT_EQ(ticks, 1);
    t.setEnabled(false);
    t.setEnabled(true);  // full new countdown of 300
    VirtualClock::instance().advance(299);
    EXPECT_EQ(ticks, 1);
    VirtualClock::instance().advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST(VbTimer, TickDueDuringModalBoxWaitsUntilItCloses) {
    int ticks = 0;
    VbTimer t("t");
    t.setInterval(100);
    t.onTick = [&] { ++ticks; };
    t.setEnabled(true);
    {
        // Stands for an open message box. Ticks fall due at 100 and 200 while it is open; closing
        // it delivers a single tick.
        platform::ModalScope box;
        VirtualClock::instance().advance(250);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_EQ(ticks, 1);  // held ticks of one timer arrive once
}

TEST(Random, FixedSeedIgnoresClockSeeding) {
    auto& r = platform::Random::instance();
    r.seedFixed(7);
    const int a = r.uniformInt(1, 1000000);
    r.seedFixed(7);
    // Must have no effect once a fixed seed is set, or the draw below would not repeat a.
    r.seedFromClock();
    EXPECT_EQ(r.uniformInt(1, 1000000), a);
}
