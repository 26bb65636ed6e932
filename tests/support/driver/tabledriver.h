#pragma once
// The headless table driver: one table window under virtual time, in a
// working folder of its own that holds a copy of the game's data files. It
// advances time tick by tick, reports each point where the game waits for
// the user, answers it as a user would (through a pluggable policy) and
// reads the game log.
//
// The answers go through the same mouse events a user makes: a press and a
// release on a bid button or a suit button, a click on a card of the human's
// hand, a click on the table background.
//
// Needs a QApplication. Virtual time is switched on if it is not already on;
// message boxes go to whatever dialog service is installed (a test's
// scripted dialogs), or to the driver's own scripted dialogs when asked.

#include "platform/dialogs.h"
#include "table/main.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace driver {

// Where the game waits for the user.
enum class Wait {
    None,         // nothing: the game goes on by itself (or has stopped)
    BidPanel,     // the human's bid: the bid panel is open
    SuitButtons,  // the human names trump: the suit buttons are shown
    WaitKor,      // "WAIT_KOR": click to go on to buying
    StopRunda,    // "STOP_RUNDA" / the points animation: click for the next deal
    HumanCard,    // the human's card is awaited
};
QString waitName(Wait w);

// One wait as it appeared.
struct WaitRecord {
    Wait wait = Wait::None;
    qint64 atMs = 0;         // virtual time when it appeared
    int gameStatus = 0;      // myGameStatus then
};

class TableDriver {
public:
    struct Options {
        QString dataDir;              // copied into the working folder; empty: none
        // Data folders of a side's own (index: Side, 0 Vi, 1 De): that side's
        // seats take their play rules, bid rules and bid base from it, a file
        // it lacks from dataDir (sidedata.h). Empty: the side plays with
        // dataDir's files as the game does.
        std::array<QString, 2> sideDataDir;
        QString workDir;              // empty: a temporary folder of the driver's own
        bool isolateRegistry = true;  // registry files inside the working folder
        bool scriptedDialogs = false; // install (and own) scripted dialogs answering OK/Yes
        // Keep the logged lines of the current deal only (a long run: the
        // match runner); otherwise every line since the table was made.
        bool currentDealLogOnly = false;
    };

    // Answers a wait; returns false when it chose not to answer.
    using Policy = std::function<bool(TableDriver&, Wait)>;

    explicit TableDriver(const Options& options);
    explicit TableDriver(const QString& dataDir);
    ~TableDriver();
    TableDriver(const TableDriver&) = delete;
    TableDriver& operator=(const TableDriver&) = delete;

    Main& table() { return *table_; }
    QString workDir() const { return workDir_; }
    platform::ScriptedDialogs* ownDialogs() { return ownDialogs_.get(); }

    // ---- time ----
    qint64 now() const;
    // Fires the next due timer (one tick); false when no timer is enabled.
    bool step();
    // Fires the next due timer and returns it (nullptr when none is enabled).
    platform::VbTimer* stepTimer();
    // Steps until timer has ticked once (answering nothing); false when it
    // does not tick within maxSteps ticks of any timer.
    bool stepUntilTick(const platform::VbTimer& timer, int maxSteps = 1000);
    void advance(qint64 ms);

    // ---- waits ----
    Wait currentWait() const;
    const std::vector<WaitRecord>& waits() const { return waits_; }

    // ---- answers, as a user ----
    // Press and release on bid button index (0 pass, i the bid i + 5).
    void pressBid(int index);
    // Press and release on the suit button of a suit code (1, 2, 4, 8).
    void chooseSuit(std::int32_t farg);
    // A click on the table background (press and release).
    void clickToContinue();
    // A click on the card at a 1-based position of the human's hand.
    void clickCard(int position);
    // The bid button marked as the suggestion, or -1.
    int suggestedBidButton() const;

    // ---- policy ----
    void setPolicy(Policy policy) { policy_ = std::move(policy); }
    // Bids the suggested bid when it is open (else passes), names the suit
    // of its bid (else its longest), clicks the first trump of its hand and
    // clicks to continue.
    static Policy defaultPolicy();
    // The human seat plays its own suggestions: the suggested bid (else a
    // pass), the suit of its bid (else its longest), and, once the play
    // suggestion has been shown, the suggested card (else its first trump);
    // it clicks to continue at every wait for a click.
    static Policy suggestionPolicy();
    // The 1-based position of the card the engine suggests to the human
    // seat when that card is a trump of the human's hand, else -1.
    int suggestedCard() const;
    // The 1-based position of the first trump of the human's hand, or -1.
    int firstTrump() const;
    // True while the suggestion stages of the human's turn are pending on
    // Timer1 ("Suggest", "Suggest1", "SuggestOK").
    bool suggestionPending() const;

    // ---- running ----
    // Steps time until pred holds, answering every wait through the policy.
    // False when maxMs of virtual time pass first.
    bool runUntil(const std::function<bool()>& pred, qint64 maxMs);
    // Steps time, answering nothing, until a wait appears; returns it, or
    // Wait::None when maxMs pass first.
    Wait runUntilWait(qint64 maxMs);
    // Steps time until myGameStatus equals status (answering waits).
    bool runUntilStatus(int status, qint64 maxMs);

    // ---- the game log ----
    // Every line logged since the table was created, in order (since the
    // current deal's log file began with currentDealLogOnly).
    const QStringList& logLines() const { return logLines_; }
    // The virtual time each of those lines was logged at.
    const std::vector<qint64>& logTimes() const { return logTimes_; }
    // Time the first line equal to text was logged at, or -1.
    qint64 timeOfLog(const QString& text) const;
    // The lines of the log file as it stands (the latest deal).
    QStringList logFileLines() const;
    QString logFilePath() const;

private:
    void create(const Options& options);
    void noteWait();
    void sendClick(QWidget* w, QPoint pos);
    void sendPress(QWidget* w, QPoint pos);
    void sendRelease(QWidget* w, QPoint pos);

    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<platform::ScriptedDialogs> ownDialogs_;
    bool registryIsolated_ = false;
    QString workDir_;
    std::unique_ptr<Main> table_;
    Policy policy_;
    std::vector<WaitRecord> waits_;
    Wait lastWait_ = Wait::None;
    QStringList logLines_;
    std::vector<qint64> logTimes_;
};

}  // namespace driver
