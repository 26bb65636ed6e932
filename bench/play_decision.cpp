// Median time of one computer play decision (fact table, rules file read
// afresh, the card chosen), without its log and with it (the play parameter
// dump and the trump-count dump through the game's log sink, written to a
// file with the sink's one write per pause), beside the floor: reading the
// rules file alone, field by field.
//
//   bench_play_decision [DATA_DIR] [ROUNDS] [RUNS]
//
// DATA_DIR holds ZavroPlayRulesAI.TXT (default: ./data/). Each run times
// ROUNDS decisions on seeded random positions in trick play; the figures
// are the medians over RUNS runs of each run's median.

#include "cards/packe.h"
#include "cards/tablestate.h"
#include "gamelog/logsink.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "players/engineadapter.h"
#include "players/playengine.h"
#include "players/rulefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int32_t kHearts = 4;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A computer seat's hand that records the card it is asked to play.
class BenchHand : public SeatHand {
public:
    const CardCollection& cards() const override { return cards_; }
    CardCollection& cards() override { return cards_; }
    std::int32_t playerType() const override { return kComputer; }
    QString playAIFile() const override { return QStringLiteral("ZavroPlayRulesAI.TXT"); }
    std::int16_t FindCardIDXofRang(std::int16_t rank) const override {
        for (int i = 1; i <= cards_.count(); ++i)
            if (cards_.item(i)->isTrump(kHearts) && cards_.item(i)->Rang == rank) return static_cast<std::int16_t>(i);
        return -1;
    }
    void PlayIt(int idx) override { played = idx; }
    int played = 0;

private:
    CardCollection cards_;
};

// A random position: the fourteen trumps dealt at random to the four seats
// (at most six each), then a random number of cards played in turn.
struct Position {
    Packe deck;
    TableState table;
    PlayState ps;
    std::array<BenchHand, 4> hands;
};

void setUp(Position& p, std::mt19937& rng) {
    p.deck.ValjFarg(kHearts);
    std::vector<Kort*> trumps;
    for (int nr = 0; nr < 52; ++nr)
        if (p.deck.card(nr)->isTrump(kHearts)) trumps.push_back(p.deck.card(nr));
    std::shuffle(trumps.begin(), trumps.end(), rng);
    for (auto& h : p.hands) h.cards().clear();
    std::array<int, 4> held{};
    int seat = 0;
    for (Kort* c : trumps) {
        while (held[static_cast<std::size_t>(seat)] >= 6) seat = (seat + 1) % 4;
        if (rng() % 5 == 0) continue;  // some trumps were never bought
        p.hands[static_cast<std::size_t>(seat)].cards().add(c);
        ++held[static_cast<std::size_t>(seat)];
        seat = static_cast<int>(rng() % 4);
    }
    p.table.gbFarg = kHearts;
    p.table.gbHogstaBudet = static_cast<std::int16_t>(6 + rng() % 9);
    p.table.gbBjuditHogst = static_cast<std::int32_t>(rng() % 4);
    p.ps.ResetForNewDeal();
    p.ps.ResetForPlayStart(p.table.gbBjuditHogst);
    for (int s = 0; s < 4; ++s) {
        p.ps.CardsBeforeBuying[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(held[static_cast<std::size_t>(s)]);
        p.ps.TrumpsKnown[static_cast<std::size_t>(s)] = static_cast<float>(held[static_cast<std::size_t>(s)]);
    }
    // A few cards of the first trick already on the table.
    const int onTable = static_cast<int>(rng() % 4);
    for (int k = 0; k < onTable; ++k) {
        BenchHand& h = p.hands[static_cast<std::size_t>(p.ps.SeatToMove)];
        if (h.cards().count() > 1) {
            Kort* c = h.cards().removeAt(1);
            p.ps.RecordCardPlayed(c->Rang);
            p.ps.TableCard[static_cast<std::size_t>(p.ps.SeatToMove)] = c->Rang;
        }
        p.ps.SeatToMove = (p.ps.SeatToMove + 1) % 4;
    }
}

struct Run {
    std::vector<double> bare, logged, floor;
};

double timeDecision(Position& p, const QString& dir, LogSink* sink) {
    EngineAdapter adapter(p.ps, p.table);
    for (int s = 0; s < 4; ++s) adapter.setHand(s, &p.hands[static_cast<std::size_t>(s)]);
    PlayEngine engine(adapter);
    if (sink) engine.LogSink = [sink](const QString& line) { sink->log(line); };
    p.table.gbInstallPath = dir;
    const PlayState saved = p.ps;
    const auto t0 = Clock::now();
    engine.PlayForSeat(p.ps.SeatToMove);
    if (sink) sink->flush();  // the pause after the card
    const auto t1 = Clock::now();
    p.ps = saved;
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

double timeFloor(const QString& path) {
    const auto t0 = Clock::now();
    RuleFile f;
    if (f.open(path))
        while (!f.atEnd()) (void)f.readField();
    f.close();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data")).absolutePath() + u'/';
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 500;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    platform::ScriptedDialogs boxes;
    platform::setDialogs(&boxes);
    platform::Random::instance().seedFixed(4711u);
    QTemporaryDir logDir;
    LogSink sink;
    sink.setFolder(logDir.path() + u'/');
    const QString rules = dir + QStringLiteral("ZavroPlayRulesAI.TXT");

    std::vector<double> bare, logged, floor;
    for (int run = 0; run < runs; ++run) {
        std::mt19937 rng(1000u + static_cast<unsigned>(run));
        Run r;
        Position p;
        for (int i = 0; i < rounds; ++i) {
            setUp(p, rng);
            r.floor.push_back(timeFloor(rules));
            r.bare.push_back(timeDecision(p, dir, nullptr));
            r.logged.push_back(timeDecision(p, dir, &sink));
            if (i % 50 == 49) sink.close();  // a new deal starts the file afresh
        }
        bare.push_back(median(r.bare));
        logged.push_back(median(r.logged));
        floor.push_back(median(r.floor));
    }
    const double b = median(bare), l = median(logged), f = median(floor);
    std::printf("play decision bench, %d positions x %d runs, rules %s\n", rounds, runs, qPrintable(rules));
    std::printf("  floor, reading the rules file:   median %8.1f us\n", f);
    std::printf("  decision without its log:        median %8.1f us\n", b);
    std::printf("  decision with its log:           median %8.1f us   (%.2fx; target <= 2.5x)\n", l, b > 0 ? l / b : 0.0);
    std::printf("  message boxes shown: %zu\n", boxes.calls.size());
    for (std::size_t i = 0; i < boxes.calls.size() && i < 3; ++i) std::printf("    box: %s\n", qPrintable(boxes.calls[i].text));
    return 0;
}
