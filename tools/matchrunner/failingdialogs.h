#pragma once
// The dialog service of a headless run: the game shows no message box in a
// sound game, so every box is a failure. Each one is recorded and handed to
// a callback (which may end the program); the box itself answers OK (Yes for
// a question) so that a run asked to go on can go on.

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace matchrunner {

class FailingDialogs : public platform::DialogService {
public:
    // Called with the box's text (and title) as it opens.
    std::function<void(const QString& text, const QString& title)> onBox;

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    // Boxes seen since the last take, as "title: text".
    QStringList take();

private:
    QStringList seen_;
};

}  // namespace matchrunner
