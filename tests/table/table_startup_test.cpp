// Start-up, the state machine's guard and the exit of the table window.
#include "tests/support/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "cards/packecontrol.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"
#include "ui/settings.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks the table window as its constructor leaves it, then how its state machine and its Exit
// button react. The fixture builds a driver on the test data folder and binds the table to a
// reference, so the driver must be declared first; each test gets a fresh pair. Some tests read
// the state before any timer has run, others let the driver run the timers until the bidding turn
// moves on. The exit tests build their own driver per case and script the answer to the quit
// question beforehand through the dialog recorder, which is shared by the whole program.
class TableStartup : public ::testing::Test {
protected:
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

TEST_F(TableStartup, LeavesTheFirstDealBeingDealtBySouthWithSuggestionsOn) {
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_TRUE(t.GamePlaying);
    EXPECT_EQ(t.attSaka, 0);
    EXPECT_EQ(t.harPacko, 0);
    EXPECT_EQ(t.attBjuda, 0);
    EXPECT_EQ(t.gbHogstaBudet, 0);
    EXPECT_EQ(t.Timer2.Tag, QStringLiteral("DELUT"));
    EXPECT_TRUE(t.Timer1.Tag.isEmpty());
    EXPECT_EQ(t.Timer1.interval(), 1000);
    EXPECT_EQ(t.Timer2.interval(), 180);
    EXPECT_EQ(t.Timer3.interval(), 1200);
    EXPECT_FALSE(t.TimerAD.enabled());

    // Suggestion mode on, as a press on the suggestion button makes it.
    EXPECT_TRUE(t.bSuggest);
    // isHidden() reads the widget's own hidden state, so the check does not depend on the window
    // itself being on screen, as isVisible() would.
    EXPECT_TRUE(t.ImgSuggestUp->isHidden());
    EXPECT_FALSE(t.ImgSuggestDn->isHidden());
    EXPECT_TRUE(t.bLogging);

    EXPECT_EQ(t.gbInstallPath, QDir::toNativeSeparators(d.workDir()) + QDir::separator());
    EXPECT_EQ(t.windowTitle(), Main::captionFor(Settings::webAddress()));
    EXPECT_TRUE(t.windowTitle().startsWith(QStringLiteral("Velmora 2.5 --- ")));

    // Only South is a face-up human hand; nobody waits for a card.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.Hand[i]->HandSpelarTyp(), i == 0 ? 1 : 0);
        // VisaHanden is 0 for the open hand and 1 for the three computer hands, the reverse of
        // HandSpelarTyp above.
        EXPECT_EQ(t.Hand[i]->VisaHanden, i == 0 ? 0 : 1);
        EXPECT_EQ(t.Hand[i]->HandAktivitat(), 0);
        EXPECT_EQ(t.Hand[i]->bordHand(), t.Bord[i]);
        EXPECT_EQ(t.Hand[i]->HandKod, t.Bord[i]->HandKod);
        // Opposite seats share a layout: 0 and 2 get style 0, 1 and 3 get style 1, and a seat's
        // table cards follow its hand.
        EXPECT_EQ(t.Hand[i]->LayoutStyle(), i % 2);
        EXPECT_EQ(t.Bord[i]->LayoutStyle(), i % 2);
        EXPECT_EQ(t.Bord[i]->CardsToShow(), 9);
        EXPECT_EQ(t.Hand[i]->myBjudAIFile, QStringLiteral("ZavroBidRulesAI.txt"));
    }
    EXPECT_EQ(t.KortKilled->HandKod, QStringLiteral("KILLED"));
    EXPECT_EQ(t.KortKilled->CardsToShow(), 3);

