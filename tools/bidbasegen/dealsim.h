#pragma once
// Monte Carlo over random deals for one bid base key.
//
// One trial: the seat (seat 0 here) holds one of the key's trump holdings,
// drawn with the weight of the nine-card hands behind it, plus plain cards;
// the other 43 cards are shuffled, 27 dealt to the other seats and 16 left
// as the deck; the dealer is drawn from the four seats. Buying is done as
// the game does it: the three seats after the dealer, in turn, lay away
// their non-trumps, give up trumps beyond six (3, 4, 6, 7, 8, 9, Q, K first)
// and buy back up to six cards from the top of the deck; the dealer takes
// the rest and keeps at most six trumps. The contract holder leads the
// first trick. Each trial plays four deals: one with the seat holding the
// contract (EA, P(x) and EaUH position 0), and one for each other position
// with that seat holding the contract, dealt at least four trumps (a seat
// that bid in this suit). The bidding itself is not modelled: the other
// hands are otherwise random. Play policy of every seat: lead or play its highest trump when
// that beats every card in the trick so far; otherwise play its least
// valuable trump: the 2 first (its point stays with its side), then the
// plain trumps from the lowest up, then J, 10, A, and the fives last.
// Points: the fives 5 each, A, 10, J 1 each to the trick winner's side,
// the 2 one point to the side that played it; 14 in all.

#include "keyset.h"

#include <array>
#include <cstdint>
#include <random>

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
};

// The bid the EaUH values assume for the contract of the holder.
inline constexpr int kEaUhContract = 7;

// Runs trials for one key with its own generator seeded from (seed, index).
KeyStats SimulateKey(const KeyEntry& key, std::uint32_t seed, std::uint32_t index, int trials);
