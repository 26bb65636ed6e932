/*
 * Replays a deal as a loop of small steps: each AnimationStep call runs the handler for AnimState,
 * and that handler sets the state for the next call. Showing a trick leads to a search, which
 * leads either to another trick or to the deal's points, then to clearing and back to a trick.
 * AnimRound carries the trick found by the search to the show step, even across the clearing. The
 * play state is only read; cards are raised through the table areas and the sums go to one label.
 */
#include "ui/pointsanimation.h"

#include "cards/korthand.h"
#include "platform/dialogs.h"
#include "players/cardwords.h"
#include "players/playstate.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr int kSeats = PlayState::kSeats;
constexpr int kLastTrick = 6;

bool validTrick(int trick) { return trick >= 0 && trick < PlayState::kTricks; }

}  // namespace

// ---------------------------------------------------------------- table areas

void KortHandTableAreas::StickOutAllCardsOfRang(int seat, std::int16_t rank) {
    // bord_ refers to the caller's array, so a hand placed in a slot later is used from the next
    // call on. A null slot is skipped, but seat itself is not checked and must be 0..3.
    if (KortHand* h = bord_[seat]) h->StickOutAllCardsOfRang(rank);
}

void KortHandTableAreas::SattInKortIHanden(int seat) {
    if (KortHand* h = bord_[seat]) h->SattInKortIHanden();
}

void KortHandTableAreas::refresh(int seat) {
    if (KortHand* h = bord_[seat]) h->refresh();
}

// ---------------------------------------------------------------- animation

ScoreAnimation::ScoreAnimation(const PlayState& play, AnimationTableAreas& bord, QLabel& llbAnimate)
    : play_(play), bord_(bord), label_(llbAnimate) {}

void ScoreAnimation::start() {
    AnimRound = 1;
    // Nothing is drawn yet: the next AnimationStep shows trick 1, whether or not it holds a point
    // card.
    AnimState = kShowTrick;
    AnimPointsVi = 0;
    AnimPointsDe = 0;
}

bool ScoreAnimation::isPointRank(std::int16_t rank) {
    return std::find(kPointRanks.begin(), kPointRanks.end(), rank) != kPointRanks.end();
}

QString ScoreAnimation::pointsText(std::int16_t vi, std::int16_t de) {
    return QString::number(vi) + QStringLiteral(" : ") + QString::number(de);
}

void ScoreAnimation::AnimationStep() {
    switch (AnimState) {
    case kShowTrick: showTrick(); break;
    case kFindNext: findNextTrick(); break;
    case kShowDeal: showDealPoints(); break;
    case kClear: clear(); break;
    default:
        // AnimState stays as it is, so a further step would bring the box up again.
        platform::MsgBox(QStringLiteral("ERROR - in Animation - No status defined"), platform::mb::OkOnly);
        break;
    }
}

void ScoreAnimation::ResetTableHighlight() {
    for (int i = 0; i < kSeats; ++i) {
        bord_.SattInKortIHanden(i);
        bord_.refresh(i);
    }
}

void ScoreAnimation::showTrick() {
    const int r = AnimRound;
    // AnimRound is only ever 1..6 here; any other value shows no trick.
    if (validTrick(r)) {
        raiseFirstOfRank(r, CardTextToRang(play_.RoundHighestCard[r]));
        for (std::int16_t rank : kPointRanks) raiseFirstOfRank(r, rank);
        AnimPointsVi = static_cast<std::int16_t>(AnimPointsVi + play_.RoundPointsVi[r]);
        AnimPointsDe = static_cast<std::int16_t>(AnimPointsDe + play_.RoundPointsDe[r]);
    }
    showCaption(pointsText(AnimPointsVi, AnimPointsDe));
    AnimState = kFindNext;
}

void ScoreAnimation::findNextTrick() {
    ResetTableHighlight();
    AnimState = kShowTrick;
    // Six tricks at most: a deal without any point card ends the search
    // back where it started, with the deal's points due next.
    for (int examined = 0; examined < kLastTrick; ++examined) {
        ++AnimRound;
        if (AnimRound >= kLastTrick + 1) {
            // The wrap past trick 6 sets this state once and the search goes on for the next pass.
            // If only trick 3 holds a point card, the search from 3 tries 4, 5, 6, 1, 2 and 3, and
            // ends with kShowDeal and AnimRound 3.
            AnimState = kShowDeal;
            AnimRound = 1;
        }
        if (trickHoldsPointCard(AnimRound)) break;
    }
}

void ScoreAnimation::showDealPoints() {
    // These totals come from the play state, not from the running sums, which cover only the
    // tricks shown.
    showCaption(pointsText(play_.PointsTakenVi, play_.PointsTakenDe));
    AnimState = kClear;
}

void ScoreAnimation::clear() {
    ResetTableHighlight();
    label_.hide();
    AnimPointsVi = 0;
    AnimPointsDe = 0;
    // AnimRound is left alone because findNextTrick has already set it to the trick the next pass
    // begins with.
    AnimState = kShowTrick;
}

bool ScoreAnimation::trickHoldsPointCard(int trick) const {
    if (!validTrick(trick)) return false;
    for (int seat = 0; seat < kSeats; ++seat)
        if (isPointRank(play_.CardHistory[seat][trick])) return true;
    return false;
}

void ScoreAnimation::raiseFirstOfRank(int trick, std::int16_t rank) {
    if (rank == 0) return;  // no card: nothing to raise
    for (int seat = 0; seat < kSeats; ++seat) {
        if (play_.CardHistory[seat][trick] == rank) {
            bord_.StickOutAllCardsOfRang(seat, rank);
            return;
        }
    }
}

void ScoreAnimation::showCaption(const QString& text) {
    label_.setText(text);
    label_.show();
}
