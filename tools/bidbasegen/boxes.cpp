/*
 * Answers each dialog call at once, without waiting for a user, after handing its text to stop(),
 * where the first reason is kept for first() to return.
 */
#include "boxes.h"

int StoppingDialogs::msgBox(const QString& text, int style, const QString& title) {
    stop(title.isEmpty() ? QStringLiteral("message box: ") + text : QStringLiteral("message box ") + title +
                                                                        QStringLiteral(": ") + text);
    // The low three bits of style select the buttons; other style bits must not affect the answer.
    const int buttons = style & 7;
    return (buttons == platform::mb::YesNo || buttons == platform::mb::YesNoCancel) ? platform::mb::Yes
                                                                                     : platform::mb::Ok;
}

QString StoppingDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    (void)title;
    stop(QStringLiteral("input box: ") + prompt);
    return defaultText;
}

void StoppingDialogs::stop(const QString& why) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Later reasons still set the flag but leave the first text in place.
    if (first_.isEmpty()) first_ = why;
    stopped_.store(true, std::memory_order_relaxed);
}

QString StoppingDialogs::first() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return first_;
}
