// The table's touch rules and aids around my seat: item buttons and items waiting for a point, the
// seat arrow, the sight, the crit badge, the item column, the side menu's return, auto-fire and its
// VIP rule, the network-quality tip, and the collision check's chain search and lightning.
#include "TableFixture.h"
#include "support/FakeServer.h"
#include "support/PictureFixtures.h"
#include "support/ScreenTest.h"

#include "data/FishTypeConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/msg/PlayerMsgs.h"
#include "rewards/VipLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ItemMIInGL.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace fh_test;

namespace {

// Drives a real table screen by direct calls on it and reads the outcome from its nodes, its flags
// and the requests that reach a fake server. A test first puts the rows, frames or connection it
// needs in place, then opens the table at a seat, since opening reads the room's row to fill the
// item column. Fish and bullets are placed by hand at exact points, so the distances in a check
// are known. Time moves through step, forty steps to a second, while tests of timed rules also set
// or advance the engine clock. Requests are counted from the start of a test, so loops compare
// with running totals.
constexpr int kMe = 7101;

// The key-value store (analytics day marks, the flush on closing) lives in a scratch folder.
class TableTouchTest : public fh_test::HallTableFixture<> {
protected:
    TableTouchTest() : HallTableFixture(kMe, fh_test::Store::Scratch) {}

    // The table is built but not opened here, so a test can still add config rows or connect
    // before it calls openAt. User type 1 makes the player a VIP, which auto-fire asks for; a test
    // of the refusal sets it back to 0.
    void SetUp() override {
        HallTableFixture::SetUp();
        Player::currentPlayer()->setUserType(1);
        buildTable();
    }

    // A small fish (20 x 20, crash shape as large) so that tests can place fish 50 pixels apart.
    FishSprite* addFish(int id, const eng::Vec2& at) {
        constexpr int kType = 6;
        // The kind is registered on the first call and shared by later ones, so a test can add
        // several fish without adding a second row for the same type.
        if (!FishList::getFishConfigByTypeAndAFType(kType, 0)) fh_test::addFishKind(kType, 2, 20, 20, 20, 20);
        FishSprite* f = FishSprite::createFish(kType, 0, id);
        f->setPosition(at);
        table->addFish(f);
        return f;
    }
    // Places a bullet without firing. It has to be entered twice: as a child of the table, and
    // under its id in the bullet map of the seat's cannon, where removeBullet and the tests look
    // it up. The id needs to be unique within one seat only.
    BulletSprite* addBullet(int screenSeat, unsigned id, const eng::Vec2& at, BarrelNum kind, CANNOT_TYPE type,
                            int level) {
        BulletSprite* b = BulletSprite::createBullet(10, static_cast<PlayerPos>(screenSeat), kind, type, 1);
        b->setID(id);
        b->setCannonLevel(level);
        b->setPosition(at);
        table->addChild(b, 5);
        table->getCannonByPos(screenSeat)->getBullets().insert(id, b);
        return b;
    }
    // The returned pointer is the row the list holds, so a caller can go on setting fields on it,
    // as the gold ceiling test does. Add the row before openAt, because the table builds its item
    // column while opening.
    static NewRoomConfig* addRoomRow(int roomType, std::vector<int> items, int shootType = 0) {
        auto* row = new NewRoomConfig();
        row->RoomId = roomType;
        row->OnlineId = 1;
        row->AllowItem = std::move(items);
        row->ShootType = shootType;
        return NewRoomList::getInstance()->adopt(row);
    }
    // The chain bolts on the table: sprites of the first lightning frame.
    std::vector<eng::Sprite*> bolts() const {
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : table->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            // rfind with position 0 is a prefix test, so a bolt is found by any frame whose name
            // starts this way, not by one exact picture.
            if (s && s->getSpriteFrame() && s->getSpriteFrame()->getName().rfind("dcp_zd_tt", 0) == 0) out.push_back(s);
        }
        return out;
    }
};

// --- touches and items ---------------------------------------------------------------------------

