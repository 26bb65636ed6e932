// The About button of a real table: the about box is made on first use and
// shown modally, loaded afresh each time; the game's timers wait while it
// is open, and its reset puts the table's games-won labels to 0.
#include "tests/support/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/vbtimer.h"
#include "table/main.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class TableAbout : public ::testing::Test {
protected:
    void TearDown() override { AboutBox::setModalRunner({}); }

    void pressAbout() {
        t.ImgAboutUp_MouseDown();
        t.ImgAboutUp_MouseUp();
    }
    int cardsDealt() const {
        int n = 0;
        for (const KortHand* h : t.Hand) n += h->AntalKort();
        return n;
    }

    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

}  // namespace

TEST_F(TableAbout, TheAboutButtonShowsTheBoxModallyWhileTheGameWaits) {
    ASSERT_EQ(t.aboutBox(), nullptr);
    ASSERT_EQ(t.Timer2.Tag, QStringLiteral("DELUT"));  // dealing goes on by Timer2
    int shown = 0;
    int dealtWhileOpen = -1;
    int dealtAtOpen = -1;
    AboutBox::setModalRunner([&](AboutBox& box) {
        ++shown;
        EXPECT_EQ(box.parent(), &t);
        EXPECT_TRUE(platform::ModalScope::active());
        EXPECT_EQ(box.windowTitle(), "About Velmora");
        dealtAtOpen = cardsDealt();
        d.advance(3000);
        dealtWhileOpen = cardsDealt();
        box.cmdOK_Click();
    });
    pressAbout();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(dealtWhileOpen, dealtAtOpen);
    AboutBox* first = t.aboutBox();
    ASSERT_NE(first, nullptr);
    // The released button shows its Up image again.
    EXPECT_FALSE(t.ImgAboutUp->isHidden());
    EXPECT_TRUE(t.ImgAboutDn->isHidden());

    // Closed, the game goes on.
    d.advance(3000);
    EXPECT_GT(cardsDealt(), dealtAtOpen);

    // The same box again, loaded afresh.
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kWebAddress, QStringLiteral("cards.example.net/"));
    QString url;
    AboutBox::setModalRunner([&](AboutBox& box) {
        url = box.LblURL->text();
        box.cmdOK_Click();
    });
    pressAbout();
    EXPECT_EQ(t.aboutBox(), first);
    EXPECT_EQ(url, "cards.example.net/");
}

TEST_F(TableAbout, ResetStatisticsZeroesTheTablesGamesWonLabels) {
    RegSaveSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, QStringLiteral(" 4"));
    t.LblStatisticVi->setText(QStringLiteral(" 4"));
    t.LblStatisticDe->setText(QStringLiteral(" 2"));
    testenv::dialogs().answers.push_back(platform::mb::Yes);
    AboutBox::setModalRunner([](AboutBox& box) {
        box.ResetStatistics_Click();
        box.cmdOK_Click();
    });
    pressAbout();
    EXPECT_EQ(t.LblStatisticVi->text(), "0");
    EXPECT_EQ(t.LblStatisticDe->text(), "0");
    EXPECT_EQ(RegGetSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, "x"), "0");
    // The running game's totals are not touched.
    EXPECT_EQ(t.gbVi, 0);
}

TEST_F(TableAbout, TheWebLinkReadsTheReferralFileOfTheWorkingFolder) {
    platform::RecordingShell shell;
    platform::setShell(&shell);
    QFile f(t.gbInstallPath + QStringLiteral("Referal.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("77\n5\n");
    f.close();
    AboutBox::setModalRunner([](AboutBox& box) {
        box.LblURL_Click();
        box.cmdOK_Click();
    });
    pressAbout();
    platform::setShell(nullptr);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].toString(), "https://www.velmora.example.org/?p=230&u=77&t=5");
}

// The two addresses stored per machine before the game starts: the caption,
// the ticker, the about box and its links all use them.
TEST(TableAddresses, CaptionTickerAboutBoxAndLinksUseTheStoredAddresses) {
    // The names the README gives.
    ASSERT_TRUE(RegSaveSetting("local", "Links", "WebAddress", QStringLiteral("cards.example.net/")));
    ASSERT_TRUE(RegSaveSetting("local", "Links", "MailAddress", QStringLiteral("help@example.net")));
    driver::TableDriver::Options options;
    options.dataDir = testenv::dataDir();
    options.isolateRegistry = false;  // the test's own settings files, written above
    driver::TableDriver d(options);
    Main& t = d.table();

    EXPECT_EQ(t.windowTitle(), QStringLiteral("Velmora 2.5 --- cards.example.net/"));
    t.adTicker().StartAdTicker();
    EXPECT_TRUE(t.adTicker().TickerText.endsWith(
        QStringLiteral("Like this game? Check cards.example.net/ for updates and news.")));
    t.adTicker().StopAdTicker();

    platform::RecordingShell shell;
    platform::setShell(&shell);
    QString url, mail, info;
    AboutBox::setModalRunner([&](AboutBox& box) {
        url = box.LblURL->text();
        mail = box.LblMailto->text();
        info = box.LblMoreInfo->text();
        box.LblURL_Click();
        box.LblMailto_Click();
        box.cmdOK_Click();
    });
    t.ImgAboutUp_MouseDown();
    t.ImgAboutUp_MouseUp();
    AboutBox::setModalRunner({});
    platform::setShell(nullptr);

    EXPECT_EQ(url, QStringLiteral("cards.example.net/"));
    EXPECT_EQ(mail, QStringLiteral("mailto: help@example.net"));
    EXPECT_TRUE(info.contains(QStringLiteral("help@example.net")));
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[0].host(), QStringLiteral("cards.example.net"));
    EXPECT_EQ(shell.opened[1].path(), QStringLiteral("help@example.net"));
}
