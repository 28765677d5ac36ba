// Firing of the local seat: the shot record on the wire, the firing timer, the checks that refuse
// a shot, what a shot costs in each room kind, and the kinds that hit at once.
#include "CannonTest.h"

#include <cmath>

using namespace fh_test;

namespace {

class FiringTest : public CannonTest {};

TEST_F(FiringTest, ShotGoesOutByteForByteAndChargesItsGold) {
    connectHall();
    TestCannon* c = myCannon(CANNON_NORMAL, 10);
    c->getCannonBarrel()->setRotation(-30.6f); // turned to the left: the record carries -30

    c->shot(0);

    ASSERT_TRUE(waitFor(NetCmd_Shot::kId, 1));
    const auto expected = wire::frameOf(NetCmd_Shot{10, 0, 1, -30, 1}, kUser);
    EXPECT_EQ(hall.last(NetCmd_Shot::kId).raw, expected);
    EXPECT_EQ(table->pingIds, std::vector<unsigned>{1});
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100000 - 10);
    EXPECT_EQ(c->goldLabel()->getString(), "99990");
    EXPECT_EQ(table->lastShotTime, 1700000000000);

    // The bullet flies from the muzzle along the barrel, 800 points a second, and is in the map.
    ASSERT_EQ(c->getBullets().size(), 1u);
    BulletSprite* b = c->getBullets().at(1);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getRotation(), -30.6f);
    const eng::Vec2 start = b->getPosition();
    run(0.5f);
    const float a = (90 + 30.6f) * 3.14f / 180;
    EXPECT_NEAR(b->getPositionX() - start.x, 400 * std::cos(a), 1.0f);
    EXPECT_NEAR(b->getPositionY() - start.y, 400 * std::sin(a), 1.0f);
}

TEST_F(FiringTest, FiresAtOnceThenOnEveryIntervalUntilStopped) {
    TestCannon* c = myCannon();
    c->startShot(0.33f);
    EXPECT_EQ(c->getBullets().size(), 1u);
    run(1.0f); // 0.33, 0.66, 0.99
    EXPECT_EQ(table->pingIds, (std::vector<unsigned>{1, 2, 3, 4}));
    c->endShot();
    run(1.0f);
    EXPECT_EQ(table->pingIds.size(), 4u);
}

TEST_F(FiringTest, BulletCapAndBarrelAngleRefuseShotsSilently) {
    TestCannon* c = myCannon();
    for (int i = 0; i < 30; ++i) {
        BulletSprite* b = BulletSprite::createBullet(10, seat(3), BARREL_TWO, CANNON_NORMAL, 1);
        c->getBullets().insert(b->getID(), b);
    }
    c->shot(0); // exactly 30 in flight: one more
    EXPECT_EQ(c->getBullets().size(), 31u);
    c->shot(0); // 31: none
    EXPECT_EQ(c->getBullets().size(), 31u);

    c->clearBullets();
    c->getCannonBarrel()->setRotation(90.7f); // cut to 90: fires
    c->shot(0);
    EXPECT_EQ(c->getBullets().size(), 1u);
    c->getCannonBarrel()->setRotation(-91.0f);
    c->shot(0);
    EXPECT_EQ(c->getBullets().size(), 1u);
    EXPECT_TRUE(table->tips.empty());
}

TEST_F(FiringTest, NotEnoughGoldStopsFiringAndAutoFire) {
    TestCannon* c = myCannon(CANNON_NORMAL, 10);
    Player::currentPlayer()->setGameGold(9);
    c->startShot(0.33f);
    EXPECT_TRUE(c->getBullets().empty());
    EXPECT_EQ(table->calls, std::vector<std::string>{"closeTuoguan"});
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 9);
}

