// Hit and lock effects: the ice slow-down and its end, the drill push, red flashes, lock marks and
// the electromagnetic flash.
#include "FishTest.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/SwimFish.h"

using fh_test::FishTest;

namespace {
// Returns -1 when no speed action carries the path tag, so a missing path is not mistaken for one
// frozen at 0.
float pathSpeed(FishSprite* f) {
    auto* s = dynamic_cast<eng::Speed*>(f->getActionByTag(FishSprite::kPathTag));
    return s ? s->getSpeed() : -1;
}
// The swimming animation runs on the body node, not on the fish, and has its own speed action that
// must be slowed separately from the path.
float bodySpeed(FishSprite* f) {
    auto* s = dynamic_cast<eng::Speed*>(f->getBody()->getActionByTag(SwimFish::kBodyAnimationTag));
    return s ? s->getSpeed() : -1;
}
} // namespace

class HitEffectsTest : public FishTest {
protected:
    // The path takes 100 s, far longer than any test here, so it cannot end and take the tagged
    // action away. Wrapping it in a Speed action under kPathTag lets the hit effects find and slow
    // it.
    FishSprite* swimming(int id) {
        FishSprite* fish = plainFish(id, {300, 300});
        eng::Speed* path = eng::Speed::create(eng::MoveBy::create(100, {1000, 0}), 1);
        path->setTag(FishSprite::kPathTag);
        fish->runAction(path);
        return fish;
    }
};

TEST_F(HitEffectsTest, IceSlowsByItsHighestLevelUntilTwoSecondsAfterTheLastHit) {
    FishSprite* fish = swimming(1);
    // The bullet kind has to be set before beShotAni, which picks its effect by it; kind 6 gives
    // the ice.
    fish->setKillBulletType(static_cast<BarrelNum>(6));
    fish->beShotAni(4);
    EXPECT_FLOAT_EQ(pathSpeed(fish), 0.55f);
    EXPECT_FLOAT_EQ(bodySpeed(fish), 0.55f);
    run(1.0f);
    // A weaker hit keeps level 4 but restarts the two seconds. This hit comes at 1.0 s, so the
    // fish is still slow at 2.9 s and back to full speed by 3.05 s.
    fish->beShotAni(2);
    EXPECT_EQ(fish->getIceLevel(), 4);
    EXPECT_FLOAT_EQ(pathSpeed(fish), 0.55f);
    run(1.9f);
    EXPECT_FLOAT_EQ(pathSpeed(fish), 0.55f);
    run(0.15f);
    EXPECT_FLOAT_EQ(pathSpeed(fish), 1.0f);
    EXPECT_FLOAT_EQ(bodySpeed(fish), 1.0f);

    // Level 15 stops the fish and its body for the time being.
    fish->beIceShot(15);
    EXPECT_FLOAT_EQ(pathSpeed(fish), 0.0f);
    EXPECT_FLOAT_EQ(bodySpeed(fish), 0.0f);
}

TEST_F(HitEffectsTest, IceOverlayIsMadeOnceAndShownForTwoSeconds) {
    FishSprite* fish = swimming(2);
    fish->beIceShot(1);
    eng::Sprite* ice = fish->getIceOverlay();
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->getLocalZOrder(), 2);
    // The middle of the 100 x 60 frame, in the fish's own coordinates.
    EXPECT_EQ(ice->getPosition(), eng::Vec2(50, 30));
    step(1);
    EXPECT_TRUE(ice->isVisible());
    run(1.0f);
    // The second hit reuses the sprite and restarts its time. The check 1.5 s later is already
    // more than two seconds after the first hit, and the overlay is gone 2.1 s after the second.
    fish->beIceShot(1);
    EXPECT_EQ(fish->getIceOverlay(), ice);
    run(1.5f);
    EXPECT_TRUE(ice->isVisible());
    run(0.6f);
    EXPECT_FALSE(ice->isVisible());

    // The backpack preview uses its own level and a one-second show.
    FishSprite* preview = swimming(3);
    preview->beIceShotForBackpack(3);
    EXPECT_FLOAT_EQ(pathSpeed(preview), 0.6f);
    // The preview slows the path without storing a level, so the value used by real hits stays 0.
    EXPECT_EQ(preview->getIceLevel(), 0);
    run(1.05f);
    EXPECT_FLOAT_EQ(pathSpeed(preview), 1.0f);
}

TEST_F(HitEffectsTest, DrillPushesAlongTheBulletAndShowsItsBurst) {
    FishSprite* fish = plainFish(4, {300, 300});
    fish->setKillBulletType(static_cast<BarrelNum>(15));
    fish->setKillBulletRotation(90);
    // Counted before the hit because the fish already has children of its own; the burst must add
    // exactly one and be gone 0.2 s later.
    const size_t children = fish->getChildrenCount();
    fish->beShotAni(0);
    EXPECT_EQ(fish->getChildrenCount(), children + 1);
    run(0.1f);
    // A bullet rotation of 90 points toward +x, so the push moves the fish 30 points in x and
    // leaves y alone.
    EXPECT_NEAR(fish->getPositionX(), 330, 0.01f);
    EXPECT_NEAR(fish->getPositionY(), 300, 0.01f);
    run(0.1f);
    EXPECT_EQ(fish->getChildrenCount(), children);
}

