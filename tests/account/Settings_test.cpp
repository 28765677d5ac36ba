// The settings panel and the language chooser: sliders dragged to their ends and stored, the
// stay-on switch kept across a restart, the feedback text, the account switch back to the title's
// account login; the language editions with this build's first and without its button.
#include <gtest/gtest.h>

#include "account/AccountTest.h"
#include "account/LanguageSwitchPanel.h"
#include "account/SetPanel.h"
#include "data/ChangeLanguageConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatformAPI.h"
#include "support/LaunchFixture.h"

using namespace fh_test;

namespace {

class SettingsTest : public AccountRoadTest {
protected:
    void SetUp() override {
        AccountRoadTest::SetUp();
        ctr()->setScreenSize();
        eng::Director::getInstance()->runWithScene(ctr()->getUIScene());
    }
    static SetPanel* openSettings() {
        auto* panel = dynamic_cast<SetPanel*>(ctr()->openNewPanel(UILK_SetPanel));
        fake::stepFrames(20);
        return panel;
    }
    // A drag along the effect bar's row from x0 to x1 (content points).
    static void drag(SetPanel* p, float y, float x0, float x1) {
        eng::Node* content = p->getContentNode();
        eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(1, content->convertToWorldSpace(eng::Vec2(x0, y)));
        events->injectTouchMoved(1, content->convertToWorldSpace(eng::Vec2((x0 + x1) / 2, y)));
        events->injectTouchEnded(1, content->convertToWorldSpace(eng::Vec2(x1, y)));
    }
};

TEST_F(SettingsTest, SlidersMoveToTheTouchWithinTheirBarsAndStoreTheirVolume) {
    SetPanel* p = openSettings();
    ASSERT_NE(p, nullptr);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    const float left = p->getBarLeft(), width = p->getBarWidth();
    ASSERT_GT(width, 0);
    // Beyond the right end: full volume, the knob at the end plus 5.
    drag(p, 450, left + width / 2, left + width + 200);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.f);
    EXPECT_FLOAT_EQ(p->getEffectKnob()->getPositionX(), left + width + 5);
    EXPECT_FLOAT_EQ(eng::UserDefault::getInstance()->getFloatForKey("effectVol", 0), 1.f);
    // A quarter of the music bar.
    drag(p, 370, left + width / 2, left + width / 4);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(p->getMusicBar()->getPercentage(), 25.f);
    EXPECT_FLOAT_EQ(eng::UserDefault::getInstance()->getFloatForKey("musicVol", 0), 0.25f);
    // A touch away from both bars moves nothing, and the panel stays open.
    drag(p, 600, left, left + width);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.f);
    EXPECT_TRUE(p->isActivate());
}

TEST_F(SettingsTest, TheStayOnSwitchSurvivesARestartAndFeedbackNamesThePlayer) {
    SetPanel* p = openSettings();
    EXPECT_TRUE(p->getIsStayOn()); // a fresh install
    tapNode(namedNode(p, "stayOn"));
    EXPECT_FALSE(p->getIsStayOn());
    p->deactivate();
    fake::stepFrames(20);
    eng::UserDefault::destroyInstance();
    EXPECT_FALSE(openSettings()->getIsStayOn());

    Player* me = Player::currentPlayer();
    me->setUserId(7);
    me->setNickName("abc");
    me->setAccount("abcd");
    EXPECT_EQ(SetPanel::feedbackText(), "abc,abcd,7," + PlatformAPI::GetSourVersion() + ".118");
}

TEST_F(SettingsTest, SwitchingAccountGoesBackToTheTitleWithTheAccountLogin) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
    title()->deactivate();
    SetPanel* p = openSettings();
    tapNode(namedNode(p, "switchAccount"));
    fake::stepFrames(20);
    EXPECT_TRUE(title()->isActivate());
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isActivate());
    EXPECT_EQ(ctr()->getLayerByKey(UILK_SetPanel), nullptr);
}

TEST_F(SettingsTest, TheLanguageChooserListsThisBuildsEditionFirstWithoutItsButton) {
    const struct {
        int id, channel;
        const char *name, *url;
    } rows[] = {{1, 200, "English", "https://en.example/"},
                {2, 118, "中文", "https://cn.example/"},
                {3, 300, "Other", "javascript:alert(1)"}};
    for (const auto& r : rows) {
        auto* row = new ChangeLanguageConfig();
        row->clId = r.id;
        row->channelId = r.channel;
        row->clName = r.name;
        row->clUrl = r.url;
        ChangeLanguageList::SharedChangeLanguageList()->adopt(row);
    }
    auto* title = ctr()->panelAt<TitleLayer>(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    title->languageTouched(nullptr);
    LanguageSwitchPanel* chooser = nullptr;
    for (eng::Node* n : ctr()->getUIScene()->getChildren())
        if (auto* c = dynamic_cast<LanguageSwitchPanel*>(n)) chooser = c;
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isActivate());
    // Rows by height, top first: this build's edition, then the first row in its place, then the
    // rest; only this build's has no button. Three rows do not scroll.
    std::vector<std::pair<float, LangyageItem*>> items;
    for (eng::Node* n : chooser->getContainer()->getChildren())
        if (auto* item = dynamic_cast<LangyageItem*>(n)) items.emplace_back(n->getPositionY(), item);
    std::sort(items.rbegin(), items.rend());
    ASSERT_EQ(items.size(), 3u);
    const char* names[] = {"中文", "English", "Other"};
    const float ys[] = {303, 182, 61};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].second->getNameLabel()->getString(), names[i]);
        EXPECT_FLOAT_EQ(items[i].first, ys[i]);
        EXPECT_EQ(items[i].second->getMenu()->isVisible(), i != 0);
    }
    EXPECT_FALSE(chooser->getScrollView()->isTouchEnabled());
}

} // namespace
