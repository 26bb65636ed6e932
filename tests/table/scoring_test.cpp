// The end of a deal on a real table window: the contract check, the game
// totals, the game-over rule, the games won in the registry, the wait for
// the next deal, and the replay of the last deal.
#include "tests/table/staged_table.h"

#include "platform/registry.h"
#include "table/main.h"
#include "table/tableimage.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

using namespace stagedtable;

namespace {

const QString kUser = Settings::kUser;
const QString kStat = Settings::kStatistic;

class Scoring : public TableFixture {
protected:
    // The deal just played: the contract and the points each side took.
    void dealOver(std::int32_t bidder, std::int16_t bid, std::int16_t vi, std::int16_t de) {
        stopDeal();
        t.gbBjuditHogst = bidder;
        t.gbHogstaBudet = bid;
        t.playState.PointsTakenVi = vi;
        t.playState.PointsTakenDe = de;
    }
    // Aftermath as trick play calls it outside a tick: the scoring follows
    // two Timer1 ticks later.
    void score() {
        t.Aftermath();
        ASSERT_EQ(t.Timer1.Tag, QStringLiteral("A_OK"));
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        ASSERT_EQ(t.Timer1.Tag, QStringLiteral("STOP_RUNDA"));
    }
    static std::string stored(const QString& name) {
        return RegGetSetting(Settings::kUser, Settings::kStatistic, name, QStringLiteral("<none>")).toStdString();
    }
    static void forget(const QString& name) {
        platform::Registry::remove(platform::Hive::CurrentUser, Settings::keyPath(kUser, kStat), name);
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

}  // namespace

TEST_F(Scoring, TheContractIsCheckedAndTheDealsPointsAddToTheTotals) {
    struct Case {
        const char* what;
        std::int32_t bidder;
        std::int16_t bid, vi, de;
        std::int16_t scoredVi, scoredDe, result;
        const char* score;
    };
    const Case cases[] = {
        {"Vi bids 8 and takes 7: set", 0, 8, 7, 7, -8, 7, -8, "-8 : 7"},
        {"Vi takes exactly its bid: made", 2, 7, 7, 7, 7, 7, 7, "7 : 7"},
        {"Vi makes with points to spare", 0, 6, 12, 2, 12, 2, 6, "12 : 2"},
        {"De makes its bid", 1, 9, 4, 10, 4, 10, 9, "4 : 10"},
        {"De bids 10 and takes 9: set", 3, 10, 5, 9, 5, -10, -10, "5 : -10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.gbVi = 20;
        t.gbDe = 3;
        dealOver(c.bidder, c.bid, c.vi, c.de);
        score();

        EXPECT_EQ(t.playState.PointsTakenVi, c.scoredVi);
        EXPECT_EQ(t.playState.PointsTakenDe, c.scoredDe);
        EXPECT_EQ(t.gbVi, 20 + c.scoredVi);
        EXPECT_EQ(t.gbDe, 3 + c.scoredDe);
        // The score board's row.
        EXPECT_EQ(t.GameScoreVi, 20 + c.scoredVi);
        EXPECT_EQ(t.GameScoreDe, 3 + c.scoredDe);
        EXPECT_EQ(t.HandResult, c.result);
        EXPECT_EQ(t.HandBidder, c.bidder);
        EXPECT_FALSE(t.ViWonGame);
        EXPECT_FALSE(t.DeWonGame);
        EXPECT_EQ(t.LblScore->text().toStdString(), c.score);
        EXPECT_TRUE(shown(t.LblScore));
        EXPECT_TRUE(shown(t.LblClickVidare));
        EXPECT_FALSE(shown(t.LblGameOver));
        // The wait for the next deal, with the animation running.
        EXPECT_EQ(t.myGameStatus, StatusNewDeal);
        EXPECT_EQ(t.Timer3.Tag, QStringLiteral("ANIMATE"));
        EXPECT_EQ(t.AnimRound, 1);
        EXPECT_EQ(t.AnimState, 0);
        EXPECT_TRUE(shown(t.ImgReplayUp) && shown(t.ImgReplayDn));
        EXPECT_FALSE(shown(t.ImgContUp) || shown(t.ImgReloadUp));
    }
}

TEST_F(Scoring, ScoringWaitsTwoTicksOfOneSecondAfterTheDealEnds) {
    dealOver(0, 7, 9, 5);
    t.Aftermath();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("A_OK"));
    EXPECT_EQ(t.Timer1.interval(), 1000);
    EXPECT_EQ(t.gbVi, 0);
    // Nothing scored before the second tick.
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("A_OK1"));
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_FALSE(shown(t.LblScore));
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    EXPECT_EQ(t.gbVi, 9);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("STOP_RUNDA"));
}