TEST_F(HitEffectsTest, FlashesByBulletKind) {
    struct Case {
        int kind;
        float redUntil;
    };
    // One flash is 0.2 s; kind 16 flashes six times, kind 18 four.
    const Case cases[] = {{0, 0.2f}, {16, 1.2f}, {18, 0.8f}};
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FishSprite* fish = plainFish(++id);
        fish->setKillBulletType(static_cast<BarrelNum>(c.kind));
        fish->beShotAni(0);
        run(0.05f); // halfway to red
        EXPECT_EQ(fish->getBody()->getColor().r, 255);
        // Green falls from 255 to 40 in 0.1 s, so halfway it is 147.5; the tolerance of 1 covers
        // either rounding.
        EXPECT_NEAR(fish->getBody()->getColor().g, 148, 1);
        run(0.05f);
        EXPECT_EQ(fish->getBody()->getColor(), eng::Color3B(255, 40, 40));
        // 0.1 s have passed, so this lands on the red peak of the last flash: for kind 16 at 0.1 +
        // 1.0 = 1.1 s. For kind 0 it steps no frame at all. The 0.15 s that follow go past the
        // end.
        run(c.redUntil - 0.2f);
        EXPECT_NE(fish->getBody()->getColor(), eng::Color3B::WHITE);
        run(0.15f);
        EXPECT_EQ(fish->getBody()->getColor(), eng::Color3B::WHITE);
    }
}

// Each lock restarts the two seconds. The last one is already 1.0 s old when the loop ends, so the
// checks fall at 1.95 s and 2.05 s after it.
TEST_F(HitEffectsTest, ItemSightStaysWhileLockedAndGoesTwoSecondsAfter) {
    FishSprite* fish = plainFish(20);
    for (int i = 0; i < 3; ++i) {
        fish->beGenzhongByItem(static_cast<PlayerPos>(3));
        run(1.0f);
        ASSERT_NE(fish->getGenzhongSByItem(), nullptr);
        EXPECT_TRUE(fish->getGenzhongSByItem()->isVisible());
    }
    run(0.95f);
    EXPECT_TRUE(fish->getGenzhongSByItem()->isVisible());
    run(0.1f);
    EXPECT_FALSE(fish->getGenzhongSByItem()->isVisible());
}

TEST_F(HitEffectsTest, TrackingMarkIsSizedToTheFish) {
    // The picture must be cached at this size before the mark is made, as the expected scale is
    // computed from its 20 points.
    addFrame("shandianqiu_1.png", 20, 20);
    FishSprite* fish = plainFish(21);
    fish->beGenzhong(static_cast<PlayerPos>(4));
    eng::Sprite* mark = fish->getGenzhongS();
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->getScale(), 2.0f); // crash height 40 over 20
    // Hiding the mark by hand shows that a second lock reuses the same sprite and makes it visible
    // again.
    mark->setVisible(false);
    fish->beGenzhong(static_cast<PlayerPos>(4));
    EXPECT_EQ(fish->getGenzhongS(), mark);
    EXPECT_TRUE(mark->isVisible());
}

TEST_F(HitEffectsTest, ElectromagneticFlashIsClampedInScale) {
    addFrame("dcp_yu_tx0.png", 25, 15);
    FishSprite* big = plainFish(30); // 100 x 60: four times the picture
    const size_t before = table->getChildrenCount();
    big->beDCPShot();
    ASSERT_EQ(table->getChildrenCount(), before + 1);
    // The flash is a child of the table, not of the fish. It was added last and has the highest z
    // order, so it is the last child.
    auto* flash = dynamic_cast<eng::Sprite*>(table->getChildren().back());
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->getScale(), 1.1f);
    EXPECT_EQ(flash->getLocalZOrder(), 11);
    run(0.5f);
    EXPECT_EQ(table->getChildrenCount(), before);

    // 5/25 = 0.2 and 5/15 = 0.33 both lie under the lower limit, so the scale is raised to 0.5.
    addFishRow(1, 0, 2, {0, 0, 4, 4});
    addFrame("fish_1_0.png", 5, 5);
    FishSprite* tiny = FishSprite::createFish(1, 0, 31);
    table->addChild(tiny);
    tiny->beDCPShot();
    flash = dynamic_cast<eng::Sprite*>(table->getChildren().back());
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->getScale(), 0.5f);
}

// The body is fully red at 0.2 s and still so at 0.85 s, then white by 1.05 s: the colour change
// back happens within the requested second, not after it.
TEST_F(HitEffectsTest, EnergyGlowLastsItsTime) {
    FishSprite* fish = plainFish(40);
    fish->showBeShotEnergyAniByTime(1.0f);
    run(0.2f);
    EXPECT_EQ(fish->getBody()->getColor(), eng::Color3B(255, 40, 40));
    run(0.65f);
    EXPECT_EQ(fish->getBody()->getColor(), eng::Color3B(255, 40, 40));
    run(0.2f);
    EXPECT_EQ(fish->getBody()->getColor(), eng::Color3B::WHITE);
}