TEST_F(TableTouchTest, TouchOnAnItemButtonIsLeftToTheButton) {
    openAt(3);
    for (TableItemButton* button : {table->getHjhlBtn(), table->getJmzbBtn(), table->getZmzxBtn()}) {
        ASSERT_NE(button, nullptr);
        // A button's position is relative to its parent, while a touch carries a world point, so
        // the centre is converted before the touch is made.
        const eng::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
        eng::Touch* t = eng::Touch::create(1, centre);
        EXPECT_FALSE(table->onTouchBegan(t, nullptr)) << button->getItemId();
    }
    // The counter-check: a touch on open water is taken, so the refusals above come from the
    // buttons and not from a table that turns down all touches.
    eng::Touch* open = eng::Touch::create(1, {640, 500});
    EXPECT_TRUE(table->onTouchBegan(open, nullptr));
}

TEST_F(TableTouchTest, TouchEndWhileAnItemWaitsUsesItThereAndResetsTheIdleTimer) {
    connectHall();
    // 211 and 212 are column items and get a button; 201 is in the room's list too but gets none,
    // as the null check below shows.
    addRoomRow(1, {201, 211, 212});
    openAt(3);
    // The table's column holds a button for each of the room's column items.
    auto* drill = dynamic_cast<ItemMIInGL*>(table->getSsdwMenu()->getChildByTag(212));
    ASSERT_NE(drill, nullptr);
    ASSERT_NE(table->getSsdwMenu()->getChildByTag(211), nullptr);
    EXPECT_EQ(table->getSsdwMenu()->getChildByTag(201), nullptr);
    drill->setIsBeTouched(true); // chosen in the column
    // Together with the chosen button and the shown sight this makes the state of an item waiting
    // for its point. The touch end has to undo it: the flag goes false and the sight disappears.
    table->setIsHJDTBeUse(true);
    table->setSightingIconVisible(true, true);
    // Zero can't be mistaken for the present time, so the equality below proves that the touch end
    // itself wrote the stamp. That comparison is exact and holds only while the clock stands still
    // between the two.
    table->setLastShotTime(0);

    eng::Touch* t = eng::Touch::create(1, {300, 400});
    table->onTouchEnded(t, nullptr);
    ASSERT_TRUE(waitFor(44073, 1));
    EXPECT_EQ(requestOf<NetCmd_UseItem>(hall.last(44073)).itemId, 212u);
    EXPECT_FALSE(table->getIsHJDTBeUse());
    EXPECT_EQ(table->getLastShotTime(), eng::Clock::nowMillis());
    EXPECT_EQ(table->getCannonByPos(3)->getItemUseTouch(), eng::Vec2(300, 400));
    step(20); // the sight shrinks away
    EXPECT_FALSE(table->getSightingIcon()->isVisible());
}

// The one-shot skill items wait for the touch to end; their crab twins fire on the touch itself.
TEST_F(TableTouchTest, OneShotSkillCannonsFireWhenTheTouchEnds) {
    connectHall();
    openAt(3);
    CannonSprite* mine = table->getCannonByPos(3);
    const struct {
        CANNOT_TYPE type;
        int afterBegan, afterEnded;
    } cases[] = {{CANNON_DRILL, 0, 1}, {CANNON_DRILL_CRAB, 1, 1}, {CANNON_VORTEX, 0, 1}};
    // Shots expected so far, because the server's count runs on over all three cases. The drill
    // gives 0 after the touch begins and 1 after it ends, the crab drill 2 and 2, the vortex 2 and
    // 3.
    int shots = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        Player::currentPlayer()->getCannonTypeList().push_back(k.type);
        mine->setCannonType(k.type, 1, true, 0);
        eng::Clock::advanceMillis(1000); // past the touch interval
        EXPECT_TRUE(table->onTouchBegan(eng::Touch::create(1, {640, 500}), nullptr));
        EXPECT_EQ(settledCount(44004), shots + k.afterBegan);
        table->onTouchEnded(eng::Touch::create(1, {640, 500}), nullptr);
        shots += k.afterEnded;
        EXPECT_EQ(settledCount(44004), shots);
    }
}

// --- the seat arrow, the sight and the crit badge ------------------------------------------------

