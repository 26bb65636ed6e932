// rollout: where the play rules lose points. Every logged deal is played
// again in memory with the rules (against the rules or the reference
// player), and once more for every other trump a rules seat held at each of
// its decisions; the summary gives, by the deciding rule's suggestion code,
// the role (B holder, P its partner, L and R the defenders after and before
// it) and the position in the trick (0 leads), what the best other trump
// gained on average (an upper bound: each replay sees the real deal), how
// often some trump gained a point or more, what the lowest and the highest
// trump of the hand gained (0 where that was the rules' card), and what the
// reference player's card, chosen from what the seat knew, gained.
//
//   rollout --logs DIR [--rules FILE] [--opponent rules|pimc] [--threads T]
//           [--deals N] [--rows FILE] [--min N] [--compare FILE]
//           [--pairs FILE [--pair-at K]]
//
// With --compare FILE the deals are instead played once for each side by
// the rules and once by FILE, the rest the same, and FILE's mean gain per
// deal is printed with its standard error. With --pairs FILE each rules
// seat's decisions K and K + 1 among those with a choice are instead
// changed together, every pair of trumps, and written as rows to FILE.
//
// Exit status: 0 done, 1 bad arguments or no usable log, 3 a deal could not
// be played.

#include "tools/rollout/compare.h"
#include "tools/rollout/logdeal.h"
#include "tools/rollout/options.h"
#include "tools/rollout/rows.h"

#include "players/rulefile.h"
#include "tools/driver/datadir.h"
#include "tools/driver/logfiles.h"
#include "tools/driver/progress.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void printLine(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

int fail(const QString& problem) {
    printLine(stderr, QStringLiteral("rollout: ") + problem);
    return 1;
}

// The rules file when none is given: the shipped one, from the data folder
// every tool finds beside its binary or on the way up.
QString defaultRules(const QString& binaryDir) {
    const QString name = QStringLiteral("ZavroPlayRulesAI.TXT");
    const QString dir = driver::findDataDir(binaryDir, name);
    return dir.isEmpty() ? QStringLiteral("data/") + name : dir + QLatin1Char('/') + name;
}

int writeRows(const QString& path, const QString& header, const QStringList& rows) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(QStringLiteral("cannot write \"%1\"").arg(path));
    QTextStream out(&f);
    out << header << '\n';
    for (const QString& r : rows) out << r << '\n';
    return 0;
}

struct Shared {
    std::mutex lock;
    rollout::Summary summary;
    rollout::Comparison comparison;
    QStringList rows;
    QStringList pairRows;
    long long decisions = 0;
    long long pairs = 0;
    int unusable = 0;
    QString error;
};

// What one deal gave: its decisions with their other trumps, or with
// --compare the score differences of each side.
struct Findings {
    std::vector<rollout::Decision> decisions;
    std::vector<std::pair<int, bool>> diffs;  // compared file minus rules; the side held the contract
    std::vector<rollout::PairStudy> pairs;
};

// Against rules opponents one play studies both sides.
std::vector<int> studiedSides(rollout::Opponent opponent) {
    return opponent == rollout::Opponent::Pimc ? std::vector<int>{0, 1} : std::vector<int>{-1};
}

