// The seat cannon: the cannon node of each kind, its rebuild on a type change, the level buttons
// of the local player, the turned top seats, the head button, and the table's seat lookups.
#include "CannonTest.h"

using namespace fh_test;

namespace {

class SeatTest : public CannonTest {};

TEST_F(SeatTest, LevelButtonsShowOnlyForTheLocalPlayer) {
    TestCannon* mine = TestCannon::make(3);
    table->place(mine, {640, 50});
    EXPECT_FALSE(mine->levelMenu->isVisible());  // nobody seated yet
    mine->setPlayer(Player::currentPlayer());
    mine->setCannonType(CANNON_NORMAL, 1, true, 0);
    EXPECT_TRUE(mine->levelMenu->isVisible());

    TestCannon* other = otherCannon(4);
    other->setCannonType(CANNON_ICE, 2, true, 0);
    ASSERT_NE(other->levelMenu, nullptr);
    EXPECT_FALSE(other->levelMenu->isVisible());
}

TEST_F(SeatTest, RebuildingATurnedSeatKeepsTheBarrelsAngle) {
    TestCannon* c = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    EXPECT_FLOAT_EQ(c->barrelBase->getRotation(), 180.0f);
    c->getCannonBarrel()->setRotation(33);
    c->setCannonType(CANNON_LASER, 4, true, 0);
    EXPECT_EQ(c->getCannonBarrel()->getPictureName(), "lsp_w1_0.png");
    EXPECT_FLOAT_EQ(c->getCannonBarrel()->getRotation(), 33.0f);
    EXPECT_FLOAT_EQ(c->barrelBase->getRotation(), 180.0f);
    EXPECT_EQ(c->getBarrelNum(), BARREL_LASER);
}

TEST_F(SeatTest, EachKindBuildsItsBarrel) {
    struct Case {
        CANNOT_TYPE type;
        const char* barrel;
        BarrelNum art;
        bool levelButtons;
    };
    const Case cases[] = {
        {CANNON_SCATTER, "sdpg_w_0.png", BARREL_SCATTER, false},
        {CANNON_SAKURA, "yhp_w1_0.png", BARREL_SAKURA, true},
        {CANNON_TRACKING, "shandianqiu_1.png", BARREL_TRACKING, true},
        {CANNON_DRILL, "ztp_pg_0.png", BARREL_DRILL, false},
        {CANNON_VORTEX_CRAB, "wlp_ps_daiJi_0.png", BARREL_VORTEX, false},
        {CANNON_BOMB, "zdp_pg_w_0.png", BARREL_BOMB, true},
    };
    TestCannon* c = otherCannon(4);
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        c->setCannonType(k.type, 1, true, 0);
        ASSERT_NE(c->getCannonBarrel(), nullptr);
        EXPECT_EQ(c->getCannonBarrel()->getPictureName(), k.barrel);
        EXPECT_EQ(c->getBarrelNum(), k.art);
        EXPECT_EQ(c->levelMenu != nullptr, k.levelButtons);
    }
    c->setCannonType(CANNON_TRACKING_FIXED, 1, true, 0);
    EXPECT_FALSE(c->getCannonBarrel()->isVisible());  // the lightning ball shows when it fires
}

TEST_F(SeatTest, ItemLevelOutsideItsRangeChangesNothing) {
    TestCannon* c = otherCannon(4);
    c->setCannonType(CANNON_SAKURA, 8, true, 0);  // the sakura cannon has levels 1..7
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    c->setCannonType(CANNON_ICE, 11, true, 0);
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    c->setCannonType(CANNON_ICE, 10, true, 0);
    EXPECT_EQ(c->getCannonType(), CANNON_ICE);
}

TEST_F(SeatTest, BombMuzzleFireColourFollowsTheItemLevel) {
    TestCannon* c = otherCannon(4);
    const std::pair<int, const char*> cases[] = {
        {3, "zdp_paoKouFire_y_0.png"}, {4, "zdp_paoKouFire_g_0.png"}, {9, "zdp_paoKouFire_b_0.png"},
        {10, "zdp_paoKouFire_p_0.png"}};
    for (const auto& k : cases) {
        c->setCannonType(CANNON_BOMB, k.first, true, 0);
        auto* fire = dynamic_cast<eng::Sprite*>(c->getCannonBarrel()->getChildByTag(CannonSprite::kMuzzleFireTag));
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->getPictureName(), k.second);
    }
}

