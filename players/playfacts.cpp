/*
 * Works out what a seat can tell about the hand in progress, from the play state and its own
 * trumps, afresh on each call. The numbers build on one another: cold seats and known counts give
 * the free room in the other hands, the room gives the expected trumps per seat, and these feed
 * the even-distribution and expected-turn answers. PointsToKill combines points taken, table cards
 * and the own hand. Yes/no answers are 16-bit PlayState values and are read with isTrue. Much of
 * the code checks the own seat first and returns zero, False or an empty text when it is not
 * valid.
 */
#include "players/playfacts.h"

#include "players/cardwords.h"
#include "players/trickfacts.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int16_t kMostTrumpsInHand = 6;
constexpr std::int16_t kSlots = 6;
constexpr std::int16_t kTen = 10;
constexpr std::int16_t kJack = 11;
// Ranks give the order of strength, not the face value: the two has rank 1, and this five stands
// at 4, directly below the trump five at 5.
constexpr std::int16_t kOtherFive = 4;
constexpr std::int16_t kTrumpFive = 5;
constexpr std::int16_t kAce = 14;
constexpr std::int16_t kTwo = 1;

std::int16_t yesNo(bool b) { return b ? PlayState::True : PlayState::False; }
bool yes(std::int16_t v) { return PlayState::isTrue(v); }
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

bool isFive(std::int16_t r) { return r == kTrumpFive || r == kOtherFive; }
bool isTenOrJack(std::int16_t r) { return r == kTen || r == kJack; }

// Points a card word on the table is worth to the side sure to win the trick.
std::int16_t pointsOfWord(const QString& c) {
    if (c == QLatin1String("J") || c == QLatin1String("10")) return 1;
    if (c == QLatin1String("V") || c == QLatin1String("v")) return 5;
    return 0;
}

bool aceOrTwo(const QString& c) { return c == QLatin1String("A") || c == QLatin1String("2"); }

}  // namespace

PlayFacts::PlayFacts(const PlayState& ps, const HandSlots& myHand, const std::int16_t& myHandCount,
                     std::int16_t bid, QString roleBid)
    : ps_(ps), myHand_(myHand), myHandCount_(myHandCount), bid_(bid), roleBid_(std::move(roleBid)) {}

bool PlayFacts::RangInMyHand(std::int16_t rank) const {
    // Empty slots hold 0, so without this test rank 0 would be found in a hand whose count exceeds
    // its filled slots.
    if (rank == 0) return false;
    const std::int16_t n = std::min(myHandCount_, kSlots);
    for (std::int16_t i = 1; i <= n; ++i) {
        if (myHand_[at(i)] == rank) return true;
    }
    return false;
}

// A word other than the three directions gives the own seat, so a misspelt direction is answered
// for the asking player.
std::int32_t PlayFacts::seatOf(const QString& direction) const {
    const std::int32_t m = me();
    if (direction == QLatin1String("LEFT")) return PlayState::leftOf(m);
    if (direction == QLatin1String("PARTNER")) return PlayState::partnerOf(m);
    if (direction == QLatin1String("RIGHT")) return PlayState::rightOf(m);
    return m;
}

// ---- trump counts and expectations ----

std::int16_t PlayFacts::CardsLoose() const { return trickfacts::CardsLoose(ps_); }

// Adds up how many more trumps the other seats could hold. With 2, 1 and 3 known, the room is 4 +
// 5 + 3 = 12; a cold seat adds nothing. The floor at 0 keeps a seat with more than six known
// trumps from reducing the room of the others.
std::int16_t PlayFacts::CardsUnknown() const {
    if (!meValid()) return 0;
    std::int16_t room = 0;
    for (std::int32_t k = 0; k < PlayState::kSeats; ++k) {
        if (k == me() || yes(SeatIsCold(k))) continue;
        const std::int16_t left = trickfacts::roundWhole(kMostTrumpsInHand - ps_.TrumpsKnown[at(k)]);
        room = i16(room + std::max<std::int16_t>(0, left));
    }
    return room;
}

// Shares the loose trumps out in proportion to each seat's room. A seat with 2 known, 6 loose
// trumps and a total room of 12 is expected to hold 2 + 4 * 6 / 12 = 4.
float PlayFacts::DynExp(std::int32_t seat) const {
    if (!PlayState::validSeat(seat)) return 0.0f;
    const float base = (seat == me()) ? ps_.TrumpsMine[at(seat)] : ps_.TrumpsKnown[at(seat)];
    const std::int16_t unknown = CardsUnknown();
    // A cold seat gets no share, and a room of 0 must return here because it is the divisor below.
    if (yes(SeatIsCold(seat)) || unknown == 0) return base;
    return static_cast<float>(base + (kMostTrumpsInHand - base) * static_cast<float>(CardsLoose()) /
                                         static_cast<float>(unknown));
}

