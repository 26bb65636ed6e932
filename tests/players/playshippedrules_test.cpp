// The shipped play rules: a few positions where a sound player's card is
// clear, whole seeded deals played by all four seats (every decision a trump
// of the seat, no message box), the same deals in the alternate keyword
// spelling, and the rules against the plain first-trump default.
#include "players/playkeywords.h"
#include "players/suggestion.h"
#include "platform/random.h"
#include "tests/players/playtestbed.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using playtest::Testbed;

namespace {

// Ranks run from 1 to 14 and a higher rank beats a lower one. The constants cover ranks whose card
// text isn't the rank itself: Three is rank 2 and Two is rank 1, while the expected card strings
// read "3" and "2". A bare number in a hand or setup is a rank, so a literal 3 lies between Three
// and v, and a literal 4 is the same card as v. From 6 to 10 the rank and the text agree.
constexpr int A = 14, K = 13, Q = 12, J = 11, V = 5, v = 4, Three = 2, Two = 1;

// Hands back the raw bytes, line ends included. A file that can't be opened gives an empty array
// and no failure here, so the callers go on with empty rule text.
QByteArray shippedRules() {
    QFile f(testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped rules in the alternate spelling: the marker word first, then
// every unquoted field that is a keyword in its alternate spelling.
QByteArray alternateRules() {
    // Maps each normal spelling to its alternate one. Keywords are taken from the enum by number,
    // 0 up to kCount - 1, so a keyword added inside that range is covered without a change here.
    QHash<QString, QString> alt;
    for (int i = 0; i < playkw::kCount; ++i)
        alt.insert(playkw::normalSpelling(static_cast<playkw::Kw>(i)),
                   playkw::alternateSpelling(static_cast<playkw::Kw>(i)));
    // The marker goes in as a line of its own, so each rule line sits one line lower than in the
    // shipped file.
    QStringList out{playkw::markerWord()};
    for (const QString& line : QString::fromUtf8(shippedRules()).split(QLatin1Char('\n'))) {
        // A line that opens with a quote is copied whole. Splitting it at commas could break up
        // its text, and a word in it that happens to match a keyword would be translated.
        if (line.startsWith(QLatin1Char('"'))) {
            out << line;
            continue;
        }
        QStringList fields = line.split(QLatin1Char(','));
        // The match is on the whole field, exactly as written: a number, a name or a field with a
        // space beside the keyword isn't in the map and falls back to itself. Joining with the
        // same comma keeps the field count and any empty fields as they were.
        for (QString& f : fields) f = alt.value(f, f);
        out << fields.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('\n')).toUtf8();
}

// One row of the position table. The test deals `hand` to `seat`, lets `setup` change the table
// and play state, asks the engine for one decision and compares both the card and the rule that
// chose it. Checking the code as well as the card matters, since several rules can pick the same
// card for different reasons.
struct Position {
    const char* name;
    // Seat 0 is the human, whose result is read as a suggestion; for the other seats it is the
    // card the hand was told to play.
    int seat;
    std::vector<int> hand;
    // Runs after the hand is dealt, so what it sets overrides what dealing left behind. It takes
    // just the Testbed, which is why setups with more parameters are wrapped in a lambda in the
    // table.
    std::function<void(Testbed&)> setup;
    // The card as RangToCardText writes it, not its rank: the constant Three is expected as "3",
    // and V and v differ by case.
    const char* card;
    // The text the engine leaves in PlaySuggestText, which also serves as the key for looking up
    // the suggestion in Suggestion.txt.
    const char* code;
};

// Seat 1 to move unless said otherwise: LEFT is seat 2, PARTNER seat 3, RIGHT seat 0.
void lastInTrick(Testbed& t, int left, int partner, int right) {
    // Play goes round by seat number, so a trick led by seat 2 runs 2, 3, 0 and reaches seat 1
    // last. The leader has to match the cards laid here, or the same cards would describe another
    // trick. The holder and the trick number are left alone, so callers set those themselves.
    t.ps.TrickLeader = 2;
    t.onTable(2, left);
    t.onTable(3, partner);
    t.onTable(0, right);
}

// Seat 3 led `led` and seat 0 laid `second` in trick `round`, seat
// `holder` holding the contract; seat 1 plays third.
void thirdAfter(Testbed& t, int holder, int round, int led, int second) {
    // With seat 3 leading, the order is 3, 0, 1, 2, and the holder's seat decides the role of seat
    // 1: 1 makes it the holder, 3 the holder's partner, 0 a defender with the holder's card
    // already on the table, and 2 a defender with the holder still to play behind it.
    t.table.gbBjuditHogst = holder;
    t.ps.RoundNo = round;
    t.ps.TrickLeader = 3;
    t.onTable(3, led);
    t.onTable(0, second);
}

// Seat 3 led the 3 and seat 0 laid the 8 over it; seat 1 plays third.
void thirdOverAnEight(Testbed& t, int holder, int round = 1) { thirdAfter(t, holder, round, 3, 8); }

// Seat 0 holds the contract and led `led` in the first trick, the ace still
// out; seat 1 plays second.
void secondOverTheHoldersFirstLead(Testbed& t, int led) {
    t.table.gbBjuditHogst = 0;
    // The highest trump still out is set by hand in these setups. It has to agree with the cards
    // marked as played: here the ace isn't among them, so A is right.
    t.ps.HighestUnplayed = A;
    t.ps.TrickLeader = 0;
    t.onTable(0, led);
}

// Seat 0 holds the contract and led the king; seat 1, defending from four
// trumps, plays second in the second trick.
void secondUnderTheHoldersKing(Testbed& t) {
    t.table.gbBjuditHogst = 0;
    // TrumpsMine is the number of trumps the seat began play with, not what it holds now. The
    // positions here give seat 1 three cards in the second trick, which fits four at the start and
    // one played.
    t.ps.TrumpsMine[1] = 4;
    t.ps.RoundNo = 2;
    t.ps.TrickLeader = 0;
    t.onTable(0, K);
}

// The holder (seat 0) bid 10 and led the king in the fifth trick; the
// defence has taken `taken` points.
void shortOfBeatingIt(Testbed& t, int taken) {
    t.table.gbBjuditHogst = 0;
    // A deal holds 14 points, so a bid of 10 leaves the defence 4 without harm to the contract,
    // and a fifth point beats it. With `taken` at 4 one point is missing, which a jack or ten
    // supplies, and at 3 two are missing.
    t.table.gbHogstaBudet = 10;
    // Seats 1 and 3 are the De side, so this is the total of seat 1's own side.
    t.ps.PointsTakenDe = static_cast<std::int16_t>(taken);
    t.ps.RoundNo = 5;
    t.ps.TrickLeader = 0;
    t.onTable(0, K);
}

// Seat 1 holds the contract from six trumps and leads in the third trick.
void sixTrumpsThirdTrick(Testbed& t) {
    // Six at the start and two tricks gone leave the four cards that the positions hold. The
    // holder isn't set, so these positions rest on the one Testbed starts with.
    t.ps.TrumpsMine[1] = 6;
    t.ps.RoundNo = 3;
}

// Seat 1, the holder's partner from four trumps, leads in the second trick;
// the holder (seat 3) held `before` trumps before buying.
void partnerLeadsInTheSecondTrick(Testbed& t, int before) {
    t.table.gbBjuditHogst = 3;
    // The positions pass -1 here for a holder who was the dealer, and a real count such as 2 or 5
    // otherwise. A rule that compares this value with a small number has to tell the two apart.
    t.ps.CardsBeforeBuying[3] = static_cast<std::int16_t>(before);
    t.ps.TrumpsMine[1] = 4;
    t.ps.RoundNo = 2;
}

// Seat 1 holds the contract from four trumps and leads in the second trick.
void fourTrumpsSecondTrick(Testbed& t) {
    t.ps.TrumpsMine[1] = 4;
    t.ps.RoundNo = 2;
}

// Seat 2 holds the contract and led the ace; seat 1 plays last.
void lastBehindTheHoldersAce(Testbed& t) {
    t.table.gbBjuditHogst = 2;
    // The bare 3 and 4 are ranks, so seat 0's card is the v. The trick already holds one five
    // under the ace, which separates this setup from the one with no points below it.
    lastInTrick(t, A, 3, 4);
}

// The same with a 9 and a 7 under the ace: both fives are still out.
void lastBehindTheHoldersAceWithNoPoints(Testbed& t) {
    t.table.gbBjuditHogst = 2;
    // The 9 and the 7 carry no points, so a five laid by seat 1 is the only one in the trick.
    lastInTrick(t, A, 9, 7);
}

// The holder (seat 2) led the 7, our partner laid the v under it and the
// holder's partner the 3; seat 1 plays last.
void lastBehindTheHoldersSeven(Testbed& t) {
    t.table.gbBjuditHogst = 2;
    // The v makes the trick worth five points and the 7 is its top card. An 8 is therefore enough
    // to take it, so a position that expects the ten or the jack shows a choice and not a need.
    lastInTrick(t, 7, v, Three);
}

// The holder (seat 0) laid the 6 under seat 3's 9 in the second trick;
// seat 1, defending, plays third.
void partnerNineOverTheHoldersSix(Testbed& t) { thirdAfter(t, 0, 2, 9, 6); }

// Seat 0 led the 5; seat 1 plays second.
void seatZeroLedAFive(Testbed& t) {
    // The holder isn't touched, so seat 1's role comes from Testbed or from what the caller sets
    // before or after this call.
    t.ps.TrickLeader = 0;
    t.onTable(0, V);
}

// Seat 1, the holder's partner (the holder is seat 3), plays second over
// the five seat 0 led.
void holdersPartnerOverALedFive(Testbed& t) {
    // With seat 0 leading, the holder in seat 3 plays last, after both defenders have shown their
    // cards.
    t.table.gbBjuditHogst = 3;
    seatZeroLedAFive(t);
}

// Seat 1 holds the contract from `trumps` trumps with the ace the highest
// out; seat 0 led the 7 in trick `round`.
void holderSecondOverASeven(Testbed& t, int trumps, int round) {
    // Cards held, trumps at the start and the trick number should fit together: the start count
    // less the tricks already played. Five trumps in trick 2 go with a hand of four such as A, 9,
    // 8, 6, and in trick 3 with a hand of three such as A, 9, 6.
    t.ps.TrumpsMine[1] = trumps;
    t.ps.RoundNo = round;
    t.ps.HighestUnplayed = A;
    t.ps.TrickLeader = 0;
    t.onTable(0, 7);
}

// Four trumps in the second trick fit the three-card hands that use this. Its single parameter
// lets it stand in the table by name.
void holderFromFourSecondOverASeven(Testbed& t) { holderSecondOverASeven(t, 4, 2); }

// Seat 0 holds the contract and led this card; seat 1 plays second.
void holderLed(Testbed& t, int rank) {
    // Sets neither the trick number nor TrumpsMine. Callers that need a later trick or a longer
    // starting hand set those themselves after this call.
    t.table.gbBjuditHogst = 0;
    t.ps.TrickLeader = 0;
    t.onTable(0, rank);
}

// A wrapper with the signature Position::setup expects, since holderLed with its extra rank can't
// be named there directly.
void holderLedASeven(Testbed& t) { holderLed(t, 7); }

// Seat 3 led the 7 and the holder (seat 0) laid its five under it; seat 1,
// defending, plays third.
void partnerSevenOverTheHoldersFive(Testbed& t, int round) { thirdAfter(t, 0, round, 7, V); }

// Seat 2 holds the contract; its partner (seat 0) led the 7, and seat 1,
// defending just before the holder, plays second.
void holdersPartnerLedASeven(Testbed& t, int round) {
    // The order is 0, 1, 2, 3: the holder plays straight after seat 1, and our partner comes last.
    // A card from seat 1 can thus still be beaten by the holder, and the partner sees the whole
    // trick before it plays.
    t.table.gbBjuditHogst = 2;
    t.ps.RoundNo = round;
    t.ps.TrickLeader = 0;
    t.onTable(0, 7);
}

// Seat 1 defends from four trumps in the third trick and plays second
// after the holder's card.
void thirdTrickFromFourAfter(Testbed& t, int rank) {
    // The other fields follow the call, and positions in turn change single fields after this
    // setup. The queen over the jack, for instance, is tested again in the second trick by setting
    // RoundNo back to 2 afterwards, which would be lost if done first.
    holderLed(t, rank);
    t.ps.TrumpsMine[1] = 4;
    t.ps.RoundNo = 3;
}

// Seat 2 holds the contract; its partner (seat 0) led the V, and seat 1,
// defending just before the holder, plays second.
void holdersPartnerLedAFive(Testbed& t) {
    // The trick number is left alone, as it is in holderLed. Seat 0's partner, the holder, still
    // has to play after seat 1.
    t.table.gbBjuditHogst = 2;
    t.ps.TrickLeader = 0;
    t.onTable(0, V);
}

// The holder (seat 0) led the queen in the first trick; seat 1, defending
// from three trumps, plays second.
void secondUnderTheHoldersQueen(Testbed& t) {
    // Starts from holderLed so that holder, leader and table card agree, then fixes the starting
    // count at three, the size of the hands used with it.
    holderLed(t, Q);
    t.ps.TrumpsMine[1] = 3;
}

// Seat 1 holds the contract and leads in the second trick with the king the
// highest trump out: the ace fell in the first trick, where the partner
// (seat 3) laid this card.
void holderLeadsAfterThePartnerFollowedWith(Testbed& t, int rank) {
    // Marking the ace as played and naming the king as the highest unplayed belong together. If
    // only one were set, the engine would see a king that is top by one account and not by the
    // other.
    t.played({A});
    t.ps.HighestUnplayed = K;
    t.ps.RoundNo = 2;
    // CardHistory is indexed by seat and then by trick, with tricks counted from 1. This is the
    // partner's card in the first trick, while RoundNo already stands at 2.
    t.ps.CardHistory[3][1] = static_cast<std::int16_t>(rank);
}

// Seat 1, the holder's partner (the holder is seat 3 and held `before`
// trumps before buying), plays second over the king seat 0 led in the
// second trick.
void holdersPartnerUnderALedKing(Testbed& t, int before) {
    t.table.gbBjuditHogst = 3;
    // This count is what the positions vary: 3 against 4 decides whether the partner gives its
    // five.
    t.ps.CardsBeforeBuying[3] = static_cast<std::int16_t>(before);
    t.ps.RoundNo = 2;
    t.ps.TrickLeader = 0;
    t.onTable(0, K);
}

// Seat 3 led the 4 and the holder (seat 0) laid the 3 under it in the third
// trick; seat 1, defending, plays third.
void partnerFourOverTheHoldersThree(Testbed& t) { thirdAfter(t, 0, 3, 4, 3); }

// The holder (seat 3) led the 6 in the first trick and seat 0 laid the 3;
// seat 1, the holder's partner, plays third.
void holdersSixOverAThree(Testbed& t) { thirdAfter(t, 3, 1, 6, 3); }

// Seat 0 led the 7 in the third trick; seat 1 plays second.
void seatZeroLedASevenInTheThirdTrick(Testbed& t) {
    // Several positions use this as a base and then name another holder or mark the fives as
    // played. The holder stays whatever Testbed has until they do.
    t.ps.RoundNo = 3;
    t.ps.TrickLeader = 0;
    t.onTable(0, 7);
}

// Seat 0 holds the contract and led a 7 in trick `round`; the ace and both
// fives are gone, so the king is the highest trump out. Seat 1 plays second.
void secondAfterTheHoldersSevenTheKingTop(Testbed& t, int round) {
    t.table.gbBjuditHogst = 0;
    // This call sets the trick number to 3, so `round` has to be written after it. In the other
    // order the fourth-trick position would silently be played as a third trick.
    seatZeroLedASevenInTheThirdTrick(t);
    t.ps.RoundNo = static_cast<std::int16_t>(round);
    // With the ace gone, the king becomes the top card, and with both fives gone there is no large
    // prize left for which to save it.
    t.played({A, V, v});
    t.ps.HighestUnplayed = K;
}

// Seat 1 defends just before the holder (seat 2) and leads in the third
// trick from the four trumps it began play with.
void leadsBeforeTheHolderInTheThirdTrick(Testbed& t) {
    t.table.gbBjuditHogst = 2;
    // Four trumps and two tricks played leave two cards, as in the positions that lead from the
    // king and the V.
    t.ps.TrumpsMine[1] = 4;
    t.ps.RoundNo = 3;
}

// Seat 1 holds the contract and plays third in trick `round` over its
// partner's 6 (seat 0 laid the 3); the fives, the 10 and the J are gone.
void holderThirdOverThePartnersSixNoPointOut(Testbed& t, int round) {
    thirdAfter(t, 1, round, 6, Three);
    // Together with the ace in seat 1's own hand, these are the cards that bring points to the
    // winner of a trick: two fives, the 10 and the J. With them gone, keeping the ace back can't
    // win more than its own point.
    t.played({v, V, 10, J});
}

// Seat 1 defends just before the holder (seat 2) and leads the second
// trick; its partner (seat 3) laid `partnersFirst` in the first.
void leadsBeforeTheHolderAfterThePartnersFirst(Testbed& t, int partnersFirst) {
    t.table.gbBjuditHogst = 2;
    // The lead comes from seat 1, so no card is laid here. What the rules can go by is the
    // holder's seat, the trick number and the partner's earlier card.
    t.ps.RoundNo = 2;
    t.ps.CardHistory[3][1] = static_cast<std::int16_t>(partnersFirst);
}

// Seat 1 defends just before the holder (seat 2), who led the 7 in the
// first trick; the partner (seat 3) laid the 10 on it and seat 0 the 3.
void lastOnThePartnersTenBeforeTheHolder(Testbed& t) {
    t.table.gbBjuditHogst = 2;
    // The partner's 10 is winning with one point in the trick. Seat 1's queen would beat it and
    // change nothing about which side gets that point; what it gains is the lead of the next
    // trick.
    lastInTrick(t, 7, 10, Three);
}

// Seat 1, defending from four trumps, plays second after the holder's 7 in
// the third trick, the ace still out; its partner (seat 3) laid
// `partnersSecond` in the second trick.
void secondInTheThirdTrickAfterThePartners(Testbed& t, int partnersSecond) {
    // Sets the holder in seat 0, four starting trumps and the third trick. The two lines after it
    // add what that setup leaves open: the top card and the partner's card from trick 2.
    thirdTrickFromFourAfter(t, 7);
    t.ps.HighestUnplayed = A;
    t.ps.CardHistory[3][2] = static_cast<std::int16_t>(partnersSecond);
}

// The holder (seat 0) led the queen in the second trick after the ace
// fell; seat 1 defends after it, its partner (seat 3) held `partnerBefore`
// trumps before buying.
void secondUnderTheHoldersQueenTheKingTop(Testbed& t, int partnerBefore) {
    // holderLed leaves the trick number alone, so 2 is set here. The ace is marked as played and
    // the king named as top together, which makes a king in seat 1's hand sure to win over the
    // queen.
    holderLed(t, Q);
    t.ps.RoundNo = 2;
    t.played({A});
    t.ps.HighestUnplayed = K;
    t.ps.CardsBeforeBuying[3] = static_cast<std::int16_t>(partnerBefore);
}

// The holder (seat 0) led the V in the third trick after `second` in the
// second; seat 1 defends after it.
void secondOverTheHoldersFiveAfterIts(Testbed& t, int second) {
    holderLed(t, V);
    t.ps.RoundNo = 3;
    t.played({second});
    // Only when the ace was the second-trick card does the king become the highest; after a king
    // the ace is still out. For K the result is A, and for A it is K.
    t.ps.HighestUnplayed = second == A ? K : A;
    // Seat 0's own card in trick 2. The rules for contesting the five depend on it, so it is
    // recorded as history as well as marked as played.
    t.ps.CardHistory[0][2] = static_cast<std::int16_t>(second);
}

// Seat 1 defends against the holder (seat `holder`) and leads the second
// trick, the ace still out.
void leadsTheSecondTrickAgainst(Testbed& t, int holder) {
    // Seat 2 as the holder plays directly after seat 1's lead, and seat 0 plays last. The same
    // hand leads the king in the second case and low in the first.
    t.table.gbBjuditHogst = holder;
    t.ps.RoundNo = 2;
    t.ps.HighestUnplayed = A;
}

// Seat 1, defending from three trumps just before the holder (seat 2),
// plays second over the 3 the holder's partner (seat 0) led in the second
// trick; its own partner (seat 3) laid `partnersFirst` in the first.
void secondOverTheHoldersPartnerAfterOurPartnersFirst(Testbed& t, int partnersFirst) {
    t.table.gbBjuditHogst = 2;
    t.ps.TrumpsMine[1] = 3;
    t.ps.RoundNo = 2;
    t.ps.TrickLeader = 0;
    // This is rank 3, which each card in the hands used here beats except none below it: v, 6 and
    // 8 are all higher. The position thus tests which winning card is risked, with the holder
    // still to play.
    t.onTable(0, 3);
    t.ps.CardHistory[3][1] = static_cast<std::int16_t>(partnersFirst);
}

// Seat 1, the holder's partner (the holder is seat 3 and held five trumps
// before buying), plays second over the 3 seat 0 led in trick `round`.
void holdersPartnerSecondOverAThree(Testbed& t, int round) {
    t.table.gbBjuditHogst = 3;
    // Fixed at five so that the positions differ only in the trick number and in whether seat 1
    // holds the ten.
    t.ps.CardsBeforeBuying[3] = 5;
    t.ps.RoundNo = static_cast<std::int16_t>(round);
    t.ps.TrickLeader = 0;
    t.onTable(0, 3);
}

// The holder (seat 0) led the 7 in the second trick; seat 1, defending from
// five trumps, plays second.
void secondAfterTheHoldersSevenInTheSecondTrick(Testbed& t) {
    // Starts from the holder's lead and moves it to the second trick. One position sets RoundNo
    // back to 1 after this call to show that the choice depends on the trick.
    holderLed(t, 7);
    t.ps.RoundNo = 2;
    t.ps.TrumpsMine[1] = 5;
}

}  // namespace

// Each row gets its own Testbed, so no row depends on the ones before it. Rows often come in
// groups where one condition changes and the expected card changes with it; a name starting with
// "the same" repeats an earlier hand or setting with that one difference. When a rule is altered,
// both rows of such a pair show where its limit lies.
TEST(PlayShippedRules, PicksTheSoundCardInClearPositions) {
    const Position positions[] = {
        {"partner's ace tops the trick: give it the five", 1, {7, V, K},
         [](Testbed& t) { lastInTrick(t, 9, A, Q); }, "V", "GIVE_TEN"},
        {"the contract side keeps the jack off the partner's sure trick", 1, {7, J, K},
         [](Testbed& t) { lastInTrick(t, 9, A, Q); }, "7", "GIVE_TEN"},
        {"the same with the jack the lowest card: give the jack, keep the king", 1, {J, K},
         [](Testbed& t) { lastInTrick(t, 9, A, Q); }, "J", "GIVE_JACK"},
        {"defending before the holder, last in the first trick on the partner's ten with the queen and small cards: "
         "take the trick", 1, {Q, 6, Three}, [](Testbed& t) { lastOnThePartnersTenBeforeTheHolder(t); }, "Q",
         "OVERTAKE_TO_LEAD"},
        {"the same with the king as the highest: the cheapest card", 1, {K, 6, Three},
         [](Testbed& t) { lastOnThePartnersTenBeforeTheHolder(t); }, "3", "LAST_PARTNER_WINS"},
        {"defending after the holder in the third trick from the ace and a five, the partner's last card a ten: "
         "take it with the ace", 1, {A, v}, [](Testbed& t) { secondInTheThirdTrickAfterThePartners(t, 10); }, "A",
         "TAKE_TOP_KEEP_FIVE"},
        {"the same after the partner's 7: lay the five", 1, {A, v},
         [](Testbed& t) { secondInTheThirdTrickAfterThePartners(t, 7); }, "v", "FIVE_SECOND"},
        {"defending after the holder's second-trick queen with the king on top, the partner long: the cheapest", 1,
         {K, 7, Three}, [](Testbed& t) { secondUnderTheHoldersQueenTheKingTop(t, 3); }, "3", "LONG_PARTNER_LAST"},
        {"the same with a partner that held five before buying: cover with the king", 1, {K, 7, Three},
         [](Testbed& t) { secondUnderTheHoldersQueenTheKingTop(t, 5); }, "K", "COVER_HONOUR"},
        {"holding the contract, leading the third trick from a five and a 7 with no point taken: lead the five", 1,
         {V, 7}, [](Testbed& t) { t.ps.RoundNo = 3; }, "V", "HOLDER_LEADS_FIVE"},
        {"defending after the holder's third-trick five, its second-trick ace before it, the jack our highest: low", 1,
         {J, 7, Three}, [](Testbed& t) { secondOverTheHoldersFiveAfterIts(t, A); }, "3", "CONTEST_AFTER_ACE"},
        {"the same after the holder's king: fight for the five with the jack", 1, {J, 7, Three},
         [](Testbed& t) { secondOverTheHoldersFiveAfterIts(t, K); }, "J", "CONTEST"},
        {"the holder's partner third in the first trick over a defender's five, its own five the highest: low", 1,
         {V, Two}, [](Testbed& t) { thirdAfter(t, 3, 1, 3, v); }, "2", "CONTEST_KEEP_FIVE"},
        {"the same with a 6 as the highest: fight for the five with it", 1, {6, Two},
         [](Testbed& t) { thirdAfter(t, 3, 1, 3, v); }, "6", "CONTEST"},
        {"the same once a point has been taken: lead low", 1, {V, 7},
         [](Testbed& t) {
             // Its counterpart is the earlier row with the same V and 7 that expects
             // HOLDER_LEADS_FIVE, not the row just above.
             t.ps.RoundNo = 3;
             // The fives, the J and the 10 carry 5 + 5 + 1 + 1 = 12 points, and playDeal keeps the
             // ace out of this count by adding its point back when it falls. At 11 one of those
             // points is already taken.
             t.ps.PointsLeft = 11;
         },
         "7", "LEAD_LOW"},
        {"the defence gives the jack to the partner's sure trick", 1, {7, J, K},
         [](Testbed& t) {
             // Seat 1 becomes a defender here. The same cards and the same trick were used above
             // with the contract side, where the jack is held back.
             t.table.gbBjuditHogst = 0;
             lastInTrick(t, 9, A, Q);
         },
         "J", "PARTNER_SURE"},
        {"last, an opponent's ten on top: take it with the jack", 1, {Two, J, K},
         [](Testbed& t) { lastInTrick(t, 9, 7, 10); }, "J", "LAST_TAKE"},
        {"last, nothing to win: keep the ace, play low", 1, {Three, A},
         [](Testbed& t) { lastInTrick(t, 9, 7, Q); }, "3", "KEEP_ACE"},
        {"last, a five of ours can win the trick", 1, {v, K},
         [](Testbed& t) { lastInTrick(t, Three, Two, 3); }, "v", "LAST_TAKE"},
        {"defending last over a trick with a five that our 8 would take: take it with the ten", 1, {10, 8, Three},
         lastBehindTheHoldersSeven, "10", "LAST_TAKE_TEN"},
        {"the same with the jack instead of the ten: take it with the jack", 1, {J, 8, Three},
         lastBehindTheHoldersSeven, "J", "LAST_TAKE_TEN"},
        {"the same with no points in the trick: the ten all the same", 1, {10, 8, Three},
         [](Testbed& t) {
             // Same 7 on top, but the partner's card is rank 3 and not the v, so the trick has no
             // points before seat 1 plays. The ten then brings its own point home.
             t.table.gbBjuditHogst = 2;
             lastInTrick(t, 7, 3, Three);
         },
         "10", "LAST_TAKE_TEN"},
        {"the same with neither the ten nor the jack: the cheapest card that takes it", 1, {K, 8, Three},
         lastBehindTheHoldersSeven, "8", "LAST_TAKE"},
        {"leading with the ace and trumps to spare: draw trumps", 1, {A, K, 7, Three, Two}, [](Testbed&) {}, "A",
         "LEAD_TOP"},
        {"holding a low contract with four trumps: the first lead is low even with the ace", 1, {A, Q, 7, Three},
         [](Testbed&) {}, "3", "OPEN_LOW"},
        {"the same with the ace and king: lead the ace", 1, {A, K, 7, Three}, [](Testbed&) {}, "A", "LEAD_TOP"},
        {"holding a contract of 7 with three trumps: the first lead is low as well", 1, {A, 7, Three},
         [](Testbed& t) { t.table.gbHogstaBudet = 7; }, "3", "OPEN_LOW"},
        {"the same contract at 8: lead the small card", 1, {A, 7, Three}, [](Testbed&) {}, "3", "OPEN_LOW"},
        {"at 8 from the ace, the king and a small card: lead the ace", 1, {A, K, Three}, [](Testbed&) {}, "A",
         "LEAD_TOP"},
        {"at 8 from the ace, the ten and a small card: lead the small card", 1, {A, 10, Three}, [](Testbed&) {}, "3",
         "OPEN_LOW"},
        {"the ace, jack and ten at 8: lead the jack", 1, {A, J, 10}, [](Testbed&) {}, "J", "OPEN_JACK"},
        {"the ace, jack and ten at 9: lead the ace", 1, {A, J, 10}, [](Testbed& t) { t.table.gbHogstaBudet = 9; }, "A",
         "LEAD_TOP"},
        {"the holder's partner third on its first-trick king from a seven and a five: lay the five", 1, {7, V},
         [](Testbed& t) { thirdAfter(t, 3, 1, K, 6); }, "V", "PARTNER_FIVE_ON_KING"},
        {"the same from two small trumps and a five: the cheapest", 1, {7, 8, V},
         [](Testbed& t) { thirdAfter(t, 3, 1, K, 6); }, "7", "PLAY_LOW"},
        {"the same on a king in the second trick: the cheapest", 1, {7, V},
         [](Testbed& t) { thirdAfter(t, 3, 2, K, 6); }, "7", "PLAY_LOW"},
        {"holding the contract third in the third trick, the partner's 6 on top, no point left out: take it with the ace",
         1, {A, 8, 7}, [](Testbed& t) { holderThirdOverThePartnersSixNoPointOut(t, 3); }, "A", "HOLDER_TAKE_LEAD"},
        {"the same in the second trick: the cheapest", 1, {A, 8, 7},
         [](Testbed& t) { holderThirdOverThePartnersSixNoPointOut(t, 2); }, "7", "PLAY_LOW"},
        {"defending before the holder, leading the second trick after the partner's five: the highest 6 to 9", 1,
         {9, 6, Three}, [](Testbed& t) { leadsBeforeTheHolderAfterThePartnersFirst(t, V); }, "9",
         "LEAD_MIDDLE_AFTER_FIVE"},
        {"the same after the partner's 7: lead low", 1, {9, 6, Three},
         [](Testbed& t) { leadsBeforeTheHolderAfterThePartnersFirst(t, 7); }, "3", "LEAD_LOW"},
        {"defending after the holder, leading the second trick with the king and queen: lead the king", 1,
         {K, Q, 7}, [](Testbed& t) { leadsTheSecondTrickAgainst(t, 0); }, "K", "LEAD_KING"},
        {"the same before the holder: lead low", 1, {K, Q, 7}, [](Testbed& t) { leadsTheSecondTrickAgainst(t, 2); },
         "7", "LEAD_LOW"},
        {"before the holder, second over its partner's 3 after our partner's first-trick five: a middle card", 1,
         {v, 8, 6}, [](Testbed& t) { secondOverTheHoldersPartnerAfterOurPartnersFirst(t, V); }, "8",
         "KEEP_FIVE_AFTER_PARTNER"},
        {"the same after our partner's 7: lay the five", 1, {v, 8, 6},
         [](Testbed& t) { secondOverTheHoldersPartnerAfterOurPartnersFirst(t, 7); }, "v", "FIVE_SECOND"},
        {"the holder's partner leading in the second trick from three with a five, the holder the dealer: the five",
         1, {9, V, Two}, [](Testbed& t) { partnerLeadsInTheSecondTrick(t, -1); }, "V", "PARTNER_LEADS_FIVE"},
        {"the same after a holder who held two: the five", 1, {9, V, Two},
         [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 2); }, "V", "PARTNER_LEADS_FIVE"},
        {"the same after a holder who held five: lead low", 1, {9, V, Two},
         [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 5); }, "2", "LEAD_LOW"},
        {"the holder's partner second in the second trick with the ten, over a 3: the cheapest card over it", 1,
         {10, V, Two}, [](Testbed& t) { holdersPartnerSecondOverAThree(t, 2); }, "V", "PARTNER_SECOND_COVER"},
        {"the same in the third trick: the cheapest card", 1, {10, V, Two},
         [](Testbed& t) { holdersPartnerSecondOverAThree(t, 3); }, "2", "PLAY_LOW"},
        {"the same in the second trick without the ten or jack: the cheapest card", 1, {9, V, Two},
         [](Testbed& t) { holdersPartnerSecondOverAThree(t, 2); }, "2", "PLAY_LOW"},
        {"holding the contract from five trumps with the ace but no king or queen: the first lead is low", 1,
         {A, 9, 7, Three, Two}, [](Testbed&) {}, "2", "OPEN_LOW_ACE"},
        {"the same with a partner that held four trumps before buying: the defenders are short, lead the ace", 1,
         {A, 9, 7, Three, Two}, [](Testbed& t) { t.ps.CardsBeforeBuying[3] = 4; }, "A", "LEAD_TOP"},
        {"the same with the queen: lead the ace", 1, {A, Q, 7, Three, Two}, [](Testbed&) {}, "A", "LEAD_TOP"},
        {"defending before the holder from three trumps with a five: lead the higher other", 1, {Q, V, Three},
         [](Testbed& t) { t.table.gbBjuditHogst = 2; }, "Q", "LEAD_HIGH"},
        {"leading without the top: lead low, keep the five", 1, {K, V, Three}, [](Testbed&) {}, "3", "LEAD_LOW"},
        {"both opponents folded: cash the five", 1, {J, V, 9},
         [](Testbed& t) {
             // Both seats of the other side are out of trumps, so nothing can beat the five and
             // there is no reason to keep it.
             t.ps.SeatFolded[0] = PlayState::True;
             t.ps.SeatFolded[2] = PlayState::True;
         },
         "V", "OPPONENTS_OUT"},
        {"an opponent led a five: take it with the top", 1, {A, 6, 8},
         [](Testbed& t) {
             t.ps.TrickLeader = 0;
             t.onTable(0, v);
         },
         "A", "TAKE_TOP"},
        {"an opponent led the ten: the queen is sure to win", 1, {Q, Three},
         [](Testbed& t) {
             // With the ace and king gone the queen can't be beaten by a card still to come,
             // though two seats play after seat 1. The top card is set to match.
             t.played({A, K});
             t.ps.HighestUnplayed = Q;
             t.ps.TrickLeader = 0;
             t.onTable(0, 10);
         },
         "Q", "SURE_WIN"},
        {"defending second over the holder's king after the first trick: cover it with the ace", 1, {A, 7, Three},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 0;
             // A count of five for the partner before buying is part of this position; the
             // first-trick rows that follow leave the count alone.
             t.ps.CardsBeforeBuying[3] = 5;
             t.ps.RoundNo = 2;
             t.ps.HighestUnplayed = A;
             t.ps.TrickLeader = 0;
             t.onTable(0, K);
         },
         "A", "COVER_HONOUR"},
        {"the same in the first trick without a five: the ace takes it, the partner plays last with its five", 1,
         {A, 7, Three}, [](Testbed& t) { secondOverTheHoldersFirstLead(t, K); }, "A", "COVER_HONOUR"},
        {"the same with a five in hand: keep the ace for a trick with points", 1, {A, 7, V},
         [](Testbed& t) { secondOverTheHoldersFirstLead(t, K); }, "7", "KEEP_TOP"},
        {"over the holder's queen in the first trick, no five in hand: keep the ace", 1, {A, 7, Three},
         [](Testbed& t) { secondOverTheHoldersFirstLead(t, Q); }, "3", "KEEP_TOP"},
        {"over the holder's king after the first trick with both fives played: no five for the partner, keep the ace",
         1, {A, 7, Three},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 0;
             t.ps.RoundNo = 2;
             // This is what separates the row from the earlier second-trick one: the partner has
             // no five left to add to the trick, so the ace would win little.
             t.played({v, V});
             t.ps.HighestUnplayed = A;
             t.ps.TrickLeader = 0;
             t.onTable(0, K);
         },
         "3", "PLAY_LOW"},
        {"defending second in the first trick from two trumps: beat the lead with the higher", 1, {K, 8},
         holderLedASeven,
         "K", "COVER_HIGH"},
        {"holding the contract, second over a low lead with a five out: beat it high", 1, {A, 9, 6},
         [](Testbed& t) {
             t.ps.TrickLeader = 0;
             t.onTable(0, 7);
         },
         "A", "HOLDER_HIGH"},
        {"the same from four trumps in the second trick with the ace: beat it cheaply, keep the ace", 1, {A, 9, 6},
         holderFromFourSecondOverASeven,
         "9", "HOLDER_CHEAP"},
        {"the same with a 3: let the trick go with it, keep the ace", 1, {A, 9, Three},
         holderFromFourSecondOverASeven,
         "3", "HOLDER_DUCK"},
        {"the same from five trumps: beat it cheaply, keep the ace", 1, {A, 9, 8, 6},
         [](Testbed& t) { holderSecondOverASeven(t, 5, 2); }, "8", "HOLDER_CHEAP"},
        {"the same from five trumps with a 3: let the trick go with it", 1, {A, 9, 6, Three},
         [](Testbed& t) { holderSecondOverASeven(t, 5, 2); }, "3", "HOLDER_DUCK"},
        {"the same from five trumps in the third trick: beat it high", 1, {A, 9, 6},
         [](Testbed& t) { holderSecondOverASeven(t, 5, 3); }, "A", "HOLDER_HIGH"},
        {"the holder's partner leading its last two of three trumps: lead the five", 1, {9, V},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 3;
             t.ps.TrumpsMine[1] = 3;
             t.ps.RoundNo = 2;
         },
         "V", "PARTNER_LEADS_FIVE"},
        {"the same with the king beside the five: lead the king", 1, {K, V},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 3;
             // The expected LEAD_LOW with a king looks odd at first. A low lead passes over the
             // five, and with K and V alone that leaves the king as the lowest card to lead.
             t.ps.CardsBeforeBuying[3] = 5;
             t.ps.TrumpsMine[1] = 3;
             t.ps.RoundNo = 2;
         },
         "K", "LEAD_LOW"},
        {"the holder's partner leading in the second trick, the holder held three before buying: lead the five", 1,
         {9, V, Two}, [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 3); }, "V", "PARTNER_LEADS_FIVE"},
        {"the same after a holder who held four: lead the highest, the holder plays third", 1, {9, 7, Two},
         [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 4); }, "9", "PARTNER_LEAD_HIGH"},
        {"the same with a five among three trumps: lead the five", 1, {9, V, Two},
         [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 4); }, "V", "PARTNER_LEADS_FIVE"},
        {"the same with a five among four trumps left of five: lead the highest", 1, {9, V, 7, Two},
         [](Testbed& t) {
             partnerLeadsInTheSecondTrick(t, 4);
             // The setup has just written 4, so the new count has to come after it. Five at the
             // start and one trick played fit the four cards in hand.
             t.ps.TrumpsMine[1] = 5;
         },
         "9", "PARTNER_LEAD_HIGH"},
        {"the holder's partner leading in the second trick with both fives and one other: lead a five", 1,
         {9, V, v}, [](Testbed& t) { partnerLeadsInTheSecondTrick(t, 4); }, "v", "LEAD_BOTH_FIVES"},
        {"defending just before the holder, leading in the second trick with both fives: lead a five", 1,
         {Q, V, v},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 2;
             t.ps.TrumpsMine[1] = 4;
             t.ps.RoundNo = 2;
         },
         "v", "LEAD_BOTH_FIVES"},
        {"the same in the first trick: lead the higher other", 1, {Q, V, v},
         [](Testbed& t) { t.table.gbBjuditHogst = 2; }, "Q", "LEAD_HIGH"},
        {"holding the contract, leading in the second trick with the partner out of play and a five out: the eight",
         1, {J, 8, Three},
         [](Testbed& t) {
             fourTrumpsSecondTrick(t);
             // Without the partner to play, seat 1 has to win the trick alone. The 8 is the
             // cheapest card in this hand that neither five can beat, and the jack stays back.
             t.ps.SeatFolded[3] = PlayState::True;
         },
         "8", "LEAD_ABOVE_FIVES"},
        {"the same with the partner in play: lead low", 1, {J, 8, Three},
         [](Testbed& t) { fourTrumpsSecondTrick(t); }, "3", "LEAD_LOW"},
        {"defending last in the first trick behind the holder's ace with the king and ten: give up the ten", 1,
         {K, 10}, [](Testbed& t) { lastBehindTheHoldersAce(t); }, "10", "KEEP_HIGH"},
        {"the same with both fives played: the king", 1, {K, 10},
         [](Testbed& t) {
             lastBehindTheHoldersAce(t);
             t.played({v, V});
         },
         "K", "PLAY_LOW"},
        {"the same with the queen and ten: give up the ten, the queen can still take the last trick", 1, {Q, 10},
         [](Testbed& t) { lastBehindTheHoldersAce(t); }, "10", "GIVE_TEN_KEEP_HIGH"},
        {"last behind the holder's ace with the queen and a five, the other five out: lay the five, keep the queen",
         1, {Q, V}, [](Testbed& t) { lastBehindTheHoldersAceWithNoPoints(t); }, "V", "FIVE_KEEP_HIGH"},
        {"the same with the other five played: the queen", 1, {Q, V},
         [](Testbed& t) {
             lastBehindTheHoldersAceWithNoPoints(t);
             // One five in seat 1's own hand and the other played means that there is none out
             // that the queen could still catch.
             t.played({v});
         },
         "Q", "PLAY_LOW"},
        {"holding a low contract with four trumps and a five, the partner short before buying: open with the five",
         1, {A, K, 7, V}, [](Testbed& t) { t.ps.CardsBeforeBuying[3] = 2; }, "V", "OPEN_FIVE"},
        {"the same where the partner dealt and a defender held four trumps before buying", 1, {K, Q, 7, V},
         [](Testbed& t) { t.ps.CardsBeforeBuying = {4, 3, 3, -1}; }, "V", "OPEN_FIVE_LONG_DEFENDER"},
        {"the same where the partner dealt and no defender held more than three: lead low", 1, {K, Q, 7, V},
         [](Testbed& t) { t.ps.CardsBeforeBuying[3] = -1; }, "7", "OPEN_LOW"},
        {"holding the contract, leading without the top and one five out: lead the king", 1, {K, J, 7},
         [](Testbed& t) {
             // The holder isn't set, so seat 1 keeps the contract from Testbed. One five played
             // and one out is the middle case between the rows with both out and none out.
             t.ps.RoundNo = 2;
             t.played({v});
         },
         "K", "HOLDER_PULL"},
        {"the same in the second trick with both fives out: lead the king", 1, {K, J, 7},
         [](Testbed& t) { t.ps.RoundNo = 2; }, "K", "HOLDER_PULL"},
        {"the same in the third trick: lead low", 1, {K, J, 7}, [](Testbed& t) { t.ps.RoundNo = 3; }, "7", "LEAD_LOW"},
        {"holding the contract in the third trick from three trumps, both fives out, a small card lowest: the next card up",
         1, {J, 8, Three}, [](Testbed& t) { t.ps.RoundNo = 3; }, "8", "HOLDER_LEADS_OVER_FIVES"},
        {"the same with one five gone: the small card", 1, {J, 8, Three},
         [](Testbed& t) {
             t.ps.RoundNo = 3;
             t.played({v});
         },
         "3", "LEAD_LOW"},
        {"holding the contract from six trumps, leading in the third trick with the fives out: lead the six", 1,
         {J, 8, 6, Three}, [](Testbed& t) { sixTrumpsThirdTrick(t); }, "6", "LEAD_ABOVE_FIVES"},
        {"the same with both fives played: lead low", 1, {J, 8, 6, Three},
         [](Testbed& t) {
             sixTrumpsThirdTrick(t);
             t.played({v, V});
         },
         "3", "LEAD_LOW"},
        {"holding the contract from six trumps with the king and queen: the first lead is the king", 1,
         {K, Q, 9, 7, Three, Two}, [](Testbed&) {}, "K", "LEAD_KING"},
        {"the same with six trumps in play of the seven it began with: the king", 1, {K, Q, 9, 7, Three, Two},
         [](Testbed& t) { t.ps.TrumpsMine[1] = 7; }, "K", "LEAD_KING"},
        {"the same from five trumps: the king", 1, {K, Q, 9, Three, Two}, [](Testbed&) {}, "K", "LEAD_KING"},
        {"from five trumps with the ace, king and queen: the king, the ace kept", 1, {A, K, Q, Three, Two},
         [](Testbed&) {}, "K", "LEAD_KING_KEEP_ACE"},
        {"holding the contract second over a led five without the Q, K or ace: win it with the seven", 1,
         {J, 9, 7, Two}, [](Testbed& t) { seatZeroLedAFive(t); }, "7", "CONTEST_CHEAP"},
        {"the same with the king: fight with it", 1, {K, 9, 7, Two}, [](Testbed& t) { seatZeroLedAFive(t); }, "K",
         "CONTEST"},
        {"the holder's partner second over a five a defender led, the ten its highest: win it with the seven", 1,
         {10, 9, 7, Two},
         holdersPartnerOverALedFive,
         "7", "CONTEST_CHEAP"},
        {"the same with the jack: fight with it", 1, {J, 9, 7, Two},
         holdersPartnerOverALedFive,
         "J", "CONTEST"},
        {"defending just before the holder, second over a five led by its partner: the seven as well", 1,
         {J, 9, 7, Two},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 2;
             seatZeroLedAFive(t);
         },
         "7", "CONTEST_CHEAP"},
        {"defending from four trumps, the partner folded, the holder's king on top: lay the five", 1, {Q, V, Three},
         [](Testbed& t) {
             secondUnderTheHoldersKing(t);
             // With the partner folded no one else on seat 1's side can win a trick, which is the
             // one change from the row after it.
             t.ps.SeatFolded[3] = PlayState::True;
         },
         "V", "FIVE_DOOMED"},
        {"the same with the partner in play: low, the five waits", 1, {Q, V, Three},
         [](Testbed& t) { secondUnderTheHoldersKing(t); }, "3", "PLAY_LOW"},
        {"defending one point short of beating the contract with the jack and a five: lay the five", 1, {J, V},
         [](Testbed& t) { shortOfBeatingIt(t, 4); }, "V", "FIVE_FOR_POINT"},
        {"two points short: the jack goes, the five waits", 1, {J, V}, [](Testbed& t) { shortOfBeatingIt(t, 3); },
         "J", "PLAY_LOW"},
        {"defending second with a long hand over a low lead: cover with the ten, keep the five", 1,
         {J, 10, v, 8, Two},
         holderLedASeven,
         "10", "DEFENCE_COVER"},
        {"the same with two of the 2, 3 and 4: play low", 1, {J, 10, v, Three, Two}, holderLedASeven, "2",
         "UNDER_MIDDLE"},
        {"the same with the upper five but not the lower: beat it with the highest", 1, {J, 10, V, 8, Two},
         holderLedASeven, "J", "COVER_HIGH_FIVE"},
        {"the same after a holder who held five before buying, from five of our own: play low", 1,
         {J, 10, V, Three, Two},
         [](Testbed& t) {
             holderLedASeven(t);
             // Changes just the holder's count before buying. With the hand also holding two cards
             // below the fives, the rule that covers high gives way to playing low.
             t.ps.CardsBeforeBuying[0] = 5;
         },
         "2", "DEFENCE_UNDER"},
        {"defending second over a low lead from a hand short from the start: lay the five", 1, {9, V, Three},
         holderLedASeven,
         "V", "FIVE_SECOND"},
        {"the same with three trumps left of five: cover, keep the five", 1, {J, v, Three},
         [](Testbed& t) {
             holderLedASeven(t);
             // The starting count, not the number of cards in hand, is what makes this a long
             // hand: three cards are held in both this row and the one before.
             t.ps.TrumpsMine[1] = 5;
         },
         "J", "DEFENCE_COVER"},
        {"short, second over the holder's first-trick queen at 12, one five deciding: keep the five", 1, {9, V, Three},
         [](Testbed& t) {
             // At 12 the defence needs only 3 of the 14 points, so a single five is enough to beat
             // the contract, and losing one costs the most.
             t.table.gbHogstaBudet = 12;
             secondOverTheHoldersFirstLead(t, Q);
         },
         "3", "KEEP_FIVE_HIGH_BID"},
        {"the same at 10: risk the five", 1, {9, V, Three},
         [](Testbed& t) {
             t.table.gbHogstaBudet = 10;
             secondOverTheHoldersFirstLead(t, Q);
         },
         "V", "FIVE_SECOND"},
        {"defending second over the holder's first lead of a 3, no 10 or J: cover with the 9, the highest 6 to 9", 1,
         {9, 6, Two}, [](Testbed& t) { holderLed(t, Three); }, "9", "DEFENCE_COVER"},
        {"the same in the second trick: the cheapest cover", 1, {9, 6, Two},
         [](Testbed& t) {
             holderLed(t, Three);
             t.ps.RoundNo = 2;
         },
         "6", "DEFENCE_COVER"},
        {"defending second from three trumps over the holder's queen: lay the five", 1, {9, V, Three},
         [](Testbed& t) { holderLed(t, Q); }, "V", "FIVE_UNDER"},
        {"the same in the third trick: low", 1, {V, Three}, [](Testbed& t) { thirdTrickFromFourAfter(t, Q); }, "3",
         "PLAY_LOW"},
        {"defending second over the holder's jack it cannot beat, in the third trick: lay the five", 1, {V, Three},
         [](Testbed& t) { thirdTrickFromFourAfter(t, J); }, "V", "FIVE_UNDER"},
        {"the same with the queen, the ace and king still out: low, a cover would be beaten", 1, {Q, V, Three},
         [](Testbed& t) { thirdTrickFromFourAfter(t, J); }, "3", "LATE_UNDER"},
        {"the same in the second trick: cover with the queen", 1, {Q, V, Three},
         [](Testbed& t) {
             thirdTrickFromFourAfter(t, J);
             // Overrides the third trick set just above, leaving hand, lead and starting count the
             // same.
             t.ps.RoundNo = 2;
         },
         "Q", "DEFENCE_COVER"},
        {"defending just before the holder, second in the second trick after its partner's 7: the jack, the five kept",
         1, {J, V, Three}, [](Testbed& t) { holdersPartnerLedASeven(t, 2); }, "J", "KEEP_FIVE"},
        {"defending third from two trumps, the partner's 9 on top: lay the jack on it", 1, {J, 7},
         partnerNineOverTheHoldersSix, "J", "THIRD_GIVE_POINT"},
        {"the same from three trumps without a 2, 3 or 4: the jack", 1, {J, 8, 7}, partnerNineOverTheHoldersSix, "J",
         "THIRD_GIVE_POINT"},
        {"the same with a 3: the 3", 1, {J, 7, Three}, partnerNineOverTheHoldersSix, "3", "PLAY_LOW"},
        {"the same in the first trick: lay the five", 1, {J, V, Three},
         [](Testbed& t) { holdersPartnerLedASeven(t, 1); }, "V", "FIVE_SECOND"},
        {"third, the partner holds the contract and a beatable nine over a five: go over it with the king", 1,
         {K, 7, Two},
         [](Testbed& t) {
             t.table.gbBjuditHogst = 3;
             // Seat 3's 9 wins over the v for now, but seat 2 has still to play and could take the
             // five points with anything above the 9. The king raises the card it has to beat.
             t.ps.TrickLeader = 3;
             t.onTable(3, 9);
             t.onTable(0, v);
         },
         "K", "PROTECT_PARTNER"},
        {"the holder's partner third in the third trick over the holder's 7 and a defender's five: the cheapest", 1,
         {K, 6, Three}, [](Testbed& t) { thirdAfter(t, 3, 3, 7, V); }, "3", "PARTNER_NO_PROTECT_LATE"},
        {"the same in the second trick: over it with the king", 1, {K, 6, Three},
         [](Testbed& t) { thirdAfter(t, 3, 2, 7, V); }, "K", "PROTECT_PARTNER"},
        {"the holder's partner third over the holder's 7 and a defender's five, the jack its highest: over it with the 9",
         1, {J, 9, Three}, [](Testbed& t) { thirdAfter(t, 3, 1, 7, V); }, "9", "PROTECT_PARTNER"},
        {"the same when no 6 to 9 beats the 7: over it with the jack", 1, {J, 6, Three},
         [](Testbed& t) { thirdAfter(t, 3, 1, 7, V); }, "J", "PROTECT_PARTNER"},
        {"defending third in the second trick, the partner's 7 on top over the holder's five: go over it with the king",
         1, {K, 6, Three}, [](Testbed& t) { partnerSevenOverTheHoldersFive(t, 2); }, "K", "PROTECT_PARTNER"},
        {"the same in the third trick: low", 1, {K, 6, Three}, [](Testbed& t) { partnerSevenOverTheHoldersFive(t, 3); },
         "3", "PLAY_LOW"},
        {"the same in the second trick with the jack as the top of the hand: over it with the jack", 1, {J, 6, Three},
         [](Testbed& t) { partnerSevenOverTheHoldersFive(t, 2); }, "J", "PROTECT_PARTNER"},
        {"just before the holder, who plays last, with the jack as the top of the hand: keep the jack, low", 1,
         {J, 6, Three}, [](Testbed& t) { thirdAfter(t, 2, 2, 7, V); }, "3", "PLAY_LOW"},
        {"just before the holder with the king: over it with the king", 1, {K, 6, Three},
         [](Testbed& t) { thirdAfter(t, 2, 2, 7, V); }, "K", "PROTECT_PARTNER"},
        {"defending third, the holder on top: beat it, the ten first", 1, {Q, 10, 4},
         [](Testbed& t) { thirdOverAnEight(t, 0); }, "10", "DEFENCE_THIRD_TAKE"},
        {"the holder's partner third in the first trick, a defender on top: beat it with the ten", 1, {K, 10, 4},
         [](Testbed& t) { thirdOverAnEight(t, 3); }, "10", "THIRD_POINTS"},
        {"the same after the first trick: beat it with the king, keep the ten", 1, {K, 10, 4},
         [](Testbed& t) { thirdOverAnEight(t, 3, 2); }, "K", "THIRD_TAKE"},
        {"defending just before the holder over its partner's led five: let it go with the cheapest card", 1,
         {Q, 7, Three}, holdersPartnerLedAFive, "3", "HOLDER_BEHIND"},
        {"the same with the holder out of trumps: fight for the five with the queen", 1, {Q, 7, Three},
         [](Testbed& t) {
             holdersPartnerLedAFive(t);
             // With the holder out of trumps, no opponent is left behind seat 1, so the queen is
             // no longer at risk of being beaten there.
             t.ps.SeatFolded[2] = PlayState::True;
         },
         "Q", "CONTEST"},
        {"defending second under the holder's queen, short, with the king and a five: keep the five", 1,
         {K, V, Three}, secondUnderTheHoldersQueen, "3", "KING_KEEPS_FIVE"},
        {"the same without the king: lay the five", 1, {J, V, Three}, secondUnderTheHoldersQueen, "V", "FIVE_UNDER"},
        {"defending second under the holder's queen with the king and one other: cover with the king", 1, {K, 7},
         [](Testbed& t) { holderLed(t, Q); }, "K", "COVER_HIGH"},
        {"the same from three trumps: low", 1, {K, 7, Three}, [](Testbed& t) { holderLed(t, Q); }, "3", "PLAY_LOW"},
        {"holding the contract with the top in the second trick, the partner having followed with an 8: lead low", 1,
         {K, 7, Three}, [](Testbed& t) { holderLeadsAfterThePartnerFollowedWith(t, 8); }, "3", "LEAD_UNDER_TOP"},
        {"the same when the partner followed with a 3: lead the king", 1, {K, 7, Three},
         [](Testbed& t) { holderLeadsAfterThePartnerFollowedWith(t, 3); }, "K", "LEAD_TOP"},
        {"the same after our king led from five, the partner having followed with an 8: lead the ace", 1,
         {A, Q, 7, Three},
         [](Testbed& t) {
             t.played({K});
             t.ps.RoundNo = 2;
             t.ps.TrumpsMine[1] = 5;
             // Seat 1's own first-trick card. It marks the king as our lead and shows why the ace
             // is still held, unlike in the two rows above where the ace has fallen.
             t.ps.CardHistory[1][1] = K;
             t.ps.CardHistory[3][1] = 8;
         },
         "A", "LEAD_TOP"},
        {"holding the contract with five trumps, leading in the second trick without the top: lead the 9", 1,
         {K, 9, 7, Three, Two}, [](Testbed& t) { t.ps.RoundNo = 2; }, "9", "LEAD_MIDDLE"},
        {"the same with four trumps: lead low", 1, {K, 9, 7, Three}, [](Testbed& t) { t.ps.RoundNo = 2; }, "3",
         "LEAD_LOW"},
        {"the holder's partner second with nothing better, the holder held three trumps before buying: the five", 1,
         {v, 6, Three}, [](Testbed& t) { holdersPartnerUnderALedKing(t, 3); }, "v", "PARTNER_FIVE_SECOND"},
        {"the same when the holder held four: the cheapest card", 1, {v, 6, Three},
         [](Testbed& t) { holdersPartnerUnderALedKing(t, 4); }, "3", "PLAY_LOW"},
        {"last, only the ace over a trick with one point: keep the ace while a five is out", 1, {Three, A},
         [](Testbed& t) { lastInTrick(t, 10, 7, Q); }, "3", "KEEP_ACE"},
        {"the same with both fives gone: take the point with the ace", 1, {Three, A},
         [](Testbed& t) {
             // With no five left to wait for, the ace has no better trick to come, and the 10 on
             // the table is worth its point.
             t.played({V, v});
             lastInTrick(t, 10, 7, Q);
         },
         "A", "LAST_TAKE"},
        {"defending second after the holder in the second trick with both fives: lay one", 1, {V, v, 9, Three},
         secondAfterTheHoldersSevenInTheSecondTrick, "v", "BOTH_FIVES_SECOND"},
        {"the same in the first trick: no five is out in another hand to cover against, so the cheapest card", 1,
         {V, v, 9, Three},
         [](Testbed& t) {
             secondAfterTheHoldersSevenInTheSecondTrick(t);
             // Goes after the setup, which puts the trick at 2. With both fives in seat 1's own
             // hand, no other seat can lay one in this trick.
             t.ps.RoundNo = 1;
         },
         "3", "PLAY_LOW"},
        {"defending second in the second trick with both fives gone: low instead of the cover", 1, {J, 8, Three},
         [](Testbed& t) {
             secondAfterTheHoldersSevenInTheSecondTrick(t);
             t.played({V, v});
         },
         "3", "PLAY_LOW"},
        {"the same with a five still out: cover with the jack", 1, {J, 8, Three},
         secondAfterTheHoldersSevenInTheSecondTrick, "J", "DEFENCE_COVER"},
        {"defending third from two trumps over only low cards: beat them with the ten", 1, {10, 8},
         partnerFourOverTheHoldersThree, "10", "COVER_FIVES_POINT"},
        {"the same from three trumps: the cheapest six or more", 1, {10, 8, Two}, partnerFourOverTheHoldersThree, "8",
         "COVER_FIVES"},
        {"leading before the holder from two of four trumps, the holder's partner out: lead the five", 1, {K, V},
         [](Testbed& t) {
             leadsBeforeTheHolderInTheThirdTrick(t);
             // The holder's partner can no longer add to a trick or take one, so only the holder
             // can beat the five.
             t.ps.SeatFolded[0] = PlayState::True;
         },
         "V", "LEAD_FIVE_NOW"},
        {"the same with the holder's partner in play: lead the king", 1, {K, V}, leadsBeforeTheHolderInTheThirdTrick,
         "K", "LEAD_LOW"},
        {"leading before the holder in the third trick, our partner out: lead the king, not low", 1, {K, 7, Three},
         [](Testbed& t) {
             leadsBeforeTheHolderInTheThirdTrick(t);
             // Our partner is the only seat that could win a trick after a low lead, so without it
             // a low card would just hand the lead over.
             t.ps.SeatFolded[3] = PlayState::True;
         },
         "K", "LEAD_HIGH_ALONE"},
        {"the same with our partner in play: low", 1, {K, 7, Three}, leadsBeforeTheHolderInTheThirdTrick, "3",
         "LEAD_LOW"},
        {"defending third from the ace and a 6, the holder's 8 on top of a trick with no points: keep the ace", 1,
         {A, 6}, [](Testbed& t) { thirdAfter(t, 0, 4, Three, 8); }, "6", "KEEP_TOP_LAST"},
        {"the same with both fives played: take the trick with the ace", 1, {A, 6},
         [](Testbed& t) {
             thirdAfter(t, 0, 4, Three, 8);
             t.played({v, V});
         },
         "A", "DEFENCE_THIRD_TAKE"},
        {"holding the contract second from the ace and a 6 over a 7, a five still out: take it with the ace", 1, {A, 6},
         seatZeroLedASevenInTheThirdTrick, "A", "HOLDER_CHEAP"},
        {"the same with both fives gone: the 6", 1, {A, 6},
         [](Testbed& t) {
             seatZeroLedASevenInTheThirdTrick(t);
             t.played({V, v});
         },
         "6", "PLAY_LOW"},
        {"defending second after the holder in the third trick, the king the top and the cheapest: keep it, the ten", 1,
         {K, 10}, [](Testbed& t) { secondAfterTheHoldersSevenTheKingTop(t, 3); }, "10", "KEEP_TOP_LATER"},
        {"the same in the fourth trick: the king", 1, {K, 10},
         [](Testbed& t) { secondAfterTheHoldersSevenTheKingTop(t, 4); }, "K", "PLAY_LOW"},
        {"the holder's partner with the ace in the third trick, both fives gone: play the ace", 1, {A, 6, Three},
         [](Testbed& t) {
             seatZeroLedASevenInTheThirdTrick(t);
             // Makes seat 1 the holder's partner. The base setup left the holder alone, so this
             // and the cards marked as played can follow it in either order.
             t.table.gbBjuditHogst = 3;
             t.played({V, v});
         },
         "A", "PARTNER_TOP"},
        {"the same with a five still out: the cheapest card", 1, {A, 6, Three},
         [](Testbed& t) {
             seatZeroLedASevenInTheThirdTrick(t);
             t.table.gbBjuditHogst = 3;
         },
         "3", "PLAY_LOW"},
        {"the holder's partner third in the first trick from two trumps, the holder's 6 on top: over it with the ten",
         1, {10, Two}, holdersSixOverAThree, "10", "COVER_PARTNER"},
        {"the same from three trumps with a five and the jack: lay the jack", 1, {J, V, Two}, holdersSixOverAThree, "J",
         "THIRD_GIVE_POINT"},
        {"the same from three trumps without a five: the cheapest card", 1, {10, 7, Two}, holdersSixOverAThree, "2",
         "PLAY_LOW"},
        {"the human, defending, is shown the five for the partner's sure trick", 0, {7, V, K},
         [](Testbed& t) {
             // The human's seat sees the table turned by one: seat 1 leads, the partner is seat 2
             // with the ace, and seat 0 plays last.
             t.ps.TrickLeader = 1;
             t.onTable(1, 9);
             t.onTable(2, A);
             t.onTable(3, Q);
         },
         "V", "PARTNER_SURE"},
    };
    // The slash at the end is needed, since file names are appended to this path directly, as with
    // Suggestion.txt further down.
    const QString data = testenv::dataDir() + QStringLiteral("/");
    for (const Position& p : positions) {
        // Puts the row's name into each failure message from the loop body, since the checks
        // themselves are the same for all rows.
        SCOPED_TRACE(p.name);
        // Drops what earlier rows recorded, so that a message box is charged to the row that
        // raised it.
        testenv::dialogs().clear();
        Testbed t;
        t.table.gbInstallPath = data;
        // The hand comes before the setup so that values such as TrumpsMine, changed by the setup,
        // have the last word.
        t.give(p.seat, p.hand, true);
        p.setup(t);
        // Set after the setup and equal to the seat passed to PlayForSeat, so the play state and
        // the call agree on who is to move.
        t.ps.SeatToMove = p.seat;
        t.engine.PlayForSeat(p.seat);
        // The engine plays for seats 1 to 3, whose hand notes the index, but only suggests to seat
        // 0. An empty list becomes -1, which the next check catches.
        const int idx = p.seat == 0 ? t.adapter.SuggestedCardIdx
                                    : (t.hand(p.seat).played.empty() ? -1 : t.hand(p.seat).played[0]);
        // Card indexes start at 1, so 0 and -1 both mean that no card came out. This one is an
        // ASSERT because the next line reads the card at this index; a failure ends the test, and
        // later rows aren't run.
        ASSERT_GT(idx, 0);
        EXPECT_EQ(RangToCardText(t.hand(p.seat).cards().item(idx)->Rang), p.card);
        // The code tells which rule fired. A right card from the wrong rule still fails here.
        EXPECT_EQ(t.engine.PlaySuggestText, p.code);
        // Each code the table expects needs an English text in the <INPLAY> part of
        // Suggestion.txt; the lookup must not come back as "!?!".
        EXPECT_NE(GetSuggestionText(data + QStringLiteral("Suggestion.txt"), QStringLiteral("<INPLAY>"),
                                    t.engine.PlaySuggestText, QStringLiteral("<ENGLISH>")),
                  "!?!");
        EXPECT_TRUE(t.boxes().empty());
    }
}

