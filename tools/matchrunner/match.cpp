/*
 * Plays a run of seeded games and gathers their figures. run() installs the dialog recorder and
 * calls playGame for each index; that builds a table, plays deal after deal, and compares each
 * finished deal's log with the table. Failures go through fail(), which prints the game, seed and
 * deal held in game_ and deal_, so those two must be set before anything can go wrong. A message
 * box may interrupt at any point of a game and reaches the running table through current_. The
 * results collect in figures_, which showProgress and summary turn into text.
 */
#include "tools/matchrunner/match.h"

#include "platform/random.h"
#include "platform/vbtimer.h"
#include "players/rulefile.h"
#include "tools/driver/dealcheck.h"
#include "tools/driver/tabledriver.h"
#include "tools/matchrunner/share.h"
#include "tools/pimc/pimcplayer.h"
#include "ui/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace matchrunner {

namespace {

// Virtual time one deal may take: a deal takes about a minute.
constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;

QString winsText(const QString& name) {
    return RegGetSetting(Settings::kUser, Settings::kStatistic, name, Settings::kZero);
}

// A folder as shown: relative to the current folder when inside it.
QString shownPath(const QString& path) {
    const QString rel = QDir::current().relativeFilePath(path);
    return rel.startsWith(QLatin1String("..")) ? QDir::cleanPath(path) : rel;
}

}  // namespace

Match::Match(const Options& options) : options_(options), progress_(stdout, options.games * (options.swap ? 2 : 1)) {
    // The callback captures this, so the Match must stay where it was built for as long as its
    // dialogs are in use.
    dialogs_.onBox = [this](const QString& text, const QString& title) { boxOpened(text, title); };
}

