// Cannon levels within the room's allowed levels, the level record on the wire, the normal
// cannon's barrels by level, and the barrel's aim with its clamps.
#include "CannonTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace fh_test;

namespace {

// Puts a cannon on the fixture's table, changes its level, aim or kind, and reads back the state,
// pictures, sounds and sent records. A room row supplies the list of allowed levels: the buttons
// move through it, its largest entry decides between two and three barrels, and a restored level
// has to be in it. The button tests go through the press helper, which drives the same handlers a
// touch would. Aim is checked separately from the level: the raw angle stays on the cannon and
// picks the muzzle, while the drawn barrel gets a clamped or shifted copy.
class LevelsTest : public CannonTest {
protected:
    // Presses add or minus and returns the level chosen.
    int press(TestCannon* c, bool add) {
        if (add)
            c->addBtnTouched(nullptr);
        else
            c->minusBtnTouched(nullptr);
        // Read after the handler has run, so a refused press shows up as the old level.
        return c->getLevel();
    }
};

TEST_F(LevelsTest, ButtonsWalkTheAllowedLevelsAndSendEachChange) {
    connectHall();
    addRoom(1, 1, {1, 2, 5, 10});
    TestCannon* c = myCannon(CANNON_NORMAL, 5);
    // 5 is below 0.7 x 10 = 7, so the cannon starts with two barrels.
    EXPECT_EQ(c->getBarrelNum(), BARREL_TWO);

    EXPECT_EQ(press(c, true), 10); // 10 >= 0.7 x 10: three barrels
    EXPECT_EQ(c->getBarrelNum(), BARREL_THREE);
    EXPECT_EQ(c->getCannonBarrel()->getPictureName(), "threeCannon.png");
    EXPECT_EQ(c->levelLabel->getString(), "10");
    EXPECT_EQ(press(c, true), 1); // after the last, the first
    EXPECT_EQ(c->getBarrelNum(), BARREL_TWO);
    EXPECT_EQ(press(c, false), 10); // before the first, the last
    EXPECT_EQ(press(c, false), 5);
    // The buttons also move the level that a later return from a skill cannon restores.
    EXPECT_EQ(c->levelBeforeSkill, 5);

    ASSERT_TRUE(waitFor(NetCmd_ChangeCannonLevel::kId, 4));
    const auto sent = framesOf(NetCmd_ChangeCannonLevel::kId);
    // The first record is compared as a whole frame, which pins the encoding and the user id; the
    // others are decoded and compared by level only.
    EXPECT_EQ(sent[0].raw, wire::frameOf(NetCmd_ChangeCannonLevel{10}, kUser));
    std::vector<uint32_t> levels;
    for (const auto& f : sent) levels.push_back(requestOf<NetCmd_ChangeCannonLevel>(f).level);
    EXPECT_EQ(levels, (std::vector<uint32_t>{10, 1, 10, 5}));
    const std::vector<std::string> played = sounds();
    // One sound for each of the four presses, the two that wrap round included.
    EXPECT_EQ(std::count(played.begin(), played.end(), "cannon_change_size.ogg"), 4);
}

TEST_F(LevelsTest, BulletGoldBudgetLimitsTheChoice) {
    // Has to equal the room type of the row added next, or the buttons would find no list.
    table->roomType = 61;
    addRoom(61, 1, {1, 2, 5, 10});
    TestCannon* c = myCannon(CANNON_NORMAL, 2);
    c->setRemainBulletNum(4);
    // Stepping up from 2 reaches 5, which exceeds the budget of 4, so the choice wraps to the
    // first level. Stepping down from 1 wraps to the end and passes over 10 and 5 to reach 2.
    EXPECT_EQ(press(c, true), 1);  // 5 is above the 4 left
    EXPECT_EQ(press(c, false), 2); // the largest level not above 4
    c->setRemainBulletNum(0);
    // Written straight to the field, so the next press down starts from the first level and has to
    // wrap with a budget of 0.
    c->level = 1;
    EXPECT_EQ(press(c, false), 10); // none fits: the last one
}

TEST_F(LevelsTest, ButtonsChangeNothingWithoutTableOrRoomRow) {
    TestCannon* c = myCannon(CANNON_NORMAL, 5);
    EXPECT_EQ(press(c, true), 5); // no rule row for the room
    // The table is closed before the row is added, so the second press has its list and fails for
    // the lack of a table alone.
    FishTableDelegate::setOpenTable(nullptr);
    addRoom(1, 1, {1, 2, 5, 10});
    EXPECT_EQ(press(c, true), 5); // no open table
    // Both refused presses still make their sound.
    EXPECT_EQ(sounds().size(), 2u);
}

// 7 and 6 lie on either side of the limit, 0.7 x 10 = 7, and the limit itself counts as three
// barrels. Neither is in the room's list, so setLevel takes a level without checking it against
// the list.
TEST_F(LevelsTest, SetLevelPicksTheBarrelsBy70PercentOfTheLargest) {
    addRoom(1, 1, {1, 2, 5, 10});
    TestCannon* c = myCannon(CANNON_NORMAL, 1);
    // Turned before the level changes, to show that going from two barrels to three keeps the
    // angle.
    c->getCannonBarrel()->setRotation(20.0f);
    c->setLevel(7);
    EXPECT_EQ(c->getBarrelNum(), BARREL_THREE);
    EXPECT_FLOAT_EQ(c->getCannonBarrel()->getRotation(), 20.0f);
    c->setLevel(6);
    EXPECT_EQ(c->getBarrelNum(), BARREL_TWO);
    EXPECT_EQ(c->levelLabel->getString(), "6");
}

TEST_F(LevelsTest, LevelBeforeSkillReturnsWhenTheRoomAllowsIt) {
    addRoom(1, 1, {1, 2, 5, 10});
    TestCannon* c = myCannon(CANNON_NORMAL, 50);
    c->levelBeforeSkill = 5;
    c->setLevelBeforeCannonSwitch();
    EXPECT_EQ(c->getLevel(), 5);
    // Back to 50, so a level that is kept can be told from the 5 restored above.
    c->level = 50;
    c->levelBeforeSkill = 7; // not allowed here
    c->setLevelBeforeCannonSwitch();
    EXPECT_EQ(c->getLevel(), 50);
}

TEST_F(LevelsTest, OtherSeatsShowBlueBarrels) {
    addRoom(1, 1, {1, 2, 5, 10});
    TestCannon* c = otherCannon(4, CANNON_NORMAL, 10);
    EXPECT_EQ(c->getCannonBarrel()->getPictureName(), "bluePaoThree.png");
    c->updateBarrelNum(BARREL_TWO);
    EXPECT_EQ(c->getCannonBarrel()->getPictureName(), "bluePaoTwo.png");
    // A count other than two or three is ignored and the current one stays.
    c->updateBarrelNum(BARREL_SCATTER); // only 2 and 3
    EXPECT_EQ(c->getBarrelNum(), BARREL_TWO);
}

// The barrel turns towards a point given relative to the cannon, with each kind's clamps.
TEST_F(LevelsTest, AimAndClamps) {
    struct Case {
        const char* what;
        int seat;
        CANNOT_TYPE type;
        int itemLevel;
        eng::Vec2 point;
        // The unclamped angle in degrees, clockwise from straight up; it may pass 180, as in the
        // down left case.
        float aim;   // aimAngle
        float drawn; // barrel rotation
        // Chosen from the aim, not from the drawn angle.
        int barrel;  // getBulletPosByCannonAngle(aimAngle)
    };
    // The pivot is not the cannon's origin: it is 35 above it for normal and combo cannons and 30
    // below it for scatter. For "down right", (300, -265 - 35) is 45 degrees below level, which
    // gives 135.023, drawn as 90. Scatter draws 35 degrees short of the aim on either side, so
    // 69.99 becomes 34.99; combo draws 10 short at item level 5 and 30 short at 8.
    const Case cases[] = {
        // 3.14 stands for pi: straight up is a little left of 0.
        {"straight up", 3, CANNON_NORMAL, 1, {0, 300}, -0.0457f, -0.0457f, 1},
        {"right, level", 3, CANNON_NORMAL, 1, {300, 35}, 90.0f, 90.0f, 1},
        {"down right", 3, CANNON_NORMAL, 1, {300, -265}, 135.023f, 90.0f, 1},
        {"down left", 3, CANNON_NORMAL, 1, {-300, -265}, 225.068f, -90.0f, 1},
        {"scatter at 70", 3, CANNON_SCATTER, 1, {300 * 0.9397f, 300 * 0.3420f - 30}, 69.99f, 34.99f, 3},
        {"scatter at -60", 3, CANNON_SCATTER, 1, {-300 * 0.8660f, 150 - 30}, -60.076f, -25.076f, 2},
        {"combo 4-6 right", 3, CANNON_COMBO, 5, {300, 335}, 44.977f, 34.977f, 2},
        {"combo 4-6 left", 3, CANNON_COMBO, 5, {-300, 335}, -45.068f, -35.068f, 1},
        {"combo 7-10 wide", 3, CANNON_COMBO, 8, {300, 35 + 100}, 71.556f, 41.556f, 3},
        // A top seat sees its cannon turned: a point below it is straight ahead.
        {"turned straight ahead", 1, CANNON_NORMAL, 1, {0, -300}, 0.0457f, 0.0457f, 1},
        {"turned, towards the screen's right", 2, CANNON_NORMAL, 1, {300, -35}, -90.0f, -90.0f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestCannon* c = TestCannon::make(k.seat, k.type, 10, k.itemLevel);
        table->place(c, {640, 360});
        c->updateBarrelDirection(k.point);
        // The tolerance is smaller than the 0.0457 that 3.14 adds at straight up, so an exact pi
        // would fail those rows.
        EXPECT_NEAR(c->aimAngle, k.aim, 0.02f);
        EXPECT_NEAR(c->getCannonBarrel()->getRotation(), k.drawn, 0.02f);
        EXPECT_EQ(c->getBulletPosByCannonAngle(c->aimAngle), k.barrel);
        c->removeFromParent();
    }
}

// The same point would turn a normal barrel to about 78 degrees.
TEST_F(LevelsTest, TrackingCannonsNeverTurnWithTheTouch) {
    for (CANNOT_TYPE type : {CANNON_TRACKING, CANNON_TRACKING_FIXED}) {
        TestCannon* c = myCannon(type);
        c->updateBarrelDirection({300, 100});
        EXPECT_FLOAT_EQ(c->getCannonBarrel()->getRotation(), 0.0f);
        c->removeFromParent();
    }
}

TEST_F(LevelsTest, EachKindSoundsItsShotOnTheLocalSeat) {
    const struct {
        CANNOT_TYPE type;
        const char* sound; // a pattern; null: silent
    } cases[] = {
        {CANNON_NORMAL, "shot_1\\.ogg"},
        {CANNON_TRACKING_FIXED, "shot_1\\.ogg"},
        {CANNON_SAKURA_TIMED, "shoot_sakura_[123]\\.ogg"},
        {CANNON_SCATTER_CRAB, "sandan\\.ogg"},
        {CANNON_COMBO_TIMED, "shoot_bow_1\\.ogg"},
        {CANNON_FIRE_CRAB, "shoot_fire_[123]\\.ogg"},
        {CANNON_VORTEX_CRAB, "cast_vortex\\.ogg"},
        {CANNON_LASER_BEAM, nullptr},
    };
    TestCannon* c = myCannon();
    TestCannon* other = otherCannon(4);
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        c->setCannonType(k.type, 1, true, 0);
        other->setCannonType(k.type, 1, true, 0);
        // Cleared after both switches, so only sounds from the two shots are counted.
        eng::AudioEngine::getInstance()->clearCalls();
        c->cannonFire();
        other->cannonFire(); // another player's shots are silent here
        const std::vector<std::string> played = sounds();
        if (!k.sound) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        // Two cannons fired, so a single sound proves the other seat silent; the assert also
        // guards the index below.
        ASSERT_EQ(played.size(), 1u);
        // The pattern has to match the whole name; [123] accepts whichever variant was played.
        EXPECT_THAT(played[0], ::testing::MatchesRegex(k.sound));
    }
}

} // namespace
