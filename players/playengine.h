#pragma once
// The play engine: chooses one trump for the seat to move and plays it (a
// computer seat) or offers it as the suggestion (the human seat), all
// through the engine adapter. The table owns one engine; the hand's Play
// calls PlayForSeat for every turn, computer and human alike.
//
// PlayByRules builds the play fact table (writing its dumps through LogSink)
// and reads the seat's play rules file (playrules.h); when no rule decides,
// the decision takes the default, the first trump of the hand in hand order,
// with the trace "[DEFAULT]".
//
// CardChooser is a seam for tools that put another player in a seat (the
// match runner's reference player); the game never sets it.

#include "players/engineadapter.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class PlayEngine {
public:
    explicit PlayEngine(EngineAdapter& adapter) : adapter_(adapter) {}

    EngineAdapter& adapter() const { return adapter_; }

    // ---- the engine's variables, shared by all decisions ----

    // Trump ranks of the deciding seat's trumps in hand order in slots 1..6;
    // 0 in an empty slot; slot 0 always 0.
    std::array<std::int16_t, 7> MyHand{};
    // Trumps in the hand of the deciding seat.
    std::int16_t MyHandCount = 0;
    // Trace of the decision: rule names and actions; "[DEFAULT]" when no
    // rule decided. Shown in the trace list and logged with the card.
    QString PlayTrace;
    // Code of the explanation of the deciding rule (suggestion file).
    QString PlaySuggestText;
    // Percentage of the last "Probability" condition evaluated, as text;
    // never cleared between decisions.
    QString PlayProbabilityText;

    // Receives the decision dumps (play parameters, trump counts) one line at
    // a time; the table points it at its game log. Empty: nothing is logged.
    std::function<void(const QString&)> LogSink;

    // An outside chooser of the card; empty in the game. Asked once the
    // hand picture (MyHand) and the trump counts are taken: a rank it
    // returns is played or suggested in place of the rules' choice, with the
    // trace "[CHOOSER]", and no rules file is read; 0 leaves the decision to
    // the rules. It should return a rank of MyHand: the adapter plays
    // nothing for a rank the seat does not hold.
    using Chooser = std::function<std::int16_t(const PlayEngine& engine, std::int32_t seat)>;
    Chooser CardChooser;

    // One decision for seat (SeatToMove): takes a fresh picture of its
    // trumps, raises the trump counts it and the others are known to hold,
    // asks the chooser (when set) or else the rules, and plays or suggests
    // the chosen trump; without a deciding rule the first trump in hand
    // order (nothing when it holds no trump).
    void PlayForSeat(std::int32_t seat);

    // True when rank is among the first MyHandCount slots of MyHand.
    bool RangInMyHand(std::int16_t rank) const;
    // MyHand as a set of ranks.
    RankSet MyHandRanks() const;

private:
    void takeHandPicture(std::int32_t seat);
    void raiseTrumpCounts(std::int32_t seat);
    // The deciding card word from the seat's rules file, or the empty text
    // when no rule decided.
    QString PlayByRules(const QString& path);

    EngineAdapter& adapter_;
};
