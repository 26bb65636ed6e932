/*
 * Drives the about box without a real browser, mail program or message box. The fixture installs a
 * recording shell before a test and removes it afterwards, so a link that is opened ends up in a
 * list the test can read. Form_Load fills the labels from the settings, and the click handlers
 * then build the web and mail links. Showing runs either through a replaceable modal runner or
 * through the real event loop. The reset button works on the stored totals and on the two
 * statistics labels handed to the box.
 */
#include "platform/shell.h"
#include "platform/vbtimer.h"
#include "tests/support/testenv.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"
#include "ui/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function, local to this file, and the link would fail.
void velmoraInitAssets();

namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { velmoraInitAssets(); }

    // The platform layer is given only a pointer to this member, so it must be uninstalled before
    // the fixture is destroyed.
    platform::RecordingShell shell;
    QLabel statVi{QStringLiteral(" 3")};
    QLabel statDe{QStringLiteral(" 5")};
    QString folder;

    void SetUp() override {
        platform::setShell(&shell);
        // The trailing separator matters, because file names are appended to the folder directly.
        folder = testenv::tempDir() + QDir::separator();
    }
    void TearDown() override {
        platform::setShell(nullptr);
        // A runner set by a test captures that test's locals by reference; left in place, it would
        // be called with dangling references by a later showing.
        AboutBox::setModalRunner({});
    }

    void writeReferral(const QByteArray& content) {
        // Opened without text mode, so line endings reach the disk exactly as given. The
        // destructor closes the file, which makes the content readable once this returns.
        QFile f(folder + "Referal.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    static void click(QWidget* w) {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers synchronously, so the handlers have run by the time click returns.
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
};

}  // namespace

TEST_F(AboutBoxTest, LoadShowsTheProductTextsAndAddresses) {
    AboutBox box(folder, &statVi, &statDe);
    box.Form_Load();
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.windowTitle(), "About Velmora");
    EXPECT_EQ(box.lblTitle->text(), "Velmora 2.5");
    EXPECT_EQ(box.lblNotice->text(), AboutBox::shownText(Texts::AboutNoticeText()));
    EXPECT_EQ(box.LblMoreInfo->text(),
              "Contact:\nsupport@velmora.example.org\nfor support");
    EXPECT_EQ(box.LblURL->text(), Settings::webAddress());
    EXPECT_EQ(box.LblMailto->text(), "mailto: support@velmora.example.org");
    EXPECT_EQ(box.ResetStatistics->text(), "Reset Statistics");
    EXPECT_EQ(box.cmdOK->text(), "OK");
    EXPECT_FALSE(box.picIcon->pixmap().isNull());
}

TEST_F(AboutBoxTest, EachShowingLoadsTheContentsAfresh) {
    AboutBox box(folder, &statVi, &statDe);
    std::vector<QString> urls;
    // Stands in for the modal loop: it notes the address on show and closes the box through its OK
    // handler.
    AboutBox::setModalRunner([&](AboutBox& b) {
        urls.push_back(b.LblURL->text());
        b.cmdOK_Click();
    });
    box.showModal();
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kWebAddress, "cards.example.net/");
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kMailAddress, "help@example.net");
    box.showModal();
    EXPECT_EQ(urls, (std::vector<QString>{"www.velmora.example.org/", "cards.example.net/"}));
    EXPECT_EQ(box.LblMailto->text(), "mailto: help@example.net");
    EXPECT_TRUE(box.LblMoreInfo->text().contains("help@example.net"));
}

TEST_F(AboutBoxTest, TheRealShowingIsModalAndHoldsTheGamesTimersUntilOk) {
    AboutBox box(folder, &statVi, &statDe);
    bool heldWhileOpen = false;
    bool modalWhileOpen = false;
    // A zero timer fires only when an event loop runs, so it must be queued before showModal
    // blocks. Both flags stay false if the box never enters its loop.
    QTimer::singleShot(0, &box, [&] {
        heldWhileOpen = platform::ModalScope::active();
        modalWhileOpen = box.isVisible() && box.isModal();
        box.cmdOK->click();
    });
    box.showModal();  // returns once OK has closed it
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(platform::ModalScope::active());
}

