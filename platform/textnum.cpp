/*
 * Turns text into numbers and back with small character scanners that accept a sign, ASCII digits
 * and one point, leaving the conversion itself to Qt. leadingNumber measures the numeric prefix
 * and leadingInt passes its value to roundHalfEven, while numberAsDecimalText needs the whole text
 * to match. No state is kept, and text that does not fit gives 0 or comes back unchanged instead
 * of an error.
 */
#include "platform/textnum.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Skips leading blanks and tabs; returns the index of the first other character.
qsizetype skipBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    return i;
}

}  // namespace

double leadingNumber(const QString& text) {
    qsizetype i = skipBlanks(text);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) { ++i; anyDigit = true; }
    if (i < text.size() && text[i] == u'.') {
        const qsizetype dot = i++;
        bool fraction = false;
        while (i < text.size() && isDigit(text[i])) { ++i; fraction = true; }
        if (!fraction) i = dot;  // "5." reads as 5
        anyDigit = anyDigit || fraction;
    }
    if (!anyDigit) return 0.0;
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

int roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // floor keeps diff from going negative: -2.5 has lo -3 and diff 0.5, and since -3 is odd r
    // becomes -2. An infinity makes diff NaN, so r stays infinite and is clamped below.
    const double lo = std::floor(value);
    const double diff = value - lo;
    double r = lo;
    if (diff > 0.5) r = lo + 1.0;
    else if (diff == 0.5) r = std::fmod(lo, 2.0) == 0.0 ? lo : lo + 1.0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the int range is undefined.
    if (r <= kMin) return std::numeric_limits<int>::min();
    if (r >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

int leadingInt(const QString& text) { return roundHalfEven(leadingNumber(text)); }

QString numberAsDecimalText(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == u'.')
        for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (digits == 0 || i != text.size()) return text;
    // Most number fields are already plain whole numbers ("100", "6", "-2"):
    // they are their own decimal text.
    const qsizetype first = (text[0] == u'-') ? 1 : 0;
    // Whole numbers of up to fifteen digits pass through a double unchanged, so skipping the
    // conversion gives the same text. text[0] exists, since an empty text has returned above.
    const bool plainWhole = text[0] != u'+' && !text.contains(u'.') &&
                            text.size() - first <= 15 && (text.size() - first == 1 || text[first] != u'0') &&
                            !(first == 1 && text == u"-0");
    if (plainWhole) return text;
    bool ok = false;
    double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return text;
    if (v == 0.0) v = 0.0;  // no "-0"
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

QString signPositionText(long long value) {
    const QString digits = QString::number(value);
    return value < 0 ? digits : QStringLiteral(" ") + digits;
}

}  // namespace platform
