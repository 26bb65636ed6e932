/*
 * Makes one play decision for a seat and passes the chosen rank to the adapter. The hand picture
 * must come first, since the trump counts, the chooser and the rules all work from it. A nonzero
 * rank from the chooser ends the decision; otherwise the rules file is read, and if it names no
 * card the first slot of the hand is played.
 */
#include "players/playengine.h"

#include "players/cardwords.h"
#include "players/playrules.h"
#include "players/trickfacts.h"

#include <algorithm>

namespace {

constexpr std::int16_t kSlots = 6;

}  // namespace

void PlayEngine::PlayForSeat(std::int32_t seat) {
    PlayTrace.clear();
    PlaySuggestText.clear();
    takeHandPicture(seat);
    raiseTrumpCounts(seat);

    if (CardChooser) {
        const std::int16_t chosen = CardChooser(*this, seat);
        if (chosen != 0) {
            PlayTrace = QStringLiteral("[CHOOSER]");
            adapter_.PlayRangFromHand(chosen);
            return;
        }
    }
    const QString card = PlayByRules(adapter_.GetPlayAIFilePath(seat));
    if (!card.isEmpty()) {
        adapter_.PlayRangFromHand(CardTextToRang(card));
        return;
    }
    PlayTrace = QStringLiteral("[DEFAULT]");
    adapter_.HostHook(seat, adapter_.playState().RoundNo);
    // Read after the rules have run, so a hand order they wrote to MyHand decides which trump is
    // first.
    adapter_.PlayRangFromHand(MyHand[1]);
}

bool PlayEngine::RangInMyHand(std::int16_t rank) const {
    // Limits the count to the slots that exist, so a larger count can't read past the array.
    const std::int16_t n = std::min(MyHandCount, kSlots);
    for (std::int16_t i = 1; i <= n; ++i) {
        if (MyHand[static_cast<std::size_t>(i)] == rank) return true;
    }
    return false;
}

RankSet PlayEngine::MyHandRanks() const {
    RankSet ranks;
    // Starts at 1 because 0 marks an empty slot and is no rank.
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
        if (RangInMyHand(r)) ranks.set(static_cast<std::size_t>(r));
    }
    return ranks;
}

void PlayEngine::takeHandPicture(std::int32_t seat) {
    MyHandCount = adapter_.CardsLeftInMyHand();
    MyHand[0] = 0;
    for (std::int16_t i = 1; i <= kSlots; ++i) {
        MyHand[static_cast<std::size_t>(i)] = adapter_.TrumpRangAtPosition(seat, i);
    }
}

void PlayEngine::raiseTrumpCounts(std::int32_t seat) {
    // A seat knows at least the trumps it holds; every seat is known to have
    // held at least the trumps it has played.
    PlayState& ps = adapter_.playState();
    if (PlayState::validSeat(seat)) {
        float& mine = ps.TrumpsMine[static_cast<std::size_t>(seat)];
        // Raises the estimate but does not lower it: an estimate of 2 with 4 trumps in hand
        // becomes 4, and one of 5 stays 5.
        mine = std::max(trickfacts::roundWhole(mine), MyHandCount);
    }
    for (std::size_t k = 0; k < PlayState::kSeats; ++k) {
        ps.TrumpsKnown[k] = std::max(trickfacts::roundWhole(ps.TrumpsKnown[k]), ps.TrumpsPlayedBySeat[k]);
    }
}

QString PlayEngine::PlayByRules(const QString& path) {
    // One reading per decision: nothing of the rules file outlives it.
    PlayRules rules(*this, adapter_, LogSink);
    rules.BuildPlayFacts();
    return rules.PlayByRules(path);
}
