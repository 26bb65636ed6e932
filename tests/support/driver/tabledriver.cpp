/*
 * Builds one table window on the virtual clock and plays the user's part in it. Construction
 * prepares the working folder, registry files and dialogs before the table exists, and hooks the
 * log so that each line is kept with its time. After every tick and click the table's timer tags,
 * buttons and status are read again to tell what it waits for, and a change is recorded. runUntil
 * ties this together: the policy answers a wait with mouse events, and the clock steps when there
 * is nothing to answer or the answer changed nothing.
 */
#include "tests/support/driver/tabledriver.h"

#include "tests/support/driver/sidedata.h"

#include "platform/registry.h"
#include "platform/vbtimer.h"
#include "table/bidpanel.h"
#include "table/paintedbox.h"
#include "table/tableimage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextStream>

namespace driver {

namespace {

// isHidden() is false for a child that was not itself hidden, even when its window is not on
// screen; isVisible() would depend on the window. Null counts as not shown, so suitButton's result
// can be passed in unchecked.
bool shown(const QWidget* w) { return w && !w->isHidden(); }

// The suit buttons by suit code.
TableImage* suitButton(Main& t, std::int32_t farg) {
    switch (farg) {
    case 1: return t.ImgKlUp;
    case 2: return t.ImgRuUp;
    case 4: return t.ImgHjUp;
    case 8: return t.ImgSpUp;
    default: return nullptr;
    }
}

// Exactly one suit: 0 or a combination such as 3 (1 and 2) fails.
bool isSuitCode(std::int32_t f) { return f == 1 || f == 2 || f == 4 || f == 8; }

void copyDataFiles(const QString& from, const QString& to) {
    if (from.isEmpty()) return;
    const QDir src(from);
    for (const QFileInfo& fi : src.entryInfoList(QDir::Files)) {
        const QString target = QDir(to).filePath(fi.fileName());
        // QFile::copy refuses to overwrite, so a file left in a reused folder has to go first.
        QFile::remove(target);
        QFile::copy(fi.absoluteFilePath(), target);
    }
}

}  // namespace

QString waitName(Wait w) {
    switch (w) {
    case Wait::None: return QStringLiteral("none");
    case Wait::BidPanel: return QStringLiteral("bid panel");
    case Wait::SuitButtons: return QStringLiteral("suit buttons");
    case Wait::WaitKor: return QStringLiteral("WAIT_KOR");
    case Wait::StopRunda: return QStringLiteral("STOP_RUNDA");
    case Wait::HumanCard: return QStringLiteral("human card");
    }
    return QString();
}

TableDriver::TableDriver(const Options& options) { create(options); }

TableDriver::TableDriver(const QString& dataDir) {
    Options o;
    o.dataDir = dataDir;
    create(o);
}

void TableDriver::create(const Options& options) {
    // When time is already virtual the clock runs on from where it stands, so recorded times need
    // not start at 0.
    if (platform::timeMode() != platform::TimeMode::Virtual) platform::setTimeMode(platform::TimeMode::Virtual);
    workDir_ = options.workDir;
    if (workDir_.isEmpty()) {
        // The folder is deleted with tmp_, which is declared before table_ and so outlives it. A
        // folder named in the options is left in place.
        tmp_ = std::make_unique<QTemporaryDir>();
        workDir_ = tmp_->path();
    }
    QDir().mkpath(workDir_);
    copyDataFiles(options.dataDir, workDir_);
    if (options.isolateRegistry) {
        platform::Registry::setLocations(QDir(workDir_).filePath(QStringLiteral("user.ini")),
                                         QDir(workDir_).filePath(QStringLiteral("machine.ini")));
        registryIsolated_ = true;
    }
    if (options.scriptedDialogs) {
        // The dialog service gets a bare pointer; ownership stays here, and the destructor unhooks
        // it before the object dies.
        ownDialogs_ = std::make_unique<platform::ScriptedDialogs>();
        ownDialogs_->defaultAnswer = platform::mb::Yes;
        platform::setDialogs(ownDialogs_.get());
    }
    policy_ = defaultPolicy();

    // The table takes its working folder from the current directory when it
    // starts; the process's own current directory is given back at once.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workDir_);
    const bool currentDealOnly = options.currentDealLogOnly;
    // table_ is still null until Main's constructor has returned, so the callback works on the m
    // it is handed.
    table_ = std::make_unique<Main>(nullptr, [this, currentDealOnly](Main& m) {
        m.logSink().observer = [this, currentDealOnly, &m](const QString& line) {
            // A line that finds the file closed starts the next deal's file.
            if (currentDealOnly && !m.logSink().isOpen()) {
                logLines_.clear();
                logTimes_.clear();
            }
            // Lines and times grow and are cleared together: entry i of one belongs to entry i of
            // the other, which timeOfLog relies on.
            logLines_.append(line);
            logTimes_.push_back(now());
        };
    });
    QDir::setCurrent(previous);
    // The set-up has named the seats' files; no seat has read one yet.
    for (const Side side : {Side::Vi, Side::De}) {
        const QString& dir = options.sideDataDir[static_cast<std::size_t>(side)];
        if (!dir.isEmpty()) useSideData(*table_, workDir_, side, dir, options.dataDir);
    }
    // Records a wait that the set-up itself has already reached, before any tick.
    noteWait();
}

// The table goes first, while the dialogs and registry files it was built with are still in place.
// Only what this driver installed is undone.
TableDriver::~TableDriver() {
    table_.reset();
    if (ownDialogs_) platform::setDialogs(nullptr);
    if (registryIsolated_) platform::Registry::resetLocations();
}

// ---------------------------------------------------------------- time

qint64 TableDriver::now() const { return platform::VirtualClock::instance().now(); }

bool TableDriver::step() { return stepTimer() != nullptr; }

// Looks for a new wait after each single tick, so one that lasts only until the next tick is still
// recorded.
platform::VbTimer* TableDriver::stepTimer() {
    platform::VbTimer* fired = nullptr;
    if (!platform::VirtualClock::instance().step(&fired)) fired = nullptr;
    noteWait();
    return fired;
}

bool TableDriver::stepUntilTick(const platform::VbTimer& timer, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        platform::VbTimer* fired = stepTimer();
        if (!fired) return false;
        if (fired == &timer) return true;
    }
    return false;
}