Findings examine(rollout::DeviationRunner& runner, const simdeal::Deal& deal, std::uint32_t seed,
                 const rollout::Options& o, const QString& compare) {
    Findings f;
    if (!o.pairs.isEmpty()) {
        for (int side : studiedSides(o.opponent)) {
            auto part = runner.studyPairs(deal, side, seed, o.pairAt);
            f.pairs.insert(f.pairs.end(), part.begin(), part.end());
        }
        return f;
    }
    if (!compare.isEmpty()) {
        for (int side : {0, 1}) {
            const int diff = runner.score(deal, side, seed, compare) - runner.score(deal, side, seed, QString());
            f.diffs.emplace_back(diff, deal.holder % 2 == side);
        }
        return f;
    }
    for (int side : studiedSides(o.opponent)) {
        auto part = runner.study(deal, side, seed);
        f.decisions.insert(f.decisions.end(), part.begin(), part.end());
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    rollout::Options o;
    if (const QString problem = rollout::parseOptions(args, o); !problem.isEmpty()) return fail(problem);
    if (o.help) {
        std::fputs(rollout::usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QString rules = QFileInfo(o.rules.isEmpty() ? defaultRules(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath())
                                                      : o.rules).absoluteFilePath();
    if (!QFileInfo(rules).isFile()) return fail(QStringLiteral("no rules file \"%1\"").arg(rules));
    const QString compare = o.compare.isEmpty() ? QString() : QFileInfo(o.compare).absoluteFilePath();
    if (!compare.isEmpty() && !QFileInfo(compare).isFile()) return fail(QStringLiteral("no rules file \"%1\"").arg(compare));
    QStringList files = driver::dealLogFiles(o.logs);
    if (o.deals > 0 && files.size() > o.deals) files = files.mid(0, o.deals);
    if (files.isEmpty()) return fail(QStringLiteral("no deal logs (*.txt) in \"%1\"").arg(o.logs));

    Shared shared;
    std::atomic<int> next{0}, done{0};
    auto work = [&]() {
        const RuleFile::CacheScope cache;
        rollout::DeviationRunner runner(rules, o.opponent, o.pimc);
        for (int i = next++; i < files.size(); i = next++) {
            QString error;
            const auto lines = driver::readLogLines(files[i], error);
            const auto deal = lines ? rollout::dealFromLog(driver::checkDeal(*lines)) : std::variant<simdeal::Deal, QString>(error);
            Findings found;
            if (const auto* d = std::get_if<simdeal::Deal>(&deal)) {
                try {
                    found = examine(runner, *d, static_cast<std::uint32_t>(2 * i + 1), o, compare);
                } catch (const std::exception& e) {
                    const std::lock_guard<std::mutex> g(shared.lock);
                    shared.error = files[i] + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
                }
            }
            {
                const std::lock_guard<std::mutex> g(shared.lock);
                if (std::holds_alternative<QString>(deal)) ++shared.unusable;
                for (const rollout::Decision& d : found.decisions) {
                    shared.summary.add(d);
                    if (!o.rows.isEmpty()) shared.rows << rollout::rowText(i, d);
                }
                shared.decisions += static_cast<long long>(found.decisions.size());
                for (const rollout::PairStudy& p : found.pairs) shared.pairRows << rollout::pairRows(i, p);
                shared.pairs += static_cast<long long>(found.pairs.size());
                for (const auto& [diff, holding] : found.diffs) shared.comparison.add(diff, holding);
            }
            ++done;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t) pool.emplace_back(work);
    driver::Progress progress(stderr, static_cast<int>(files.size()), QStringLiteral("rollout: deals studied"));
    while (done.load() < files.size()) {
        progress.update(done.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (auto& t : pool) t.join();
    progress.update(done.load());
    progress.finish();
    if (!shared.error.isEmpty()) {
        printLine(stderr, QStringLiteral("rollout: a deal could not be played: ") + shared.error);
        return 3;
    }
    if (shared.unusable == files.size()) return fail(QStringLiteral("no log gives a deal"));
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const QString opponent = o.opponent == rollout::Opponent::Pimc ? QStringLiteral("pimc") : QStringLiteral("rules");
    const QString studied = !o.pairs.isEmpty()   ? QStringLiteral("%1 pairs of decisions of a seat").arg(shared.pairs)
                            : compare.isEmpty() ? QStringLiteral("%1 decisions with a choice").arg(shared.decisions)
                                                : QStringLiteral("each played by both files for each side");
    printLine(stdout, QStringLiteral("%1 deals (%2 logs without a deal), %3, rules %4, opponent %5, %6 s")
                          .arg(files.size() - shared.unusable).arg(shared.unusable).arg(studied, rules, opponent)
                          .arg(secs, 0, 'f', 1));
    if (!o.pairs.isEmpty()) return writeRows(o.pairs, rollout::pairHeader(), shared.pairRows);
    if (!compare.isEmpty()) {
        printLine(stdout, QStringLiteral("gain per deal of %1 over the rules, for the side it plays:").arg(compare));
        for (const QString& l : shared.comparison.table()) printLine(stdout, l);
        return 0;
    }
    for (const QString& l : shared.summary.table(o.minDecisions)) printLine(stdout, l);
    if (!o.rows.isEmpty()) return writeRows(o.rows, rollout::rowHeader(), shared.rows);
    return 0;
}