TEST_F(FiringTest, DailyBulletLimit) {
    setSwitch("isOpenBulletLimit", "1");
    TestCannon* c = myCannon();

    // Used up before firing starts: the box, and no shot.
    table->bulletNum = -1;
    c->startShot(0.33f);
    EXPECT_EQ(table->tips, std::vector<std::string>{"您今日的弹药已消耗殆尽，请明日再来！|0"});
    EXPECT_FALSE(c->isScheduled(&CannonSprite::shot));

    // A shot that the table then refuses still uses one bullet.
    table->bulletNum = 5;
    table->shotEnabled = false;
    c->shot(0);
    EXPECT_EQ(table->bulletNum, 4);
    EXPECT_TRUE(c->getBullets().empty());

    // The last one used up while firing.
    table->shotEnabled = true;
    table->bulletNum = 0;
    table->tips.clear();
    c->shot(0);
    EXPECT_EQ(table->tips, std::vector<std::string>{"text 8001|0"});
    EXPECT_TRUE(c->getBullets().empty());
}

TEST_F(FiringTest, GoldAboveTheRoomCeilingOffersAnotherRoom) {
    addRoom(1, 1, {1, 2, 5, 10}, 50000);
    Player::currentPlayer()->setGameGold(60000);
    TestCannon* c = myCannon();
    c->startShot(0.33f);
    c->unschedule(&CannonSprite::shot); // the timer the start arms again
    EXPECT_EQ(table->tips, std::vector<std::string>{"text 7016|2"});
    EXPECT_TRUE(c->getBullets().empty());
}

TEST_F(FiringTest, CannonNotOwnedFallsBackToTheNormalCannon) {
    connectHall();
    TestCannon* c = myCannon(CANNON_NORMAL);
    c->setCannonType(CANNON_ICE, 3, true, 0); // not in the owned list
    c->shot(0);
    EXPECT_EQ(table->tips, std::vector<std::string>{"炮台切换异常！|0"});
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    EXPECT_TRUE(c->getBullets().empty());
    ASSERT_TRUE(waitFor(NetCmd_ChangeCannonType::kId, 1));
    EXPECT_EQ(hall.last(NetCmd_ChangeCannonType::kId).raw, wire::frameOf(NetCmd_ChangeCannonType{0}, kUser));
    EXPECT_EQ(hall.count(NetCmd_Shot::kId), 0);
}

