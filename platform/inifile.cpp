/*
 * Reads and edits an INI file in the QSettings notation while keeping the lines it does not touch
 * byte for byte. load splits the file into raw lines, and lookups and edits scan them again
 * through parse, carrying the current section from line to line, so there is no index to keep in
 * step. When a key occurs more than once, the last entry with a readable value counts. Changes
 * stay in memory until save writes the joined lines.
 */
#include "platform/inifile.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Lines are split at the line feed alone, so a file with CR LF ends leaves a carriage return on
// each piece.
QByteArray withoutCr(const QByteArray& line) { return line.endsWith('\r') ? line.chopped(1) : line; }

QByteArray trimmedBlanks(const QByteArray& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder dec(QStringDecoder::Utf8);
    QString s = dec.decode(bytes);
    if (dec.hasError()) return std::nullopt;
    return s;
}

int hexValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// A key or section as written: "%XX" and "%UXXXX" escapes, "\" for "/".
std::optional<QString> unescapeKey(const QByteArray& raw) {
    const std::optional<QString> text = strictUtf8(raw);
    if (!text) return std::nullopt;
    const QString& s = *text;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') {
            out += u'/';
        } else if (c == u'%') {
            // Only a capital U starts the four-digit form: "%20" is a space and "%U0416" is one
            // Cyrillic letter. "%u0416" fails, because u is then read as a hex digit.
            const bool wide = i + 1 < s.size() && s[i + 1] == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            if (from + digits > s.size()) return std::nullopt;
            int code = 0;
            for (qsizetype k = from; k < from + digits; ++k) {
                const int h = hexValue(s[k]);
                if (h < 0) return std::nullopt;
                code = code * 16 + h;
            }
            // Each escape yields one UTF-16 unit, so a character beyond U+FFFF needs two "%U"
            // escapes in a row.
            out += QChar(static_cast<char16_t>(code));
            // Stops on the last digit because the loop adds one more: for "%20" at 0, i becomes 2
            // and the next pass starts at 3.
            i = from + digits - 1;
        } else if (c.unicode() < 0x20) {
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

// One escape after a backslash at s[i]; i ends on the last character used.
bool unescapeOne(const QString& s, qsizetype& i, QString& out) {
    if (++i >= s.size()) return false;  // a line continuation: not read
    const QChar c = s[i];
    switch (c.unicode()) {
    case 'a': out += QChar(7); return true;
    case 'b': out += QChar(8); return true;
    case 'f': out += QChar(12); return true;
    case 'n': out += QChar(10); return true;
    case 'r': out += QChar(13); return true;
    case 't': out += QChar(9); return true;
    case 'v': out += QChar(11); return true;
    case 'x': {
        char32_t code = 0;
        qsizetype n = 0;
        // Takes as many hex digits as follow, up to eight, which still fit in 32 bits. This greed
        // is why escapeValue must also escape a hex digit that comes right after such an escape.
        while (i + 1 < s.size() && hexValue(s[i + 1]) >= 0 && n < 8) {
            code = code * 16 + static_cast<char32_t>(hexValue(s[++i]));
            ++n;
        }
        if (n == 0 || code > 0x10FFFF) return false;
        out += QString::fromUcs4(&code, 1);
        return true;
    }
    default: break;
    }
    // Octal, one to three digits: "\101" is 64 + 1 = 65, the letter A.
    if (c >= u'0' && c <= u'7') {
        int code = c.unicode() - u'0';
        for (int n = 1; n < 3 && i + 1 < s.size() && s[i + 1] >= u'0' && s[i + 1] <= u'7'; ++n)
            code = code * 8 + (s[++i].unicode() - u'0');
        out += QChar(static_cast<char16_t>(code));
        return true;
    }
    out += c;  // \" \' \\ \? and any other character stand for themselves
    return true;
}

// The stored text of a value field as QSettings would read it, or nothing
// when the field cannot be read (bad UTF-8, a raw control character, a quote
// that never closes, a value of a type that is no text).
std::optional<QString> parseValue(const QByteArray& raw) {
    const std::optional<QString> text = strictUtf8(raw);
    if (!text) return std::nullopt;
    const QString& s = *text;
    QStringList items;
    QString cur;
    qsizetype keep = 0;  // cur's length without unquoted trailing blanks
    bool quoted = false, started = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.unicode() < 0x20 && c != u'\t') return std::nullopt;
        if (c == u'"') {
            quoted = !quoted;
            started = true;
            continue;
        }
        // An unquoted semicolon starts a comment, and the rest of the line is ignored.
        if (!quoted && c == u';') break;
        if (!quoted && c == u',') {
            // Unquoted commas separate list items, each trimmed by itself and joined again below,
            // so "a , b" reads as "a,b". A quoted comma is ordinary text.
            cur.truncate(keep);
            items << cur;
            cur.clear();
            keep = 0;
            started = false;
            continue;
        }
        if (!quoted && isBlank(c)) {
            // Blanks before the text are dropped; later ones are added but not counted in keep.
            // For "a b  ;c" the text grows to 5 characters while keep stays 3, so the cut leaves
            // "a b". Quoted blanks skip this branch and are kept.
            if (started) cur += c;
            continue;
        }
        if (c == u'\\') {
            if (!unescapeOne(s, i, cur)) return std::nullopt;
        } else {
            cur += c;
        }
        started = true;
        keep = cur.size();
    }
    if (quoted) return std::nullopt;
    cur.truncate(keep);
    items << cur;
    QString v = items.join(u',');
    // A doubled @ marks text that really begins with @, as escapeValue writes it; one of the two
    // is dropped.
    if (v.startsWith(QLatin1String("@@"))) return v.mid(1);
    if (v.startsWith(u'@') && v.endsWith(u')')) {
        for (const char* prefix : {"@ByteArray(", "@String("}) {
            const QLatin1String p(prefix);
            // Cuts off the prefix and the closing bracket: "@String(abc)" has 12 characters and a
            // prefix of 8, so 12 - 8 - 1 = 3 remain, "abc".
            if (v.startsWith(p)) return v.mid(p.size(), v.size() - p.size() - 1);
        }
        return std::nullopt;  // "@Invalid()", "@Variant(...)" and the like hold no text
    }
    return v;
}

