#pragma once
// The bid base tables of one seat, filled for every bid decision from the
// bid base file and read by the bid rules: per suit (0 clubs, 1 diamonds,
// 2 hearts, 3 spades) and bid level (level = bid - 5, 0..10), and per suit
// and position at the table (0..3).

#include <array>

struct BidTables {
    std::array<std::array<float, 11>, 4> EATable{};
    std::array<std::array<float, 11>, 4> PTable{};
    std::array<std::array<float, 4>, 4> EAuHTable{};
};