// What one shot costs and when the seat may fire, by room kind and cannon.
TEST_F(FiringTest, ShotCostAndAmmunitionByRoomKind) {
    addUpgrade(1302, 0, 5); // the bomb cannon at item level 2 hits 5 times: 5 x level
    addRoom(61, 1, {1, 2, 5, 10});
    addRoom(63, 1, {10}, 0, 100);
    addRoom(64, 1, {10});
    struct Case {
        const char* what;
        int room;
        CANNOT_TYPE type;
        int itemLevel;
        int ammunition; // gold, or the room's remaining bullets or shots
        bool canShoot;
        int after;
    };
    const Case cases[] = {
        {"normal, just enough", 1, CANNON_NORMAL, 1, 10, true, 0},
        {"normal, one short", 1, CANNON_NORMAL, 1, 9, false, 0},
        {"combo x2", 1, CANNON_COMBO, 5, 19, false, 0},
        {"combo x2 paid", 1, CANNON_COMBO, 5, 20, true, 0},
        {"combo x3", 1, CANNON_COMBO, 8, 30, true, 0},
        {"scatter checks x3, pays x1", 1, CANNON_SCATTER, 1, 30, true, 20},
        {"scatter x3 short", 1, CANNON_SCATTER, 1, 29, false, 0},
        {"bomb by its hits", 1, CANNON_BOMB, 2, 50, true, 0},
        {"drill is free", 1, CANNON_DRILL, 1, 0, true, 0},
        {"vortex is free", 1, CANNON_VORTEX, 1, 0, true, 0},
        {"bullet icons", 22, CANNON_NORMAL, 1, 1, true, 0},
        {"bullet icons used up", 23, CANNON_NORMAL, 1, 0, false, 0},
        {"bullet gold budget", 61, CANNON_NORMAL, 1, 10, true, 0},
        {"bullet gold below level", 62, CANNON_NORMAL, 1, 9, false, 0},
        {"shot budget", 63, CANNON_NORMAL, 1, 1, true, 0},
        {"drill shots", 64, CANNON_NORMAL, 1, 1, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        table->roomType = k.room;
        TestCannon* c = myCannon(k.type, 10, k.itemLevel);
        switch (k.room) {
        case 22:
        case 23: c->setRemainBulletByIconNum(k.ammunition); break;
        case 61:
        case 62: c->setRemainBulletNum(k.ammunition); break;
        case 63: c->setRemainShotNum(k.ammunition); break;
        case 64: c->setRemainZTPShotNum(k.ammunition); break;
        default: Player::currentPlayer()->setGameGold(k.ammunition); break;
        }
        EXPECT_EQ(c->checkIsCanShot(), k.canShoot);
        if (k.canShoot) {
            c->updatePlayerAboutShotParameter(-1);
            int left = Player::currentPlayer()->getGameGold();
            if (k.room == 22 || k.room == 23) left = c->getRemainBulletByIconNum();
            if (k.room == 61 || k.room == 62) left = c->getRemainBulletNum();
            if (k.room == 63) left = c->getRemainShotNum();
            if (k.room == 64) left = c->getRemainZTPShotNum();
            EXPECT_EQ(left, k.after);
        }
        c->removeFromParent();
    }

    // Levels from the server whose cost or change does not fit an int: held at the bounds.
    table->roomType = 1;
    TestCannon* c = myCannon(CANNON_NORMAL, -1010630646);
    Player::currentPlayer()->setGameGold(2038038543);
    c->updatePlayerAboutShotParameter(-1);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), INT32_MAX);
    c->removeFromParent();
    c = myCannon(CANNON_COMBO, INT32_MAX, 8);
    Player::currentPlayer()->setGameGold(-5);
    EXPECT_FALSE(c->checkIsCanShot());
    c->updatePlayerAboutShotParameter(-1);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 0); // no gold below none
    c->removeFromParent();
}

TEST_F(FiringTest, BombWithoutAimedPointSendsNothing) {
    addUpgrade(1301, 2, 1);
    TestCannon* c = myCannon(CANNON_BOMB, 10, 1);
    EXPECT_EQ(c->getZDPShotInterval(), 2);
    c->startShot(0.33f);
    EXPECT_TRUE(table->pingIds.empty());
    EXPECT_TRUE(bulletsOnTable().empty());
    EXPECT_TRUE(c->isScheduled(&CannonSprite::shot));
    run(1.0f);
    EXPECT_TRUE(table->pingIds.empty());
}

TEST_F(FiringTest, BombFliesToItsPointAndReportsTheFishAround) {
    connectHall();
    addUpgrade(1301, 2, 1);
    TestCannon* c = myCannon(CANNON_BOMB, 10, 1);
    FishSprite* near = addFish(31, {700, 400});
    addFish(32, {700, 600}); // 200 away: missed
    c->setGLTouchPos(eng::Vec2(640, 400));
    c->shot(0);
    ASSERT_TRUE(waitFor(NetCmd_Shot::kId, 1));
    const auto shot = requestOf<NetCmd_Shot>(hall.last(NetCmd_Shot::kId));
    EXPECT_EQ(shot.kind, 27);
    EXPECT_EQ(shot.target, 640 * 10000 + 400); // x * 10000 + y
    EXPECT_FALSE(c->getIsAcceptTouchLogic());
    run(1.1f);
    ASSERT_TRUE(waitFor(HallMsg::HitFish, 1));
    EXPECT_EQ(hall.last(HallMsg::HitFish).raw, wire::frameOf(NetCmd_HitFish{1, {31}}, kUser));
    EXPECT_EQ(near->getKillBulletType(), BARREL_BOMB);
}

