#include "dealsim.h"

#include "platform/random.h"
#include "players/dealrules.h"
#include "trialdeal.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kSeats = 4;
constexpr int kLevels = 10;  // bids 5..14

// The seed of the engine's random source for a key: apart from the stream
// the deals are drawn from.
std::uint32_t engineSeed(std::uint32_t seed, std::uint32_t index) {
    std::seed_seq seq{seed, index, 0x5eedu};
    std::uint32_t out = 0;
    seq.generate(&out, &out + 1);
    return out;
}

// Points of the holder's side in a played deal.
int holderPoints(const simdeal::Outcome& o, std::int32_t holder) {
    return dealrules::IsVi(holder) ? o.takenVi : o.takenDe;
}

// Makes values[from..] non-increasing by pooling adjacent violators: the
// closest non-increasing sequence in least squares, equal weights. Each
// level is estimated from its own deals, so neighbouring levels of a hand
// that always makes its bid differ only by noise, and a bid rule looking
// for the highest level above a threshold must not pick a level that only
// looks better by chance.
void MakeNonIncreasing(std::array<double, kLevels>& values, int from) {
    struct Block {
        double sum;
        int count;
    };
    std::vector<Block> blocks;
    for (int i = from; i < kLevels; ++i) {
        blocks.push_back({values[static_cast<std::size_t>(i)], 1});
        while (blocks.size() > 1) {
            const Block& b = blocks.back();
            const Block& a = blocks[blocks.size() - 2];
            if (a.sum / a.count >= b.sum / b.count) break;
            const Block merged{a.sum + b.sum, a.count + b.count};
            blocks.pop_back();
            blocks.back() = merged;
        }
    }
    int i = from;
    for (const Block& b : blocks)
        for (int k = 0; k < b.count; ++k) values[static_cast<std::size_t>(i++)] = b.sum / b.count;
}

}  // namespace

KeyStats SimulateKey(const KeyEntry& key, std::uint32_t seed, std::uint32_t index, int trials,
                     simdeal::DealRunner& runner) {
    platform::Random engineRandom;
    engineRandom.seedFixed(engineSeed(seed, index));
    const platform::Random::ThreadScope randomScope(engineRandom);
    Draw draw(seed, index);
    TrialDealer dealer(key, draw);

    KeyStats s;
    std::array<double, kLevels> eaSum{};
    std::array<double, kLevels> made{};
    std::array<double, kSeats> eauhSum{};
    double sum8 = 0, squares8 = 0;
    auto play = [&](const simdeal::Deal& deal) {
        const simdeal::Outcome o = runner.play(deal);
        ++s.deals;
        s.decisions += o.decisions;
        return holderPoints(o, deal.holder);
    };
    for (int t = 0; t < trials; ++t) {
        // The seat's own deal, played once at every bid: the rules read the
        // bid, and the defence against 14 plays otherwise than against 8.
        simdeal::Deal own = dealer.deal(0, static_cast<std::int16_t>(kLowestBid));
        for (int bid = kLowestBid; bid < kLowestBid + kBidLevels; ++bid) {
            own.bid = static_cast<std::int16_t>(bid);
            const int points = play(own);
            const std::size_t level = static_cast<std::size_t>(bid - 5);
            eaSum[level] += dealrules::HolderNet(points, bid);
            if (points >= bid) made[level] += 1.0;
            // No bid of 5 is ever played: its level is scored from the 6.
            if (bid == kLowestBid) eaSum[0] += dealrules::HolderNet(points, 5);
            if (bid == 8) {
                const double net8 = dealrules::HolderNet(points, 8);
                sum8 += net8;
                squares8 += net8 * net8;
            }
        }
        for (int holder = 1; holder < kSeats; ++holder) {
            const int net = dealrules::HolderNet(play(dealer.deal(holder, kEaUhContract)), kEaUhContract);
            // The holder's net score is the seat's side's when they are partners.
            eauhSum[static_cast<std::size_t>(holder)] += dealrules::SameSide(holder, 0) ? net : -net;
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        s.ea[static_cast<std::size_t>(level)] = eaSum[static_cast<std::size_t>(level)] / trials;
        if (level >= 1) s.p[static_cast<std::size_t>(level)] = made[static_cast<std::size_t>(level)] / trials;
    }
    MakeNonIncreasing(s.ea, 0);
    MakeNonIncreasing(s.p, 1);
    s.eauh[0] = s.ea[static_cast<std::size_t>(kEaUhContract - 5)];
    for (int pos = 1; pos < kSeats; ++pos) s.eauh[static_cast<std::size_t>(pos)] = eauhSum[static_cast<std::size_t>(pos)] / trials;
    const double mean8 = sum8 / trials;
    s.sdAt8 = trials > 1 ? std::sqrt(std::max(0.0, (squares8 - trials * mean8 * mean8) / (trials - 1))) : 0.0;
    return s;
}
