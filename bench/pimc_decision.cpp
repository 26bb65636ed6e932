// The reference player's decisions: time, and agreement with a solver that
// sees every hand.
//
//   bench_pimc_decision [--positions N] [--runs R] [--seed S] [--samples K]
//                       [--deals D] [--duel D] [--rival-samples K2]
//                       [--rival-objective O2] [--duel-objective O]
//                       [--objective points|contract|score]
//
// Positions: N seeded random deals after buying (deal i from seed S + i),
// played on by random cards for a random number of turns, stopping at a
// seat that holds at least two trumps. Each run times one decision per
// position (a player kept over the run, as in a game); the figure is the
// median over the positions, and the median of that over the runs. Beside
// it, in the same runs, two floors: one exact solve of the position with
// every hand known, and the drawing of the samples alone.
//
// Agreement: how often the player's card is one of the cards the all-seeing
// solve finds best, and the mean points it gives away against that solve.
//
// Deals: D deals played out with the player in all four seats; the time
// per decision and the decisions per deal give the time a game of ten
// deals adds when one side is played by it.
//
// Duel: D deals, each played twice with the two sides swapped, the player
// with each objective (K samples) against a rival with objective O2
// (points unless given) and K2 samples (K unless given); only objective O
// when given; a player equal to its rival is left out. The
// contract of a deal is the holder's all-seeing value (holder leading)
// plus -2 .. +1, kept within 6 .. 14, so many contracts are close.

#include "tools/pimc/hiddenhands.h"
#include "tools/pimc/pimcplayer.h"
#include "tools/pimc/randomdeal.h"
#include "tools/pimc/solver.h"

#include "players/dealrules.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace pimc;

struct Options {
    int positions = 300;
    int runs = 5;
    std::uint32_t seed = 2024;
    int samples = Settings{}.samples;
    int deals = 200;
    int duel = 0;
    int rivalSamples = 0;  // 0: the same as samples
    Objective rivalObjective = Objective::Points;
    int duelObjective = -1;  // the challengers' objective; -1: each in turn
    Objective objective = Settings{}.objective;
};

Objective ParseObjective(const char* s) {
    if (std::strcmp(s, "contract") == 0) return Objective::Contract;
    if (std::strcmp(s, "score") == 0) return Objective::Score;
    return Objective::Points;
}
const char* NameOf(Objective o) {
    switch (o) {
    case Objective::Contract: return "contract";
    case Objective::Score: return "score";
    default: return "points";
    }
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--positions") o.positions = std::max(1, std::atoi(v));
        else if (a == "--runs") o.runs = std::max(1, std::atoi(v));
        else if (a == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        else if (a == "--samples") o.samples = std::max(1, std::atoi(v));
        else if (a == "--deals") o.deals = std::max(0, std::atoi(v));
        else if (a == "--duel") o.duel = std::max(0, std::atoi(v));
        else if (a == "--rival-samples") o.rivalSamples = std::max(0, std::atoi(v));
        else if (a == "--rival-objective") o.rivalObjective = ParseObjective(v);
        else if (a == "--duel-objective") o.duelObjective = static_cast<int>(ParseObjective(v));
        else if (a == "--objective") o.objective = ParseObjective(v);
    }
    return o;
}

// One updating line on a terminal, a line every 10 % otherwise.
class Progress {
public:
    Progress(const char* what, int total) : what_(what), total_(total), tty_(isatty(fileno(stderr)) != 0) {}
    void step(int done) {
        const int pct = total_ > 0 ? done * 100 / total_ : 100;
        if (tty_) std::fprintf(stderr, "\r%s %d/%d", what_, done, total_);
        else if (pct / 10 > last_ / 10) std::fprintf(stderr, "%s %d %%\n", what_, pct);
        last_ = pct;
    }
    ~Progress() {
        if (tty_) std::fprintf(stderr, "\r%*s\r", 40, "");
    }

private:
    const char* what_;
    int total_;
    bool tty_;
    int last_ = 0;
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }
double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0.0 : s / static_cast<double>(v.size());
}
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

RankSet ToRanks(Hand h) {
    RankSet r;
    for (int k = 1; k <= 14; ++k)
        if ((h & Bit(k)) != 0) r.set(static_cast<std::size_t>(k));
    return r;
}

struct Spot {
    RandomDeal deal;  // hands and play state at the decision
};

// A random number of random turns into a random deal, ending at a seat
// with a choice (or none when the deal ends first).
bool MakeSpot(std::uint32_t seed, Spot& spot) {
    Rng rng(seed);
    spot.deal = DealRandom(rng);
    RandomDeal& d = spot.deal;
    const int turns = static_cast<int>(rng.below(24));
    for (int t = 0;; ++t) {
        const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
        if (t >= turns && std::popcount(static_cast<unsigned>(h)) >= 2) return true;
        std::int16_t card = 0;
        if (h != 0) {
            int pick = static_cast<int>(rng.below(static_cast<std::uint64_t>(std::popcount(static_cast<unsigned>(h)))));
            for (int r = 1; r <= 14; ++r)
                if ((h & Bit(r)) != 0 && pick-- == 0) card = static_cast<std::int16_t>(r);
        }
        if (!PlayTurn(d.ps, d.hands, card)) return false;
    }
}