// Goes tick by tick so that waits on the way are noted. From 100 with ms 50 and a timer due every
// 20, it fires at 120 and 140, then moves the last 10 without a tick. A timer due exactly at the
// end still fires.
void TableDriver::advance(qint64 ms) {
    const qint64 end = now() + ms;
    while (platform::VirtualClock::instance().untilNext() >= 0 && now() + platform::VirtualClock::instance().untilNext() <= end)
        step();
    if (now() < end) platform::VirtualClock::instance().advance(end - now());
    noteWait();
}

// ---------------------------------------------------------------- waits

Wait TableDriver::currentWait() const {
    // The order decides when several conditions hold: a WAIT_KOR tag wins over visible suit
    // buttons, and those win over the bid panel. An unloaded table is asked nothing further.
    Main& t = *table_;
    if (t.unloaded()) return Wait::None;
    if (t.Timer1.Tag == QLatin1String("WAIT_KOR")) return Wait::WaitKor;
    if (t.Timer1.Tag == QLatin1String("STOP_RUNDA") || t.Timer3.Tag == QLatin1String("ANIMATE"))
        return Wait::StopRunda;
    for (std::int32_t f : {1, 2, 4, 8})
        if (shown(suitButton(t, f))) return Wait::SuitButtons;
    // One visible button is enough, but any tag on Timer1 rules the bid panel out, even with its
    // buttons shown.
    if (t.myGameStatus == StatusBidding && t.attBjuda == 0 && t.Timer1.Tag.isEmpty()) {
        for (PaintedBox* b : t.PBBid)
            if (shown(b)) return Wait::BidPanel;
    }
    if (t.myGameStatus == StatusPlayStart && t.Hand[0]->HandAktivitat() == 1) return Wait::HumanCard;
    return Wait::None;
}

