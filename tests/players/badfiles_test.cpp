// Bad data files as the readers meet them again and again: one message box
// per file per run, naming the file and the first problem and counting the
// rest, again only after the file changes; every problem in the game log;
// and files above 4 MB refused as unreadable.
#include "players/bidbase.h"
#include "players/bidrules.h"
#include "players/datafilereport.h"
#include "players/suggestion.h"
#include "tests/players/playtestbed.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

using playtest::Testbed;

// Selects which of the data file readers readOnce() drives.
enum class Reader { PlayRules, BidRules, BidBase, Suggestion };

constexpr int K = 13;

// One reading of the file by the reader, as a decision makes it; the log
// lines go to log.
void readOnce(Reader reader, const QString& path, QStringList& log) {
    const auto logTo = [&log](const QString& line) { log << line; };
    switch (reader) {
    case Reader::PlayRules: {
        // A new testbed for each reading, so silence on a repeated reading can only come from the
        // report's own memory of the file. The testbed gathers its log lines itself, so they are
        // copied over afterwards.
        Testbed t;
        t.give(1, {K});
        t.decideFile(1, path);
        log << t.logLines;
        return;
    }
    case Reader::BidRules: BidByRules(path, BidSituation{}, BidTables{}, logTo); return;
    case Reader::BidBase: {
        BidTables tables;
        // This reader takes folder and file name apart: "/tmp/Bad.txt" becomes "/tmp/" and
        // "Bad.txt". The folder must keep its slash.
        const qsizetype slash = path.lastIndexOf(u'/');
        GetEAFromBidBase(tables, 1, std::vector<Kort*>{}, path.left(slash + 1), path.mid(slash + 1), {}, logTo);
        return;
    }
    case Reader::Suggestion:
        GetSuggestionText(path, QStringLiteral("<INPLAY>"), QStringLiteral("ONE"), QStringLiteral("<ENGLISH>"), logTo);
        return;
    }
}

QString writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    return path;
}

// Counts by the opening words, because the log may hold other lines as well.
int problemLines(const QStringList& log) {
    int n = 0;
    for (const QString& line : log) n += line.startsWith(QStringLiteral("Problem in the data file ")) ? 1 : 0;
    return n;
}

}  // namespace

TEST(BadDataFiles, EachIsReportedOnceNamingItsFirstProblemAndAgainOnlyAfterItChanges) {
    struct Case {
        const char* what;
        Reader reader;
        std::optional<QByteArray> content;  // nothing: the file is missing
        const char* first;                  // the first problem; "%1" stands for the path
        int perReading;                     // problems met in one reading
    };
    // In the first case the ten is spelled with a letter O in two rules, which makes two problems
    // of one reading. The bid base without keys misses one for each suit and so counts four.
    const Case cases[] = {
        {"an unknown card word used twice", Reader::PlayRules,
         "RULE,x1,:=,K,x1,=,1O,EXECUTES,100,Play,K,END\nRULE,x1,:=,K,x1,not,1O,EXECUTES,100,Play,K,END\n",
         "Unknown card 1O", 2},
        {"a sixteenth card word in a list", Reader::PlayRules,
         "Interpretation,L,A,K,Q,J,10,9,8,7,6,V,v,4,3,2,A,K,!\nRULE,EXECUTES,100,Play,K,END\n",
         "Problem reading Interpretation", 1},
        {"a missing play rules file", Reader::PlayRules, std::nullopt,
         "Cannot read the data file %1: the file does not exist. The game goes on without it.", 1},
        {"an empty play rules file", Reader::PlayRules, "",
         "the file holds no rules (no RULE or RULE_CONDITIONAL)", 1},
        {"an empty bid rules file", Reader::BidRules, "", "the file holds no rules (no RULE)", 1},
        {"an operator :- does not know", Reader::BidRules, "RULE,d1,:-,d1,*,3,EXECUTES,100,EA,1,END\n",
         "This operator: * is not supported by :-", 1},
        {"a missing bid rules file", Reader::BidRules, std::nullopt,
         "Cannot read the data file %1: the file does not exist. The game goes on without it.", 1},
        {"a bid base of nothing but its marker", Reader::BidBase, "ZAVRO_BIDBASE_PLAIN\n",
         "the file holds no bid base records", 1},
        {"a bid base without the keys of all four suits", Reader::BidBase, "ZAVRO_BIDBASE_PLAIN\n<0>\n",
         "Please check log - Didn't find key: [_] in the file: Bad.txt\nRollto: <0>", 4},
        {"an empty suggestion file", Reader::Suggestion, "",
         "the file holds no suggestion texts (no line CODE,...)", 1},
        {"a missing suggestion file", Reader::Suggestion, std::nullopt,
         "Cannot read the data file %1: the file does not exist. The game goes on without it.", 1},
    };
    // More than one reading is needed: the first shows the box, the others must stay quiet but
    // still log.
    constexpr int kReadings = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one path, so what was remembered of the file in the case before must be
        // dropped, along with the boxes recorded so far.
        forgetReportedDataFiles();
        testenv::dialogs().clear();
        const QString path = testenv::tempDir() + QStringLiteral("/Bad.txt");
        // The case before leaves its file behind, and a case without content needs it to be
        // absent. An empty file is a different case with a different message.
        QFile::remove(path);
        if (c.content) writeFile(path, *c.content);

        QStringList log;
        for (int i = 0; i < kReadings; ++i) readOnce(c.reader, path, log);

        QString box = QString::fromUtf8(c.first);
        // Two shapes of message: a file that cannot be read has its path inside the sentence,
        // while a problem in the content has the path added on a line of its own.
        if (box.contains(QStringLiteral("%1"))) box = box.arg(path);
        else box += QStringLiteral("\nin the data file ") + path;
        // The box names the first problem, so only the rest are counted: four per reading end in
        // "... and 3 more problems in this file", two in "... and 1 more problem in this file".
        const int more = c.perReading - 1;
        if (more > 0)
            box += QStringLiteral("\n... and %1 more %2 in this file").arg(more).arg(more == 1 ? "problem" : "problems");
        // Comparing the whole list also proves that three readings gave exactly one box.
        EXPECT_EQ(testenv::dialogs().texts(), std::vector<QString>{box});
        // The log has every problem of every reading.
        EXPECT_EQ(problemLines(log), kReadings * c.perReading);

        // Changed (or made): reported once more, then quiet again.
        QFile f(path);
        // Append creates the file when it is missing, so that case turns from a missing file into
        // an empty one. An existing file grows by one newline, which is enough to count as changed
        // while its problem remains.
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(c.content ? "\n" : "");
        f.close();
        testenv::dialogs().clear();
        readOnce(c.reader, path, log);
        readOnce(c.reader, path, log);
        // Two readings after the change, one box: the new state is reported once and then
        // remembered as well.
        EXPECT_EQ(testenv::dialogs().calls.size(), 1u);
    }
}

