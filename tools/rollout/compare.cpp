/*
 * Keeps running totals of paired score differences, without storing the deals, and prints them as
 * aligned text rows. Each difference is counted twice, in the overall sums and in those of its
 * side, so the last two rows add up to the first.
 */
#include "tools/rollout/compare.h"

#include <cmath>

namespace rollout {

void Comparison::Sums::add(int diff) {
    ++n;
    if (diff != 0) ++changed;
    if (diff > 0) ++better;
    if (diff < 0) ++worse;
    sum += diff;
    squares += static_cast<double>(diff) * diff;
}

QString Comparison::Sums::line(const QString& label) const {
    const double mean = n > 0 ? sum / static_cast<double>(n) : 0.0;
    // Sample variance from the running sums: differences 2 and 4 give mean 3, squares 20 and
    // variance (20 - 2 * 9) / 1 = 2, so the standard error is 1. Rounding can push it just below
    // zero, hence the max before the root.
    const double var = n > 1 ? (squares - static_cast<double>(n) * mean * mean) / static_cast<double>(n - 1) : 0.0;
    const double se = n > 0 ? std::sqrt(std::max(var, 0.0) / static_cast<double>(n)) : 0.0;
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(label, -10)
        .arg(n, 9)
        .arg(mean, 9, 'f', 3)
        .arg(se, 7, 'f', 3)
        .arg(changed, 9)
        .arg(better, 8)
        .arg(worse, 8);
}

void Comparison::add(int diff, bool holding) {
    all_.add(diff);
    (holding ? holding_ : defending_).add(diff);
}

QStringList Comparison::table() const {
    return {QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                .arg(QStringLiteral("side"), -10)
                .arg(QStringLiteral("deals"), 9)
                .arg(QStringLiteral("gain"), 9)
                .arg(QStringLiteral("se"), 7)
                .arg(QStringLiteral("changed"), 9)
                .arg(QStringLiteral("better"), 8)
                .arg(QStringLiteral("worse"), 8),
            all_.line(QStringLiteral("all")), holding_.line(QStringLiteral("holding")),
            defending_.line(QStringLiteral("defending"))};
}

}  // namespace rollout
