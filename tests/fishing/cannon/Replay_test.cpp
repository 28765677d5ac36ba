// Other players' shots replayed at their seats: the same bullets, no checks, no charges, no
// records, and the rate and bullet limits on the settable clock.
#include "CannonTest.h"

using namespace fh_test;

namespace {

class ReplayTest : public CannonTest {};

TEST_F(ReplayTest, ShotsCloserThan250MsDrawOnceButTurnTheBarrel) {
    TestCannon* c = otherCannon(4);
    c->showShot(20, 700, CANNON_NORMAL);
    ASSERT_EQ(c->getBullets().size(), 1u);
    EXPECT_NE(c->getBullets().at(700), nullptr); // the server's id

    eng::Clock::advanceMillis(200);
    c->showShot(-30, 701, CANNON_NORMAL);
    EXPECT_FLOAT_EQ(c->getCannonBarrel()->getRotation(), -30.0f);
    EXPECT_EQ(c->getBullets().size(), 1u);

    eng::Clock::advanceMillis(50); // 250 since the drawn one
    c->showShot(-30, 702, CANNON_NORMAL);
    EXPECT_EQ(c->getBullets().size(), 2u);

    eng::Clock::advanceMillis(-1000); // a clock that went back
    c->showShot(0, 703, CANNON_NORMAL);
    EXPECT_EQ(c->getBullets().size(), 2u);

    // Nothing is checked, charged or sent for another seat's shot.
    EXPECT_TRUE(table->pingIds.empty());
    EXPECT_EQ(c->getPlayer()->getGameGold(), 0);
    EXPECT_TRUE(table->tips.empty());
}

TEST_F(ReplayTest, MoreThanFortyBulletsInFlightDropTheShot) {
    TestCannon* c = otherCannon(4);
    for (int i = 0; i < 40; ++i) {
        BulletSprite* b = BulletSprite::createBullet(10, seat(4), BARREL_TWO, CANNON_NORMAL, 1);
        c->getBullets().insert(b->getID(), b);
    }
    c->showShot(0, 900, CANNON_NORMAL);
    EXPECT_EQ(c->getBullets().size(), 41u);
    eng::Clock::advanceMillis(300);
    c->showShot(0, 901, CANNON_NORMAL);
    EXPECT_EQ(c->getBullets().size(), 41u);
}

TEST_F(ReplayTest, ScatterReplayTakesTheIdsAfterTheServersId) {
    TestCannon* c = otherCannon(4, CANNON_SCATTER);
    c->showShot(0, 700, CANNON_SCATTER);
    EXPECT_EQ(c->getBullets().keys(), (std::vector<unsigned>{700, 701, 702}));
    EXPECT_TRUE(c->isScheduled(&CannonSprite::playIdle)); // the idle animation returns
    run(0.5f);
    EXPECT_FALSE(c->isScheduled(&CannonSprite::playIdle));
}

TEST_F(ReplayTest, TurnedSeatFiresDownTheScreen) {
    table->serverSeat = 1; // the local player sits at server seat 1: the table is turned
    TestCannon* c = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    c->showShot(0, 800, CANNON_NORMAL);
    BulletSprite* b = c->getBullets().at(800);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getRotation(), 180.0f);
    EXPECT_LT(b->getPositionY(), 670.0f);
    const eng::Vec2 from = b->getPosition();
    run(0.5f);
    EXPECT_NEAR(b->getPositionY() - from.y, -400, 1.0f);
    EXPECT_NEAR(b->getPositionX() - from.x, 0, 1.0f);
}

TEST_F(ReplayTest, BombReplayNeedsItsAimedPoint) {
    TestCannon* c = otherCannon(4, CANNON_BOMB);
    c->showShot(0, 600, CANNON_BOMB);
    EXPECT_TRUE(bulletsOnTable().empty());
    EXPECT_TRUE(c->getBullets().empty());

    eng::Clock::advanceMillis(300);
    c->setGLTouchPos(eng::Vec2(900, 400));
    c->showShot(0, 601, CANNON_BOMB);
    ASSERT_EQ(bulletsOnTable().size(), 1u);
    BulletSprite* bomb = bulletsOnTable()[0];
    EXPECT_EQ(bomb->getLocalZOrder(), 7);
    EXPECT_TRUE(c->getBullets().empty()); // bombs are not in the map
    run(1.05f);
    EXPECT_TRUE(bulletsOnTable().empty()); // its net took its place
    EXPECT_TRUE(table->pingIds.empty());
}

TEST_F(ReplayTest, VortexReplayHitsNothingAndReturnsToTheCannonBefore) {
    TestCannon* c = otherCannon(2, CANNON_NORMAL);
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    FishSprite* fish = addFish(71, {320, 300});
    const BarrelNum before = fish->getKillBulletType();
    c->showShot(0, 650, CANNON_VORTEX);
    EXPECT_EQ(bulletsOnTable().size(), 1u);
    run(1.05f);
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    EXPECT_TRUE(bulletsOnTable().empty());
    EXPECT_EQ(fish->getKillBulletType(), before);
    EXPECT_TRUE(table->pingIds.empty());
}

} // namespace
