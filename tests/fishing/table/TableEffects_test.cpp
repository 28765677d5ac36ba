// The table-wide effects: the skill overlay, the shakes, the scene change that wipes the new
// background in and replaces every fish, the boss warning and its caption, the background with its
// decorations and the bubbles.
#include "TableFixture.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/TroopConfig.h"
#include "engine/base/Clock.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/msg/TableMsgs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kMe = 7001;

// The table is built but not opened here; tests that need it open call openAt themselves. Kind 5
// is registered for the fish made by addFish and for the troop of the scene change.
class TableEffectsTest : public fh_test::TableFixture<> {
protected:
    TableEffectsTest() : TableFixture(kMe, fh_test::Store::Scratch) {}

    void SetUp() override {
        TableFixture::SetUp();
        buildTable();
        fh_test::addFishKind(5, 2, 60, 40, 100, 60);
        audio()->clearCalls();
    }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    // The table's children of a kind.
    template <class T>
    std::vector<T*> childrenOf() const {
        // Results keep the table's child order, which the scene change test relies on to tell the
        // left half from the right.
        std::vector<T*> out;
        for (eng::Node* n : table->getChildren()) {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        }
        return out;
    }
    std::vector<eng::Sprite*> picturesNamed(const std::string& name) const { return fh_test::picturesOn(table, name); }
    FishSprite* addFish(int id) {
        FishSprite* f = FishSprite::createFish(5, 0, id);
        f->setPosition({300, 300});
        table->addFish(f);
        return f;
    }
    // Goes through the table's message dispatch, not a direct call. A failed ASSERT in this helper
    // returns from the helper only, so the calling test would run on.
    void switchScene(uint16_t sceneId) {
        NetCmd_SwitchScene m;
        m.sceneId = sceneId;
        const fh_test::fake::Bytes body = fh_test::bodyOf(m);
        MsgParam p{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
        ASSERT_TRUE(table->onMessage(NetCmd_SwitchScene::kId, p));
    }
    // The window's centre, where the table stands at rest.
    eng::Vec2 centre() const {
        const eng::Size win = director->getWinSize();
        return {win.width / 2, win.height / 2};
    }
    // Seconds of game time in frames of 0.025 s.
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds / 0.025f))); }
};