std::vector<Spot> MakeSpots(const Options& o) {
    std::vector<Spot> spots;
    for (std::uint32_t i = 0; static_cast<int>(spots.size()) < o.positions; ++i) {
        Spot s;
        if (MakeSpot(o.seed + i, s)) spots.push_back(std::move(s));
    }
    return spots;
}

std::int16_t Decide(PimcPlayer& p, const RandomDeal& d) {
    const Hand mine = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
    return p.Choose(d.ps, ToRanks(mine), d.bid, d.holder);
}

void TimeDecisions(const Options& o, const std::vector<Spot>& spots) {
    std::vector<double> decision, solve, sampling, decisionMean, solveMean;
    Settings settings;
    settings.samples = o.samples;
    settings.objective = o.objective;
    for (int run = 0; run < o.runs; ++run) {
        Progress progress("timing run", static_cast<int>(spots.size()));
        PimcPlayer player(settings, o.seed + 7919u * static_cast<std::uint32_t>(run));
        Solver solver;
        std::vector<double> d, s, m;
        int done = 0;
        for (const Spot& spot : spots) {
            const RandomDeal& deal = spot.deal;
            auto t0 = Clock::now();
            (void)Decide(player, deal);
            auto t1 = Clock::now();
            (void)solver.ValueMoves(PositionOf(deal.ps, deal.hands));
            auto t2 = Clock::now();
            const HiddenHands hidden = ReadHiddenHands(deal.ps, ToRanks(deal.hands[static_cast<std::size_t>(deal.ps.SeatToMove)]));
            const DealSampler sampler(hidden);
            Rng rng(static_cast<std::uint64_t>(done));
            Hand sink = 0;
            for (int k = 0; k < o.samples; ++k) sink = static_cast<Hand>(sink ^ sampler.Draw(rng)[0]);
            auto t3 = Clock::now();
            if (sink == 0xFFFF) std::printf(" ");
            d.push_back(Micros(t1 - t0));
            s.push_back(Micros(t2 - t1));
            m.push_back(Micros(t3 - t2));
            progress.step(++done);
        }
        decision.push_back(Median(d));
        decisionMean.push_back(Mean(d));
        solveMean.push_back(Mean(s));
        solve.push_back(Median(s));
        sampling.push_back(Median(m));
    }
    std::printf("time per decision, median over %zu positions, median of %d runs (samples %d, objective %s)\n",
                spots.size(), o.runs, o.samples, NameOf(o.objective));
    std::printf("  pimc decision:                 %9.1f us   (runs:", Median(decision));
    for (double v : decision) std::printf(" %.1f", v);
    std::printf(")\n");
    std::printf("  floor, one all-seeing solve:   %9.1f us\n", Median(solve));
    std::printf("  floor, drawing the samples:    %9.1f us\n", Median(sampling));
    std::printf("  means over the positions (median of the runs): decision %.1f us, all-seeing solve %.1f us\n",
                Median(decisionMean), Median(solveMean));
}

void Agreement(const Options& o, const std::vector<Spot>& spots) {
    Settings settings;
    settings.samples = o.samples;
    settings.objective = o.objective;
    PimcPlayer player(settings, o.seed);
    Solver solver;
    int agree = 0;
    long long lost = 0;
    int exact = 0;
    for (const Spot& spot : spots) {
        const std::int16_t card = Decide(player, spot.deal);
        if (player.lastDecision().exact) ++exact;
        const std::vector<CardValue> values = solver.ValueMoves(PositionOf(spot.deal.ps, spot.deal.hands));
        int best = -1, mine = -1;
        for (const CardValue& v : values) {
            best = std::max(best, v.value);
            if (v.card == card) mine = v.value;
        }
        if (mine == best) ++agree;
        lost += best - mine;
    }
    const double n = static_cast<double>(spots.size());
    std::printf("agreement with the all-seeing solve over %zu positions (seed %u):\n", spots.size(), o.seed);
    std::printf("  pimc card among the best:      %6.1f %%\n", 100.0 * agree / n);
    std::printf("  mean points given away:        %6.3f\n", static_cast<double>(lost) / n);
    std::printf("  decisions solved exactly over every consistent deal: %.1f %%\n", 100.0 * exact / n);
}

// Plays a deal out; each seat asks the player of its side. The points Vi
// takes; the time and number of decisions of the players are added up.
int PlayOut(RandomDeal d, PimcPlayer& vi, PimcPlayer& de, double& micros, int& decisions) {
    for (;;) {
        const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
        std::int16_t card = 0;
        if (h != 0) {
            PimcPlayer& p = dealrules::IsVi(d.ps.SeatToMove) ? vi : de;
            const auto t0 = Clock::now();
            card = Decide(p, d);
            micros += Micros(Clock::now() - t0);
            ++decisions;
        }
        if (!PlayTurn(d.ps, d.hands, card)) return d.ps.PointsTakenVi;
    }
}

