// The VIP level a recharge earns: the highest row of the VIP table the recharge reaches, level 1
// from 3000 fen on, and otherwise the level the player had.
#include "DataTest.h"

#include "data/VipLevel.h"
#include "data/VipLevelConfig.h"

using namespace fh_test;

namespace {

class VipLevelTest : public DataTest {
protected:
    static void row(int level, int rechargeYuan) {
        auto* r = new VipLevelConfig();
        r->VipLevel = level;
        r->Recharge = rechargeYuan;
        VipLevelList::getInstance()->adopt(r);
    }
};

TEST_F(VipLevelTest, TheHighestRowTheRechargeReachesIsTheLevel) {
    // Levels 1, 2, 3 and 13 have rows; the others are missing; level 12's threshold is negative.
    row(1, 50);
    row(2, 100);
    row(3, 500);
    row(12, -1);
    row(13, 20000000);
    struct Case {
        uint32_t fen;
        int current, level;
    };
    const Case cases[] = {
        {0, 4, 4},            // no level reached: unchanged
        {2999, 4, 4},         // below level 1's 5000 and not above 2999
        {3000, 0, 1},         // above 2999: level 1 without its row's threshold
        {5000, 0, 1},         // exactly level 1's threshold
        {10000, 0, 2},        // exactly level 2's
        {49999, 9, 2},        // the level may fall back to what the table gives
        {50000, 0, 3},        // level 3; the missing levels and the negative threshold give nothing
        {2000000000u, 0, 13}, // 20000000 yuan in fen: the top level, no overflow on the way
        {4294967295u, 0, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VipLevel::fromRecharge(c.fen, c.current), c.level) << c.fen << " fen from level " << c.current;
    }
}

TEST_F(VipLevelTest, WithoutATableOnlyTheLevelOneFloorCounts) {
    EXPECT_EQ(VipLevel::fromRecharge(2999, 6), 6);
    EXPECT_EQ(VipLevel::fromRecharge(3000, 6), 1);
}

} // namespace
