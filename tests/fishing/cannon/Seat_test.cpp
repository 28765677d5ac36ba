// The seat cannon: the cannon node of each kind, its rebuild on a type change, the level buttons
// of the local player, the turned top seats, the head button, and the table's seat lookups.
#include "CannonTest.h"

#include "shell/PlayerHeadItem.h"

#include <algorithm>

using namespace fh_test;

namespace {

// Drives single seats on a fake table and checks what they show, store and report: pictures,
// menus, labels, counters and the calls the table records. A test gets its seat bare from
// TestCannon::make and places it itself, or takes one from myCannon() or otherCannon() for the
// local seat and the others. Many tests then change the kind, player or room of a seat that
// already stands, so that leftovers of its former state would show. The table's room type and the
// current player are shared state, set before the call that depends on them.
class SeatTest : public CannonTest {
protected:
    // A cannon item in the backpack at level 1 in use.
    static void own(int itemId) {
        // The row is added only when the item list has none, so a row that a test made earlier
        // with its own values stays as it is.
        if (!ItemList::getItemById(itemId)) addItem(itemId, 0);
        Player::currentPlayer()->addBackpackNewsToVec(itemId, 1, 100, 10, 1);
    }
};

TEST_F(SeatTest, LevelButtonsShowOnlyForTheLocalPlayer) {
    TestCannon* mine = TestCannon::make(3);
    table->place(mine, {640, 50});
    EXPECT_FALSE(mine->levelMenu->isVisible()); // nobody seated yet
    // The player is seated before the type is set, and the buttons are checked after both steps,
    // since an empty seat keeps them hidden.
    mine->setPlayer(Player::currentPlayer());
    mine->setCannonType(CANNON_NORMAL, 1, true, 0);
    EXPECT_TRUE(mine->levelMenu->isVisible());

    TestCannon* other = otherCannon(4);
    other->setCannonType(CANNON_ICE, 2, true, 0);
    // The menu of another seat exists and is merely hidden. The ice cannon does have level
    // buttons, so it is the seat and not the kind that hides them here.
    ASSERT_NE(other->levelMenu, nullptr);
    EXPECT_FALSE(other->levelMenu->isVisible());
}

TEST_F(SeatTest, RebuildingATurnedSeatKeepsTheBarrelsAngle) {
    TestCannon* c = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    EXPECT_FLOAT_EQ(c->barrelBase->getRotation(), 180.0f);
    // Two nodes turn separately: the base holds the 180 degrees of a top seat and the barrel holds
    // the aim inside it. A rebuild that mixed them up would give 213 or 0 instead of 33 and 180.
    c->getCannonBarrel()->setRotation(33);
    c->setCannonType(CANNON_LASER, 4, true, 0);
    // The new picture proves that the barrel was really rebuilt, so the angle checked next was
    // carried over and not just left alone.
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
    // Kinds with and without level buttons alternate on purpose: scatter to sakura must bring the
    // menu back, tracking to drill must take it away again.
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
        // The picture name is read through this pointer next, so a missing barrel has to end the
        // test here instead of crashing it.
        ASSERT_NE(c->getCannonBarrel(), nullptr);
        EXPECT_EQ(c->getCannonBarrel()->getPictureName(), k.barrel);
        EXPECT_EQ(c->getBarrelNum(), k.art);
        // This checks the pointer and not the visibility: on a seat that is not the local one the
        // buttons are hidden anyway, so only a null menu tells the kinds apart.
        EXPECT_EQ(c->levelMenu != nullptr, k.levelButtons);
    }
    c->setCannonType(CANNON_TRACKING_FIXED, 1, true, 0);
    EXPECT_FALSE(c->getCannonBarrel()->isVisible()); // the lightning ball shows when it fires
}

