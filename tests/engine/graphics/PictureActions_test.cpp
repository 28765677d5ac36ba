// Frame animations, progress and flip actions, stepped frame by frame.
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/FlipActions.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"

using namespace eng;

namespace {

// Runs actions on a sprite or progress timer in fixed time steps and compares what is shown after
// each step. SetUp registers five frames, f0.png to f4.png, and puts a sprite showing f0.png into
// the scene. The tests build animations from those cached frames, and run() starts an action and
// records the sprite's picture name after every step. Since the pictures are told apart by name
// alone, the sheet can be a placeholder without real pixels.
class PictureActionsTest : public fh_test::GraphicsTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, because the scene and the caches used below belong to the
        // fresh engine.
        GraphicsTest::SetUp();
        strict();
        Texture2D* sheet = Texture2D::createPlaceholder("sheet", 256, 64);
        for (int i = 0; i < 5; ++i) {
            // Frames lie side by side, 40 apart; the last spans 160 to 200 and so stays inside the
            // 256 wide sheet.
            SpriteFrame* f = SpriteFrame::createWithTexture(sheet, Rect(i * 40.f, 0, 40, 40));
            SpriteFrameCache::getInstance()->addSpriteFrame(f, "f" + std::to_string(i) + ".png");
        }
        sprite = Sprite::createWithSpriteFrameName("f0.png");
        scene->addChild(sprite);
    }

    // Valid for 0 to 4 only; other numbers were not registered and give null in strict mode.
    SpriteFrame* frame(int i) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName("f" + std::to_string(i) + ".png");
    }

    // The frame shown after each of `frames` steps of `dt`.
    std::vector<std::string> run(Action* action, int frames, float dt) {
        // The action is only started here; the first picture is recorded after one whole step, so
        // shown[0] belongs to time dt and not to time 0.
        sprite->runAction(action);
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            step(1, dt);
            shown.push_back(sprite->getPictureName());
        }
        return shown;
    }

    Sprite* sprite = nullptr;
};

TEST_F(PictureActionsTest, AnimateShowsEachFrameForItsDelayUnitsAndKeepsTheLast) {
    Animation* a = Animation::create();
    a->addFrame(AnimationFrame::create(frame(1), 1));
    a->addFrame(AnimationFrame::create(frame(2), 2));
    a->addFrame(AnimationFrame::create(frame(3), 1));
    a->setDelayPerUnit(0.1f);
    Animate* animate = Animate::create(a);
    // The units add up to 1 + 2 + 1 = 4, and 4 * 0.1 s gives 0.4 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);

    // Frame 2 starts at 0.1 s and frame 3 at 0.3 s; the first step counts its whole time.
    auto shown = run(animate, 10, 0.05f);
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f2.png", "f2.png", "f2.png", "f3.png", "f3.png",
                                               "f3.png", "f3.png", "f3.png"}));
    // Ten steps make 0.5 s, past the 0.4 s of the animation, so the action must have ended and
    // left its last frame in place.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// Short lists are scanned and long ones halved: at every length each frame shows for its time.
TEST_F(PictureActionsTest, AnimateFindsEachFrameOfShortAndLongLists) {
    for (int count : {2, 16, 17, 40}) {
        Animation* a = Animation::create();
        for (int i = 0; i < count; ++i) a->addFrame(AnimationFrame::create(frame(i % 5), 1));
        a->setDelayPerUnit(0.1f);
        std::vector<std::string> expected;
        // After step i the time is i * 0.1 s, exactly the start of frame i, so the expected list
        // begins with frame 1 and frame 0 is never recorded. Going round the five pictures makes
        // neighbours differ, which exposes a search that lands one frame off.
        for (int i = 1; i < count; ++i) expected.push_back("f" + std::to_string(i % 5) + ".png");
        // Stopping at count - 1 steps leaves 0.1 s unplayed, so the next length starts while the
        // previous action is still on the sprite.
        EXPECT_EQ(run(Animate::create(a), count - 1, 0.1f), expected) << count << " frames";
    }
}

