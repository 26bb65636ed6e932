// The developer tools on a real table under virtual time: a deal played and
// then replayed from its game log with the same hands, contract and trump; a
// deal reloaded from its logged deck and dealt again the same; a bad log
// that leaves the game as it was; the debug snapshot saved at the next deal.
#include "tools/driver/dealcheck.h"
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "gamelog/folderlist.h"
#include "gamelog/openlogdialog.h"
#include "platform/textnum.h"
#include "table/tableimage.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;

using Cards = std::array<QSet<int>, 4>;

QSet<int> cardsOf(const KortHand& h, std::int32_t trump = 0) {
    QSet<int> out;
    for (const Kort* c : h.colHand)
        if (trump == 0 || c->isTrump(trump)) out.insert(c->Nr);
    return out;
}

class TableReplay : public ::testing::Test {
protected:
    TableReplay() { d.setPolicy(driver::TableDriver::suggestionPolicy()); }
    ~TableReplay() override { OpenLogDialog::setDriver({}); }

    bool playDeal() {
        return d.runUntil([this] { return d.currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs);
    }
    // The game log as it stands, kept under another name in the working folder.
    QString keepLog(const QString& name) {
        const QString path = QDir(d.workDir()).filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(d.logFilePath(), path));
        return QDir::toNativeSeparators(path);
    }
    // The user picks a file of the working folder in the dialog: OK when
    // ok, else Cancel.
    void chooseInDialog(const QString& name, bool ok = true) {
        OpenLogDialog::setDriver([this, name, ok](OpenLogDialog& dlg) {
            dlg.Dir1->setPath(d.workDir());
            if (!name.isEmpty()) dlg.File1->selectFile(name);
            if (ok)
                dlg.Command2->click();
            else
                dlg.Command1->click();
        });
    }
    Cards trumpsInHands() const {
        Cards out;
        for (int s = 0; s < 4; ++s) out[s] = cardsOf(*t.Hand[s], t.gbFarg);
        return out;
    }
    Cards cardsInHands() const {
        Cards out;
        for (int s = 0; s < 4; ++s) out[s] = cardsOf(*t.Hand[s]);
        return out;
    }
    QStringList deckRecord(const QStringList& lines) const {
        const qsizetype at = lines.indexOf(QStringLiteral("<PACKE_KOMPLETT>"));
        return at < 0 ? QStringList() : lines.mid(at, 53);
    }

    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

TEST_F(TableReplay, ADealReplayedFromItsLogHasTheSameHandsContractAndTrump) {
    // The deal as it stands when buying is done.
    ASSERT_TRUE(d.runUntilStatus(StatusPlayStart, kDealBudgetMs));
    const Cards hands = trumpsInHands();
    const QSet<int> killed = cardsOf(*t.KortKilled);
    const std::int32_t trump = t.gbFarg, bidder = t.gbBjuditHogst, dealer = t.harPacko;
    const std::int16_t bid = t.gbHogstaBudet;
    const std::int32_t viBefore = t.gbVi, deBefore = t.gbDe;
    ASSERT_TRUE(playDeal());
    const QString path = keepLog(QStringLiteral("deal1.txt"));

    chooseInDialog(QStringLiteral("deal1.txt"));
    t.BtnPlaylog->click();

    EXPECT_EQ(t.LogFilePath, path);
    EXPECT_EQ(t.LblLogFileName->text(), QStringLiteral("Playing: ") + path);
    EXPECT_FALSE(t.LblLogFileName->isHidden());
    EXPECT_TRUE(testenv::dialogs().calls.empty()) << testenv::dialogs().texts().front().toStdString();
    EXPECT_TRUE(t.bReplay);
    EXPECT_EQ(t.myGameStatus, StatusPlayStart);
    EXPECT_FALSE(t.LblReplay->isHidden());
    EXPECT_FALSE(t.LlbDisabled->isHidden());
    EXPECT_TRUE(t.LblScore->isHidden());
    EXPECT_FALSE(t.ImgContUp->isHidden());
    EXPECT_FALSE(t.ImgContDn->isHidden());
    EXPECT_TRUE(t.Timer3.Tag.isEmpty());

    EXPECT_EQ(t.gbFarg, trump);
    EXPECT_EQ(t.gbBjuditHogst, bidder);
    EXPECT_EQ(t.gbHogstaBudet, bid);
    EXPECT_EQ(t.harPacko, dealer);
    // Trick play has begun: the next dealer is set.
    EXPECT_EQ(t.attSaka, (dealer + 1) % 4);
    // The totals are those logged before the deal.
    EXPECT_EQ(t.gbVi, viBefore);
    EXPECT_EQ(t.gbDe, deBefore);
    EXPECT_EQ(t.LabelBud[bidder]->text(), platform::signPositionText(bid));
    EXPECT_EQ(t.playState.CardsBeforeBuying[dealer], -1);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(t.Hand[s]->VisaHanden, 0);
        // The leader may already have played its first card.
        EXPECT_EQ(cardsOf(*t.Hand[s]) + cardsOf(*t.Bord[s]), hands[s]);
    }
    EXPECT_EQ(cardsOf(*t.KortKilled), killed);
    EXPECT_TRUE(d.logLines().contains(QStringLiteral("START REPLAY FROM LOGFILE")));

