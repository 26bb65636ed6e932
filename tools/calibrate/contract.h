#pragma once
// What one deal says about the bidding: the contract, who held it, the EA
// the holder's bid base promised for it and what the holder's side took.

#include <QString>
#include <optional>
#include <variant>

namespace driver {
struct DealLog;
}

namespace calibrate {

// Where the promised EA came from.
enum class EaSource {
    BidLine,  // the holder's "Budet: n med EA: x" line for the contract
    Table,    // no such line with an EA in it, or a dealer's line that keeps
              // the EA of a higher bid it cut down: the holder's bid base
              // value for its trump at the contract, from its "<SUIT> EA" lines
};

struct Contract {
    int bid = 0;           // 6..14
    bool human = false;    // held by the human seat (its suggestion's EA)
    bool made = false;
    double ea = 0;         // promised EA (see EaSource)
    EaSource source = EaSource::BidLine;
    // The bid base value of the trump at the contract's own level; ea
    // too when the dealer cut its bid down to one above the highest (its
    // line keeps the EA of the bid it first found).
    std::optional<double> eaAtBid;
    bool revised = false;  // the dealer lowered the bid its EA was for
    bool forced = false;   // the dealer's 6 after every other seat passed
    int net = 0;           // holder's side score minus the other side's
    // The bid rule that made the holder's final bid ("Open" of its
    // "Rule: [Open]" line); empty when the log names none (a human who
    // bid other than suggested still has its suggestion's rule).
    QString rule;
};

// The contract of a deal read and checked with driver::checkDeal; the
// problem as text when the log cannot give one.
std::variant<Contract, QString> contractOf(const driver::DealLog& deal);

}  // namespace calibrate