// A frame of no delay is passed over; a negative delay (a damaged list) makes frame starts go
// back, and the frame shown is still the last one before the first start still to come.
TEST_F(PictureActionsTest, AnimatePassesOverFramesOfNoDelayAndCopesWithNegativeOnes) {
    // With units 1, -1, 2 the frames start at 0, 0.1 and 0 s. At 0.05 s the first start still to
    // come is that of the second frame, so f1 shows although the third frame's start has passed;
    // from 0.1 s on nothing is to come and f3 shows.
    const struct {
        const char* name;
        float units[3];
        std::vector<std::string> shown;
    } cases[] = {
        {"no delay", {1, 0, 1}, {"f1.png", "f3.png", "f3.png", "f3.png"}},
        {"negative", {1, -1, 2}, {"f1.png", "f3.png", "f3.png", "f3.png"}},
        {"rising", {1, 1, 2}, {"f1.png", "f2.png", "f2.png", "f3.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may end before its animation does: the rising one lasts 0.4 s but gets only 0.2 s
        // of steps. Clearing the actions keeps one case from changing the pictures of another.
        sprite->stopAllActions();
        Animation* a = Animation::create();
        for (int i = 0; i < 3; ++i) a->addFrame(AnimationFrame::create(frame(i + 1), c.units[i]));
        a->setDelayPerUnit(0.1f);
        EXPECT_EQ(run(Animate::create(a), 4, 0.05f), c.shown);
    }
}

// A copy shares the frames but keeps its own time: started a step later, it shows each frame a
// step later.
TEST_F(PictureActionsTest, ACopiedAnimateSharesItsFramesAndKeepsItsOwnTime) {
    Vector<SpriteFrame*> frames;
    for (int i = 1; i <= 3; ++i) frames.pushBack(frame(i));
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(frames, 0.1f, 1));
    Sprite* other = Sprite::createWithSpriteFrameName("f0.png");
    scene->addChild(other);
    sprite->runAction(animate);
    // This step puts the original at 0.1 s before it is copied. The copy must still begin at zero,
    // so its first recorded picture is f2 while the original already shows f3.
    step(1, 0.1f);
    Animate* copy = animate->clone();
    EXPECT_EQ(copy->getAnimation(), animate->getAnimation());
    other->runAction(copy);
    std::vector<std::string> first, second;
    for (int i = 0; i < 3; ++i) {
        step(1, 0.1f);
        first.push_back(sprite->getPictureName());
        second.push_back(other->getPictureName());
    }
    EXPECT_EQ(first, (std::vector<std::string>{"f3.png", "f3.png", "f3.png"}));
    EXPECT_EQ(second, (std::vector<std::string>{"f2.png", "f3.png", "f3.png"}));
}

TEST_F(PictureActionsTest, AnimateRestoresTheOriginalFrameOnlyWhenAsked) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "keep");
        // The original frame is the one shown when the action starts, so both rounds have to begin
        // from f0.
        sprite->setSpriteFrame("f0.png");
        Vector<SpriteFrame*> frames;
        frames.pushBack(frame(1));
        frames.pushBack(frame(2));
        // Two frames of 0.1 s played twice last 0.4 s. The second loop begins with f1 at the
        // fourth step, and the eighth step ends the action, which is where f0 or f2 must appear.
        Animation* a = Animation::createWithSpriteFrames(frames, 0.1f, 2);
        a->setRestoreOriginalFrame(restore);
        auto shown = run(Animate::create(a), 9, 0.05f);
        EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f2.png", "f1.png", "f1.png", "f2.png", "f2.png",
                                                   restore ? "f0.png" : "f2.png", restore ? "f0.png" : "f2.png"}));
        EXPECT_EQ(sprite->isFrameDisplayed(frame(0)), restore);
    }
}