    // The replayed deal plays out and is not scored.
    ASSERT_TRUE(playDeal());
    EXPECT_TRUE(t.bReplay);
    EXPECT_EQ(t.gbVi, viBefore);
    EXPECT_EQ(t.gbDe, deBefore);
    // Every seat played out the trumps it was given.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(cardsOf(*t.Bord[s]), hands[s]) << s;

    // Continue ends the replay: the next deal is scored again.
    t.ImgcontUp_MouseDown();
    t.ImgContUp_Mouseup();
    EXPECT_FALSE(t.bReplay);
    EXPECT_TRUE(t.LblReplay->isHidden());
    EXPECT_TRUE(t.LblLogFileName->isHidden());
    EXPECT_EQ(t.myGameStatus, StatusBidding);
}

TEST_F(TableReplay, ADealReloadedFromItsLogIsDealtFromTheSameDeckByTheSameDealer) {
    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    const Cards dealt = cardsInHands();
    const std::int32_t dealer = t.harPacko;
    const QStringList deck = deckRecord(d.logFileLines());
    ASSERT_EQ(deck.size(), 53);
    ASSERT_TRUE(playDeal());
    keepLog(QStringLiteral("deal1.txt"));
    d.clickToContinue();  // on to the next deal, another dealer and deck
    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    ASSERT_NE(t.harPacko, dealer);

    chooseInDialog(QStringLiteral("deal1.txt"));
    t.BtnLoadlog->click();
    EXPECT_TRUE(testenv::dialogs().calls.empty());
    EXPECT_TRUE(t.bReplay);
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_EQ(t.harPacko, dealer);
    EXPECT_EQ(t.attSaka, dealer);
    EXPECT_FALSE(t.LblReplay->isHidden());
    EXPECT_FALSE(t.ImgContUp->isHidden());
    // The totals logged before the first deal (a new game: 0).
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_EQ(t.gbDe, 0);
    EXPECT_TRUE(d.logLines().contains(QStringLiteral("START RELOAD FROM LOGFILE")));
    // The deal starts with the restored deck, not shuffled.
    EXPECT_EQ(deckRecord(d.logFileLines()), deck);

    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    EXPECT_EQ(cardsInHands(), dealt);

    // The reloaded deal runs whole, bidding included, and is not scored.
    ASSERT_TRUE(playDeal());
    EXPECT_TRUE(t.bReplay);
    EXPECT_EQ(t.gbVi, 0);
    EXPECT_EQ(t.gbDe, 0);
    const driver::DealLog log = driver::checkDeal(d.logFileLines());
    EXPECT_TRUE(log.ok()) << log.report().toStdString();
    EXPECT_EQ(log.dealer, dealer);
}

