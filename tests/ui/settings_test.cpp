/*
 * Checks how a setting's location word, section and name lead to a value in one of two registry
 * hives, and in what form the value comes back. The fixture points both hives at files in the test
 * folder and puts the former locations back afterwards. Tests write through RegSaveSetting or
 * directly through Registry, and compare what either one reads. The address test at the end runs
 * without that fixture and so uses whatever locations are then in force.
 */
#include "platform/registry.h"
#include "platform/textnum.h"
#include "tests/support/testenv.h"
#include "ui/settings.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::Hive;
using platform::Registry;

namespace {

// The per-user path has one level more than the per-machine path, and both end in a backslash, as
// Settings::keyPath returns them.
const QString kUserKey = QStringLiteral("SOFTWARE\\Plomvik\\Velmora\\Statistic\\");
const QString kMachineKey = QStringLiteral("SOFTWARE\\Velmora\\Statistic\\");

// Both registry files in the test's own folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old locations must be read before setLocations replaces them, or TearDown would have
        // nothing to go back to.
        previousUser_ = Registry::location(Hive::CurrentUser);
        previousMachine_ = Registry::location(Hive::LocalMachine);
        Registry::setLocations(testenv::tempDir() + "/user.ini", testenv::tempDir() + "/machine.ini");
    }
    void TearDown() override { Registry::setLocations(previousUser_, previousMachine_); }

private:
    QString previousUser_;
    QString previousMachine_;
};

}  // namespace

TEST_F(SettingsTest, FirstRunReadsTheDefaults) {
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalVi", "0"), "0");
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalDe", "0"), "0");
    EXPECT_EQ(RegGetSetting("local", "Statistic", "Debug", "0"), "0");
    // A different default comes back for the same name, so the earlier read did not store its "0".
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalVi", "other default"), "other default");
}

TEST_F(SettingsTest, AWonGameIsStoredWithALeadingBlankAndReadsBackAsANumber) {
    // The end of a game: the number at the start of the old text plus one.
    for (int expected = 1; expected <= 3; ++expected) {
        const int old = platform::leadingInt(RegGetSetting("user", "Statistic", "TotalVi", "0"));
        // signPositionText puts a blank where a minus would stand, so 1 is stored as " 1".
        // leadingInt reads past that blank, which lets the count grow from game to game.
        ASSERT_TRUE(RegSaveSetting("user", "Statistic", "TotalVi", platform::signPositionText(old + 1)));
        const QString stored = RegGetSetting("user", "Statistic", "TotalVi", "0");
        EXPECT_EQ(stored, QStringLiteral(" %1").arg(expected));
        EXPECT_EQ(platform::leadingInt(stored), expected);
    }
    // Under the per-user key path, and nowhere else.
    EXPECT_EQ(Registry::readText(Hive::CurrentUser, kUserKey, "TotalVi"), " 3");
    EXPECT_FALSE(Registry::readText(Hive::LocalMachine, kMachineKey, "TotalVi").has_value());
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// Just the exact word "local" reaches the machine hive; other case, a trailing blank, an empty
// word or an unknown one falls to the user hive.
TEST_F(SettingsTest, LocationWordsChooseTheHive) {
    const struct {
        const char* location;
        bool perMachine;
    } cases[] = {{"user", false}, {"User", false}, {"LOCAL", false}, {"local ", false},
                 {"", false},     {"machine", false}, {"local", true}};
    int i = 0;
    for (const auto& c : cases) {
        // Each case gets its own name, Probe0 to Probe6, so a value left by an earlier case cannot
        // satisfy or spoil a later check.
        const QString name = QStringLiteral("Probe%1").arg(i++);
        ASSERT_TRUE(RegSaveSetting(c.location, "Statistic", name, "x"));
        EXPECT_EQ(Registry::readText(Hive::LocalMachine, kMachineKey, name).has_value(), c.perMachine)
            << '"' << c.location << '"';
        EXPECT_EQ(Registry::readText(Hive::CurrentUser, kUserKey, name).has_value(), !c.perMachine)
            << '"' << c.location << '"';
    }
    EXPECT_EQ(Settings::keyPath("local", "Statistic"), kMachineKey);
    EXPECT_EQ(Settings::keyPath("user", "Statistic"), kUserKey);
}

// 254 characters is the longest text that reads back. At 255 the save still reports success, but
// reading gives the caller's default, not a shortened text.
TEST_F(SettingsTest, StoredTextsReadBackUpTo254Characters) {
    const struct {
        QString stored;
        QString read;
    } cases[] = {
        {QString(), " "},  // an empty text is never stored
        {" ", " "},
        {"0", "0"},
        {QString(254, 'a'), QString(254, 'a')},
        {QString(255, 'b'), "default"},
        {QString(300, 'c'), "default"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(RegSaveSetting("user", "Statistic", "TotalDe", c.stored));
        EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalDe", "default"), c.read)
            << c.stored.size() << " characters";
    }
}

TEST_F(SettingsTest, NumberValuesReadAsDecimalText) {
    ASSERT_TRUE(Registry::writeNumber(Hive::LocalMachine, kMachineKey, "Debug", 5));
    EXPECT_EQ(RegGetSetting("local", "Statistic", "Debug", "0"), "5");
    // A negative number must come back with its sign, not as the unsigned 4294967295.
    ASSERT_TRUE(Registry::writeNumber(Hive::LocalMachine, kMachineKey, "Debug", -1));
    EXPECT_EQ(RegGetSetting("local", "Statistic", "Debug", "0"), "-1");
}

TEST_F(SettingsTest, AFailedWriteIsSilentAndTheDefaultStays) {
    const QString blocker = testenv::tempDir() + "/blocker";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // blocker is a plain file, so no machine.ini can be created below it and the write has to
    // fail.
    Registry::setLocations(testenv::tempDir() + "/user.ini", blocker + "/machine.ini");

    EXPECT_FALSE(RegSaveSetting("local", "Statistic", "Debug", " 1"));
    EXPECT_EQ(RegGetSetting("local", "Statistic", "Debug", "0"), "0");
    EXPECT_TRUE(testenv::dialogs().calls.empty());  // no message, ever
}

TEST(Addresses, AreReadFromTheMachineSettingsWithOurDefaults) {
    // The defaults must be read before the writes below, since a stored value takes their place.
    EXPECT_EQ(Settings::webAddress(), "www.velmora.example.org/");
    EXPECT_EQ(Settings::mailAddress(), "support@velmora.example.org");
    // Stored per machine, in the section "Links" under the product's key.
    const QString links = QStringLiteral("SOFTWARE\\Velmora\\Links\\");
    ASSERT_TRUE(Registry::writeText(Hive::LocalMachine, links, "WebAddress", "cards.example.net/"));
    ASSERT_TRUE(Registry::writeText(Hive::LocalMachine, links, "MailAddress", "help@example.net"));
    EXPECT_EQ(Settings::webAddress(), "cards.example.net/");
    EXPECT_EQ(Settings::mailAddress(), "help@example.net");
    // A per-user value of the same name is not the setting.
    RegSaveSetting("user", "Links", "WebAddress", "user.example.net/");
    EXPECT_EQ(Settings::webAddress(), "cards.example.net/");
    EXPECT_TRUE(RegSaveSetting("local", "Links", "WebAddress", "other.example.net/"));
    EXPECT_EQ(Settings::webAddress(), "other.example.net/");
}