TEST_F(Scoring, AGameIsWonAbove61AndWhenBothPassItTheContractHolderWins) {
    struct Case {
        const char* what;
        std::int32_t viBefore, deBefore;
        std::int32_t bidder;
        std::int16_t bid, vi, de;
        bool viWins, deWins;
    };
    const Case cases[] = {
        {"61 is not enough", 55, 0, 0, 6, 6, 8, false, false},
        {"62 wins", 56, 0, 0, 6, 6, 8, true, false},
        {"both above: De made its contract, De wins", 60, 58, 1, 10, 4, 10, false, true},
        {"both above: the contract holder wins with the lower total", 61, 55, 1, 8, 6, 8, false, true},
        {"both above and level: Vi's contract", 60, 60, 0, 7, 7, 7, true, false},
        {"the side that is set falls back; the other wins", 50, 60, 0, 9, 5, 9, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget(Settings::kTotalVi);
        forget(Settings::kTotalDe);
        t.LblStatisticVi->setText(QStringLiteral("0"));
        t.LblStatisticDe->setText(QStringLiteral("0"));
        t.LblGameOver->hide();
        t.gbVi = c.viBefore;
        t.gbDe = c.deBefore;
        dealOver(c.bidder, c.bid, c.vi, c.de);
        score();

        EXPECT_EQ(t.ViWonGame, c.viWins);
        EXPECT_EQ(t.DeWonGame, c.deWins);
        EXPECT_EQ(shown(t.LblGameOver), c.viWins || c.deWins);
        // Only the winner's count is raised, written with a leading blank.
        EXPECT_EQ(stored(Settings::kTotalVi), c.viWins ? " 1" : "<none>");
        EXPECT_EQ(stored(Settings::kTotalDe), c.deWins ? " 1" : "<none>");
        EXPECT_EQ(t.LblStatisticVi->text().toStdString(), c.viWins ? " 1" : "0");
        EXPECT_EQ(t.LblStatisticDe->text().toStdString(), c.deWins ? " 1" : "0");
    }
}

TEST_F(Scoring, TheWinCountGoesOnFromTheNumberStored) {
    struct Case {
        const char* before;  // nullptr: no value stored yet
        const char* after;
    };
    const Case cases[] = {
        {nullptr, " 1"},
        {" 4", " 5"},
        {"7 games", " 8"},
        {"none", " 1"},
        // Past the 16-bit range the count goes on instead of wrapping.
        {" 32767", " 32768"},
        {"99999", " 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(missing)");
        forget(Settings::kTotalVi);
        if (c.before) {
            ASSERT_TRUE(RegSaveSetting(kUser, kStat, Settings::kTotalVi, QString::fromLatin1(c.before)));
        }
        t.gbVi = 60;
        t.gbDe = 0;
        dealOver(2, 6, 8, 6);
        score();
        ASSERT_TRUE(t.ViWonGame);
        EXPECT_EQ(stored(Settings::kTotalVi), c.after);
        EXPECT_EQ(t.LblStatisticVi->text().toStdString(), c.after);
    }
}

TEST_F(Scoring, AWinThatCouldNotBeStoredIsNotShownAsCounted) {
    // The per-user store cannot be written: its folder's parent is a file.
    const QString blocker = d.workDir() + QStringLiteral("/blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    platform::Registry::setLocations(blocker + QStringLiteral("/user.ini"), blocker + QStringLiteral("/machine.ini"));
    t.LblStatisticDe->setText(QStringLiteral("0"));
    t.gbDe = 60;
    dealOver(1, 6, 0, 14);
    score();
    ASSERT_TRUE(t.DeWonGame);
    // The label shows what the store holds (still nothing, so the default),
    // not the count that was never written.
    EXPECT_EQ(t.LblStatisticDe->text().toStdString(), "0");
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(Scoring, ABadSettingsFileKeepsEveryOtherCountThroughAWonGame) {
    const QByteArray vi = "Plomvik\\Velmora\\Statistic\\TotalVi=\" 7\"\n";
    const QByteArray de = "Plomvik\\Velmora\\Statistic\\TotalDe=\" 3\"\n";
    const QByteArray huge = "Plomvik\\Velmora\\Statistic\\TotalDe=123456789012345678901234567890\n";
    static const char kJunk[] = "\x00\xff\x01=\"\xfe\n";
    const QByteArray junk(kJunk, sizeof(kJunk) - 1);
    enum Kind { Text, Folder, Pipe, ReadOnlyFolder };
    struct Case {
        const char* what;
        Kind kind;
        QByteArray content;  // of the per-user file (Text, ReadOnlyFolder)
        bool deWins;
        const char* viAfter;  // "<none>": nothing readable
        const char* deAfter;
        QByteArray kept;      // still in the file, byte for byte
    };
    const Case cases[] = {
        {"a stray quote", Text, "[SOFTWARE]\n" + vi + "\"junk\n" + de, false, " 8", " 3", "\"junk\n"},
        {"binary junk", Text, "[SOFTWARE]\n" + vi + junk + de, false, " 8", " 3", junk},
        {"a huge count, the other side wins", Text, "[SOFTWARE]\n" + vi + huge, false, " 8",
         "123456789012345678901234567890", huge},
        {"a huge count, its side wins: counted from 0", Text, "[SOFTWARE]\n" + vi + huge, true, " 7", " 1", vi},
        {"a folder", Folder, {}, false, "<none>", "<none>", {}},
        {"a pipe", Pipe, {}, false, "<none>", "<none>", {}},
        {"an unwritable folder", ReadOnlyFolder, "[SOFTWARE]\n" + vi + de, false, nullptr, " 3", de},
    };
    const QString machine = d.workDir() + QStringLiteral("/machine.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = d.workDir() + (c.kind == ReadOnlyFolder ? "/locked" : "/settings");
        const QString user = folder + QStringLiteral("/user.ini");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        platform::Registry::setLocations(user, machine);
        if (c.kind == Folder) {
            QDir().mkpath(user);
        } else if (c.kind == Pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(user).constData(), 0600), 0);
        } else {
            QFile f(user);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        if (c.kind == ReadOnlyFolder) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(RegSaveSetting(Settings::kLocal, kStat, Settings::kDebug, QStringLiteral(" 4")));

        if (c.deWins) {
            t.gbVi = 0;
            t.gbDe = 60;
            dealOver(1, 6, 0, 14);
        } else {
            t.gbVi = 60;
            t.gbDe = 0;
            dealOver(2, 6, 8, 6);
        }
        score();
        ASSERT_EQ(t.DeWonGame, c.deWins);

        // A user can still write into a folder without write permission
        // when that user is root: then the win is counted.
        const bool locked = c.kind == ReadOnlyFolder && !QFileInfo(folder).isWritable();
        const char* viAfter = c.viAfter ? c.viAfter : (locked ? " 7" : " 8");
        EXPECT_EQ(stored(Settings::kTotalVi), viAfter);
        EXPECT_EQ(stored(Settings::kTotalDe), c.deAfter);
        EXPECT_EQ(RegGetSetting(Settings::kLocal, kStat, Settings::kDebug, "<none>"), " 4");
        if (!c.kept.isEmpty()) {
            QFile f(user);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains(c.kept));
        }
        struct stat sb {};
        const bool present = ::stat(QFile::encodeName(user).constData(), &sb) == 0;
        if (c.kind == Folder) {
            EXPECT_TRUE(present && S_ISDIR(sb.st_mode));
        } else if (c.kind == Pipe) {
            EXPECT_TRUE(present && S_ISFIFO(sb.st_mode));  // left as it was
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(Scoring, AfterAWonGameAClickStartsANewGame) {
    t.gbVi = 58;
    t.gbDe = 40;
    dealOver(0, 8, 10, 4);
    score();
    ASSERT_TRUE(t.ViWonGame);

    d.clickToContinue();
    // The totals are reset and the next deal has started (and set GamePlaying).
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_EQ(t.gbDe, 0);
    EXPECT_TRUE(t.GamePlaying);
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_TRUE(t.Timer3.Tag.isEmpty());
    EXPECT_FALSE(shown(t.LblGameOver));
    EXPECT_FALSE(shown(t.ImgReplayUp));
    // One click continues one wait only.
    EXPECT_NE(t.Timer1.Tag, QStringLiteral("STOP_RUNDA"));
}

TEST_F(Scoring, ContinueAfterRoundResetsAWonGameButNotAGameThatGoesOn) {
    struct Case {
        std::int32_t vi, de;
        bool reset;
    };
    for (const Case& c : {Case{62, 10, true}, Case{30, 70, true}, Case{61, 61, false}}) {
        SCOPED_TRACE(c.vi);
        t.gbVi = c.vi;
        t.gbDe = c.de;
        t.GamePlaying = true;
        t.bReplay = true;
        t.myGameStatus = StatusPlayStart;
        t.LblReplay->show();
        t.LblSuggest->setText(QStringLiteral("x"));
        t.LblSuggest->show();
        t.ContinueAfterRound();
        EXPECT_EQ(t.GamePlaying, !c.reset);
        EXPECT_EQ(t.gbVi, c.reset ? 0 : c.vi);
        EXPECT_EQ(t.gbDe, c.reset ? 0 : c.de);
        EXPECT_EQ(t.myGameStatus, c.reset ? StatusNewDeal : StatusPlayStart);
        EXPECT_FALSE(t.bReplay);
        EXPECT_FALSE(shown(t.LblReplay));
        EXPECT_FALSE(shown(t.LblSuggest));
        EXPECT_TRUE(t.LblSuggest->text().isEmpty());
    }
}

TEST_F(Scoring, TheReloadButtonOnlySaysItIsNotThereYet) {
    dealOver(0, 7, 7, 7);
    score();
    const std::int32_t status = t.myGameStatus;
    t.ImgReloadUp->show();
    t.ImgReloadDn->show();
    t.ImgReloadUp_MouseDown();
    EXPECT_FALSE(shown(t.ImgReloadUp));
    EXPECT_TRUE(shown(t.ImgReloadDn));
    t.ImgReloadUp_Mouseup();
    EXPECT_TRUE(shown(t.ImgReloadUp));
    EXPECT_FALSE(shown(t.ImgReloadDn));
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_EQ(testenv::dialogs().calls[0].text, QStringLiteral("Under Construction...."));
    EXPECT_EQ(t.myGameStatus, status);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("STOP_RUNDA"));
}

namespace {

// What the seats knew when trick play began.
struct Counts {
    std::array<std::int16_t, 4> before{};
    std::array<float, 4> mine{};
    std::array<float, 4> known{};
    std::array<std::int16_t, PlayState::kRanks> played{};
    static Counts of(const PlayState& ps) {
        return {ps.CardsBeforeBuying, ps.TrumpsMine, ps.TrumpsKnown, ps.TrumpPlayed};
    }
};

// A whole deal played on the table, then replayed.
class Replay : public Scoring {
protected:
    // VAST (1) deals and keeps three trumps; the human (0) holds the
    // contract of 7 in hearts and leads.
    void playDeal() {
        Layout l;
        l.hands[0] = {hearts(A), hearts(K), hearts(Q), hearts(J)};
        l.hands[1] = {hearts(F10), hearts(F9), hearts(F8)};
        l.hands[2] = {hearts(F5), hearts(F7)};
        l.hands[3] = {diamonds(F5), hearts(F6), hearts(F2), hearts(F3), hearts(F4), clubs(F3), clubs(F4), clubs(F6),
                      clubs(F7)};
        stage(1, kHearts, l);
        t.gbBjuditHogst = 0;
        t.gbHogstaBudet = 7;
        t.Timer1.Tag = QStringLiteral("FARGVALD");
        ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("OK"); }, 60000));
        atPlayStart = Counts::of(t.playState);
        ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 300000));
    }
    // A press and a release where the Replay button is shown, as the mouse
    // does: the press goes to whatever lies on top there.
    void pressReplay() {
        ASSERT_TRUE(shown(t.ImgReplayUp));
        QWidget* top = t.childAt(t.ImgReplayUp->geometry().center());
        ASSERT_EQ(top, t.ImgReplayUp);
        const QPoint at = t.ImgReplayUp->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(t.ImgReplayUp->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(top, &press);
        EXPECT_FALSE(shown(t.ImgReplayUp));
        EXPECT_TRUE(shown(t.ImgReplayDn));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(t.ImgReplayDn->mapToGlobal(at)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t.ImgReplayDn, &release);
    }
    int cardsOnTheTable() const {
        int n = 0;
        for (const KortHand* b : t.Bord) n += b->AntalKort();
        return n;
    }
    Counts atPlayStart;
};

}  // namespace