TEST_F(FiringTest, VortexConeHitsAtOnceAndReportsEvenNothing) {
    connectHall();
    addItem(555, 40);
    TestCannon* c = myCannon(CANNON_VORTEX);
    c->skillItemId = 555;
    c->getCannonBarrel()->setRotation(-80.0f); // the cone spans 150..190 degrees: past straight left
    const eng::Vec2 muzzle(640 + 40 * std::cos(170 * 3.14f / 180), 50 + 25 + 40 * std::sin(170 * 3.14f / 180));
    FishSprite* inCone = addFish(41, muzzle + eng::Vec2(-300, 100)); // about 161.6 degrees
    addFish(42, muzzle + eng::Vec2(-300, -30));                      // about 185.7 degrees: beyond pi, missed
    c->shot(0);
    ASSERT_TRUE(waitFor(HallMsg::HitFish, 1));
    // The shot record took id 2 after the bullet's 1.
    EXPECT_EQ(hall.last(HallMsg::HitFish).raw, wire::frameOf(NetCmd_HitFish{2, {41}}, kUser));
    EXPECT_EQ(inCone->getKillBulletType(), BARREL_VORTEX);
    const auto shot = requestOf<NetCmd_Shot>(hall.last(NetCmd_Shot::kId));
    EXPECT_EQ(shot.level, 40u); // the item's charm value
    EXPECT_EQ(shot.kind, 24);
    EXPECT_EQ(shot.bulletId, 2u);
    EXPECT_EQ(shot.target, -80);
    EXPECT_EQ(shot.itemLevel, 1);

    // No fish at all: the report goes out with a count of 0.
    table->fish.clear();
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    c->setIsAcceptTouchLogic(true);
    c->shot(0);
    ASSERT_TRUE(waitFor(HallMsg::HitFish, 2));
    EXPECT_EQ(framesOf(HallMsg::HitFish)[1].raw, wire::frameOf(NetCmd_HitFish{4, {}}, kUser));
}

TEST_F(FiringTest, ScatterShotThreeBulletsOneRecord) {
    TestCannon* c = myCannon(CANNON_SCATTER);
    Player::currentPlayer()->setGameGold(1000);
    c->getCannonBarrel()->setRotation(10.0f);
    c->shot(0);
    ASSERT_EQ(c->getBullets().size(), 3u);
    std::vector<float> rotations;
    for (const auto& kv : c->getBullets()) rotations.push_back(kv.second->getRotation());
    EXPECT_EQ(rotations, (std::vector<float>{10, -20, 40}));
    EXPECT_EQ(table->pingIds, std::vector<unsigned>{1});
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 990);
}

TEST_F(FiringTest, TrackingCannonDrawsABoltAndSpendsAnId) {
    TestCannon* c = myCannon(CANNON_TRACKING);
    c->shot(0); // no fish followed
    EXPECT_TRUE(table->pingIds.empty());

    FishSprite* fish = addFish(51, {900, 500});
    c->setGoalFish(fish);
    c->shot(0);
    EXPECT_EQ(table->pingIds, std::vector<unsigned>{1});
    EXPECT_EQ(childrenShowing("shandian_5.png"), 1);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 100000 - 10);
    EXPECT_TRUE(c->getBullets().empty());

    fish->setPosition(1400, 500); // off the screen: the follow ends
    c->shot(0);
    EXPECT_EQ(c->getGoalFish(), nullptr);
    EXPECT_EQ(table->pingIds.size(), 1u);
}

