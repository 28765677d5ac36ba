// The VIP panel: the bar, numbers, hint and page for a table of levels and recharge sums (levels
// 0, 1, 12 and 13, two levels at one threshold, a level whose next row is missing), and the
// long-lived panel that hides on closing and recomputes on opening.
#include "support/ScreenTest.h"

#include "data/Player.h"
#include "data/VipLevelConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "rewards/VipLayer.h"

using namespace fh_test;

namespace {

class VipPanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // 5000 yuan a level; levels 5 and 6 share a threshold; level 9 has no row.
        for (int level = 1; level <= 13; ++level) {
            if (level == 9) continue;
            auto* row = new VipLevelConfig();
            row->VipLevel = level;
            row->Recharge = level == 6 ? 25000 : 5000 * level;
            row->StatusPlate = "plate.png";
            row->Desc1 = "d1";
            row->Desc2 = "a#b";
            row->Desc7 = "再充值#x#元升级";
            VipLevelList::getInstance()->adopt(row);
        }
    }
};

TEST_F(VipPanelTest, TheBarForEachLevel) {
    const struct Case {
        const char* what;
        int userType;
        int rechargeYuan;
        int level, page;
        float percent;
        int have, need;
        bool topUp;
    } cases[] = {
        {"level 0, nothing recharged", 0, 0, 0, 0, 0, 0, 5000, true},
        {"level 0 above 2999 yuan: level 1", 0, 3000, 1, 0, 0, -2000, 5000, true},
        {"level 1 half way", 0, 7500, 1, 0, 50, 2500, 5000, true},
        {"level 12", 0, 62000, 12, 11, 40, 2000, 5000, true},
        {"level 13", 0, 70000, 13, 12, 100, 5000, 5000, false},
        {"two levels at one threshold: full, no division", 5, 0, 5, 4, 100, -25000, 0, true},
        {"the next level's row is missing: empty", 0, 40000, 8, 7, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VipProgress p = VipLayer::progressFor(c.userType, c.rechargeYuan * 100);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.page, c.page);
        EXPECT_FLOAT_EQ(p.percent, c.percent);
        EXPECT_EQ(p.have, c.have);
        EXPECT_EQ(p.need, c.need);
        EXPECT_EQ(p.topUpShown, c.topUp);
    }
    EXPECT_EQ(VipLayer::progressFor(0, 0).hint, "再充值5000元，马上成为VIP1,永久享用专属特权。");
    EXPECT_EQ(VipLayer::progressFor(0, 750000).hint, "再充值2500元升级");
}

TEST_F(VipPanelTest, ThePanelStaysUnderItsKeyAndRecomputesOnOpening) {
    Player* me = Player::currentPlayer();
    me->setUserType(13);
    me->setRechargeCom(7000000);
    auto* vip = ctr->openPanel<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPage(), 12);
    EXPECT_FALSE(vip->getNextArrow()->isVisible());
    EXPECT_FALSE(vip->getTopUpBtn()->isVisible());
    EXPECT_EQ(vip->getPageOf(9), nullptr);
    EXPECT_NE(vip->getPageOf(13), nullptr);
    vip->deactivate();
    run(0.5f);
    EXPECT_FALSE(vip->isVisible());
    EXPECT_EQ(ctr->getLayerByKey(UILK_VipLayer), vip);
    me->setUserType(0);
    me->setRechargeCom(0);
    ASSERT_EQ(ctr->openPanel<VipLayer>(UILK_VipLayer), vip);
    EXPECT_TRUE(vip->isVisible());
    EXPECT_EQ(vip->getPage(), 0);
    EXPECT_EQ(vip->getProgressL()->getString(), "0/5000");
    EXPECT_TRUE(vip->getTopUpBtn()->isVisible());
    EXPECT_FALSE(vip->getPrevArrow()->isVisible());
    vip->showPage(20, false);
    EXPECT_EQ(vip->getPage(), 12);
}

} // namespace