// Records changes, not states: None, BidPanel, BidPanel, None, BidPanel gives two records.
// lastWait_ must also take None, or the second bid would be missed.
void TableDriver::noteWait() {
    const Wait w = currentWait();
    if (w != lastWait_ && w != Wait::None) waits_.push_back({w, now(), table_->myGameStatus});
    lastWait_ = w;
}

// ---------------------------------------------------------------- answers

void TableDriver::sendPress(QWidget* w, QPoint pos) {
    // sendEvent runs the handler before it returns, so no event loop is needed. As Qt reports it,
    // the left button is among the held buttons on a press and no longer on a release.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void TableDriver::sendRelease(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void TableDriver::sendClick(QWidget* w, QPoint pos) {
    sendPress(w, pos);
    sendRelease(w, pos);
    noteWait();
}

// An index out of range or a hidden button sends nothing, as a user could not press it either.
void TableDriver::pressBid(int index) {
    if (index < 0 || index >= BidPanel::kButtons) return;
    PaintedBox* b = table_->PBBid[index];
    if (!shown(b)) return;
    sendClick(b, b->rect().center());
}

void TableDriver::chooseSuit(std::int32_t farg) {
    TableImage* b = suitButton(*table_, farg);
    if (!shown(b)) return;
    sendClick(b, b->rect().center());
}

void TableDriver::clickToContinue() {
    // The top left corner of the table is bare.
    sendClick(table_.get(), QPoint(3, 3));
}

void TableDriver::clickCard(int position) {
    KortHand* h = table_->Hand[0];
    if (position < 1 || position > h->AntalKort()) return;
    Kort* c = h->colHand.item(position);
    if (!c) return;
    // colHand counts from 1 and drawPos from 0: position 2 reads item(2) but is drawn at
    // drawPos(1).
    const QPoint at = h->drawPos(position - 1, *c) + QPoint(3, h->cardHeight() / 2);
    sendClick(h, at);
}

int TableDriver::suggestedBidButton() const {
    int marked = -1;
    for (int i = 0; i < BidPanel::kButtons; ++i)
        if (table_->PBBid[i] && table_->PBBid[i]->Tag == BidPanel::kSuggestTag) marked = i;
    return marked;
}

TableDriver::Policy TableDriver::defaultPolicy() {
    return [](TableDriver& d, Wait w) -> bool {
        Main& t = d.table();
        switch (w) {
        case Wait::BidPanel: {
            const int s = d.suggestedBidButton();
            // s is tested first because -1 must not index PBBid. Without an open suggestion,
            // button 0 passes.
            const bool open = s >= 0 && BidPanel::isOpen(s, t.gbHogstaBudet) && shown(t.PBBid[s]);
            d.pressBid(open ? s : 0);
            return true;
        }
        case Wait::SuitButtons: {
            std::int32_t farg = t.Hand[0]->MinFarg;
            if (!isSuitCode(farg)) {
                int best = -1;
                for (std::int32_t f : {1, 2, 4, 8}) {
                    const int n = t.Hand[0]->AntalKortIFarg(f);
                    // Strictly greater, so a tie keeps the lower code: counts 3, 4, 4, 1 for codes
                    // 1, 2, 4, 8 choose 2.
                    if (n > best) {
                        best = n;
                        farg = f;
                    }
                }
            }
            d.chooseSuit(farg);
            return true;
        }
        case Wait::WaitKor:
        case Wait::StopRunda:
            d.clickToContinue();
            return true;
        case Wait::HumanCard: {
            KortHand* h = t.Hand[0];
            for (int i = 1; i <= h->AntalKort(); ++i) {
                if (h->colHand.item(i)->isTrump(t.gbFarg)) {
                    d.clickCard(i);
                    return true;
                }
            }
            return false;
        }
        case Wait::None: return false;
        }
        return false;
    };
}