TEST_F(TableEffectsTest, SkillOverlayShowsTwoMirroredHalvesOnceAndFadesThemOut) {
    openAt(3);
    table->closeJiNengScreenEffect(); // none shown: nothing
    table->showJiNengScreenEffect();
    table->showJiNengScreenEffect(); // the first pair goes
    // Two and not four: the second call removes the first pair at once instead of letting it fade.
    ASSERT_EQ(picturesNamed("cannonAniBg.png").size(), 2u);
    eng::Sprite* left = table->getSkillOverlayLeft();
    eng::Sprite* right = table->getSkillOverlayRight();
    EXPECT_FALSE(left->isFlippedX());
    EXPECT_TRUE(right->isFlippedX());
    // The left half is held by the middle of its right edge and the right half by the middle of
    // its left edge.
    EXPECT_EQ(left->getAnchorPoint(), eng::Vec2(1, 0.5f));
    EXPECT_EQ(right->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(left->getLocalZOrder(), 9);
    wait(0.2f);
    EXPECT_NEAR(left->getOpacity(), 125, 3); // pulsing
    table->closeJiNengScreenEffect();
    // The table forgets the pair as soon as it is closed, although the sprites stay on it until
    // their short fade is over.
    EXPECT_EQ(table->getSkillOverlayLeft(), nullptr);
    wait(0.15f);
    EXPECT_TRUE(picturesNamed("cannonAniBg.png").empty());
}

TEST_F(TableEffectsTest, ShakesStartFromTheCentreAndEndThere) {
    openAt(3);
    // Starts off centre on purpose: the shake must put the table back first, or it would swing
    // round, and end at, the wrong place.
    table->setPosition(centre() + eng::Vec2(33, -4));
    table->shakeScreen();
    EXPECT_EQ(table->getPosition(), centre());
    wait(0.09f);
    EXPECT_NE(table->getPosition(), centre());
    table->shakeScreen(); // the second stops the first and starts again from the centre
    EXPECT_EQ(table->getPosition(), centre());
    EXPECT_NE(table->getActionByTag(999), nullptr);
    wait(2);
    EXPECT_EQ(table->getPosition(), centre());
    EXPECT_EQ(table->getActionByTag(999), nullptr);

    table->playDPZDEffect();
    EXPECT_EQ(fh_test::effectsNamed("freeze"), 1);
    // A single frame of 0.03 s brings the table to the end of the first move, where its height can
    // be compared exactly.
    step(1, 0.03f); // the first move
    EXPECT_FLOAT_EQ(table->getPositionY(), centre().y + 7);
    wait(2);
    EXPECT_EQ(table->getPosition(), centre());

    // Each later shake plays from its first move again, whichever ran before.
    for (float first : {10.0f, 7.0f, 10.0f}) {
        // The first vertical move tells the shakes apart: 10 for shakeScreen, 7 for
        // playDPZDEffect.
        if (first == 10)
            table->shakeScreen();
        else
            table->playDPZDEffect();
        step(1, 0.03f);
        EXPECT_FLOAT_EQ(table->getPositionY(), centre().y + first);
        // After the first shakeScreen only 0.09 s have passed, so playDPZDEffect starts over a
        // shake still running. The 2 s after it let it finish, and the third shake starts from
        // rest.
        wait(first == 10 ? 0.06f : 2);
    }
    wait(2);
    EXPECT_EQ(table->getPosition(), centre());
    EXPECT_EQ(table->getActionByTag(999), nullptr);
}

TEST_F(TableEffectsTest, SceneChangeWipesTheBackgroundInAndReplacesEveryFish) {
    // Scene 7: one troop of two fish starting at once.
    fh_test::addSceneTroop(7, 70, {701, 702}, 5);
    // A hidden table must go through the same change without starting the music, and the crash
    // check must return to its earlier value, not simply be turned on.
    struct Case {
        const char* what;
        bool visible;
        bool crashCheckBefore;
    } cases[] = {{"shown", true, true}, {"hidden", false, true}, {"check off before", true, false}};
    for (const Case& c : cases) {
        openAt(3);
        // Leaves 90 and 91 as the only old fish, so the final id list shows that both were
        // replaced.
        table->clearFishVector();
        addFish(90);
        addFish(91);
        table->setVisible(c.visible);
        table->setIsCrashCheckOn(c.crashCheckBefore);
        audio()->clearCalls();
        switchScene(7);
        EXPECT_EQ(audio()->getCalls("playBackgroundMusic").empty(), !c.visible) << c.what;
        // Shooting and the crash check are both off from the moment the message is handled until
        // the wave has passed.
        EXPECT_FALSE(table->getIsShotEnabled()) << c.what;
        EXPECT_FALSE(table->getIsCrashCheckOn()) << c.what;
        std::vector<eng::ProgressTimer*> halves = childrenOf<eng::ProgressTimer>();
        ASSERT_EQ(halves.size(), 2u) << c.what;
        EXPECT_EQ(halves[0]->getLocalZOrder(), 3);
        // The halves fill one after the other, from the right: after a second the right one is
        // complete while the left is still under 20 percent.
        wait(1.0f); // the right half is in, the left one on its way
        EXPECT_FLOAT_EQ(halves[1]->getPercentage(), 100) << c.what;
        EXPECT_LT(halves[0]->getPercentage(), 20) << c.what;

        const float wave = table->getWaterWaveS()->getContentSize().width;
        // The wave travels 350 a second and has to cross the screen and its own width. With a
        // screen of 1280 and a wave of 200, say, that is 1480 / 350, about 4.2 s. The second
        // already waited comes on top.
        wait((table->getTableScreenSize().width + wave) / 350 + 0.1f);
        EXPECT_TRUE(childrenOf<eng::ProgressTimer>().empty()) << c.what;
        EXPECT_TRUE(table->getIsShotEnabled()) << c.what;
        EXPECT_EQ(table->getIsCrashCheckOn(), c.crashCheckBefore) << c.what;
        std::vector<int> ids;
        for (FishSprite* f : table->getFishVector()) ids.push_back(f->getFishID());
        EXPECT_EQ(ids, (std::vector<int>{701, 702})) << c.what;
        // Each case gets a fresh table, so no fish, visibility or crash check setting carries over
        // into the next.
        table->deactivate();
        buildTable();
    }

    // A second change while the wave runs: the check comes back as it was before the first.
    openAt(3);
    table->setIsCrashCheckOn(true);
    switchScene(7);
    wait(1.0f);
    switchScene(7);
    // The second change finds the check already off. If it stored that as the value to restore,
    // the check would stay off for good after the wave.
    EXPECT_FALSE(table->getIsCrashCheckOn());
    wait((table->getTableScreenSize().width + table->getWaterWaveS()->getContentSize().width) / 350 + 0.1f);
    EXPECT_TRUE(table->getIsCrashCheckOn());
    EXPECT_TRUE(table->getIsShotEnabled());
}

TEST_F(TableEffectsTest, BossWarningShowsItsOverlayAndBannerAndEndsItsSound) {
    openAt(3);
    // The argument ends up as the banner's tag and also decides which boss name its caption shows.
    table->showBossComingAni(21);
    EXPECT_EQ(fh_test::effectsNamed("warningBoss"), 1);
    eng::Sprite* overlay = table->getBossWarningOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    ASSERT_EQ(picturesNamed("bosslaixiFontBg.png").size(), 1u);
    eng::Sprite* banner = picturesNamed("bosslaixiFontBg.png")[0];
    EXPECT_EQ(banner->getTag(), 21);
    wait(2.0f); // in, and its caption shown with the boss's name
    EXPECT_EQ(banner->getPosition(),
              eng::Vec2(table->getTableScreenSize().width / 2, table->getTableScreenSize().height / 2));
    int names = 0;
    for (eng::Node* n : banner->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        // The null test comes first because a child need not be a sprite; the result adds 1 for
        // each match.
        names += s && s->getPictureName() == "font_boss_jc.png";
    }
    EXPECT_EQ(names, 1);

    // A second arrival reuses the overlay: hidden 4.1 s after the last arrival.
    table->showBossComingAni(30);
    EXPECT_EQ(table->getBossWarningOverlay(), overlay);
    // The first arrival alone would have hidden the overlay at 4.1 s. That it is still visible at
    // 4.3 s shows that the second arrival, at 2.0 s, moved the hiding to 6.1 s.
    wait(2.3f); // 4.3 s after the first
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(picturesNamed("bosslaixiFontBg.png").size() == 1u); // the first banner has gone
    // The single stop belongs to the first arrival's warning; the second one's is still to come.
    EXPECT_EQ(audio()->getCalls("stopEffect").size(), 1u);
    eng::Sprite* second = picturesNamed("bosslaixiFontBg.png")[0];
    EXPECT_EQ(second->getTag(), 30);
    // Tag 30 names no boss: only the two side pictures.
    int pictures = 0;
    for (eng::Node* n : second->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (!s) continue;
        EXPECT_EQ(s->getPictureName().find("font_boss_"), std::string::npos);
        pictures += s->getPictureName() == "blxFontIRcon.png";
    }
    EXPECT_EQ(pictures, 2);
    // Now 6.3 s after the first arrival, past the 6.1 s. The overlay is hidden but stays the
    // table's child, ready to be reused.
    wait(2.0f);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getParent(), table);
}

