/*
 * Runs Registry, which stores values by hive, key and name, against INI files in the test's
 * temporary folder. The fixture points each hive at its own file before a test and puts the
 * earlier locations back afterwards, because the locations are static state that outlives a test.
 * Most tests write through Registry and read back through it; some look at the files themselves
 * with QFile or QSettings, or write one by hand, to tie the calls to what is on disk.
 */
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using platform::Hive;
using platform::Registry;

namespace {

// Ends in a backslash, but a key without it must address the same place. In the file SOFTWARE is
// the section and the rest is the start of the line's key.
const QString kKey = QStringLiteral("SOFTWARE\\Plomvik\\Velmora\\Statistic\\");

// Gives each test its own pair of hive files. Tests that need another location may call
// setLocations() themselves, since TearDown restores the saved pair in any case.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before setLocations() replaces them, or TearDown would restore the test's
        // own paths.
        previousUser_ = Registry::location(Hive::CurrentUser);
        previousMachine_ = Registry::location(Hive::LocalMachine);
        // Only the paths are set here; the reg folder is not created, so a test that writes a file
        // without Registry has to make the folder first.
        userIni = testenv::tempDir() + "/reg/user.ini";
        machineIni = testenv::tempDir() + "/reg/machine.ini";
        Registry::setLocations(userIni, machineIni);
    }
    void TearDown() override { Registry::setLocations(previousUser_, previousMachine_); }

    QString userIni;
    QString machineIni;

private:
    QString previousUser_;
    QString previousMachine_;
};

}  // namespace

TEST_F(RegistryTest, TextValuesRoundTripThroughTheFile) {
    // Texts with INI syntax, outer blanks, control characters and long runs; each must return
    // exactly, the empty one as a present value.
    const QString values[] = {
        "0", " 1", " ", "", "  padded  ", "a=b;c,d", "[Section]", "@ByteArray(x)", "tab\there",
        "quote\"inside", "back\\slash", "line\nbreak", QString::fromUtf8("Vi \xc3\x85\xc3\x84\xc3\x96"),
        QString(254, 'x'), QString(400, 'y'),
    };
    int i = 0;
    for (const QString& v : values) {
        const QString name = QStringLiteral("Value%1").arg(i++);
        ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, kKey, name, v));
        const auto back = Registry::readText(Hive::CurrentUser, kKey, name);
        ASSERT_TRUE(back.has_value()) << name.toStdString();
        EXPECT_EQ(*back, v) << name.toStdString();
    }
    EXPECT_TRUE(QFile::exists(userIni));
}

TEST_F(RegistryTest, HivesAndKeysAreSeparate) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, kKey, "TotalVi", " 3"));
    ASSERT_TRUE(Registry::writeText(Hive::LocalMachine, "SOFTWARE\\Velmora\\Statistic\\", "Debug", "7"));

    // The same key and name in the other hive, then the same name under another key: neither may
    // find the value just written.
    EXPECT_FALSE(Registry::readText(Hive::LocalMachine, kKey, "TotalVi").has_value());
    EXPECT_FALSE(Registry::readText(Hive::CurrentUser, "SOFTWARE\\Velmora\\Statistic\\", "Debug"));
    EXPECT_FALSE(Registry::readText(Hive::CurrentUser, "SOFTWARE\\Plomvik\\Velmora\\Other\\", "TotalVi"));
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kKey, "TotalVi"), " 3");
    // A trailing backslash or none addresses the same key.
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, "SOFTWARE\\Plomvik\\Velmora\\Statistic", "TotalVi"),
              " 3");
    EXPECT_TRUE(QFile::exists(machineIni));
    // Looks into the machine file without Registry, so a user value that had leaked there would
    // show even if Registry hid it.
    QSettings machine(machineIni, QSettings::IniFormat);
    EXPECT_FALSE(machine.allKeys().join(',').contains("TotalVi"));
}

TEST_F(RegistryTest, MissingFileKeyOrValueGivesNothing) {
    EXPECT_FALSE(Registry::readText(Hive::CurrentUser, kKey, "TotalVi").has_value());
    // The last argument is the fallback for a missing value. A stored value wins over it: TotalDe
    // below gives "2", not "0".
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kKey, "TotalVi", "0"), "0");
    EXPECT_FALSE(QFile::exists(userIni));  // reading creates nothing
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, kKey, "TotalDe", "2"));
    // Now the file and the key exist and only the value is missing, which must still give nothing.
    EXPECT_FALSE(Registry::readText(Hive::CurrentUser, kKey, "TotalVi").has_value());
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kKey, "TotalDe", "0"), "2");
    EXPECT_TRUE(Registry::contains(Hive::CurrentUser, kKey, "TotalDe"));
    EXPECT_TRUE(Registry::remove(Hive::CurrentUser, kKey, "TotalDe"));
    EXPECT_FALSE(Registry::contains(Hive::CurrentUser, kKey, "TotalDe"));
}

TEST_F(RegistryTest, NumbersReadAsDecimalText) {
    const struct {
        qint32 value;
        const char* text;
    } cases[] = {{5, "5"}, {-1, "-1"}, {0, "0"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"}};
    // The same name is written each round, so every write must replace the number before it. The
    // sign is kept: -1 reads as "-1", not as 4294967295.
    for (const auto& c : cases) {
        ASSERT_TRUE(Registry::writeNumber(Hive::LocalMachine, kKey, "Debug", c.value));
        EXPECT_EQ(Registry::readText(Hive::LocalMachine, kKey, "Debug"), QString(c.text));
    }
}

TEST_F(RegistryTest, ReadsAHandEditedFile) {
    // QFile::open creates no folders, so without this the file could not be written.
    QDir().mkpath(testenv::tempDir() + "/reg");
    QFile f(userIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The unquoted 1,5 is a list in QSettings' format but must come back here as the one text
    // "1,5".
    f.write("[SOFTWARE]\nPlomvik\\Velmora\\Statistic\\TotalVi=12\nPlomvik\\Velmora\\Statistic\\TotalDe=1,5\n");
    f.close();
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kKey, "TotalVi"), "12");
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kKey, "TotalDe"), "1,5");
}

TEST_F(RegistryTest, AFailedWriteIsReportedAndStoresNothing) {
    // The machine file's folder cannot be created: its parent is a file.
    const QString blocker = testenv::tempDir() + "/blocker";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Registry::setLocations(userIni, blocker + "/machine.ini");

    EXPECT_FALSE(Registry::writeText(Hive::LocalMachine, kKey, "Debug", "1"));
    EXPECT_FALSE(Registry::writeNumber(Hive::LocalMachine, kKey, "Debug", 1));
    // The refused value must not linger in memory either, where a later read would find it.
    EXPECT_FALSE(Registry::readText(Hive::LocalMachine, kKey, "Debug").has_value());
    EXPECT_TRUE(Registry::writeText(Hive::CurrentUser, kKey, "TotalVi", "1"));  // the other hive still works
}

// A backslash separates key levels, so the name "a\b" could not be told from the name b one level
// deeper. Such names, a name with a slash and an empty one fail on writing and read as nothing; a
// slash inside the key is refused too.
TEST_F(RegistryTest, UnstorableNamesAreRefused) {
    for (const char* name : {"", "a/b", "a\\b"}) {
        EXPECT_FALSE(Registry::writeText(Hive::CurrentUser, kKey, name, "x")) << name;
        EXPECT_FALSE(Registry::readText(Hive::CurrentUser, kKey, name).has_value()) << name;
    }
    EXPECT_FALSE(Registry::writeText(Hive::CurrentUser, "SOFTWARE\\a/b\\", "Name", "x"));
}
