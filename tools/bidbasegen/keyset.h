#pragma once
// Every key the bid base key rule can produce, with the trump holdings
// behind each: all sets of 0..9 trump ranks a nine-card hand can hold in one
// suit (ranks 1..14), grouped by the section and searched key they give.

#include <QString>
#include <cstdint>
#include <vector>

struct TrumpHolding {
    std::uint16_t ranks = 0;  // bit r set: the seat holds trump rank r (1..14)
    std::uint64_t weight = 0; // nine-card hands with exactly these trumps
};

struct KeyEntry {
    QString section;
    QString key;                       // searched key of a plain file
    std::vector<TrumpHolding> holdings;
    std::uint64_t totalWeight = 0;
};

// All keys, sections in file order (<0>, <1>, <2>, <3>, <4>, <4_2> .. <4_4>,
// <5>, <5_2> .. <5_5>, <6>, <6_2> .. <6_6>), within a section the most
// frequent keys first (ties: by key text).
std::vector<KeyEntry> AllKeys();