TEST_F(SeatTest, ItemLevelOutsideItsRangeChangesNothing) {
    TestCannon* c = otherCannon(4);
    // A refused level leaves the whole call without effect: the seat keeps its normal cannon
    // instead of taking the new kind at a clamped level.
    c->setCannonType(CANNON_SAKURA, 8, true, 0); // the sakura cannon has levels 1..7
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    c->setCannonType(CANNON_ICE, 11, true, 0);
    EXPECT_EQ(c->getCannonType(), CANNON_NORMAL);
    // Level 10 is the last one the ice cannon takes. It shows that 11 was refused for its level
    // and not for the kind.
    c->setCannonType(CANNON_ICE, 10, true, 0);
    EXPECT_EQ(c->getCannonType(), CANNON_ICE);
}

TEST_F(SeatTest, BombMuzzleFireColourFollowsTheItemLevel) {
    TestCannon* c = otherCannon(4);
    // Levels 3 and 4, and 9 and 10, lie on the two sides of a picture change. Where the g picture
    // gives way to the b one between 4 and 9 is not pinned down here.
    const std::pair<int, const char*> cases[] = {{3, "zdp_paoKouFire_y_0.png"},
                                                 {4, "zdp_paoKouFire_g_0.png"},
                                                 {9, "zdp_paoKouFire_b_0.png"},
                                                 {10, "zdp_paoKouFire_p_0.png"}};
    for (const auto& k : cases) {
        c->setCannonType(CANNON_BOMB, k.first, true, 0);
        // The sprite is looked up again after each type change, because a pointer kept from the
        // last round could belong to a replaced barrel. The cast yields null both for a missing
        // child and for one that is no sprite.
        auto* fire = dynamic_cast<eng::Sprite*>(c->getCannonBarrel()->getChildByTag(CannonSprite::kMuzzleFireTag));
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->getPictureName(), k.second);
    }
}

TEST_F(SeatTest, EnergyButtonShowsOnlyWhenTheGaugeIsFull) {
    TestCannon* c = otherCannon(4);
    c->setCannonType(CANNON_ELECTRO, 1, true, 40);
    ASSERT_NE(c->getEnergyMenu(), nullptr);
    EXPECT_FALSE(c->getEnergyMenu()->isVisible());
    // Going straight from one energy cannon to another must take the new gauge value: 40 kept the
    // button hidden, 100 shows it.
    c->setCannonType(CANNON_HURRICANE, 1, true, 100);
    EXPECT_TRUE(c->getEnergyMenu()->isVisible());
    // The full gauge is passed here too, yet the ice cannon has no energy button at all, so the
    // old one must be gone and not just hidden.
    c->setCannonType(CANNON_ICE, 1, true, 100);
    EXPECT_EQ(c->getEnergyMenu(), nullptr);
}

TEST_F(SeatTest, LocalVortexCannonLaysItsAimingBeamOnce) {
    TestCannon* c = myCannon();
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    EXPECT_NE(table->getChildByTag(CannonSprite::kVortexBeamTag), nullptr);
    // The beam is a child of the table and not of the cannon, so rebuilding the cannon does not
    // remove it by itself. Counting after the first call makes a second beam show up as one child
    // more.
    const size_t count = table->getChildrenCount();
    c->setCannonType(CANNON_VORTEX, 1, true, 0);
    EXPECT_EQ(table->getChildrenCount(), count);
}

TEST_F(SeatTest, EnergyCannonArmsItsSkillInRoomKind22) {
    // The room kind has to be in place before the type is set, as it is the type change that arms
    // the table's next shot.
    table->roomType = 22;
    TestCannon* c = myCannon();
    c->setCannonType(CANNON_LASER, 1, true, 0);
    EXPECT_EQ(table->bulletType, NEXTSHOT_LASER_SKILL);
    otherCannon(4)->setCannonType(CANNON_ELECTRO, 1, true, 0); // another seat: the table is untouched
    EXPECT_EQ(table->bulletType, NEXTSHOT_LASER_SKILL);
}

