/*
 * Checks the conversions between numbers and the texts they are stored or shown as. Reading takes
 * the number at the start of a text and ignores the rest, rounding to int sends halves to the even
 * neighbour, and writing reserves a place for the sign. The tables fix the edge cases, and the
 * last two tests check that a converted text still reads as the same number.
 */
#include "platform/textnum.h"

#include <gtest/gtest.h>
#include <climits>
#include <cmath>

using platform::leadingInt;
using platform::leadingNumber;
using platform::roundHalfEven;
using platform::signPositionText;

// Leading blanks and tabs are skipped, then a sign, digits and one point are taken up to the first
// character that does not fit. "1,5" therefore gives 1, and a text without a digit in that place,
// such as "- 5", gives 0.
TEST(TextNum, LeadingNumberOfText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},        {" 1", 1},       {"  12abc", 12}, {"\t7", 7},      {"-5", -5},
        {"+3", 3},       {"2.5", 2.5},    {".5", 0.5},     {"-.25", -0.25}, {"5.", 5},
        {"5.x", 5},      {"1,5", 1},      {"3 4", 3},      {"abc", 0},      {"", 0},
        {"-", 0},        {"- 5", 0},      {".", 0},        {"x12", 0},      {" 0017", 17},
        {"12.75 points", 12.75},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

// Only exact halves go to the even side: 2.5 gives 2, but 2.5001 gives 3. Values beyond int stop
// at its limits, and NaN gives 0.
TEST(TextNum, RoundsHalvesToEven) {
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {2.5, 2},   {3.5, 4},    {0.5, 0},     {1.5, 2},     {-0.5, 0},   {-2.5, -2},
        {-3.5, -4}, {2.4999, 2}, {2.5001, 3},  {-2.5001, -3}, {35.5, 36}, {71.0, 71},
        {1e12, INT_MAX},        {-1e12, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    // The hand's layout divides in 32-bit floating point: 71 * 1 / 2.
    EXPECT_EQ(roundHalfEven(71.0f * 1 / 2.0f), 36);
}

TEST(TextNum, StoredCountsReadBackAsNumbers) {
    for (int n : {0, 1, 9, 10, 12345, -1, -40}) {
        const QString text = signPositionText(n);
        EXPECT_EQ(leadingInt(text), n) << text.toStdString();
    }
    // A number that is not negative has a blank where the minus would stand, so the reader must
    // skip it.
    EXPECT_EQ(signPositionText(0), " 0");
    EXPECT_EQ(signPositionText(1), " 1");
    EXPECT_EQ(signPositionText(-7), "-7");
    // leadingInt rounds like roundHalfEven and does not cut off: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(leadingInt(" 2.5"), 2);
    EXPECT_EQ(leadingInt("3.5"), 4);
}

// A plus sign, needless zeros, a bare point and the sign of zero go. The long case is 10 to the
// power 20, too large for a 64-bit integer, and must keep all its digits.
TEST(TextNum, ANumberTextBecomesItsDecimalText) {
    const struct {
        const char* text;
        const char* decimal;
    } cases[] = {
        {"7", "7"},        {"07", "7"},       {"+7", "7"},        {"7.0", "7"},      {"7.", "7"},
        {"010", "10"},     {"-3", "-3"},      {"-0", "0"},        {"0.50", "0.5"},   {".5", "0.5"},
        {"-.25", "-0.25"}, {"1.5", "1.5"},    {"100", "100"},     {"000", "0"},
        {"000100000000000000000000", "100000000000000000000"},
        // Not a number as a whole: unchanged.
        {"", ""},          {"x07", "x07"},    {"07x", "07x"},     {"7 8", "7 8"},    {" 7", " 7"},
        {"-", "-"},        {".", "."},        {"+", "+"},         {"-d3", "-d3"},    {"1e2", "1e2"},
        {"V", "V"},        {"1,5", "1,5"},
    };
    for (const auto& c : cases) {
        const QString decimal = platform::numberAsDecimalText(QString::fromLatin1(c.text));
        EXPECT_EQ(decimal, QString::fromLatin1(c.decimal)) << '"' << c.text << '"';
        // Holds for the unchanged texts too: "07x" stays as it is and reads as 7 before and after.
        EXPECT_DOUBLE_EQ(leadingNumber(decimal), leadingNumber(QString::fromLatin1(c.text))) << c.text;
    }
}
