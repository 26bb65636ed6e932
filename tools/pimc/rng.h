#pragma once
// A small seeded random source of our own (SplitMix64): the standard
// library's distributions differ between implementations, and a game must
// replay exactly wherever it runs.

#include <cstdint>

namespace pimc {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A uniform number in 0 .. n-1 (n > 0), without the bias of a plain modulo.
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
        std::uint64_t x = next();
        while (x >= limit) x = next();
        return x % n;
    }

    // The seed of one decision: the player's seed and its decision number
    // mixed, so neighbouring decisions do not share a stream.
    static std::uint64_t mix(std::uint64_t seed, std::uint64_t counter) {
        Rng r(seed ^ (counter * 0xD1B54A32D192ED03ull));
        return r.next();
    }

private:
    std::uint64_t state_;
};

}  // namespace pimc
