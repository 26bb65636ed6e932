#pragma once
// The engine adapter: everything the play engine needs of the game goes
// through it, so the engine never touches the table window or a hand
// component. It reads the table's fields and the seats' hands at the moment
// of each call and keeps no state of its own apart from SuggestedCardIdx.
// The deciding seat is the play state's SeatToMove unless an operation takes
// a seat.
//
// Playing a computer seat's card (PlayRangFromHand -> PlayIt) runs to
// completion inside the call, including whatever the table does after the
// card up to its next pause.

#include "cards/tablestate.h"
#include "players/playstate.h"
#include "players/seathand.h"

#include <QString>
#include <array>
#include <cstdint>

class EngineAdapter {
public:
    // The table's fields read: gbInstallPath, gbFarg, gbHogstaBudet,
    // gbBjuditHogst. Both objects must outlive the adapter.
    EngineAdapter(PlayState& playState, const TableState& table);

    // The hand of each seat (not owned); nullptr leaves the seat without one,
    // which every operation treats as a hand without cards.
    void setHand(std::int32_t seat, SeatHand* hand);
    SeatHand* hand(std::int32_t seat) const;

    PlayState& playState() const { return playState_; }
    const TableState& table() const { return table_; }

    // Position (1-based, counting every card) of the card the engine would
    // play for the human seat; above 0 when a suggestion exists. Written only
    // by PlayRangFromHand for the human seat; kept until the next such call.
    std::int16_t SuggestedCardIdx = 0;

    // ---- operations of the engine ----

    // Hook for an outside host when no rule decided; does nothing.
    void HostHook(std::int32_t seat, std::int16_t roundNo);
    // Value of a fact from an outside host; -1 (no value) for every name.
    std::int16_t GetHostValue(const QString& name) const;
    // gbInstallPath followed by the seat's play rules file name; the empty
    // text for a seat without a hand.
    QString GetPlayAIFilePath(std::int32_t seat) const;
    // Computer seat to move: plays its trump of that rank (nothing when it
    // holds none). Human seat: SuggestedCardIdx := the trump's position (-1
    // when not held); nothing is played.
    void PlayRangFromHand(std::int16_t rank);
    // Trumps in the hand of SeatToMove.
    std::int16_t CardsLeftInMyHand() const;
    // Rang of the n-th trump of the seat's hand in hand order; 0 when the
    // hand has fewer than n trumps (or n is below 1).
    std::int16_t TrumpRangAtPosition(std::int32_t seat, std::int16_t n) const;
    // Computer seat to move: moves its trump of that rank so that it becomes
    // the trump at that position (after the last card when fewer trumps
    // remain). The human's hand keeps its order. A rank not held, or a
    // position below 1, changes nothing.
    void MoveTrumpInHand(std::int16_t position, std::int16_t rank);
    // gbHogstaBudet, the highest bid of the deal.
    std::int16_t Bid() const;
    // Role of SeatToMove towards the highest bidder: "BIDDER", "B_DEFENCE"
    // (bidder on the left), "BIDRESPONSE" (partner) or "A_DEFENCE" (bidder
    // on the right). A highest bidder outside 0..3 counts as seat 0.
    QString RoleBid() const;

    // ---- for the table ----

    // Trump ranks in the seat's hand now (for NoteWithoutZavro).
    RankSet TrumpRanksInHand(std::int32_t seat) const;

private:
    bool isTrump(const Kort& card) const { return card.isTrump(table_.gbFarg); }
    SeatHand* handToMove() const { return hand(playState_.SeatToMove); }

    PlayState& playState_;
    const TableState& table_;
    std::array<SeatHand*, PlayState::kSeats> hands_{};
};
