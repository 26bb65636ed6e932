#pragma once
// The one random source of the program: shuffle, pacing and the percentages
// of the rule files all draw from it. The program seeds it from the clock;
// a test or a benchmark seeds it once and from then on clock seeding is
// ignored, so a seeded run is reproducible end to end.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static Random& instance();

    // Seeds from the clock unless a fixed seed has been set.
    void seedFromClock();
    // Fixes the seed: every later seedFromClock() is ignored.
    void seedFixed(std::uint32_t seed);
    // Drops a fixed seed (the next seedFromClock() takes the clock again).
    void releaseFixed() { fixed_ = false; }
    bool isFixed() const { return fixed_; }

    // Uniform integer in [lo, hi], both included; lo when hi < lo.
    int uniformInt(int lo, int hi);
    // Uniform in [0, 1), as the toolkit's Rnd.
    double rnd();

private:
    std::mt19937 engine_{12345u};
    bool fixed_ = false;
};

}  // namespace platform