float PlayFacts::CardsExpectedLeft() const { return DynExp(PlayState::leftOf(me())); }
float PlayFacts::CardsExpectedPartner() const { return DynExp(PlayState::partnerOf(me())); }
float PlayFacts::CardsExpectedRight() const { return DynExp(PlayState::rightOf(me())); }

// The own part is the count in TrumpsMine without a share of the loose trumps; only the partner's
// part is an expectation.
float PlayFacts::CardsExpectedUs() const {
    if (!meValid()) return 0.0f;
    return ps_.TrumpsMine[at(me())] + CardsExpectedPartner();
}

float PlayFacts::CardsExpectedThem() const { return CardsExpectedLeft() + CardsExpectedRight(); }

float PlayFacts::CardsExpectedThemMax() const {
    const float right = CardsExpectedRight();
    const float left = CardsExpectedLeft();
    return right > left ? right : left;
}

// True when each of the other three seats stays below five trumps. A cold seat is measured by its
// known count, the others by their expectation, so 4.9 still passes and 5 does not.
std::int16_t PlayFacts::EvenDistribution() const {
    if (!meValid()) return PlayState::False;
    auto expected = [this](const char* word, float dyn) {
        const QString w = QLatin1String(word);
        return yes(Cold(w)) ? ps_.TrumpsKnown[at(seatOf(w))] : dyn;
    };
    const float eLeft = expected("LEFT", CardsExpectedLeft());
    const float eRight = expected("RIGHT", CardsExpectedRight());
    const float ePartner = expected("PARTNER", CardsExpectedPartner());
    return yesNo(eLeft < 5.0f && ePartner < 5.0f && eRight < 5.0f);
}

std::int16_t PlayFacts::CardsBeforeBuyingLeft() const {
    return meValid() ? ps_.CardsBeforeBuying[at(PlayState::leftOf(me()))] : std::int16_t{0};
}
std::int16_t PlayFacts::CardsBeforeBuyingPartner() const {
    return meValid() ? ps_.CardsBeforeBuying[at(PlayState::partnerOf(me()))] : std::int16_t{0};
}
std::int16_t PlayFacts::CardsBeforeBuyingRight() const {
    return meValid() ? ps_.CardsBeforeBuying[at(PlayState::rightOf(me()))] : std::int16_t{0};
}
std::int16_t PlayFacts::CardsBeforeBuyingThemMax() const {
    return MaxOf(CardsBeforeBuyingRight(), CardsBeforeBuyingLeft());
}

std::int16_t PlayFacts::NotColdFourthTurnThem() const {
    return yesNo(CardsBeforeBuyingLeft() >= 4 || CardsBeforeBuyingRight() >= 4);
}
std::int16_t PlayFacts::NotColdFifthTurnThem() const {
    return yesNo(CardsBeforeBuyingLeft() >= 5 || CardsBeforeBuyingRight() >= 5);
}
std::int16_t PlayFacts::NotColdSixthTurnThem() const {
    return yesNo(CardsBeforeBuyingLeft() >= 6 || CardsBeforeBuyingRight() >= 6);
}
// The expectations are fractions, so the limit is strict: 4.2 counts as reaching a fifth turn,
// exactly 4 does not.
std::int16_t PlayFacts::NotColdFifthTurnThemExpected() const {
    return yesNo(CardsExpectedRight() > 4.0f || CardsExpectedLeft() > 4.0f);
}
std::int16_t PlayFacts::NotColdSixthTurnThemExpected() const {
    return yesNo(CardsExpectedRight() > 5.0f || CardsExpectedLeft() > 5.0f);
}
// Assumes the worst for each opponent separately, namely that all loose trumps are in that one
// hand. With 3 before buying and 2 loose, 3 + 2 = 5 makes the fifth turn not safe.
std::int16_t PlayFacts::NotSafeFifthTurn() const {
    const int loose = CardsLoose();
    return yesNo(CardsBeforeBuyingLeft() + loose >= 5 || CardsBeforeBuyingRight() + loose >= 5);
}
std::int16_t PlayFacts::SafeFifthTurn() const { return yesNo(!yes(NotSafeFifthTurn())); }
std::int16_t PlayFacts::NotSafeSixthTurn() const {
    const int loose = CardsLoose();
    return yesNo(CardsBeforeBuyingLeft() + loose >= 6 || CardsBeforeBuyingRight() + loose >= 6);
}
std::int16_t PlayFacts::SafeSixthTurn() const { return yesNo(!yes(NotSafeSixthTurn())); }

