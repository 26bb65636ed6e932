/*
 * Builds a random position at the start of trick play and moves it on one turn at a time.
 * DealRandom turns the dealt cards into trump ranks; plain cards drop out there, so a finished
 * hand is only a set of ranks 1 to 14. PlayTurn then changes that play state and those hands in
 * place. The chance comes from the caller's Rng, so the same seed gives the same deal only while
 * the order of the draws is kept.
 */
#include "tools/pimc/randomdeal.h"

#include "players/dealrules.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace pimc {

namespace {

constexpr int kCards = 52;
constexpr int kDealt = 9;
constexpr int kHandSize = dealrules::kHandSize;

// Trump rank of a card (face index * 4 + suit index; A 0, 2 1 .. K 12) when
// the suit of index trump is named; 0 for a plain card. The five of the
// other suit of the same colour (clubs with spades, diamonds with hearts)
// is a trump too.
int TrumpRank(int card, int trump) {
    const int face = card / 4;
    const int suit = card % 4;
    // Suits of one colour have indices that add up to 3. With trump 0, card 16 (face 4, suit 0)
    // gets rank 5, card 19 (face 4, suit 3) gets rank 4 and card 17 is plain.
    const bool fiveOfColour = face == 4 && suit == 3 - trump;
    if (suit != trump && !fiveOfColour) return 0;
    if (face == 0) return 14;                 // ace
    if (face <= 3) return face;               // 2, 3, 4 -> 1, 2, 3
    if (face == 4) return suit == trump ? 5 : 4;
    return face + 1;                          // 6 .. K -> 6 .. 13
}

RankSet TrumpsOf(const std::vector<int>& cards, int trump) {
    RankSet t;
    for (int c : cards)
        if (const int r = TrumpRank(c, trump); r > 0) t.set(static_cast<std::size_t>(r));
    return t;
}

// The seat that names trump and its suit: the longest trump holding of the
// nine cards, the points held breaking ties, then the seat after the dealer.
void NameTrump(const std::array<std::vector<int>, 4>& dealt, std::int32_t dealer, std::int32_t& holder, int& trump) {
    int bestScore = -1;
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t seat = (dealer + k) % 4;
        for (int suit = 0; suit < 4; ++suit) {
            const RankSet t = TrumpsOf(dealt[static_cast<std::size_t>(seat)], suit);
            int points = 0;
            for (int r = 1; r <= 14; ++r)
                if (t.test(static_cast<std::size_t>(r))) points += dealrules::CardPoints(static_cast<std::int16_t>(r));
            // The count weighs a hundred so that it decides before the points: four trumps with 1
            // point make 401 and beat three with 11, which make 311.
            const int score = static_cast<int>(t.count()) * 100 + points;
            // Strictly greater keeps the first of equal holdings. Starting from -1, the first
            // holding looked at is accepted, so holder and trump are set whatever was dealt.
            if (score > bestScore) {
                bestScore = score;
                holder = seat;
                trump = suit;
            }
        }
    }
}

void Kill(PlayState& ps, const RankSet& killed) {
    for (int r = 1; r <= 14; ++r)
        if (killed.test(static_cast<std::size_t>(r))) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
}

}  // namespace

RandomDeal DealRandom(Rng& rng) {
    RandomDeal d;
    std::array<int, kCards> deck{};
    for (int i = 0; i < kCards; ++i) deck[static_cast<std::size_t>(i)] = i;
    // Fisher-Yates: the draw includes i itself, hence the + 1, because a card must be able to stay
    // where it is for all orders to be equally likely.
    for (int i = kCards - 1; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[rng.below(static_cast<std::uint64_t>(i) + 1)]);
    d.dealer = static_cast<std::int32_t>(rng.below(4));
    std::array<std::vector<int>, 4> dealt;
    std::size_t next = 0;
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < kDealt; ++i) dealt[static_cast<std::size_t>((d.dealer + k) % 4)].push_back(deck[next++]);
    int trump = 0;
    NameTrump(dealt, d.dealer, d.holder, trump);

    PlayState& ps = d.ps;
    ps.ResetForNewDeal();
    // The seats share one deck through next, so their order decides who gets which cards. A seat
    // showing 4 trumps draws two cards, plain ones counting too; a seat showing 8 draws none. Only
    // 16 cards remain after the deal, fewer than the 18 that three seats without trumps would
    // want.
    for (int k = 1; k <= 3; ++k) {
        const auto seat = static_cast<std::size_t>((d.dealer + k) % 4);
        RankSet t = TrumpsOf(dealt[seat], trump);
        const auto shown = static_cast<int>(t.count());
        ps.CardsBeforeBuying[seat] = static_cast<std::int16_t>(shown);
        ps.TrumpsMine[seat] = ps.TrumpsKnown[seat] = static_cast<float>(shown);
        // Buy back up to six; the deck may run out.
        for (int i = shown; i < kHandSize && next < deck.size(); ++i)
            if (const int r = TrumpRank(deck[next++], trump); r > 0) t.set(static_cast<std::size_t>(r));
        RankSet killed;
        d.hands[seat] = ToHand(dealrules::KeepSix(t, &killed));
        Kill(ps, killed);
    }
    const auto dealerSeat = static_cast<std::size_t>(d.dealer);
    std::vector<int> dealerCards = dealt[dealerSeat];
    while (next < deck.size()) dealerCards.push_back(deck[next++]);
    const RankSet t = TrumpsOf(dealerCards, trump);
    // This count includes what the dealer took from the deck, unlike those of the other seats.
    // With six or fewer nothing has to be given up, so -1 stands in place of a count.
    if (t.count() > static_cast<std::size_t>(kHandSize)) {
        ps.CardsBeforeBuying[dealerSeat] = static_cast<std::int16_t>(t.count());
        ps.TrumpsMine[dealerSeat] = ps.TrumpsKnown[dealerSeat] = static_cast<float>(t.count());
    } else {
        ps.CardsBeforeBuying[dealerSeat] = -1;
        ps.TrumpsKnown[dealerSeat] = 0;
    }
    RankSet killed;
    d.hands[dealerSeat] = ToHand(dealrules::KeepSix(t, &killed));
    Kill(ps, killed);
    ps.ResetForPlayStart(d.holder);
    return d;
}

bool PlayTurn(PlayState& ps, Deal& hands, std::int16_t card) {
    const auto me = static_cast<std::size_t>(ps.SeatToMove);
    if (card == 0) {
        ps.SeatFolded[me] = PlayState::True;
    } else {
        // The card leaves the hand first, so that rest holds only what remains after the play.
        hands[me] = static_cast<Hand>(hands[me] & ~Bit(card));
        ps.RecordCardPlayed(card);
        RankSet rest;
        for (int r = 1; r <= 14; ++r)
            if ((hands[me] & Bit(r)) != 0) rest.set(static_cast<std::size_t>(r));
        ps.NoteWithoutZavro(card, rest);
    }
    ps.TableCard[me] = card;
    ps.TablePoints[me] = dealrules::CardPoints(card);
    ps.SeatToMove = (ps.SeatToMove + 1) % 4;
    if (ps.SeatToMove != ps.TrickLeader) return true;
    ps.SaveRoundHighest();
    const dealrules::TrickOutcome trick = dealrules::ScoreTrick(ps.TableCard, ps.TablePoints);
    // An empty trick returns before CompleteTrick, so it is never booked as a trick won.
    if (trick.empty) return false;
    dealrules::CompleteTrick(ps, trick);
    return true;
}

}  // namespace pimc
