#pragma once
// One deal played in memory from the dealt cards to the score, the way the
// table plays it with four computer seats, only without pacing, drawing or
// logging: the discard and buying rounds, then trick play in which every
// card is chosen by the game's play engine reading the play rules file, and
// the contract check. The same deal (cards, dealer, trump, contract) and the
// same random draws give the same cards played as the table.
//
// The runner keeps its card records, hands, play state and engine between
// deals; it reads whatever platform::Random::instance() is on the calling
// thread and opens the rules file for every decision (a tool may cache it
// with a RuleFile::CacheScope). One runner per thread.

#include "cards/packe.h"
#include "cards/tablestate.h"
#include "players/dealrules.h"
#include "players/engineadapter.h"
#include "players/playengine.h"
#include "players/playstate.h"
#include "tools/simdeal/simhand.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace simdeal {

inline constexpr int kDealt = 9;   // cards per seat
inline constexpr int kStock = 16;  // cards left after dealing

// A dealt deal and its contract.
struct Deal {
    // Card numbers (Nr 0..51): nine per seat, then the deck top first; the
    // 52 numbers are all different.
    std::array<std::array<std::int16_t, kDealt>, 4> hands{};
    std::array<std::int16_t, kStock> stock{};
    std::int32_t dealer = 0;
    std::int32_t trump = 4;        // suit code 1, 2, 4 or 8
    std::int16_t bid = 6;          // the contract, 6..14
    std::int32_t holder = 0;       // the seat that holds it; it leads the first trick
};

struct Outcome {
    std::int16_t takenVi = 0;      // points each side took in play
    std::int16_t takenDe = 0;
    dealrules::ContractOutcome score;  // after the contract check
    int decisions = 0;             // cards chosen by the engine
};

// A deal that cannot be played to its end (a seat with trumps that plays no
// card, a bad deal); the text says what happened.
class DealError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DealRunner {
public:
    // rulesPath: the play rules file every seat plays by.
    explicit DealRunner(const QString& rulesPath);
    DealRunner(const DealRunner&) = delete;
    DealRunner& operator=(const DealRunner&) = delete;

    Outcome play(const Deal& deal);

    // The engine every seat plays with, for a tool that puts a chooser in it.
    PlayEngine& engine() { return engine_; }

    // The state the last deal left, for tests.
    const PlayState& playState() const { return ps_; }
    const CardCollection& hand(int seat) const { return hands_[static_cast<std::size_t>(seat)]->cards(); }
    const CardCollection& killed() const { return killed_; }

private:
    void newDeal(const Deal& deal);
    void discardRound();
    void buyingRound();
    void buy(std::int32_t seat);
    void dealerTakesTheRest();
    void layAway(std::int32_t seat, int keep);
    void giveUpSurplus(std::int32_t seat);
    int trumpsOf(std::int32_t seat) const;
    void playTricks(Outcome& out);
    void takeIntoTrick(std::int32_t seat);
    CardCollection& cardsOf(std::int32_t seat) { return hands_[static_cast<std::size_t>(seat)]->cards(); }

    Packe deck_;  // owns the 52 card records
    TableState table_;
    PlayState ps_;
    EngineAdapter adapter_;
    PlayEngine engine_;
    std::array<std::unique_ptr<SimHand>, 4> hands_;
    std::array<CardCollection, 4> laidAway_;  // each seat's table area during buying
    CardCollection killed_;
    std::vector<Kort*> stock_;
    std::size_t nextStock_ = 0;
    std::int32_t dealer_ = 0;
};

}  // namespace simdeal
