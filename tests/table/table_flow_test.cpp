// The Timer1 Tag chains of a deal, from the bidding to the start of trick
// play, and the records the deal writes on the way.
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "gamelog/records.h"
#include "table/tableimage.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The first bidder bids 7 (the human's suggestion too, when the human bids
// first); everybody else passes.
const char* const kRules = "Version,test\nRULE,RoleInRound,LEAD,!,Name,lead7,EXECUTES,100,BID,7,END\nSTOP\n";

class TableFlow : public ::testing::Test {
protected:
    TableFlow() {
        QFile f(d.workDir() + QStringLiteral("/ZavroBidRulesAI.txt"));
        if (f.open(QIODevice::WriteOnly)) f.write(kRules);
    }
    // Starts the deal afresh with another dealer.
    void redeal(int dealer) {
        t.attSaka = dealer;
        t.myGameStatus = StatusNewDeal;
        t.Run();
    }

    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

TEST_F(TableFlow, TheHumanDealersBidIsFollowedByTheHighestBid600msLater) {
    qint64 pressedAt = -1;
    d.setPolicy([&](driver::TableDriver& drv, driver::Wait w) {
        if (w != driver::Wait::BidPanel) return false;
        EXPECT_EQ(t.gbHogstaBudet, 7);
        pressedAt = drv.now();
        drv.pressBid(0);
        // The highest bid is armed at once, restarted at 300 ms.
        EXPECT_EQ(t.myGameStatus, StatusHighestBid);
        EXPECT_EQ(t.Timer1.Tag, QStringLiteral("HITTAHOGBUD"));
        EXPECT_EQ(t.Timer1.interval(), 300);
        return true;
    });
    ASSERT_TRUE(d.runUntil([&] { return d.timeOfLog(QStringLiteral("<BJUDIT_HOGST>")) >= 0; }, 30000));
    ASSERT_GE(pressedAt, 0) << "the human dealer was asked";
    EXPECT_EQ(d.timeOfLog(QStringLiteral("<BJUDIT_HOGST>")) - pressedAt, 600);
}

TEST_F(TableFlow, AComputerDealersBidIsFollowedByTheHighestBid300msLater) {
    redeal(3);
    ASSERT_TRUE(d.runUntil([&] { return t.Hand[3]->GeBud() >= 0; }, 30000));
    // The dealer's bid, the step to the highest bid and its first stage all
    // ran in the same tick.
    EXPECT_EQ(t.myGameStatus, StatusHighestBid);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("HogBud1"));
    EXPECT_EQ(d.timeOfLog(QStringLiteral("<BJUDIT_HOGST>")), -1);
    const qint64 dealerBidAt = d.now();

    // A click now continues nothing.
    d.clickToContinue();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("HogBud1"));
    EXPECT_EQ(t.myGameStatus, StatusHighestBid);

    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    EXPECT_EQ(d.now() - dealerBidAt, 300);
    EXPECT_EQ(d.timeOfLog(QStringLiteral("<BJUDIT_HOGST>")), d.now());
    // South bid 7 as the first bidder and holds the contract: the suit buttons.
    EXPECT_EQ(t.gbBjuditHogst, 0);
    EXPECT_EQ(d.currentWait(), driver::Wait::SuitButtons);
}

TEST_F(TableFlow, AClickWhileTheNextBidIsPendingDoesNothing) {
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("Bjudnext"); }, 10000));
    const std::int32_t bidder = t.attBjuda;
    const qsizetype lines = d.logLines().size();
    d.clickToContinue();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Bjudnext"));
    EXPECT_EQ(t.attBjuda, bidder);
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_EQ(d.logLines().size(), lines);
}

TEST_F(TableFlow, AfterTrumpTheClickPromptBlinksUntilAClickStartsBuying) {
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("FARGVALD"); }, 30000));
    EXPECT_EQ(t.myGameStatus, StatusDiscard);
    EXPECT_EQ(t.gbBjuditHogst, 1);
    EXPECT_GE(t.Timer1.interval(), 1200);
    EXPECT_LE(t.Timer1.interval(), 1499);

    // The discard step shows the prompt and the same tick hides it again.
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    const qint64 waitFrom = d.now();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("WAIT_KOR"));
    EXPECT_EQ(t.myGameStatus, StatusBuying);
    EXPECT_EQ(t.Timer1.interval(), 800);
    EXPECT_TRUE(t.LblClickVidare->isHidden());
    for (int blink = 1; blink <= 4; ++blink) {
        ASSERT_TRUE(d.stepUntilTick(t.Timer1));
        EXPECT_EQ(d.now() - waitFrom, 800 * blink);
        EXPECT_EQ(t.LblClickVidare->isHidden(), blink % 2 == 0) << blink;
    }

    d.clickToContinue();
    EXPECT_TRUE(t.LblClickVidare->isHidden());
    EXPECT_EQ(t.myGameStatus, StatusPlayStart);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("OK"));
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("OK1"));
    EXPECT_EQ(t.attSaka, 0);
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    // Trick play starts in this tick: the leader's turn is pending (a
    // computer card, or the human's suggestion stages).
    EXPECT_TRUE(t.Timer1.Tag == QLatin1String("Play") || t.Timer1.Tag == QLatin1String("Suggest1")) << t.Timer1.Tag.toStdString();
    // Trick play starts: the dealer moves on, this deal's dealer is kept.
    EXPECT_EQ(t.attSaka, 1);
    EXPECT_EQ(t.harPacko, 0);
    EXPECT_EQ(t.playState.HighestUnplayed, 14);
    for (KortHand* b : t.Bord) EXPECT_EQ(b->AntalKort(), 0);
}

