// The bid base file's own field reader must split and search a file exactly
// as the rule-file reader does; its search jumps ahead, so the cases below
// put the word where a jump could go wrong (inside quotes, inside longer
// fields, after blanks, on lines ended by CR alone).
#include "players/bidbasefile.h"
#include "players/rulefile.h"

#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// No expected split is written here: the rule-file reader is the reference, and a new text only
// has to be added to the list. The byte order mark has a literal of its own because a hex escape
// takes in every hex digit after it, so the f of "first" would otherwise become part of the
// escape.
const QByteArray kTexts[] = {
    "a,b,c",
    "  a ,\tb\t,c  ",
    "\"x,y\",z",
    "\"x,y\"junk,z",
    "\"open quote\nnext",
    "a\r\nb\rc\nd",
    "a\n\nb\n\r\nc",
    "\xEF\xBB\xBF" "first,second",
    ",,",
    "a,",
    "  \n  ",
    "",
    "last   \n\n  ",
    "\"\",x",
    "a,\"b\nc\",d",
    "x,\"[_A_],y\",[_A_K_],  [_A_] ,z\r[_A_]\r\n\"[_A_]\"tail,w\n[_A_]x,[_A_]",
    "<3>x,<3>,[_A_],\"<3>\",<3>\r\n<4>,[_A_]",
};

// The empty word has to match empty fields such as those of ",,", and "missing" makes a search run
// through to the end of the text.
const char* const kWords[] = {"[_A_]", "[_A_K_]", "<3>", "<4>", "z", "w", "d", "c", "x", "", "missing", "tail"};

QString writeText(const QByteArray& text) {
    const QString path = testenv::tempDir() + QStringLiteral("/fields.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
}

QStringList allFields(RuleFile& f) {
    QStringList out;
    while (!f.atEnd()) out << f.readField();
    return out;
}

// Decodes to QString so that the result compares directly with the other overload's. Both
// overloads read on from the current position and leave the reader at its end.
QStringList allFields(BidBaseFile& f) {
    QStringList out;
    while (!f.atEnd()) out << QString::fromUtf8(f.readField());
    return out;
}

TEST(BidBaseFile, SplitsFieldsLikeTheRuleFileReader) {
    for (const QByteArray& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        const QString path = writeText(text);
        RuleFile rf;
        ASSERT_TRUE(rf.open(path));
        BidBaseFile bf;
        ASSERT_TRUE(bf.load(path));
        EXPECT_EQ(allFields(bf), allFields(rf));
        EXPECT_TRUE(bf.readField().isEmpty());  // at the end: the empty field, no overrun
        // Both readers are used up by now. The second comparison shows that rewind gives the same
        // fields as a file newly opened, the byte order mark case included.
        bf.rewind();
        rf.close();
        ASSERT_TRUE(rf.open(path));
        EXPECT_EQ(allFields(bf), allFields(rf));
    }
}

TEST(BidBaseFile, SearchesLikeFieldByFieldReading) {
    for (const QByteArray& text : kTexts) {
        const QString path = writeText(text);
        RuleFile probe;
        ASSERT_TRUE(probe.open(path));
        const int fieldCount = static_cast<int>(allFields(probe).size());
        for (const char* word : kWords) {
            // The upper bound is included, so the last round starts the search with no field left
            // to read.
            for (int skip = 0; skip <= fieldCount; ++skip) {
                SCOPED_TRACE(text.toStdString() + " / " + word + " / " + std::to_string(skip));
                const QString w = QString::fromUtf8(word);
                for (bool skipTo : {false, true}) {
                    RuleFile rf;
                    ASSERT_TRUE(rf.open(path));
                    BidBaseFile bf;
                    ASSERT_TRUE(bf.load(path));
                    for (int i = 0; i < skip; ++i) {
                        rf.readField();
                        bf.readField();
                    }
                    bool expected = false;
                    if (skipTo) {
                        // The search's own result is not used: the token it stopped on tells
                        // whether the word was found.
                        rf.SkipToToken(w);
                        expected = rf.PlayToken() == w;
                    } else {
                        while (!rf.atEnd() && !expected) expected = rf.readField() == w;
                    }
                    const bool found = skipTo ? bf.skipToToken(QByteArrayView(word)) : bf.findField(QByteArrayView(word));
                    EXPECT_EQ(found, expected);
                    // A right answer is not enough: both readers must also stop at the same place,
                    // so the end state and the remaining fields are compared after hits and misses
                    // alike.
                    EXPECT_EQ(bf.atEnd(), rf.atEnd());
                    EXPECT_EQ(allFields(bf), allFields(rf));
                }
            }
        }
    }
}

TEST(BidBaseFile, MissingFileOrFolderDoesNotLoad) {
    // One object goes through both failed loads, so a failure must leave it at its end and still
    // readable.
    BidBaseFile f;
    EXPECT_FALSE(f.load(testenv::tempDir() + QStringLiteral("/none.txt")));
    EXPECT_TRUE(f.atEnd());
    EXPECT_FALSE(f.load(testenv::tempDir()));
    EXPECT_TRUE(f.readField().isEmpty());
}

}  // namespace