    // The developer tools stay hidden; the captions are set.
    for (QWidget* w : {static_cast<QWidget*>(t.BtnDebugMsg), static_cast<QWidget*>(t.BtnLoadlog),
                       static_cast<QWidget*>(t.BtnPlaylog), static_cast<QWidget*>(t.ImgTraceUp)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(t.LblClickVidare->text(), QStringLiteral("Click to proceed..."));
    EXPECT_EQ(t.LblReplay->text(), QStringLiteral("Replay ..."));
    EXPECT_EQ(t.LlbDisabled->text(), QStringLiteral("Disabled"));
    EXPECT_TRUE(t.LblClickVidare->isHidden());

    // South's dealer marker is shown at full size.
    EXPECT_FALSE(t.PakkoImageXP[0]->isHidden());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(t.PakkoImageXP[i]->isHidden());
    // Integer division drops the remainder: 950 / 15 gives 63, and the others give 560, 87 and 116
    // exactly.
    EXPECT_EQ(t.PakkoImageXP[0]->geometry(), QRect(950 / 15, 8400 / 15, 1305 / 15, 1740 / 15));
}

TEST_F(TableStartup, TheDecksControlLiesOnTheTableHidden) {
    ASSERT_NE(t.packeControl, nullptr);
    EXPECT_EQ(t.packeControl->parentWidget(), &t);
    EXPECT_EQ(t.packeControl->objectName(), QStringLiteral("Packe"));
    EXPECT_EQ(t.packeControl->size(), QSize(32, 32));
    EXPECT_EQ(t.packeControl->label()->text(), QStringLiteral("Packe"));
    EXPECT_TRUE(t.packeControl->isHidden());
    // Dealing a deal does not bring it out.
    ASSERT_TRUE(d.runUntil([&] { return t.attBjuda != 0; }, 10000));
    EXPECT_TRUE(t.packeControl->isHidden());
}

TEST_F(TableStartup, WestIsAskedToBidFirst) {
    // Dealing takes 25 Timer2 ticks of 180 ms, 4500 ms in all, so the limit leaves room for the
    // Timer1 tick that passes the turn on. Waiting for any change from 0 lets a wrong first bidder
    // fail in the next check instead of as a timeout.
    ASSERT_TRUE(d.runUntil([&] { return t.attBjuda != 0; }, 10000));
    EXPECT_EQ(t.attBjuda, 1);
    EXPECT_EQ(t.Label[1]->text(), QStringLiteral("Alice"));
}

TEST_F(TableStartup, AStatusOutsideTheStepsOnlyShowsAMessage) {
    for (std::int32_t status : {8, -1}) {
        SCOPED_TRACE(status);
        // Without this the second pass would still count the first pass's message and the call
        // count would be 2.
        testenv::dialogs().clear();
        t.myGameStatus = status;
        // Taken after the bad status is set and just before Run(), so any difference below comes
        // from Run() alone.
        const QString tag1 = t.Timer1.Tag;
        const QString tag2 = t.Timer2.Tag;
        const std::int32_t dealer = t.attSaka;
        const qsizetype lines = d.logLines().size();
        t.Run();
        // Must stop the test here, since the next lines index the first call.
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("No GameStatus Defined"));
        EXPECT_EQ(testenv::dialogs().calls[0].style, platform::mb::OkOnly);
        EXPECT_TRUE(testenv::dialogs().calls[0].title.isEmpty());
        EXPECT_EQ(t.myGameStatus, status);
        EXPECT_EQ(t.Timer1.Tag, tag1);
        EXPECT_EQ(t.Timer2.Tag, tag2);
        EXPECT_EQ(t.attSaka, dealer);
        EXPECT_EQ(d.logLines().size(), lines);
    }
}

// The Exit button: press, release, and the question while a game is on.
struct ExitCase {
    bool gamePlaying;
    int answer;
    // Whether the quit question must appear, and whether the window must end up unloaded.
    bool asked;
    bool unloads;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << (c.gamePlaying ? "during a game" : "no game") << ", answer "
        << (c.answer == platform::mb::Yes ? "Yes" : "No") << (c.asked ? ", asked" : "") << (c.unloads ? ", unloads" : "");
}

class TableExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TableExit, AsksOnlyDuringAGameAndOnlyYesEnds) {
    const ExitCase c = GetParam();
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    t.GamePlaying = c.gamePlaying;
    testenv::dialogs().clear();
    // The answer has to be queued before the button is worked, because the question is answered
    // during those calls.
    testenv::dialogs().answers.push_back(c.answer);

    t.ImgExitUp_MouseDown();
    EXPECT_TRUE(t.ImgExitUp->isHidden());
    EXPECT_FALSE(t.ImgExitDn->isHidden());
    t.ImgExitUp_MouseUp();
    EXPECT_FALSE(t.ImgExitUp->isHidden());
    EXPECT_TRUE(t.ImgExitDn->isHidden());

    ASSERT_EQ(testenv::dialogs().calls.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("Do you really want to quit?"));
        EXPECT_EQ(testenv::dialogs().calls[0].style, 20);
        EXPECT_EQ(testenv::dialogs().calls[0].title, QStringLiteral("Zavro"));
    }
    EXPECT_EQ(t.unloaded(), c.unloads);
    // The log sink closes together with the unload and stays open when the player declines.
    EXPECT_EQ(t.logSink().isOpen(), !c.unloads);
    if (!c.unloads) {
        // The game goes on where it was.
        EXPECT_EQ(t.myGameStatus, StatusBidding);
        // Reaching West's bid shows that the timers still run after a No.
        EXPECT_TRUE(d.runUntil([&] { return t.attBjuda == 1; }, 10000));
    }
}

// The last case queues a No that must go unused: if it were consulted, the window would stay open.
INSTANTIATE_TEST_SUITE_P(Answers, TableExit,
                         ::testing::Values(ExitCase{true, platform::mb::Yes, true, true},
                                           ExitCase{true, platform::mb::No, true, false},
                                           ExitCase{false, platform::mb::No, false, true}),
                         [](const ::testing::TestParamInfo<ExitCase>& i) {
                             // Case names must be unique within the suite; without this return the
                             // no-game case, which also holds a No, would repeat DuringAGameNo.
                             if (!i.param.gamePlaying) return std::string("NoGame");
                             return std::string(i.param.answer == platform::mb::Yes ? "DuringAGameYes" : "DuringAGameNo");
                         });

}  // namespace
