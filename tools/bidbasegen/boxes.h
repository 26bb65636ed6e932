#pragma once
// The dialog service of a generator run. With the shipped rules no message
// box appears; one that does (a rules file that cannot be read, bad content,
// a card the engine cannot play) would otherwise go unseen in millions of
// deals, so the first box stops the run. Boxes may open on any worker
// thread: each is recorded under a lock and answered OK (Yes to a
// question) so the worker can finish its decision and then stop.

#include "platform/dialogs.h"

#include <QString>
#include <atomic>
#include <mutex>

class StoppingDialogs : public platform::DialogService {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    // True once a box appeared (or stop() was called).
    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }
    // Stops the run for another reason, kept as the first text if none yet.
    void stop(const QString& why);
    // The text of the first box (or reason).
    QString first() const;

private:
    mutable std::mutex mutex_;
    QString first_;
    std::atomic<bool> stopped_{false};
};
