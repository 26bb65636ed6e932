#pragma once
// The play state: the record of one deal's trick play that the table, the
// play engine, the play facts, the points animation and the game log all
// consult. There is one object, owned by the table and handed by reference
// to whoever reads or writes it.
//
// Seats are 0..3 (0 SYD, 1 VAST, 2 NORD, 3 OST; Vi = seats 0 and 2, De = 1
// and 3). Trump ranks are 1..14, 0 for no card. Truth values are 16-bit
// integers, -1 for true and 0 for false (PlayState::True / PlayState::False),
// because the facts and the dumps hand them on as numbers.
//
// The table calls one reset at each reset point:
//   ResetForNewDeal   - a new deal starts (before dealing)
//   ResetForPlayStart - trick play starts (also after a replay's reset)
//   ResetTrumpPlayed  - a replay of the last deal or of a logged deal
// and the trick-history upkeep when cards are played and tricks end:
//   RecordCardPlayed, NoteWithoutZavro (every card), SaveRoundHighest,
//   ClearTable, RecomputeHighestUnplayed (every finished trick).

#include <QString>
#include <array>
#include <bitset>
#include <cstdint>

// Trump ranks a seat holds, as a set indexed by rank 0..14.
using RankSet = std::bitset<15>;

class PlayState {
public:
    static constexpr std::int16_t True = -1;
    static constexpr std::int16_t False = 0;
    static constexpr int kSeats = 4;
    static constexpr int kRanks = 15;   // index 0..14 by trump rank
    static constexpr int kTricks = 7;   // index 0..6 by trick; 0 is never written by play

    // ---- the variables ----

    // True once the trump of that rank has been played to a trick or set
    // aside in the killed pile. Index 0 is never set by play.
    std::array<std::int16_t, kRanks> TrumpPlayed{};
    // Points of the deal not yet taken: 14 at the start of play.
    std::int16_t PointsLeftAll = 0;
    // Takeable points not yet taken (the two fives, the ten, the jack): 12 at
    // the start of play.
    std::int16_t PointsLeft = 0;
    // Highest trump rank still out (neither played nor set aside) when the
    // current trick began; 0 once none is out.
    std::int16_t HighestUnplayed = 0;
    // Trump rank each seat has put on the table in the current trick;
    // 0 = nothing yet, or the seat folded.
    std::array<std::int16_t, kSeats> TableCard{};
    // Points (Poang) of each seat's card in the current trick.
    std::array<std::int16_t, kSeats> TablePoints{};
    // Points side Vi took in this deal; after the deal minus the bid when Vi
    // held the contract and fell short.
    std::int16_t PointsTakenVi = 0;
    // The same for side De.
    std::int16_t PointsTakenDe = 0;
    // CardHistory[seat][trick]: trump rank each seat played in each trick;
    // 0 = none. Trick 0 is never written by play.
    std::array<std::array<std::int16_t, kTricks>, kSeats> CardHistory{};
    // Points side Vi got from each trick (index by trick).
    std::array<std::int16_t, kTricks> RoundPointsVi{};
    // Points side De got from each trick (index by trick).
    std::array<std::int16_t, kTricks> RoundPointsDe{};
    // Card word of the highest card of each finished trick (the empty text
    // when the trick had no card).
    std::array<QString, kTricks> RoundHighestCard{};
    // Card word of HighestUnplayed as it stood during that trick (the highest
    // trump still out when the trick began).
    std::array<QString, kTricks> RoundHighestOut{};
    // Number of the current trick: 1 at the start of play, 7 after the sixth.
    std::int16_t RoundNo = 0;
    // True once the seat, at its turn, had no trump left and laid its hand down.
    std::array<std::int16_t, kSeats> SeatFolded{};
    // The value after "Version" in the play rules file, from its last reading.
    QString PlayRulesVersion;
    // Trumps each seat held when it laid away its non-trumps. For the dealer:
    // its trump count after taking the rest of the deck when that is above
    // six, else -1. Not reset at a new deal: every entry is written again
    // before play.
    std::array<std::int16_t, kSeats> CardsBeforeBuying{};
    // Trumps a seat knows it held after buying, as the seat itself sees it
    // (whole numbers).
    std::array<float, kSeats> TrumpsMine{};
    // Trumps the other seats know a seat held (whole numbers).
    std::array<float, kSeats> TrumpsKnown{};
    // True once the seat's play has shown that it holds no five.
    std::array<std::int16_t, kSeats> SeatWithoutZavro{};
    // Trumps each seat has played in this deal.
    std::array<std::int16_t, kSeats> TrumpsPlayedBySeat{};
    // The seat whose turn it is in trick play; the "me" of every play fact
    // and of the play engine.
    std::int32_t SeatToMove = 0;
    // The seat that led the current trick; the trick is complete when
    // SeatToMove comes round to it again.
    std::int32_t TrickLeader = 0;

