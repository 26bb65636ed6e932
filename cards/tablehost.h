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
class EngineAdapter;
class PlayEngine;
namespace platform {
class VbTimer;
}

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
    // The hand of a seat 0..3 (the bid rules read the other seats' bids);
    // nullptr when the table has none there.
    virtual KortHand* hand(int seat) {
        (void)seat;
        return nullptr;
    }

    // --- trick play ---
    // The deal's play state, the engine adapter over the four seat hands and
    // the play engine the hands' Play runs.
    virtual PlayState& playStateRef() = 0;
    virtual EngineAdapter& engineAdapter() = 0;
    virtual PlayEngine& playEngine() = 0;
    // Timer1, whose Tag names the pending step ("Suggest" for the human's turn).
    virtual platform::VbTimer& timer1() = 0;
    // Takes the card just played (gbTmpRang, gbTmpPoang) into the trick and
    // moves the turn on.
    virtual void PlayNext() = 0;
    // Marks the trump rank as played.
    virtual void PlayCardIDX(std::int16_t& rang) = 0;
    // The suggestion label: its caption, and showing it.
    virtual void setSuggestionCaption(const QString& text) = 0;
    virtual void showSuggestion() = 0;
    // The explanation the suggestion file holds for a rule's code ("!?!"
    // when there is none).
    virtual QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                                      const QString& language) = 0;

    // --- surplus trumps (the discard of trumps beyond six) ---
    // The pile surplus trumps are laid on; nullptr when the table has none.
    virtual KortHand* killedPile() { return nullptr; }
    // A hand had more than six cards: the killed-cards label gets the line
    // handName, " ", "has more than 6 cards" and a line feed and is shown;
    // the caption over the pile becomes "CARDS NOT IN PLAY" and is shown.
    virtual void noteSurplusTrumps(const QString& handName) { (void)handName; }
};
