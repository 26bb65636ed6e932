#pragma once
// The exact solver of a position whose four hands are all known: alpha-beta
// over the remaining tricks, both sides playing their best, valued in the
// points a side still wins from the position on.
//
// The points still to be won are those of the cards in the hands and of
// the cards already on the table in the current trick: a trick's cards go
// to the side of its highest trump, the trump two's point to the side that
// played it (also when it lies on the table already). A seat with no trump
// left folds. Only trumps exist in trick play, and no suit has to be
// followed: any card held may be played.
//
// The search keeps a transposition table of trick boundaries. A position
// there is keyed by the order of the outstanding cards with each card's
// owner and point class, and the leader: two positions that differ only in
// ranks that are gone have the same key and the same value, whichever
// ranks they are. Cards of one hand that are next to each other among the
// outstanding cards and carry the same points are interchangeable, so only
// one of them is searched. The table is a cache of exact facts about
// positions, so keeping it across solves changes no result.

#include <array>
#include <cstdint>
#include <vector>

namespace pimc {

// Trump ranks as a bit set: bit r for rank r (1..14).
using Hand = std::uint16_t;
constexpr Hand Bit(int rank) { return static_cast<Hand>(1u << rank); }

struct Position {
    std::array<Hand, 4> hands{};
    std::int32_t leader = 0;            // the seat that led the current trick
    std::int32_t toMove = 0;            // the seat to play; equal to leader: the trick has not started
    std::array<std::int16_t, 4> table{};// ranks on the table in this trick (0: not yet played, or folded)
};

struct CardValue {
    std::int16_t card = 0;  // trump rank; 0 for a fold
    int value = 0;          // points the mover's side still wins when it plays the card
};

class Solver {
public:
    // A transposition table of 2^ttBits entries.
    explicit Solver(int ttBits = 15);

    // The value of every card the seat to move holds, lowest card first
    // (interchangeable cards get the same value). A seat that holds none
    // gets one entry, card 0: the value of its fold.
    std::vector<CardValue> ValueMoves(const Position& pos);
    // The best card (the lowest of the best) and its value.
    CardValue SolveBest(const Position& pos);

    // Nodes searched since construction (for the benchmark).
    std::uint64_t nodes() const { return nodes_; }

private:
    struct Entry {
        std::uint64_t key = 0;  // 0: empty
        std::int8_t lower = 0;
        std::int8_t upper = 0;
        std::int8_t bestIndex = -1;  // the trick's best first card, as its place among the outstanding cards
    };
    struct Trick {
        std::int32_t seat;
        int left;          // seats still to act, seat included
        int best;          // highest rank on the table, 0 none
        std::int32_t bestSeat;
        int pending;       // points of the trick's cards, to go to its winner
    };

    // Vi's points from a trick boundary (leader to lead), within the window.
    int boundary(const std::array<Hand, 4>& h, std::int32_t leader, int alpha, int beta);
    // Vi's points from inside a trick, the seat t.seat to act.
    int trick(const std::array<Hand, 4>& h, Trick t, int alpha, int beta);
    // The best of t.seat's cards for its side, the hint tried first.
    int bestOf(const std::array<Hand, 4>& h, const Trick& t, int alpha, int beta, int hint, int& bestCard);
    // Moves the turn past seats with no trump left.
    static void skipFolds(const std::array<Hand, 4>& h, Trick& t);
    // Search of one card, the value for side Vi including the card's own two point.
    int afterCard(const std::array<Hand, 4>& h, const Trick& t, int card, int alpha, int beta);
    int moves(const std::array<Hand, 4>& h, const Trick& t, int hint, std::array<int, 14>& out) const;
    Entry& slot(std::uint64_t key) { return table_[(key * 0x9E3779B97F4A7C15ull) >> shift_]; }
    Trick rootTrick(const Position& pos, int& viOnTable) const;

    std::vector<Entry> table_;
    int shift_;  // 64 - ttBits: the index is the top bits of a multiplicative hash
    std::uint64_t nodes_ = 0;
};

// Points still in the hands and on the table of a position (a two on the
// table included): the sum of what both sides win from it.
int PointsOutstanding(const Position& pos);

}  // namespace pimc
