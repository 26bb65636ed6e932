// Whole deals under virtual time with the data files the game ships: the
// computer seats bid from the bid rules and the bid base, the human seat
// bids its own suggestion, the highest bidder names trump, and the game log
// tells it all - a bid trace per seat, the highest-bid record and the trump
// record - without a single message box. Four deals per seed, so that every
// seat deals once.
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const QStringList kSeatCodes = {QStringLiteral("SYD"), QStringLiteral("VAST"), QStringLiteral("NORD"), QStringLiteral("OST")};
const QStringList kSuitWords = {QStringLiteral("KLOVER"), QStringLiteral("RUTER"), QStringLiteral("HJARTER"), QStringLiteral("SPADER")};
const QString kStars16(16, QLatin1Char('*'));
const QString kStars60(60, QLatin1Char('*'));

QString suitWord(std::int32_t farg) {
    switch (farg) {
    case 1: return kSuitWords[0];
    case 2: return kSuitWords[1];
    case 4: return kSuitWords[2];
    case 8: return kSuitWords[3];
    default: return QString();
    }
}

// What the bidding of one deal left in its log and on the table.
struct Tally {
    int computerBids = 0;     // computer seats that bid (not passed)
    int humanTrump = 0;       // deals whose trump the human named
    int computerTrump = 0;
};

class WholeDealBidding : public ::testing::Test {
protected:
    // The lines of seat s's bid trace: from its banner up to the next
    // banner, or to the highest-bid record after the dealer.
    static QStringList section(const QStringList& log, int from, int to) { return log.mid(from, to - from); }

