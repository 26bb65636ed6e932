/*
 * Works out from the play state what the seat to move can infer about the other hands, then counts
 * and produces deals that fit. ReadHiddenHands gives the hidden trumps and each seat's bounds. The
 * DealSampler constructor lists the possible hand sizes with their weights, and Draw and All build
 * deals from that list. Once constructed, the sampler has at least one split, so total_ is above
 * zero and both methods have something to return.
 */
#include "tools/pimc/hiddenhands.h"

#include "players/dealrules.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace pimc {

namespace {

constexpr int kMaxRank = 14;
constexpr int kHandSize = dealrules::kHandSize;

std::uint64_t Binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t c = 1;
    // Multiplying before dividing keeps every step whole, since c is itself a binomial after each
    // one: for 5 over 2 it goes 1, 4, 10.
    for (int i = 1; i <= k; ++i) c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

// The trumps a seat held when play began, at least.
int InitialLower(const PlayState& ps, std::int32_t seat) {
    const auto s = static_cast<std::size_t>(seat);
    const int shown = ps.CardsBeforeBuying[s];
    int lower = shown < 0 ? 0 : std::min(shown, kHandSize);
    const long known = std::lround(ps.TrumpsKnown[s]);
    // TrumpsKnown is rounded and held within a hand's size. It can raise the bound but not lower
    // it: 3 shown and 4.6 known gives 5.
    return std::max(lower, static_cast<int>(std::clamp(known, 0L, static_cast<long>(kHandSize))));
}

}  // namespace

Hand ToHand(const RankSet& ranks) {
    Hand h = 0;
    for (int r = 1; r <= kMaxRank; ++r)
        if (ranks.test(static_cast<std::size_t>(r))) h = static_cast<Hand>(h | Bit(r));
    return h;
}

Position PositionOf(const PlayState& ps, const Deal& hands) {
    Position pos;
    pos.hands = hands;
    pos.leader = ps.TrickLeader;
    pos.toMove = ps.SeatToMove;
    for (std::size_t s = 0; s < 4; ++s) pos.table[s] = ps.TableCard[s];
    return pos;
}

HiddenHands ReadHiddenHands(const PlayState& ps, const RankSet& own) {
    HiddenHands k;
    k.me = ps.SeatToMove;
    Hand gone = 0;
    for (int r = 1; r <= kMaxRank; ++r)
        if (PlayState::isTrue(ps.TrumpPlayed[static_cast<std::size_t>(r)])) gone = static_cast<Hand>(gone | Bit(r));
    // The seat's own hand is what it holds, whatever the play state says.
    k.mine = ToHand(own);
    Hand all = 0;
    for (int r = 1; r <= kMaxRank; ++r) all = static_cast<Hand>(all | Bit(r));
    // Taking out the own trumps here keeps mine and hidden apart, so no trump can be dealt twice.
    k.hidden = static_cast<Hand>(all & ~gone & ~k.mine);
    for (std::int32_t seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (seat == k.me) {
            k.lower[s] = k.upper[s] = std::popcount(static_cast<unsigned>(k.mine));
        } else if (PlayState::isTrue(ps.SeatFolded[s])) {
            k.folded[s] = true;
            k.lower[s] = k.upper[s] = 0;
        } else {
            const int played = std::max<int>(0, ps.TrumpsPlayedBySeat[s]);
            // A seat that showed 4 trumps and has played 2 still holds at least 2. The cut at zero
            // covers a seat that played more than its bound.
            k.lower[s] = std::max(0, InitialLower(ps, seat) - played);
            k.upper[s] = std::max(0, kHandSize - played);
        }
    }
    return k;
}