TEST_F(TableReplay, AnUnusableLogIsReportedAndTheGameGoesOnAsItWas) {
    QFile junk(QDir(d.workDir()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\nK\n");  // cut inside a record
    junk.close();
    // In the middle of the bidding.
    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    struct Before {
        int status;
        QString tag1, tag2;
        Cards hands;
        std::int32_t dealer, trump;
        bool replay;
    };
    auto now = [this] {
        return Before{t.myGameStatus, t.Timer1.Tag, t.Timer2.Tag, cardsInHands(), t.attSaka, t.gbFarg, t.bReplay};
    };
    const Before before = now();
    for (QPushButton* button : {t.BtnPlaylog, t.BtnLoadlog}) {
        SCOPED_TRACE(button->text().toStdString());
        testenv::dialogs().clear();
        chooseInDialog(QStringLiteral("notes.txt"));
        button->click();
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_TRUE(testenv::dialogs().texts()[0].contains(QDir::toNativeSeparators(junk.fileName())));
        const Before after = now();
        EXPECT_EQ(after.status, before.status);
        EXPECT_EQ(after.tag1, before.tag1);
        EXPECT_EQ(after.tag2, before.tag2);
        EXPECT_EQ(after.hands, before.hands);
        EXPECT_EQ(after.dealer, before.dealer);
        EXPECT_EQ(after.trump, before.trump);
        EXPECT_FALSE(after.replay);
        EXPECT_TRUE(t.LblReplay->isHidden());
    }
    // The game goes on to the end of the deal.
    EXPECT_TRUE(playDeal());
}

TEST_F(TableReplay, NoFileChosenShowsOnlyTheLabel) {
    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    const int status = t.myGameStatus;
    const Cards hands = cardsInHands();
    // OK with no file selected, then Cancel before any file was chosen.
    for (bool ok : {true, false}) {
        chooseInDialog(QString(), ok);
        (ok ? t.BtnPlaylog : t.BtnLoadlog)->click();
        EXPECT_TRUE(t.LogFilePath.isEmpty());
        EXPECT_EQ(t.LblLogFileName->text(), QStringLiteral("Playing: "));
        EXPECT_FALSE(t.LblLogFileName->isHidden());
        EXPECT_EQ(t.myGameStatus, status);
        EXPECT_EQ(cardsInHands(), hands);
        EXPECT_FALSE(t.bReplay);
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(TableReplay, TheDebugSnapshotIsSavedWhenTheNextDealStarts) {
    // The developer tools stay hidden.
    for (QWidget* w : {static_cast<QWidget*>(t.BtnDebugMsg), static_cast<QWidget*>(t.BtnLoadlog),
                       static_cast<QWidget*>(t.BtnPlaylog), static_cast<QWidget*>(t.ImgTraceUp)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    ASSERT_TRUE(d.runUntil([this] { return t.Timer2.Tag.isEmpty(); }, kDealBudgetMs));
    testenv::dialogs().inputs = {QStringLiteral("bid7"), QStringLiteral("West bid too high")};
    t.BtnDebugMsg->click();
    EXPECT_TRUE(t.gbDEBUGCapture);
    EXPECT_TRUE(d.logFileLines().contains(QStringLiteral("West bid too high")));

    // The trace list opens and closes with its picture button.
    t.ImgTraceUp->onClick();
    EXPECT_FALSE(t.LBTrace->isHidden());
    EXPECT_TRUE(t.ImgTraceUp->isHidden());
    t.ImgTraceDn->onClick();
    EXPECT_TRUE(t.LBTrace->isHidden());
    t.ImgTraceUp->onClick();

    ASSERT_TRUE(playDeal());
    EXPECT_GT(t.LBTrace->count(), 0);
    const QStringList dealLog = d.logFileLines();
    d.clickToContinue();  // the next deal starts: the snapshot is saved
    EXPECT_TRUE(t.LBTrace->isHidden());
    EXPECT_FALSE(t.gbDEBUGCapture);
    const QString copy = QDir(d.workDir()).filePath(QStringLiteral("ZavroLOG_0_bid7.txt"));
    ASSERT_TRUE(QFile::exists(copy));
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).mid(0, dealLog.size()), dealLog);
    EXPECT_TRUE(QFile::exists(QDir(d.workDir()).filePath(QStringLiteral("ZavroDEBUG_0_bid7.bmp"))));
    EXPECT_EQ(RegGetSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, Settings::kZero),
              QStringLiteral(" 1"));
}

}  // namespace
