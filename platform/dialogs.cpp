/*
 * Routes the game's message and input boxes through one replaceable service. MsgBox and InputBox
 * open a ModalScope and then call whatever dialogs() returns: the installed service, or the Qt
 * boxes when none is set. ScriptedDialogs stands in for them by logging calls and taking replies
 * from queues, without opening a window.
 */
#include "platform/dialogs.h"

#include "platform/vbtimer.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Turns null when the widget is destroyed, so a later box opens without a parent instead of using
// a dead pointer.
QPointer<QWidget> g_parent;

class RealDialogs : public DialogService {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        QMessageBox box(g_parent);
        // Texts can carry words from data files: never let them render as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Velmora") : title);
        // The style packs two choices: 0x70 selects the icon and 0x7 the buttons. Style 52 gives
        // 48 here (Exclamation) and 4 below (YesNo).
        switch (style & 0x70) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (style & 0x7) {
        case mb::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case mb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case mb::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return mb::Yes;
        case QMessageBox::No: return mb::No;
        case QMessageBox::Cancel: return mb::Cancel;
        default: return mb::Ok;
        }
    }

    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        bool ok = false;
        const QString s = QInputDialog::getText(g_parent, title.isEmpty() ? QStringLiteral("Velmora") : title,
                                                prompt, QLineEdit::Normal, defaultText, &ok);
        // Cancelling and accepting an empty line both give an empty text, so isEmpty() cannot tell
        // them apart.
        return ok ? s : QString();
    }
};

RealDialogs g_real;
DialogService* g_service = nullptr;

}  // namespace

DialogService& dialogs() { return g_service ? *g_service : static_cast<DialogService&>(g_real); }
// Calls go straight through this pointer, so the service must outlive its installation.
void setDialogs(DialogService* service) { g_service = service; }
void setDialogParent(QWidget* parent) { g_parent = parent; }

int MsgBox(const QString& text, int style, const QString& title) {
    // Lives until the box has returned; calling dialogs().msgBox directly opens no such scope.
    ModalScope modal;
    return dialogs().msgBox(text, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    ModalScope modal;
    return dialogs().inputBox(prompt, title, defaultText);
}

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title) {
    // Logged before a reply is chosen, so calls answered by the default are recorded too.
    calls.push_back({false, text, style, title});
    if (answers.empty()) return defaultAnswer;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&) {
    calls.push_back({true, prompt, 0, title});
    if (inputs.empty()) return QString();
    QString s = inputs.front();
    inputs.pop_front();
    return s;
}

std::vector<QString> ScriptedDialogs::texts() const {
    std::vector<QString> out;
    for (const Call& c : calls)
        if (!c.input) out.push_back(c.text);
    return out;
}

}  // namespace platform