// The recorded boxes are not cleared between the steps, so the counts add up: one after the broken
// file, still one after the repaired file, two after the next fault.
TEST(BadDataFiles, ASoundFileSaysNothingAndAFileFixedAndBrokenAgainIsHeardOf) {
    const QString path = testenv::tempDir() + QStringLiteral("/Rules.txt");
    QStringList log;
    writeFile(path, "RULE,x1,:=,K,x1,=,1O,EXECUTES,100,Play,K,END\n");
    readOnce(Reader::PlayRules, path, log);
    EXPECT_EQ(testenv::dialogs().calls.size(), 1u);
    writeFile(path, "RULE,x1,:=,K,x1,=,K,EXECUTES,100,Play,K,END\n");
    readOnce(Reader::PlayRules, path, log);
    EXPECT_EQ(testenv::dialogs().calls.size(), 1u);
    writeFile(path, "RULE,x1,:=,K,x1,=,Kx,EXECUTES,100,Play,K,END\n");
    readOnce(Reader::PlayRules, path, log);
    ASSERT_EQ(testenv::dialogs().calls.size(), 2u);
    // The second box must name the new card word, so it is not the first message shown again.
    EXPECT_TRUE(testenv::dialogs().texts()[1].startsWith(QStringLiteral("Unknown card Kx")));
}

TEST(BadDataFiles, AFileAboveFourMegabytesIsRefusedAsUnreadable) {
    // 4194304 bytes. A file of exactly this size is still read; one byte more is refused.
    constexpr qsizetype kLimit = 4 * 1024 * 1024;
    struct Case {
        const char* what;
        Reader reader;
        QByteArray head;  // padded with blanks to the size tried
    };
    // Each head reads cleanly, so at the bound nothing is said.
    const Case cases[] = {
        {"play rules", Reader::PlayRules, "RULE,EXECUTES,100,Play,K,END\n"},
        {"bid rules", Reader::BidRules, "RULE,EXECUTES,100,BID,PASS,END\n"},
        {"bid base", Reader::BidBase, "ZAVRO_BIDBASE_PLAIN\n<0>\n[_],1,2,3,4,5,6,7,8,9,10,|,1,2,3,4,5,6,7,8,9,|,1,2,3,4\n"},
        {"suggestion file", Reader::Suggestion, "<INPLAY>\nCODE,ONE\n<ENGLISH>\nOne.\n"},
    };
    for (const Case& c : cases) {
        for (const qsizetype size : {kLimit, kLimit + 1}) {
            SCOPED_TRACE(std::string(c.what) + (size > kLimit ? " above the bound" : " at the bound"));
            // Both sizes and all readers use the same path, so an earlier refusal must not be
            // remembered here.
            forgetReportedDataFiles();
            testenv::dialogs().clear();
            const QString path = testenv::tempDir() + QStringLiteral("/Big.txt");
            // Fills up to exactly the size tried. The head ends in a newline, so the blanks form
            // one long last line that the readers must pass over without a complaint.
            writeFile(path, c.head + QByteArray(size - c.head.size(), ' '));
            QStringList log;
            readOnce(c.reader, path, log);
            if (size == kLimit) {
                EXPECT_TRUE(testenv::dialogs().calls.empty());
            } else {
                // Only the refusal is shown, with no count of further problems.
                EXPECT_EQ(testenv::dialogs().texts(),
                          std::vector<QString>{QStringLiteral("Cannot read the data file ") + path +
                                               QStringLiteral(": the file is larger than 4 MB. The game goes on "
                                                              "without it.")});
            }
        }
    }
}
