// Every file the game reads is read only when it is a regular file: a pipe
// (or a folder, a device) where a data file, a settings file, "Referal.txt"
// or a game log should be is taken as missing or unreadable at once, with
// the message the game gives for that file, and the game goes on. A pipe
// without a writer would otherwise wait forever in open(). Files above
// 4 MB are refused the same way.
#include "tests/players/playtestbed.h"
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "gamelog/debugsnapshot.h"
#include "gamelog/logreader.h"
#include "gamelog/logsink.h"
#include "platform/cardtheme.h"
#include "platform/registry.h"
#include "players/datafilereport.h"
#include "players/bidbase.h"
#include "players/bidrules.h"
#include "players/suggestion.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const platform::QueryItems kFallback = {{"p", "230"}, {"u", "1"}, {"t", "1"}};

// A pipe without a writer at dir/name.
QString pipeAt(const QString& dir, const QString& name) {
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile::remove(path);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

bool isPipe(const QString& path) {
    struct stat sb {};
    return ::stat(QFile::encodeName(path).constData(), &sb) == 0 && S_ISFIFO(sb.st_mode);
}

std::vector<QString> boxes() { return testenv::dialogs().texts(); }

}  // namespace

TEST(SpecialFiles, APipeInAnyFilesPlaceIsNeverWaitedOn) {
    const QString dir = testenv::tempDir() + QStringLiteral("/");
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"the per-user settings at start-up",
         [&] {
             const QString work = dir + QStringLiteral("work");
             pipeAt(work, QStringLiteral("user.ini"));
             driver::TableDriver::Options o;
             o.workDir = work;
             o.dataDir = testenv::dataDir();
             driver::TableDriver d(o);  // the window comes up
             EXPECT_EQ(d.table().LblStatisticVi->text(), "0");
             EXPECT_EQ(d.table().LblStatisticDe->text(), "0");
             EXPECT_TRUE(isPipe(work + QStringLiteral("/user.ini")));
         }},
        {"the per-machine settings",
         [&] {
             platform::Registry::setLocations(dir + "user.ini", pipeAt(dir, QStringLiteral("machine.ini")));
             EXPECT_EQ(RegGetSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, "0"), "0");
             EXPECT_FALSE(RegSaveSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, " 1"));
             EXPECT_TRUE(isPipe(dir + "machine.ini"));
             EXPECT_TRUE(boxes().empty());  // settings are silent
         }},
        {"Referal.txt",
         [&] {
             pipeAt(dir, AboutBox::kReferralFile);
             EXPECT_EQ(AboutBox::referralQuery(dir), kFallback);
             EXPECT_TRUE(boxes().empty());
         }},
        {"the play rules",
         [&] {
             playtest::Testbed t;
             t.give(1, {13});
             const QString path = pipeAt(dir, QStringLiteral("Play.TXT"));
             EXPECT_EQ(t.decideFile(1, path), "");
             EXPECT_EQ(boxes(), std::vector<QString>{QStringLiteral("Cannot read the data file ") + path +
                                                     ": the file cannot be read. The game goes on without it."});
         }},
        {"the bid rules",
         [&] {
             const QString path = pipeAt(dir, QStringLiteral("Bid.txt"));
             EXPECT_EQ(BidByRules(path, BidSituation{}, BidTables{}).mode, "PASS");
             ASSERT_EQ(boxes().size(), 1u);
             EXPECT_TRUE(boxes()[0].contains(path + ": the file cannot be read"));
         }},
        {"the bid base",
         [&] {
             BidTables tables;
             pipeAt(dir, QStringLiteral("Base.txt"));
             GetEAFromBidBase(tables, 1, std::vector<Kort*>{}, dir, QStringLiteral("Base.txt"), {}, {});
             EXPECT_EQ(tables.EATable[0][1], -28.0f);
             ASSERT_EQ(boxes().size(), 1u);
             EXPECT_TRUE(boxes()[0].contains(dir + "Base.txt: the file cannot be read"));
         }},
        {"the suggestion file",
         [&] {
             const QString path = pipeAt(dir, QStringLiteral("Suggestion.txt"));
             EXPECT_EQ(GetSuggestionText(path, "<INPLAY>", "A", "<ENGLISH>"), "!?!");
             ASSERT_EQ(boxes().size(), 1u);
             EXPECT_TRUE(boxes()[0].contains(path + ": the file cannot be read"));
         }},
        {"a log chosen for replay or reload",
         [&] {
             const QString path = pipeAt(dir, QStringLiteral("log.txt"));
             EXPECT_FALSE(gamelog::loadReplayLog(path, 4).has_value());
             EXPECT_FALSE(gamelog::loadReloadLog(path).has_value());
             ASSERT_EQ(boxes().size(), 2u);
             for (const QString& box : boxes()) EXPECT_TRUE(box.contains(QStringLiteral("it is not a file")));
         }},
        {"the game log copied by the debug snapshot",
         [&] {
             pipeAt(dir, QStringLiteral("Zavrolog.txt"));
             gamelog::DebugSnapshot snapshot;
             EXPECT_TRUE(snapshot.save(dir, QStringLiteral("Zavrolog.txt")).logCopy.isEmpty());
             ASSERT_EQ(boxes().size(), 1u);
             EXPECT_TRUE(boxes()[0].contains(dir + "Zavrolog.txt cannot be read"));
         }},
        {"the game log the sink writes",
         [&] {
             pipeAt(dir, QStringLiteral("Zavrolog.txt"));
             LogSink sink;
             sink.setFolder(dir);
             sink.log(QStringLiteral("a line"));
             sink.log(QStringLiteral("another"));
             EXPECT_FALSE(sink.isOpen());
             ASSERT_EQ(boxes().size(), 1u);  // said once
             EXPECT_TRUE(boxes()[0].contains(QStringLiteral("not a regular file")));
         }},
        {"the card theme",
         [&] {
             platform::CardTheme theme;
             EXPECT_FALSE(theme.load(pipeAt(dir, QStringLiteral("theme.svgz"))));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetReportedDataFiles();
        testenv::dialogs().clear();
        c.run();
    }
}

