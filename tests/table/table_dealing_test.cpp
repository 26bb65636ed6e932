// Dealing: the Timer2 schedule, the order of the packets, the raised cards,
// the deck record and the packet trace lines.
#include "tests/support/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "table/tableimage.h"

#include <QLabel>
#include <QSet>
#include <algorithm>
#include <limits>
#include <gtest/gtest.h>

namespace {

// What one Timer2 tick changed.
struct TickView {
    std::array<int, 4> counts{};
    std::array<QStringList, 4> keys;   // card keys per seat in hand order
    std::array<QList<bool>, 4> raised; // Kop per card in hand order
};

TickView view(Main& t) {
    TickView v;
    for (int s = 0; s < 4; ++s) {
        v.counts[s] = t.Hand[s]->AntalKort();
        for (const Kort* c : t.Hand[s]->colHand) {
            v.keys[s].append(c->key());
            v.raised[s].append(c->Kop);
        }
    }
    return v;
}

bool sortedForDisplay(const KortHand* h) {
    int prev = std::numeric_limits<int>::max();
    for (const Kort* c : h->colHand) {
        if (c->Sortering > prev) return false;
        prev = c->Sortering;
    }
    return true;
}

// The packet line written from the cards as the deal shows them.
QString expectedPacketLine(int seat, const std::vector<const Kort*>& cards) {
    static const char* const kSeat[4] = {"SYD    ", "VAST   ", "NORD   ", "OST    "};
    QString line = QString::fromLatin1(kSeat[seat]);
    for (const Kort* c : cards) {
        if (c->Typ == QLatin1String("5")) {
            line += QStringLiteral(" ( %1) 5  ").arg(c->farg);
        } else {
            const char* suit = c->farg == 1 ? "Kl " : c->farg == 2 ? "Ru " : c->farg == 4 ? "Hj " : "Sp ";
            line += QString::fromLatin1(suit) + c->Typ + QStringLiteral("  ");
        }
    }
    return line;
}

// The keys a seat was dealt, in dealing order, from all 36 dealt keys.
QStringList dealtBy(int seat, const std::array<int, 4>& order, const QStringList& dealt) {
    const int pos = static_cast<int>(std::find(order.begin(), order.end(), seat) - order.begin());
    QStringList keys;
    for (int r = 0; r < 3; ++r) keys += dealt.mid(12 * r + 3 * pos, 3);
    return keys;
}

struct DealCase {
    int dealer;
    std::array<int, 4> order;  // seats in packet order within a round
};

void PrintTo(const DealCase& c, std::ostream* os) {
    *os << "dealer " << c.dealer << ", packets to seats " << c.order[0] << ' ' << c.order[1] << ' ' << c.order[2]
        << ' ' << c.order[3];
}

class TableDealing : public ::testing::TestWithParam<DealCase> {};

TEST_P(TableDealing, DealsThreeRoundsFromLeftOfTheDealerThenHandsOverToBidding) {
    const DealCase c = GetParam();
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    if (c.dealer != 0) {
        // Start the deal afresh with another dealer.
        t.attSaka = c.dealer;
        t.myGameStatus = StatusNewDeal;
        t.Run();
    }
    ASSERT_EQ(t.myGameStatus, StatusBidding);
    ASSERT_EQ(t.harPacko, c.dealer);
    ASSERT_EQ(t.attBjuda, c.dealer);
    ASSERT_FALSE(t.PakkoImageXP[c.dealer]->isHidden());

    // The deal start: no bids, empty bid labels, black seat names.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(t.Hand[s]->GeBud(), -1);
        EXPECT_TRUE(t.LabelBud[s]->text().isEmpty());
        EXPECT_EQ(t.Label[s]->palette().color(QPalette::WindowText).rgb(), qRgb(0, 0, 0));
        EXPECT_EQ(t.Hand[s]->AntalKort(), 0);
    }
    EXPECT_EQ(t.Packe.KortIPacken(), 52);

    // The deck record lists the deck from the top: the cards about to be dealt.
    const QStringList log = d.logLines();
    const qsizetype deckAt = log.lastIndexOf(QStringLiteral("<PACKE_KOMPLETT>"));
    ASSERT_GE(deckAt, 0);
    QStringList deckNumbers;
    for (qsizetype i = deckAt + 1; i <= deckAt + 52; ++i) deckNumbers.append(log[i].section(QStringLiteral(" , "), 0, 0));
    const qsizetype bannerAt = log.lastIndexOf(QStringLiteral("DELAR UT KORT - (6)=Röd Zavro, (9)=Svart Zavro"));
    ASSERT_GT(bannerAt, deckAt);
    EXPECT_TRUE(log[bannerAt + 1].isEmpty());