TEST_F(TableTouchTest, SeatArrowPointsAtMyCannonForItsRoomsTime) {
    struct Case {
        int roomType;
        float seconds;
    };
    for (const Case& c : {Case{1, 5.0f}, Case{22, 2.0f}}) {
        SCOPED_TRACE(c.roomType);
        openAt(3, c.roomType);
        table->pointMyCannon();
        eng::Sprite* arrow = table->getSeatArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getPosition(), table->getCannonByPos(3)->getPosition() + eng::Vec2(0, 55));
        EXPECT_EQ(arrow->getLocalZOrder(), 9);
        // Stops four steps short of the limit and then goes four past it. For 5 s that is 196
        // steps (4.9 s) with the arrow still there and 204 steps (5.1 s) with it gone; for 2 s it
        // is 76 and 84. The margin also absorbs rounding in the division.
        step(static_cast<int>(c.seconds / 0.025f) - 4);
        EXPECT_NE(table->getSeatArrow(), nullptr);
        step(8);
        EXPECT_EQ(table->getSeatArrow(), nullptr);
        // The next room needs a table that has not been opened yet, so this one is closed and the
        // fixture's pointer is moved to a fresh one in the scene.
        table->deactivate();
        table = eng::createNode<GameFishingLayer>();
        scene->addChild(table);
    }
}

TEST_F(TableTouchTest, SightShowsCentredOrAtTheLastPointAndShrinksAway) {
    openAt(3);
    eng::Sprite* sight = table->getSightingIcon();
    // When showing, the second argument chooses the place: true centres the sight on the 1280 x
    // 720 screen, false puts it at the last point touched.
    table->setSightingIconVisible(true, true);
    EXPECT_TRUE(sight->isVisible());
    EXPECT_EQ(sight->getPosition(), eng::Vec2(640, 360));
    // While it shows, a touch only moves it.
    eng::Touch* t = eng::Touch::create(1, {200, 300});
    EXPECT_TRUE(table->onTouchBegan(t, nullptr));
    EXPECT_EQ(table->getSightPoint(), eng::Vec2(200, 300));
    // Hiding must not reset the remembered point, even with the second argument true: the later
    // show without centring finds (200, 300) again.
    table->setSightingIconVisible(false, true);
    step(14);
    EXPECT_FALSE(sight->isVisible());
    table->setSightingIconVisible(true, false);
    EXPECT_EQ(sight->getPosition(), eng::Vec2(200, 300));
}

TEST_F(TableTouchTest, CritBadgeJittersAboveMyCannon) {
    openAt(4);
    const eng::Vec2 base = table->getCannonByPos(4)->getPosition() + eng::Vec2(-7, 83);
    std::set<float> xs;
    // The offset is random, so one draw proves little. Forty draws must all stay within 0 to 13 on
    // both axes, and the set must hold more than one x, since a badge that never moved would also
    // pass the range checks.
    for (int i = 0; i < 40; ++i) {
        table->updateBaojiSPos(0.1f);
        const eng::Vec2 d = table->getBaojiS()->getPosition() - base;
        EXPECT_GE(d.x, 0);
        EXPECT_LE(d.x, 13);
        EXPECT_GE(d.y, 0);
        EXPECT_LE(d.y, 13);
        xs.insert(d.x);
    }
    EXPECT_GT(xs.size(), 1u);
}

TEST_F(TableTouchTest, PirateSharkDecorationsNeedBothLuckyConditions) {
    openAt(3);
    eng::Node* back = table->getLuckyBoxBtn()->getChildByName("LuckyBoxBackS");
    eng::Node* flash = table->getLuckyBoxBtn()->getChildByName("LuckyBoxFlashS");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(flash, nullptr);
    Player* me = Player::currentPlayer();
    struct Case {
        bool fish, gold, shown;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        me->setIsJinxingFishCondition(c.fish);
        me->setIsJinxingGoldCondition(c.gold);
        // One update by hand carries the player's two flags over to the sprites, so no time has to
        // pass between the cases. A single condition, whichever it is, must leave both sprites
        // hidden.
        table->updateGame(0.02f);
        EXPECT_EQ(back->isVisible(), c.shown);
        EXPECT_EQ(flash->isVisible(), c.shown);
    }
}

// --- the item column and the side menu ----------------------------------------------------------