TEST_F(SeatTest, EmptySeatShowsNothingAndItsHeadDoesNothing) {
    TestCannon* c = TestCannon::make(4);
    table->place(c, {960, 50});
    c->showPlayerInfo();
    EXPECT_EQ(c->nameLabel->getString(), "");
    EXPECT_EQ(c->goldLabel()->getString(), "");
    EXPECT_FLOAT_EQ(c->experience()->getPercentage(), 0.0f);
    // The sender may be null. On an empty seat the touch neither reaches the table nor plays a
    // sound, so the records below are still empty when the player sits down.
    c->headItemTouched(nullptr);
    EXPECT_TRUE(table->calls.empty());
    EXPECT_TRUE(sounds().empty());

    Player* p = Player::create();
    p->setNickName("渔夫");
    p->setLevel(12);
    // The stored gold starts negative, so the later check for 0 proves that updateGold writes the
    // clamped value back to the player and not only to the label.
    p->setGameGold(-5);
    p->setLevelRatio(40);
    c->setPlayer(p);
    c->showPlayerInfo();
    EXPECT_EQ(c->nameLabel->getString(), "渔夫");
    EXPECT_EQ(c->playerLevel()->getString(), "12");
    EXPECT_FLOAT_EQ(c->experience()->getPercentage(), 40.0f);
    c->updateGold(-5); // shown and stored as 0
    EXPECT_EQ(c->goldLabel()->getString(), "0");
    EXPECT_EQ(p->getGameGold(), 0);
    c->headItemTouched(nullptr);
    // Exactly one entry: the touch on the empty seat left none, and this one opened the player's
    // window once.
    EXPECT_EQ(table->calls, std::vector<std::string>{"playerInfo"});
    EXPECT_EQ(sounds(), std::vector<std::string>{"open_wnd.ogg"});
}

// A seat's name look follows the player sitting there now: a VIP-0 player after a VIP one has a
// plain white name, without the glow and outline.
TEST_F(SeatTest, TheNameLookFollowsThePlayerNowSeated) {
    TestCannon* c = TestCannon::make(4);
    table->place(c, {960, 50});
    // The two VIP rows differ in colour, and each is followed by a plain row, so a colour or an
    // effect left over from either of them would fail the next round.
    const struct {
        int vip;
        bool effects;
        eng::Color4B colour;
    } players[] = {{3, true, eng::Color4B(255, 0, 0, 255)},
                   {0, false, eng::Color4B(255, 255, 255, 255)},
                   {12, true, eng::Color4B(255, 153, 0, 255)},
                   {0, false, eng::Color4B(255, 255, 255, 255)}};
    for (const auto& k : players) {
        SCOPED_TRACE(k.vip);
        Player* p = Player::create();
        p->setUserType(k.vip);
        c->setPlayer(p);
        c->showPlayerInfo();
        EXPECT_EQ(c->nameLabel->isGlowEnabled(), k.effects);
        EXPECT_EQ(c->nameLabel->isOutlineEnabled(), k.effects);
        EXPECT_EQ(c->nameLabel->getTextColor(), k.colour);
    }
}

// Seat numbers from a server never reach the seat array unchecked.
TEST_F(SeatTest, SeatLookupsRefuseNumbersOutside1To4) {
    for (int s = 1; s <= 4; ++s) table->place(TestCannon::make(s), {100.0f * s, 50});
    // Seats count from 1, so 0 is refused just like 5. The value 255 stands for a number far
    // beyond the array.
    for (int s : {-1, 0, 5, 255}) EXPECT_EQ(table->getCannonByPos(s), nullptr) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(static_cast<int>(table->getCannonByPos(s)->getTypeByPos()), s);

    struct Case {
        int localServerSeat;
        int server;
        int screen;
    };
    // With the local player on server seat 3 or 4 the numbers stay as they are; on 1 or 2 the
    // table is seen from the other side and seat s shows at 5 - s, so 1 goes to 4 and 3 to 2.
    // Numbers outside 1 to 4 come back unchanged: 5 stays 5 instead of becoming 0, and
    // getCannonByPos then refuses it.
    const Case cases[] = {{3, 1, 1}, {3, 4, 4}, {4, 2, 2}, {1, 1, 4}, {1, 2, 3},
                          {2, 3, 2}, {2, 4, 1}, {3, 0, 0}, {1, 5, 5}, {1, -7, -7}};
    for (const Case& k : cases) {
        table->serverSeat = k.localServerSeat;
        EXPECT_EQ(table->getGamePosByServerPos(k.server), k.screen) << k.localServerSeat << " " << k.server;
    }
}