TEST_F(AboutBoxTest, WebLinkCarriesTheReferralCodesEncoded) {
    const QString base = QStringLiteral("https://www.velmora.example.org/");
    // Both codes count only if something follows the first line break: "17\n\n" gives u=17 with an
    // empty t, while "17\n" drops the 17 too and falls back to 1 and 1. In the last row the
    // ampersand becomes %26, so "t=9" stays part of u.
    const struct {
        const char* file;  // nullptr: no referral file
        const char* query;
    } cases[] = {
        {"17\n4\n", "?p=230&u=17&t=4"},
        {"17\r\n4", "?p=230&u=17&t=4"},
        {"17\n\n", "?p=230&u=17&t="},
        {"17\n", "?p=230&u=1&t=1"},
        {"17", "?p=230&u=1&t=1"},
        {"", "?p=230&u=1&t=1"},
        {nullptr, "?p=230&u=1&t=1"},
        {"a b&t=9#x\n4/../?\n", "?p=230&u=a%20b%26t%3D9%23x&t=4%2F..%2F%3F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        // Removes the previous row's file, or the row without a file would read its codes.
        QFile::remove(folder + "Referal.txt");
        if (c.file) writeReferral(c.file);
        shell.opened.clear();
        AboutBox box(folder, &statVi, &statDe);
        box.Form_Load();
        box.LblURL_Click();
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0].toString(QUrl::FullyEncoded), base + QLatin1String(c.query));
        // Slashes and dots in a code must not alter the host.
        EXPECT_EQ(shell.opened[0].host(), "www.velmora.example.org");
    }
    // Even a missing or short file is handled without a message box.
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(AboutBoxTest, ReferralLinesKeepEveryCharacterAsTheirValue) {
    writeReferral("a b&c=d\n+%20\n");
    const QUrl url = platform::webLink(Settings::webAddress(), AboutBox::referralQuery(folder));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("p", QUrl::FullyDecoded), "230");
    EXPECT_EQ(q.queryItemValue("u", QUrl::FullyDecoded), "a b&c=d");
    // The plus is not turned into a space, and the literal %20 is not decoded a second time.
    EXPECT_EQ(q.queryItemValue("t", QUrl::FullyDecoded), "+%20");
}

TEST_F(AboutBoxTest, MailLinkNamesTheProductInSubjectAndBody) {
    AboutBox box(folder, &statVi, &statDe);
    box.Form_Load();
    box.LblMailto_Click();
    ASSERT_EQ(shell.opened.size(), 1u);
    const QUrl& url = shell.opened[0];
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@velmora.example.org");
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Velmora 2.5");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "RE: Velmora 2.5");
}

TEST_F(AboutBoxTest, ClickingTheLinkLabelsOpensTheirLinks) {
    AboutBox box(folder, &statVi, &statDe);
    box.Form_Load();
    box.show();
    // Sends real mouse events instead of calling the handlers, so the wiring from label to handler
    // is covered too.
    click(box.LblURL);
    click(box.LblMailto);
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[0].scheme(), "https");
    EXPECT_EQ(shell.opened[1].scheme(), "mailto");
    box.hide();
}

TEST_F(AboutBoxTest, ResetAsksFirstAndOnYesZeroesTheCountsAndLabels) {
    RegSaveSetting("user", "Statistic", "TotalVi", " 3");
    RegSaveSetting("user", "Statistic", "TotalDe", " 5");
    AboutBox box(folder, &statVi, &statDe);
    box.Form_Load();

    // The answer is queued first because the click asks its question before it returns.
    testenv::dialogs().answers.push_back(platform::mb::No);
    box.ResetStatistics->click();
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    const auto& ask = testenv::dialogs().calls[0];
    EXPECT_EQ(ask.text, "Are you sure?");
    EXPECT_EQ(ask.title, "Reset Statistics");
    EXPECT_EQ(ask.style, 20);
    // The default "x" would show up if the entry had been deleted, so a refusal must leave the
    // stored value itself in place.
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalVi", "x"), " 3");
    EXPECT_EQ(statVi.text(), " 3");
    EXPECT_EQ(statDe.text(), " 5");

    testenv::dialogs().answers.push_back(platform::mb::Yes);
    box.ResetStatistics->click();
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalVi", "x"), "0");
    EXPECT_EQ(RegGetSetting("user", "Statistic", "TotalDe", "x"), "0");
    EXPECT_EQ(statVi.text(), "0");
    EXPECT_EQ(statDe.text(), "0");
}
