#include "trialdeal.h"

#include <algorithm>

namespace {

constexpr int kSeats = 4;
constexpr int kHand = simdeal::kDealt;
constexpr int kRest = 52 - kHand;  // cards not in the seat's hand
constexpr int kTrumps = 14;
constexpr int kPlain = 52 - kTrumps;

// Card number (face index * 4 + suit index) of trump rank r (1..14) when
// suit s (0 clubs, 1 diamonds, 2 hearts, 3 spades) is trump: rank 5 the
// suit's own five, rank 4 the five of the other suit of its colour.
std::int16_t trumpCard(int r, int s) {
    int face = 0;
    int suit = s;
    switch (r) {
    case 14: face = 0; break;
    case 1: face = 1; break;
    case 2: face = 2; break;
    case 3: face = 3; break;
    case 4: face = 4; suit = 3 - s; break;  // clubs and spades, diamonds and hearts
    case 5: face = 4; break;
    default: face = r - 1; break;          // 6..13: the 6 .. K
    }
    return static_cast<std::int16_t>(face * 4 + suit);
}

bool isTrumpCard(std::int16_t nr, int s) {
    const int suit = nr % 4, face = nr / 4;
    return suit == s || (face == 4 && suit == 3 - s);
}

// Nine-card hands, of the 43 cards outside the seat's hand of which `trumps`
// are trumps, holding exactly k trumps.
std::uint64_t handsWith(int trumps, int k) {
    auto choose = [](int n, int r) {
        if (r < 0 || r > n) return std::uint64_t{0};
        std::uint64_t v = 1;
        for (int i = 1; i <= r; ++i) v = v * static_cast<std::uint64_t>(n - r + i) / static_cast<std::uint64_t>(i);
        return v;
    };
    return choose(trumps, k) * choose(kRest - trumps, kHand - k);
}

}  // namespace

simdeal::Deal TrialDealer::deal(std::int32_t holder, std::int16_t bid) {
    simdeal::Deal d;
    const int suit = draw_.below(4);
    d.trump = 1 << suit;
    d.bid = bid;
    d.holder = holder;

    // The seat: its trumps, then plain cards drawn from the 38.
    const std::uint16_t mine = pickHolding();
    std::array<std::int16_t, kPlain> plain{};
    std::array<std::int16_t, kTrumps> trumpsOut{};
    int nPlain = 0, nOut = 0, nMine = 0;
    for (std::int16_t nr = 0; nr < 52; ++nr)
        if (!isTrumpCard(nr, suit)) plain[static_cast<std::size_t>(nPlain++)] = nr;
    for (int r = 1; r <= kTrumps; ++r) {
        if ((mine >> r) & 1u) d.hands[0][static_cast<std::size_t>(nMine++)] = trumpCard(r, suit);
        else trumpsOut[static_cast<std::size_t>(nOut++)] = trumpCard(r, suit);
    }
    for (int i = 0; nMine < kHand; ++i) {  // a partial shuffle of the plain cards
        const int j = i + draw_.below(kPlain - i);
        std::swap(plain[static_cast<std::size_t>(i)], plain[static_cast<std::size_t>(j)]);
        d.hands[0][static_cast<std::size_t>(nMine++)] = plain[static_cast<std::size_t>(i)];
    }
    const int plainUsed = kHand - (kTrumps - nOut);

    // The 43 other cards in random order.
    std::array<std::int16_t, kRest> rest{};
    int n = 0;
    for (int i = 0; i < nOut; ++i) rest[static_cast<std::size_t>(n++)] = trumpsOut[static_cast<std::size_t>(i)];
    for (int i = plainUsed; i < kPlain; ++i) rest[static_cast<std::size_t>(n++)] = plain[static_cast<std::size_t>(i)];
    for (int i = kRest - 1; i > 0; --i) std::swap(rest[static_cast<std::size_t>(i)], rest[static_cast<std::size_t>(draw_.below(i + 1))]);
    if (holder > 0) dealStrongFirst(rest, nOut, suit);

    // Seats in turn from the holder (or seat 1) take nine cards each; the
    // last 16 are the deck.
    int pos = 0;
    const int first = holder > 0 ? holder : 1;
    for (int k = 0; k < kSeats - 1; ++k) {
        const int seat = 1 + (first - 1 + k) % (kSeats - 1);
        for (int c = 0; c < kHand; ++c) d.hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(c)] = rest[static_cast<std::size_t>(pos++)];
    }
    for (int c = 0; c < simdeal::kStock; ++c) d.stock[static_cast<std::size_t>(c)] = rest[static_cast<std::size_t>(pos++)];
    d.dealer = draw_.below(kSeats);
    return d;
}

std::uint16_t TrialDealer::pickHolding() {
    std::uint64_t x = draw_.below(key_.totalWeight);
    for (const TrumpHolding& h : key_.holdings) {
        if (x < h.weight) return h.ranks;
        x -= h.weight;
    }
    return key_.holdings.back().ranks;
}

// Reorders the shuffled cards so that the first nine hold k trumps, k drawn
// with the weight of the hands holding k (k >= kHolderTrumps); the trumps
// and the plain cards keep their shuffled order otherwise.
void TrialDealer::dealStrongFirst(std::array<std::int16_t, kRest>& cards, int trumpsOut, int suit) {
    std::uint64_t total = 0;
    for (int k = kHolderTrumps; k <= kHand; ++k) total += handsWith(trumpsOut, k);
    if (total == 0) return;  // fewer than four trumps out (never with nine-card hands)
    std::uint64_t x = draw_.below(total);
    int want = kHolderTrumps;
    for (; want < kHand; ++want) {
        const std::uint64_t w = handsWith(trumpsOut, want);
        if (x < w) break;
        x -= w;
    }
    std::array<std::int16_t, kRest> out{};
    std::array<bool, kRest> used{};
    int n = 0, trumps = 0, plain = 0;
    for (int i = 0; i < kRest && n < kHand; ++i) {
        const bool isTrump = isTrumpCard(cards[static_cast<std::size_t>(i)], suit);
        if (isTrump ? trumps < want : plain < kHand - want) {
            out[static_cast<std::size_t>(n++)] = cards[static_cast<std::size_t>(i)];
            used[static_cast<std::size_t>(i)] = true;
            (isTrump ? trumps : plain)++;
        }
    }
    for (int i = 0; i < kRest; ++i)
        if (!used[static_cast<std::size_t>(i)]) out[static_cast<std::size_t>(n++)] = cards[static_cast<std::size_t>(i)];
    cards = out;
}
