// The debug snapshot: what a request logs and captures, and the numbered
// files and the counter a save leaves in the working folder and registry.
#include "gamelog/debugsnapshot.h"

#include "platform/capture.h"
#include "tests/support/testenv.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to sit in the
// namespace of QString. The macros open that namespace when Qt is built inside one and expand to
// nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty text also proves that
// the file exists.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so the text replaces whatever the file held before.
void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
}

// The default tells a counter that was never written from a stored one.
QString counter() {
    return RegGetSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, QStringLiteral("absent"));
}

// A working folder with a game log and a small window to capture.
class Snapshot : public ::testing::Test {
protected:
    // The folder keeps a trailing separator because paths are built from it by plain
    // concatenation. The window is filled with one known green so that a saved picture can be
    // checked by the colour of a pixel.
    Snapshot() : folder(testenv::tempDir() + QDir::separator()) {
        write(folder + QStringLiteral("Zavrolog.txt"), "line one\nline two\n");
        window.resize(64, 48);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(0, 128, 0));
        window.setPalette(p);
    }
    // Queues the answers for the two boxes in the order they are asked, tag first. Logged lines
    // are appended and not cleared between requests, so fixed positions in the list hold only for
    // the first request of a test.
    void request(const QString& tag, const QString& comment) {
        testenv::dialogs().inputs = {tag, comment};
        snapshot.request([this](const QString& l) { logged << l; }, &window);
    }

    QString folder;
    QWidget window;
    gamelog::DebugSnapshot snapshot;
    QStringList logged;
};

TEST_F(Snapshot, ARequestAsksForTagAndCommentLogsTheCommentAndTakesAPicture) {
    // Emptied first, so that an image found afterwards must come from this request.
    platform::clearClipboard();
    request(QStringLiteral("trick3"), QStringLiteral("North should have played the ace"));
    const auto& calls = testenv::dialogs().calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, QStringLiteral("GE EXTRA ATTRIBUT FÖR FILNAMN:"));
    EXPECT_EQ(calls[1].text,
              QStringLiteral("Ge kommentar för log-filen. Denna text skrivs in som kommentar i filen:"));
    EXPECT_EQ(calls[0].title, QStringLiteral("DEBUG"));
    EXPECT_EQ(calls[1].title, QStringLiteral("DEBUG"));
    const QString stars(60, QLatin1Char('*'));
    // The comment is the fourth of the seven lines, at index 3, between the banner and the closing
    // rows of stars.
    EXPECT_EQ(logged, (QStringList{stars, QStringLiteral("***************** DEBUG ************************************"),
                                   stars, QStringLiteral("North should have played the ace"), stars, stars, stars}));
    EXPECT_EQ(snapshot.nameAttribute(), QStringLiteral("trick3"));
    ASSERT_TRUE(platform::clipboardHasImage());
    EXPECT_EQ(platform::clipboardImage().size(), QSize(64, 48));
}

TEST_F(Snapshot, SavesNumberedCopiesAndAdvancesTheCounterFromZero) {
    request(QStringLiteral("bid"), QStringLiteral("c"));
    // A request alone leaves the counter unwritten; the save takes a missing counter as 0 and
    // stores the next number.
    ASSERT_EQ(counter(), QStringLiteral("absent"));
    const gamelog::DebugSnapshot::Saved first = snapshot.save(folder, QStringLiteral("Zavrolog.txt"));
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(first.logCopy, folder + QStringLiteral("ZavroLOG_0_bid.txt"));
    EXPECT_EQ(first.picture, folder + QStringLiteral("ZavroDEBUG_0_bid.bmp"));
    EXPECT_EQ(contents(first.logCopy), QByteArray("line one\nline two\n"));
    const QImage picture(first.picture);
    EXPECT_EQ(picture.size(), QSize(64, 48));
    EXPECT_EQ(QColor(picture.pixel(30, 20)), QColor(0, 128, 0));
    // The counter is written with its sign position.
    EXPECT_EQ(counter(), QStringLiteral(" 1"));

    // The tag is the same as before, so only the number keeps the second pair of files apart from
    // the first.
    request(QStringLiteral("bid"), QString());
    const gamelog::DebugSnapshot::Saved second = snapshot.save(folder, QStringLiteral("Zavrolog.txt"));
    EXPECT_EQ(second.number, 1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("ZavroLOG_1_bid.txt")));
    EXPECT_EQ(counter(), QStringLiteral(" 2"));
    EXPECT_TRUE(testenv::dialogs().texts().empty());
}

