#pragma once
// A settings file in INI form, kept line for line. Every line is read on its
// own: a line the reader cannot make sense of (a stray quote, binary junk,
// a value whose quote never closes) is passed over and kept exactly as it
// stands, so it can never swallow the lines after it. Writing a value
// replaces only the line of that value (or adds one); every other line of
// the file, readable or not, is written back byte for byte.
//
// The form is the one QSettings writes, so the files written so far read the
// same:
//   [SOFTWARE]
//   Plomvik\Velmora\Statistic\TotalVi=" 7"
// A key "A/B/C/name" lies in the section [A] as the line "B\C\name=value";
// a key of one part lies in [General]. Key parts are written with "%XX" for
// characters other than letters, digits, "_", "-" and "."; values are
// quoted when they start or end with a blank or hold "," ";" or "=", with
// the escapes \\ \" \n \r \t (and \x.. for other control characters). On
// reading, a value written as a comma list reads as its items joined by ","
// and ";" outside quotes starts a comment.

#include "platform/regularfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

class IniFile {
public:
    enum class Load {
        Ok,        // read whole (or missing: an empty file that may be created)
        Unusable,  // exists but is no regular file, cannot be read or is too large
    };

    // Reads the file at path. A missing file reads as empty. An unusable one
    // reads as empty too, and must not be written over: what it held could
    // not be read.
    Load load(const QString& path);

    // The value of a key ("SOFTWARE/Plomvik/Velmora/Statistic/TotalVi"), or
    // nothing when no readable line holds it (the last readable line wins).
    std::optional<QString> value(const QString& key) const;
    // Sets a key: its last readable line is replaced, or a line is added at
    // the end of its section (a section is added when there is none).
    void setValue(const QString& key, const QString& value);
    // Removes every readable line of the key.
    void remove(const QString& key);

    // Replaces the file with the lines as they stand, in one step (a new
    // file renamed over the old), so a failed write leaves the old file
    // whole. False when it could not be written.
    bool save(const QString& path) const;

    // The file's bytes as save would write them.
    QByteArray bytes() const;

    // The line of a key as written ("B\\C\\name=value") and its section
    // header ("[A]"), as setValue writes them.
    static QByteArray entryLine(const QString& key, const QString& value);
    static QByteArray sectionLine(const QString& key);

private:
    struct Parsed {
        enum Kind { Other, Section, Entry } kind = Other;
        QString name;                 // the section, or the entry's full key
        std::optional<QString> value; // an entry's value when readable
    };
    Parsed parse(qsizetype line, const QString& section) const;
    qsizetype lastLineOf(const QString& key) const;
    qsizetype insertionPoint(const QString& sectionName) const;

    QList<QByteArray> lines_;      // without their line feeds (a CR stays)
    bool endsWithNewline_ = true;  // the last line has a line feed
};

}  // namespace platform
