#pragma once
// One playing card with everything the game needs to know about it. The deck
// owns the 52 records for the life of the table; hands and collections hold
// pointers to those same records, never copies, so a change made through one
// holder (a raised card, a five's trump rank) is seen by all.

#include <QString>
#include <cstdint>

struct Kort {
    std::int32_t farg = 0;        // suit code bit mask; the fives carry both suits of their colour
    std::uint8_t Rang = 0;        // trump rank 1..14, 0 = no card
    QString Typ;                  // face text "A", "2" .. "10", "J", "Q", "K"
    std::int16_t Nr = 0;          // face index * 4 + suit index; -1 = missing card
    std::int16_t DrawStyle = 0;   // 0 face up, 1 back, 2 highlighted
    std::uint8_t Poang = 0;       // points carried: A, 10, J 1; five 5
    bool Kop = false;             // raised: drawn displaced toward the table centre
    std::int16_t SlangOrder = 0;  // discard order of surplus trumps, 0 = never
    std::int16_t Sortering = 0;   // display sort key (hands keep descending order)

    // The card's key in every collection: the decimal text of Nr.
    QString key() const { return QString::number(Nr); }
    bool isTrump(std::int32_t trump) const { return (farg & trump) != 0; }
};
