#pragma once
// Numbers read from and written as text, the way the game's files and stored
// values hold them.
//
// Reading takes the leading number of the text: leading blanks and tabs are
// skipped, then an optional sign, digits and an optional "." fraction. A text
// that does not start with a number reads as 0 (so "12abc" is 12, " 5" is 5,
// "abc" is 0). Rounding to a whole number goes to the nearest integer, halves
// to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).

#include <QString>

namespace platform {

// The leading number of the text; 0 when the text does not start with one.
double leadingNumber(const QString& text);

// Nearest integer, halves to even; clamped to the int range (NaN gives 0).
int roundHalfEven(double value);

// roundHalfEven(leadingNumber(text)).
int leadingInt(const QString& text);

// A text that is a number as a whole (an optional sign, digits and an
// optional "." fraction, nothing before or after) as its decimal text:
// "07" gives "7", "+3" gives "3", ".50" gives "0.5", "2." gives "2", "-0"
// gives "0". The decimal text reads back as the same number. Any other text
// comes back as it is.
QString numberAsDecimalText(const QString& text);

// A whole number as text with a sign position: one leading blank for 0 and
// above, a minus sign for negative numbers (5 gives " 5", -5 gives "-5").
QString signPositionText(long long value);

}  // namespace platform
