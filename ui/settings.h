#pragma once
// The game's persistent values and its two address settings.
//
// RegSaveSetting / RegGetSetting address a value by location word, section
// and value name. Location "local" is per machine, key path
// "SOFTWARE\Velmora\<section>\"; any other word (the callers use "user") is
// per user, key path "SOFTWARE\Plomvik\Velmora\<section>\". The comparison
// is exact and case-sensitive. Both are silent: a missing value gives the
// caller's default, a failed write is lost without a message (the result
// tells the caller, who may ignore it).
//
// Values are text; a caller that reads a number takes the leading number of
// the text (platform/textnum.h), so the counts written with a leading blank
// (" 1") read back as numbers.

#include <QString>

namespace Settings {

// Location words.
inline const QString kUser = QStringLiteral("user");
inline const QString kLocal = QStringLiteral("local");
// The one section and its values.
inline const QString kStatistic = QStringLiteral("Statistic");
inline const QString kTotalVi = QStringLiteral("TotalVi");  // games won by Vi, per user
inline const QString kTotalDe = QStringLiteral("TotalDe");  // games won by De, per user
inline const QString kDebug = QStringLiteral("Debug");      // debug snapshot counter, per machine
inline const QString kZero = QStringLiteral("0");           // default of all three

inline const QString kProductName = QStringLiteral("Velmora");

// The registry key path of a location and section ("SOFTWARE\...\Statistic\").
QString keyPath(const QString& location, const QString& section);

// The product's web address and the support mail address are per-machine
// settings: location "local", section "Links", values "WebAddress" and
// "MailAddress". They are read each time they are asked for, so the
// caption, the ticker, the about box and its links show what is stored;
// without a stored value they are the defaults below.
inline const QString kLinks = QStringLiteral("Links");
inline const QString kWebAddress = QStringLiteral("WebAddress");
inline const QString kMailAddress = QStringLiteral("MailAddress");
inline const QString kDefaultWebAddress = QStringLiteral("www.velmora.example.org/");
inline const QString kDefaultMailAddress = QStringLiteral("support@velmora.example.org");

// The product's web address, without a scheme ("www.velmora.example.org/"):
// the web link's query is appended to it directly.
QString webAddress();
// The support mail address.
QString mailAddress();

}  // namespace Settings

// Writes one text value; an empty value is stored as one blank. True when
// the value was written.
bool RegSaveSetting(const QString& location, const QString& section, const QString& name,
                    const QString& value);
// Reads one text value; the default when the key or value is missing or the
// stored text holds 255 characters or more.
QString RegGetSetting(const QString& location, const QString& section, const QString& name,
                      const QString& defaultValue);
