/*
 * Keeps a per-player daily tally in the device's key-value store, as a time stamp and a number.
 * mayLaunch and countAttempt both ask sameDay first and go through startDay when the day has
 * changed, so the time and the number are restarted together.
 */
#include "crab/CrabDailyLimit.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Clock.h"
#include "engine/services/UserDefault.h"

namespace {
const char* const kLastTime = "lastCatchCrabTime";
const char* const kCount = "hasCatchCrabTime";

// (years since 1900) x 1000 + day of the year, of a Unix second in local time.
long dayNumber(time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // The factor 1000 leaves room for days 0 to 365, so two dates never share a number: 1 February
    // 2024 gives 124 x 1000 + 31 = 124031.
    return static_cast<long>(local.tm_year) * 1000 + local.tm_yday;
}

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
} // namespace

std::string CrabDailyLimit::keyOf(const char* name) {
    char key[64];
    std::snprintf(key, sizeof key, "%d-%s", Player::currentPlayer()->getUserId(), name);
    return key;
}

int CrabDailyLimit::maxPerDay() {
    const std::string& value = SCList::getConfigByName("CatchCrabMaxTime")->scValue;
    if (value.empty()) return kDefaultMax;
    // The leading digits (none read as 0), held to what an int keeps.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    return n > 2147483647LL ? 2147483647 : (n < 0 ? 0 : static_cast<int>(n));
}

bool CrabDailyLimit::sameDay() {
    // With nothing stored the time reads as 0, which falls in 1970 or 1969 by time zone and so
    // does not match a present-day clock.
    const double last = store()->getDoubleForKey(keyOf(kLastTime), 0.0);
    return dayNumber(static_cast<time_t>(last)) == dayNumber(static_cast<time_t>(eng::Clock::nowSeconds()));
}

void CrabDailyLimit::startDay(int n) {
    store()->setDoubleForKey(keyOf(kLastTime), static_cast<double>(eng::Clock::nowSeconds()));
    store()->setIntegerForKey(keyOf(kCount), n);
}

int CrabDailyLimit::count() { return store()->getIntegerForKey(keyOf(kCount), 0); }

bool CrabDailyLimit::mayLaunch() {
    const int max = maxPerDay();
    if (sameDay()) return count() <= max;
    startDay(0);
    return true;
}

void CrabDailyLimit::countAttempt() {
    if (sameDay()) {
        store()->setIntegerForKey(keyOf(kCount), count() + 1);
    } else {
        startDay(1);
    }
}
