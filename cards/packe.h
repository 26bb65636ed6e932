#pragma once
// The deck: owns the 52 card records for its whole life and keeps every one
// of them in exactly one of two places, the deck itself (colPacke, position 1
// dealt next) or outside it (dealt, bought or set aside, in the order the
// cards left). Hands and everything else hold pointers to these records.
//
// The deck draws nothing; its control on the table window, a 32 x 32 pixel
// area with the label "Packe", is PackeControl (cards/packecontrol.h).

#include "cards/cardcollection.h"
#include "cards/kort.h"

#include <QString>
#include <array>
#include <cstdint>

class Packe {
public:
    // Recorded (never raised) when a shuffle meets a card already in the deck.
    static constexpr std::int32_t kErrCardExistsInDeck = static_cast<std::int32_t>(0x80040000u) + 1016;
    static constexpr int kCardCount = 52;

    // An error the deck noted instead of failing; number 0 means none.
    struct LastError {
        std::int32_t number = 0;
        QString source;
        QString description;
    };

    Packe();
    Packe(const Packe&) = delete;
    Packe& operator=(const Packe&) = delete;

    // The deck in dealing order; read directly by the game log writer.
    CardCollection colPacke;

    // Number of cards in the deck.
    std::int16_t KortIPacken() const { return static_cast<std::int16_t>(colPacke.count()); }
    // Shuffles every card outside the deck into it (below any cards still in
    // it) and records the resulting order.
    void Saka();
    // Deals the top card. On an empty deck: a missing card (Nr -1, every
    // other field zero) that belongs to neither place; the record is the
    // deck's own and is reset by the next such call.
    Kort* GeKort();
    // Deals every remaining card, results discarded.
    void TomPacke();
    // PackeOrder(i) := s; throws std::out_of_range (nothing changed) for i outside 0..52.
    void TweakPacke(std::int16_t i, const QString& s);
    // Rebuilds the deck in the recorded order. Every recorded key must be
    // outside the deck; a key that is not throws std::out_of_range, and the
    // cards moved before it stay in the deck.
    void SakaRestore();
    // Finds a card outside the deck by face text and suit code. "V" and "v"
    // ask for the five of trumps and the other five of its colour and are
    // replaced by "5" in the caller's text. The most recently taken match
    // wins; nullptr when nothing matches. The card stays where it is.
    Kort* GeSpeciellKort(QString& strKort, const std::int32_t& cFarg);
    // Ranks the four fives for a trump suit: 5 for the trump's own five,
    // 4 for the others (all 4 when farg is not a single suit code).
    void ValjFarg(const std::int32_t& farg);
    // Puts a card that is outside the deck back at its bottom. Throws
    // std::out_of_range (nothing changed) when the deck is empty, the card
    // is already in the deck or is not outside it.
    void PutbackLastTakenCard(Kort* c);

    // ---- inspection ----
    const LastError& lastError() const { return lastError_; }
    // The recorded order entry i (0..52); throws std::out_of_range outside.
    const QString& packeOrder(int i) const;
    // The cards outside the deck, in the order they left it.
    const CardCollection& taken() const { return colTaken_; }
    // The record with card number nr (0..51); throws std::out_of_range outside.
    Kort* card(int nr);

private:
    void buildCards();

    std::array<Kort, kCardCount> cards_{};  // indexed by Nr
    CardCollection colTaken_;
    std::array<QString, kCardCount + 1> packeOrder_{};
    Kort missing_{};
    LastError lastError_;
};
