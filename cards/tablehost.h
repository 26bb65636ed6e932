#pragma once
// What a hand component needs of the table window it sits on. The table
// window implements it; tests implement it with a small fake. Keeping this
// narrow lets the hand component live below the table in the build.

#include "cards/tablestate.h"

#include <QRgb>
#include <QString>
#include <cstdint>

class KortHand;
class PlayState;
class Packe;

class TableHost {
public:
    virtual ~TableHost() = default;

    virtual TableState& state() = 0;

    // Click to continue a paused game.
    virtual void AdvanceMe() = 0;
    // Performs the step of state().myGameStatus.
    virtual void Run() = 0;
    // One line to the game log.
    virtual void Log(const QString& text) = 0;
    // One item to the trace list.
    virtual void traceAdd(const QString& text) = 0;

    // The suggestion label: caption emptied and hidden.
    virtual void clearSuggestion() = 0;

    // --- bidding (seat bid decision) ---
    // Bid label of a seat, redrawn at once.
    virtual void setBidLabel(int seat, const QString& text) = 0;
    // Seat name label text colour.
    virtual void setSeatLabelColor(int seat, QRgb color) = 0;
    // Opens the bid panel with a suggested bid.
    virtual void LoadBjudform(std::int16_t& suggestion) = 0;
    // Shows the suit buttons for the human's trump choice.
    virtual void LoadFargForm() = 0;
    // Shows the chosen-trump picture of a suit code (1, 2, 4, 8).
    virtual void showChosenSuit(std::int32_t farg) = 0;
    // The deck (the bid tables rank the fives for each suit).
    virtual Packe& deck() = 0;

    // --- trick play (added with trick play) ---
};
