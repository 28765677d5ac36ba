#pragma once
// Sums and products of numbers a server sends (gold, scores, counts, times) held to what an int
// keeps, instead of overflowing into undefined behaviour.
#include <climits>
#include <cstdint>

inline int saturateToInt(int64_t v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

// An amount the server sends unsigned (gold, diamonds, totals): above INT_MAX it shows INT_MAX.
inline int saturateToInt(uint32_t v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); }

// Truncates toward zero like a cast; NaN gives INT_MAX.
inline int saturateToInt(double v) {
    if (!(v < 2147483648.0)) return INT_MAX;
    if (v <= -2147483649.0) return INT_MIN;
    return static_cast<int>(v);
}
