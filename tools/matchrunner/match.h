#pragma once
// The match: seeded games played one after the other, each on a table of
// its own (its own working folder, data files and registry) under virtual
// time, the human seat playing its own suggestions. Every deal's game log is
// copied out and, unless switched off, checked against the rules; a game
// fails when a check fails, a message box appears, a deal does not come to
// its end or the game does not end.
//
// Each side plays with its own set-up (data folder and player). With swap,
// the same seeds are played a second time with the two set-ups swapped, so
// a set-up's share of games won over both halves is free of what the seats
// themselves are worth.

#include "tools/matchrunner/failingdialogs.h"
#include "tools/matchrunner/options.h"
#include "tools/matchrunner/progress.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace driver {
class TableDriver;
}
namespace pimc {
class PimcPlayer;
}

namespace matchrunner {

struct Figures {
    int games = 0;        // games played to their end
    int failedGames = 0;
    int deals = 0;
    int viWins = 0;
    int deWins = 0;
    // Games won by set-up A (Vi's as given) and B (De's as given).
    std::array<int, 2> setupWins{};
    // Net points per deal of set-up A (Vi's as given) over B: the deal's
    // score of A's side minus B's, summed over the deals played to their
    // score, and its squares (for the standard error). Much less noisy than
    // games won when two set-ups are close.
    double setupNet = 0;
    double setupNetSquares = 0;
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
    // Games of the run: twice options.games with swap.
    int totalGames() const;
    // Game index (0-based over the run) is played with the sides' set-ups
    // swapped: the second half of a swapped run.
    bool swapped(int index) const { return index >= options_.games; }
    std::uint32_t seedOf(int index) const;
    // The set-ups of Vi and De in game index.
    std::array<SideSetup, 2> sidesOf(int index) const;
    // One game; false when it failed (the reasons printed).
    bool playGame(int index);
    // Plays one deal to its score; false when it does not get there.
    bool playDeal(driver::TableDriver& d);
    QString logName(int game, int deal) const;
    // Adds a deal's net score (Vi's minus De's) to set-up A's figure.
    void countNet(bool sidesSwapped, int viNet);
    // The suggestion policy, counting the human seat's answers.
    void answerAsTheHuman(driver::TableDriver& d);
    // The reference player chooses the cards of the sides set up for it, in
    // the roles and tricks the options name.
    static void letChoose(driver::TableDriver& d, pimc::PimcPlayer& player, const std::array<SideSetup, 2>& sides,
                          const Options& o);
    void copyLog(const driver::TableDriver& d, const QString& name) const;
    void fail(const QString& what, const QStringList& details);
    // A message box while not going on after failures: ends the program.
    void boxOpened(const QString& text, const QString& title);
    void print(const QString& text);
    void showProgress(int done);
    // "data=..., player=..." of a set-up.
    QString setupText(const SideSetup& s) const;

    Options options_;
    Figures figures_;
    FailingDialogs dialogs_;
    Progress progress_;
    driver::TableDriver* current_ = nullptr;
    int game_ = 0;  // 1-based number of the game being played
    int deal_ = 0;  // 1-based number of the deal being played
};

}  // namespace matchrunner