// Needs me within 0 to 3, as others_ has room for just three seats.
DealSampler::DealSampler(const HiddenHands& hidden) : used_(hidden) {
    int n = 0;
    for (std::int32_t s = 0; s < 4; ++s)
        if (s != hidden.me) others_[static_cast<std::size_t>(n++)] = s;
    for (int r = 1; r <= kMaxRank; ++r)
        if ((hidden.hidden & Bit(r)) != 0) hiddenRanks_[static_cast<std::size_t>(hiddenCount_++)] = r;
    // findSplits rebuilds the list from used_, so it has to run again after each loosening of the
    // bounds.
    if (findSplits()) return;
    for (std::int32_t s : others_) used_.lower[static_cast<std::size_t>(s)] = 0;
    if (findSplits()) return;
    // With no lower bounds and this much room, one unfolded seat can take everything, so the last
    // step is reached only when all three have folded.
    for (std::int32_t s : others_)
        if (!used_.folded[static_cast<std::size_t>(s)]) used_.upper[static_cast<std::size_t>(s)] = hiddenCount_;
    if (findSplits()) return;
    // Nobody can hold them: play on without them.
    used_.hidden = 0;
    hiddenCount_ = 0;
    for (std::int32_t s : others_) used_.lower[static_cast<std::size_t>(s)] = used_.upper[static_cast<std::size_t>(s)] = 0;
    findSplits();
}

bool DealSampler::findSplits() {
    splits_.clear();
    total_ = 0;
    const auto lo = [this](int i) { return used_.lower[static_cast<std::size_t>(others_[static_cast<std::size_t>(i)])]; };
    const auto hi = [this](int i) { return used_.upper[static_cast<std::size_t>(others_[static_cast<std::size_t>(i)])]; };
    const int u = hiddenCount_;
    for (int a = lo(0); a <= std::min(hi(0), u); ++a) {
        for (int b = lo(1); b <= std::min(hi(1), u - a); ++b) {
            const int c = u - a - b;
            if (c < lo(2) || c > hi(2)) continue;
            // Example: 3 trumps with bounds 1-1, 0-2 and 0-2 allow the counts 1,0,2 and 1,1,1 and
            // 1,2,0, weighing 3, 6 and 3, so total_ is 12.
            const std::uint64_t w = Binomial(u, a) * Binomial(u - a, b);
            splits_.push_back({{a, b, c}, w});
            total_ += w;
        }
    }
    return total_ > 0;
}

Deal DealSampler::base() const {
    Deal d{};
    d[static_cast<std::size_t>(used_.me)] = used_.mine;
    return d;
}

Deal DealSampler::Draw(Rng& rng) const {
    // With weights 3, 6 and 3, a pick of 7 passes the first split, leaving 4, and lands in the
    // second. Each split is thus chosen in proportion to its deals.
    std::uint64_t pick = rng.below(total_);
    std::size_t i = 0;
    while (pick >= splits_[i].weight) pick -= splits_[i++].weight;
    // Shuffles a copy, since Draw is const, and then deals it out in blocks of the chosen sizes.
    std::array<int, 14> ranks = hiddenRanks_;
    for (int j = hiddenCount_ - 1; j > 0; --j)
        std::swap(ranks[static_cast<std::size_t>(j)], ranks[rng.below(static_cast<std::uint64_t>(j) + 1)]);
    Deal d = base();
    int next = 0;
    for (std::size_t o = 0; o < 3; ++o) {
        Hand& h = d[static_cast<std::size_t>(others_[o])];
        for (int c = 0; c < splits_[i].counts[o]; ++c) h = static_cast<Hand>(h | Bit(ranks[static_cast<std::size_t>(next++)]));
    }
    return d;
}

std::vector<Deal> DealSampler::All() const {
    std::vector<Deal> deals;
    deals.reserve(static_cast<std::size_t>(total_));
    const Hand hidden = used_.hidden;
    for (const Split& split : splits_) {
        // Every subset of the hidden trumps of the first size, then of the
        // rest for the second; the third seat takes what remains.
        for (unsigned a = hidden;; a = (a - 1) & hidden) {
            if (std::popcount(a) == split.counts[0]) {
                const unsigned rest = hidden & ~a;
                for (unsigned b = rest;; b = (b - 1) & rest) {
                    if (std::popcount(b) == split.counts[1]) {
                        Deal d = base();
                        d[static_cast<std::size_t>(others_[0])] = static_cast<Hand>(a);
                        d[static_cast<std::size_t>(others_[1])] = static_cast<Hand>(b);
                        d[static_cast<std::size_t>(others_[2])] = static_cast<Hand>(rest & ~b);
                        deals.push_back(d);
                    }
                    // Leaving only after zero was handled lets the empty hand count. Going on
                    // would wrap b - 1 round and start again from rest.
                    if (b == 0) break;
                }
            }
            if (a == 0) break;
        }
    }
    return deals;
}

}  // namespace pimc
