// bidbasegen: writes the bid base files the game ships, ZavroBidBase.txt
// (plain form) and ZavroBidBaseCoded.txt (coded form), by Monte Carlo over
// random deals for every key the bid base key rule can produce. The run is
// reproducible: the same seed and trial count give the same files.
//
//   bidbasegen [--out DIR] [--trials N] [--seed S] [--threads T]
//
// Defaults: the current folder, 20000 deals per key, seed 1729, one thread
// per core. What the values mean is in data/README.md and dealsim.h.

#include "dealsim.h"
#include "keyset.h"
#include "writer.h"

#include <QDir>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

struct Options {
    QString outDir = QStringLiteral(".");
    int trials = 20000;
    std::uint32_t seed = 1729;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        bool ok = true;
        if (name == QLatin1String("--out")) o.outDir = value;
        else if (name == QLatin1String("--trials")) o.trials = value.toInt(&ok);
        else if (name == QLatin1String("--seed")) o.seed = value.toUInt(&ok);
        else if (name == QLatin1String("--threads")) o.threads = value.toInt(&ok);
        else return false;
        if (!ok) return false;
    }
    return argc % 2 == 1 && o.trials > 0 && o.threads > 0;
}

std::vector<KeyStats> simulateAll(const std::vector<KeyEntry>& keys, const Options& o) {
    std::vector<KeyStats> stats(keys.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < keys.size(); i = next++)
            stats[i] = SimulateKey(keys[i], o.seed, static_cast<std::uint32_t>(i), o.trials);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t) pool.emplace_back(work);
    for (auto& th : pool) th.join();
    return stats;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: bidbasegen [--out DIR] [--trials N] [--seed S] [--threads T]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<KeyEntry> keys = AllKeys();
    const std::vector<KeyStats> stats = simulateAll(keys, o);
    const QString comment = QStringLiteral("Velmora bid base written by bidbasegen with seed %1 and %2 deals per key."
                                           " Layout and meaning: data/README.md")
                                .arg(o.seed)
                                .arg(o.trials);
    const QDir dir(o.outDir);
    for (bool coded : {false, true}) {
        const QString path =
            dir.filePath(coded ? QStringLiteral("ZavroBidBaseCoded.txt") : QStringLiteral("ZavroBidBase.txt"));
        QString error;
        if (!WriteBidBase(path, coded, comment, keys, stats, error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu keys, %d deals each, seed %u, %d threads, %.1f s\n", keys.size(), o.trials, o.seed, o.threads,
                secs);
    return 0;
}