TEST_F(SeatTest, EnergyButtonShowsOnlyWhenTheGaugeIsFull) {
    TestCannon* c = otherCannon(4);
    c->setCannonType(CANNON_ELECTRO, 1, true, 40);
    ASSERT_NE(c->energyMenu, nullptr);
    EXPECT_FALSE(c->energyMenu->isVisible());
    c->setCannonType(CANNON_HURRICANE, 1, true, 100);
    EXPECT_TRUE(c->energyMenu->isVisible());
    c->setCannonType(CANNON_ICE, 1, true, 100);
    EXPECT_EQ(c->energyMenu, nullptr);
}

TEST_F(SeatTest, LocalVortexCannonLaysItsAimingBeamOnce) {
    TestCannon* c = myCannon();
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    EXPECT_NE(table->getChildByTag(CannonSprite::kVortexBeamTag), nullptr);
    const size_t count = table->getChildrenCount();
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    EXPECT_EQ(table->getChildrenCount(), count);
}

TEST_F(SeatTest, EnergyCannonArmsItsSkillInRoomKind22) {
    table->roomType = 22;
    TestCannon* c = myCannon();
    c->setCannonType(CANNON_LASER, 1, true, 0);
    EXPECT_EQ(table->bulletType, NEXTSHOT_LASER_SKILL);
    otherCannon(4)->setCannonType(CANNON_ELECTRO, 1, true, 0);  // another seat: the table is untouched
    EXPECT_EQ(table->bulletType, NEXTSHOT_LASER_SKILL);
}

TEST_F(SeatTest, EmptySeatShowsNothingAndItsHeadDoesNothing) {
    TestCannon* c = TestCannon::make(4);
    table->place(c, {960, 50});
    c->showPlayerInfo();
    EXPECT_EQ(c->nameLabel->getString(), "");
    EXPECT_EQ(c->goldLabel()->getString(), "");
    EXPECT_FLOAT_EQ(c->experience()->getPercentage(), 0.0f);
    c->headItemTouched(nullptr);
    EXPECT_TRUE(table->calls.empty());
    EXPECT_TRUE(sounds().empty());

    Player* p = Player::create();
    p->setNickName("渔夫");
    p->setLevel(12);
    p->setGameGold(-5);
    p->setLevelRatio(40);
    c->setPlayer(p);
    c->showPlayerInfo();
    EXPECT_EQ(c->nameLabel->getString(), "渔夫");
    EXPECT_EQ(c->playerLevel()->getString(), "12");
    EXPECT_FLOAT_EQ(c->experience()->getPercentage(), 40.0f);
    c->updateGold(-5);  // shown and stored as 0
    EXPECT_EQ(c->goldLabel()->getString(), "0");
    EXPECT_EQ(p->getGameGold(), 0);
    c->headItemTouched(nullptr);
    EXPECT_EQ(table->calls, std::vector<std::string>{"playerInfo"});
    EXPECT_EQ(sounds(), std::vector<std::string>{"open_wnd.ogg"});
}

// Seat numbers from a server never reach the seat array unchecked.
TEST_F(SeatTest, SeatLookupsRefuseNumbersOutside1To4) {
    for (int s = 1; s <= 4; ++s) table->place(TestCannon::make(s), {100.0f * s, 50});
    for (int s : {-1, 0, 5, 255}) EXPECT_EQ(table->getCannonByPos(s), nullptr) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(static_cast<int>(table->getCannonByPos(s)->getTypeByPos()), s);

    struct Case {
        int localServerSeat;
        int server;
        int screen;
    };
    const Case cases[] = {{3, 1, 1}, {3, 4, 4}, {4, 2, 2}, {1, 1, 4}, {1, 2, 3}, {2, 3, 2}, {2, 4, 1},
                          {3, 0, 0}, {1, 5, 5}, {1, -7, -7}};
    for (const Case& k : cases) {
        table->serverSeat = k.localServerSeat;
        EXPECT_EQ(table->getGamePosByServerPos(k.server), k.screen) << k.localServerSeat << " " << k.server;
    }
}

} // namespace
