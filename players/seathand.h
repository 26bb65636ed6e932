#pragma once
// What the engine adapter needs of a seat's hand: its cards, whether a
// computer or the human plays it, the file name of its play rules, finding a
// trump by rank and playing a card. The hand component implements it; tests
// implement it with a small fake. Keeping it narrow lets the computer players
// live below the hand component in the build.

#include "cards/cardcollection.h"

#include <QString>
#include <cstdint>

class SeatHand {
public:
    static constexpr std::int32_t kComputer = 0;

    virtual ~SeatHand() = default;

    // The hand's cards in hand order (colHand). The adapter reorders the
    // computer seat's trumps through the mutable one.
    virtual const CardCollection& cards() const = 0;
    virtual CardCollection& cards() = 0;
    // mySpelarTyp: 0 computer seat, any other value the human.
    virtual std::int32_t playerType() const = 0;
    // myPlayAI: bare file name of the seat's play rules.
    virtual QString playAIFile() const = 0;
    // Position (1-based, counting every card) of the trump of that rank,
    // -1 when the hand holds none.
    virtual std::int16_t FindCardIDXofRang(std::int16_t rank) const = 0;
    // Plays the card at a 1-based position.
    virtual void PlayIt(int idx) = 0;
};
