// Bullets: one id counter for the run, looks by seat and barrel art, crash rectangles, wall
// bounces off every edge and corner, and the drill bullet's explosion after its 21st bounce.
#include "CannonTest.h"

#include <algorithm>
#include <cmath>

using namespace fh_test;

namespace {

class BulletsTest : public CannonTest {
protected:
    BulletSprite* bullet(int seatNo, BarrelNum barrels, CANNOT_TYPE type = CANNON_NORMAL, int itemLevel = 1) {
        return BulletSprite::createBullet(10, seat(seatNo), barrels, type, itemLevel);
    }
    // A bullet of `cannon` flying on the table, in its bullet map.
    BulletSprite* flying(CannonSprite* cannon, CANNOT_TYPE type, const eng::Vec2& at, float rotation) {
        BulletSprite* b = BulletSprite::createBullet(10, cannon->getTypeByPos(), BARREL_TWO, type, 1);
        b->setPosition(at);
        b->setRotation(rotation);
        table->addChild(b, 5);
        cannon->getBullets().insert(b->getID(), b);
        return b;
    }
};

TEST_F(BulletsTest, IdsComeFromOneCounterStartingAtOne) {
    EXPECT_EQ(bullet(3, BARREL_TWO)->getID(), 1u);
    EXPECT_EQ(BulletSprite::getNewBulletId(), 2u); // a record without a bullet uses one up
    EXPECT_EQ(bullet(1, BARREL_SCATTER)->getID(), 3u);
}

TEST_F(BulletsTest, LooksFollowSeatAndBarrelArt) {
    EXPECT_EQ(bullet(2, BARREL_THREE)->getPictureName(), "threeBulletPurple1.png");
    EXPECT_EQ(bullet(4, BARREL_TWO)->getPictureName(), "twoBulletBrown1.png");
    EXPECT_EQ(bullet(1, BARREL_ONE)->getPictureName(), "colorthreeBullet.png");
    // A normal bullet of a seat outside 1..4 takes its barrel art's row, which has no picture.
    EXPECT_EQ(bullet(5, BARREL_TWO)->getPictureName(), "");
    EXPECT_EQ(bullet(3, BARREL_ICE, CANNON_ICE, 8)->getPictureName(), "hbp_zidan_3.png");
    BulletSprite* bomb = bullet(3, BARREL_BOMB, CANNON_BOMB, 10);
    EXPECT_EQ(bomb->getPictureName(), "zdp_bullet_p_0.png");
    EXPECT_FLOAT_EQ(bomb->getScale(), 2.0f);
}

TEST_F(BulletsTest, CrashRectangleSetsTheAnchor) {
    fh_test::addPlaceholderFrame("sdp_b_0.png", 60, 80);
    BulletSprite* scatter = bullet(3, BARREL_SCATTER, CANNON_SCATTER);
    EXPECT_EQ(scatter->getCrashRect(), eng::Rect(23, 0, 14, 60));
    EXPECT_FLOAT_EQ(scatter->getAnchorPoint().x, 30.0f / 60);
    EXPECT_FLOAT_EQ(scatter->getAnchorPoint().y, 30.0f / 80);

    fh_test::addPlaceholderFrame("twoBulletGreen1.png", 20, 50);
    BulletSprite* normal = bullet(3, BARREL_TWO);
    EXPECT_EQ(normal->getCrashRect(), eng::Rect(0, 0, 20, 50));
    EXPECT_EQ(normal->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    // A bullet without a picture has no size to divide by.
    BulletSprite* bare = bullet(5, BARREL_TWO);
    EXPECT_EQ(bare->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

// Every edge and corner, from a bullet at rotation 30.
TEST_F(BulletsTest, BouncesOffEveryEdgeAndCorner) {
    TestCannon* c = myCannon();
    struct Case {
        WallSide side;
        eng::Vec2 at;
        float rotation; // the new rotation, 3600 added before the turn
        eng::Vec2 wall; // the point on the edge the bullet is pushed in from
    };
    const Case cases[] = {
        {WALL_TOP, {300, 730}, 180 - 3630, {300, 720}},   {WALL_BOTTOM, {300, -10}, 180 - 3630, {300, 0}},
        {WALL_LEFT, {-10, 300}, -3630, {0, 300}},         {WALL_RIGHT, {1290, 300}, -3630, {1280, 300}},
        {WALL_TOP_LEFT, {-5, 725}, 3630 + 180, {0, 720}}, {WALL_TOP_RIGHT, {1285, 725}, 3630 + 180, {1280, 720}},
        {WALL_BOTTOM_LEFT, {-5, -5}, 3630 + 180, {0, 0}}, {WALL_BOTTOM_RIGHT, {1285, -5}, 3630 + 180, {1280, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.side));
        BulletSprite* b = flying(c, CANNON_NORMAL, k.at, 30);
        c->changeBulletDirection(b, k.side);
        EXPECT_FLOAT_EQ(b->getRotation(), k.rotation);
        EXPECT_EQ(b->getCrashWallTime(), 1);
        // 30 points in along the new direction, computed with 3.14 from the angle near 3600.
        const float a = (90 - k.rotation) * 3.14f / 180;
        EXPECT_NEAR(b->getPositionX(), k.wall.x + 30 * std::cos(a), 1e-3f);
        EXPECT_NEAR(b->getPositionY(), k.wall.y + 30 * std::sin(a), 1e-3f);
        // One move, renewed: 800 points a second along the new direction.
        EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
        const eng::Vec2 from = b->getPosition();
        run(0.25f);
        EXPECT_NEAR(b->getPositionX() - from.x, 200 * std::cos(a), 0.5f);
        EXPECT_NEAR(b->getPositionY() - from.y, 200 * std::sin(a), 0.5f);
    }
    // Off the top at 30: drawn like 150, flying at about 298.2 degrees counter-clockwise instead of 300.
    BulletSprite* b = flying(c, CANNON_NORMAL, {300, 730}, 30);
    c->changeBulletDirection(b, WALL_TOP);
    const float heading = std::atan2(std::sin((90 - b->getRotation()) * 3.14f / 180),
                                     std::cos((90 - b->getRotation()) * 3.14f / 180)) *
                          180 / 3.14159265f;
    EXPECT_NEAR(heading + 360, 298.2f, 0.1f);
}

TEST_F(BulletsTest, PushInDistanceByCannon) {
    TestCannon* c = myCannon();
    fh_test::addPlaceholderFrame("jfp_zidan_level_1_0.png", 40, 90);
    BulletSprite* wind = BulletSprite::createBullet(10, seat(3), BARREL_HURRICANE, CANNON_HURRICANE, 1);
    wind->setPosition(300, 730);
    table->addChild(wind);
    c->changeBulletDirection(wind, WALL_TOP);
    const float a = (90 - wind->getRotation()) * 3.14f / 180;
    EXPECT_NEAR(wind->getPositionY(), 720 + 90 * std::sin(a), 1e-3f); // its crash rectangle's height
}

TEST_F(BulletsTest, DrillExplodesTwoSecondsAfterItsTwentyFirstBounce) {
    connectHall();
    addItem(537, 88);
    TestCannon* c = myCannon(CANNON_DRILL);
    c->skillItemId = 537;
    addFish(61, {600, 300});
    addFish(62, {1000, 300});
    BulletSprite* drill = flying(c, CANNON_DRILL, {-5, 300}, -60);
    eng::RefPtr<BulletSprite> keep(drill);
    for (int i = 1; i <= 20; ++i) c->changeBulletDirection(drill, i % 2 ? WALL_LEFT : WALL_RIGHT);
    EXPECT_EQ(childrenShowing("Ztp_tw_0.png"), 20); // one tail a bounce

    drill->setPosition(-5, 300);
    c->changeBulletDirection(drill, WALL_LEFT); // the 21st: spin, no tail
    c->changeBulletDirection(drill, WALL_RIGHT);
    EXPECT_EQ(childrenShowing("Ztp_tw_0.png"), 20);
    EXPECT_TRUE(table->pingIds.empty());

    drill->setPosition(600, 320);
    drill->stopActionByTag(BulletSprite::kFlightTag);
    run(2.05f);
    // The explosion's record and hit report carry one new id; only the fish within 300 is hit.
    EXPECT_EQ(table->pingIds, std::vector<unsigned>{2});
    EXPECT_EQ(drill->getParent(), nullptr); // replaced by its net
    EXPECT_TRUE(c->getBullets().empty());
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "throw_drill.ogg"), played.end());
    run(3.0f);
    EXPECT_EQ(table->pingIds.size(), 1u); // armed once
    ASSERT_TRUE(waitFor(HallMsg::HitFish, 1));
    EXPECT_EQ(hall.last(HallMsg::HitFish).raw, wire::frameOf(NetCmd_HitFish{2, {61}}, kUser));
    const fake::Received blast = hall.last(NetCmd_Shot::kId);
    EXPECT_EQ(blast.raw, wire::frameOf(NetCmd_Shot{88, NetCmd_Shot::kKindDrillBlast, 2, 0, 1}, kUser));
}

} // namespace
