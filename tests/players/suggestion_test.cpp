// The suggestion text lookup, on small suggestion files and on the shipped one.
#include "players/suggestion.h"

#include "tests/players/playtestbed.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using playtest::writeFile;

namespace {

const QString kSection = QStringLiteral("<INPLAY>");
const QString kEnglish = QStringLiteral("<ENGLISH>");

}  // namespace

TEST(Suggestion, LooksUpSectionCodeAndLanguage) {
    // The blocks are laid out to trip a careless search: a code ahead of the section, a section
    // line ending in CR LF, an empty code, a block without an English line, and a last block whose
    // language line has no text after it.
    const QByteArray file =
        "CODE,EARLY\n<ENGLISH>\nbefore the section\n"
        "<INPLAY>\r\n"
        "CODE,\n<ENGLISH>\nthe empty code\n"
        "CODE,ONE\n<SVENSKA>\nen\n<ENGLISH>\n  one, with blanks  \n"
        "CODE,TWO\n<SVENSKA>\ntva\n"
        "CODE,THREE\n<ENGLISH>\nthree\n"
        "CODE,LAST\n<ENGLISH>";
    const QString path = writeFile(QStringLiteral("Suggestion.txt"), file);
    struct Case {
        const char* code;
        const char* language;
        const char* text;
    };
    // For TWO the search passes its Swedish text, finds no English line and goes on into the block
    // of THREE, whose English text it returns. THREE in French meets no such line up to the end of
    // the file and gives the not-found text. Blanks around a text are kept.
    const Case cases[] = {
        {"ONE", "<ENGLISH>", "  one, with blanks  "},
        {"ONE", "<SVENSKA>", "en"},
        {"TWO", "<ENGLISH>", "three"},  // no English line: the next block's text
        {"", "<ENGLISH>", "the empty code"},
        {"EARLY", "<ENGLISH>", "!?!"},  // before the section: not found
        {"MISSING", "<ENGLISH>", "!?!"},
        {"THREE", "<FRANCAIS>", "!?!"},
        {"LAST", "<ENGLISH>", "!?!"},  // the language line is the file's last line
        {"one", "<ENGLISH>", "!?!"},   // exact and case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetSuggestionText(path, kSection, QString::fromLatin1(c.code), QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.text));
    }
    EXPECT_EQ(GetSuggestionText(path, QStringLiteral("<INBID>"), QStringLiteral("ONE"), kEnglish), "!?!");
    // A code, language or section that is not found is answered with !?! alone; a dialog is for a
    // file that gives nothing to search.
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST(Suggestion, AMissingFileIsReportedOnceAndGivesNoText) {
    const QString path = testenv::tempDir() + QStringLiteral("/NoSuggestion.txt");
    EXPECT_EQ(GetSuggestionText(path, kSection, QStringLiteral("ONE"), kEnglish), "!?!");
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));

    // Again: the file is still missing, nothing new to say.
    testenv::dialogs().clear();
    // Clearing the recorded dialogs does not make the lookup forget what it has reported, so the
    // same path stays silent while the answer is still !?!.
    EXPECT_EQ(GetSuggestionText(path, kSection, QStringLiteral("ONE"), kEnglish), "!?!");
    EXPECT_TRUE(testenv::dialogs().calls.empty());

    // An empty file explains nothing either: said once.
    const QString empty = writeFile(QStringLiteral("Empty.txt"), "");
    // A different file still gets its own dialog, although a report was already made for the
    // missing one.
    EXPECT_EQ(GetSuggestionText(empty, kSection, QString(), kEnglish), "!?!");
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(QStringLiteral("holds no suggestion texts")));
}

TEST(Suggestion, TheShippedFileExplainsEveryCodeTheShippedRulesUse) {
    QFile rules(testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(rules.readAll());
    QStringList codes{QString()};  // no rule decided: the empty code
    // Takes capital letters and underscores that follow the comma directly. A code used by several
    // rules is listed, and looked up, once for each use.
    const QRegularExpression suggest(QStringLiteral("Suggest,([A-Z_]+)"));
    for (auto it = suggest.globalMatch(text); it.hasNext();) codes << it.next().captured(1);
    // The list starts with the empty code, so more than five entries means at least five matches.
    // Without this check, a pattern that matched nothing would let the loop pass after looking up
    // the empty code alone.
    ASSERT_GT(codes.size(), 5);
    const QString path = testenv::dataDir() + QStringLiteral("/Suggestion.txt");
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const QString explanation = GetSuggestionText(path, kSection, code, kEnglish);
        EXPECT_NE(explanation, "!?!");
        // A result that looks like a code line or a bracketed line would mean that the explanation
        // is lacking and the lookup returned the next structural line in its place.
        EXPECT_FALSE(explanation.startsWith(QStringLiteral("CODE,")));
        EXPECT_FALSE(explanation.startsWith(u'<'));
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}
