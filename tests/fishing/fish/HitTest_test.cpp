// Collision of bullets with a fish's turned crash rectangle, and the touch pick.
#include "FishTest.h"

using fh_test::FishTest;

namespace {
struct HitCase {
    const char* name;
    float rotation;
    float scale;
    eng::Vec2 point;
    float half; // half side of the bullet's square box round the point
    bool hit;
};

// A square box round a point, corners in order around it.
void box(const eng::Vec2& p, float half, eng::Vec2 c[4]) {
    c[0] = p + eng::Vec2(-half, -half);
    c[1] = p + eng::Vec2(half, -half);
    c[2] = p + eng::Vec2(half, half);
    c[3] = p + eng::Vec2(-half, half);
}
} // namespace

using HitTestTest = FishTest;

TEST_F(HitTestTest, BulletAgainstTheTurnedCrashRectangle) {
    // The fish stands at (400, 300); its crash rectangle is 80 x 40 round that point.
    const HitCase cases[] = {
        {"centre", 0, 1, {400, 300}, 0, true},
        {"inside near a corner", 0, 1, {435, 315}, 2, true},
        {"outside", 0, 1, {460, 300}, 5, false},
        {"box over a corner, centre outside", 0, 1, {445, 325}, 8, true},
        {"on the edge", 0, 1, {440, 300}, 3, true},
        {"fish inside a large box, point outside", 0, 1, {600, 300}, 250, false},
        {"beyond the short side", 0, 1, {400, 335}, 2, false},
        {"turned a quarter, now inside", 90, 1, {400, 335}, 2, true},
        {"turned a quarter, now outside", 90, 1, {435, 300}, 2, false},
        {"scaled twice, now inside", 0, 2, {470, 300}, 2, true},
        {"scaled twice, still outside", 0, 2, {490, 300}, 2, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        FishSprite* fish = plainFish();
        fish->setRotation(c.rotation);
        fish->setScale(c.scale);
        eng::Vec2 q[4];
        box(c.point, c.half, q);
        EXPECT_EQ(fish->isIntersectCrashRect(c.point, q[0], q[1], q[2], q[3]), c.hit);
        fish->removeFromParent();
    }
}

TEST_F(HitTestTest, CornersUseThePathConstants) {
    FishSprite* fish = plainFish();
    eng::Vec2 r[4];
    fish->getCrashCorners(r);
    // A then B, C, D round the rectangle; 3.14 for π turns it a hair.
    EXPECT_NEAR(r[0].x, 360, 0.05f);
    EXPECT_NEAR(r[0].y, 320, 0.05f);
    EXPECT_NEAR(r[1].x, 440, 0.05f);
    EXPECT_NEAR(r[1].y, 320, 0.05f);
    EXPECT_EQ(r[2], fish->getPosition() * 2 - r[0]);
    EXPECT_NE(r[0].x, 360.0f);
}

TEST_F(HitTestTest, TouchPickIgnoresScales) {
    addFishRow(200, 0, 2, {0, 0, 100, 50});
    addFrame("fish_200_0.png", 100, 50);
    FishSprite* huge = FishSprite::createFish(200, 0, 1);
    huge->setPosition(400, 300);
    table->addChild(huge);
    // The body is drawn at twice the size: bullets hit the doubled rectangle...
    eng::Vec2 q[4];
    box({480, 300}, 2, q);
    EXPECT_TRUE(huge->isIntersectCrashRect({480, 300}, q[0], q[1], q[2], q[3]));
    // ...but the finger picks only within half the unscaled diagonal (55.9).
    EXPECT_FALSE(huge->isContainsPoint({480, 300}));
    EXPECT_TRUE(huge->isContainsPoint({455, 300}));

    FishSprite* fish = plainFish(2);
    EXPECT_TRUE(fish->isContainsPoint({440, 300}));
    EXPECT_FALSE(fish->isContainsPoint({445, 325}));
    fish->setScale(3);
    EXPECT_FALSE(fish->isContainsPoint({445, 325}));
}
