#pragma once
// The open-log dialog ("Select log file..."): a folder list and a list of
// the folder's "*.txt" files, both starting at the current folder, with OK
// and Cancel. OK chooses the selected file (the folder and its name), or no
// file when none is selected; Cancel leaves the earlier choice. The chosen
// path may be anywhere the user goes; it is only ever opened for reading.

#include <QDialog>
#include <QString>
#include <functional>

class FolderListBox;
class FileListBox;
class QPushButton;

class OpenLogDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;

    // logFilePath is the caller's chosen path: OK writes it, Cancel keeps it.
    OpenLogDialog(QString& logFilePath, QWidget* owner);

    FolderListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QPushButton* Command2 = nullptr;  // "OK"
    QPushButton* Command1 = nullptr;  // "Cancel"

    // The folder list changed: the file list follows it.
    void Dir1_Change();
    // OK: the path of the selected file (empty when none), then closes.
    void Command2_Click();
    // Cancel: closes; the chosen path keeps its value.
    void Command1_Click();

    // Shows the dialog modal, owned by owner, and returns when it closes
    // (the game's timers hold their ticks meanwhile).
    static void pick(QString& logFilePath, QWidget* owner);

    // A test (or the headless driver) acts as the user on the dialog pick()
    // builds, instead of the dialog's own event loop; it must close the
    // dialog with OK or Cancel. Empty: the real modal loop.
    using Driver = std::function<void(OpenLogDialog&)>;
    static void setDriver(Driver driver);

private:
    QString& logFilePath_;
};
