/*
 * Checks how RuleFile cuts a text into fields, how it behaves once the text is used up, and how a
 * file that cannot be opened is reported. The tests write small files into the temporary folder,
 * open them and read field by field, because each read moves the same position forward and the
 * order of the reads is part of what is checked. End of text shows in two ways: atEnd() says that
 * no field is left, while readPastEnd() turns true only after a read that found none.
 */
#include "players/rulefile.h"

#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QString& name, const QByteArray& content) {
    const QString path = testenv::tempDir() + QStringLiteral("/") + name;
    QFile f(path);
    // A failed open is recorded but does not stop the helper, so the path comes back either way.
    // The QFile closes when the function returns, which puts the bytes on disk before a reader
    // opens the path.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

QStringList readAll(RuleFile& f) {
    QStringList out;
    // The limit of 1000 fields turns a reader that never reaches its end into a failed comparison
    // instead of a test that hangs.
    int guard = 0;
    while (!f.atEnd() && guard++ < 1000) out << f.readField();
    return out;
}

struct FieldCase {
    const char* name;
    QByteArray content;
    QStringList fields;
};

TEST(RuleFile, SplitsFields) {
    const FieldCase cases[] = {
        {"commas and line ends", "a,b\nc\r\nd,e", {"a", "b", "c", "d", "e"}},
        {"blanks around plain fields", "  a , b\t,c  \n", {"a", "b", "c"}},
        {"quoted field holds commas", "\"x, y\",z", {"x, y", "z"}},
        {"text after closing quote dropped", "\"ab\"cd,e", {"ab", "e"}},
        {"open quote ends at line end", "\"abc\ndef", {"abc", "def"}},
        {"empty fields", "a,,b\n\nc", {"a", "", "b", "", "c"}},
        {"blank tail is no field", "a,b\n\n  \r\n", {"a", "b"}},
        {"lone carriage returns", "a\rb\r", {"a", "b"}},
        {"byte order mark", "\xEF\xBB\xBFVersion,1", {"Version", "1"}},
        {"truncated quoted field", "a,\"unfinished", {"a", "unfinished"}},
        // A number meets words as its decimal text; a quoted field is text.
        {"numbers as decimal text", " 07 ,+7,7.0,010,0.50\n-0,\"07\",x07,1e2",
         {"7", "7", "7", "10", "0.5", "0", "07", "x07", "1e2"}},
    };
    // In the number case, the plain field 07 with blanks around it comes out as 7 and 0.50 as 0.5,
    // while the quoted "07" keeps its zero. The fields x07 and 1e2 also stay as written.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleFile f;
        ASSERT_TRUE(f.open(writeFile(QStringLiteral("f.txt"), c.content)));
        EXPECT_EQ(readAll(f), c.fields);
        EXPECT_TRUE(f.atEnd());
        // Reading exactly the last field must not count as reading past the end.
        EXPECT_FALSE(f.readPastEnd());
    }
}

TEST(RuleFile, ReadsAtTheEndGiveEmptyFieldsWithoutHanging) {
    RuleFile f;
    ASSERT_TRUE(f.open(writeFile(QStringLiteral("f.txt"), "only")));
    EXPECT_EQ(f.readField(), QStringLiteral("only"));
    EXPECT_TRUE(f.atEnd());
    EXPECT_FALSE(f.readPastEnd());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.readField(), QString());
    EXPECT_TRUE(f.readPastEnd());

    RuleFile empty;
    ASSERT_TRUE(empty.open(writeFile(QStringLiteral("e.txt"), "")));
    EXPECT_TRUE(empty.atEnd());
    // With nothing to read, the search must return by itself and leave the token empty.
    empty.SkipToToken(QStringLiteral("END"));
    EXPECT_EQ(empty.PlayToken, QString());
}

TEST(RuleFile, SkipToToken) {
    // The word stands three times, the last time in quotes, and each search below uses up one of
    // them. After the third only d is left, so the last search runs to the end and leaves d in
    // PlayToken.
    const QString path = writeFile(QStringLiteral("s.txt"), "END,a,b\nEND,c,\"END\",d");
    RuleFile f;
    ASSERT_TRUE(f.open(path));
    // The word as the very next field: exactly that field is read.
    f.SkipToToken(QStringLiteral("END"));
    EXPECT_EQ(f.PlayToken, QStringLiteral("END"));
    EXPECT_EQ(f.readField(), QStringLiteral("a"));
    // Stops on (and consumes) the next equal field.
    f.SkipToToken(QStringLiteral("END"));
    EXPECT_EQ(f.readField(), QStringLiteral("c"));
    // A quoted field counts like any other.
    f.SkipToToken(QStringLiteral("END"));
    EXPECT_EQ(f.PlayToken, QStringLiteral("END"));
    // Case-sensitive; a missing word reads to the end, last field kept.
    f.SkipToToken(QStringLiteral("end"));
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.PlayToken, QStringLiteral("d"));
}

TEST(RuleFile, MissingFileDoesNotOpenAndIsReportedByName) {
    RuleFile f;
    const QString path = testenv::tempDir() + QStringLiteral("/nothing.txt");
    EXPECT_FALSE(f.open(path));
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.readField(), QString());
    // Only the reader is passed on, so it has to keep the path of the open that failed for the
    // message to name it.
    reportUnreadableFile(f);
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));

    EXPECT_FALSE(f.open(testenv::tempDir()));  // a folder is no file
}

}  // namespace
