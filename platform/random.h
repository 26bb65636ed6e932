#pragma once
// The one random source of the program: shuffle, pacing and the percentages
// of the rule files all draw from it. The program seeds it from the clock;
// a test or a benchmark seeds it once and from then on clock seeding is
// ignored, so a seeded run is reproducible end to end.
//
// A tool that plays deals on several threads gives each thread a source of
// its own (ThreadScope): while the scope is alive, instance() on that thread
// is the scope's source, so each thread's draws depend only on how that
// source was seeded, never on what the other threads draw. The game never
// installs one.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    // This thread's source while a ThreadScope is alive on it, else the
    // program's one source.
    static Random& instance();

    // Makes source the random source of the calling thread for the scope's
    // life (not owned); scopes nest, the innermost counts.
    class ThreadScope {
    public:
        explicit ThreadScope(Random& source);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

    private:
        Random* previous_;
    };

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
