#pragma once
// The game-end ticker: a one-line label at the bottom of the table that
// scrolls a message in from the right, holds it and scrolls it out. It runs
// on its own timer (TimerAD, 20 ms), independent of the game: the next deal
// does not stop it, the table set-up does.
//
// The label shows a window of 66 characters of TickerText. TimerAD's Tag
// holds the tick counter as decimal text (a leading blank for 0 and above):
// it starts at 60, so the 60 leading blanks scroll by and the message stands
// at the left edge; it holds while the counter runs from -1 down to -200
// (four seconds) and then scrolls one character per tick until the text is
// used up. The tick after the caption became empty stops the ticker.

#include <QString>

class QLabel;

namespace platform {
class VbTimer;
}

class Advertisement {
public:
    static constexpr int kWindow = 66;      // characters shown
    static constexpr int kLeadIn = 60;      // blanks before the message; ticks to scroll in
    static constexpr int kHoldUntil = -200; // the counter goes below this before scrolling out

    // The timer and the label are the table's; they must outlive this.
    Advertisement(platform::VbTimer& timerAD, QLabel& lblTicker);

    // The part of the ticker text not yet scrolled out.
    QString TickerText;

    // Starts the ticker with the message (TickerMessageText).
    void StartAdTicker();
    void StartAdTicker(const QString& message);
    // Stops and hides the ticker.
    void StopAdTicker();
    // The tick handler of TimerAD.
    void TimerAD_Timer();

private:
    void moveOneCharacter();
    void setCounter(long long n);
    // The one display setting both start and stop switch off: the label
    // never wraps, so the 66-character window stays on one line.
    void plainLine();

    platform::VbTimer& timer_;
    QLabel& label_;
};
