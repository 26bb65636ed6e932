#pragma once
// A timer in the style the game's flow is written against: a Tag text that
// names the pending step, an Interval in milliseconds and an Enabled switch.
//
// In the program a timer runs on a QTimer. Under virtual time (tests, the
// headless driver, benchmarks) no timer ever starts on its own: the
// VirtualClock advances time and fires every timer that falls due, in order.
// While a modal box is open (see ModalScope) a tick that falls due waits
// until the box closes, so no step of the game runs inside another.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QTimer;

namespace platform {

class VirtualClock;

class VbTimer : public QObject {
    Q_OBJECT
public:
    explicit VbTimer(QString name = QString(), QObject* parent = nullptr);
    ~VbTimer() override;

    QString Tag;  // the pending step's word; the empty text means "nothing pending"

    int interval() const { return interval_; }
    // Changes the period; the running countdown is not restarted.
    void setInterval(int ms);

    bool enabled() const { return enabled_; }
    // Enabling a disabled timer starts a full new countdown, so
    // setEnabled(false); setEnabled(true) restarts it.
    void setEnabled(bool on);

    const QString& name() const { return name_; }

    // The tick handler, called once per elapsed interval.
    std::function<void()> onTick;

    // Runs the handler now (as the timer firing would). While a modal box is
    // open the tick is held back and delivered when the last box closes.
    void tick();

    // Virtual-time bookkeeping (used by VirtualClock).
    qint64 dueAt() const { return dueAt_; }

private:
    friend class VirtualClock;
    void armReal();
    void restartCountdown();

    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    bool heldTick_ = false;
    qint64 dueAt_ = 0;
    QTimer* qtimer_ = nullptr;
};

// Global choice of time source, made before any table exists.
enum class TimeMode { Real, Virtual };
void setTimeMode(TimeMode mode);
TimeMode timeMode();

// Virtual time: a test advances it and every due timer fires in due order
// (ties in creation order). Only meaningful in TimeMode::Virtual.
class VirtualClock {
public:
    static VirtualClock& instance();
    qint64 now() const { return now_; }
    // Advances time by ms, firing every timer that falls due on the way.
    void advance(qint64 ms);
    // Advances to the next due timer and fires it; returns false when no
    // enabled timer exists. The fired timer is returned through fired.
    bool step(VbTimer** fired = nullptr);
    // Time until the next enabled timer falls due, or -1 when none.
    qint64 untilNext() const;
    void reset();  // time back to 0 (timers keep existing)

    void add(VbTimer* t);
    void remove(VbTimer* t);

private:
    VbTimer* nextDue() const;
    qint64 now_ = 0;
    std::vector<VbTimer*> timers_;
};

// Marks a modal box as open for its lifetime; ticks due meanwhile wait.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    static bool active();
    static void holdTick(VbTimer* t);
};

}  // namespace platform
