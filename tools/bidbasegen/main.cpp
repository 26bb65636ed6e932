// bidbasegen: writes the bid base files the game ships, ZavroBidBase.txt
// (plain form) and ZavroBidBaseCoded.txt (coded form), by Monte Carlo over
// random deals for every key the bid base key rule can produce, each deal
// bought and played out by the game's own play engine with the shipped play
// rules. The run is reproducible: the same seed, trial count and rules give
// the same files, whatever the thread count.
//
//   bidbasegen [--out DIR] [--trials N] [--seed S] [--threads T]
//              [--data DIR] [--rules FILE] [--time K]
//
// What the values mean is in data/README.md and dealsim.h. Exit status: 0
// written, 1 bad arguments, an output folder that cannot be made or written
// to (found before any deal is played) or a file not written, 3 a message
// box appeared or a deal could not be played (the text is printed; nothing
// is written).

#include "boxes.h"
#include "dealsim.h"
#include "keyset.h"
#include "options.h"
#include "progress.h"
#include "trialdeal.h"
#include "writer.h"

#include "players/rulefile.h"
#include "tools/simdeal/dealrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void printLine(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

struct Run {
    std::vector<KeyStats> stats;
    double busySeconds = 0;  // summed over the threads
};

// Simulates the keys at the given indices on threads workers. Every key is
// played on one thread from its own seeds, so the results do not depend on
// which thread took it.
Run simulate(const std::vector<KeyEntry>& keys, const std::vector<std::size_t>& which, const Options& o,
             const QString& rules, StoppingDialogs& boxes) {
    Run run;
    run.stats.resize(which.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::vector<double> busy(static_cast<std::size_t>(o.threads), 0.0);
    auto work = [&](int thread) {
        const RuleFile::CacheScope cache;
        try {
            simdeal::DealRunner runner(rules);
            for (std::size_t i = next++; i < which.size() && !boxes.stopped(); i = next++) {
                const auto t0 = Clock::now();
                run.stats[i] = SimulateKey(keys[which[i]], o.seed, static_cast<std::uint32_t>(which[i]), o.trials, runner);
                busy[static_cast<std::size_t>(thread)] += std::chrono::duration<double>(Clock::now() - t0).count();
                ++done;
            }
        } catch (const std::exception& e) {
            boxes.stop(QStringLiteral("a deal could not be played: ") + QString::fromLocal8Bit(e.what()));
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t) pool.emplace_back(work, t);
    Progress progress(static_cast<int>(which.size()), stdout);
    while (done.load() < static_cast<int>(which.size()) && !boxes.stopped()) {
        progress.update(done.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    for (auto& th : pool) th.join();
    progress.update(done.load());
    progress.finish();
    for (double b : busy) run.busySeconds += b;
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The floor the speed is read against, measured in the same run: the same
// keys' deals dealt on one thread but not played, in deals per second.
double dealingRate(const std::vector<KeyEntry>& keys, const std::vector<std::size_t>& which, const Options& o) {
    long long deals = 0;
    std::int64_t sink = 0;
    const auto t0 = Clock::now();
    for (std::size_t i : which) {
        Draw draw(o.seed, static_cast<std::uint32_t>(i));
        TrialDealer dealer(keys[i], draw);
        for (int t = 0; t < o.trials; ++t) {
            for (std::int32_t holder = 0; holder < 4; ++holder) {
                sink += dealer.deal(holder, static_cast<std::int16_t>(kEaUhContract)).stock[0];
                ++deals;
            }
        }
    }
    const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
    return sink >= 0 && secs > 0 ? deals / secs : 0;
}

// Speed and spread of a run: deals per second per thread, the median over
// the keys of the standard deviation of the net score at bid 8 and the
// standard error of EA it gives with the run's trials.
void printFigures(const Run& run, const Options& o, std::size_t allKeys, double wallSeconds) {
    long long deals = 0, decisions = 0;
    std::vector<double> sds;
    for (const KeyStats& s : run.stats) {
        deals += s.deals;
        decisions += s.decisions;
        sds.push_back(s.sdAt8);
    }
    const double perThread = run.busySeconds > 0 ? deals / run.busySeconds : 0;
    const double sd = median(sds);
    std::printf("%zu keys, %d trials each (%lld deals, %lld engine decisions), seed %u, %d threads, %.1f s\n",
                run.stats.size(), o.trials, deals, decisions, o.seed, o.threads, wallSeconds);
    std::printf("%.0f deals per second per thread (%.1f decisions per deal)\n", perThread,
                deals > 0 ? static_cast<double>(decisions) / deals : 0.0);
    std::printf("net score at bid 8: median standard deviation %.2f, standard error of EA %.3f\n", sd,
                sd / std::sqrt(static_cast<double>(o.trials)));
    if (run.stats.size() < allKeys && !run.stats.empty()) {
        const double full = run.busySeconds * static_cast<double>(allKeys) / static_cast<double>(run.stats.size()) /
                            o.threads;
        char buf[32];
        FormatDuration(full, buf, sizeof buf);
        std::printf("all %zu keys with %d threads: about %s\n", allKeys, o.threads, buf);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    Options o;
    const QString problem = parseOptions(args, o);
    if (!problem.isEmpty() || o.help) {
        if (!problem.isEmpty()) printLine(stderr, QStringLiteral("bidbasegen: ") + problem);
        printLine(problem.isEmpty() ? stdout : stderr, usage());
        return problem.isEmpty() ? 0 : 1;
    }
    if (o.trials == 0) o.trials = kDefaultTrials;
    if (o.threads == 0) o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (o.rulesFile.isEmpty()) {
        if (o.dataDir.isEmpty()) o.dataDir = findDataDir(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());
        if (o.dataDir.isEmpty()) {
            printLine(stderr, QStringLiteral("bidbasegen: no data folder found; give one with --data or --rules"));
            return 1;
        }
        o.rulesFile = QDir(o.dataDir).filePath(QStringLiteral("ZavroPlayRulesAI.TXT"));
    }
    o.rulesFile = QFileInfo(o.rulesFile).absoluteFilePath();
    if (!QFileInfo(o.rulesFile).isFile()) {
        printLine(stderr, QStringLiteral("bidbasegen: no play rules file %1").arg(o.rulesFile));
        return 1;
    }

    if (o.timeKeys == 0) {
        QString error;
        if (!PrepareOutputFolder(o.outDir, error)) {
            printLine(stderr, QStringLiteral("bidbasegen: ") + error + QStringLiteral("; nothing played"));
            return 1;
        }
    }

    StoppingDialogs boxes;
    platform::setDialogs(&boxes);
    const auto start = Clock::now();
    const std::vector<KeyEntry> keys = AllKeys();
    std::vector<std::size_t> which;
    if (o.timeKeys > 0) {
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(o.timeKeys), keys.size());
        for (std::size_t i = 0; i < k; ++i) which.push_back(i * keys.size() / k);
    } else {
        for (std::size_t i = 0; i < keys.size(); ++i) which.push_back(i);
    }
    printLine(stdout, QStringLiteral("bidbasegen: play rules %1").arg(o.rulesFile));
    const Run run = simulate(keys, which, o, o.rulesFile, boxes);
    platform::setDialogs(nullptr);
    if (boxes.stopped()) {
        printLine(stderr, QStringLiteral("bidbasegen: stopped, nothing written: ") + boxes.first());
        return 3;
    }
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    if (o.timeKeys > 0) {
        printFigures(run, o, keys.size(), secs);
        std::printf("floor: the same deals dealt but not played, %.0f deals per second on one thread\n",
                    dealingRate(keys, which, o));
        return 0;
    }

    const QString comment =
        QStringLiteral("Velmora bid base written by bidbasegen with seed %1, %2 trials per key, play rules %3."
                       " Layout and meaning: data/README.md")
            .arg(o.seed)
            .arg(o.trials)
            .arg(QFileInfo(o.rulesFile).fileName());
    const QDir dir(o.outDir);
    for (bool coded : {false, true}) {
        const QString path =
            dir.filePath(coded ? QStringLiteral("ZavroBidBaseCoded.txt") : QStringLiteral("ZavroBidBase.txt"));
        QString error;
        if (!WriteBidBase(path, coded, comment, keys, run.stats, error)) {
            printLine(stderr, QStringLiteral("bidbasegen: cannot write %1: %2").arg(path, error));
            return 1;
        }
        printLine(stdout, QStringLiteral("wrote ") + path);
    }
    printFigures(run, o, keys.size(), std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}
