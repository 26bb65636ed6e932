// The open-log dialog: its folder and file lists and what OK and Cancel
// leave as the chosen log file.
#include "gamelog/openlogdialog.h"

#include "gamelog/folderlist.h"
#include "platform/vbtimer.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

// Drives the open-log dialog against a small folder tree that the fixture builds and makes the
// current folder. The dialog receives a reference to the chosen path, and the tests look at what
// is left in it after OK (Command2) or Cancel (Command1). A change in the folder list Dir1 has to
// carry over to the file list File1 before a file can be picked. Most tests build the dialog
// directly; the last goes through pick, with a driver function in place of the user.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Rows are trimmed, so spaces in front of a folder name do not matter to the comparison.
QStringList listed(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text().trimmed();
    return out;
}

// Does not create folders, and a failed open goes unnoticed, so the folder has to exist
// beforehand.
void touch(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("x\n");
}

// A working folder with logs, other files and a sub-folder; the dialog
// starts there.
class OpenLog : public ::testing::Test {
protected:
    // The old folder is noted before setCurrent changes it, and "older" is made before the loop
    // puts deal2.txt in it.
    OpenLog() : oldCurrent(QDir::currentPath()), root(QDir(testenv::tempDir()).absolutePath()) {
        QDir(root).mkpath(QStringLiteral("older"));
        for (const char* name : {"Zavrolog.txt", "notes.TXT", "picture.bmp", "older/deal2.txt"})
            touch(root + QLatin1Char('/') + QLatin1String(name));
        QDir::setCurrent(root);
    }
    // The current folder and the driver belong to the whole process and would reach into later
    // tests. The driver must go for another reason too: it captures locals of a test body that has
    // ended.
    ~OpenLog() override {
        QDir::setCurrent(oldCurrent);
        OpenLogDialog::setDriver({});
    }
    QString native(const QString& path) const { return QDir::toNativeSeparators(path); }

    QString oldCurrent;
    QString root;
};

TEST_F(OpenLog, BothListsStartAtTheCurrentFolderAndListOnlyTextFiles) {
    QString chosen;
    OpenLogDialog dialog(chosen, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select log file..."));
    EXPECT_EQ(dialog.Dir1->Path(), native(root));
    EXPECT_EQ(dialog.File1->Path(), native(root));
    // The ending is matched without regard to case. So is the order: by plain character codes "Z"
    // would come before "n".
    EXPECT_EQ(listed(*dialog.File1), (QStringList{QStringLiteral("notes.TXT"), QStringLiteral("Zavrolog.txt")}));
    EXPECT_TRUE(dialog.File1->FileName().isEmpty());
    // The folder list shows the path down to here, then the sub-folder.
    EXPECT_EQ(listed(*dialog.Dir1).constLast(), QStringLiteral("older"));
    EXPECT_TRUE(listed(*dialog.Dir1).contains(QDir(root).dirName()));
}

TEST_F(OpenLog, OkChoosesTheSelectedFileOfTheFolderShown) {
    QString chosen = QStringLiteral("earlier.txt");
    OpenLogDialog dialog(chosen, nullptr);
    // A double click on the sub-folder: the file list follows.
    QListWidget* dirs = dialog.Dir1;
    // Sends the signal itself instead of simulating mouse events. The sub-folder is the last row,
    // as the test above checks.
    emit dirs->itemActivated(dirs->item(dirs->count() - 1));
    EXPECT_EQ(dialog.Dir1->Path(), native(root + QStringLiteral("/older")));
    EXPECT_EQ(listed(*dialog.File1), QStringList{QStringLiteral("deal2.txt")});
    // Selecting has to wait until the file list has followed to the sub-folder, as deal2.txt is
    // not in the starting folder.
    ASSERT_TRUE(dialog.File1->selectFile(QStringLiteral("deal2.txt")));
    dialog.Command2->click();
    EXPECT_EQ(chosen, native(root + QStringLiteral("/older/deal2.txt")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OpenLog, AtTheRootNoSecondSeparatorIsAdded) {
    QString chosen;
    OpenLogDialog dialog(chosen, nullptr);
    dialog.Dir1->setPath(QDir::rootPath());
    ASSERT_TRUE(dialog.Dir1->Path().endsWith(QDir::separator()));
    // Adds a row by hand and selects it, so the result does not depend on the files of the
    // machine.
    dialog.File1->addItem(QStringLiteral("x.txt"));  // whatever the root holds
    dialog.File1->setCurrentRow(dialog.File1->count() - 1);
    dialog.Command2_Click();
    // The root path already ends in a separator, so plain joining is expected here, not "//x.txt".
    EXPECT_EQ(chosen, dialog.Dir1->Path() + QStringLiteral("x.txt"));
}

TEST_F(OpenLog, OkWithoutASelectionChoosesNoFileAndCancelKeepsTheEarlierChoice) {
    QString chosen = native(root + QStringLiteral("/Zavrolog.txt"));
    {
        OpenLogDialog dialog(chosen, nullptr);
        // A file is selected before Cancel, to show that a mere selection does not reach chosen.
        ASSERT_TRUE(dialog.File1->selectFile(QStringLiteral("notes.TXT")));
        dialog.Command1->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(chosen, native(root + QStringLiteral("/Zavrolog.txt")));
    {
        OpenLogDialog dialog(chosen, nullptr);
        dialog.Command2->click();
    }
    // OK writes the empty selection over the earlier path, where Cancel left it alone.
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(OpenLog, PickHandsTheModalDialogToTheDriverAndHoldsTheTimers) {
    QString chosen;
    bool modalWhileOpen = false;
    // With a driver set, pick hands it the dialog, so the test does not wait for a user.
    OpenLogDialog::setDriver([&](OpenLogDialog& d) {
        modalWhileOpen = platform::ModalScope::active();
        d.File1->selectFile(QStringLiteral("Zavrolog.txt"));
        d.Command2_Click();
    });
    OpenLogDialog::pick(chosen, nullptr);
    EXPECT_TRUE(modalWhileOpen);
    // The modal state must be over once pick returns, or the timers would stay held.
    EXPECT_FALSE(platform::ModalScope::active());
    EXPECT_EQ(chosen, native(root + QStringLiteral("/Zavrolog.txt")));
}

}  // namespace
