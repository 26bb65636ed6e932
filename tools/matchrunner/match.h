#pragma once
// The match: seeded games played one after the other, each on a table of
// its own (its own working folder, data files and registry) under virtual
// time, the human seat playing its own suggestions. Every deal's game log is
// copied out and, unless switched off, checked against the rules; a game
// fails when a check fails, a message box appears, a deal does not come to
// its end or the game does not end.

#include "tools/matchrunner/failingdialogs.h"
#include "tools/matchrunner/options.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace driver {
class TableDriver;
}

namespace matchrunner {

struct Figures {
    int games = 0;        // games played to their end
    int failedGames = 0;
    int deals = 0;
    int viWins = 0;
    int deWins = 0;
    qint64 virtualMs = 0;  // virtual time the games took
    // The human seat's answers, and those for which the game had no usable
    // suggestion (an open suggested bid, a suggested trump of the hand).
    int humanBids = 0;
    int humanBidsUnsuggested = 0;
    int humanCards = 0;
    int humanCardsUnsuggested = 0;
    double seconds = 0;    // wall-clock time of the run
};

class Match {
public:
    explicit Match(const Options& options);

    // Plays every game; the exit status (0 when every game was sound).
    int run();
    const Figures& figures() const { return figures_; }
    // The figures as printed at the end of a run.
    QString summary() const;

private:
    // One game; false when it failed (the reasons printed).
    bool playGame(int index);
    // Plays one deal to its score; false when it does not get there.
    bool playDeal(driver::TableDriver& d);
    QString logName(int game, int deal) const;
    // The suggestion policy, counting the human seat's answers.
    void answerAsTheHuman(driver::TableDriver& d);
    void copyLog(const driver::TableDriver& d, const QString& name) const;
    void fail(const QString& what, const QStringList& details);
    // A message box while not going on after failures: ends the program.
    void boxOpened(const QString& text, const QString& title);

    Options options_;
    Figures figures_;
    FailingDialogs dialogs_;
    driver::TableDriver* current_ = nullptr;
    int game_ = 0;  // 1-based number of the game being played
    int deal_ = 0;  // 1-based number of the deal being played
};

}  // namespace matchrunner