// ---- tricks, table and cards ----

std::int16_t PlayFacts::Round() const { return ps_.RoundNo; }

// Counts all ranks not yet played, the own trumps included; CardsRemainingOther leaves those out.
std::int16_t PlayFacts::CardsRemaining() const {
    std::int16_t n = 0;
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
        if (!yes(ps_.TrumpPlayed[at(r)])) ++n;
    }
    return n;
}

std::int16_t PlayFacts::CardsRemainingOther() const {
    std::int16_t n = 0;
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
        if (unplayedElsewhere(r)) ++n;
    }
    return n;
}

std::int16_t PlayFacts::CardsInitiallyInMyHand() const {
    return meValid() ? trickfacts::roundWhole(ps_.TrumpsMine[at(me())]) : std::int16_t{0};
}

std::int16_t PlayFacts::PointsLeftFact() const { return ps_.PointsLeft; }

// Takes the own point cards off the points left: with 14 left and a jack and a five in hand, 14 -
// 1 - 5 = 8. All six slots can be walked because an empty slot holds 0, which is no point card.
std::int16_t PlayFacts::TakeablePoints() const {
    int points = ps_.PointsLeft;
    for (std::int16_t i = 1; i <= kSlots; ++i) {
        const std::int16_t r = myHand_[at(i)];
        if (isTenOrJack(r)) points -= 1;
        if (isFive(r)) points -= 5;
    }
    return i16(points);
}

QString PlayFacts::PositionInRound() const { return trickfacts::PositionInRound(ps_); }

QString PlayFacts::RoleInRound() const {
    if (!meValid() || !PlayState::validSeat(ps_.TrickLeader)) return QString();
    std::int32_t lead = ps_.TrickLeader;
    // Passes the lead to the left over folded seats, so if the right neighbour led and has folded,
    // the own seat counts as LEAD. Three steps reach the last of the four seats, which ends the
    // walk even when all have folded.
    for (int step = 0; step < 3 && yes(ps_.SeatFolded[at(lead)]); ++step) lead = PlayState::leftOf(lead);
    if (lead == me()) return QStringLiteral("LEAD");
    if (lead == PlayState::rightOf(me())) return QStringLiteral("A_BLOCK");
    if (lead == PlayState::partnerOf(me())) return QStringLiteral("RESPONSE");
    return QStringLiteral("B_BLOCK");
}

std::int16_t PlayFacts::SeatIsCold(std::int32_t seat) const { return trickfacts::SeatIsCold(ps_, seat); }
std::int16_t PlayFacts::Cold(const QString& direction) const { return trickfacts::Cold(ps_, direction); }
std::int16_t PlayFacts::NotCold(const QString& direction) const { return yesNo(!yes(Cold(direction))); }
std::int16_t PlayFacts::Last() const { return trickfacts::Last(ps_); }

// Looks at the cards of all seats, the own one included. A test for a single rank passes it twice.
bool PlayFacts::anyTableCard(std::int16_t a, std::int16_t b) const {
    return std::any_of(ps_.TableCard.begin(), ps_.TableCard.end(),
                       [a, b](std::int16_t c) { return c == a || c == b; });
}

std::int16_t PlayFacts::TenOut() const { return yesNo(anyTableCard(kTen, kTen)); }
std::int16_t PlayFacts::JOut() const { return yesNo(anyTableCard(kJack, kJack)); }
std::int16_t PlayFacts::TenJOut() const { return yesNo(anyTableCard(kTen, kJack)); }
std::int16_t PlayFacts::ZavroOut() const { return yesNo(anyTableCard(kTrumpFive, kOtherFive)); }

// Adds up the point cards of the whole table, the own card included, unlike pointCardsOnTable.
std::int16_t PlayFacts::TakeablePointsInRound() const {
    int points = 0;
    for (std::int16_t c : ps_.TableCard) {
        if (isFive(c)) points += 5;
        if (isTenOrJack(c)) points += 1;
    }
    return i16(points);
}