void GameTime(const Options& o) {
    if (o.deals == 0) return;
    Settings settings;
    settings.samples = o.samples;
    settings.objective = o.objective;
    PimcPlayer vi(settings, o.seed), de(settings, o.seed + 1);
    double micros = 0;
    int decisions = 0;
    Progress progress("deals", o.deals);
    for (int i = 0; i < o.deals; ++i) {
        Rng rng(o.seed + 100000u + static_cast<std::uint32_t>(i));
        (void)PlayOut(DealRandom(rng), vi, de, micros, decisions);
        progress.step(i + 1);
    }
    const double perDecision = micros / std::max(1, decisions);
    const double perDeal = static_cast<double>(decisions) / o.deals;
    std::printf("whole deals, pimc in all four seats, %d deals (seeds %u..):\n", o.deals, o.seed + 100000u);
    std::printf("  decisions per deal %.1f (all seats, single-card ones included), mean %.1f us each\n", perDeal,
                perDecision);
    std::printf("  a game of 10 deals, one side pimc: %.1f ms\n", 10 * perDeal / 2 * perDecision / 1000.0);
}

// The deal's net score of side Vi (its score minus De's), contract checked.
int NetVi(const RandomDeal& d, int pointsVi) {
    const auto c = dealrules::CheckContract(d.bid, d.holder, static_cast<std::int16_t>(pointsVi),
                                            static_cast<std::int16_t>(dealrules::kDealPoints - pointsVi));
    return c.vi - c.de;
}

std::string Describe(const Settings& s) { return std::string(NameOf(s.objective)) + "/" + std::to_string(s.samples); }

// challenger against rival: each deal twice, the sides swapped, the
// challenger's mean net deal score per deal.
void Duel(const Options& o, const Settings& challenger, const Settings& rival) {
    Solver solver;
    double sum = 0, sumSq = 0, micros = 0;
    int decisions = 0, differ = 0;
    Progress progress("duel", o.duel);
    for (int i = 0; i < o.duel; ++i) {
        Rng rng(o.seed + 200000u + static_cast<std::uint32_t>(i));
        RandomDeal d = DealRandom(rng);
        const int dd = solver.SolveBest(PositionOf(d.ps, d.hands)).value;
        const int holderTaken = dd + static_cast<int>(rng.below(4)) - 2;
        d.bid = static_cast<std::int16_t>(std::clamp(holderTaken, 6, 14));
        const auto seed = o.seed + 2u * static_cast<std::uint32_t>(i);
        PimcPlayer a1(challenger, seed), b1(rival, seed + 1);
        const int netA1 = NetVi(d, PlayOut(d, a1, b1, micros, decisions));   // challenger is Vi
        PimcPlayer a2(challenger, seed), b2(rival, seed + 1);
        const int netA2 = -NetVi(d, PlayOut(d, b2, a2, micros, decisions));  // challenger is De
        const double gain = (netA1 + netA2) / 2.0;
        if (gain != 0) ++differ;
        sum += gain;
        sumSq += gain * gain;
        progress.step(i + 1);
    }
    const double n = std::max(1, o.duel);
    const double mean = sum / n;
    const double se = std::sqrt(std::max(0.0, sumSq / n - mean * mean) / n);
    std::printf("duel %s vs %s, %d deals each played both ways (seeds %u..):\n", Describe(challenger).c_str(),
                Describe(rival).c_str(), o.duel, o.seed + 200000u);
    std::printf("  net deal score gained per deal by %s: %+.3f (standard error %.3f); deals that differ: %d\n",
                Describe(challenger).c_str(), mean, se, differ);
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    std::printf("bench_pimc_decision --positions %d --runs %d --seed %u --samples %d --deals %d --duel %d "
                "--rival-samples %d --rival-objective %s --objective %s\n",
                o.positions, o.runs, o.seed, o.samples, o.deals, o.duel, o.rivalSamples, NameOf(o.rivalObjective),
                NameOf(o.objective));
    const std::vector<Spot> spots = MakeSpots(o);
    TimeDecisions(o, spots);
    Agreement(o, spots);
    GameTime(o);
    if (o.duel > 0) {
        Settings rival;
        rival.samples = o.rivalSamples > 0 ? o.rivalSamples : o.samples;
        rival.objective = o.rivalObjective;
        for (Objective objective : {Objective::Points, Objective::Contract, Objective::Score}) {
            Settings challenger = rival;
            challenger.samples = o.samples;
            challenger.objective = objective;
            if (objective == rival.objective && challenger.samples == rival.samples) continue;
            if (o.duelObjective >= 0 && static_cast<int>(objective) != o.duelObjective) continue;
            Duel(o, challenger, rival);
        }
    }
    return 0;
}
