#pragma once
// A computer seat's hand held in memory: the cards the engine adapter reads
// and reorders, and PlayIt as the hand component plays a card, without
// anything shown or logged. Playing records the card in the play state and
// leaves it in the table's "card just played" fields (gbTmpRang,
// gbTmpPoang, gbTmpTyp); the deal runner then takes it into the trick.

#include "cards/tablestate.h"
#include "players/engineadapter.h"
#include "players/playstate.h"
#include "players/seathand.h"

namespace simdeal {

class SimHand : public SeatHand {
public:
    // The hand plays with the play rules file playAIFile (a bare name, read
    // from the table's gbInstallPath).
    SimHand(TableState& table, PlayState& ps, const EngineAdapter& adapter, QString playAIFile);

    const CardCollection& cards() const override { return cards_; }
    CardCollection& cards() override { return cards_; }
    std::int32_t playerType() const override { return kComputer; }
    QString playAIFile() const override { return playAI_; }
    std::int16_t FindCardIDXofRang(std::int16_t rank) const override;
    // Refuses a position outside the hand and a card that is no trump with
    // the hand component's message boxes; otherwise plays the card.
    void PlayIt(int idx) override;

    // Trumps in the hand.
    int trumps() const;
    // Whether PlayIt played a card since the last clearPlayed.
    bool played() const { return played_; }
    void clearPlayed() { played_ = false; }

private:
    TableState& table_;
    PlayState& ps_;
    const EngineAdapter& adapter_;
    QString playAI_;
    CardCollection cards_;
    bool played_ = false;
};

}  // namespace simdeal
