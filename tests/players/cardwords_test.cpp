/*
 * Checks the conversions between card ranks, their display words and their one-letter codes, in
 * both directions for words. Rank 0 and the empty word stand for no card and convert silently,
 * while unknown input gives an empty result or 0 plus one recorded dialog. The tests share that
 * dialog log, so they clear it before counting messages.
 */
#include "players/cardwords.h"

#include "tests/support/testenv.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct WordCase {
    std::int16_t rank;
    const char* word;
};

// Case matters: "v" is rank 4 and "V" is rank 5, so "5" is not a word.
constexpr WordCase kTable[] = {
    {0, ""},   {1, "2"},  {2, "3"},  {3, "4"},   {4, "v"},  {5, "V"},  {6, "6"},  {7, "7"},
    {8, "8"},  {9, "9"},  {10, "10"}, {11, "J"}, {12, "Q"}, {13, "K"}, {14, "A"},
};

TEST(CardWords, TableBothWaysWithoutMessages) {
    for (const WordCase& c : kTable) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(RangToCardText(c.rank), QString::fromLatin1(c.word));
        EXPECT_EQ(CardTextToRang(QString::fromLatin1(c.word)), c.rank);
        EXPECT_EQ(CardTextToRang(RangToCardText(c.rank)), c.rank);
    }
    // Nothing clears the log first, so this needs it empty when the test starts.
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST(CardWords, UnknownWordsAreReportedAndCountAsNoCard) {
    const char* unknown[] = {"1", "0", "a", "j", "q", "k", "5", "10 ", "AA"};
    for (const char* w : unknown) {
        testenv::dialogs().clear();
        SCOPED_TRACE(w);
        EXPECT_EQ(CardTextToRang(QString::fromLatin1(w)), 0);
        // ASSERT stops here on an empty log, before calls[0] is read.
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("Unknown card ") + QString::fromLatin1(w));
        // The mask keeps the low three bits, so other style flags cannot fail the comparison.
        EXPECT_EQ(testenv::dialogs().calls[0].style & 7, platform::mb::OkOnly);
    }
}

TEST(CardWords, RanksOutsideTheTableAreReported) {
    for (std::int16_t r : {std::int16_t(15), std::int16_t(-1), std::int16_t(100)}) {
        for (int op = 0; op < 2; ++op) {
            testenv::dialogs().clear();
            const QString out = op == 0 ? RangToCardText(r) : RangToCode(r);
            EXPECT_TRUE(out.isEmpty());
            ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
            EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("Unknown card ") + QString::number(r));
        }
    }
}

TEST(CardWords, RankCodesAreFourteenDistinctLettersApartFromMarkers) {
    EXPECT_TRUE(RangToCode(0).isEmpty());
    QSet<QString> seen;
    for (std::int16_t r = 1; r <= 14; ++r) {
        const QString code = RangToCode(r);
        ASSERT_EQ(code.size(), 1) << r;
        EXPECT_TRUE(code[0].isLetter()) << r;
        // The coded key keeps "[", "_", "M" and "]" as they are.
        EXPECT_NE(code, QStringLiteral("M"));
        seen.insert(code);
    }
    // A set drops duplicates, so two ranks sharing a code would leave 13.
    EXPECT_EQ(seen.size(), 14);
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

}  // namespace