    QStringList dealtInOrder;
    TickView before = view(t);
    for (int tick = 1; tick <= 25; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(t.Timer1.Tag.isEmpty()) << "no bid before the hand-over";
        ASSERT_TRUE(d.stepUntilTick(t.Timer2));
        const TickView after = view(t);
        if (tick <= 12) {
            const int seat = c.order[(tick - 1) % 4];
            const int round = (tick - 1) / 4;
            for (int s = 0; s < 4; ++s) EXPECT_EQ(after.counts[s], before.counts[s] + (s == seat ? 3 : 0));
            ASSERT_EQ(after.counts[seat], 3 * (round + 1));
            // Earlier cards lowered; the new packet raised from the second round on.
            for (int k = 0; k < after.counts[seat]; ++k)
                EXPECT_EQ(after.raised[seat][k], k >= 3 * round && round > 0) << "card " << k;
            for (int k = 3 * round; k < after.counts[seat]; ++k) dealtInOrder.append(after.keys[seat][k]);
            EXPECT_EQ(t.Label[seat]->text(), t.Hand[seat]->HandNamn);
        } else {
            EXPECT_EQ(after.counts, before.counts);
        }
        if (tick == 15) {
            for (int s = 0; s < 4; ++s)
                for (bool r : after.raised[s]) EXPECT_FALSE(r);
        }
        if (tick == 21) {
            // South is still in dealt order just before it is sorted.
            EXPECT_EQ(after.keys[0], dealtBy(0, c.order, dealtInOrder));
        }
        if (tick == 22) {
            EXPECT_TRUE(sortedForDisplay(t.Hand[0]));
            EXPECT_EQ(QSet<QString>(after.keys[0].begin(), after.keys[0].end()),
                      QSet<QString>(before.keys[0].begin(), before.keys[0].end()));
        }
        if (tick < 25) {
            EXPECT_EQ(t.Timer2.Tag, QStringLiteral("DELUT"));
        } else {
            EXPECT_TRUE(t.Timer2.Tag.isEmpty());
            EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Bjudnext"));
            EXPECT_EQ(t.attBjuda, c.dealer) << "the first bid is due on the next Timer1 tick";
        }
        before = after;
    }
    // Later Timer2 ticks deal nothing.
    for (int tick = 26; tick <= 30; ++tick) ASSERT_TRUE(d.stepUntilTick(t.Timer2));
    EXPECT_EQ(t.DealStep, 16);
    EXPECT_EQ(view(t).counts, before.counts);

    // 36 cards dealt from the top of the logged deck, 16 left for buying.
    EXPECT_EQ(dealtInOrder, deckNumbers.mid(0, 36));
    EXPECT_EQ(t.Packe.KortIPacken(), 16);
    // Computer hands keep the dealt order.
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(before.keys[seat], dealtBy(seat, c.order, dealtInOrder)) << seat;
}

INSTANTIATE_TEST_SUITE_P(Dealers, TableDealing,
                         ::testing::Values(DealCase{0, {1, 2, 3, 0}}, DealCase{3, {0, 1, 2, 3}}),
                         [](const ::testing::TestParamInfo<DealCase>& i) {
                             return "Dealer" + std::to_string(i.param.dealer);
                         });

TEST(TableDealingTrace, EveryPacketIsTracedWithItsSeatAndCards) {
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    const qsizetype from = d.logLines().size();
    std::array<std::vector<const Kort*>, 4> packets;
    QStringList expected;
    for (int tick = 1; tick <= 12; ++tick) {
        const int seat = t.DealSeat;
        const int had = t.Hand[seat]->AntalKort();
        ASSERT_TRUE(d.stepUntilTick(t.Timer2));
        std::vector<const Kort*> packet;
        for (int k = had + 1; k <= t.Hand[seat]->AntalKort(); ++k) packet.push_back(t.Hand[seat]->colHand.item(k));
        expected << expectedPacketLine(seat, packet) << QString();
    }
    EXPECT_EQ(d.logLines().mid(from), expected);
}

TEST(TableDealingTrace, AClickWhileDealingContinuesNothing) {
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.stepUntilTick(t.Timer2));
    const std::int16_t step = t.DealStep;
    d.clickToContinue();
    EXPECT_EQ(t.DealStep, step);
    EXPECT_EQ(t.myGameStatus, StatusBidding);
    EXPECT_TRUE(t.Timer1.Tag.isEmpty());
    EXPECT_EQ(t.Timer2.Tag, QStringLiteral("DELUT"));
}

}  // namespace
