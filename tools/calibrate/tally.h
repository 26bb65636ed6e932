#pragma once
// Sums of contracts by bid level and by holder (a computer seat or the
// human seat), from which the report takes its means.

#include "tools/calibrate/contract.h"

#include <QString>
#include <array>
#include <map>

namespace calibrate {

// The sums of a set of contracts.
struct Sums {
    int contracts = 0;
    int made = 0;
    double ea = 0;
    double net = 0;
    int eaAtBidCount = 0;  // contracts whose eaAtBid the log told
    double eaAtBid = 0;
    int fromTable = 0;     // contracts whose EA came from the table (EaSource::Table)
    int revised = 0;
    int forced = 0;

    void add(const Contract& c);
    Sums& operator+=(const Sums& o);
};

enum class Holder { Any, Computer, Human };

class Tally {
public:
    static constexpr int kLowest = 6;
    static constexpr int kHighest = 14;
    static constexpr int kPooledFrom = 10;  // the high contracts pooled in one line

    void add(const Contract& c);
    // The contracts of one bid, of the bids from..to, of every bid.
    Sums level(int bid, Holder who = Holder::Any) const;
    Sums range(int from, int to, Holder who = Holder::Any) const;
    Sums total(Holder who = Holder::Any) const { return range(kLowest, kHighest, who); }
    // Per bid rule of the holder's final bid: its contracts at every bid
    // and at the pooled high bids.
    struct RuleSums {
        Sums all;
        Sums high;
    };
    const std::map<QString, RuleSums>& byRule() const { return byRule_; }

private:
    // [bid - kLowest][0 computer, 1 human]
    std::array<std::array<Sums, 2>, kHighest - kLowest + 1> sums_{};
    std::map<QString, RuleSums> byRule_;
};

}  // namespace calibrate