bool PlayFacts::unplayedElsewhere(std::int16_t rank) const {
    // The range test must come first, as the rank is used as an index right after it.
    if (rank < 0 || rank >= PlayState::kRanks) return false;
    return !yes(ps_.TrumpPlayed[at(rank)]) && !RangInMyHand(rank);
}

std::int16_t PlayFacts::UnplayedZavro() const {
    return yesNo(unplayedElsewhere(kOtherFive) || unplayedElsewhere(kTrumpFive));
}

std::int16_t PlayFacts::UnplayedTenJ() const { return yesNo(unplayedElsewhere(kTen) || unplayedElsewhere(kJack)); }

// Starts from the three lowest ranks and takes off those played or held. With rank 1 played and
// rank 2 in hand, one is left, so the answer is True.
std::int16_t PlayFacts::UnplayedLow() const {
    int count = 3;
    for (std::int16_t r = 1; r <= 3; ++r) {
        if (yes(ps_.TrumpPlayed[at(r)])) --count;
        if (RangInMyHand(r)) --count;
    }
    return yesNo(count != 0);
}

QString PlayFacts::CardHighestAbsolute() const { return trickfacts::CardHighestAbsolute(ps_); }
QString PlayFacts::CardHighestRound() const { return trickfacts::CardHighestRound(ps_); }

// An invalid seat reads as 0, the value that names no card, so the callers need no check of their
// own.
std::int16_t PlayFacts::tableCardOf(std::int32_t seat) const {
    return PlayState::validSeat(seat) ? ps_.TableCard[at(seat)] : std::int16_t{0};
}

QString PlayFacts::CardLeft() const { return RangToCardText(tableCardOf(PlayState::leftOf(me()))); }
QString PlayFacts::CardPartner() const { return RangToCardText(tableCardOf(PlayState::partnerOf(me()))); }
QString PlayFacts::CardRight() const { return RangToCardText(tableCardOf(PlayState::rightOf(me()))); }

QString PlayFacts::previousCardOf(std::int32_t seat) const {
    const int trick = ps_.RoundNo - 1;
    // The first trick has no predecessor and gives the empty text. In trick 3 the card of trick 2
    // is read; the upper limit protects the history index.
    if (trick < 1 || trick >= PlayState::kTricks || !PlayState::validSeat(seat)) return QString();
    return RangToCardText(ps_.CardHistory[at(seat)][static_cast<std::size_t>(trick)]);
}

QString PlayFacts::PreviousCardLeft() const { return previousCardOf(PlayState::leftOf(me())); }
QString PlayFacts::PreviousCardPartner() const { return previousCardOf(PlayState::partnerOf(me())); }
QString PlayFacts::PreviousCardRight() const { return previousCardOf(PlayState::rightOf(me())); }
QString PlayFacts::PreviousCardMe() const { return previousCardOf(me()); }

QString PlayFacts::PreviousCardHighestRound() const {
    const int trick = ps_.RoundNo - 1;
    if (trick < 1 || trick >= PlayState::kTricks) return QString();
    return ps_.RoundHighestCard[static_cast<std::size_t>(trick)];
}

QString PlayFacts::PreviousCardHighestAbsolute() const {
    const int trick = ps_.RoundNo - 1;
    if (trick < 1 || trick >= PlayState::kTricks) return QString();
    return ps_.RoundHighestOut[static_cast<std::size_t>(trick)];
}

// Partners share the parity of their seat numbers, so the even seats read one total and the odd
// seats the other. PointsTakenThem must stay the mirror image of this.
std::int16_t PlayFacts::PointsTakenUs() const {
    return (me() % 2 == 0) ? ps_.PointsTakenVi : ps_.PointsTakenDe;
}

std::int16_t PlayFacts::PointsTakenThem() const {
    return (me() % 2 == 0) ? ps_.PointsTakenDe : ps_.PointsTakenVi;
}

// The direction goes through seatOf, so an unknown word reads the entry of the own seat.
std::int16_t PlayFacts::WithoutZavro(const QString& direction) const {
    if (!meValid()) return PlayState::False;
    return ps_.SeatWithoutZavro[at(seatOf(direction))];
}

// Leaves out the own card, since the decision for it is still open.
std::int16_t PlayFacts::pointCardsOnTable() const {
    int y = 0;
    for (std::int32_t seat : {PlayState::leftOf(me()), PlayState::rightOf(me()), PlayState::partnerOf(me())})
        y += pointsOfWord(RangToCardText(tableCardOf(seat)));
    return i16(y);
}

