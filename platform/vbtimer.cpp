/*
 * Drives timers from a single-shot QTimer or from a simulated clock; the global mode at
 * construction decides, and afterwards a null qtimer_ marks a timer as virtual. Both kinds end in
 * tick(), which calls onTick or, while a ModalScope is open, parks the timer in g_held until the
 * last scope closes.
 */
#include "platform/vbtimer.h"

#include <QTimer>
#include <algorithm>
#include <atomic>

namespace platform {

namespace {
TimeMode g_mode = TimeMode::Real;
// Atomic: a tool that plays deals on worker threads may show (record) a
// box there; only the window thread ever holds ticks.
std::atomic<int> g_modalDepth{0};
std::vector<VbTimer*> g_held;
}  // namespace

void setTimeMode(TimeMode mode) { g_mode = mode; }
TimeMode timeMode() { return g_mode; }

VbTimer::VbTimer(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
    if (g_mode == TimeMode::Real) {
        qtimer_ = new QTimer(this);
        connect(qtimer_, &QTimer::timeout, this, [this] { tick(); });
    } else {
        VirtualClock::instance().add(this);
    }
}

VbTimer::~VbTimer() {
    // The clock and g_held keep raw pointers without owning them, so the timer takes itself out of
    // both.
    if (!qtimer_) VirtualClock::instance().remove(this);
    g_held.erase(std::remove(g_held.begin(), g_held.end(), this), g_held.end());
}

void VbTimer::setInterval(int ms) {
    interval_ = ms;
    if (qtimer_ && enabled_) {
        // A QTimer restarts when its interval changes; keep the countdown
        // running by applying the new period from the next timeout on.
        const int left = qtimer_->remainingTime();
        qtimer_->stop();
        qtimer_->setSingleShot(true);
        // With 300 ms left, setInterval(50) still waits the 300, and tick() then arms 50.
        // remainingTime is -1 for a stopped timer, hence the lower bound of 0. A virtual timer
        // needs nothing here, as its dueAt_ stays put.
        qtimer_->start(std::max(0, left));
    }
}

void VbTimer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) restartCountdown();
    else if (qtimer_) qtimer_->stop();
}

void VbTimer::restartCountdown() {
    if (qtimer_) {
        armReal();
    } else {
        dueAt_ = VirtualClock::instance().now() + std::max(1, interval_);
    }
}

void VbTimer::armReal() {
    qtimer_->stop();
    qtimer_->setSingleShot(true);
    qtimer_->start(std::max(1, interval_));
}

void VbTimer::tick() {
    if (ModalScope::active()) {
        ModalScope::holdTick(this);
        return;
    }
    // Armed before the handler runs, so a handler that disables or restarts the timer has the last
    // word. A held tick returns above without arming.
    if (qtimer_ && enabled_) armReal();  // next period with the current interval
    if (onTick) onTick();
}

VirtualClock& VirtualClock::instance() {
    static VirtualClock clock;
    return clock;
}

void VirtualClock::add(VbTimer* t) { timers_.push_back(t); }

void VirtualClock::remove(VbTimer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void VirtualClock::reset() { now_ = 0; }

VbTimer* VirtualClock::nextDue() const {
    VbTimer* best = nullptr;
    for (VbTimer* t : timers_) {
        if (!t->enabled_) continue;
        // The strict comparison lets the timer added first win a tie.
        if (!best || t->dueAt_ < best->dueAt_) best = t;
    }
    return best;
}

qint64 VirtualClock::untilNext() const {
    VbTimer* t = nextDue();
    return t ? std::max<qint64>(0, t->dueAt_ - now_) : -1;
}

bool VirtualClock::step(VbTimer** fired) {
    VbTimer* t = nextDue();
    if (!t) return false;
    now_ = std::max(now_, t->dueAt_);
    // Set before tick() so that the handler can still change it, and at least 1 ms ahead: with an
    // interval of 0 the timer would stay due and advance() would not end.
    t->dueAt_ = now_ + std::max(1, t->interval_);
    if (fired) *fired = t;
    t->tick();
    return true;
}

void VirtualClock::advance(qint64 ms) {
    const qint64 end = now_ + ms;
    for (;;) {
        VbTimer* t = nextDue();
        if (!t || t->dueAt_ > end) break;
        step();
    }
    now_ = end;
}

ModalScope::ModalScope() { ++g_modalDepth; }

ModalScope::~ModalScope() {
    if (--g_modalDepth > 0 || g_held.empty()) return;
    std::vector<VbTimer*> held;
    // Swapped out first, so a handler that opens another box parks ticks in a fresh list and not
    // in the one being walked.
    held.swap(g_held);
    for (VbTimer* t : held) t->tick();
}

bool ModalScope::active() { return g_modalDepth > 0; }

void ModalScope::holdTick(VbTimer* t) {
    // One entry per timer: several ticks due during one box are delivered as one.
    if (std::find(g_held.begin(), g_held.end(), t) == g_held.end()) g_held.push_back(t);
}

}  // namespace platform
