// The deviation study: logged deals dealt as the table deals them, and the
// replays of a deal lining up with its decisions (a replay that put the
// other trump at another seat's turn would fail to play or score a
// different decision).
#include "tools/rollout/deviations.h"
#include "tools/rollout/logdeal.h"
#include "tools/rollout/options.h"
#include "tools/rollout/rows.h"

#include "players/dealrules.h"
#include "players/rulefile.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

driver::DealLog loggedDeal() {
    driver::DealLog log;
    log.deck.resize(52);
    std::iota(log.deck.begin(), log.deck.end(), 0);
    log.dealer = 3;
    log.bidder = 1;
    log.bid = 9;
    log.trump = 4;
    return log;
}

QString shippedRules() { return testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"); }

}  // namespace

TEST(RolloutLogDeal, DealsThreeRoundsOfThreeFromTheDealersLeft) {
    const auto d = std::get<simdeal::Deal>(rollout::dealFromLog(loggedDeal()));
    // Dealer 3: seat 0 takes cards 0-2, 12-14 and 24-26; seat 3 takes 9-11, 21-23, 33-35.
    EXPECT_EQ(d.hands[0], (std::array<std::int16_t, 9>{0, 1, 2, 12, 13, 14, 24, 25, 26}));
    EXPECT_EQ(d.hands[3], (std::array<std::int16_t, 9>{9, 10, 11, 21, 22, 23, 33, 34, 35}));
    EXPECT_EQ(d.stock.front(), 36);
    EXPECT_EQ(d.stock.back(), 51);
    EXPECT_EQ(d.holder, 1);
    EXPECT_EQ(d.bid, 9);
}

TEST(RolloutLogDeal, ALogWithoutAWholeDealGivesTheReason) {
    const std::pair<const char*, std::function<void(driver::DealLog&)>> cases[] = {
        {"deck", [](driver::DealLog& l) { l.deck.pop_back(); }},
        {"holder", [](driver::DealLog& l) { l.bidder = -1; }},
        {"trump", [](driver::DealLog& l) { l.trump = 0; }},
        {"contract", [](driver::DealLog& l) { l.bid = 5; }},
    };
    for (const auto& [word, spoil] : cases) {
        driver::DealLog log = loggedDeal();
        spoil(log);
        const auto r = rollout::dealFromLog(log);
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << word;
        EXPECT_TRUE(std::get<QString>(r).contains(QLatin1String(word))) << std::get<QString>(r).toStdString();
    }
}

TEST(RolloutDeviations, EveryDecisionIsReplayedWithEachOtherTrumpOfTheSeat) {
    const RuleFile::CacheScope cache;
    pimc::Settings few;
    few.samples = 8;
    for (const auto opponent : {rollout::Opponent::Rules, rollout::Opponent::Pimc}) {
        rollout::DeviationRunner runner(shippedRules(), opponent, few);
        simdeal::DealRunner plain(shippedRules());
        const auto deal = std::get<simdeal::Deal>(rollout::dealFromLog(loggedDeal()));
        const int side = opponent == rollout::Opponent::Pimc ? 1 : -1;
        const auto decisions = runner.study(deal, side, 7);
        ASSERT_FALSE(decisions.empty());
        for (const rollout::Decision& d : decisions) {
            SCOPED_TRACE(rollout::rowText(0, d).toStdString());
            if (side >= 0) {
                EXPECT_EQ(d.seat % 2, side);
            }
            EXPECT_TRUE(d.hand.test(static_cast<std::size_t>(d.card)));
            EXPECT_TRUE(d.hand.test(static_cast<std::size_t>(d.pimcCard)));
            EXPECT_EQ(d.alternatives.size(), d.hand.count() - 1);
            for (const auto& a : d.alternatives) EXPECT_TRUE(d.hand.test(static_cast<std::size_t>(a.card)));
            // The facts are the ones the rules read at this decision, in a
            // column of their own.
            EXPECT_TRUE(d.facts.contains(QStringLiteral("Round=%1").arg(d.trick)));
            EXPECT_TRUE(d.facts.contains(QStringLiteral("CardsLeftInMyHand=%1").arg(d.hand.count())));
            EXPECT_EQ(rollout::rowText(0, d).count(QLatin1Char(',')), rollout::rowHeader().count(QLatin1Char(',')));
        }
        if (opponent == rollout::Opponent::Rules) {
            // The first play is the deal as the rules play it: asking the
            // reference player at each decision changes nothing of it.
            const simdeal::Outcome o = plain.play(deal);
            const rollout::Decision& first = decisions.front();
            EXPECT_EQ(first.score, dealrules::IsVi(first.seat) ? o.score.vi - o.score.de : o.score.de - o.score.vi);
        }
        // A second study of the same deal and seed gives the same gains.
        const auto again = runner.study(deal, side, 7);
        ASSERT_EQ(again.size(), decisions.size());
        for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(rollout::rowText(0, again[i]), rollout::rowText(0, decisions[i]));
    }
}