    // Checks the bidding of the deal whose log is lines; dealer deals.
    void checkBidding(const QStringList& log, int dealer, Tally& tally) {
        SCOPED_TRACE(QStringLiteral("dealer %1").arg(kSeatCodes[dealer]).toStdString());
        // A banner per seat, in bidding order from the left of the dealer.
        std::vector<int> banner;
        for (int k = 1; k <= 4; ++k) {
            const int s = (dealer + k) % 4;
            const int at = log.indexOf(kSeatCodes[s] + QStringLiteral(" BJUDER"));
            ASSERT_GT(at, 0) << "no bid banner of " << kSeatCodes[s].toStdString();
            EXPECT_EQ(log.count(log[at]), 1);
            EXPECT_EQ(log[at - 1], kStars16);
            EXPECT_EQ(log.value(at + 1), kStars16);
            if (!banner.empty()) {
                EXPECT_GT(at, banner.back()) << "bids out of order";
            }
            banner.push_back(at);
        }
        const int record = log.indexOf(QStringLiteral("<BJUDIT_HOGST>"));
        ASSERT_GT(record, banner.back());
        banner.push_back(record);

        static const QRegularExpression mode(QStringLiteral("^BidMode - (PASS|EA: -?[0-9.]+|BID: [0-9]+)$"));
        static const QRegularExpression summary(QStringLiteral("^Budet: ([0-9]+) med EA: "));
        std::array<int, 4> bids{};
        for (int k = 0; k < 4; ++k) {
            const int s = (dealer + k + 1) % 4;
            const QStringList lines = section(log, banner[k], banner[k + 1]);
            SCOPED_TRACE(kSeatCodes[s].toStdString());
            // The bid base filled a row for every suit.
            for (const QString& w : kSuitWords)
                EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^%1 +EA ").arg(w))).size(), 1) << w.toStdString();
            // The rules gave one mode and named the rule that fired.
            const QStringList modes = lines.filter(mode);
            ASSERT_EQ(modes.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
            const int m = lines.indexOf(modes[0]);
            ASSERT_TRUE(lines.value(m + 1).startsWith(QLatin1String("Rule: ")));
            EXPECT_GT(lines[m + 1].size(), 6) << "no rule named";
            // The bid summary agrees with the seat's bid.
            const QStringList sums = lines.filter(summary);
            ASSERT_EQ(sums.size(), 1);
            bids[s] = t().Hand[s]->GeBud();
            if (s == 0) {
                const QStringList pressed = lines.filter(QRegularExpression(QStringLiteral("^HUMAN Bids: ")));
                ASSERT_EQ(pressed.size(), 1);
                EXPECT_EQ(pressed[0], bids[0] == 0 ? QStringLiteral("HUMAN Bids: PASS") : QStringLiteral("HUMAN Bids: %1").arg(bids[0]));
            } else {
                EXPECT_EQ(summary.match(sums[0]).captured(1).toInt(), bids[s]);
                if (modes[0] == QLatin1String("BidMode - PASS") && !lines.contains(QStringLiteral("Pakkobud"))) {
                    EXPECT_EQ(bids[s], 0);
                }
                if (bids[s] > 0) ++tally.computerBids;
            }
            EXPECT_TRUE(bids[s] == 0 || (bids[s] >= 6 && bids[s] <= 14)) << bids[s];
        }

        // The highest bid: the last seat in bidding order with the highest bid.
        int best = 0;
        int bidder = dealer;
        for (int k = 1; k <= 4; ++k) {
            const int s = (dealer + k) % 4;
            if (bids[s] > 0 && bids[s] >= best) {
                best = bids[s];
                bidder = s;
            }
        }
        if (best == 0) best = 6;
        EXPECT_EQ(log[record - 1], kStars60);
        EXPECT_EQ(log.mid(record + 1, 5),
                  (QStringList{kSeatCodes[bidder], QStringLiteral("<BUD>"), QString::number(best), QStringLiteral("<PACKE>"),
                               kSeatCodes[dealer]}));
        EXPECT_EQ(t().gbBjuditHogst, bidder);
        EXPECT_EQ(t().gbHogstaBudet, best);

        // The trump: the suit of the bidder's bid, in the trump record.
        const int farg = log.indexOf(QStringLiteral("<FARG>"));
        ASSERT_GT(farg, record);
        EXPECT_EQ(log.count(QStringLiteral("<FARG>")), 1);
        EXPECT_EQ(log.value(farg + 1), suitWord(t().gbFarg));
        EXPECT_FALSE(suitWord(t().gbFarg).isEmpty());
        EXPECT_EQ(t().gbFarg, t().Hand[bidder]->MinFarg);
        EXPECT_TRUE(log.mid(farg + 2, 2).contains(kStars60)) << "no asterisk line after the trump record";
        const bool humanChose = log.value(farg - 1).startsWith(QLatin1String("HUMAN Selects color "));
        EXPECT_EQ(humanChose, bidder == 0);
        ++(bidder == 0 ? tally.humanTrump : tally.computerTrump);
    }

    Main& t() { return d->table(); }
    std::unique_ptr<driver::TableDriver> d;
};

TEST_F(WholeDealBidding, EverySeatBidsFromTheShippedFilesAndTheHighestBidderNamesTrump) {
    Tally tally;
    for (const unsigned seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::Random::instance().seedFixed(seed);
        d = std::make_unique<driver::TableDriver>(testenv::dataDir());
        d->setPolicy(driver::TableDriver::suggestionPolicy());
        for (int deal = 0; deal < 4; ++deal) {
            SCOPED_TRACE("deal " + std::to_string(deal + 1));
            const int dealer = t().attSaka;
            ASSERT_EQ(dealer, deal) << "the deal passes round the table";
            ASSERT_TRUE(d->runUntil([&] { return t().Timer1.Tag == QLatin1String("FARGVALD"); }, 120000));
            checkBidding(d->logFileLines(), dealer, tally);
            ASSERT_TRUE(d->runUntil([&] { return d->currentWait() == driver::Wait::StopRunda; }, 600000));
            if (t().ViWonGame || t().DeWonGame) break;
            d->clickToContinue();
        }
        d.reset();
    }
    EXPECT_TRUE(testenv::dialogs().texts().empty()) << testenv::dialogs().texts().front().toStdString();
    // The rules do bid, not only pass; both kinds of trump choice were seen.
    EXPECT_GT(tally.computerBids, 0);
    EXPECT_GT(tally.humanTrump, 0);
    EXPECT_GT(tally.computerTrump, 0);
}

}  // namespace
