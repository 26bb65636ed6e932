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
    Table,    // no such line with an EA in it: the holder's bid base value
              // for its trump at the contract, from its "<SUIT> EA" lines
};

struct Contract {
    int bid = 0;           // 6..14
    bool human = false;    // held by the human seat (its suggestion's EA)
    bool made = false;
    double ea = 0;         // promised EA (see EaSource)
    EaSource source = EaSource::BidLine;
    // The bid base value of the trump at the contract's own level; it
    // differs from ea when the dealer cut its bid down to one above the
    // highest (the line keeps the EA of the bid it first found).
    std::optional<double> eaAtBid;
    bool revised = false;  // the dealer lowered the bid its EA was for
    bool forced = false;   // the dealer's 6 after every other seat passed
    int net = 0;           // holder's side score minus the other side's
};

// The contract of a deal read and checked with driver::checkDeal; the
// problem as text when the log cannot give one.
std::variant<Contract, QString> contractOf(const driver::DealLog& deal);

}  // namespace calibrate