TEST_F(TableTouchTest, ItemColumnOpensInRoomOrderAndClosesOnAnyTouch) {
    addRoomRow(1, {211, 201, 204, 300});
    openAt(3);
    // The table filled its column when it opened: hidden buttons of the room's column items.
    std::vector<ItemMIInGL*> buttons;
    // The opening table filled the column with the room's warheads, hidden.
    for (int id : {204, 211}) {
        auto* b = dynamic_cast<ItemMIInGL*>(table->getSsdwMenu()->getChildByTag(id));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isVisible());
        buttons.push_back(b);
    }
    // Exactly two children also proves that 201 and 300 were left out.
    EXPECT_EQ(table->getSsdwMenu()->getChildrenCount(), 2u);
    table->ssdwMenuBeTouched(false);
    step(8);
    // 211 comes first in the room's list, 201 and 300 are not column items.
    const double h211 = buttons[1]->getContentSize().height;
    const double h204 = buttons[0]->getContentSize().height;
    EXPECT_TRUE(buttons[1]->isVisible());
    // The button in place n rests at 0.88 times its height times n, plus 40, plus a gap of 8 per
    // place. With a height of 100 the first would stand at 136 and the second at 232. Each button
    // uses its own height, so the two values need not be evenly spaced.
    EXPECT_FLOAT_EQ(buttons[1]->getPositionY(), static_cast<float>(0.88 * h211 * 1 + 40 + 8));
    EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), static_cast<float>(0.88 * h204 * 2 + 40 + 16));
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), 640 + 50);

    eng::Touch* t = eng::Touch::create(1, {640, 500});
    table->onTouchBegan(t, nullptr);
    step(8);
    for (ItemMIInGL* b : buttons) {
        EXPECT_FALSE(b->isVisible());
        // 40 is the resting height the buttons fold back to, the same base the open positions are
        // counted from.
        EXPECT_FLOAT_EQ(b->getPositionY(), 40);
    }
    table->ssdwMenuBeTouched(true); // closing a closed column opens nothing
    step(8);
    EXPECT_FALSE(buttons[1]->isVisible());
}

TEST_F(TableTouchTest, ATouchSlidesTheOpenSideMenuBackOut) {
    openAt(3);
    ASSERT_NE(table->getSidePanelBg(), nullptr);
    // -7 is where the panel stands when fully open, and the slide starts from that position.
    table->getSidePanelBg()->setPositionX(-7);
    table->getSideArrowBtn()->setVisible(false);
    table->getTuoguanBtn()->setVisible(false);
    // The auto-fire button is hidden while its flag stays true. Seeing it visible at the end
    // therefore shows that the slide brought it back, along with the arrow.
    table->setIsTGisVisible(true);
    eng::Touch* t = eng::Touch::create(1, {640, 500});
    table->onTouchBegan(t, nullptr);
    step(16);
    EXPECT_FLOAT_EQ(table->getSidePanelBg()->getPositionX(), -110);
    EXPECT_FLOAT_EQ(table->getSideArrowBtn()->getPositionX(), 45);
    EXPECT_TRUE(table->getSideArrowBtn()->isVisible());
    EXPECT_TRUE(table->getTuoguanBtn()->isVisible());
    // Anywhere else the panel stays.
    table->getSidePanelBg()->setPositionX(-50);
    // The same call the other way round: from -50 the panel is not taken as open, so it must not
    // move, even after as many steps as the full slide was given.
    table->hideMainBtn();
    step(16);
    EXPECT_FLOAT_EQ(table->getSidePanelBg()->getPositionX(), -50);
}

// --- auto-fire ------------------------------------------------------------------------------------

TEST_F(TableTouchTest, AutoFireNeedsVipAndTogglesItsRing) {
    openAt(3);
    // Overrides the VIP type from SetUp. The touch must then open the VIP panel and leave
    // auto-fire off.
    Player::currentPlayer()->setUserType(0);
    table->tuoguanBtnTouched(nullptr);
    EXPECT_FALSE(table->getIsAutoShotting());
    auto* vip = UICtr::shareUICtr()->find<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->isActivate());

    Player::currentPlayer()->setUserType(1);
    table->tuoguanBtnTouched(nullptr);
    EXPECT_TRUE(table->getIsAutoShotting());
    EXPECT_TRUE(table->getIsAutoShotStats());
    EXPECT_TRUE(table->getTuoguanCircleS()->isVisible());
    table->closeTuoguan();
    EXPECT_FALSE(table->getIsAutoShotting());
    EXPECT_FALSE(table->getTuoguanCircleS()->isVisible());
}

