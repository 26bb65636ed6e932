/*
 * Scrolls a message through a label by cutting one leading character per moving tick, with the
 * countdown kept as text in the timer's Tag.
 */
#include "ui/adticker.h"

#include "platform/textnum.h"
#include "platform/vbtimer.h"
#include "ui/texts.h"

#include <QLabel>

Advertisement::Advertisement(platform::VbTimer& timerAD, QLabel& lblTicker) : timer_(timerAD), label_(lblTicker) {}

void Advertisement::StartAdTicker() { StartAdTicker(Texts::TickerMessageText()); }

void Advertisement::StartAdTicker(const QString& message) {
    plainLine();
    TickerText = QString(kLeadIn, u' ') + message;
    label_.setText(TickerText.left(kWindow));
    timer_.setEnabled(true);
    timer_.Tag = QString::number(kLeadIn);
    label_.show();
}

void Advertisement::StopAdTicker() {
    plainLine();
    label_.setText(QString());
    TickerText.clear();
    timer_.setEnabled(false);
    label_.hide();
}

void Advertisement::TimerAD_Timer() {
    if (label_.text().isEmpty()) {
        StopAdTicker();
        return;
    }
    // The old count n decides the lead-in, the new one the scroll-out. Ticks with n from 60 to 1
    // drop the 60 blanks, n from 0 to -199 moves nothing, and n = -200 stores -201, which is below
    // kHoldUntil, so moving resumes.
    const long long n = platform::leadingInt(timer_.Tag);
    setCounter(n - 1);
    if (n > 0) moveOneCharacter();
    if (platform::leadingInt(timer_.Tag) < kHoldUntil) moveOneCharacter();
}

void Advertisement::moveOneCharacter() {
    TickerText.remove(0, 1);
    label_.setText(TickerText.left(kWindow));
    label_.repaint();
}

void Advertisement::setCounter(long long n) { timer_.Tag = platform::signPositionText(n); }

void Advertisement::plainLine() { label_.setWordWrap(false); }