namespace {

// A hand that gives up the card it plays.
class SimHand : public SeatHand {
public:
    // The type is 1 for the human seat and 0 for the rest, as playDeal passes it. It decides
    // whether the engine suggests a card or calls PlayIt.
    SimHand(std::int32_t type, QString rules) : type_(type), rules_(std::move(rules)) {}
    void add(int rank) {
        // The record is created in place and its address goes into col_, so it must not move when
        // the next card is added.
        Kort& k = records_.emplace_back();
        k.farg = testhand::kHearts;
        k.Rang = static_cast<std::uint8_t>(rank);
        k.Nr = static_cast<std::int16_t>(rank);
        // The fives (ranks 5 and 4) count five, the ace, the ten and the jack one, and the rest
        // nothing. Rank 1 gets 0 here as well: its point belongs to the side that plays it and is
        // added in playDeal.
        k.Poang = static_cast<std::uint8_t>(rank == 5 || rank == 4 ? 5 : (rank == 14 || rank == 10 || rank == 11));
        k.Typ = playtest::faceOf(rank);
        col_.add(&k);
    }
    const CardCollection& cards() const override { return col_; }
    CardCollection& cards() override { return col_; }
    std::int32_t playerType() const override { return type_; }
    QString playAIFile() const override { return rules_; }
    std::int16_t FindCardIDXofRang(std::int16_t rank) const override {
        // Counts from 1 like the collection, and answers -1 when the hand doesn't hold the rank.
        for (int i = 1; i <= col_.count(); ++i)
            if (col_.item(i)->Rang == rank) return static_cast<std::int16_t>(i);
        return -1;
    }
    // Only notes the index. The card stays in the hand until playDeal removes it, so the suggested
    // card of seat 0 and the played card of the others take the same path from there.
    void PlayIt(int idx) override { chosen = idx; }
    // 0 means that no card was chosen, since real indexes start at 1. playDeal puts it back to 0
    // before each decision.
    int chosen = 0;

private:
    std::int32_t type_;
    QString rules_;
    // A deque keeps the addresses of its elements when it grows at the end; a vector would move
    // them and leave col_ pointing at freed cards. It also has to outlive col_, which is declared
    // later and destroyed first.
    std::deque<Kort> records_;
    CardCollection col_;
};

// The order of the plays is the strictest comparison between two runs: a single different decision
// shows there even if the points come out equal.
struct DealResult {
    std::vector<int> plays;    // ranks in the order played
    // Points of seats 0 and 2, including the one for playing rank 1.
    int vi = 0;
    // The same for seats 1 and 3. The two sides can add up to less than 14, because trumps set
    // aside take their points with them.
    int de = 0;
    // Turns on which a seat had a card to play. It equals the number of plays unless the deal
    // broke off because no card was chosen.
    int decisions = 0;
};

// One deal with a seeded spread of the 14 trumps; seats 0 and 2 read rulesVi,
// seats 1 and 3 rulesDe (file names in dir). Seat 0 is the human, who plays
// the suggested card.
DealResult playDeal(std::uint32_t seed, const QString& dir, const QString& rulesVi, const QString& rulesDe) {
    platform::Random& rnd = platform::Random::instance();
    // The generator is shared, so the seed is set before the first draw of each deal. The shuffle,
    // hand sizes, counts before buying, holder and bid are drawn from it in that order; adding or
    // moving a draw changes the deals behind each seed.
    rnd.seedFixed(seed);
    TableState table;
    // The same suit that SimHand::add gives its cards, so each card in the deal counts as a trump.
    table.gbFarg = testhand::kHearts;
    table.gbInstallPath = dir + QStringLiteral("/");
    PlayState ps;
    ps.ResetForNewDeal();
    EngineAdapter adapter(ps, table);
    PlayEngine engine(adapter);
    // The hands are owned here and the adapter gets plain pointers. Holding each by unique_ptr
    // keeps its address fixed while the vector grows.
    std::vector<std::unique_ptr<SimHand>> hands;
    for (int s = 0; s < 4; ++s) {
        // The even seats form one side and share a rules file, the odd seats the other. Only seat
        // 0 gets type 1.
        hands.push_back(std::make_unique<SimHand>(s == 0 ? 1 : 0, s % 2 == 0 ? rulesVi : rulesDe));
        adapter.setHand(s, hands.back().get());
    }
    std::vector<int> ranks(14);
    std::iota(ranks.begin(), ranks.end(), 1);
    // A Fisher-Yates shuffle: position i swaps with one from 0 to i, from the top down. Spelled
    // out like this it depends only on the seeded generator, while std::shuffle may give different
    // orders in different standard libraries.
    for (int i = 13; i > 0; --i) std::swap(ranks[static_cast<std::size_t>(i)], ranks[static_cast<std::size_t>(rnd.uniformInt(0, i))]);
    std::size_t next = 0;
    for (int s = 0; s < 4; ++s) {
        // A seat gets one to five trumps, but not more than are left. After draws of 5 and 5, a
        // third 5 is cut to 4, and seat 3 then gets none and folds on its first turn.
        const int count = std::min<int>(rnd.uniformInt(1, 5), static_cast<int>(14 - next));
        for (int i = 0; i < count; ++i) hands[static_cast<std::size_t>(s)]->add(ranks[next++]);
        // Somewhere between none and all of the seat's trumps count as held before buying. The
        // dealer's -1 used in the positions doesn't occur in these deals.
        ps.CardsBeforeBuying[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(rnd.uniformInt(0, count));
        ps.TrumpsMine[static_cast<std::size_t>(s)] = ps.CardsBeforeBuying[static_cast<std::size_t>(s)];
        ps.TrumpsKnown[static_cast<std::size_t>(s)] = ps.CardsBeforeBuying[static_cast<std::size_t>(s)];
    }
    while (next < 14) ps.TrumpPlayed[static_cast<std::size_t>(ranks[next++])] = PlayState::True;  // set aside
    // Holder and bid are drawn without a look at the hands, so a weak hand may well hold a
    // contract of 9. The rules have to give a card in such deals too.
    table.gbBjuditHogst = rnd.uniformInt(0, 3);
    table.gbHogstaBudet = static_cast<std::int16_t>(rnd.uniformInt(6, 9));
    ps.ResetForPlayStart(table.gbBjuditHogst);
    // Runs after the trumps left over from the deal were flagged as played. Otherwise an ace set
    // aside would still count as the highest, and a held king wouldn't be seen as the top.
    ps.RecomputeHighestUnplayed();

    DealResult result;
    // No hand has more than five cards, so five tricks and a last empty one end a deal after at
    // most 24 turns. The bound of 40 only stops a deal that fails to end.
    for (int turn = 0; turn < 40; ++turn) {
        const auto me = static_cast<std::size_t>(ps.SeatToMove);
        SimHand& h = *hands[me];
        std::int16_t rank = 0, points = 0;
        if (h.cards().count() > 0) {
            // Cleared so that an index from the seat's previous turn can't pass for a new choice.
            h.chosen = 0;
            engine.PlayForSeat(ps.SeatToMove);
            ++result.decisions;
            const int idx = me == 0 ? adapter.SuggestedCardIdx : h.chosen;
            EXPECT_GT(idx, 0) << "seed " << seed << " seat " << me;
            // Without an index there is no card to remove, so the deal ends early with what was
            // collected so far, after the failure has been reported with its seed and seat.
            if (idx <= 0) return result;
            // Removal takes the pointer out of the collection, while the record itself stays in
            // the hand's deque. Its rank and points can therefore still be read below.
            Kort* card = h.cards().removeAt(idx);
            rank = card->Rang;
            points = card->Poang;
            result.plays.push_back(rank);
            ps.RecordCardPlayed(rank);
            // Comes after the removal, so the ranks passed are those left in the hand, and before
            // SeatToMove moves on, so they belong to the seat that played.
            ps.NoteWithoutZavro(rank, adapter.TrumpRanksInHand(ps.SeatToMove));
        } else {
            // A seat with no cards folds and puts 0 on the table for rank and points, which can
            // neither win a trick nor add to it.
            ps.SeatFolded[me] = PlayState::True;
        }
        ps.TableCard[me] = rank;
        ps.TablePoints[me] = points;
        ps.SeatToMove = (ps.SeatToMove + 1) % 4;
        // The trick is complete when the turn is back at its leader, after four turns, folded
        // seats included. Until then the rest of the loop body is skipped.
        if (ps.SeatToMove != ps.TrickLeader) continue;
        // Has to come while the cards are still on the table and RoundNo still names this trick;
        // both change at the end of the loop body.
        ps.SaveRoundHighest();
        // A round of zeros means that all four seats have folded, which ends the deal before an
        // empty trick is scored.
        if (std::all_of(ps.TableCard.begin(), ps.TableCard.end(), [](std::int16_t c) { return c == 0; })) break;
        int winner = 0, best = 0, trick = 0;
        for (int s = 0; s < 4; ++s) {
            const auto i = static_cast<std::size_t>(s);
            trick += ps.TablePoints[i];
            // Each rank exists once, so there are no ties, and a folded seat's 0 doesn't exceed
            // the starting 0.
            if (ps.TableCard[i] > best) {
                best = ps.TableCard[i];
                winner = s;
            }
            // Offsets the ace's own point in the subtraction below, so PointsLeft counts just the
            // fives, the ten and the jack. A trick of A, v, 10 and 7 is worth 7 points to its
            // winner but lowers PointsLeft by 6.
            if (ps.TableCard[i] == 14) ++ps.PointsLeft;
            // The point for rank 1 goes to the side that plays it, whoever wins the trick. It
            // isn't in TablePoints, so it is neither counted twice nor taken off PointsLeft.
            if (ps.TableCard[i] == 1) (s % 2 == 0 ? result.vi : result.de) += 1;
        }
        ps.PointsLeft = static_cast<std::int16_t>(ps.PointsLeft - trick);
        (winner % 2 == 0 ? result.vi : result.de) += trick;
        // The engine sees the new totals before the next lead, since some rules depend on how
        // close the defence is to beating the bid.
        ps.PointsTakenVi = static_cast<std::int16_t>(result.vi);
        ps.PointsTakenDe = static_cast<std::int16_t>(result.de);
        // The winner leads the next trick, and both fields have to name it, since a trick counts
        // as finished when they meet again.
        ps.SeatToMove = ps.TrickLeader = winner;
        ps.ClearTable();
        ++ps.RoundNo;
        // Done last, after the whole trick is recorded, so the next leader is judged against the
        // trumps that are really still out.
        ps.RecomputeHighestUnplayed();
    }
    return result;
}

}  // namespace

// The two spellings are meant to be the same rules, so for the same seed each decision has to
// match. If a keyword were read differently in one of them, the order of plays would part at the
// first rule it affects.
TEST(PlayShippedRules, WholeDealsInBothSpellingsPlayTheSameTrumpsWithoutAMessage) {
    const QString dir = testenv::tempDir();
    playtest::writeFile(QStringLiteral("Normal.TXT"), shippedRules());
    playtest::writeFile(QStringLiteral("Alternate.TXT"), alternateRules());
    int decisions = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // All four seats read the same file, which puts each seat position through the rules.
        const DealResult normal = playDeal(seed, dir, QStringLiteral("Normal.TXT"), QStringLiteral("Normal.TXT"));
        const DealResult alternate =
            playDeal(seed, dir, QStringLiteral("Alternate.TXT"), QStringLiteral("Alternate.TXT"));
        EXPECT_EQ(normal.plays, alternate.plays);
        // The most a deal can hold: 5 + 5 for the fives, 1 each for the ace, the ten and the jack,
        // and 1 for rank 1. More would mean that a card was scored twice.
        EXPECT_LE(normal.vi + normal.de, 14);
        decisions += normal.decisions;
    }
    // Sixty deals with more than 300 decisions average over five each. This keeps the comparison
    // from passing on deals that broke off early or had hardly any play, where two short lists
    // would also be equal.
    EXPECT_GT(decisions, 300);
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// Each seed is played twice with the rule files swapped between the sides. Both files thus get the
// same cards, holder and bid once each, and a lucky deal doesn't favour either of them.
TEST(PlayShippedRules, TheRulesTakeMorePointsThanTheFirstTrumpDefault) {
    const QString dir = testenv::tempDir();
    playtest::writeFile(QStringLiteral("Rules.TXT"), shippedRules());
    playtest::writeFile(QStringLiteral("Empty.TXT"), "RULE,d0,=,1,EXECUTES,END\n");  // never fires
    // The totals cover 200 seeds and 400 deals. The final check asks for more than 1.4 times the
    // default side's points: 1824 gives 2553 in whole numbers, so 2908 passes with some room for
    // later changes to the rules.
    int rulesSide = 0, defaultSide = 0;
    for (std::uint32_t seed = 100; seed < 300; ++seed) {
        const DealResult a = playDeal(seed, dir, QStringLiteral("Rules.TXT"), QStringLiteral("Empty.TXT"));
        const DealResult b = playDeal(seed, dir, QStringLiteral("Empty.TXT"), QStringLiteral("Rules.TXT"));
        // The rules sit in seats 0 and 2 in the first deal and in seats 1 and 3 in the second, so
        // their points are vi of a and de of b. The next line takes the other two.
        rulesSide += a.vi + b.de;
        defaultSide += a.de + b.vi;
    }
    // Seeded: the rules' side took 2908 points against 1824 when this was written.
    EXPECT_GT(rulesSide, defaultSide * 14 / 10) << rulesSide << " against " << defaultSide;
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}
