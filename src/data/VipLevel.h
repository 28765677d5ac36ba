#pragma once
// The VIP level that a recharge sum reaches, one rule for every screen that reads the server's
// money push: the highest level from 13 down to 1 whose row of the VIP table exists and whose
// threshold (Recharge, in yuan, times 100) is at most the sum in fen; failing that, level 1 for a
// sum above 2999 fen; failing that, the level the player has. All comparisons are unsigned.
#include <cstdint>

class VipLevel {
public:
    static constexpr int kHighest = 13;
    // The sum above which level 1 is given even without a row that admits it.
    static constexpr uint32_t kLevelOneFloor = 2999;

    static int fromRecharge(uint32_t rechargeFen, int currentLevel);
};
