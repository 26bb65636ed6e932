#pragma once
// The random deals of one key. The seat (seat 0) holds one of the key's
// trump holdings, drawn with the weight of the nine-card hands behind it,
// plus plain cards; the other 43 cards are shuffled, nine to each other
// seat and 16 left as the deck; trump suit and dealer are drawn. With the
// contract held by another seat, that seat is dealt at least four trumps
// (a seat that took the contract in this suit); the hands are otherwise
// random (the bidding is not modelled).

#include "draw.h"
#include "keyset.h"
#include "tools/simdeal/dealrunner.h"

#include <array>

class TrialDealer {
public:
    // Trumps dealt at least to a contract holder other than the seat.
    static constexpr int kHolderTrumps = 4;

    TrialDealer(const KeyEntry& key, Draw& draw) : key_(key), draw_(draw) {}

    // A deal with the contract bid held by seat holder (0 the seat itself).
    simdeal::Deal deal(std::int32_t holder, std::int16_t bid);

private:
    std::uint16_t pickHolding();
    void dealStrongFirst(std::array<std::int16_t, 43>& cards, int trumpsOut, int suit);

    const KeyEntry& key_;
    Draw& draw_;
};
