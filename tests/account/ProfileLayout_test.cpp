// The own profile as it is built, without a hall: the game-info rows and their separators with the
// lottery row shown or hidden by "isShowPlayerInfo", and the head background's VIP frame with the
// decorations of its level.
#include "shell/ShellTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/MyInfoLayer.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "support/PictureFixtures.h"

using namespace fh_test;

namespace {

class ProfileLayoutTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : {"line_FP.png", "vipLevel_13_1.png", "vipLevel_13_2.png", "vipLevel_tx_hongguang.png",
                                 "vipLevel_tx_languang.png", "vipLevel_tx_sanjiao.png", "vipFrame_big.png"}) {
            addPlaceholderFrame(name, 40, 40);
        }
        addPlaceholderFrame("bigHIBgB.png", 180, 240);
        addPlaceholderFrame("changeHeadIcon.png", 60, 30);
        for (int i = 0; i <= 5; ++i) addPlaceholderFrame("vipLevel_bigFrame_tx" + std::to_string(i) + ".png", 40, 40);
        for (int level : {5, 11, 12, 13}) {
            auto* row = new VipLevelConfig();
            row->VipLevel = level;
            row->PhotoFrame = {"vipFrame_big.png"};
            VipLevelList::getInstance()->adopt(row);
        }
    }
    MyInfoLayer* build(const char* showPlayerInfo) {
        SCList::getConfigByName("isShowPlayerInfo")->scValue = showPlayerInfo;
        MyInfoLayer* profile = MyInfoLayer::create();
        EXPECT_NE(profile, nullptr);
        if (profile) scene->addChild(profile);
        return profile;
    }
    // The heights of the shown separators of the game-info box, top first.
    static std::vector<float> shownSeparators(MyInfoLayer* profile) {
        std::vector<float> ys;
        collect(profile->getGameInfoNode(), ys);
        std::sort(ys.rbegin(), ys.rend());
        return ys;
    }
    static void collect(eng::Node* node, std::vector<float>& ys) {
        for (eng::Node* child : node->getChildren()) {
            if (child->getName() == "separator" && child->isVisible()) ys.push_back(child->getPositionY());
            collect(child, ys);
        }
    }
    // The title labels of the game-info box by text, with their heights when shown.
    static float titleY(MyInfoLayer* profile, const std::string& text) {
        float y = -1;
        find(profile->getGameInfoNode(), text, y);
        return y;
    }
    static void find(eng::Node* node, const std::string& text, float& y) {
        for (eng::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label && label->getString() == text && label->isVisible()) y = label->getPositionY();
            find(child, text, y);
        }
    }
    // The pictures of the decorations directly on `node`, sorted.
    static std::vector<std::string> decorations(eng::Node* node) {
        std::vector<std::string> names;
        for (eng::Node* child : node->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(child);
            if (s && s->getName() == "decoration") names.push_back(s->getPictureName());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(ProfileLayoutTest, TheLotteryRowAndItsSeparatorGoWithIsShowPlayerInfoZero) {
    struct Case {
        const char* value;
        std::vector<float> separators;
        float lottery, charm, gift;
    };
    for (const Case& c :
         {Case{"1", {261, 211, 161, 111, 61}, 130, 80, 30}, Case{"0", {261, 211, 161, 111}, -1, 130, 80}}) {
        SCOPED_TRACE(c.value);
        MyInfoLayer* profile = build(c.value);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(shownSeparators(profile), c.separators);
        EXPECT_EQ(titleY(profile, "等级:"), 280);
        EXPECT_EQ(titleY(profile, "奖券:"), c.lottery);
        EXPECT_EQ(titleY(profile, "魅力:"), c.charm);
        EXPECT_EQ(titleY(profile, "礼物:"), c.gift);
        EXPECT_EQ(profile->getGameLabel(4)->getPositionY(), c.charm);
        EXPECT_EQ(profile->getGameLabel(3)->isVisible(), c.lottery > 0);
        profile->removeFromParent();
    }
}

TEST_F(ProfileLayoutTest, TheVipFrameCarriesTheDecorationsOfItsLevel) {
    const std::string sparkle = "vipLevel_bigFrame_tx0.png", glow = "vipLevel_tx_hongguang.png",
                      triangle = "vipLevel_tx_sanjiao.png";
    struct Case {
        int level;
        std::vector<std::string> direct; // sorted
    };
    const Case cases[] = {
        {5, {sparkle}},
        {11, {sparkle, triangle, triangle, triangle, triangle}},
        {12, {sparkle, glow, glow, glow, glow, triangle, triangle, triangle, triangle}},
        {13, {sparkle, "vipLevel_13_1.png", "vipLevel_13_2.png", "vipLevel_13_2.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MyInfoLayer* profile = build("1");
        ASSERT_NE(profile, nullptr);
        eng::Sprite* background = profile->getHeadBackground();
        profile->setHeadFrame(c.level);
        EXPECT_EQ(background->getPictureName(), "vipFrame_big.png");
        EXPECT_EQ(background->getPosition(), eng::Vec2(-15, -10));
        std::vector<std::string> direct = c.direct;
        std::sort(direct.begin(), direct.end());
        EXPECT_EQ(decorations(background), direct);
        // Framed again (a save after the opening), the decorations are not doubled.
        profile->setHeadFrame(c.level);
        EXPECT_EQ(decorations(background), direct);
        profile->removeFromParent();
    }

    // Level 13's glows sit on the crown pieces: one on the top piece, one on each side piece.
    MyInfoLayer* profile = build("1");
    ASSERT_NE(profile, nullptr);
    profile->setHeadFrame(13);
    const eng::Size size = profile->getHeadBackground()->getContentSize();
    for (eng::Node* piece : profile->getHeadBackground()->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(piece);
        if (!s || s->getName() != "decoration") continue;
        if (s->getPictureName() == "vipLevel_13_1.png") {
            EXPECT_EQ(s->getPosition(), eng::Vec2(size.width / 2, size.height - 20));
            EXPECT_EQ(decorations(s), std::vector<std::string>{"vipLevel_tx_languang.png"});
        } else if (s->getPictureName() == "vipLevel_13_2.png") {
            EXPECT_EQ(s->getPosition().x, s->isFlippedX() ? 17 : size.width - 17);
            EXPECT_EQ(decorations(s), std::vector<std::string>{glow});
        }
    }

    // A level without a row leaves the plain background.
    MyInfoLayer* plain = build("1");
    ASSERT_NE(plain, nullptr);
    plain->setHeadFrame(7);
    EXPECT_EQ(plain->getHeadBackground()->getPictureName(), "bigHIBgB.png");
    EXPECT_TRUE(decorations(plain->getHeadBackground()).empty());
}
