/*
 * Answers dialogs without showing them: each text is stored, passed to the callback if one is set,
 * and then given a fixed reply.
 */
#include "tools/matchrunner/failingdialogs.h"

namespace matchrunner {

int FailingDialogs::msgBox(const QString& text, int style, const QString& title) {
    seen_ << (title.isEmpty() ? text : title + QStringLiteral(": ") + text);
    if (onBox) onBox(text, title);
    // The low three bits of style select the buttons, so the other flags must be masked off before
    // comparing.
    const int buttons = style & 7;
    return (buttons == platform::mb::YesNo || buttons == platform::mb::YesNoCancel) ? platform::mb::Yes : platform::mb::Ok;
}

QString FailingDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    seen_ << QStringLiteral("input box ") + (title.isEmpty() ? prompt : title + QStringLiteral(": ") + prompt);
    if (onBox) onBox(prompt, title);
    return defaultText;
}

QStringList FailingDialogs::take() {
    QStringList s;
    // The swap empties seen_, so a box is handed out by one take only.
    s.swap(seen_);
    return s;
}

}  // namespace matchrunner