// Takes one part without slashes and writes it in ASCII only: a space becomes "%20", U+00E9 "%E9"
// and U+0416 "%U0416". A backslash becomes "%5C", since a bare one would read back as a slash.
QString escapeKeyPart(const QString& part) {
    QString out;
    for (const QChar c : part) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
            u == '.') {
            out += c;
        } else if (u < 0x100) {
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

QString escapeValue(const QString& v) {
    QString out;
    if (v.startsWith(u'@')) out += u'@';
    bool escapeNextIfHex = false;
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        // Keeps a hex digit from being read as part of the escape before it. Character 1 followed
        // by "a" is written "\x1\x61"; a plain "a" would make it "\x1a", another character. The
        // flag stays set, so a run of hex digits is escaped throughout.
        if (escapeNextIfHex && hexValue(c) >= 0) {
            out += QStringLiteral("\\x") + QString::number(u, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case 7: out += QLatin1String("\\a"); break;
        case 8: out += QLatin1String("\\b"); break;
        case 9: out += QLatin1String("\\t"); break;
        case 10: out += QLatin1String("\\n"); break;
        case 11: out += QLatin1String("\\v"); break;
        case 12: out += QLatin1String("\\f"); break;
        case 13: out += QLatin1String("\\r"); break;
        default:
            if (u < 0x20) {
                out += QStringLiteral("\\x") + QString::number(u, 16);
                escapeNextIfHex = true;
            } else {
                out += c;
            }
        }
    }
    // Without quotes parseValue would drop blanks at either end, stop at a semicolon and split at
    // a comma.
    const bool quote = (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()))) || v.contains(u',') ||
                       v.contains(u';') || v.contains(u'=');
    return quote ? u'"' + out + u'"' : out;
}

// "A" of "A/B/name" ("General" for a key of one part) and the rest.
QString sectionOf(const QString& key) {
    // A key without a slash gives the empty section name, which stands for [General]. The name
    // "General" itself is a different section, written [%General].
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? QString() : key.left(slash);
}
QString restOf(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? key : key.mid(slash + 1);
}

}  // namespace

IniFile::Load IniFile::load(const QString& path) {
    // Old content goes first, so after Unusable the object is empty, and saving it then would
    // replace the file with only what was set since.
    lines_.clear();
    endsWithNewline_ = true;
    const FileRead r = readRegularFile(path, kDataFileLimit);
    // A file that does not exist yet counts as an empty one, so settings can be added and saved to
    // create it.
    if (r.status == FileStatus::Missing) return Load::Ok;
    if (r.status != FileStatus::Ok) return Load::Unusable;
    if (r.bytes.isEmpty()) return Load::Ok;
    lines_ = r.bytes.split('\n');
    endsWithNewline_ = r.bytes.endsWith('\n');
    // A final line feed leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". It is
    // dropped and remembered in the flag, so bytes() restores the same ending.
    if (endsWithNewline_) lines_.removeLast();
    return Load::Ok;
}