TEST_F(TableTouchTest, AutoFireAndPreciseAimButtonsFollowTheirFlags) {
    openAt(3);
    // The first argument is for the auto-fire button, the second for the precise aim button.
    // Opposite values are used both times, so a mix-up of the two would show.
    table->setTuoGuanZMZXisVisible(false, true);
    EXPECT_FALSE(table->getIsTGisVisible());
    EXPECT_FALSE(table->getTuoguanBtn()->isVisible());
    EXPECT_TRUE(table->getZmzxBtn()->isVisible());
    EXPECT_TRUE(table->getIsSCisVisible()); // the shop button's flag is not this call's
    table->setTuoGuanZMZXisVisible(true, false);
    EXPECT_TRUE(table->getTuoguanBtn()->isVisible());
    EXPECT_FALSE(table->getZmzxBtn()->isVisible());
}

// --- network quality ------------------------------------------------------------------------------

TEST_F(TableTouchTest, ShotDelayTipByLostAndSlowReplies) {
    openAt(3);
    auto* tipLabel = table->getChildByName<eng::Label*>("BigTipL");
    ASSERT_NE(tipLabel, nullptr);
    ShotRing& ring = table->getShotRing();
    // The ring keeps its times as milliseconds modulo 1,000,000,000, so the stamps made here must
    // be reduced the same way to be comparable with those of the check.
    const int64_t now = eng::Clock::nowMillis() % 1000000000;
    struct Case {
        int answered, lost, delayMs;
        const char* tip;
    };
    // Ten lost against five answered gives the trouble tip. With twelve answers, either a delay of
    // 250 ms or two losses gives the slow tip, while one loss at 100 ms gives none. The last row
    // is slower and has more losses than the slow ones, yet stays silent: with ten answers there
    // are too few for the slow tip, and three losses are too few for the trouble tip.
    const Case cases[] = {
        {0, 0, 0, nullptr}, // an empty ring is no loss
        {5, 10, 50, "您的网络貌似出了点问题..."},
        {12, 0, 250, "您的网络有点慢，请在更加流畅的网络下进行游戏"},
        {12, 2, 50, "您的网络有点慢，请在更加流畅的网络下进行游戏"},
        {12, 1, 100, nullptr},
        {10, 3, 300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answered * 100 + c.lost);
        // Emptied for each case, so a tip left from the case before can neither satisfy a row nor
        // spoil one that expects none.
        tipLabel->setString("");
        int slot = 0;
        for (int i = 0; i < c.answered; ++i, ++slot) {
            ring.pingBulletIds[slot] = static_cast<unsigned>(slot + 1);
            ring.pingSendTimes[slot] = now - 1000;
            ring.pingReplyTimes[slot] = now - 1000 + c.delayMs;
        }
        // A lost shot is one sent 7 s ago with no reply time. None is written here, so the slot
        // must have been cleared by the previous check: in the last case slots 10 and 11 are lost
        // ones, and the case before had filled them with replies.
        for (int i = 0; i < c.lost; ++i, ++slot) {
            ring.pingBulletIds[slot] = static_cast<unsigned>(slot + 1);
            ring.pingSendTimes[slot] = now - 7000;
        }
        table->checkShotDelay(0);
        EXPECT_EQ(tipLabel->getString(), c.tip ? c.tip : "");
        if (c.tip) {
            EXPECT_EQ(tipLabel->getOpacity(), 255);
        }
        EXPECT_EQ(ring.pingSendTimes[0], 0); // every entry cleared
    }
}

// --- collision check: chain search and lightning --------------------------------------------------

TEST_F(TableTouchTest, RemovingABulletForgetsItOnlyAtItsOwnSeat) {
    openAt(3);
    // Bullet ids are counted per seat: another seat's bullet may carry the same id.
    eng::RefPtr<BulletSprite> mine(addBullet(3, 5, {300, 300}, BARREL_TWO, CANNON_NORMAL, 1));
    BulletSprite* other = addBullet(1, 5, {600, 500}, BARREL_TWO, CANNON_NORMAL, 1);
    table->removeBullet(mine.get());
    EXPECT_FALSE(table->getCannonByPos(3)->getBullets().contains(5));
    EXPECT_EQ(table->getCannonByPos(1)->getBullets().at(5), other);
    EXPECT_EQ(mine->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), table);
}

