// Median time of one full bid decision read afresh from disk: the bid base
// lookup for the four suits (GetEAFromBidBase) followed by the bid rules
// (BidByRules), on random nine-card hands. Also the lookup alone, in the
// plain and in the coded file.
//
//   bench_bid_decision [DATA_DIR] [ROUNDS]
//
// DATA_DIR holds ZavroBidBase.txt, ZavroBidBaseCoded.txt and
// ZavroBidRulesAI.txt (default: ./data/); the rules part is left out when
// the rules file is not there.

#include "cards/packe.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "players/bidbase.h"
#include "players/bidrules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The hand holds plain pointers obtained from deck and nothing here frees them, so deck must
// outlive the hand.
std::vector<Kort*> dealNine(Packe& deck) {
    deck.TomPacke();
    deck.Saka();
    std::vector<Kort*> hand;
    for (int i = 0; i < 9; ++i) hand.push_back(deck.GeKort());
    return hand;
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 2000 samples yield v[1000], the 1001st smallest.
double medianMicros(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Figures {
    std::vector<double> plainLookup, codedLookup, decision;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The closing slash is needed because file names are appended to dir by plain concatenation.
    const QString dir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data")).absolutePath() + u'/';
    // Text that atoi reads as 0, or a negative number, becomes one round, so each median has at
    // least one sample.
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 2000;
    platform::ScriptedDialogs boxes;
    platform::setDialogs(&boxes);
    platform::Random::instance().seedFixed(4711u);

    const QString plain = QStringLiteral("ZavroBidBase.txt");
    const QString coded = QStringLiteral("ZavroBidBaseCoded.txt");
    const QString rules = dir + QStringLiteral("ZavroBidRulesAI.txt");
    const bool haveRules = QFileInfo::exists(rules);

    Packe deck;
    BidTables tables;
    int logLines = 0;
    // Counts the lines and drops their text, which keeps output cost out of the timed spans.
    const BidLogFn log = [&logLines](const QString&) { ++logLines; };
    Figures f;
    for (int r = 0; r < rounds; ++r) {
        const std::vector<Kort*> hand = dealNine(deck);
        // Acts on the same deck the hand was dealt from.
        const auto rank = [&deck](std::int32_t code) { deck.ValjFarg(code); };
        BidSituation situation;
        // All four seats take turns, with the dealer one seat further on: round 3 gives seat 3 and
        // dealer 0.
        situation.seat = r % 4;
        situation.dealer = (r + 1) % 4;

        auto t0 = Clock::now();
        GetEAFromBidBase(tables, situation.seat, hand, dir, coded, rank, log);
        auto t1 = Clock::now();
        f.codedLookup.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());

        t0 = Clock::now();
        GetEAFromBidBase(tables, situation.seat, hand, dir, plain, rank, log);
        // The rules get the tables object just passed to the lookup, so the lookup has to come
        // first. Both calls fall within one sample.
        if (haveRules) (void)BidByRules(rules, situation, tables);
        t1 = Clock::now();
        f.decision.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());

        // The decision above has already gone through the plain file this round, so this lookup
        // does not meet it first.
        t0 = Clock::now();
        GetEAFromBidBase(tables, situation.seat, hand, dir, plain, rank, log);
        t1 = Clock::now();
        f.plainLookup.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }

    std::printf("bid decision bench, %d random hands, data %s\n", rounds, qPrintable(dir));
    std::printf("  lookup, plain file:          median %8.1f us\n", medianMicros(f.plainLookup));
    std::printf("  lookup, coded file:          median %8.1f us\n", medianMicros(f.codedLookup));
    if (haveRules)
        std::printf("  full decision (plain+rules): median %8.1f us   (target < 1000 us)\n", medianMicros(f.decision));
    else
        std::printf("  full decision: %s missing, rules not timed\n", qPrintable(rules));
    // Both counts cover all three lookups of a round, so 2000 rounds means 6000 lookups.
    std::printf("  message boxes shown: %zu, log lines: %d\n", boxes.calls.size(), logLines);
    for (std::size_t i = 0; i < boxes.calls.size() && i < 3; ++i)
        std::printf("    box: %s\n", qPrintable(boxes.calls[i].text));
    return 0;
}