// The paired comparison scores a deal for the side named, and the rules file
// the runner was made with, named again, plays as the runner itself does.
TEST(RolloutCompare, ScoresTheDealForTheSideNamed) {
    const RuleFile::CacheScope cache;
    pimc::Settings few;
    few.samples = 8;
    const auto deal = std::get<simdeal::Deal>(rollout::dealFromLog(loggedDeal()));
    rollout::DeviationRunner rules(shippedRules(), rollout::Opponent::Rules, few);
    const int vi = rules.score(deal, 0, 7, QString());
    EXPECT_EQ(rules.score(deal, 1, 7, QString()), -vi);
    EXPECT_EQ(rules.score(deal, 0, 7, shippedRules()), vi);

    rollout::DeviationRunner reference(shippedRules(), rollout::Opponent::Pimc, few);
    const auto decisions = reference.study(deal, 1, 7);
    ASSERT_FALSE(decisions.empty());
    EXPECT_EQ(reference.score(deal, 1, 7, QString()), decisions.front().score);
    EXPECT_EQ(reference.score(deal, 1, 7, shippedRules()), decisions.front().score);
}

// Two decisions changed together: a branch for every trump of the first
// decision; the branch of the rules' own card is the deal as the rules play
// it, so its next decision's gains are those of the one-card study there.
TEST(RolloutPairs, EveryFirstTrumpIsABranchAndTheRulesOwnMatchesTheOneCardStudy) {
    const RuleFile::CacheScope cache;
    pimc::Settings few;
    few.samples = 8;
    rollout::DeviationRunner runner(shippedRules(), rollout::Opponent::Pimc, few);
    const auto deal = std::get<simdeal::Deal>(rollout::dealFromLog(loggedDeal()));
    const auto single = runner.study(deal, 1, 7);
    const auto pairs = runner.studyPairs(deal, 1, 7, 1);
    ASSERT_FALSE(pairs.empty());
    int matched = 0;
    for (const rollout::PairStudy& p : pairs) {
        EXPECT_EQ(p.first.seat % 2, 1);
        ASSERT_EQ(p.branches.size(), p.first.hand.count());
        const QStringList rows = rollout::pairRows(0, p);
        for (const QString& r : rows) EXPECT_EQ(r.count(QLatin1Char(',')), rollout::pairHeader().count(QLatin1Char(',')));
        for (const rollout::PairBranch& b : p.branches) {
            EXPECT_TRUE(p.first.hand.test(static_cast<std::size_t>(b.first)));
            if (b.first != p.first.card) continue;
            EXPECT_EQ(b.gain, 0);
            if (!b.second) continue;
            // The same seat's next decision with a choice, later in the deal.
            EXPECT_EQ(b.second->seat, p.first.seat);
            EXPECT_GT(b.second->trick, p.first.trick);
            for (const rollout::Decision& d : single) {
                if (d.seat != p.first.seat || d.trick != b.second->trick) continue;
                EXPECT_EQ(rollout::rowText(0, d).section(QLatin1Char(','), 19, 19),
                          rollout::rowText(0, *b.second).section(QLatin1Char(','), 19, 19));
                ++matched;
            }
        }
    }
    EXPECT_GT(matched, 0);
}

// The pairs study writes only its own rows: asked together with another
// study, the options say so instead of dropping one silently.
TEST(RolloutOptions, PairsStandAlone) {
    for (const char* other : {"--compare", "--rows"}) {
        rollout::Options o;
        const QString problem = rollout::parseOptions(
            {QStringLiteral("--logs"), QStringLiteral("d"), QStringLiteral("--pairs"), QStringLiteral("p.csv"),
             QLatin1String(other), QStringLiteral("f")},
            o);
        EXPECT_TRUE(problem.contains(QLatin1String(other))) << other;
    }
    rollout::Options o;
    EXPECT_TRUE(rollout::parseOptions({QStringLiteral("--logs"), QStringLiteral("d"), QStringLiteral("--pairs"),
                                       QStringLiteral("p.csv"), QStringLiteral("--pair-at"), QStringLiteral("2")},
                                      o)
                    .isEmpty());
    EXPECT_EQ(o.pairAt, 2);
}