TEST_F(TableTouchTest, ElectroBulletChainsFishInTheRingAndDrawsTheBolt) {
    // The frames are 20 wide, which the expected stretch of the bolt is worked out from.
    for (int i = 0; i <= 4; ++i) fh_test::addPlaceholderFrame("dcp_zd_tt" + std::to_string(i) + ".png", 20, 8);
    connectHall();
    openAt(3);
    // The chain picks its fish at random; a fixed seed makes the run repeatable.
    eng::Random::seed(11);
    // A fish can be chained when it is more than 50 and less than 200 away, both limits excluded.
    // Fish 2 at 100 is the only candidate from fish 1. Fish 3 sits on the lower limit from both,
    // and fish 4 is 200 from fish 1 and 300 from fish 2, so neither may appear in the report.
    addFish(1, {600, 300}); // hit
    addFish(2, {600, 400}); // 100 from the hit fish
    addFish(3, {600, 350}); // exactly 50 from both: never a candidate
    addFish(4, {600, 100}); // exactly 200 from the hit fish
    addBullet(3, 90, {600, 300}, BARREL_ELECTRO, CANNON_ELECTRO, 10);
    table->checkCrash(0);
    ASSERT_TRUE(waitFor(44005, 1));
    const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
    // Must be an assertion that stops the test, because the lines below index the first two ids.
    // The fish that was hit comes first, the chained one after it.
    ASSERT_GE(hit.fishIds.size(), 2u);
    EXPECT_EQ(hit.bulletId, 90u);
    EXPECT_EQ(hit.fishIds[0], 1u);
    EXPECT_EQ(hit.fishIds[1], 2u);
    for (uint32_t id : hit.fishIds) EXPECT_TRUE(id == 1 || id == 2) << id;

    const std::vector<eng::Sprite*> drawn = bolts();
    ASSERT_FALSE(drawn.empty());
    eng::Sprite* toSecond = nullptr;
    for (eng::Sprite* b : drawn) {
        // A bolt is centred between the two fish it joins: halfway from (600, 300) to (600, 400)
        // is (600, 350).
        if (b->getPosition() == eng::Vec2(600, 350)) toSecond = b;
    }
    ASSERT_NE(toSecond, nullptr);
    // The fish stand one above the other, so the horizontal picture is turned by 90 degrees. Its
    // length is stretched to the distance, 100 / 20 = 5 times, while its thickness has a fixed
    // scale of 1.5.
    EXPECT_FLOAT_EQ(toSecond->getRotation(), 90);
    EXPECT_FLOAT_EQ(toSecond->getScaleX(), 100.f / 20);
    EXPECT_FLOAT_EQ(toSecond->getScaleY(), 1.5f);
    // The five frames take 0.2 s and 40 steps are a full second, which leaves 0.8 s for the delays
    // before a bolt starts.
    step(40); // delays and five 0.04 s frames are over
    EXPECT_TRUE(bolts().empty());
}

// The chain may come back to the fish the bullet hit: the hit report names each fish once.
TEST_F(TableTouchTest, ElectroChainReportsEveryFishOnceWhateverTheDraw) {
    connectHall();
    openAt(3);
    addFish(1, {600, 300}); // hit
    addFish(2, {600, 400}); // 100 from it: the chain goes there and may come back
    // Twelve seeds give the chain different draws, with and without a return to the first fish.
    // The list must come out as 1, 2 in each round.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::seed(seed);
        addBullet(3, 100 + seed, {600, 300}, BARREL_ELECTRO, CANNON_ELECTRO, 10);
        table->checkCrash(0);
        // Reports add up over the loop, so round n waits for the n-th one before reading the last.
        ASSERT_TRUE(waitFor(44005, static_cast<int>(seed)));
        EXPECT_EQ(requestOf<NetCmd_HitFish>(hall.last(44005)).fishIds, (std::vector<uint32_t>{1, 2}));
        // After the check the bullet is still listed at its seat. Taking it off leaves the next
        // round with its own bullet alone.
        table->removeBullet(table->getCannonByPos(3)->getBullets().at(100 + seed));
    }
}

