/*
 * Builds the table's fonts at fixed pixel sizes and checks which family the system really supplies
 * for them. The start-up check passes the family in use through the width test and, if it fails,
 * sends one warning to standard error.
 */
#include "ui/tablefonts.h"

#include <QFontInfo>
#include <cmath>
#include <cstdio>

namespace TableFonts {

namespace {
// Arial itself, and the faces drawn to its widths (Liberation Sans 2 grew
// out of Arimo, which shares them).
const char* const kSameWidths[] = {"Arial", "Liberation Sans", "Arimo"};
}  // namespace

// 12 points give 16 pixels; 8 points give 10.67, rounded to 11.
int pixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont arial(double points, bool bold) {
    QFont f(kArial);
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    return f;
}

// QFont keeps the requested name, so QFontInfo is needed to learn the family that was matched.
QString arialInUse() { return QFontInfo(QFont(kArial)).family(); }

bool hasArialWidths(const QString& family) {
    for (const char* f : kSameWidths)
        if (family.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString widthWarning(const QString& family) {
    if (hasArialWidths(family)) return {};
    return QStringLiteral("velmora: \"Arial\" is drawn with \"%1\", which has other widths than Arial: "
                          "labels may cut their texts. Install Liberation Sans (Debian: fonts-liberation2), "
                          "which has Arial's widths.")
        .arg(family);
}

bool OnceWarning::warn(const QString& family, const Sink& sink) {
    if (warned_) return false;
    const QString warning = widthWarning(family);
    // A family with fitting widths returns before the flag is set, so a later call with another
    // family can still warn.
    if (warning.isEmpty()) return false;
    warned_ = true;
    if (sink) sink(warning);
    return true;
}

void warnOnceOnStandardError() {
    static OnceWarning once;
    once.warn(arialInUse(), [](const QString& warning) {
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
        std::fflush(stderr);
    });
}

}  // namespace TableFonts
