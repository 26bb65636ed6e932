/*
 * Adds each contract to two stores in one pass, one by bid and holder and one by bid rule, and
 * answers for a span of bids by summing its cells. It keeps sums and counts only, so dividing is
 * left to the caller.
 */
#include "tools/calibrate/tally.h"

#include <algorithm>

namespace calibrate {

void Sums::add(const Contract& c) {
    ++contracts;
    made += c.made ? 1 : 0;
    ea += c.ea;
    net += c.net;
    // A mean of eaAtBid has to divide by eaAtBidCount, because contracts without the value raise
    // only contracts.
    if (c.eaAtBid) {
        ++eaAtBidCount;
        eaAtBid += *c.eaAtBid;
    }
    fromTable += c.source == EaSource::Table ? 1 : 0;
    revised += c.revised ? 1 : 0;
    forced += c.forced ? 1 : 0;
}

Sums& Sums::operator+=(const Sums& o) {
    contracts += o.contracts;
    made += o.made;
    ea += o.ea;
    net += o.net;
    eaAtBidCount += o.eaAtBidCount;
    eaAtBid += o.eaAtBid;
    fromTable += o.fromTable;
    revised += o.revised;
    forced += o.forced;
    return *this;
}

void Tally::add(const Contract& c) {
    // Leaving here keeps the index into sums_ in range and both stores in step.
    if (c.bid < kLowest || c.bid > kHighest) return;
    sums_[static_cast<std::size_t>(c.bid - kLowest)][c.human ? 1 : 0].add(c);
    RuleSums& r = byRule_[c.rule.isEmpty() ? QStringLiteral("-") : c.rule];
    r.all.add(c);
    if (c.bid >= kPooledFrom) r.high.add(c);
}

Sums Tally::level(int bid, Holder who) const { return range(bid, bid, who); }

Sums Tally::range(int from, int to, Holder who) const {
    Sums s;
    // The span is clamped to 6..14, so 12..20 sums bids 12 to 14, and a reversed span gives zero
    // sums.
    for (int b = std::max(from, kLowest); b <= std::min(to, kHighest); ++b) {
        const auto& both = sums_[static_cast<std::size_t>(b - kLowest)];
        // Holder::Any passes both tests and so adds both cells.
        if (who != Holder::Human) s += both[0];
        if (who != Holder::Computer) s += both[1];
    }
    return s;
}

}  // namespace calibrate
