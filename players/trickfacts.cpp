/*
 * Answers questions about the running trick from the play state without changing it.
 * PositionInRound places the seat to move relative to the leader, CardsLoose counts trumps not
 * accounted for, and SeatIsCold, Cold and Last build on these two.
 */
#include "players/trickfacts.h"

#include "platform/textnum.h"
#include "players/cardwords.h"

namespace trickfacts {

namespace {

constexpr int kTrumpsInDeal = 14;

std::int16_t yesNo(bool b) { return b ? PlayState::True : PlayState::False; }

std::int32_t me(const PlayState& ps) { return ps.SeatToMove; }

}  // namespace

std::int16_t roundWhole(float v) {
    return static_cast<std::int16_t>(platform::roundHalfEven(static_cast<double>(v)));
}

std::int16_t CardsLoose(const PlayState& ps) {
    const std::int32_t m = me(ps);
    if (!PlayState::validSeat(m)) return 0;
    std::int16_t loose = roundWhole(kTrumpsInDeal - ps.TrumpsMine[static_cast<std::size_t>(m)]);
    for (std::int32_t k = 0; k < PlayState::kSeats; ++k) {
        if (k == m) continue;
        // Rounding at each step makes the seat order matter. With 6 own trumps and known counts
        // 2.5 and 1 in that order, 8 becomes 5.5, rounded to 6, then 5; with 1 first it is 7, then
        // 4.5, rounded to 4.
        loose = roundWhole(loose - ps.TrumpsKnown[static_cast<std::size_t>(k)]);
    }
    return loose;
}

QString PositionInRound(const PlayState& ps) {
    const std::int32_t m = me(ps);
    if (!PlayState::validSeat(m)) return QString();
    const std::int32_t lead = ps.TrickLeader;
    if (lead == m) return QStringLiteral("FIRST");
    if (lead == PlayState::rightOf(m)) return QStringLiteral("SECOND");
    if (lead == PlayState::partnerOf(m)) return QStringLiteral("THIRD");
    if (lead == PlayState::leftOf(m)) return QStringLiteral("FOURTH");
    // A leader that is none of the four seats gives the empty text, which Last answers with False.
    return QString();
}

std::int16_t SeatIsCold(const PlayState& ps, std::int32_t seat) {
    if (!PlayState::validSeat(seat)) return PlayState::False;
    const auto s = static_cast<std::size_t>(seat);
    // Folding settles it before any count is looked at.
    if (PlayState::isTrue(ps.SeatFolded[s])) return PlayState::True;
    // The comparison is strict: a seat with 2 known trumps can be cold from round 3 on, not in
    // round 2.
    return yesNo(CardsLoose(ps) == 0 &&
                 static_cast<float>(ps.RoundNo) > ps.TrumpsKnown[s] &&
                 RangToCardText(ps.TableCard[s]).isEmpty());
}

std::int16_t Cold(const PlayState& ps, const QString& direction) {
    const std::int32_t m = me(ps);
    if (!PlayState::validSeat(m)) return PlayState::False;
    std::int32_t seat = m;
    if (direction == QLatin1String("LEFT")) seat = PlayState::leftOf(m);
    else if (direction == QLatin1String("PARTNER")) seat = PlayState::partnerOf(m);
    else if (direction == QLatin1String("RIGHT")) seat = PlayState::rightOf(m);
    return SeatIsCold(ps, seat);
}

std::int16_t Last(const PlayState& ps) {
    const QString pos = PositionInRound(ps);
    if (pos == QLatin1String("FOURTH")) return PlayState::True;
    const bool leftCold = PlayState::isTrue(Cold(ps, QStringLiteral("LEFT")));
    if (pos == QLatin1String("THIRD")) return yesNo(leftCold);
    // In second place the partner and the left seat are still to play, so both must be cold; in
    // third place only the left one is. A leader gets False even when the others are cold.
    if (pos == QLatin1String("SECOND"))
        return yesNo(leftCold && PlayState::isTrue(Cold(ps, QStringLiteral("PARTNER"))));
    return PlayState::False;
}

std::int16_t UnplayedZavro(const PlayState& ps, const RankSet& mine) {
    for (std::size_t r : {std::size_t{4}, std::size_t{5}}) {
        if (!PlayState::isTrue(ps.TrumpPlayed[r]) && !mine.test(r)) return PlayState::True;
    }
    return PlayState::False;
}

QString CardHighestAbsolute(const PlayState& ps) { return RangToCardText(ps.HighestUnplayed); }

QString CardHighestRound(const PlayState& ps) {
    // Starting from 0 means seats with no card on the table never count as the highest.
    std::int16_t best = 0;
    for (std::int16_t c : ps.TableCard) {
        if (c > best) best = c;
    }
    return RangToCardText(best);
}

}  // namespace trickfacts