// Which counter frames a room kind shows on the local seat and on the others, and where.
TEST_F(SeatTest, RoomKindShowsItsCountersOnEachSeat) {
    using C = TestCannon::Counter;
    // Every counter is checked in every room, so one that a row below does not name has to be
    // hidden.
    const C all[] = {C::GOLD,         C::DIAMOND,      C::TICKET,     C::MATCH_SCORE,
                     C::BULLET_ICONS, C::BULLET_COUNT, C::SHOT_COUNT, C::DRILL_RINGS};
    struct Case {
        int room;
        std::vector<C> mine, others;
    };
    // The lists for the other seats are the local ones without the diamonds and tickets, which are
    // shown to the local player alone. Room 40 leaves the others with nothing.
    const Case cases[] = {
        {1, {C::GOLD, C::DIAMOND, C::TICKET}, {C::GOLD}},
        {13, {C::GOLD, C::DIAMOND, C::TICKET}, {C::GOLD}},
        {24, {C::GOLD, C::DIAMOND, C::MATCH_SCORE}, {C::GOLD, C::MATCH_SCORE}},
        {62, {C::DIAMOND, C::MATCH_SCORE, C::BULLET_COUNT}, {C::MATCH_SCORE, C::BULLET_COUNT}},
        {22, {C::DIAMOND, C::MATCH_SCORE, C::BULLET_ICONS}, {C::MATCH_SCORE, C::BULLET_ICONS}},
        {63, {C::DIAMOND, C::MATCH_SCORE, C::SHOT_COUNT}, {C::MATCH_SCORE, C::SHOT_COUNT}},
        {64, {C::DIAMOND, C::MATCH_SCORE, C::DRILL_RINGS}, {C::MATCH_SCORE, C::DRILL_RINGS}},
        {40, {C::DIAMOND}, {}},
    };
    TestCannon* mine = myCannon();
    TestCannon* bottom = otherCannon(4);
    TestCannon* top = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    // The same three seats go through all rooms in turn, so each call must also hide what the room
    // before it showed: the gold of room 24 has to be gone in room 62.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.room);
        table->roomType = k.room;
        for (TestCannon* c : {mine, bottom, top}) c->setCannonEnvironmentByRoomType(k.room);
        for (C which : all) {
            const auto in = [which](const std::vector<C>& v) {
                return std::find(v.begin(), v.end(), which) != v.end();
            };
            EXPECT_EQ(mine->shows(which), in(k.mine)) << which;
            EXPECT_EQ(bottom->shows(which), in(k.others)) << which;
            EXPECT_EQ(top->shows(which), in(k.others)) << which;
        }
    }
    // The other seats move their match score next to the gold, the top ones below the cannon.
    EXPECT_FLOAT_EQ(mine->counterY(C::MATCH_SCORE), 90);
    // The last room, 40, hides these frames, so the checks here concern their places alone. A top
    // seat has its counters at negative heights, on the other side of the cannon.
    EXPECT_FLOAT_EQ(bottom->counterY(C::MATCH_SCORE), 45);
    EXPECT_FLOAT_EQ(top->counterY(C::MATCH_SCORE), -90);
    EXPECT_FLOAT_EQ(top->counterY(C::SHOT_COUNT), -45);
    EXPECT_FALSE(bottom->levelMenu->isVisible());
}

