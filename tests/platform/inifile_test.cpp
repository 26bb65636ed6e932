// The settings file kept line for line: what QSettings wrote reads the same,
// what we write QSettings reads the same, and a write changes one line only.
#include "platform/inifile.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using platform::IniFile;

namespace {

// Slash-separated as QSettings keys are: the part before the first slash becomes the section,
// [SOFTWARE], and the other slashes turn into backslashes inside the line's key. The trailing
// slash lets a value name be appended directly.
const QString kPath = QStringLiteral("SOFTWARE/Plomvik/Velmora/Statistic/");

// Each text leans on some piece of INI syntax: outer blanks, separators, a leading @ that
// QSettings uses for typed values, quotes, escapes and control characters. The literal "ctl\x01"
// "a" is split because \x01a would be read as one hex escape.
const QString kValues[] = {
    "0", " 1", " ", "", "  padded  ", "a=b;c,d", "[Section]", "@ByteArray(x)", "@x", "tab\there", "quote\"inside",
    "back\\slash", "line\nbreak", "cr\rx", QString::fromUtf8("Vi \xc3\x85\xc3\x84\xc3\x96 \xe2\x82\xac"), "ctl\x01" "a",
    "#hash", ";semi", "a,b", QString(400, 'y'),
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(IniFile, ReadsWhatQSettingsWroteAndQSettingsReadsWhatItWrites) {
    const QString theirs = testenv::tempDir() + "/theirs.ini";
    const QString ours = testenv::tempDir() + "/ours.ini";
    {
        // The inner block matters: QSettings writes its pending changes when it is destroyed, so
        // the file is complete before IniFile loads it.
        QSettings s(theirs, QSettings::IniFormat);
        int i = 0;
        for (const QString& v : kValues) s.setValue(kPath + QStringLiteral("V%1").arg(i++), v);
        // QSettings files a key without a group under [General] and a group really called General
        // under [%General], so both have to be told apart when read.
        s.setValue(QStringLiteral("top"), QStringLiteral("t"));
        s.setValue(QStringLiteral("General/g"), QStringLiteral("g"));
        s.setValue(QStringLiteral("SOFTWARE/a b%c/\u00e4=d;e"), QStringLiteral("k"));
    }
    IniFile read;
    ASSERT_EQ(read.load(theirs), IniFile::Load::Ok);
    IniFile written;
    ASSERT_EQ(written.load(ours), IniFile::Load::Ok);  // missing: empty
    int i = 0;
    for (const QString& v : kValues) {
        const QString key = kPath + QStringLiteral("V%1").arg(i++);
        // value() gives an optional, so the empty text in the list must come back as present and
        // empty; a missing value would not compare equal to it.
        EXPECT_EQ(read.value(key), v) << key.toStdString();
        written.setValue(key, v);
    }
    EXPECT_EQ(read.value(QStringLiteral("top")), "t");
    EXPECT_EQ(read.value(QStringLiteral("General/g")), "g");
    EXPECT_EQ(read.value(QStringLiteral("SOFTWARE/a b%c/\u00e4=d;e")), "k");
    written.setValue(QStringLiteral("top"), QStringLiteral("t"));
    written.setValue(QStringLiteral("General/g"), QStringLiteral("g"));
    ASSERT_TRUE(written.save(ours));

    // Opened only after save(), so that it sees the finished file and not an absent one.
    QSettings back(ours, QSettings::IniFormat);
    i = 0;
    for (const QString& v : kValues) {
        const QString key = kPath + QStringLiteral("V%1").arg(i++);
        EXPECT_EQ(back.value(key).toString(), v) << key.toStdString();
    }
    EXPECT_EQ(back.value(QStringLiteral("top")).toString(), "t");
    EXPECT_EQ(back.value(QStringLiteral("General/g")).toString(), "g");
}

TEST(IniFile, AWriteChangesOnlyTheLineOfItsValue) {
    const QString path = testenv::tempDir() + "/kept.ini";
    // Mixes what a rewrite could easily disturb: a comment, CRLF line ends, a stray quote, bytes
    // that are not UTF-8 and a last line without an end.
    static const char kBefore[] =
        "; a comment\r\n[SOFTWARE]\r\nPlomvik\\Velmora\\Statistic\\TotalVi=\" 7\"\r\n\"junk\r\n"
        "\x00\xff\xfe=\x01\"\r\nPlomvik\\Velmora\\Statistic\\TotalDe=1, 5 ;note\r\nno line end at the end";
    // The explicit length keeps the NUL byte in the middle, where a plain C string would stop;
    // minus 1 drops the terminator.
    const QByteArray before(kBefore, sizeof(kBefore) - 1);
    write(path, before);
    IniFile ini;
    ASSERT_EQ(ini.load(path), IniFile::Load::Ok);
    EXPECT_EQ(ini.value(kPath + "TotalVi"), " 7");
    // The blank after the comma and the ;note are not part of the value, yet both must survive in
    // the file.
    EXPECT_EQ(ini.value(kPath + "TotalDe"), "1,5");
    ini.setValue(kPath + "TotalVi", " 8");
    ini.setValue(kPath + "Other", "new");
    ini.setValue("SOFTWARE/Velmora/Statistic/Debug", "3");
    ASSERT_TRUE(ini.save(path));
    const QByteArray after = readAll(path);
    QByteArray expected = before;
    expected.replace("TotalVi=\" 7\"", "TotalVi=\" 8\"");
    // New values go to the end of their section in the order they were set. The unfinished last
    // line is first closed with a newline, and the added lines end in a plain \n although the
    // others use CRLF.
    expected.replace("no line end at the end",
                     "no line end at the end\nPlomvik\\Velmora\\Statistic\\Other=new\nVelmora\\Statistic\\Debug=3\n");
    EXPECT_EQ(after, expected);

    ini.remove(kPath + "Other");
    EXPECT_FALSE(ini.value(kPath + "Other").has_value());
    EXPECT_EQ(ini.value(kPath + "TotalDe"), "1,5");
}

TEST(IniFile, LinesThatCannotBeReadAreKeptAndReadAsNothing) {
    const QString path = testenv::tempDir() + "/odd.ini";
    const char* const lines[] = {
        "Open=\"never closed",   // a quote that never closes
        "Bad=\xff\xfe",          // not UTF-8
        "Ctl=a\x01" "b",         // a raw control character
        "Var=@Variant(\\0\\0)",  // no text
        "=no key",
        "[unclosed",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // The odd line stands between the header and Good, so an open quote must not swallow the
        // next line and "[unclosed" must not start another section.
        write(path, QByteArray("[S]\n") + line + "\nGood=1\n");
        IniFile ini;
        ASSERT_EQ(ini.load(path), IniFile::Load::Ok);
        EXPECT_FALSE(ini.value("S/Open").has_value());
        EXPECT_FALSE(ini.value("S/Bad").has_value());
        EXPECT_FALSE(ini.value("S/Ctl").has_value());
        EXPECT_FALSE(ini.value("S/Var").has_value());
        EXPECT_EQ(ini.value("S/Good"), "1");
        // An unreadable Open line is not overwritten: the new value is found, while the old line
        // is still in bytes().
        ini.setValue("S/Open", "x");
        EXPECT_EQ(ini.value("S/Open"), "x");
        EXPECT_TRUE(ini.bytes().contains(QByteArray(line) + '\n'));
    }
}
