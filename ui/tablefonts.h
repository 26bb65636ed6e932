#pragma once
// The face the table's labels are designed in, and the check that the face
// the system gives for it keeps Arial's widths.
//
// The labels have fixed sizes made for Arial: a total of "-28" just fits its
// score-board cell, and "Game             Over" its caption. A face with wider
// glyphs (DejaVu Sans, the usual fallback) cuts those texts, so a minus sign
// goes missing. Liberation Sans (Debian's fonts-liberation2, which the setup
// script installs) has Arial's widths, and fontconfig answers "Arial" with it.
//
// Sizes are given in points as the table is designed and set in pixels at
// 96 per inch, the table's own 15 twips to the pixel, so a label holds the
// same text whatever resolution the screen reports.

#include <QFont>
#include <QString>
#include <functional>

namespace TableFonts {

inline const QString kArial = QStringLiteral("Arial");

// Arial at a point size of the design, in pixels at 96 per inch.
QFont arial(double points, bool bold);
// Pixels at 96 per inch of a point size (rounded, as the design's sizes are).
int pixelsForPoints(double points);

// The family the system uses for "Arial".
QString arialInUse();
// True for the families with Arial's widths.
bool hasArialWidths(const QString& family);
// The warning for a family used for "Arial" that has other widths, naming
// it; empty for a family with Arial's widths.
QString widthWarning(const QString& family);
// Says once what widthWarning says: the first call with a family of other
// widths hands the warning to the sink; every later call stays silent.
class OnceWarning {
public:
    using Sink = std::function<void(const QString&)>;
    // True when this call wrote the warning.
    bool warn(const QString& family, const Sink& sink);

private:
    bool warned_ = false;
};

// The program's check at start-up: the family in use for "Arial", warned
// about once per program on standard error.
void warnOnceOnStandardError();

}  // namespace TableFonts