TEST_F(TableEffectsTest, BackgroundIsBuiltOnceWithItsDecorations) {
    table->changeLayerBg();
    table->changeLayerBg();
    const std::vector<eng::Sprite*> backgrounds = picturesNamed("gameBg1_l.png");
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0], table->getBackgroundSprite());
    EXPECT_EQ(backgrounds[0]->getLocalZOrder(), -1);
    int decorations = 0;
    // A decoration is recognised by its running actions, so a child that stands still would not be
    // counted.
    for (eng::Node* n : backgrounds[0]->getChildren()) decorations += n->getNumberOfRunningActions() > 0;
    EXPECT_EQ(decorations, 5);
}

TEST_F(TableEffectsTest, BubblesRiseTurnedToTheCentreAndLeaveWhenDone) {
    const std::string plist = eng::FileUtils::getInstance()->getWritablePath() + "seabubles.plist";
    // Emitting for 0.3 s with particles that live exactly 0.2 s means an emitter is spent after
    // 0.5 s, well inside the 0.75 s waited at the end. The file is written before the table is
    // opened, so that it is there when the first emitter is made.
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>duration</key><real>0.3</real><key>maxParticles</key><integer>4</integer>"
        "<key>particleLifespan</key><real>0.2</real><key>particleLifespanVariance</key><real>0</real>"
        "</dict></plist>\n",
        plist));
    openAt(3);
    step(1);
    std::vector<eng::ParticleSystem*> emitters = childrenOf<eng::ParticleSystem>();
    // No bubbles come with the first frame; the first emitter appears during the following half
    // second.
    ASSERT_TRUE(emitters.empty());
    wait(0.5f);
    emitters = childrenOf<eng::ParticleSystem>();
    ASSERT_EQ(emitters.size(), 1u);
    const eng::Size s = table->getTableScreenSize();
    const eng::Vec2 p = emitters[0]->getPosition();
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, s.width);
    const double dx = s.width / 2 - p.x, dy = s.height / 2 - p.y;
    // atan of a quotient cannot tell opposite directions apart, so the base angle depends on the
    // side. From 100 left of and 100 below the centre, dx = dy = 100 gives 270 - 45 = 225; from
    // 100 right and 100 below it gives 90 + 45 = 135.
    const double expected = (dx >= 0 ? 270.0 : 90.0) - std::atan(dy / dx) * 180 / 3.141592653589793;
    EXPECT_NEAR(emitters[0]->getRotation(), expected, 1e-3);
    // Keeps the emitter alive after the table drops it, so the missing parent can be checked.
    // Later emitters may have appeared by then, so this one is followed by pointer.
    eng::RefPtr<eng::ParticleSystem> first(emitters[0]);
    wait(0.75f);
    EXPECT_EQ(first->getParent(), nullptr);
}

} // namespace
