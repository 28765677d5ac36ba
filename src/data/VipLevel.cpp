#include "data/VipLevel.h"

#include "data/VipLevelConfig.h"

int VipLevel::fromRecharge(uint32_t rechargeFen, int current) {
    for (int level = kHighest; level >= 1; --level) {
        const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level);
        // A negative threshold admits nobody, as the unsigned comparison of the recharge has it.
        if (row && row->Recharge >= 0 && static_cast<int64_t>(row->Recharge) * 100 <= rechargeFen) return level;
    }
    if (rechargeFen > kLevelOneFloorFen) return 1;
    return current;
}
