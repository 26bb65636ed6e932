// Whole games under virtual time with the shipped data files, the human seat
// playing its own suggestions. Each deal's game log is worked out afresh
// from its records (driver::checkDeal): every card played was a trump its
// seat held, the seats played in turn, the deal's 14 points went to the
// sides, and the totals logged at each deal's start follow from the scores
// before. The game ends above 61 and the winner's games won are counted in
// the registry.
#include "tools/driver/dealcheck.h"
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/random.h"
#include "ui/settings.h"

#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;

QString gamesWon(const QString& name) {
    return RegGetSetting(Settings::kUser, Settings::kStatistic, name, Settings::kZero);
}

class WholeGame : public ::testing::Test {
protected:
    void start(unsigned seed) {
        platform::Random::instance().seedFixed(seed);
        d = std::make_unique<driver::TableDriver>(testenv::dataDir());
        d->setPolicy(driver::TableDriver::suggestionPolicy());
    }
    // Plays on to the end of the deal; false when it does not get there.
    bool playDeal() {
        return d->runUntil([this] { return d->currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs);
    }
    // The lines the sink was given since the deal began (its deck record).
    QStringList linesOfThisDeal() const {
        const QStringList& all = d->logLines();
        const qsizetype deck = all.lastIndexOf(QStringLiteral("<VI>"));
        return deck < 0 ? QStringList() : all.mid(deck);
    }
    Main& t() { return d->table(); }

    std::unique_ptr<driver::TableDriver> d;
};

TEST_F(WholeGame, AGamePlaysToItsEndWithEveryDealSoundInItsLog) {
    for (const unsigned seed : {3u, 11u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        start(seed);
        driver::GameCheck game;
        for (int deal = 1; !(t().ViWonGame || t().DeWonGame); ++deal) {
            SCOPED_TRACE("deal " + std::to_string(deal));
            ASSERT_LT(deal, 200) << "the game does not end";
            if (deal > 1) d->clickToContinue();
            ASSERT_TRUE(playDeal()) << driver::waitName(d->currentWait()).toStdString() << " status " << t().myGameStatus;

            // The file holds the deal whole, from its deck record on.
            const QStringList file = d->logFileLines();
            const QStringList seen = linesOfThisDeal();
            ASSERT_FALSE(seen.isEmpty());
            EXPECT_EQ(file.mid(file.indexOf(QStringLiteral("<VI>"))).join(QLatin1Char('\n')),
                      seen.join(QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

            const driver::DealLog& log = game.addDeal(file);
            EXPECT_TRUE(log.ok()) << log.report().toStdString();
            EXPECT_EQ(log.pointsVi + log.pointsDe, 14);
            const QStringList table = driver::compareWithTable(log, t());
            EXPECT_TRUE(table.isEmpty()) << table.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(game.totalVi(), t().gbVi);
            EXPECT_EQ(game.totalDe(), t().gbDe);
            EXPECT_EQ(t().LblScore->text(), QStringLiteral("%1 : %2").arg(log.scoreVi).arg(log.scoreDe));
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_TRUE(game.problems().isEmpty()) << game.problems().join(QLatin1Char('\n')).toStdString();

        // Over 61, the side the rule names has won, and its count went up by one.
        const bool viWon = t().ViWonGame;
        EXPECT_NE(viWon, t().DeWonGame);
        EXPECT_EQ(game.winner(), viWon ? 1 : 2);
        EXPECT_GT(viWon ? t().gbVi : t().gbDe, driver::GameCheck::kGameLimit);
        EXPECT_FALSE(t().LblGameOver->isHidden());
        EXPECT_EQ(gamesWon(viWon ? Settings::kTotalVi : Settings::kTotalDe), QStringLiteral(" 1"));
        EXPECT_EQ(gamesWon(viWon ? Settings::kTotalDe : Settings::kTotalVi), QStringLiteral("0"));
        EXPECT_EQ((viWon ? t().LblStatisticVi : t().LblStatisticDe)->text(), QStringLiteral(" 1"));

        // A click starts a new game: its first deal logs totals of 0 : 0.
        d->clickToContinue();
        EXPECT_EQ(t().gbVi, 0);
        EXPECT_EQ(t().gbDe, 0);
        ASSERT_TRUE(playDeal());
        const driver::DealLog& next = game.addDeal(d->logFileLines());
        EXPECT_TRUE(next.ok()) << next.report().toStdString();
        EXPECT_TRUE(game.problems().isEmpty()) << game.problems().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(gamesWon(viWon ? Settings::kTotalVi : Settings::kTotalDe), QStringLiteral(" 1"));
        d.reset();
    }
    EXPECT_TRUE(testenv::dialogs().texts().empty()) << testenv::dialogs().texts().front().toStdString();
}

// The check itself: a deal's log changed in one place is no longer sound.
TEST_F(WholeGame, TheLogCheckFindsADealThatBreaksTheRules) {
    start(3);
    ASSERT_TRUE(playDeal());
    const QStringList deal = d->logFileLines();
    ASSERT_TRUE(driver::checkDeal(deal).ok()) << driver::checkDeal(deal).report().toStdString();
    const qsizetype firstPlay = deal.indexOf(QRegularExpression(QStringLiteral("\\S+ plays: .+")));
    ASSERT_GT(firstPlay, 0);
    const qsizetype firstTrick = deal.indexOf(QString(60, QLatin1Char('*')), firstPlay);
    ASSERT_GT(firstTrick, firstPlay);

    // A trump word the seat of the first card neither was dealt nor bought.
    const driver::DealLog sound = driver::checkDeal(deal);
    auto notHeldBy = [&sound](const QString& seatCode) {
        const int seat = QStringList{QStringLiteral("SYD"), QStringLiteral("VAST"), QStringLiteral("NORD"), QStringLiteral("OST")}
                             .indexOf(seatCode);
        QStringList held = sound.beforeBuying[seat];
        if (sound.bought[seat]) held << *sound.bought[seat];
        for (const char* w : {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "4", "3", "2"})
            if (!held.contains(QLatin1String(w))) return QString::fromLatin1(w);
        return QString();
    };
    ASSERT_FALSE(notHeldBy(deal[firstPlay].section(QLatin1Char(' '), 0, 0)).isEmpty());

    struct Case {
        const char* name;
        std::function<void(QStringList&)> change;
    };
    const std::vector<Case> cases = {
        {"a trump the seat never held",
         [&](QStringList& l) {
             const QString seat = l[firstPlay].section(QLatin1Char(' '), 0, 0);
             l[firstPlay] = seat + QStringLiteral(" plays: ") + notHeldBy(seat);
         }},
        {"a card that is no trump word", [&](QStringList& l) { l[firstPlay] = l[firstPlay].section(QLatin1Char(' '), 0, 1) + QStringLiteral(" X"); }},
        {"a seat plays out of turn", [&](QStringList& l) { l.removeAt(firstPlay); }},
        {"a trick runs into the next", [&](QStringList& l) { l.removeAt(firstTrick); }},
        {"another highest bid", [](QStringList& l) {
             const qsizetype bud = l.indexOf(QStringLiteral("<BUD>"));
             l[bud + 1] = QString::number(l[bud + 1].toInt() == 14 ? 13 : l[bud + 1].toInt() + 1);
         }},
        {"another trump", [](QStringList& l) {
             const qsizetype farg = l.indexOf(QStringLiteral("<FARG>"));
             l[farg + 1] = l[farg + 1] == QLatin1String("SPADER") ? QStringLiteral("RUTER") : QStringLiteral("SPADER");
         }},
        {"a card twice in the deck", [](QStringList& l) {
             const qsizetype deck = l.indexOf(QStringLiteral("<PACKE_KOMPLETT>"));
             l[deck + 2] = l[deck + 1];
         }},
        {"a bought trump left out", [](QStringList& l) {
             for (qsizetype i = 0; i < l.size(); ++i) {
                 if (!l[i].endsWith(QLatin1String("_KOPER>"))) continue;
                 if (l[i + 1] != QLatin1String("<END>")) {
                     l.removeAt(i + 1);
                     return;
                 }
             }
             l.clear();  // no seat bought a trump: fail loudly instead of silently
         }},
        {"the deal ends inside a trick", [&](QStringList& l) { l = l.mid(0, firstTrick); }},
    };
    for (const Case& c : cases) {
        QStringList changed = deal;
        c.change(changed);
        EXPECT_FALSE(driver::checkDeal(changed).ok()) << c.name;
    }

    // Between deals: a deal whose logged totals do not follow from the last.
    driver::GameCheck game;
    game.addDeal(deal);
    QStringList next = deal;
    const qsizetype vi = next.indexOf(QStringLiteral("<VI>"));
    next[vi + 1] = QString::number(game.totalVi() + 1);
    game.addDeal(next);
    EXPECT_FALSE(game.problems().isEmpty());
}

}  // namespace
