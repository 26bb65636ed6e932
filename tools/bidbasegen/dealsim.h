#pragma once
// Monte Carlo over random deals for one bid base key, every deal played out
// by the game's own play engine (tools/simdeal) with the play rules file
// the runner was given, buying included.
//
// One trial is twelve deals (trialdeal.h). The seat's own deal, with the
// seat holding the contract, is played nine times, once at every bid 6..14:
// the rules read the bid (facts Bid and PointsToKill), so the defence
// against a 14 plays otherwise than against an 8, and each level's EA and
// P(x) are scored only from the deal played at that level (level 5, never
// played, from the 6). EA and P(x) are then made non-increasing over the
// levels. EaUH position 0 is EA at the bid 7. The other three deals have
// the seat at position 1, 2 and 3 from the seat holding a contract of 7:
// EaUH of those positions. The engine's percentage draws come from a random
// source seeded from (seed, key index) and installed for the key, the deals
// from a Draw seeded likewise, so a key's values depend only on the seed,
// its index, the trial count and the rules.

#include "keyset.h"
#include "tools/simdeal/dealrunner.h"

#include <array>
#include <cstdint>

struct KeyStats {
    // EA per level 0..9 (bid 5..14): expected score of the seat's side minus
    // the other side's, the seat holding the contract.
    std::array<double, 10> ea{};
    // P(x) per level 1..9 (index 1..9): chance that the seat's side takes at
    // least level + 5 points with the seat holding the contract.
    std::array<double, 10> p{};
    // EaUH per position 0..3 of the contract holder seen from the seat (0
    // the seat, 1 left, 2 partner, 3 right): expected net score of the
    // seat's side, the contract being the bid 7.
    std::array<double, 4> eauh{};
    // Standard deviation of the net score at bid 8 over the trials (for the
    // standard error of EA; not written to the files).
    double sdAt8 = 0;
    // Deals played and cards the engine chose.
    long long deals = 0;
    long long decisions = 0;
};

// The bid the EaUH values assume for the contract of the holder.
inline constexpr int kEaUhContract = 7;
// The bids the seat's own deal is played at: 6..14.
inline constexpr int kLowestBid = 6;
inline constexpr int kBidLevels = 9;  // 6..14

// Runs trials for one key on the calling thread with runner.
KeyStats SimulateKey(const KeyEntry& key, std::uint32_t seed, std::uint32_t index, int trials,
                     simdeal::DealRunner& runner);
