/*
 * Drives the scrolling ticker on virtual time and checks its text, its counter in timer.Tag and
 * the label after chosen ticks. The fixture's timer handler counts a tick and then calls
 * TimerAD_Timer, so a tick number names one exact scroll position. A run has four stretches: the
 * blanks scroll away, the message stands still, it scrolls out character by character, and one
 * last tick stops the timer and hides the label.
 */
#include "platform/vbtimer.h"
#include "ui/adticker.h"
#include "ui/settings.h"
#include "ui/texts.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class AdTickerTest : public ::testing::Test {
protected:
    platform::VbTimer timer{QStringLiteral("TimerAD")};
    QLabel label;
    Advertisement ad{timer, label};
    int ticks = 0;

    void SetUp() override {
        timer.setInterval(20);
        timer.onTick = [this] {
            ++ticks;
            ad.TimerAD_Timer();
        };
        // Word wrap on and a hidden label are the opposite of what a start must leave, so the
        // checks after StartAdTicker see real changes.
        label.setWordWrap(true);
        label.hide();
    }

    // Runs the ticker on virtual time until tick n has fired.
    void runTo(int n) {
        while (ticks < n && timer.enabled()) platform::VirtualClock::instance().advance(20);
    }

    static QString message(int length) {
        QString m;
        for (int i = 0; i < length; ++i) m += QChar(u'a' + i % 26);
        return m;
    }
};

}  // namespace

TEST_F(AdTickerTest, StartShowsTheFirstWindowAndArmsTheCounter) {
    ad.StartAdTicker(QStringLiteral("Hello there"));
    EXPECT_EQ(ad.TickerText, QString(60, u' ') + "Hello there");
    // The window is 66 characters wide: 60 blanks leave room for 6 of the message, "Hello ".
    EXPECT_EQ(label.text(), QString(60, u' ') + "Hello ");
    EXPECT_EQ(timer.Tag, "60");
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(label.isHidden());
    EXPECT_FALSE(label.wordWrap());
}

TEST_F(AdTickerTest, ScrollsInHoldsFourSecondsThenScrollsOutAndStops) {
    // Message lengths around the 66-character window.
    for (int length : {66, 20, 100, 2}) {
        SCOPED_TRACE(length);
        ticks = 0;
        const QString msg = message(length);
        ad.StartAdTicker(msg);

        runTo(1);
        EXPECT_EQ(timer.Tag, " 59");
        EXPECT_EQ(label.text(), (QString(59, u' ') + msg).left(66));

        runTo(60);
        EXPECT_EQ(timer.Tag, " 0");
        // The message stands at the left edge; a short one leaves the rest empty.
        EXPECT_EQ(label.text(), msg.left(66));

        runTo(61);
        EXPECT_EQ(timer.Tag, "-1");
        runTo(260);
        EXPECT_EQ(timer.Tag, "-200");
        EXPECT_EQ(label.text(), msg.left(66));  // held still for 200 ticks

        runTo(261);
        EXPECT_EQ(label.text(), msg.mid(1, 66));

        // After tick 260 + k, k characters are gone. For length 20, tick 279 leaves the last one,
        // tick 280 leaves none and tick 281 stops the timer.
        runTo(259 + length);
        EXPECT_EQ(label.text(), msg.right(1));
        runTo(260 + length);
        EXPECT_TRUE(label.text().isEmpty());
        EXPECT_TRUE(timer.enabled());
        EXPECT_FALSE(label.isHidden());

        runTo(261 + length);
        // runTo also ends when the timer stops, so the exact count rules out an earlier stop.
        EXPECT_EQ(ticks, 261 + length);
        EXPECT_FALSE(timer.enabled());
        EXPECT_TRUE(label.isHidden());
        EXPECT_TRUE(ad.TickerText.isEmpty());
    }
}

TEST_F(AdTickerTest, StopClearsEverythingAtAnyPoint) {
    ad.StartAdTicker(QStringLiteral("Anything"));
    runTo(30);
    // Starting turned word wrap off, so it is put back on to show that StopAdTicker clears it too.
    label.setWordWrap(true);
    ad.StopAdTicker();
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_TRUE(ad.TickerText.isEmpty());
    EXPECT_FALSE(timer.enabled());
    EXPECT_TRUE(label.isHidden());
    EXPECT_FALSE(label.wordWrap());
    const int before = ticks;
    platform::VirtualClock::instance().advance(1000);
    EXPECT_EQ(ticks, before);
}

TEST_F(AdTickerTest, DefaultMessageIsTheTickerTextAroundTheWebAddress) {
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kWebAddress, QStringLiteral("cards.example.net/"));
    ad.StartAdTicker();
    EXPECT_EQ(ad.TickerText, QString(60, u' ') + Texts::TickerMessageText());
    EXPECT_TRUE(ad.TickerText.contains("cards.example.net/"));
}

TEST_F(AdTickerTest, OnlyTheNumberAtTheStartOfTheCounterMatters) {
    ad.StartAdTicker(message(10));
    timer.Tag = QStringLiteral(" 1 left");
    ad.TimerAD_Timer();
    EXPECT_EQ(timer.Tag, " 0");
    // The 70 characters, 60 blanks plus 10, lost one on the step from 1 to 0.
    EXPECT_EQ(ad.TickerText.size(), 69);
    timer.Tag = QStringLiteral("none");  // reads as 0: no move
    ad.TimerAD_Timer();
    EXPECT_EQ(timer.Tag, "-1");
    EXPECT_EQ(ad.TickerText.size(), 69);
}
