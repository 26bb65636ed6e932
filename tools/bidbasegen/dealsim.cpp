#include "dealsim.h"

#include "platform/random.h"
#include "players/dealrules.h"
#include "trialdeal.h"

#include <algorithm>
#include <cmath>
#include <random>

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
    auto play = [&](std::int32_t holder, int bid) {
        const simdeal::Outcome o = runner.play(dealer.deal(holder, static_cast<std::int16_t>(bid)));
        ++s.deals;
        s.decisions += o.decisions;
        return holderPoints(o, holder);
    };
    for (int t = 0; t < trials; ++t) {
        const int own = play(0, kLowestBid + t % kBidLevels);
        for (int level = 0; level < kLevels; ++level) {
            eaSum[static_cast<std::size_t>(level)] += dealrules::HolderNet(own, level + 5);
            if (own >= level + 5) made[static_cast<std::size_t>(level)] += 1.0;
        }
        const double net8 = dealrules::HolderNet(own, 8);
        sum8 += net8;
        squares8 += net8 * net8;
        eauhSum[0] += dealrules::HolderNet(own, kEaUhContract);
        for (int holder = 1; holder < kSeats; ++holder) {
            const int net = dealrules::HolderNet(play(holder, kEaUhContract), kEaUhContract);
            // The holder's net score is the seat's side's when they are partners.
            eauhSum[static_cast<std::size_t>(holder)] += dealrules::SameSide(holder, 0) ? net : -net;
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        s.ea[static_cast<std::size_t>(level)] = eaSum[static_cast<std::size_t>(level)] / trials;
        if (level >= 1) s.p[static_cast<std::size_t>(level)] = made[static_cast<std::size_t>(level)] / trials;
    }
    for (int pos = 0; pos < kSeats; ++pos) s.eauh[static_cast<std::size_t>(pos)] = eauhSum[static_cast<std::size_t>(pos)] / trials;
    const double mean8 = sum8 / trials;
    s.sdAt8 = trials > 1 ? std::sqrt(std::max(0.0, (squares8 - trials * mean8 * mean8) / (trials - 1))) : 0.0;
    return s;
}
