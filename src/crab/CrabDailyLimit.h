#pragma once
// The device's count of the crab attempts reported today, kept per player in the key-value store
// ("<user id>-lastCatchCrabTime": the Unix second that opened the day's count,
// "<user id>-hasCatchCrabTime": the attempts reported on that day), and the day's maximum from the
// server switch "CatchCrabMaxTime" (99999 when the switch has no value). Days are local calendar
// days of the engine's wall clock.
#include <string>

class CrabDailyLimit {
public:
    static constexpr int kDefaultMax = 99999;

    static int maxPerDay();
    // The launch check: false when today's count is above the maximum (a count equal to it still
    // passes). A new day (or none stored yet) restarts the count at 0.
    static bool mayLaunch();
    // A hooked crab is reported: today's count goes up by one; a new day starts at 1.
    static void countAttempt();
    // Today's count as stored.
    static int count();

    static std::string keyOf(const char* name);

private:
    // Whether the stored day is the current local day.
    static bool sameDay();
    static void startDay(int count);
};
