#pragma once
// The wall clock and the one random source that game code reads, both settable so tests pin them.
#include <cstdint>
#include <ctime>

namespace eng {

class Clock {
public:
    // Milliseconds since the epoch: real time, or the pinned value after setMillis.
    static int64_t nowMillis();
    static int64_t nowSeconds() { return nowMillis() / 1000; }
    // Pins the clock (manual mode) at the given time.
    static void setMillis(int64_t ms);
    // Moves a pinned clock forward; pins it at real time + delta first when it was running free.
    static void advanceMillis(int64_t deltaMs);
    static void useRealTime();
    static bool isManual();
    // Local calendar time of nowMillis().
    static std::tm localTime();
};

class Random {
public:
    static void seed(uint32_t s);
    static uint32_t next();
    // Inclusive range; lo when hi < lo.
    static int range(int lo, int hi);
    // A float in [0, 1).
    static float unit();
};

} // namespace eng
