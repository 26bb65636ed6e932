/*
 * Works out the uncertainty of match results and words it for the report: a Wilson interval for
 * games won, a standard error for points per deal.
 */
#include "tools/matchrunner/share.h"

#include <algorithm>
#include <cmath>

namespace matchrunner {

namespace {

constexpr double kZ = 1.959963984540054;  // the two-sided 95 % point of the normal

QString percent(double share) { return QString::number(100.0 * share, 'f', 1); }

}  // namespace

Interval wilson95(int won, int games) {
    if (games <= 0) return {0.0, 1.0};
    const double n = games;
    const double p = won / n;
    const double z2 = kZ * kZ;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // The clamps catch rounding past the ends. With 0 won of 10, centre and half are both about
    // 0.139, giving 0 to 0.278.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

QString shareText(int won, int games) {
    const Interval i = wilson95(won, games);
    const double share = games > 0 ? static_cast<double>(won) / games : 0.0;
    return QStringLiteral("won %1 of %2 (%3 %, 95 % %4-%5)")
        .arg(won)
        .arg(games)
        .arg(percent(share), percent(i.low), percent(i.high));
}

QString netText(const QString& sides, double sum, double squares, int deals) {
    const double mean = deals > 0 ? sum / deals : 0.0;
    // Nets of 2 and 4 give sum 6, squares 20 and mean 3, so the variance is (20 - 18) / 1 = 2.
    // Rounding could push the difference below zero, which the square root cannot take.
    const double var = deals > 1 ? std::max(0.0, (squares - deals * mean * mean) / (deals - 1)) : 0.0;
    const double se = deals > 0 ? std::sqrt(var / deals) : 0.0;
    return QStringLiteral("points per deal, %1: %2 (standard error %3, %4 deals)")
        .arg(sides)
        .arg(mean >= 0 ? QStringLiteral("+%1").arg(mean, 0, 'f', 2) : QString::number(mean, 'f', 2))
        .arg(se, 0, 'f', 2)
        .arg(deals);
}

}  // namespace matchrunner
