/*
 * Checks that a path is read or opened only when it names a regular file, and that each other case
 * gets its own status. One table runs every path through both readRegularFile() and
 * openRegularFile(); a second test compares the stamps that reading returns before and after the
 * file changes.
 */
#include "platform/regularfile.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::FileStatus;

namespace {

// The file is closed when f goes out of scope, so the content is on disk before the path is used.
// A second call with the same name replaces the content.
QString make(const QString& name, const QByteArray& content) {
    const QString path = testenv::tempDir() + u'/' + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    return path;
}

}  // namespace

TEST(RegularFile, OnlyARegularFileIsReadAndNothingElseIsWaitedOn) {
    const QString dir = testenv::tempDir();
    const QString fifo = dir + QStringLiteral("/pipe");
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened
    // first and checked later would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir).mkdir(QStringLiteral("folder"));
    const struct {
        QString path;
        // In bytes, with -1 for no limit. The limit itself is allowed: 9 bytes pass a limit of 9,
        // while 10 are refused and return no bytes.
        qint64 limit;
        FileStatus status;
        QByteArray bytes;
    } cases[] = {
        {make("a.txt", "two\nlines\n"), -1, FileStatus::Ok, "two\nlines\n"},
        {make("empty.txt", ""), 10, FileStatus::Ok, ""},
        {make("nine.txt", "123456789"), 9, FileStatus::Ok, "123456789"},
        {make("ten.txt", "1234567890"), 9, FileStatus::TooLarge, ""},
        {dir + QStringLiteral("/none.txt"), -1, FileStatus::Missing, ""},
        {dir + QStringLiteral("/none/deeper.txt"), -1, FileStatus::Missing, ""},
        {QString(), -1, FileStatus::Missing, ""},
        {dir + QStringLiteral("/folder"), -1, FileStatus::NotRegular, ""},
        {fifo, -1, FileStatus::NotRegular, ""},  // a pipe without a writer: no wait
        {QStringLiteral("/dev/null"), -1, FileStatus::NotRegular, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const platform::FileRead r = platform::readRegularFile(c.path, c.limit);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.bytes, c.bytes);
        QFile f;
        // Opening takes no limit, so the file that was too large to read still opens.
        EXPECT_EQ(platform::openRegularFile(f, c.path), c.status == FileStatus::TooLarge ? FileStatus::Ok : c.status);
        EXPECT_EQ(f.isOpen(), c.status == FileStatus::Ok || c.status == FileStatus::TooLarge);
    }
    EXPECT_EQ(platform::fileStatusText(FileStatus::TooLarge), "the file is larger than 4 MB");
}

TEST(RegularFile, TheStampChangesWithTheFileAndOnlyThen) {
    const QString path = make("s.txt", "abc");
    const platform::FileStamp first = platform::readRegularFile(path).stamp;
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(platform::readRegularFile(path).stamp, first);
    // Grows from 3 to 4 bytes, so the stamp differs by size even when both writes fall within one
    // tick of the file time.
    make("s.txt", "abcd");
    EXPECT_NE(platform::readRegularFile(path).stamp, first);
    EXPECT_EQ(platform::readRegularFile(testenv::tempDir() + "/gone.txt").stamp, platform::FileStamp{});
}
