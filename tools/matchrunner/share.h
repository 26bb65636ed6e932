#pragma once
// The share of games a side or a set-up won, with its 95 % interval.

#include <QString>

namespace matchrunner {

struct Interval {
    double low = 0;   // shares from 0 to 1
    double high = 0;
};

// The Wilson score interval at 95 % of won games out of games; 0..1 when
// games is 0. It stays inside 0..1 and is sound for small counts and for
// shares near 0 or 1, where the plain normal interval is not.
Interval wilson95(int won, int games);

// "won 531 of 1000 (53.1 %, 95 % 50.0-56.2)".
QString shareText(int won, int games);

// "points per deal, A minus B: +0.42 (standard error 0.19, 1200 deals)"
// (sides "A minus B") from the sum of per-deal nets and of their squares.
QString netText(const QString& sides, double sum, double squares, int deals);

}  // namespace matchrunner