// The index is checked against the hand before a card is read; -1 sends suggestionPolicy on to
// firstTrump.
int TableDriver::suggestedCard() const {
    const Main& t = *table_;
    const KortHand* h = t.Hand[0];
    const int idx = t.adapter.SuggestedCardIdx;
    if (idx < 1 || idx > h->AntalKort()) return -1;
    return h->colHand.item(idx)->isTrump(t.gbFarg) ? idx : -1;
}

int TableDriver::firstTrump() const {
    const Main& t = *table_;
    const KortHand* h = t.Hand[0];
    for (int i = 1; i <= h->AntalKort(); ++i)
        if (h->colHand.item(i)->isTrump(t.gbFarg)) return i;
    return -1;
}

bool TableDriver::suggestionPending() const {
    const QString& tag = table_->Timer1.Tag;
    return tag == QLatin1String("Suggest") || tag == QLatin1String("Suggest1") || tag == QLatin1String("SuggestOK");
}

TableDriver::Policy TableDriver::suggestionPolicy() {
    // Captured by value below, so the returned policy keeps its own copy. Declining while a
    // suggestion is pending makes runUntil step the clock, which lets Timer1's stages go on.
    Policy base = defaultPolicy();
    return [base](TableDriver& d, Wait w) -> bool {
        if (w != Wait::HumanCard) return base(d, w);
        // A user looks at the suggestion before playing it.
        if (d.suggestionPending()) return false;
        int pos = d.suggestedCard();
        if (pos < 0) pos = d.firstTrump();
        if (pos < 0) return false;
        d.clickCard(pos);
        return true;
    };
}

// ---------------------------------------------------------------- running

bool TableDriver::runUntil(const std::function<bool()>& pred, qint64 maxMs) {
    const qint64 end = now() + maxMs;
    while (!pred()) {
        // The limit is checked before a step, not after: with the end at 1000, a tick from 990 to
        // 1200 still happens, and pred may yet hold then.
        if (now() > end || table_->unloaded()) return false;
        const Wait w = currentWait();
        if (w != Wait::None && policy_ && policy_(*this, w)) {
            noteWait();
            // An answer that changed nothing must not spin: let time go on.
            if (currentWait() != w || pred()) continue;
        }
        // With no timer enabled time cannot move, so pred's present value is the result.
        if (!step()) return pred();
    }
    return true;
}

Wait TableDriver::runUntilWait(qint64 maxMs) {
    // A wait already standing is returned without a step, so calling again without answering gives
    // the same one.
    const qint64 end = now() + maxMs;
    for (;;) {
        const Wait w = currentWait();
        if (w != Wait::None) return w;
        if (now() > end || !step()) return Wait::None;
    }
}

bool TableDriver::runUntilStatus(int status, qint64 maxMs) {
    return runUntil([this, status] { return table_->myGameStatus == status; }, maxMs);
}

// ---------------------------------------------------------------- log

qint64 TableDriver::timeOfLog(const QString& text) const {
    const qsizetype i = logLines_.indexOf(text);
    return i < 0 ? -1 : logTimes_[static_cast<size_t>(i)];
}

// The file is whole for whoever reads it: what the sink gathered since the
// last pause is written first (the driver's virtual time never hands control
// to the event loop).
QString TableDriver::logFilePath() const {
    table_->logSink().flush();
    return table_->logSink().filePath();
}

QStringList TableDriver::logFileLines() const {
    QFile f(logFilePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    // "a\nb\n" splits into a, b and an empty tail, which is dropped; a blank line before it stays.
    // An empty file gives no lines.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace driver
