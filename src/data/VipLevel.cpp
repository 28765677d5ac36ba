#include "data/VipLevel.h"

#include "data/VipLevelConfig.h"

int VipLevel::fromRecharge(uint32_t rechargeFen, int currentLevel) {
    for (int level = kHighest; level >= 1; --level) {
        const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level);
        if (!row || row->Recharge < 0) continue;
        if (static_cast<uint64_t>(row->Recharge) * 100u <= rechargeFen) return level;
    }
    if (rechargeFen > kLevelOneFloor) return 1;
    return currentLevel;
}
