#include "dealsim.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kSeats = 4;
constexpr int kHand = 9;
constexpr int kKeep = 6;
constexpr int kRest = 52 - kHand;  // cards not in the seat's hand
constexpr int kTotalPoints = 14;
// Trumps dealt at least to a seat other than the seat itself that holds the
// contract (EaUH).
constexpr int kHolderTrumps = 4;

// A portable draw from [0, n): the same numbers on every standard library.
class Draw {
public:
    Draw(std::uint32_t seed, std::uint32_t index) {
        std::seed_seq seq{seed, index};
        gen_.seed(seq);
    }
    // Lemire's multiply-and-shift with rejection for 32-bit ranges, plain
    // rejection for wider ones: unbiased and fully specified.
    std::uint64_t below(std::uint64_t n) {
        if (n <= UINT32_MAX) return below32(static_cast<std::uint32_t>(n));
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        for (;;) {
            const std::uint64_t v = (static_cast<std::uint64_t>(gen_()) << 32) | gen_();
            if (v < limit) return v % n;
        }
    }

private:
    std::uint32_t below32(std::uint32_t n) {
        std::uint64_t m = static_cast<std::uint64_t>(gen_()) * n;
        auto low = static_cast<std::uint32_t>(m);
        if (low < n) {
            const std::uint32_t floor = static_cast<std::uint32_t>(-n) % n;
            while (low < floor) {
                m = static_cast<std::uint64_t>(gen_()) * n;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    std::mt19937 gen_;
};

// A seat's trumps as a bit set of ranks 1..14.
using Trumps = std::uint16_t;

bool has(Trumps t, int r) { return (t >> r) & 1u; }

// Ranks given up first when a seat holds more than six trumps (the fives,
// 2, 10, J and A never are).
constexpr std::array<int, 8> kKillOrder = {2, 3, 6, 7, 8, 9, 12, 13};
// Order in which a seat that cannot win the trick gives a card.
constexpr std::array<int, 14> kGiveOrder = {1, 2, 3, 6, 7, 8, 9, 12, 13, 11, 10, 14, 4, 5};

Trumps killSurplus(Trumps t) {
    int excess = std::popcount(t) - kKeep;
    for (int r : kKillOrder) {
        if (excess <= 0) break;
        if (has(t, r)) {
            t = static_cast<Trumps>(t & ~(1u << r));
            --excess;
        }
    }
    return t;
}

int points(int r) {
    switch (r) {
    case 4:
    case 5: return 5;
    case 10:
    case 11:
    case 14: return 1;
    default: return 0;
    }
}

int choose(Trumps t, int best) {
    const int top = std::bit_width(static_cast<unsigned>(t)) - 1;
    if (top > best) return top;
    for (int r : kGiveOrder)
        if (has(t, r)) return r;
    return top;
}

// Plays the deal out with `leader` leading the first trick; the points of
// side 0 (seats 0 and 2).
int playOut(std::array<Trumps, kSeats> hands, int leader) {
    int side0 = 0;
    for (;;) {
        int best = 0, winner = -1, trick = 0;
        for (int k = 0; k < kSeats; ++k) {
            const int seat = (leader + k) % kSeats;
            if (hands[seat] == 0) continue;
            const int card = choose(hands[seat], best);
            hands[seat] = static_cast<Trumps>(hands[seat] & ~(1u << card));
            if (card == 1) {
                if (seat % 2 == 0) ++side0;
            } else {
                trick += points(card);
            }
            if (card > best) {
                best = card;
                winner = seat;
            }
        }
        if (winner < 0) return side0;
        if (winner % 2 == 0) side0 += trick;
        leader = winner;
    }
}

// Net score of the holder's side: its score minus the other side's.
int holderNet(int holderPoints, int bid) {
    const int other = kTotalPoints - holderPoints;
    return (holderPoints >= bid ? holderPoints : -bid) - other;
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

class Trial {
public:
    Trial(const KeyEntry& key, Draw& draw) : key_(key), draw_(draw) {}

    // Deals and buys; the hands after buying. With a holder above 0 that
    // seat is dealt at least kHolderTrumps trumps (a seat that took the
    // contract in this suit); the seat itself always holds the key.
    std::array<Trumps, kSeats> deal(int holder) {
        const Trumps mine = pickHolding();
        // The 43 other cards in random order: each trump the seat lacks goes
        // to a random free place (a partial shuffle of the places); the
        // other places hold plain cards (0).
        std::array<int, kRest> rest{};
        std::array<int, kRest> places{};
        for (int i = 0; i < kRest; ++i) places[static_cast<std::size_t>(i)] = i;
        int trumpsOut = 0;
        for (int r = 1; r <= 14; ++r) {
            if (has(mine, r)) continue;
            const auto j = trumpsOut + static_cast<int>(draw_.below(static_cast<std::uint64_t>(kRest - trumpsOut)));
            std::swap(places[static_cast<std::size_t>(trumpsOut)], places[static_cast<std::size_t>(j)]);
            rest[static_cast<std::size_t>(places[static_cast<std::size_t>(trumpsOut++)])] = r;
        }
        if (holder > 0) dealStrongFirst(rest, trumpsOut);

        // Seats in turn from the holder (or seat 1) take nine cards each;
        // the last 16 are the deck.
        std::array<Trumps, kSeats> hands{mine, 0, 0, 0};
        int pos = 0;
        const int first = holder > 0 ? holder : 1;
        for (int k = 0; k < kSeats - 1; ++k) {
            const int seat = 1 + (first - 1 + k) % (kSeats - 1);
            for (int c = 0; c < kHand; ++c) hands[seat] = static_cast<Trumps>(hands[seat] | bit(rest[pos++]));
        }

        const int dealer = static_cast<int>(draw_.below(kSeats));
        for (int k = 1; k < kSeats; ++k) {
            const int seat = (dealer + k) % kSeats;
            const int held = std::popcount(hands[seat]);
            if (held > kKeep) {
                hands[seat] = killSurplus(hands[seat]);
                continue;
            }
            for (int b = held; b < kKeep && pos < kRest; ++b)
                hands[seat] = static_cast<Trumps>(hands[seat] | bit(rest[pos++]));
        }
        while (pos < kRest) hands[dealer] = static_cast<Trumps>(hands[dealer] | bit(rest[pos++]));
        hands[dealer] = killSurplus(hands[dealer]);
        return hands;
    }

private:
    static Trumps bit(int r) { return r == 0 ? Trumps{0} : static_cast<Trumps>(1u << r); }

    Trumps pickHolding() {
        std::uint64_t x = draw_.below(key_.totalWeight);
        for (const TrumpHolding& h : key_.holdings) {
            if (x < h.weight) return h.ranks;
            x -= h.weight;
        }
        return key_.holdings.back().ranks;
    }

    // Reorders the shuffled cards so that the first nine hold k trumps, k
    // drawn with the weight of the hands holding k (k >= kHolderTrumps); the
    // trumps and plain cards keep their shuffled order otherwise.
    void dealStrongFirst(std::array<int, kRest>& cards, int trumpsOut) {
        std::uint64_t total = 0;
        for (int k = kHolderTrumps; k <= kHand; ++k) total += handsWith(trumpsOut, k);
        std::uint64_t x = draw_.below(total);
        int want = kHolderTrumps;
        for (; want < kHand; ++want) {
            const std::uint64_t w = handsWith(trumpsOut, want);
            if (x < w) break;
            x -= w;
        }
        std::array<int, kRest> out{};
        std::array<bool, kRest> used{};
        int n = 0, trumps = 0, plain = 0;
        for (int i = 0; i < kRest && n < kHand; ++i) {
            const bool isTrump = cards[static_cast<std::size_t>(i)] != 0;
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

    const KeyEntry& key_;
    Draw& draw_;
};

}  // namespace

KeyStats SimulateKey(const KeyEntry& key, std::uint32_t seed, std::uint32_t index, int trials) {
    Draw draw(seed, index);
    Trial trial(key, draw);
    std::array<double, 10> eaSum{};
    std::array<double, 10> made{};
    std::array<double, 4> eauhSum{};
    for (int t = 0; t < trials; ++t) {
        const int side0 = playOut(trial.deal(0), 0);
        for (int level = 0; level < 10; ++level) {
            eaSum[static_cast<std::size_t>(level)] += holderNet(side0, level + 5);
            if (side0 >= level + 5) made[static_cast<std::size_t>(level)] += 1.0;
        }
        eauhSum[0] += holderNet(side0, kEaUhContract);
        for (int holder = 1; holder < kSeats; ++holder) {
            const int ours = playOut(trial.deal(holder), holder);
            const int holderPoints = holder % 2 == 0 ? ours : kTotalPoints - ours;
            const int net = holderNet(holderPoints, kEaUhContract);
            eauhSum[static_cast<std::size_t>(holder)] += holder % 2 == 0 ? net : -net;
        }
    }
    KeyStats s;
    for (int level = 0; level < 10; ++level) {
        s.ea[level] = eaSum[level] / trials;
        if (level >= 1) s.p[level] = made[level] / trials;
    }
    for (int pos = 0; pos < kSeats; ++pos) s.eauh[pos] = eauhSum[pos] / trials;
    return s;
}
