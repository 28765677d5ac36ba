// The VIP level a recharge sum reaches.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/VipLevel.h"
#include "data/VipLevelConfig.h"

namespace {

class VipLevelTest : public fh_test::DataTest {
protected:
    static void row(int level, int rechargeYuan) {
        auto* r = new VipLevelConfig();
        r->VipLevel = level;
        r->Recharge = rechargeYuan;
        VipLevelList::getInstance()->adopt(r);
    }
};

TEST_F(VipLevelTest, TheHighestLevelWhoseRowTheSumReaches) {
    row(1, 50);
    row(2, 100);
    row(5, 1000);  // rows 3 and 4 missing
    row(12, -1);   // a negative threshold never qualifies
    row(13, 100000);
    const struct {
        uint32_t fen;
        int current, level;
    } cases[] = {
        {0, 3, 3},            // nothing reached: the level stays
        {2999, 0, 0},         // below both the row of level 1 and the floor
        {3000, 0, 1},         // above the floor, below the row of level 1
        {5000, 0, 1},         // the row of level 1
        {99999, 0, 2},        // levels 3 and 4 have no rows
        {100000, 0, 5},
        {10000000, 0, 13},
        {0xFFFFFFFFu, 0, 13},  // unsigned
    };
    for (const auto& c : cases) EXPECT_EQ(VipLevel::fromRecharge(c.fen, c.current), c.level) << c.fen;
}

} // namespace