// An opponent's ace or two on the table counts against the result whoever wins the trick, while
// the other point cards count only if an opponent has the highest card. With bid 6, 3 points
// taken, one ace from them and 2 points on a trick they win, the result is 14 - 6 - 3 - 1 - 2 = 2.
std::int16_t PlayFacts::pointsToKillBidding(const QString& highest) const {
    const int taken = PointsTakenThem();
    int x = 0;
    bool theyWin = false;
    for (std::int32_t seat : {PlayState::leftOf(me()), PlayState::rightOf(me())}) {
        const QString c = RangToCardText(tableCardOf(seat));
        if (aceOrTwo(c)) ++x;
        if (c == highest) theyWin = true;
    }
    const int y = theyWin ? pointCardsOnTable() : 0;
    return i16(14 - bid_ - taken - x - y);
}

// The defending side counts its own gains. With bid 6, 4 points taken, the two from the partner,
// the ace in hand and a trick the partner is not winning, the result is 14 - 6 - 4 - 1 - 0 - 1 - 0
// = 2.
std::int16_t PlayFacts::pointsToKillDefending(const QString& highest) const {
    const int taken = PointsTakenUs();
    const QString c = RangToCardText(tableCardOf(PlayState::partnerOf(me())));
    const int x = aceOrTwo(c) ? 1 : 0;
    bool weWin = (c == highest);
    if (!weWin && RangInMyHand(CardTextToRang(highest))) {
        // The partner's card also wins when the own hand holds the highest card, no rank between
        // the two is still out elsewhere, and the partner's card leads the trick.
        weWin = yes(EqualInRank(highest, c)) && c == CardHighestRound();
    }
    const int y = weWin ? pointCardsOnTable() : 0;
    const int z = (RangInMyHand(kAce) ? 1 : 0) + (RangInMyHand(kTwo) ? 1 : 0);
    // An own jack or ten counts as a sure point only while it is itself the highest card; a higher
    // one still out could take it.
    const bool topPointCard = (highest == QLatin1String("J") && RangInMyHand(kJack)) ||
                              (highest == QLatin1String("10") && RangInMyHand(kTen));
    const int w = topPointCard ? 1 : 0;
    return i16(14 - bid_ - taken - x - y - z - w);
}

std::int16_t PlayFacts::PointsToKill() const {
    if (!meValid()) return 0;
    const QString highest = CardHighestAbsolute();
    // These two roles use the bidding side's reckoning. Any other text, an empty one included,
    // falls through to the defending one.
    if (roleBid_ == QLatin1String("BIDDER") || roleBid_ == QLatin1String("BIDRESPONSE"))
        return pointsToKillBidding(highest);
    return pointsToKillDefending(highest);
}

// ---- card comparisons ----
// Rank 0 names no card and is never among the unplayed cards, so the walks
// start at rank 1.

std::int16_t PlayFacts::EqualInRank(const QString& a, const QString& b) const {
    const std::int16_t ra = CardTextToRang(a);
    const std::int16_t rb = CardTextToRang(b);
    // The same rank is equal to itself wherever the card is; without this exit, an unplayed card
    // held elsewhere would fail its own comparison.
    if (ra == rb) return PlayState::True;
    // Both ends belong to the walk. For 10 and A, the ranks 10 to 14 must each be played or in the
    // own hand, and one card still out elsewhere gives False.
    for (std::int16_t r = std::max<std::int16_t>(1, std::min(ra, rb)); r <= std::max(ra, rb); ++r) {
        if (!yes(ps_.TrumpPlayed[at(r)]) && !RangInMyHand(r)) return PlayState::False;
    }
    return PlayState::True;
}

// Uses the walk of EqualInRank but counts the cards still out instead of stopping at the first.
// Between 10 and A, with 11 and 13 out elsewhere and the rest played or held, the count is 2. Two
// words of the same rank give 0 even if that card is out, and the order of the arguments does not
// matter.
std::int16_t PlayFacts::CountUnknownBetween(const QString& a, const QString& b) const {
    const std::int16_t ra = CardTextToRang(a);
    const std::int16_t rb = CardTextToRang(b);
    if (ra == rb) return 0;
    std::int16_t n = 0;
    for (std::int16_t r = std::max<std::int16_t>(1, std::min(ra, rb)); r <= std::max(ra, rb); ++r) {
        if (!yes(ps_.TrumpPlayed[at(r)]) && !RangInMyHand(r)) ++n;
    }
    return n;
}