// The caller passes the section in force at this line, as found by walking the lines before it. An
// entry whose value cannot be read is still an Entry, but with no value.
IniFile::Parsed IniFile::parse(qsizetype index, const QString& section) const {
    Parsed p;
    const QByteArray line = trimmedBlanks(withoutCr(lines_[index]));
    if (line.isEmpty() || line[0] == ';' || line[0] == '#') return p;
    if (line[0] == '[') {
        const qsizetype close = line.indexOf(']');
        if (close < 0) return p;
        const QByteArray raw = trimmedBlanks(line.mid(1, close - 1));
        std::optional<QString> name;
        // Both spellings are tested before unescaping, because "%General" is no valid escape and
        // unescapeKey would refuse it.
        if (raw == "General") name = QString();
        else if (raw == "%General") name = QStringLiteral("General");
        else name = unescapeKey(raw);
        if (!name) return p;
        p.kind = Parsed::Section;
        p.name = *name;
        return p;
    }
    const qsizetype eq = line.indexOf('=');
    // Skips lines with no equals sign or nothing before it. Later equals signs belong to the
    // value.
    if (eq <= 0) return p;
    const std::optional<QString> key = unescapeKey(trimmedBlanks(line.left(eq)));
    if (!key || key->isEmpty()) return p;
    p.kind = Parsed::Entry;
    p.name = section.isEmpty() ? *key : section + u'/' + *key;
    p.value = parseValue(line.mid(eq + 1));
    return p;
}

// Entries with an unreadable value are passed over: an earlier readable one is used instead, and
// remove leaves the unreadable lines in place.
qsizetype IniFile::lastLineOf(const QString& key) const {
    QString section;
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(i, section);
        if (p.kind == Parsed::Section) section = p.name;
        else if (p.kind == Parsed::Entry && p.value && p.name == key) found = i;
    }
    return found;
}

// After the last non-blank line of the last section of that name; -1 when
// the file has no such section.
qsizetype IniFile::insertionPoint(const QString& sectionName) const {
    QString section;
    qsizetype at = -1;
    // Starts false even for the empty name, so entries above the first header do not count as a
    // place to insert; only a written [General] header does.
    bool inside = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(i, section);
        if (p.kind == Parsed::Section) {
            section = p.name;
            inside = section == sectionName;
            // For "[A]", "x=1", "", "[B]" and section A this gives 1, then 2 after the entry. The
            // blank line does not move it, so a new entry lands before the gap.
            if (inside) at = i + 1;
        } else if (inside && !trimmedBlanks(withoutCr(lines_[i])).isEmpty()) {
            at = i + 1;
        }
    }
    return at;
}

std::optional<QString> IniFile::value(const QString& key) const {
    const qsizetype i = lastLineOf(key);
    if (i < 0) return std::nullopt;
    QString section;
    // lastLineOf returns only a line number, so the section in force there is worked out again.
    for (qsizetype k = 0; k < i; ++k) {
        const Parsed p = parse(k, section);
        if (p.kind == Parsed::Section) section = p.name;
    }
    return parse(i, section).value;
}

// The section is left to the header above, and deeper parts are joined by backslashes: "A/B/my
// key" becomes "B\my%20key=" and the value.
QByteArray IniFile::entryLine(const QString& key, const QString& value) {
    QStringList parts;
    for (const QString& part : restOf(key).split(u'/')) parts << escapeKeyPart(part);
    return (parts.join(u'\\') + u'=' + escapeValue(value)).toUtf8();
}

QByteArray IniFile::sectionLine(const QString& key) {
    const QString section = sectionOf(key);
    if (section.isEmpty()) return "[General]";
    if (section == QLatin1String("General")) return "[%General]";
    return (u'[' + escapeKeyPart(section) + u']').toUtf8();
}

void IniFile::setValue(const QString& key, const QString& value) {
    const QByteArray entry = entryLine(key, value);
    const qsizetype existing = lastLineOf(key);
    if (existing >= 0) {
        // Replaces the entry where it stands, so order and neighbouring comments survive, and
        // keeps its carriage return.
        lines_[existing] = lines_[existing].endsWith('\r') ? entry + '\r' : entry;
        return;
    }
    const qsizetype at = insertionPoint(sectionOf(key));
    if (at >= 0) {
        lines_.insert(at, entry);
        // The entry became the last line, so it gets a line feed even if the file had none at its
        // end. Elsewhere the old ending is kept.
        if (at == lines_.size() - 1) endsWithNewline_ = true;
        return;
    }
    // Sets the new section off with one empty line, unless the file is empty or already ends in a
    // blank line.
    if (!lines_.isEmpty() && !trimmedBlanks(withoutCr(lines_.back())).isEmpty()) lines_.append(QByteArray());
    lines_.append(sectionLine(key));
    lines_.append(entry);
    endsWithNewline_ = true;
}

void IniFile::remove(const QString& key) {
    // Removing only the last copy would bring an earlier duplicate back into force. The search
    // starts afresh each time because the line numbers shift.
    for (qsizetype i = lastLineOf(key); i >= 0; i = lastLineOf(key)) lines_.removeAt(i);
}

QByteArray IniFile::bytes() const {
    QByteArray out = lines_.join('\n');
    // With no lines left the result is empty, not a lone line feed.
    if (endsWithNewline_ && !lines_.isEmpty()) out += '\n';
    return out;
}

bool IniFile::save(const QString& path) const {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves the old settings intact.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray b = bytes();
    if (f.write(b) != b.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace platform
