#pragma once
// The rules of a deal that do not depend on how it is shown: what a trump
// is worth, which surplus trumps a seat gives up, who wins a trick and
// where its points go, and whether the contract was made. The table, the
// bid base generator and the reference player all call these, so each rule
// is written once.
//
// Trump ranks are 1..14 (1 the two, 4 the other five, 5 the five of trumps,
// 14 the ace), 0 no card. Seats 0 and 2 are side Vi, 1 and 3 side De.

#include "cards/cardcollection.h"
#include "players/playstate.h"

#include <array>
#include <cstdint>

namespace dealrules {

inline constexpr int kHandSize = 6;        // every hand is brought to six cards
inline constexpr int kDealPoints = 14;     // both fives 5, A, 10, J and the two 1
inline constexpr int kTakeablePoints = 12; // both fives, the ten and the jack
inline constexpr std::int16_t kTwo = 1;
inline constexpr std::int16_t kOtherFive = 4;
inline constexpr std::int16_t kTrumpFive = 5;
inline constexpr std::int16_t kTen = 10;
inline constexpr std::int16_t kJack = 11;
inline constexpr std::int16_t kAce = 14;

constexpr bool IsVi(std::int32_t seat) { return seat == 0 || seat == 2; }
constexpr bool SameSide(std::int32_t a, std::int32_t b) { return IsVi(a) == IsVi(b); }

// Points the card of a trump rank carries to the trick's winner: each five
// 5, the ace, ten and jack 1. The two carries none here: its point goes to
// the side that played it (TwoPoint).
constexpr std::int16_t CardPoints(std::int16_t rank) {
    switch (rank) {
    case kOtherFive:
    case kTrumpFive: return 5;
    case kTen:
    case kJack:
    case kAce: return 1;
    default: return 0;
    }
}
// The point the trump two gives the side that plays it, whoever wins.
constexpr std::int16_t TwoPoint(std::int16_t rank) { return rank == kTwo ? 1 : 0; }

// The order in which a seat holding more than six trumps gives them up:
// the larger goes first; 0 is never given up (the 2, both fives, the 10,
// the J and the A). By rank: 3 8, 4 7, 6 6, 7 5, 8 4, 9 3, Q 2, K 1.
constexpr std::int16_t SurplusOrder(std::int16_t rank) {
    switch (rank) {
    case 2: return 8;
    case 3: return 7;
    case 6: return 6;
    case 7: return 5;
    case 8: return 4;
    case 9: return 3;
    case 12: return 2;
    case 13: return 1;
    default: return 0;
    }
}
// Of a set of trump ranks, the one given up next (the largest SurplusOrder
// above 0); 0 when none of them can go.
std::int16_t NextSurplusRank(const RankSet& ranks);
// Position (1-based) in a hand of the card it gives up next as surplus: of
// the cards of exactly the suit code trump (the fives carry two suits and
// never qualify), the one of NextSurplusRank; the first such card when the
// hand holds two. 0 when none may go.
int SurplusCardPosition(const CardCollection& hand, std::int32_t trump);
// The trumps left of a set when everything beyond six is given up in
// SurplusOrder (fewer may go when too few can: the set may stay above six).
// The given-up ranks are added to killed when it is not null.
RankSet KeepSix(RankSet trumps, RankSet* killed = nullptr);

// One complete trick, from the rank and points each seat put on the table
// (0 and 0 for a seat that folded).
struct TrickOutcome {
    bool empty = true;          // no seat could play: the deal's play is over
    std::int32_t winner = 0;    // the seat of the highest trump
    std::int16_t cardPoints = 0;// the points of the trick's cards (the two's excluded)
    std::int16_t twos = 0;      // trump twos in the trick (0 or 1)
    std::int16_t vi = 0;        // points side Vi gets from the trick
    std::int16_t de = 0;        // points side De gets from the trick
    bool ace = false;           // the ace is among the cards
};
TrickOutcome ScoreTrick(const std::array<std::int16_t, 4>& tableCard,
                        const std::array<std::int16_t, 4>& tablePoints);

// Books a complete, non-empty trick into the play state: the points left,
// the points each side took (also per trick), the winner leads the next
// trick, the table is cleared, the trick number advances and the highest
// trump still out is found afresh.
void CompleteTrick(PlayState& ps, const TrickOutcome& trick);

// The contract check at the end of a deal: a bidding side that took fewer
// points than its bid scores minus the bid; otherwise each side scores what
// it took. result is the bid when made, minus the bid when set.
struct ContractOutcome {
    std::int16_t vi = 0;
    std::int16_t de = 0;
    std::int16_t result = 0;
    bool made = true;
};
ContractOutcome CheckContract(std::int16_t bid, std::int32_t holder, std::int16_t pointsVi, std::int16_t pointsDe);

// The net score of the holder's side for a deal in which it took
// holderPoints of the 14: its score minus the other side's.
constexpr int HolderNet(int holderPoints, int bid) {
    const int other = kDealPoints - holderPoints;
    return (holderPoints >= bid ? holderPoints : -bid) - other;
}

}  // namespace dealrules
