/*
 * Lets the user choose a log file and writes the choice straight into the caller's string. The
 * constructor builds the controls and links the folder list to the file list, so a new folder
 * refills the files. pick() runs one dialog, through a driver if one is set and else through its
 * own event loop, and the result is in the string when it returns.
 */
#include "gamelog/openlogdialog.h"

#include "gamelog/folderlist.h"
#include "platform/vbtimer.h"

#include <QDir>
#include <QPushButton>

namespace {

// A function-local static is built on first use, so setDriver() and pick() share one slot whatever
// the start-up order.
OpenLogDialog::Driver& driverSlot() {
    static OpenLogDialog::Driver d;
    return d;
}

// Adding half a pixel before the integer division rounds to the nearest pixel for values from zero
// up: 7 twips give 14 / 15 = 0, 8 give 15 / 15 = 1.
int px(int twips) { return (twips + OpenLogDialog::kTwipsPerPixel / 2) / OpenLogDialog::kTwipsPerPixel; }

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

}  // namespace

OpenLogDialog::OpenLogDialog(QString& logFilePath, QWidget* owner) : QDialog(owner), logFilePath_(logFilePath) {
    setObjectName(QStringLiteral("frmOpenFile"));
    setWindowTitle(QStringLiteral("Select log file..."));
    setModal(true);
    setFixedSize(px(9270), px(4725));

    Dir1 = new FolderListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    placeTwips(Dir1, 240, 240, 2655, 3465);
    File1 = new FileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 3000, 240, 6015, 3405);
    File1->setPattern(QStringLiteral("*.txt"));

    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 8040, 3960, 975, 495);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 6720, 3960, 975, 495);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Connected before the first setPath, so a change reported by that call already reaches File1.
    Dir1->onChange = [this] { Dir1_Change(); };
    Dir1->setPath(QDir::currentPath());
}

void OpenLogDialog::Dir1_Change() { File1->setPath(Dir1->Path()); }

void OpenLogDialog::Command2_Click() {
    const QString folder = Dir1->Path();
    const QString name = File1->FileName();
    // A folder that already ends in the separator takes no second one: "/" and "a.txt" give
    // "/a.txt".
    if (name.isEmpty())
        logFilePath_.clear();
    else if (folder.endsWith(QDir::separator()))
        logFilePath_ = folder + name;
    else
        logFilePath_ = folder + QDir::separator() + name;
    accept();
}

void OpenLogDialog::Command1_Click() { reject(); }

void OpenLogDialog::pick(QString& logFilePath, QWidget* owner) {
    OpenLogDialog dialog(logFilePath, owner);
    const platform::ModalScope modal;
    if (driverSlot())
        driverSlot()(dialog);
    else
        dialog.exec();
}

void OpenLogDialog::setDriver(Driver driver) { driverSlot() = std::move(driver); }