void Match::print(const QString& text) {
    // The progress display shares stdout, so it has to be interrupted before other text is written
    // there.
    progress_.interrupt();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Match::totalGames() const { return options_.swap ? 2 * options_.games : options_.games; }

// With 100 games from seed 7, indexes 3 and 103 both give seed 10, which pairs each game with its
// swapped replay. The sum is unsigned and wraps round past 32 bits.
std::uint32_t Match::seedOf(int index) const {
    return options_.seed + static_cast<std::uint32_t>(index % options_.games);
}

std::array<SideSetup, 2> Match::sidesOf(int index) const {
    const std::array<SideSetup, 2>& s = options_.sides;
    return swapped(index) ? std::array<SideSetup, 2>{s[1], s[0]} : s;
}

// The roles and tricks of a Pimc player are added only when they differ from all roles and from
// tricks 1 to 6.
QString Match::setupText(const SideSetup& s) const {
    QString player = playerName(s.player);
    if (s.player == Player::Pimc && options_.pimcRoles != kAllPimcRoles)
        player += QStringLiteral(" (") + pimcRolesText(options_.pimcRoles) + QLatin1Char(')');
    if (s.player == Player::Pimc && (options_.pimcFirstTrick != 1 || options_.pimcLastTrick != 6))
        player += QStringLiteral(" (tricks %1-%2)").arg(options_.pimcFirstTrick).arg(options_.pimcLastTrick);
    return QStringLiteral("data=%1, player=%2").arg(shownPath(s.data.isEmpty() ? options_.data : s.data), player);
}

// Game 3, deal 2 becomes game0003_deal02.txt; the zero padding keeps a listing by name in playing
// order up to game 9999 and deal 99.
QString Match::logName(int game, int deal) const {
    return QDir(options_.logs).filePath(QStringLiteral("game%1_deal%2.txt").arg(game, 4, 10, QLatin1Char('0')).arg(deal, 2, 10, QLatin1Char('0')));
}

void Match::copyLog(const driver::TableDriver& d, const QString& name) const {
    if (options_.logs.isEmpty()) return;
    // QFile::copy does not overwrite an existing file, so a log left by an earlier run has to go
    // first.
    QFile::remove(name);
    QFile::copy(d.logFilePath(), name);
}

// game_ counts from 1 while seedOf and swapped take an index from 0, hence the subtraction.
void Match::fail(const QString& what, const QStringList& details) {
    print(QStringLiteral("FAILED game %1 (seed %2%3) deal %4: %5")
              .arg(game_)
              .arg(seedOf(game_ - 1))
              .arg(swapped(game_ - 1) ? QStringLiteral(", sides swapped") : QString())
              .arg(deal_)
              .arg(what));
    for (const QString& d : details) print(QStringLiteral("    ") + d);
}

void Match::boxOpened(const QString& text, const QString& title) {
    if (options_.keepGoing) return;  // recorded; the deal's end reports it
    fail(QStringLiteral("message box"), {title.isEmpty() ? text : title + QStringLiteral(": ") + text});
    if (current_) {
        const QString name = logName(game_, deal_);
        // Cutting the four characters of ".txt" gives a name such as game0003_deal02_failed.txt,
        // apart from the log of a finished deal.
        copyLog(*current_, name.left(name.size() - 4) + QStringLiteral("_failed.txt"));
    }
    // _Exit does not flush the stdio buffers, so pending output would be lost without these calls.
    std::fflush(stdout);
    std::fflush(stderr);
    // Out of the middle of a game step: nothing of the table is taken down.
    std::_Exit(3);
}

// A deal counts as finished when the table waits at StopRunda, where its score can be read and its
// log copied. The budget is virtual time, so a slow machine does not make a deal fail.
bool Match::playDeal(driver::TableDriver& d) {
    return d.runUntil([&d] { return d.currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs);
}

void Match::answerAsTheHuman(driver::TableDriver& d) {
    // Wraps the stock suggestion policy: the wrapper only counts, then lets play give the answer.
    // It updates figures_ through this, so the Match must outlive the table's use of the policy.
    d.setPolicy([this, play = driver::TableDriver::suggestionPolicy()](driver::TableDriver& drv, driver::Wait w) {
        Main& t = drv.table();
        if (w == driver::Wait::BidPanel) {
            const int s = drv.suggestedBidButton();
            ++figures_.humanBids;
            // The test for a negative button comes first, so isOpen is asked only about a real
            // one.
            if (s < 0 || !BidPanel::isOpen(s, t.gbHogstaBudet)) ++figures_.humanBidsUnsuggested;
        } else if (w == driver::Wait::HumanCard && !drv.suggestionPending()) {
            ++figures_.humanCards;
            if (drv.suggestedCard() < 0) ++figures_.humanCardsUnsuggested;
        }
        return play(drv, w);
    });
}

// The chooser holds player by reference but copies the roles and trick limits, so player must live
// as long as the table can ask for cards. The set-ups are reduced to two flags, and no chooser is
// installed when neither side uses Pimc.
void Match::letChoose(driver::TableDriver& d, pimc::PimcPlayer& player, const std::array<SideSetup, 2>& sides,
                      const Options& o) {
    const std::array<bool, 2> chooses = {sides[0].player == Player::Pimc, sides[1].player == Player::Pimc};
    if (!chooses[0] && !chooses[1]) return;
    // On the human seat the choice becomes the suggestion, which the
    // suggestion policy then clicks.
    d.table().engine.CardChooser = [&player, chooses, roles = o.pimcRoles, first = o.pimcFirstTrick,
                                    last = o.pimcLastTrick](const PlayEngine& e, std::int32_t seat) -> std::int16_t {
        // Seats of one side share their parity, so seat % 2 picks the side: seats 1 and 3 both use
        // chooses[1]. Each guard that fails returns 0 in place of a card, without consulting the
        // player.
        if (!chooses[static_cast<std::size_t>(seat % 2)]) return 0;
        const EngineAdapter& a = e.adapter();
        if ((pimcRoleOf(seat, a.table().gbBjuditHogst) & roles) == 0) return 0;
        const int trick = a.playState().RoundNo;
        // Both limits are included: with 2 and 4 the player is asked in tricks 2, 3 and 4.
        if (trick < first || trick > last) return 0;
        return player.Choose(a.playState(), e.MyHandRanks(), a.Bid(), a.table().gbBjuditHogst);
    };
}

// Plays one game from its own seed until a side wins or a check fails. Every way out of the loop
// is a break, so the virtual time is added and current_ cleared after a failure too.
bool Match::playGame(int index) {
    game_ = index + 1;
    deal_ = 0;
    const std::uint32_t seed = seedOf(index);
    // The random generator and the clock are shared by the whole process, so both are set back
    // before the table is built; otherwise a game would depend on the ones played before it.
    platform::Random::instance().seedFixed(seed);
    platform::VirtualClock::instance().reset();

    // The rule files of a game do not change while it is played: each is
    // read and split into fields once for the game, and every decision reads
    // the same fields the file gives. The game itself reads them afresh.
    const RuleFile::CacheScope ruleFiles;

    const std::array<SideSetup, 2> sides = sidesOf(index);
    driver::TableDriver::Options o;
    o.dataDir = options_.data;
    o.currentDealLogOnly = true;
    for (std::size_t s = 0; s < sides.size(); ++s) o.sideDataDir[s] = sides[s].data;
    // One per game, seeded with the game: a game replays on its own.
    pimc::PimcPlayer reference(options_.pimc, seed);
    // Declared after the reference player and therefore destroyed before it, which keeps the
    // chooser's reference valid for the table's whole life.
    driver::TableDriver d(o);
    // Lets boxOpened copy the log of the running deal; it is cleared below before d is destroyed.
    current_ = &d;
    answerAsTheHuman(d);
    letChoose(d, reference, sides, options_);
    Main& t = d.table();
    driver::GameCheck game;
    bool sound = true;

    for (;;) {
        ++deal_;
        // The table keeps running totals, so the scores before the deal are needed to work out
        // what the deal itself brought.
        const std::int32_t viBefore = t.gbVi, deBefore = t.gbDe;
        // Tested before playing: with a limit of 50, deal 51 fails the game without being started.
        if (deal_ > options_.maxDeals) {
            fail(QStringLiteral("the game did not end within %1 deals").arg(options_.maxDeals), {});
            sound = false;
            break;
        }
        if (!playDeal(d)) {
            fail(QStringLiteral("the deal did not come to its end"),
                 {QStringLiteral("waiting: %1, status %2, Timer1 tag \"%3\"")
                      .arg(driver::waitName(d.currentWait()))
                      .arg(t.myGameStatus)
                      .arg(t.Timer1.Tag)});
            // The log of a stuck deal is copied as well, to show how far it came.
            copyLog(d, logName(game_, deal_));
            sound = false;
            break;
        }
        ++figures_.deals;
        // If Vi goes from 10 to 22 and De from 8 to 4, the net is 12 - (-4) = 16. It is counted
        // before the checks, so a deal whose log fails them still enters the net figures.
        countNet(swapped(index), (t.gbVi - viBefore) - (t.gbDe - deBefore));
        copyLog(d, logName(game_, deal_));
        // Boxes get this far only with keepGoing, as boxOpened otherwise ends the program. Taking
        // them empties the record, so the next deal is not blamed for them.
        QStringList problems = dialogs_.take();
        for (QString& p : problems) p.prepend(QStringLiteral("message box: "));
        if (options_.check) {
            const driver::DealLog& deal = game.addDeal(d.logFileLines());
            problems << deal.problems << driver::compareWithTable(deal, t);
        }
        const bool over = t.ViWonGame || t.DeWonGame;
        // The winner is worked out from the logs alone, with 1 for Vi, 2 for De and 0 while the
        // game goes on, and must agree with the table's flags.
        if (options_.check && game.winner() != (t.ViWonGame ? 1 : t.DeWonGame ? 2 : 0))
            problems << QStringLiteral("the table %1; the log's totals say otherwise (Vi %2, De %3)")
                            .arg(over ? QStringLiteral("ended the game") : QStringLiteral("goes on"))
                            .arg(game.totalVi())
                            .arg(game.totalDe());
        if (over) {
            // A fresh registry per game: the winner has one game won, the other none.
            const QString won = winsText(t.ViWonGame ? Settings::kTotalVi : Settings::kTotalDe);
            const QString lost = winsText(t.ViWonGame ? Settings::kTotalDe : Settings::kTotalVi);
            // The expected text for one win has a leading space; comparing with a plain "1" would
            // fail every finished game.
            if (won != QLatin1String(" 1") || lost != Settings::kZero)
                problems << QStringLiteral("games won in the registry: winner \"%1\", loser \"%2\"").arg(won, lost);
        }
        // Comes before the wins are counted, so a game that fails in its last deal adds to neither
        // side's wins.
        if (!problems.isEmpty()) {
            fail(QStringLiteral("the deal's log is not sound"), problems);
            sound = false;
            break;
        }
        if (over) {
            (t.ViWonGame ? figures_.viWins : figures_.deWins) += 1;
            // Set-up A plays Vi unless the sides are swapped.
            figures_.setupWins[(t.ViWonGame != swapped(index)) ? 0 : 1] += 1;
            if (options_.verbose)
                print(QStringLiteral("game %1 (seed %2%3): %4 deals, Vi %5 : De %6, %7 won")
                          .arg(game_)
                          .arg(seed)
                          .arg(swapped(index) ? QStringLiteral(", sides swapped") : QString())
                          .arg(deal_)
                          .arg(t.gbVi)
                          .arg(t.gbDe)
                          .arg(t.ViWonGame ? QStringLiteral("Vi") : QStringLiteral("De")));
            break;
        }
        // Reached only when the deal was sound and the game goes on; it answers the StopRunda wait
        // at which playDeal stopped.
        d.clickToContinue();
    }
    figures_.virtualMs += d.now();
    current_ = nullptr;
    return sound;
}

// In a swapped game A sits on De's side, so the sign turns: a Vi net of -6 counts as +6 for A. The
// square is summed alongside because the spread between deals cannot be recovered from the sum
// alone.
void Match::countNet(bool sidesSwapped, int viNet) {
    const double net = sidesSwapped ? -viNet : viNet;
    figures_.setupNet += net;
    figures_.setupNetSquares += net * net;
}

// Returns 0 when no game failed, 1 when the log folder cannot be made and 2 when a game failed.
// Without keepGoing the first failed game ends the run, and the figures then cover only the games
// played so far.
int Match::run() {
    if (!options_.logs.isEmpty() && !QDir().mkpath(options_.logs)) {
        print(QStringLiteral("cannot make the log folder %1").arg(options_.logs));
        return 1;
    }
    // The service gets a pointer to a member, so it is withdrawn again before run returns and
    // cannot outlast this object.
    platform::setDialogs(&dialogs_);
    QElapsedTimer clock;
    clock.start();
    for (int g = 0; g < totalGames(); ++g) {
        const bool sound = playGame(g);
        (sound ? figures_.games : figures_.failedGames) += 1;
        showProgress(g + 1);
        if (!sound && !options_.keepGoing) break;
    }
    progress_.finish();
    figures_.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    platform::setDialogs(nullptr);
    return figures_.failedGames == 0 ? 0 : 2;
}

// The win counts cover sound games only, so they add up to done less the failed games.
void Match::showProgress(int done) {
    const Figures& f = figures_;
    QString text = QStringLiteral("won by Vi %1, De %2").arg(f.viWins).arg(f.deWins);
    if (options_.swap) text += QStringLiteral("; by A %1, B %2").arg(f.setupWins[0]).arg(f.setupWins[1]);
    if (f.failedGames > 0) text += QStringLiteral("; failed %1").arg(f.failedGames);
    progress_.update(done, text);
}

QString Match::summary() const {
    const Figures& f = figures_;
    // Shares are taken of the games won rather than of all games started, so failed games do not
    // lower either side's share.
    const int decided = f.viWins + f.deWins;
    QString sides;
    // With swap each set-up has played both sides, so the shares of A and B are listed apart from
    // those of Vi and De. Without it set-up and side are the same, and two lines are enough.
    if (options_.swap) {
        for (int s = 0; s < 2; ++s)
            sides += QStringLiteral("%1 (%2) %3\n")
                         .arg(s == 0 ? QStringLiteral("A") : QStringLiteral("B"), setupText(options_.sides[s]),
                              shareText(f.setupWins[s], decided));
        sides += QStringLiteral("Vi (A in games 1-%1, B after) %2\nDe %3\n")
                     .arg(options_.games)
                     .arg(shareText(f.viWins, decided), shareText(f.deWins, decided));
    } else {
        sides = QStringLiteral("Vi (%1) %2\nDe (%3) %4\n")
                    .arg(setupText(options_.sides[0]), shareText(f.viWins, decided), setupText(options_.sides[1]),
                         shareText(f.deWins, decided));
    }
    sides += netText(options_.swap ? QStringLiteral("A minus B") : QStringLiteral("Vi minus De"), f.setupNet, f.setupNetSquares, f.deals) + QLatin1Char('\n');
    // Guards the division when summary is called before run has measured any time.
    const double perSecond = figures_.seconds > 0 ? figures_.games / figures_.seconds : 0.0;
    return sides + QStringLiteral("games %1, deals %2, seconds %3, games per second %4, won by Vi %5, won by De %6, failed %7, virtual hours %8\n"
                          "human bids %9 (%10 without an open suggestion), human cards %11 (%12 without a suggested trump)")
        .arg(figures_.games)
        .arg(figures_.deals)
        .arg(figures_.seconds, 0, 'f', 2)
        .arg(perSecond, 0, 'f', 2)
        .arg(figures_.viWins)
        .arg(figures_.deWins)
        .arg(figures_.failedGames)
        .arg(static_cast<double>(figures_.virtualMs) / 3.6e6, 0, 'f', 1)
        .arg(figures_.humanBids)
        .arg(figures_.humanBidsUnsuggested)
        .arg(figures_.humanCards)
        .arg(figures_.humanCardsUnsuggested);
}

}  // namespace matchrunner
