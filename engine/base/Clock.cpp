#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace eng {

namespace {
std::atomic<bool> g_manual{false};
std::atomic<int64_t> g_manualMs{0};

int64_t realMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// xorshift32: small, fast and reproducible from one seed.
// One xorshift state for every thread; a draw replaces it in one compare-and-swap, so draws from
// two threads never return the same number, and a draw costs a few instructions, not a lock.
std::atomic<uint32_t> g_state{2463534242u};
} // namespace

int64_t Clock::nowMillis() { return g_manual ? g_manualMs.load() : realMillis(); }

void Clock::setMillis(int64_t ms) {
    g_manualMs = ms;
    g_manual = true;
}

void Clock::advanceMillis(int64_t deltaMs) {
    if (!g_manual) setMillis(realMillis());
    g_manualMs += deltaMs;
}

void Clock::useRealTime() { g_manual = false; }

bool Clock::isManual() { return g_manual; }

std::tm Clock::localTime() {
    std::time_t t = static_cast<std::time_t>(nowMillis() / 1000);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Random::seed(uint32_t s) {
    // Small seeds (1, 2, 3...) would start xorshift in nearly the same place, so the seed is
    // first spread over all 32 bits (a murmur-style finaliser; never 0, which xorshift cannot leave).
    uint32_t x = s + 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    g_state.store(x ? x : 2463534242u, std::memory_order_relaxed);
}

uint32_t Random::next() {
    uint32_t old = g_state.load(std::memory_order_relaxed);
    uint32_t x;
    do {
        x = old;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
    } while (!g_state.compare_exchange_weak(old, x, std::memory_order_relaxed));
    return x;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

float Random::unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }

} // namespace eng
