/*
 * Works on plain ranks, points and card positions. A trick takes two calls: ScoreTrick computes
 * the outcome without changing any state, and CompleteTrick books it into the PlayState. The
 * caller must look at empty in between, since CompleteTrick does not. NextSurplusRank makes the
 * choice both for SurplusCardPosition, which finds one card in a hand, and for KeepSix, which
 * repeats it on a set.
 */
#include "players/dealrules.h"

namespace dealrules {

std::int16_t NextSurplusRank(const RankSet& ranks) {
    std::int16_t best = 0;
    // Starting at 0 with a strict comparison keeps out the ranks that may not go. Ranks 5, 9 and
    // 12 have orders 0, 3 and 2, so 9 is returned.
    std::int16_t bestOrder = 0;
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
        if (!ranks.test(static_cast<std::size_t>(r))) continue;
        const std::int16_t order = SurplusOrder(r);
        if (order > bestOrder) {
            bestOrder = order;
            best = r;
        }
    }
    return best;
}

int SurplusCardPosition(const CardCollection& hand, std::int32_t trump) {
    RankSet ranks;
    for (const Kort* c : hand)
        if (c->farg == trump && c->Rang < PlayState::kRanks) ranks.set(c->Rang);
    const std::int16_t rank = NextSurplusRank(ranks);
    if (rank == 0) return 0;
    for (int i = 1; i <= hand.count(); ++i) {
        const Kort* c = hand.item(i);
        if (c->farg == trump && c->Rang == rank) return i;
    }
    return 0;
}

RankSet KeepSix(RankSet trumps, RankSet* killed) {
    while (trumps.count() > static_cast<std::size_t>(kHandSize)) {
        const std::int16_t r = NextSurplusRank(trumps);
        // Without this exit a set in which nothing may go would loop forever. Normally the count
        // ends it: 2, 3, 4, 5, 10, 11, 13, 14 loses 2, then 3, and six remain.
        if (r == 0) break;
        trumps.reset(static_cast<std::size_t>(r));
        if (killed != nullptr) killed->set(static_cast<std::size_t>(r));
    }
    return trumps;
}

TrickOutcome ScoreTrick(const std::array<std::int16_t, 4>& tableCard,
                        const std::array<std::int16_t, 4>& tablePoints) {
    TrickOutcome t;
    std::int16_t best = 0;
    for (std::int32_t s = 0; s < 4; ++s) {
        const std::int16_t card = tableCard[static_cast<std::size_t>(s)];
        t.cardPoints = static_cast<std::int16_t>(t.cardPoints + tablePoints[static_cast<std::size_t>(s)]);
        if (card != 0) t.empty = false;
        // Ranks are unique: the strictly greater card wins.
        if (card > best) {
            best = card;
            t.winner = s;
        }
        if (card == kAce) t.ace = true;
    }
    if (t.empty) return t;
    (IsVi(t.winner) ? t.vi : t.de) = t.cardPoints;
    // The twos are credited apart from the winner. If seat 0 plays the ace, seat 1 the two and the
    // others fold, cardPoints is 1 and goes to vi, while twos is 1 and goes to de.
    for (std::int32_t s = 0; s < 4; ++s) {
        const std::int16_t two = TwoPoint(tableCard[static_cast<std::size_t>(s)]);
        if (two == 0) continue;
        t.twos = static_cast<std::int16_t>(t.twos + two);
        std::int16_t& side = IsVi(s) ? t.vi : t.de;
        side = static_cast<std::int16_t>(side + two);
    }
    return t;
}

void CompleteTrick(PlayState& ps, const TrickOutcome& trick) {
    ps.PointsLeftAll = static_cast<std::int16_t>(ps.PointsLeftAll - trick.cardPoints - trick.twos);
    // The ace's point never was among the takeable points.
    ps.PointsLeft = static_cast<std::int16_t>(ps.PointsLeft - trick.cardPoints + (trick.ace ? 1 : 0));
    ps.PointsTakenVi = static_cast<std::int16_t>(ps.PointsTakenVi + trick.vi);
    ps.PointsTakenDe = static_cast<std::int16_t>(ps.PointsTakenDe + trick.de);
    // A trick number outside the per-trick arrays still counts in the totals above; only its own
    // entry is skipped.
    if (ps.RoundNo >= 0 && ps.RoundNo < PlayState::kTricks) {
        ps.RoundPointsVi[static_cast<std::size_t>(ps.RoundNo)] = trick.vi;
        ps.RoundPointsDe[static_cast<std::size_t>(ps.RoundNo)] = trick.de;
    }
    ps.SeatToMove = trick.winner;
    ps.TrickLeader = trick.winner;
    ps.ClearTable();
    ++ps.RoundNo;
    ps.RecomputeHighestUnplayed();
}

ContractOutcome CheckContract(std::int16_t bid, std::int32_t holder, std::int16_t pointsVi, std::int16_t pointsDe) {
    ContractOutcome c{pointsVi, pointsDe, bid, true};
    // The reference limits the change to the holder's side. With bid 8, holder 1 and 7 points
    // each, de and result become -8 while vi stays 7. Taking exactly the bid counts as made.
    std::int16_t& taken = IsVi(holder) ? c.vi : c.de;
    if (taken < bid) {
        taken = static_cast<std::int16_t>(-bid);
        c.result = static_cast<std::int16_t>(-bid);
        c.made = false;
    }
    return c;
}

}  // namespace dealrules
