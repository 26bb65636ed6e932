// The log sink: one file line per logged line, written when the game
// pauses (or on flush and close), the file started afresh after each close,
// and a file that cannot be written reported once.
#include "gamelog/logsink.h"

#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(LogSink, WritesTheLinesAtThePauseAndStartsAfreshAfterAClose) {
    const QString folder = testenv::tempDir() + QDir::separator();
    {
        QFile old(folder + QStringLiteral("Zavrolog.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older game\n");
    }
    LogSink sink;
    sink.setFolder(folder);
    EXPECT_EQ(sink.filePath(), folder + QStringLiteral("Zavrolog.txt"));
    QStringList seen;
    sink.observer = [&](const QString& l) { seen << l; };

    sink.log(QStringLiteral("<VI>"));
    sink.log(QString());
    sink.log(QStringLiteral("Budet: 7 med EA: 0\r\nFarg: Hjärter\r\n"));
    // The lines of one step wait for the pause: the file is emptied, not
    // half written.
    EXPECT_EQ(contents(sink.filePath()), QByteArray());
    // The event loop gets control back: the file is whole while still open.
    QCoreApplication::processEvents();
    EXPECT_EQ(contents(sink.filePath()), QByteArray("<VI>\n\nBudet: 7 med EA: 0\nFarg: Hj\xc3\xa4rter\n\n"));

    sink.close();
    EXPECT_FALSE(sink.isOpen());
    sink.close();  // twice is harmless
    sink.log(QStringLiteral("next deal"));
    sink.flush();
    EXPECT_EQ(contents(sink.filePath()), QByteArray("next deal\n"));
    sink.log(QStringLiteral("kept at close"));
    sink.close();
    EXPECT_EQ(contents(sink.filePath()), QByteArray("next deal\nkept at close\n"));
    EXPECT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[2], QStringLiteral("Budet: 7 med EA: 0\r\nFarg: Hjärter\r\n"));
}

TEST(LogSink, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // A folder that does not exist cannot take the file.
    const QString folder = testenv::tempDir() + QStringLiteral("/missing/");
    LogSink sink;
    sink.setFolder(folder);
    QStringList seen;
    sink.observer = [&](const QString& l) { seen << l; };
    sink.log(QStringLiteral("one"));
    sink.close();
    sink.log(QStringLiteral("two"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(folder + QStringLiteral("Zavrolog.txt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Zavrolog.txt")));
}

}  // namespace
