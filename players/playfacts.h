#pragma once
// The play facts: what the play rules may ask about the deal, seen from the
// seat to move (me = SeatToMove). Every fact is a pure function of the play
// state and of me's trumps (MyHand, slots 1..6, and MyHandCount), evaluated
// afresh at each call; nothing is cached.
//
// Seats seen from me: LEFT (me + 1), PARTNER (me + 2), RIGHT (me + 3), mod 4.
// A direction word is "LEFT", "PARTNER" or "RIGHT", compared exactly; any
// other text names me. Yes/no results are 16-bit, -1 yes and 0 no. Card
// words are those of cardwords.h (rank 0 is the empty text).
//
// The object holds references to the play state and to me's hand, so it sees
// them as they are at the moment of each call; the highest bid and me's role
// towards the highest bidder are fixed for the decision it serves.

#include "players/playstate.h"

#include <QString>
#include <array>
#include <cstdint>

// MyHand: trump ranks in slots 1..6 (slot 0 unused), 0 for an empty slot.
using HandSlots = std::array<std::int16_t, 7>;

class PlayFacts {
public:
    // bid: the highest bid of the deal; roleBid: "BIDDER", "A_DEFENCE",
    // "BIDRESPONSE" or "B_DEFENCE" for me.
    PlayFacts(const PlayState& ps, const HandSlots& myHand, const std::int16_t& myHandCount,
              std::int16_t bid, QString roleBid);

    const PlayState& state() const { return ps_; }
    std::int16_t Bid() const { return bid_; }
    const QString& RoleBid() const { return roleBid_; }

    // ---- me's hand ----
    // The rank stands in slots 1..MyHandCount (never rank 0).
    bool RangInMyHand(std::int16_t rank) const;

    // ---- trump counts and expectations ----
    static std::int16_t MaxOf(std::int16_t a, std::int16_t b) { return a > b ? a : b; }
    // Trumps that neither me's own count nor the others' known counts
    // account for.
    std::int16_t CardsLoose() const;
    // Room left below six in the hands of the other seats that can still play.
    std::int16_t CardsUnknown() const;
    // Expected trumps of a seat: its count plus its share of the loose trumps.
    float DynExp(std::int32_t seat) const;
    float CardsExpectedLeft() const;
    float CardsExpectedPartner() const;
    float CardsExpectedRight() const;
    float CardsExpectedUs() const;
    float CardsExpectedThem() const;
    float CardsExpectedThemMax() const;
    std::int16_t EvenDistribution() const;
    std::int16_t CardsBeforeBuyingLeft() const;
    std::int16_t CardsBeforeBuyingPartner() const;
    std::int16_t CardsBeforeBuyingRight() const;
    std::int16_t CardsBeforeBuyingThemMax() const;
    std::int16_t NotColdFourthTurnThem() const;
    std::int16_t NotColdFifthTurnThem() const;
    std::int16_t NotColdSixthTurnThem() const;
    std::int16_t NotColdFifthTurnThemExpected() const;
    std::int16_t NotColdSixthTurnThemExpected() const;
    std::int16_t NotSafeFifthTurn() const;
    std::int16_t SafeFifthTurn() const;
    std::int16_t NotSafeSixthTurn() const;
    std::int16_t SafeSixthTurn() const;

    // ---- tricks, table and cards ----
    std::int16_t Round() const;
    std::int16_t CardsRemaining() const;
    std::int16_t CardsRemainingOther() const;
    std::int16_t CardsInitiallyInMyHand() const;
    std::int16_t PointsLeftFact() const;
    // Takeable points still out that are not in me's hand (the ace never
    // counts: it is not among the takeable points).
    std::int16_t TakeablePoints() const;
    QString PositionInRound() const;
    // "LEAD", "A_BLOCK", "RESPONSE" or "B_BLOCK", from the first seat of the
    // trick (starting at TrickLeader) that has not folded.
    QString RoleInRound() const;
    std::int16_t SeatIsCold(std::int32_t seat) const;
    std::int16_t Cold(const QString& direction) const;
    std::int16_t NotCold(const QString& direction) const;
    std::int16_t Last() const;
    std::int16_t TenOut() const;
    std::int16_t JOut() const;
    std::int16_t TenJOut() const;
    std::int16_t ZavroOut() const;
    std::int16_t TakeablePointsInRound() const;
    std::int16_t UnplayedZavro() const;
    std::int16_t UnplayedTenJ() const;
    std::int16_t UnplayedLow() const;
    QString CardHighestAbsolute() const;
    QString CardHighestRound() const;
    QString CardLeft() const;
    QString CardPartner() const;
    QString CardRight() const;
    QString PreviousCardLeft() const;
    QString PreviousCardPartner() const;
    QString PreviousCardRight() const;
    QString PreviousCardMe() const;
    QString PreviousCardHighestRound() const;
    QString PreviousCardHighestAbsolute() const;
    std::int16_t PointsTakenUs() const;
    std::int16_t PointsTakenThem() const;
    std::int16_t WithoutZavro(const QString& direction) const;
    // 14 minus the bid minus the points the defending side has taken and is
    // sure to get from this trick (and, when me defends, from me's own ace,
    // two and top ten or jack): below 0 once the contract is beaten.
    std::int16_t PointsToKill() const;

    // ---- card comparisons (the conditions use them too) ----
    // True when the two cards are one card, or no other seat can hold a card
    // between them (every rank between, both included, played or me's own).
    std::int16_t EqualInRank(const QString& a, const QString& b) const;
    // Ranks between the two cards, both included, neither played nor me's own;
    // 0 when the ranks are equal.
    std::int16_t CountUnknownBetween(const QString& a, const QString& b) const;

    // The seat a direction word names.
    std::int32_t seatOf(const QString& direction) const;

private:
    std::int32_t me() const { return ps_.SeatToMove; }
    bool meValid() const { return PlayState::validSeat(ps_.SeatToMove); }
    std::int16_t tableCardOf(std::int32_t seat) const;
    QString previousCardOf(std::int32_t seat) const;
    bool anyTableCard(std::int16_t a, std::int16_t b) const;
    bool unplayedElsewhere(std::int16_t rank) const;
    std::int16_t pointCardsOnTable() const;
    std::int16_t pointsToKillBidding(const QString& highest) const;
    std::int16_t pointsToKillDefending(const QString& highest) const;

    const PlayState& ps_;
    const HandSlots& myHand_;
    const std::int16_t& myHandCount_;
    std::int16_t bid_;
    QString roleBid_;
};