TEST_F(Replay, StartsFromThePlayStateTrickPlayFirstBeganWith) {
    playDeal();
    // The first play raised what the seats knew: the dealer's own count
    // (0 after buying, as it kept no more than six trumps) and what the
    // others learnt from the cards it played.
    ASSERT_EQ(atPlayStart.before[1], -1);
    ASSERT_EQ(atPlayStart.mine[1], 0);
    ASSERT_EQ(atPlayStart.known[1], 0);
    ASSERT_GT(t.playState.TrumpsMine[1], 0);
    ASSERT_GT(t.playState.TrumpsKnown[1], 0);

    pressReplay();
    // The human leads again: the replay waits for its card, and no computer
    // seat has decided anything yet.
    EXPECT_EQ(d.currentWait(), driver::Wait::HumanCard);
    const Counts now = Counts::of(t.playState);
    EXPECT_EQ(now.before, atPlayStart.before);
    EXPECT_EQ(now.known, atPlayStart.known);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(now.mine[s], atPlayStart.mine[s]) << s;
    EXPECT_EQ(now.played, atPlayStart.played);
    EXPECT_EQ(t.playState.RoundNo, 1);
}

TEST_F(Replay, ReplaysTheLastDealFaceUpWithoutScoringItAgain) {
    t.gbVi = 61;
    t.gbDe = 61;  // whoever scores wins the game with this deal
    playDeal();
    ASSERT_TRUE(t.ViWonGame || t.DeWonGame);
    const QString winner = t.ViWonGame ? Settings::kTotalVi : Settings::kTotalDe;
    const std::int32_t vi = t.gbVi, de = t.gbDe;
    const int played = cardsOnTheTable();
    ASSERT_GT(played, 0);
    ASSERT_EQ(stored(winner), " 1");

    for (int replay = 1; replay <= 2; ++replay) {
        SCOPED_TRACE(replay);
        const qsizetype logFrom = d.logLines().size();
        pressReplay();
        EXPECT_TRUE(t.bReplay);
        EXPECT_TRUE(shown(t.LblReplay) && shown(t.LlbDisabled));
        EXPECT_TRUE(shown(t.ImgContUp) && shown(t.ImgContDn));
        EXPECT_TRUE(shown(t.ImgReplayUp));
        EXPECT_FALSE(shown(t.ImgReplayDn));
        EXPECT_FALSE(shown(t.ImgReloadUp) || shown(t.ImgReloadDn));
        EXPECT_FALSE(shown(t.LblScore) || shown(t.LlbAnimate) || shown(t.LblClickVidare));
        EXPECT_TRUE(t.Timer3.Tag.isEmpty());
        const QString stars(30, QLatin1Char('*'));
        EXPECT_EQ(d.logLines().mid(logFrom, 3), (QStringList{stars, QStringLiteral("START REPLAY"), stars}));
        // Every hand face up; the deal's dealer is the same, the next one too.
        for (const KortHand* h : t.Hand) EXPECT_EQ(h->VisaHanden, 0);
        EXPECT_EQ(t.attSaka, (t.harPacko + 1) % 4);
        EXPECT_EQ(t.myGameStatus, StatusPlayStart);

        ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 300000));
        // Played again with the same cards, shown, but not scored.
        EXPECT_EQ(cardsOnTheTable(), played);
        EXPECT_EQ(t.gbVi, vi);
        EXPECT_EQ(t.gbDe, de);
        EXPECT_EQ(stored(winner), " 1");
        EXPECT_TRUE(shown(t.LblScore));
        EXPECT_FALSE(t.LblScore->text().isEmpty());
        EXPECT_TRUE(shown(t.ImgReplayUp) && shown(t.ImgReplayDn));
    }

    // Continue ends the replay and, the game being over, starts a new game.
    t.ImgcontUp_MouseDown();
    t.ImgContUp_Mouseup();
    EXPECT_FALSE(t.bReplay);
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_EQ(t.gbDe, 0);
    EXPECT_FALSE(shown(t.LblReplay));
    EXPECT_FALSE(shown(t.ImgContUp) || shown(t.ImgReplayUp));
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_EQ(stored(winner), " 1");
}
