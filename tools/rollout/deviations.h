#pragma once
// One-card deviations: a deal is played once as it stands, and then once
// more for every other trump a seat held at each of its decisions, with
// that trump played there and every other decision made as before (the
// rules, or the reference player on its side). What each other trump is
// worth against the rules' own choice is the difference of the deal's
// score for the deciding seat's side.
//
// Each replay sees the real deal, so the best other trump of one decision
// overstates what could be had; a rule is judged by the mean over the many
// decisions it takes, where the hidden hands fall as they fall in play.

#include "players/playstate.h"
#include "tools/pimc/pimcplayer.h"
#include "tools/simdeal/dealrunner.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rollout {

// What the deciding seat knew of another seat when it decided.
struct SeatFacts {
    std::int16_t beforeBuying = 0;  // trumps before buying; -1 unknown (the dealer)
    std::int16_t played = 0;        // trumps played so far
    bool folded = false;
    bool withoutFive = false;       // its play showed it holds no five
};

struct Decision {
    std::int32_t seat = 0;
    char role = 'B';                 // B holds the contract, P its partner, L / R the defenders after / before it
    int position = 0;                // 0 leads the trick .. 3 plays last
    int trick = 1;
    int bid = 0;
    int takenUs = 0, takenThem = 0;  // points of the seat's side and the other so far
    RankSet hand;
    std::array<std::int16_t, 3> table{};  // cards of LEFT, PARTNER and RIGHT in the trick (0 none)
    std::int16_t highestOut = 0;
    std::array<SeatFacts, 3> others{};    // LEFT, PARTNER, RIGHT
    int fivesOut = 0;                      // fives neither played nor in the hand
    QStringList facts;                     // the facts the rules read there, "Name=value"
    QString code;                          // the deciding rule's suggestion code
    std::int16_t card = 0;                 // the rules' card
    std::int16_t pimcCard = 0;             // what the reference player would play there (0 not asked)
    int score = 0;                         // the deal's score for the seat's side, as played
    struct Alternative {
        std::int16_t card;
        int gain;  // score with this card minus score with the rules' card
    };
    std::vector<Alternative> alternatives;
};

// Two decisions of one seat changed together: its first card, and then
// each card at its next decision in the play that first card leads to.
// A plan (lead low now, high next time) can gain where neither change
// gains alone, which the one-card study cannot show.
struct PairBranch {
    std::int16_t first = 0;           // the seat's card at the first decision
    int gain = 0;                     // score with it (the rules playing on) minus the rules' own play
    std::optional<Decision> second;   // the seat's next decision with a choice in that play, its
                                      // alternatives' gains against the rules' own play too
};
struct PairStudy {
    Decision first;                   // as the rules played it (no reference card asked)
    std::vector<PairBranch> branches; // one per trump the seat held, the rules' own first
};

// Who plays the side that is not studied.
enum class Opponent { Rules, Pimc };

class DeviationRunner {
public:
    DeviationRunner(const QString& rulesPath, Opponent opponent, const pimc::Settings& pimc);

    // The decisions of the rules seats of side (0 Vi, 1 De; against rules
    // opponents -1 studies both sides at once), each with every other trump
    // the seat held. seed seeds the deal's random source and the reference
    // player, the same for every replay.
    std::vector<Decision> study(const simdeal::Deal& deal, int side, std::uint32_t seed);

    // For every rules seat of side (0 Vi, 1 De; -1 both against rules
    // opponents), its decisions number at and at + 1 among those with a
    // choice (1: its first two), every pair of trumps.
    std::vector<PairStudy> studyPairs(const simdeal::Deal& deal, int side, std::uint32_t seed, int at);

    // The deal played as it stands, with the seats of side (0 Vi, 1 De)
    // choosing by the rules file studied (empty: the runner's own) and the
    // other side as the opponent plays it; the score of side minus the
    // other's. The same deal and seed with two rules files is a paired
    // comparison of the two: only the studied side's choices differ.
    int score(const simdeal::Deal& deal, int side, std::uint32_t seed, const QString& studied);

private:
    // Decision number k plays card for every (k, card) of forced. The
    // decisions are recorded when rec is set; the reference player is asked
    // at each only when advise is set too. Returns Vi's score minus De's.
    using Forced = std::vector<std::pair<int, std::int16_t>>;
    int play(const simdeal::Deal& deal, int side, std::uint32_t seed, const Forced& forced,
             std::vector<std::optional<Decision>>* rec, bool advise = true);
    // The decision numbers of seat's decisions with a choice in rec, in order.
    static std::vector<int> choicesOf(const std::vector<std::optional<Decision>>& rec, std::int32_t seat);
    PairBranch branch(const simdeal::Deal& deal, int side, std::uint32_t seed, int k1, std::int16_t first,
                      std::int32_t seat, int at, int base);
    Decision describe(const PlayEngine& e, std::int32_t seat, std::int16_t card) const;
    // The rules' card; with facts, also the facts the rules read for it.
    std::int16_t rulesCard(const PlayEngine& e, const QString& path, QStringList* facts = nullptr) const;

    // Asked at every studied decision of the first play for its own card,
    // from what the seat knows; its draws are its own, so asking it changes
    // nothing of the play.
    std::int16_t adviceOf(const PlayEngine& e);

    simdeal::DealRunner runner_;
    Opponent opponent_;
    pimc::Settings pimc_;
    std::uint32_t seed_ = 0;
    QString studied_;  // the studied side's rules file while score() plays; empty the runner's own
};

}  // namespace rollout