    // ---- operations ----

    // Clears the trick history when trick play starts: the highest cards and
    // the points of every trick, and every seat's card of every trick.
    void PlayFactsInit();
    // Records the highest card on the table and the highest trump out for
    // the trick RoundNo, while the trick's cards are still in TableCard and
    // before HighestUnplayed is recomputed. Stores nothing for RoundNo 7 (the
    // empty trick after the sixth) or any number outside 0..6.
    void SaveRoundHighest();
    // Concludes from the card of rank being played by SeatToMove that the
    // seat holds no five, and marks SeatWithoutZavro. Called after the card
    // is marked in TrumpPlayed / TrumpsPlayedBySeat / CardHistory and before
    // it reaches TableCard. ownTrumps: trump ranks in the playing seat's own
    // hand (a five there is not "out elsewhere").
    void NoteWithoutZavro(const std::int16_t& rank, const RankSet& ownTrumps);

    // ---- reset points ----

    // A new deal: TrumpsMine and TrumpsKnown of every seat 0, every
    // TrumpPlayed false. CardsBeforeBuying keeps its values.
    void ResetForNewDeal();
    // Trick play starts, the highest bidder leading: HighestUnplayed 14,
    // SeatToMove = TrickLeader = leader, points taken 0, RoundNo 1,
    // PointsLeftAll 14, PointsLeft 12, PlayFactsInit, and per seat
    // SeatFolded, TableCard, TablePoints, TrumpsPlayedBySeat 0 and
    // SeatWithoutZavro false.
    void ResetForPlayStart(std::int32_t leader);
    // Every TrumpPlayed false (new deal; replay of a deal).
    void ResetTrumpPlayed();

    // ---- trick-history upkeep ----

    // A card of rank is played by SeatToMove: TrumpPlayed(rank) true, the
    // seat's TrumpsPlayedBySeat + 1, CardHistory(seat, RoundNo) := rank.
    // Ranks outside 0..14, a seat outside 0..3 or a RoundNo outside 0..6 leave
    // the arrays they would index untouched.
    void RecordCardPlayed(std::int16_t rank);
    // TableCard and TablePoints of every seat := 0 (end of a trick).
    void ClearTable();
    // HighestUnplayed := the highest rank from 14 down to 0 whose TrumpPlayed
    // is false (0 when every rank is marked).
    void RecomputeHighestUnplayed();

    // ---- seat helpers ----

    // The seats seen from a seat me (0..3): LEFT, PARTNER, RIGHT.
    static std::int32_t leftOf(std::int32_t me) { return (me + 1) % kSeats; }
    static std::int32_t partnerOf(std::int32_t me) { return (me + 2) % kSeats; }
    static std::int32_t rightOf(std::int32_t me) { return (me + 3) % kSeats; }
    static bool isTrue(std::int16_t v) { return v != False; }
    static bool validSeat(std::int32_t s) { return s >= 0 && s < kSeats; }
};