TEST_F(Snapshot, CancelledBoxesGiveEmptyTagAndCommentAndOldFilesAreReplaced) {
    // The old copy is longer than the log, so writing over it without truncating would leave a
    // tail and fail the comparison.
    write(folder + QStringLiteral("ZavroLOG_0_.txt"), "an old copy that is much longer than the log\n");
    write(folder + QStringLiteral("ZavroDEBUG_0_.bmp"), "not a picture");
    request(QString(), QString());
    EXPECT_TRUE(logged[3].isEmpty());
    const gamelog::DebugSnapshot::Saved saved = snapshot.save(folder, QStringLiteral("Zavrolog.txt"));
    EXPECT_EQ(contents(folder + QStringLiteral("ZavroLOG_0_.txt")), QByteArray("line one\nline two\n"));
    // A bitmap file starts with the letters BM, which the planted text does not.
    EXPECT_EQ(contents(folder + QStringLiteral("ZavroDEBUG_0_.bmp")).left(2), QByteArray("BM"));
    EXPECT_EQ(saved.picture, folder + QStringLiteral("ZavroDEBUG_0_.bmp"));
}

TEST_F(Snapshot, WhatCannotBeSavedIsSkippedAndTheCounterStillAdvances) {
    // No game log, and nothing on the clipboard.
    QFile::remove(folder + QStringLiteral("Zavrolog.txt"));
    // Stored with the leading blank that a save writes, so this also checks that such a value
    // reads back as 7.
    RegSaveSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, QStringLiteral(" 7"));
    request(QStringLiteral("x"), QStringLiteral("y"));
    // The clipboard is emptied only after the request, which itself puts a picture there. The
    // recorded dialogs are cleared too, so the count below covers the save alone.
    platform::clearClipboard();
    testenv::dialogs().clear();
    const gamelog::DebugSnapshot::Saved saved = snapshot.save(folder, QStringLiteral("Zavrolog.txt"));
    EXPECT_EQ(saved.number, 7);
    EXPECT_TRUE(saved.logCopy.isEmpty());
    EXPECT_TRUE(saved.picture.isEmpty());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("ZavroDEBUG_7_x.bmp")));
    EXPECT_EQ(counter(), QStringLiteral(" 8"));
    // Just one box appears and it names the log's path: the missing log is reported, while the
    // missing picture is passed over silently.
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().texts()[0].contains(folder + QStringLiteral("Zavrolog.txt")));
}

TEST_F(Snapshot, ATagCannotPutTheFilesOutsideTheWorkingFolder) {
    QDir(folder).mkpath(QStringLiteral("inner"));
    const QString inner = folder + QStringLiteral("inner") + QDir::separator();
    write(inner + QStringLiteral("Zavrolog.txt"), "log\n");
    // The slashes in the tag become underscores and the dots stay, so ../../escaped ends up as
    // .._.._escaped inside a single file name.
    request(QStringLiteral("../../escaped"), QStringLiteral("c"));
    const gamelog::DebugSnapshot::Saved saved = snapshot.save(inner, QStringLiteral("Zavrolog.txt"));
    EXPECT_EQ(saved.logCopy, inner + QStringLiteral("ZavroLOG_0_.._.._escaped.txt"));
    EXPECT_TRUE(QFile::exists(saved.logCopy));
    // The two matches are the log copy and the picture; the source log has no _0_ in its name and
    // is not counted.
    EXPECT_EQ(QDir(inner).entryList({QStringLiteral("Zavro*_0_*")}, QDir::Files).size(), 2);
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*escaped*")}, QDir::Files).isEmpty());
}

}  // namespace