TEST(SpecialFiles, SettingsAndReferalAboveFourMegabytesAreRefusedWhole) {
    const QString dir = testenv::tempDir() + QStringLiteral("/");
    constexpr qsizetype kLimit = 4 * 1024 * 1024;
    for (const qsizetype size : {kLimit, kLimit + 1}) {
        SCOPED_TRACE(size);
        // Referal.txt: two lines, padded with blanks on the second.
        const QByteArray referral = "17\n4" + QByteArray(size - 4, ' ');
        QFile r(dir + AboutBox::kReferralFile);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
        r.write(referral);
        r.close();
        const platform::QueryItems query = AboutBox::referralQuery(dir);
        EXPECT_EQ(query[1].second, size > kLimit ? "1" : "17");

        // The settings: read as empty above the bound, and never written over.
        const QString ini = dir + QStringLiteral("big.ini");
        const QByteArray head = "[SOFTWARE]\nPlomvik\\Velmora\\Statistic\\TotalDe=\" 3\"\n";
        const QByteArray settings = head + QByteArray(size - head.size(), '\n');
        QFile s(ini);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(settings);
        s.close();
        platform::Registry::setLocations(ini, dir + QStringLiteral("machine.ini"));
        EXPECT_EQ(RegGetSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalDe, "0"),
                  size > kLimit ? "0" : " 3");
        EXPECT_EQ(RegSaveSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, " 1"), size <= kLimit);
        if (size > kLimit) {
            EXPECT_EQ(QFileInfo(ini).size(), size);
        } else {
            // Written line for line (the file is now above the bound itself).
            ASSERT_TRUE(s.open(QIODevice::ReadOnly));
            const QByteArray after = s.readAll();
            s.close();
            EXPECT_TRUE(after.startsWith(head + "Plomvik\\Velmora\\Statistic\\TotalVi=\" 1\"\n"));
        }
    }
}
