#pragma once
// A seat's hand for the engine tests: owns its card records, finds trumps as
// the hand component does, and records what it is asked to play.

#include "cards/tablestate.h"
#include "players/seathand.h"

#include <deque>
#include <vector>

namespace testhand {

// Suit codes.
constexpr std::int32_t kClubs = 1;
constexpr std::int32_t kDiamonds = 2;
constexpr std::int32_t kHearts = 4;
constexpr std::int32_t kSpades = 8;

class FakeSeatHand : public SeatHand {
public:
    FakeSeatHand(const TableState& table, std::int32_t type) : table_(table), type_(type) {}

    // Appends a card of suit code farg and trump rank rang; Nr is unique per
    // hand so the collection key never clashes.
    Kort* add(std::int32_t farg, std::uint8_t rang) {
        Kort& k = records_.emplace_back();
        k.farg = farg;
        k.Rang = rang;
        k.Nr = static_cast<std::int16_t>(records_.size());
        col_.add(&k);
        return &k;
    }

    // Ranks of the cards in hand order.
    std::vector<int> ranksInOrder() const {
        std::vector<int> out;
        for (const Kort* c : col_) out.push_back(c->Rang);
        return out;
    }

    const CardCollection& cards() const override { return col_; }
    CardCollection& cards() override { return col_; }
    std::int32_t playerType() const override { return type_; }
    QString playAIFile() const override { return playAI; }
    std::int16_t FindCardIDXofRang(std::int16_t rank) const override {
        for (int i = 1; i <= col_.count(); ++i) {
            const Kort* c = col_.item(i);
            if (c->isTrump(table_.gbFarg) && c->Rang == rank) return static_cast<std::int16_t>(i);
        }
        return -1;
    }
    void PlayIt(int idx) override { played.push_back(idx); }

    QString playAI = QStringLiteral("ZavroPlayRulesAI.TXT");
    std::vector<int> played;

private:
    const TableState& table_;
    std::int32_t type_;
    std::deque<Kort> records_;  // stable addresses
    CardCollection col_;
};

}  // namespace testhand