// The cannons and bullets find their table at every hit: after each change of the open table
// (another table, none, a table destroyed while open) they find the one that is open now.
TEST_F(SeatTest, TheOpenTableIsFoundAgainAfterEveryChange) {
    EXPECT_EQ(CannonTableDelegate::getOpenTable(), table);
    // The table is set through one interface and read through another, so the lookup has to follow
    // each change and may not keep an earlier result.
    FishTableDelegate::setOpenTable(nullptr);
    EXPECT_EQ(CannonTableDelegate::getOpenTable(), nullptr);
    FakeTable* other = FakeTable::create();
    scene->addChild(other);
    FishTableDelegate::setOpenTable(other);
    EXPECT_EQ(CannonTableDelegate::getOpenTable(), other);
    other->removeFromParent();
    step(); // the last reference goes with the frame's pool
    // Nobody called setOpenTable(nullptr) this time: destroying the open table is enough to clear
    // it, otherwise the lookup would return a dangling pointer.
    EXPECT_EQ(CannonTableDelegate::getOpenTable(), nullptr);
    FishTableDelegate::setOpenTable(table);
    EXPECT_EQ(CannonTableDelegate::getOpenTable(), table);
}

// Room entry seats the players before the table opens: the local seat is known by its table.
TEST_F(SeatTest, LocalSeatIsKnownBeforeItsTableOpens) {
    using C = TestCannon::Counter;
    // With no open table, a seat that asked the open table who is local would get no answer and be
    // drawn as another player's.
    FishTableDelegate::setOpenTable(nullptr);
    TestCannon* c = myCannon();
    c->setCannonType(CANNON_NORMAL, 1, false, 0);
    c->setCannonEnvironmentByRoomType(1);
    EXPECT_EQ(c->getCannonBarrel()->getPictureName(), "PaoTwo.png"); // not another seat's blue one
    for (C which : {C::GOLD, C::DIAMOND, C::TICKET}) EXPECT_TRUE(c->shows(which)) << which;
    EXPECT_TRUE(c->levelMenu->isVisible());
}

TEST_F(SeatTest, AmmunitionDisplaysAndTheirEnds) {
    using C = TestCannon::Counter;
    // The hall connection is needed further down, where the lowered level is read back from the
    // request the hall received.
    connectHall();
    TestCannon* c = myCannon(CANNON_NORMAL, 50);
    auto icons = [&] {
        std::vector<int> shown;
        // The ten icons carry the tags 1, 11, 21 and so on up to 91, so three bullets mean that 1,
        // 11 and 21 are visible.
        for (int tag = 1; tag <= 91; tag += 10) {
            if (c->counterFrame(C::BULLET_ICONS)->getChildByTag(tag)->isVisible()) shown.push_back(tag);
        }
        return shown;
    };
    // Ten bullet icons.
    c->updateBulletNumIcon(3);
    EXPECT_EQ(icons(), (std::vector<int>{1, 11, 21}));
    // Eleven is more than the ten icons can show: the count drops to 0 while the icons stay as
    // they were.
    c->updateBulletNumIcon(11);
    EXPECT_EQ(c->getRemainBulletByIconNum(), 0);
    EXPECT_EQ(icons(), (std::vector<int>{1, 11, 21}));
    c->updateBulletNumIcon(0); // the last one: the match is over for the seat a moment later
    // The two runs bracket the delay: nothing may happen by 1.4 s, and the call must have come by
    // 1.6 s.
    run(1.4f);
    EXPECT_TRUE(table->calls.empty());
    run(0.2f);
    EXPECT_EQ(table->calls, std::vector<std::string>{"setMatchTime 0 hidden"});

    // A bullet-gold budget lowers the level to what it pays for, or ends the seat's play.
    table->roomType = 61;
    addRoom(61, 1, {10, 20, 50});
    // Of the room's levels 10, 20 and 50, the highest that 30 can pay for is 20, so the seat goes
    // down from 50 and tells the hall.
    c->updateBulletNumLabel(30);
    EXPECT_EQ(c->getLevel(), 20);
    EXPECT_EQ(c->counterLabel(C::BULLET_COUNT)->getString(), "30");
    ASSERT_TRUE(waitFor(NetCmd_ChangeCannonLevel::kId, 1));
    EXPECT_EQ(requestOf<NetCmd_ChangeCannonLevel>(hall.last(NetCmd_ChangeCannonLevel::kId)).level, 20u);
    // Five does not even pay for the lowest level, 10, so the rest is dropped to 0 and the waiting
    // banner appears.
    c->updateBulletNumLabel(5);
    EXPECT_EQ(c->getRemainBulletNum(), 0);
    EXPECT_EQ(table->startBanner->getPictureName(), "font_match_waiteOther.png");

    // A shot budget raises the cannon an item level every ten shots; none left stops firing.
    table->roomType = 63;
    addRoom(63, 1, {10}, 0, 100);
    own(3);
    c->setCannonType(CANNON_ICE, 1, true, 0);
    // With 100 shots in all, 90 left means ten are used and level 1 becomes 2. At 80 it is 3, and
    // at 75 it stays 3 because the next ten are not complete.
    c->updateShotsNumLabel(90);
    EXPECT_EQ(c->counterLabel(C::SHOT_COUNT)->getString(), "90/100");
    EXPECT_EQ(c->getCannonlevel(), 2);
    c->updateShotsNumLabel(80);
    EXPECT_EQ(c->getCannonlevel(), 3);
    c->updateShotsNumLabel(75);
    EXPECT_EQ(c->getCannonlevel(), 3);
    // Firing is started first, so that the check after the last shot sees a running schedule being
    // stopped.
    c->startShot(0.33f);
    c->updateShotsNumLabel(0);
    EXPECT_FALSE(c->isScheduled(&CannonSprite::shot));

    // In another room kind the displays change nothing.
    table->roomType = 1;
    c->updateShotsNumLabel(50);
    c->updateBulletNumLabel(50);
    // Both values were brought to 0 above, so a 0 here means that the 50 was not taken over.
    EXPECT_EQ(c->getRemainShotNum(), 0);
    EXPECT_EQ(c->getRemainBulletNum(), 0);
    Player::currentPlayer()->clearBackpack();
}

