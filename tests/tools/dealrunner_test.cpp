// The in-memory deal runner against the real table: the same deals (cards,
// dealer, trump, contract) played by four computer seats on a table window
// under virtual time and by the runner must leave the same play state: the
// same cards in the same tricks, the same surplus trumps set aside, the
// same trump counts and the same score. The rules are the shipped ones with
// their one chance fixed, so the table's pacing draws cannot change a card,
// and rules that decide nothing, so every seat plays its first trump in hand
// order (which shows the hands kept in the table's order).
#include "tests/table/staged_table.h"
#include "tools/simdeal/dealrunner.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace stagedtable;

namespace {

constexpr int kDeals = 24;

// Card numbers of the trumps of a suit code.
std::vector<int> trumpNrs(Packe& deck, std::int32_t farg) {
    std::vector<int> out;
    for (int nr = 0; nr < 52; ++nr)
        if (deck.card(nr)->isTrump(farg)) out.push_back(nr);
    return out;
}

// A seeded deal; one in two gives one place (a seat or the deck) seven to
// nine trumps, so that surplus trumps are given up.
simdeal::Deal makeDeal(std::mt19937& gen, Packe& deck) {
    simdeal::Deal d;
    d.trump = 1 << (gen() % 4);
    d.dealer = static_cast<std::int32_t>(gen() % 4);
    d.holder = static_cast<std::int32_t>(gen() % 4);
    d.bid = static_cast<std::int16_t>(6 + gen() % 9);
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), gen);
    if (gen() % 2 == 0) {
        const int place = static_cast<int>(gen() % 5);  // 4: the deck
        const int want = 7 + static_cast<int>(gen() % 3);
        const int first = place * 9;
        const std::vector<int> trumps = trumpNrs(deck, d.trump);
        int placed = 0;
        for (int t : trumps) {
            if (placed == want) break;
            const auto at = std::find(order.begin(), order.end(), t) - order.begin();
            std::swap(order[static_cast<std::size_t>(at)], order[static_cast<std::size_t>(first + placed++)]);
        }
    }
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 9; ++i) d.hands[s][i] = static_cast<std::int16_t>(order[static_cast<std::size_t>(s * 9 + i)]);
    for (int i = 0; i < 16; ++i) d.stock[i] = static_cast<std::int16_t>(order[static_cast<std::size_t>(36 + i)]);
    return d;
}

class DealRunnerVsTable : public TableFixture {
protected:
    // The shipped rules, any chance of leading the top they hold set to
    // percent (rules without a chance are taken as they are).
    QString writeRules(int percent) {
        QFile in(testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        const QByteArray from = "Set,LeadTopChance,90";
        text.replace(from, "Set,LeadTopChance," + QByteArray::number(percent));
        const QString name = QStringLiteral("Fixed%1.TXT").arg(percent);
        QFile out(d.workDir() + QLatin1Char('/') + name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return name;
    }

    // Rules that decide nothing: the first trump in hand order is played.
    QString writeFirstTrumpRules() {
        const QString name = QStringLiteral("FirstTrump.TXT");
        QFile out(d.workDir() + QLatin1Char('/') + name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Version,first-trump\nRULE,d0,=,1,EXECUTES,END\nSTOP\n");  // never fires
        return name;
    }

    // The deal on the table, every seat a computer, from the discard round
    // to the end of scoring.
    void playOnTable(const simdeal::Deal& deal, const QString& rules) {
        Layout l;
        for (int s = 0; s < 4; ++s) l.hands[s].assign(deal.hands[s].begin(), deal.hands[s].end());
        l.deckTop.assign(deal.stock.begin(), deal.stock.end());
        stage(deal.dealer, deal.trump, l);
        for (KortHand* h : t.Hand) {
            h->setHandSpelarTyp(0);
            h->myPlayAI = rules;
        }
        t.gbHogstaBudet = deal.bid;
        t.gbBjuditHogst = deal.holder;
        t.SlangRunda();
        t.KopRunda();
        t.myGameStatus = StatusPlayStart;
        t.Run();
        d.setPolicy([](driver::TableDriver&, driver::Wait) { return false; });
        ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 10LL * 60 * 1000));
    }
};

TEST_F(DealRunnerVsTable, PlaysEveryDealAsTheTableDoes) {
    std::mt19937 gen(8u);
    int surplusDeals = 0;
    for (int i = 0; i < kDeals; ++i) {
        const simdeal::Deal deal = makeDeal(gen, t.Packe);
        const QString rules = i % 3 == 2 ? writeFirstTrumpRules() : writeRules(i % 3 == 0 ? 100 : 0);
        SCOPED_TRACE(testing::Message() << "deal " << i << " dealer " << deal.dealer << " trump " << deal.trump
                                        << " bid " << deal.bid << " holder " << deal.holder);
        playOnTable(deal, rules);
        const PlayState& table = t.playState;

        simdeal::DealRunner runner(d.workDir() + QLatin1Char('/') + rules);
        const simdeal::Outcome out = runner.play(deal);
        const PlayState& sim = runner.playState();

        EXPECT_EQ(sim.CardHistory, table.CardHistory);
        EXPECT_EQ(sim.RoundHighestCard, table.RoundHighestCard);
        EXPECT_EQ(sim.TrumpPlayed, table.TrumpPlayed);
        EXPECT_EQ(sim.CardsBeforeBuying, table.CardsBeforeBuying);
        EXPECT_EQ(sim.TrumpsMine, table.TrumpsMine);
        EXPECT_EQ(sim.TrumpsKnown, table.TrumpsKnown);
        EXPECT_EQ(sim.SeatWithoutZavro, table.SeatWithoutZavro);
        EXPECT_EQ(sim.PointsTakenVi, table.PointsTakenVi);
        EXPECT_EQ(sim.PointsTakenDe, table.PointsTakenDe);
        EXPECT_EQ(out.score.vi, table.PointsTakenVi);
        EXPECT_EQ(out.score.de, table.PointsTakenDe);
        EXPECT_EQ(out.takenVi + out.takenDe, 14);
        EXPECT_EQ(nrs(t.KortKilled), [&] {
            std::vector<int> v;
            for (const Kort* c : runner.killed()) v.push_back(c->Nr);
            return v;
        }());
        if (t.KortKilled->AntalKort() > 0) ++surplusDeals;
        EXPECT_TRUE(testenv::dialogs().texts().empty());
    }
    EXPECT_GE(surplusDeals, 4) << "too few deals gave up surplus trumps to test that";
}

TEST(DealRunner, RefusesADealThatDoesNotHoldEachCardOnce) {
    simdeal::DealRunner runner(testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"));
    simdeal::Deal deal;  // every card number 0
    EXPECT_THROW(runner.play(deal), simdeal::DealError);
}

}  // namespace
