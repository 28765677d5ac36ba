#pragma once
// The VIP level that a player's cumulative recharge earns, by the rows of the VIP table. Every
// screen that learns a new recharge sum (the money push 45010 and its readers) asks here.
#include <cstdint>

class VipLevel {
public:
    static constexpr int kHighest = 13;
    // A recharge above this many fen earns level 1 even when no row of the table admits it.
    static constexpr uint32_t kLevelOneFloorFen = 2999;

    // The highest level L from 13 down to 1 whose VIP row exists and whose Recharge (in yuan)
    // times 100 is at most `rechargeFen`; failing that, level 1 when the recharge is above 2999
    // fen; failing that, `current`: a recharge that reaches no level leaves the level as it was.
    static int fromRecharge(uint32_t rechargeFen, int current);
};