// How often each kind fires from one start, and whether its one shot owns the cannon's touches.
TEST_F(FiringTest, EachKindFiresAtItsOwnPace) {
    addUpgrade(901, 0.5f, 1); // the owned combo cannon's interval at item level 1
    const struct {
        CANNOT_TYPE type;
        size_t shots; // started with 0.33 s, in 0.9 s
        bool takesTouch;
    } cases[] = {
        {CANNON_NORMAL, 3, false},     {CANNON_COMBO, 2, false},     {CANNON_COMBO_TIMED, 3, false},
        {CANNON_FIRE, 6, false},       {CANNON_FIRE_CRAB, 3, false}, {CANNON_DRILL_CRAB, 1, false},
        {CANNON_VORTEX_CRAB, 1, true}, {CANNON_BOMB, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        table->pingIds.clear();
        TestCannon* c = myCannon(k.type);
        c->startShot(0.33f);
        run(0.9f);
        EXPECT_EQ(table->pingIds.size(), k.shots);
        EXPECT_EQ(c->getIsAcceptTouchLogic(), !k.takesTouch);
        c->endShot();
    }
}

// Where the first bullet of each kind starts above the cannon (the barrel turned straight up) and
// how fast it flies, for the seat's own shots and for replayed ones.
TEST_F(FiringTest, EachKindLaunchesFromItsMuzzleAtItsSpeed) {
    const struct {
        CANNOT_TYPE type;
        bool replay;
        float rise; // above the cannon, plus the barrel's height where `fromTop`
        bool fromTop;
        float speed; // points a second; 0: not a straight flight
    } cases[] = {
        {CANNON_NORMAL, false, 35, true, 800},         {CANNON_ICE_TIMED, false, 37 + 70, false, 800},
        {CANNON_LASER, false, 35 - 5, true, 800},      {CANNON_COMBO, false, 35 - 5 + 5, false, 800},
        {CANNON_FIRE, false, 25 + 10, false, 800},     {CANNON_FIRE, true, 25, true, 800},
        {CANNON_DRILL_CRAB, false, 23, true, 1600},    {CANNON_VORTEX_CRAB, false, 25 + 40, false, 0},
        {CANNON_VORTEX_CRAB, true, 25 + 10, false, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + (k.replay ? " replayed" : ""));
        for (BulletSprite* b : bulletsOnTable()) b->removeFromParent();
        TestCannon* c = k.replay ? otherCannon(4, k.type) : myCannon(k.type);
        const float barrelTop = c->getCannonBarrel()->getContentSize().height;
        if (k.replay)
            c->showShot(0, 500, k.type);
        else
            c->shot(0);
        const std::vector<BulletSprite*> flying = bulletsOnTable();
        ASSERT_EQ(flying.size(), 1u);
        const eng::Vec2 start = flying[0]->getPosition();
        EXPECT_NEAR(start.x, c->getPositionX(), 0.1f); // 3.14 for pi leans it a little
        EXPECT_NEAR(start.y - c->getPositionY(), k.rise + (k.fromTop ? barrelTop : 0), 0.01f);
        if (k.speed > 0) {
            run(0.5f);
            EXPECT_NEAR(flying[0]->getPositionY() - start.y, k.speed / 2, 1.0f);
        }
        c->endShot();
    }
}

// The idle animation of a kind comes back after the seat's own firing stops or after a replayed
// shot, as its kind waits for it.
TEST_F(FiringTest, IdleReturnsAfterTheShotsItsKindWaitsFor) {
    const struct {
        CANNOT_TYPE type;
        bool afterOwn, afterReplay;
    } cases[] = {
        {CANNON_SAKURA_TIMED, true, true},    {CANNON_ICE_TIMED, true, false}, {CANNON_FIRE_CRAB, true, false},
        {CANNON_TRACKING_FIXED, false, true}, {CANNON_BOMB, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        TestCannon* mine = myCannon(k.type);
        mine->endShot();
        EXPECT_EQ(mine->isScheduled(&CannonSprite::playIdle), k.afterOwn);
        TestCannon* other = otherCannon(4, k.type);
        other->showShot(0, 700, k.type);
        EXPECT_EQ(other->isScheduled(&CannonSprite::playIdle), k.afterReplay);
        for (BulletSprite* b : bulletsOnTable()) b->removeFromParent();
    }
}

} // namespace
