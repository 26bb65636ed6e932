/*
 * Chooses between the calling thread's installed source and one shared static, and draws from the
 * chosen object's own engine.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {

namespace {
thread_local Random* t_threadSource = nullptr;
}  // namespace

Random& Random::instance() {
    if (t_threadSource != nullptr) return *t_threadSource;
    static Random r;
    return r;
}

// The old pointer is saved before the new one is set, so nested scopes must end in reverse order.
Random::ThreadScope::ThreadScope(Random& source) : previous_(t_threadSource) { t_threadSource = &source; }

Random::ThreadScope::~ThreadScope() { t_threadSource = previous_; }

void Random::seedFromClock() {
    if (fixed_) return;
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the 32 bits kept.
    engine_.seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

void Random::seedFixed(std::uint32_t seed) {
    engine_.seed(seed);
    fixed_ = true;
}

int Random::uniformInt(int lo, int hi) {
    // The distribution requires lo <= hi; this exit also consumes no draw.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi);
    return d(engine_);
}

double Random::rnd() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(engine_);
}

}  // namespace platform