TEST_F(TableFlow, APacedStepActsAtOnceWhenTheTagHoldsAnyWord) {
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("FARGVALD"); }, 30000));
    t.Timer1.Tag = QStringLiteral("foreign");
    t.Run();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("WAIT_KOR"));
    EXPECT_EQ(t.myGameStatus, StatusBuying);
    EXPECT_GE(d.logLines().indexOf(QStringLiteral("<SYD_FORE_KOP>")), 0);
}

TEST_F(TableFlow, TheDealWritesItsRecordsToTheLogFile) {
    // The trumps-before-buying record lists each seat's trumps in hand
    // order as they stand before anything is laid away.
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("FARGVALD"); }, 30000));
    QStringList fore{QString(35, QLatin1Char('='))};
    static const char* const kTags[4] = {"<SYD_FORE_KOP>", "<VAST_FORE_KOP>", "<NORD_FORE_KOP>", "<OST_FORE_KOP>"};
    for (int s = 0; s < 4; ++s) {
        ASSERT_EQ(t.Hand[s]->AntalKort(), 9);
        fore << QString::fromLatin1(kTags[s]);
        for (const Kort* c : t.Hand[s]->colHand) {
            if (!(c->farg & t.gbFarg)) continue;
            const bool five = c->Typ == QLatin1String("5");
            fore << (five ? ((1 << (c->Nr % 4)) == t.gbFarg ? QStringLiteral("V") : QStringLiteral("v")) : c->Typ);
        }
        fore << QStringLiteral("<END>") << QString();
    }
    fore << QString(35, QLatin1Char('='));

    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("WAIT_KOR"); }, 30000));
    const QStringList log = d.logLines();

    // Highest bid: West bid 7 in the deal South dealt.
    const qsizetype hog = log.indexOf(QStringLiteral("<BJUDIT_HOGST>"));
    ASSERT_GT(hog, 0);
    EXPECT_EQ(log.mid(hog - 1, 7), (QStringList{gamelog::asterisks60(), QStringLiteral("<BJUDIT_HOGST>"),
                                                QStringLiteral("VAST"), QStringLiteral("<BUD>"), QStringLiteral("7"),
                                                QStringLiteral("<PACKE>"), QStringLiteral("SYD")}));

    const qsizetype foreAt = log.indexOf(QStringLiteral("<SYD_FORE_KOP>"));
    ASSERT_GT(foreAt, 0);
    EXPECT_EQ(log.mid(foreAt - 1, fore.size()), fore);
    // The trump record comes before it.
    const qsizetype farg = log.indexOf(QStringLiteral("<FARG>"));
    ASSERT_GT(farg, hog);
    EXPECT_LT(farg, foreAt);
    EXPECT_EQ(log[farg + 1], gamelog::suitWord(t.gbFarg));

    // The file holds the deal from its deck record on, line for line.
    const qsizetype deal = log.lastIndexOf(QStringLiteral("<VI>"));
    ASSERT_GE(deal, 0);
    // (a text holding line breaks, as the bid summary does, is one line each)
    QStringList asFile = log.mid(deal).join(QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    EXPECT_EQ(d.logFileLines(), asFile);
    EXPECT_EQ(log.mid(deal, 6), (QStringList{QStringLiteral("<VI>"), QStringLiteral("0"), QStringLiteral("<DE>"),
                                             QStringLiteral("0"), QStringLiteral("1-klover,2-ruter,4-hjarter,8-spader"),
                                             QStringLiteral("<PACKE_KOMPLETT>")}));
    EXPECT_EQ(log[deal + 58], QStringLiteral("<END>"));
    EXPECT_TRUE(log[deal + 59].isEmpty());

    // The next deal starts the file afresh.
    t.gbVi = -3;
    redeal(1);
    const QStringList file = d.logFileLines();
    ASSERT_GE(file.size(), 8);
    EXPECT_EQ(file.mid(0, 4), (QStringList{QStringLiteral("<VI>"), QStringLiteral("-3"), QStringLiteral("<DE>"),
                                           QStringLiteral("0")}));
    EXPECT_EQ(file.count(QStringLiteral("<PACKE_KOMPLETT>")), 1);
    EXPECT_FALSE(file.contains(QStringLiteral("<BJUDIT_HOGST>")));
}

}  // namespace