TEST_F(PictureActionsTest, AnimationSkipsMissingFramesAndReversePlaysBackwards) {
    Animation* a = Animation::create();
    a->addSpriteFrame(frame(1));
    a->addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("absent.png")); // null when strict
    a->addSpriteFrame(frame(2));
    a->setDelayPerUnit(0.1f);
    // The null frame adds neither an entry nor its delay, so the duration is 2 * 0.1 s.
    EXPECT_EQ(a->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.2f);

    auto shown = run(Animate::create(a)->reverse(), 2, 0.05f);
    EXPECT_EQ(shown, (std::vector<std::string>{"f2.png", "f1.png"}));
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(PictureActionsTest, AnimationCacheReadsBothPlistFormats) {
    // This list gives delays in units and its frames as dictionaries; the other one gives a delay
    // in seconds and plain frame names, and has no format entry. Frame names are looked up among
    // the cached frames, so those must be registered before a list is read.
    writePlist("anims.plist", R"(
<key>animations</key><dict>
  <key>swim</key><dict>
    <key>delayPerUnit</key><real>0.05</real>
    <key>loops</key><integer>3</integer>
    <key>restoreOriginalFrame</key><true/>
    <key>frames</key><array>
      <dict><key>spriteframe</key><string>f1.png</string><key>delayUnits</key><integer>2</integer></dict>
      <dict><key>spriteframe</key><string>missing.png</string><key>delayUnits</key><integer>1</integer></dict>
      <dict><key>spriteframe</key><string>f2.png</string><key>delayUnits</key><integer>1</integer></dict>
    </array>
  </dict>
  <key>empty</key><dict><key>frames</key><array/></dict>
</dict>
<key>properties</key><dict><key>format</key><integer>2</integer></dict>)");
    writePlist("old.plist", R"(
<key>animations</key><dict>
  <key>blink</key><dict>
    <key>delay</key><real>0.2</real>
    <key>frames</key><array><string>f3.png</string><string>f4.png</string></array>
  </dict>
</dict>)");
    AnimationCache* cache = AnimationCache::getInstance();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cache->addAnimationsWithFile("anims.plist"));
    ASSERT_TRUE(cache->addAnimationsWithFile("old.plist"));
    EXPECT_FALSE(cache->addAnimationsWithFile("none.plist"));
    testing::internal::GetCapturedStderr();

    Animation* swim = cache->getAnimation("swim");
    ASSERT_NE(swim, nullptr);
    EXPECT_EQ(swim->getFrames().size(), 2u);
    // The missing frame takes its unit with it: 2 + 1 = 3, not 4.
    EXPECT_FLOAT_EQ(swim->getTotalDelayUnits(), 3);
    EXPECT_FLOAT_EQ(swim->getDelayPerUnit(), 0.05f);
    EXPECT_EQ(swim->getLoops(), 3u);
    EXPECT_TRUE(swim->getRestoreOriginalFrame());
    // A list without frames produces no animation at all, although the file as a whole loads
    // successfully.
    EXPECT_EQ(cache->getAnimation("empty"), nullptr);

    Animation* blink = cache->getAnimation("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(blink->getDuration(), 0.4f);

    Animation* added = Animation::create();
    cache->addAnimation(added, "mine");
    EXPECT_EQ(cache->getAnimation("mine"), added);
    cache->removeAnimation("mine");
    EXPECT_EQ(cache->getAnimation("mine"), nullptr);
}

TEST_F(PictureActionsTest, ProgressActionsMoveThePercentage) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("f0.png"));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setPercentage(20);
    scene->addChild(bar);

    bar->runAction(ProgressTo::create(1.0f, 80));
    // Twenty steps of 0.025 s are half of the second, so the value is halfway from 20 to 80.
    // Summed steps are not exact, hence the tolerance here but not at the end.
    step(20, 0.025f);
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-3);
    step(20, 0.025f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);

    // The bar stands at 80, but this action brings its own starting value, so halfway is 50 and
    // not 90.
    bar->runAction(ProgressFromTo::create(0.5f, 100, 0)->reverse()); // 0 -> 100
    step(10, 0.025f);
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-3);
    step(10, 0.025f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);

    // Out-of-range targets clamp; a sprite target is left alone.
    bar->runAction(ProgressTo::create(0, 150));
    step();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    // There is no percentage to check on a sprite; the steps only have to carry the action past
    // its 0.1 s without trouble.
    sprite->runAction(ProgressTo::create(0.1f, 50));
    step(5);
}

TEST_F(PictureActionsTest, FlipActionsFlipAndReverse) {
    sprite->runAction(FlipX::create(true));
    // Reversing a flip gives the opposite setting, so this one asks for no vertical flip.
    sprite->runAction(FlipY::create(true)->reverse());
    step();
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    sprite->runAction(FlipX::create(true)->reverse());
    sprite->runAction(FlipY::create(true)->clone());
    step();
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
}

} // namespace
