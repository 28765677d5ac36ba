// The VIP panel: the bar, numbers, hint and page for a table of levels and recharge sums (levels
// 0, 1, 12 and 13, two levels at one threshold, a level whose next row is missing), and the
// long-lived panel that hides on closing and recomputes on opening.
#include "support/ScreenTest.h"

#include "data/Player.h"
#include "data/VipLevelConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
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

// The strip of thirteen pages shows through the frame's window only: page 2, right of the frame
// while page 1 shows, draws nothing on the screen.
TEST_F(VipPanelTest, ThePagesOutsideTheFrameDrawNothing) {
    auto* vip = ctr->openPanel<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    run(0.5f);
    ASSERT_EQ(vip->getPage(), 0);
    eng::Node* second = vip->getPageOf(2);
    ASSERT_NE(second, nullptr);
    // Its first bullet, on the screen.
    const eng::Vec2 bullet = second->convertToWorldSpace(eng::Vec2(70, 275));
    ASSERT_LT(bullet.x, 1270);
    eng::Renderer renderer;
    const eng::Color4B shown = renderer.renderScene(scene).pixelAt(bullet);
    second->setVisible(false);
    const eng::Color4B hidden = renderer.renderScene(scene).pixelAt(bullet);
    EXPECT_TRUE(shown.r == hidden.r && shown.g == hidden.g && shown.b == hidden.b && shown.a == hidden.a);
}

// A finger on the pager drags the strip; more than 15 points pages by one and snaps, less leaves
// the strip where the finger last moved it; the ends stop the paging and a touch outside pages nothing.
TEST_F(VipPanelTest, TheFingerPagesTheStrip) {
    auto* vip = ctr->openPanel<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    run(0.5f);
    eng::ui::ScrollView* pager = vip->getPager();
    const eng::Vec2 middle = pager->convertToWorldSpace(eng::Vec2(459, 187));
    const eng::Vec2 outside = pager->convertToWorldSpace(eng::Vec2(459, 400));
    const struct {
        const char* what;
        int fromPage;
        bool inPager;
        float dx;
        int page;
        float offset; // where the strip rests
    } cases[] = {
        {"left: the next page", 3, true, -40, 4, -920 * 4},
        {"right: the previous page", 3, true, 40, 2, -920 * 2},
        {"a short drag stays where the finger last moved it", 3, true, -12, 3, -920 * 3 - 6},
        {"past the first page", 0, true, 60, 0, 0},
        {"past the last page", 12, true, -60, 12, -920 * 12},
        {"begun outside the pager", 3, false, -60, 3, -920 * 3},
    };
    eng::EventDispatcher* touches = director->getEventDispatcher();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vip->showPage(c.fromPage, false);
        const eng::Vec2 from = c.inPager ? middle : outside;
        touches->injectTouchBegan(1, from);
        touches->injectTouchMoved(1, from + eng::Vec2(c.dx / 2, 0));
        if (c.inPager) {
            EXPECT_FLOAT_EQ(pager->getContentOffset().x, -920.f * static_cast<float>(c.fromPage) + c.dx / 2);
        }
        touches->injectTouchEnded(1, from + eng::Vec2(c.dx, 0));
        run(0.5f);
        EXPECT_EQ(vip->getPage(), c.page);
        EXPECT_FLOAT_EQ(pager->getContentOffset().x, c.offset);
        EXPECT_EQ(vip->getPrevArrow()->isVisible(), c.page > 0);
        EXPECT_EQ(vip->getNextArrow()->isVisible(), c.page < 12);
    }
}

// The level in the sheet's digits (";" without a level, grey icon), the pictures of the three
// highest tiers on the bar and the plates, the page digits and the avatar framed for each page.
TEST_F(VipPanelTest, TheLevelIsDrawnInTheDigitSheetAndTheTiersByTheirPictures) {
    Player* me = Player::currentPlayer();
    auto frameOf = [](eng::Sprite* s) { return s->getSpriteFrame()->getName(); };
    auto* vip = ctr->openPanel<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    eng::Label* level = vip->getLevelL();
    ASSERT_NE(level->getCharMapTexture(), nullptr);
    EXPECT_EQ(level->getCharMapTexture()->getName(), tmp.path() + "vipLevel.png");
    EXPECT_EQ(level->getCharMapCell(), eng::Size(24, 35));
    EXPECT_EQ(level->getString(), ";");
    EXPECT_EQ(frameOf(vip->getVipIcon()), "vipIconGrayInVip.png");

    const struct {
        int recharge;
        const char* digits;
        const char* tier;
    } levels[] = {{30000, "6", nullptr}, {60000, "", "vipLevel_ss.png"}, {65000, "", "vipLevel_sss.png"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.recharge);
        vip->deactivate();
        run(0.5f);
        me->setRechargeCom(l.recharge * 100);
        ctr->openPanel<VipLayer>(UILK_VipLayer);
        EXPECT_EQ(frameOf(vip->getVipIcon()), "vipIconInVip.png");
        EXPECT_EQ(level->isVisible(), l.tier == nullptr);
        if (!l.tier) {
            EXPECT_EQ(level->getString(), l.digits);
        }
        auto* tier = find<eng::Sprite>("vipTier", vip);
        EXPECT_EQ(tier != nullptr, l.tier != nullptr);
        if (tier && l.tier) {
            EXPECT_EQ(frameOf(tier), l.tier);
        }
    }

    for (int page : {3, 10, 11, 13}) {
        SCOPED_TRACE(page);
        eng::Node* p = vip->getPageOf(page);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(find("vipAvatar", p), nullptr);
        eng::Node* mark = find("vipPlateLevel", p);
        ASSERT_NE(mark, nullptr);
        if (page <= 10) {
            auto* digits = dynamic_cast<eng::Label*>(mark);
            ASSERT_NE(digits, nullptr);
            EXPECT_EQ(digits->getString(), std::to_string(page));
            EXPECT_NE(digits->getCharMapTexture(), nullptr);
        } else {
            auto* picture = dynamic_cast<eng::Sprite*>(mark);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(frameOf(picture), page == 11 ? "vipLevel_s.png" : "vipLevel_sss.png");
        }
    }
}

} // namespace