TEST_F(SeatTest, HeadButtonShowsTheSeatedPlayersAvatar) {
    TestCannon* top = TestCannon::make(1);
    table->place(top, {320, 670});
    PlayerHeadItem* head = top->getPlayerHI();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getPlayer(), nullptr);
    Player* vip = Player::create();
    vip->setUserType(3);
    top->setPlayer(vip);
    top->showPlayerInfo();
    EXPECT_EQ(head->getPlayer(), vip);
    // The lower form needs both a top seat and a VIP player in it: once the seat is empty the flag
    // must fall back.
    EXPECT_TRUE(head->getIsVipDown()); // a top seat hangs the VIP frame's lower form
    top->setPlayer(nullptr);
    top->showPlayerInfo();
    EXPECT_EQ(head->getPlayer(), nullptr);
    EXPECT_FALSE(head->getIsVipDown());
}

TEST_F(SeatTest, RankBadgeAndMatchScore) {
    using C = TestCannon::Counter;
    TestCannon* c = otherCannon(4);
    c->updateMatchScore(1200);
    EXPECT_EQ(c->getMatchScore(), 1200);
    EXPECT_EQ(c->counterLabel(C::MATCH_SCORE)->getString(), "1200");
    // One call stores the score, writes the label and reports the seat with its score to the table
    // for the ranking.
    EXPECT_EQ(table->calls, std::vector<std::string>{"rank 4 1200"});
    auto* badge = dynamic_cast<eng::Sprite*>(c->counterFrame(C::MATCH_SCORE)->getChildByTag(2));
    ASSERT_NE(badge, nullptr);
    // The badge is one sprite whose picture is swapped in place. Rank 2 has a picture of its own,
    // while rank 5 gets the common score icon.
    for (const auto& k : {std::make_pair(2, "match_rank_2.png"), std::make_pair(5, "matchScoreIcon.png")}) {
        c->setRankingInDKSRoom(k.first);
        EXPECT_EQ(badge->getPictureName(), k.second);
    }
}

} // namespace
