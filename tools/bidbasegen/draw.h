#pragma once
// A portable draw from [0, n) over std::mt19937 seeded from (seed, index):
// the same numbers on every standard library, so the deals of a key do not
// depend on the library the generator was built with.

#include <cstdint>
#include <random>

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
    int below(int n) { return static_cast<int>(below(static_cast<std::uint64_t>(n))); }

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