TEST_F(TableTouchTest, ElectroBulletWithNoFishInTheRingReportsOnlyItsHit) {
    connectHall();
    openAt(3);
    addFish(1, {600, 300});
    // Exactly on the lower limit, so the chain finds nothing: the report holds just the hit fish
    // and no bolt is drawn.
    addFish(3, {600, 350}); // 50 away
    addBullet(3, 91, {600, 300}, BARREL_ELECTRO, CANNON_ELECTRO, 10);
    table->checkCrash(0);
    ASSERT_TRUE(waitFor(44005, 1));
    EXPECT_EQ(requestOf<NetCmd_HitFish>(hall.last(44005)).fishIds, (std::vector<uint32_t>{1}));
    EXPECT_TRUE(bolts().empty());
}

TEST_F(TableTouchTest, SceneChangeKeepsTheCrashCheckStateAside) {
    openAt(3);
    // Both starting states are tried, because a restore that simply switched the check on would
    // pass with true alone.
    for (bool before : {true, false}) {
        table->setIsCrashCheckOn(before);
        table->saveCrashCheckAndStop();
        EXPECT_FALSE(table->getIsCrashCheckOn());
        table->restoreCrashCheck();
        EXPECT_EQ(table->getIsCrashCheckOn(), before);
    }
}

} // namespace

namespace {

// The lobby under its key, recording the table's offer to move up.
class MovingLobby : public LobbyScreen {
public:
    static MovingLobby* create() { return eng::createNode<MovingLobby>(); }
    // The overrides do nothing or return 0, so the lobby can stand under its key without any room
    // data or view. The one that leaves a trace is chooseTRFromGL, which counts its calls.
    void activate() override {}
    void deactivate() override {}
    void loadRoomView(int, unsigned, unsigned short) override {}
    unsigned getRoomCardId(int) const override { return 0; }
    void updateHeadItem() override {}
    void updateFriendApplyNum(int) override {}
    void setUndelSysMsgNum(int) override {}
    void setUndelFriPriMsgNum(int) override {}
    int getUndelSysMsgNum() const override { return 0; }
    int getUndelFriPriMsgNum() const override { return 0; }
    void updateNewMsgNum() override {}
    void updateLibaoNum(int) override {}
    void setLHLBBtnVisible(bool) override {}
    void stopChestCountdown() override {}
    void resetChest() override {}
    void updateView() override {}
    void confirmRSByGolds() override {}
    void quickStartGame() override {}
    void chooseTRFromGL(eng::Ref*) override { ++movesUp; }
    void showBuyNewPlayerGift(int) override {}
    void showGetNewPlayerGift(const std::vector<int>&, const std::vector<int>&) override {}
    void showGotZLPrise(int, int, int) override {}
    int movesUp = 0;
};

// Firing with more gold than the room's ceiling stops and offers a higher room (text 7016): its OK
// moves the player up as the lobby's own offer does; closing the box another way stays.
TEST_F(TableTouchTest, TheGoldCeilingBoxOfMyFiringMovesMeUpOnOk) {
    connectHall();
    NewRoomConfig* row = addRoomRow(1, {});
    // The ceiling lies below the 60000 gold set later, so the next shot is over it.
    row->BusrtCoins = 50000;
    // Replaces the helper's value 1 with the id the controller has now. Together with the room id
    // set on the table this ties the row to the room being played, and it has to be done before
    // the table opens.
    row->OnlineId = static_cast<unsigned short>(UICtr::shareUICtr()->getOnLineId());
    table->setRoomId(1);
    openAt(3);
    UICtr* ctr = UICtr::shareUICtr();
    director->getRunningScene()->addChild(ctr->getUIScene()); // the box plays its closing
    MovingLobby* lobby = MovingLobby::create();
    ctr->getUIScene()->addChild(lobby);
    // The box's OK has to reach the lobby through the controller's map, so being a child of the UI
    // scene is not enough.
    ctr->insertLayerToMap(UILK_ChooseRoomLayer, lobby);
    Player::currentPlayer()->setGameGold(60000);
    // Closing comes first because movesUp is never reset: it must still be 0 after the first round
    // and exactly 1 after the second. The second round also shows that closing the box does not
    // keep the next shot from offering again.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "closed");
        table->getCannonByPos(3)->shot(0);
        auto* box = ScreenTest::messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getText(), UICtr::getMLWById(7016));
        if (ok)
            box->okTouched(nullptr);
        else
            box->closeTouched(nullptr);
        // Half a second for the box to finish closing, so the count is read after its effect and
        // the next round finds a new box.
        step(20);
        EXPECT_EQ(lobby->movesUp, ok ? 1 : 0);
    }
}

} // namespace
