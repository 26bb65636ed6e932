#pragma once
// The message box and input box the game calls. The program installs the
// real one (QMessageBox / QInputDialog); a test installs a ScriptedDialogs
// that records each call and answers from a script, so no test ever blocks.
// While a box is open the game's timers hold their ticks (ModalScope).

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace platform {

// Style bits and results as the game's code uses them.
namespace mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows text with the style bits; returns one of the mb results.
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // Asks for a line of text; the empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
};

// The service in use; by default the real boxes.
DialogService& dialogs();
// Installs a service (not owned); nullptr restores the real boxes.
void setDialogs(DialogService* service);
// Parent window for the real boxes.
void setDialogParent(QWidget* parent);

// Convenience wrappers that open a ModalScope around the call.
int MsgBox(const QString& text, int style = mb::OkOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// Test double: records every call, answers from queues.
class ScriptedDialogs : public DialogService {
public:
    struct Call {
        bool input = false;
        QString text;
        int style = 0;
        QString title;
    };
    std::vector<Call> calls;
    std::deque<int> answers;         // next msgBox results
    std::deque<QString> inputs;      // next inputBox results
    int defaultAnswer = mb::Ok;      // when answers is empty (OK for OK-only boxes)

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;

    // Texts of the message boxes shown so far.
    std::vector<QString> texts() const;
    void clear() { calls.clear(); }
};

}  // namespace platform
