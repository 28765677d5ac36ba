// The fishing table as built and as it opens and closes: the empty seats, the narrow screen, the
// treasure switch, the background from the scene, the idle rule, the return from the background,
// my side's layout, the buttons' purchases and panels, and the close.
#include "TableFixture.h"
#include "support/PictureFixtures.h"

#include "crab/CatchCrabLayer.h"
#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/HelpPanel.h"
#include "match/NBisaiPanel.h"
#include "net/COnlineServer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ItemMIInGL.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "social/PlayerInfoPanel_2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// My user id: the fixture gets it for my player, and the auto-fire test uses it as the front of
// the key under which the analytics event is stored.
constexpr int kMe = 7001;

// The key-value store that closing the table flushes lives in a scratch folder.
class TableBuildTest : public fh_test::TableFixture<> {
protected:
    TableBuildTest() : TableFixture(kMe, fh_test::Store::Scratch) {}

    void SetUp() override {
        TableFixture::SetUp();
        // Each test starts with a table that is built but not yet opened; a test that needs me
        // seated calls openAt itself.
        build(1280, 720);
    }
    void TearDown() override {
        // close() leaves the pointer null and some tests never open the table, so both conditions
        // are needed before the table may be closed here.
        if (table && table->isActivate()) table->deactivate();
        // The purchase time is kept by the shared UICtr, not by the table, so rebuilding the table
        // would not clear it. Zero means that no purchase is under way, which the tests of the
        // return from the background start from.
        UICtr::shareUICtr()->setIsBuying(0);
        TableFixture::TearDown();
    }

    // A new table for a device frame of that size.
    void build(float frameW, float frameH) {
        // The order matters: the screen size is worked out from the frame, and the table lays out
        // its cannons and buttons by that size while it is built. A table built earlier keeps its
        // old layout.
        director->setFrameSize(frameW, frameH);
        UICtr::shareUICtr()->setScreenSize();
        buildTable();
    }
    // Adds one row to the shared switch list. Call it before the step that reads the switch:
    // before build for the treasure button, before openAt for the bullet bar and the crab button.
    static void setSwitch(const char* name, const char* value) {
        SCConfig* row = new SCConfig();
        row->scName = name;
        row->scValue = value;
        SCList::SharedSCList()->adopt(row);
    }
    // Closes the table; it is gone with the next frame.
    void close() {
        // The pointer is cleared at once because the closed table does not outlive the frame;
        // TearDown would otherwise ask it whether it is open. Call build before using the table
        // again.
        table->deactivate();
        table = nullptr;
    }
    // A fish of a configured kind on the table.
    void addFish(int id) {
        // The kind is added only when the list lacks it, so several fish in one test share one
        // row.
        if (!FishList::getFishConfigByTypeAndAFType(5, 0)) fh_test::adoptFishRow(5, 2);
        FishSprite* f = FishSprite::createFish(5, 0, id);
        // A failed ASSERT returns from this helper only, and the calling test runs on; gtest also
        // demands that a function using it returns void.
        ASSERT_NE(f, nullptr);
        table->addFish(f);
    }
    // The spinner that covers the whole game belongs to UICtr. It is not one of the table's own
    // two, getWaitLoading and getBcjbLoading, which the tests check separately.
    static LoadingCircleLayer* sharedSpinner() { return UICtr::shareUICtr()->getLoadingCircleLayer(); }
};

// --- construction ----------------------------------------------------------------------------------

TEST_F(TableBuildTest, EverySeatShowsItsPulsingMarkerAndNoCannon) {
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(table->getCannonByPos(seat)->isVisible()) << seat;
        eng::Sprite* marker = table->getWaitJoinMarker(seat);
        EXPECT_TRUE(marker->isVisible()) << seat;
        // The markers of seats 1 and 2 are anchored at their top edge and extend downwards from
        // their point; those of seats 3 and 4 are anchored at the bottom and extend upwards.
        EXPECT_EQ(marker->getAnchorPoint().y, seat <= 2 ? 1.0f : 0.0f) << seat;
    }
    // The pulse: down to 210 after a second, on to 100 after the next.
    step(40);
    // A step is 0.025 s, so 40 steps make one second. The opacity moves in steps too, hence the
    // tolerance of 2. Reading seat 1 here and seat 4 a second later shows that both follow the
    // same pulse.
    EXPECT_NEAR(table->getWaitJoinMarker(1)->getOpacity(), 210, 2);
    step(40);
    EXPECT_NEAR(table->getWaitJoinMarker(4)->getOpacity(), 100, 2);
    EXPECT_EQ(table->getRankList().size(), 4u);
    EXPECT_FALSE(table->getRemainBulletBg()->isVisible());
    EXPECT_FALSE(table->getCrabBtn()->isVisible());
    EXPECT_FALSE(table->getBcjbBtn()->isVisible());
    EXPECT_FALSE(table->getBcjbLoading()->isActivate());
    EXPECT_FALSE(table->getWaitLoading()->isActivate());
}

// The expected width is not the plain ratio of the frame. Brought to a height of 720, a 2160x1080
// frame would be 1440 wide and a 1440x1080 frame 960, yet the table answers 1280 and 1080.
TEST_F(TableBuildTest, NarrowScreensMoveTheCannonsInAndScaleThem) {
    struct Case {
        float frameW, frameH;
        float W;
        bool narrow;
    } cases[] = {
        {1280, 720, 1280, false}, {1080, 720, 1080, true}, {2160, 1080, 1280, false}, {1440, 1080, 1080, true}};
    for (const Case& c : cases) {
        build(c.frameW, c.frameH);
        // All the positions below are worked out from this width, so a wrong one ends the test
        // here instead of failing at every seat.
        ASSERT_EQ(table->getTableScreenSize().width, c.W) << c.frameW;
        // At a width of 1080 the cannons stand at 1080 / 4 - 40 = 230 and 3 * 1080 / 4 + 40 = 850;
        // at 1280 they stand at 265 and 1015.
        const float left = c.narrow ? c.W / 4 - 40 : 265;
        const float right = c.narrow ? 3 * c.W / 4 + 40 : c.W - 265;
        const float scale = c.narrow ? 0.85f : 1.0f;
        for (int seat = 1; seat <= 4; ++seat) {
            CannonSprite* cannon = table->getCannonByPos(seat);
            // Odd seats are on the left and even seats on the right, so seats 1 and 3 share one x,
            // as do 2 and 4.
            EXPECT_EQ(cannon->getPositionX(), seat % 2 ? left : right) << c.frameW << " seat " << seat;
            EXPECT_FLOAT_EQ(cannon->getScale(), scale) << c.frameW;
            EXPECT_EQ(table->getWaitJoinMarker(seat)->getPositionX(), cannon->getPositionX());
        }
        EXPECT_EQ(table->getBcjbBtn()->getPositionY(), c.narrow ? 150 : 165) << c.frameW;
        EXPECT_FLOAT_EQ(table->getLeftGameTipBg()->getScale(), scale) << c.frameW;
    }
}

TEST_F(TableBuildTest, TreasureSwitchAtZeroHidesTheTreasureButton) {
    struct Case {
        const char* value; // null: no such switch
        bool shown;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", true}, {"01", true}};
    for (const Case& c : cases) {
        // Drops the rows of the case before, so that a case sees only the switch it sets itself,
        // or none at all in the first one.
        CConfigDataMgr::resetAll();
        if (c.value) setSwitch("isOpenHDS", c.value);
        // The button's state is settled while the table is built, so the table has to be built
        // again after the switch changes; opening it is not needed.
        build(1280, 720);
        EXPECT_EQ(table->getLuckyBoxBtn()->isVisible(), c.shown) << (c.value ? c.value : "missing");
    }
}

// --- opening ---------------------------------------------------------------------------------------

TEST_F(TableBuildTest, BackgroundIndexFollowsTheSceneId) {
    // Ids 3 and 5 keep their number and larger ones wrap round after five: 7 gives 2 and 10 gives
    // 5, not 0. Id 0 is the exception to that wrap and gives background 1.
    struct Case {
        int sceneId, background;
    } cases[] = {{0, 1}, {10, 5}, {7, 2}, {5, 5}, {3, 3}};
    for (const Case& c : cases) {
        // The id must be in place before the table opens, because opening picks the background. No
        // seat is needed for this, so the table is activated directly.
        table->setSceneID(c.sceneId);
        table->activate();
        EXPECT_EQ(table->getBackgroundIndex(), c.background) << c.sceneId;
        close();
        build(1280, 720);
    }
}

TEST_F(TableBuildTest, OpeningShowsItemButtonsAndTheSwitchedExtrasOfOrdinaryRooms) {
    setSwitch("isOpenBulletLimit", "1");
    setSwitch("isOpenCatchCrab", "1");
    // An ordinary room takes both counts over from the player as it opens, so they are set first.
    Player::currentPlayer()->setRemainBulletNum(321);
    Player::currentPlayer()->setMaxBulletNum(500);
    openAt(3, 2);
    EXPECT_TRUE(table->getHjhlBtn()->isVisible());
    EXPECT_TRUE(table->getJmzbBtn()->isVisible());
    EXPECT_TRUE(table->getZmzxBtn()->isVisible());
    EXPECT_TRUE(table->getSsdwBtn()->isVisible());
    EXPECT_TRUE(table->getRemainBulletBg()->isVisible());
    EXPECT_TRUE(table->getCrabBtn()->isVisible());
    EXPECT_EQ(table->getBulletNum(), 321);
    EXPECT_EQ(table->getMaxBulletNum(), 500);
    close();

    // A match room keeps its own allowance and neither extra.
    build(1280, 720);
    // The switches are still on and the player still has 321 bullets, so only the room type can
    // account for the different result.
    openAt(3, 21);
    EXPECT_FALSE(table->getRemainBulletBg()->isVisible());
    EXPECT_FALSE(table->getCrabBtn()->isVisible());
    EXPECT_EQ(table->getBulletNum(), 10000);
}

TEST_F(TableBuildTest, EnteredFromTheBackpackTheCrabScreenCoversTheTable) {
    UICtr* ctr = UICtr::shareUICtr();
    // This wish is good for one opening: the table clears it when it brings up the crab screen, as
    // the check further down shows.
    ctr->setIsGoGameByBackpack(true);
    openAt(3, 3);
    auto* crab = ctr->find<CatchCrabLayer>(UILK_CatchCrabLayer);
    ASSERT_NE(crab, nullptr);
    EXPECT_TRUE(crab->isActivate());
    EXPECT_EQ(crab->getRoomType(), 3);
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(ctr->getIsGoGameByBackpack());
    close();

    // Rooms 11 and 12 never open it.
    ctr->deleteLayerFromMapByKey(UILK_CatchCrabLayer);
    build(1280, 720);
    // The first opening used the flag up, so it is set again; otherwise the crab screen would stay
    // away for that reason and not because of the room.
    ctr->setIsGoGameByBackpack(true);
    openAt(3, 11);
    EXPECT_EQ(ctr->getLayerByKey(UILK_CatchCrabLayer), nullptr);
    EXPECT_TRUE(table->isVisible());
}

// --- the idle rule -----------------------------------------------------------------------------------

TEST_F(TableBuildTest, IdleTipOnlyInOrdinaryRoomsAndNotWhileTheShopIsOpen) {
    struct Case {
        int roomType;
        bool shopOpen;
        bool tip;
    } cases[] = {{2, false, true}, {21, false, false}, {2, true, false}};
    for (const Case& c : cases) {
        build(1280, 720);
        ShopPanel* shop = nullptr;
        if (c.shopOpen) {
            // The table learns of an open shop through the UICtr layer map, so the panel has to be
            // both registered there and activated before the idle time runs out.
            shop = ShopPanel::create();
            scene->addChild(shop);
            UICtr::shareUICtr()->insertLayerToMap(UILK_ShopPanel, shop);
            shop->activate();
        }
        openAt(3, c.roomType);
        // Stepping does not move the clock, so the idle time is added by hand: 60.5 s. The 41
        // steps that follow last 1.025 s, enough for a check that runs once a second to come
        // round.
        eng::Clock::advanceMillis(60500);
        step(41);
        EXPECT_EQ(table->getLeftGameTipBg()->isVisible(), c.tip) << c.roomType << " shop " << c.shopOpen;
        if (c.tip) {
            // A shot resets the idle time: the tip goes within a second.
            table->setLastShotTime(eng::Clock::nowMillis());
            step(41);
            EXPECT_FALSE(table->getLeftGameTipBg()->isVisible());
        }
        close();
        // The shop's entry is in the shared map and would outlast the closed table, so it is taken
        // out by hand.
        if (shop) UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_ShopPanel);
    }
}

// --- the return from the background ------------------------------------------------------------------

TEST_F(TableBuildTest, ReturnAfterALongPurchaseRestoresTheSceneAShortOneNothing) {
    openAt(3);
    addFish(1);
    UICtr* ctr = UICtr::shareUICtr();

    // Ten seconds in the purchase counts as short: no spinner shows and the fish stay. Twenty
    // seconds, further down, counts as long.
    ctr->setIsBuying(eng::Clock::nowMillis() - 10000);
    table->onAppEnterFg();
    EXPECT_FALSE(sharedSpinner()->isActivate());
    // Two seconds is longer than the delay after which a long purchase clears the fish, so a
    // clearing that was merely late would show up here.
    step(80);
    EXPECT_EQ(table->getFishVector().size(), 1u);
    EXPECT_EQ(ctr->getIsBuying(), 0);

    // The first return set the purchase time back to 0, so a new start time is needed for the
    // second one.
    ctr->setIsBuying(eng::Clock::nowMillis() - 20000);
    table->onAppEnterFg();
    EXPECT_TRUE(sharedSpinner()->isActivate());
    EXPECT_EQ(sharedSpinner()->getInfoL()->getString(), "正在恢复游戏场景...");
    step(56); // 1.4 s
    EXPECT_EQ(table->getFishVector().size(), 1u);
    // With these 8 steps 1.6 s have passed. The fish were still there at 1.4 s, so the two checks
    // hold the clearing between those times.
    step(8);
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_FALSE(sharedSpinner()->isActivate());
    EXPECT_EQ(table->getWaitSitDownTime(), eng::Clock::nowMillis()); // the clock is pinned
}

TEST_F(TableBuildTest, ReturnWithoutAPurchaseClearsTheFishAndWaitsForTheServer) {
    openAt(3);
    addFish(1);
    // With no purchase time set, the fish go within this very call, with no delay to step through,
    // and the spinner stays up until the server answers.
    table->onAppEnterFg();
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_TRUE(sharedSpinner()->isActivate());
    EXPECT_EQ(sharedSpinner()->getInfoL()->getString(), LoadingCircleLayer::kReconnectText);
    EXPECT_FALSE(table->getIsAutoShotStats());
}

// Going to the background: the fish, the armed skill, the idle countdown's text, the laser's aim
// line and the item cannon in use are dropped, auto-fire and precise aim are offered again, and
// the hall connection closes (without logging in again by itself).
TEST_F(TableBuildTest, GoingToTheBackgroundDropsTheSceneAndClosesTheHall) {
    openAt(3);
    addFish(1);
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    // The flag has to start out true, or finding it false at the end would prove nothing.
    ASSERT_TRUE(hall->getIsAutoRelogin());
    Player::currentPlayer()->setUseItemCannonType(22);
    table->setBulletTpye(NEXTSHOT_LASER_SKILL);
    table->getCountdownL()->setString("9");
    // The countdown is given a running action as well as a text, since both must go: an action
    // left behind would keep working on the label after the return.
    table->getCountdownL()->runAction(eng::DelayTime::create(5));
    eng::Node* aimLine = eng::Node::create();
    // The table finds the aim line by its tag, so a bare node under 1001 is enough to see that it
    // is removed.
    table->addChild(aimLine, 1, 1001);
    // Both buttons are hidden first, so that seeing them again later is the work of going to the
    // background.
    table->setTuoGuanZMZXisVisible(false, false);

    table->onAppEnterBg();
    EXPECT_TRUE(table->getFishVector().empty());
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY);
    EXPECT_EQ(table->getCountdownL()->getString(), "");
    EXPECT_EQ(table->getCountdownL()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(table->getChildByTag(1001), nullptr);
    EXPECT_TRUE(table->getIsTGisVisible());
    EXPECT_TRUE(table->getTuoguanBtn()->isVisible());
    EXPECT_EQ(Player::currentPlayer()->getUseItemCannonType(), 0);
    EXPECT_FALSE(hall->getIsAutoRelogin());
    EXPECT_FALSE(hall->getIsAutoReconnect());
    EXPECT_TRUE(table->isActivate()) << "the table stays open";
}

// --- my side -------------------------------------------------------------------------------------------

TEST_F(TableBuildTest, MySideIsLaidOutByMyScreenSeat) {
    struct Case {
        int serverSeat, screenSeat;
        float panelRotation, panelX, panelY;
        float arrowRotation, columnX, bcjbX, edgeX, boxX;
    };
    const float W = 1280;
    // The side panel and the button column stand across from my cannon, the other buttons on its
    // side. At screen seat 3 the cannon is at x 265, the column at 1280 - 45 = 1235 and the hidden
    // panel at 1380, beyond the right edge; seat 4 mirrors this.
    const Case cases[] = {
        {3, 3, 180, W + 100, 577, 0, W - 45, 265, 50, 52},
        {4, 4, 0, -100, 152, 180, 45, 1015, W - 50, W - 52},
        {2, 3, 180, W + 100, 577, 0, W - 45, 265, 50, 52}, // the turned table puts me at screen seat 3
    };
    for (const Case& c : cases) {
        build(1280, 720);
        openAt(c.serverSeat);
        ASSERT_EQ(static_cast<int>(table->getMyPostion()), c.screenSeat);
        const std::string at = "server seat " + std::to_string(c.serverSeat);
        EXPECT_EQ(table->getSidePanelBg()->getRotation(), c.panelRotation) << at;
        EXPECT_EQ(table->getSidePanelBg()->getPosition(), eng::Vec2(c.panelX, c.panelY)) << at;
        EXPECT_EQ(table->getSideArrowBtn()->getRotation(), c.arrowRotation) << at;
        EXPECT_EQ(table->getSideArrowBtn()->getPositionX(), c.columnX) << at;
        EXPECT_EQ(table->getShopBtn()->getPositionX(), c.columnX) << at;
        EXPECT_EQ(table->getTuoguanBtn()->getPositionX(), c.columnX) << at;
        EXPECT_EQ(table->getBcjbBtn()->getPositionX(), c.bcjbX) << at;
        EXPECT_EQ(table->getCountdownL()->getPositionX(), c.bcjbX) << at;
        EXPECT_EQ(table->getJmzbBtn()->getPosition(), eng::Vec2(c.edgeX, 300)) << at;
        EXPECT_EQ(table->getZmzxBtn()->getPosition(), eng::Vec2(c.edgeX, 200)) << at;
        EXPECT_EQ(table->getLuckyBoxBtn()->getPosition(), eng::Vec2(c.boxX, 540)) << at;
        EXPECT_EQ(table->getCrabBtn()->getPosition(), eng::Vec2(c.boxX, 430)) << at;
        // The top-up spinner lies exactly on its button because it takes the button's place while
        // a purchase runs.
        EXPECT_EQ(table->getBcjbLoading()->getPosition(), table->getBcjbBtn()->getPosition()) << at;
        close();
    }
}

TEST_F(TableBuildTest, ArrowSlidesTheSidePanelInAndATouchOnTheTableSlidesItOut) {
    openAt(4);
    table->getSideArrowBtn()->activate();
    // 14 steps make 0.35 s, enough for the slide to finish in either direction.
    step(14);
    EXPECT_EQ(table->getSidePanelBg()->getPositionX(), -7);
    EXPECT_FALSE(table->getSideArrowBtn()->isVisible());
    table->hideMainBtn();
    step(14);
    // The panel slides out to -110, not back to the -100 it had when the table opened; both places
    // are off the screen.
    EXPECT_EQ(table->getSidePanelBg()->getPositionX(), -110);
    EXPECT_TRUE(table->getSideArrowBtn()->isVisible());
}

// --- buttons --------------------------------------------------------------------------------------------

TEST_F(TableBuildTest, TopUpBuysTheRoomsPackUnlessAPurchaseRuns) {
    struct Case {
        int roomType;
        const char* product;
    } cases[] = {{1, "4"}, {2, "5"}, {3, "6"}, {4, "6"}, {13, "7"}, {21, "6"}};
    for (const Case& c : cases) {
        build(1280, 720);
        table->setRoomType(c.roomType);
        // The table is only built here, not opened, and a built table hides this button, so it is
        // shown by hand before it is pressed.
        table->getBcjbBtn()->setVisible(true);
        table->getBcjbBtn()->activate();
        EXPECT_EQ(ShopItem::getLastProductId(), c.product) << c.roomType;
        EXPECT_FALSE(table->getBcjbBtn()->isVisible());
        EXPECT_TRUE(table->getBcjbLoading()->isActivate());
        EXPECT_EQ(table->getBcjbLoading()->getInfoL()->getString(), "正在购买...");
        table->getBcjbLoading()->deactivate();
    }
    // The last product id is static and would still be "6" from the loop. Overwriting it with a
    // text that no room sells lets the check below tell a new purchase from none.
    ShopItem::buyItemById("none");
    table->setIsBcjbing(true);
    table->getBcjbBtn()->setVisible(true);
    table->getBcjbBtn()->activate();
    EXPECT_EQ(ShopItem::getLastProductId(), "none");
    EXPECT_TRUE(table->getBcjbBtn()->isVisible());
    EXPECT_FALSE(table->getBcjbLoading()->isActivate());
}

TEST_F(TableBuildTest, RemainingShotsBarShowsTheCountAndItsShare) {
    Player::currentPlayer()->setRemainBulletNum(250);
    Player::currentPlayer()->setMaxBulletNum(1000);
    openAt(3, 1);
    eng::Label* count = nullptr;
    eng::ProgressTimer* bar = nullptr;
    for (eng::Node* n : table->getRemainBulletBg()->getChildren()) {
        // The bar's children are found by what they are: the count is the label whose text is not
        // the caption, and the bar is the only progress timer looked for.
        if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() != "剩余子弹:") count = l;
        if (auto* p = dynamic_cast<eng::ProgressTimer*>(n)) bar = p;
    }
    ASSERT_NE(count, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(count->getString(), "250");
    // 250 of 1000 shots are left, which makes 25 percent.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 25);

    // Used up (below 0) leaves the bar as it was.
    table->setBulletNum(-1);
    table->updateBulletNum();
    EXPECT_EQ(count->getString(), "250");
    EXPECT_FLOAT_EQ(bar->getPercentage(), 25);
}

TEST_F(TableBuildTest, CurveOffsetsAreNegatedOnlyOnATurnedTable) {
    openAt(3);
    EXPECT_FLOAT_EQ(table->widthFromLine2ToClient(12.5f), 12.5f);
    EXPECT_FLOAT_EQ(table->heightFromLine2ToClient(-3.25f), -3.25f);
    close();
    build(1280, 720);
    // Server seat 1 turns the table by half a turn, so both signs flip, where seat 3 above left
    // the offsets alone.
    openAt(1);
    EXPECT_FLOAT_EQ(table->widthFromLine2ToClient(12.5f), -12.5f);
    EXPECT_FLOAT_EQ(table->heightFromLine2ToClient(-3.25f), 3.25f);
    // This one is static and gets no table, so the turn it applies comes from shared state that
    // opening the table has set.
    const eng::Vec2 p = GameFishingLayer::vec2FromLine2ToClient(eng::Vec2(4, -6));
    EXPECT_FLOAT_EQ(p.x, -4);
    EXPECT_FLOAT_EQ(p.y, 6);
}

TEST_F(TableBuildTest, SwitchingAutoFireReportsItsAnalyticsEvent) {
    openAt(3);
    Player::currentPlayer()->setUserType(1);
    table->tuoguanBtnTouched(nullptr);
    ASSERT_TRUE(table->getIsAutoShotting());
    // The second argument is what the store returns for a key it does not hold, so any other
    // answer means that the event was written.
    EXPECT_NE(eng::UserDefault::getInstance()->getStringForKey(std::to_string(kMe) + "-渔场-托管", "neverTouch"),
              "neverTouch");
}

TEST_F(TableBuildTest, DisablingAutoFireDisablesItsButton) {
    build(1280, 720);
    table->setTuoguanEnable(false);
    EXPECT_FALSE(table->getTuoguanBtn()->isEnabled());
    table->setTuoguanEnable(true);
    EXPECT_TRUE(table->getTuoguanBtn()->isEnabled());
}

TEST_F(TableBuildTest, InfoButtonOpensMyCardAndTheShopButtonTheShop) {
    openAt(3);
    UICtr* ctr = UICtr::shareUICtr();
    auto* info = table->getSideMenu()->getChildByName<eng::MenuItem*>("InfoBtn");
    ASSERT_NE(info, nullptr);
    info->activate();
    auto* card = ctr->find<PlayerInfoPanel_2>(UILK_PlayerInfoPanel_2);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isActivate());
    // The pointers are compared: the card must show the current player object itself, not another
    // with the same data.
    EXPECT_EQ(card->getShownPlayer(), Player::currentPlayer());
    table->getShopBtn()->activate();
    EXPECT_TRUE(ctr->isLayerActive(UILK_ShopPanel));
}

// Every button of the side panel and the column reaches its own panel; the back button asks first.
TEST_F(TableBuildTest, EachButtonOpensItsPanel) {
    // The crab button depends on this switch, which is read on opening, so it is set first.
    setSwitch("isOpenCatchCrab", "1");
    openAt(3);
    UICtr* ctr = UICtr::shareUICtr();
    auto named = [](eng::Node* menu, const char* name) { return menu->getChildByName<eng::MenuItem*>(name); };
    // The chat button has no getter; it is reached by name as a neighbour of the shop button in
    // the same menu.
    eng::Node* column = table->getShopBtn()->getParent();
    const struct {
        const char* what;
        eng::MenuItem* button;
        int key;
    } cases[] = {
        {"settings", named(table->getSideMenu(), "SetBtn"), UILK_SetPanel},
        {"chat", named(column, "TalkBtn"), UILK_TalkPanel},
        {"treasure", table->getLuckyBoxBtn(), UILK_LuckyDrawPanel},
        {"crab bounty", table->getCrabBtn(), UILK_CrabXuanShangPanel},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.what;
        c.button->activate();
        EXPECT_TRUE(ctr->isLayerActive(c.key)) << c.what;
    }

    // The fish help is built anew in the UI scene, outside the layer map.
    eng::MenuItem* help = named(table->getSideMenu(), "HelpBtn");
    ASSERT_NE(help, nullptr);
    help->activate();
    int helpPanels = 0;
    for (eng::Node* n : ctr->getUIScene()->getChildren()) {
        auto* panel = dynamic_cast<HelpPanel*>(n);
        // A node of another type gives a null panel and adds 0; an active help panel adds 1. The
        // sum must be exactly one, so a second panel from the same press would fail the test.
        helpPanels += panel && panel->isActivate();
    }
    EXPECT_EQ(helpPanels, 1);

    // With a treasure draw waiting, the back button reminds of it before anything leaves.
    setSwitch("isOpenHDS", "1");
    // Both conditions have to hold for a draw to be waiting, and the status call then brings the
    // table up to date with them before the back button is pressed.
    Player::currentPlayer()->setIsJinxingFishCondition(true);
    Player::currentPlayer()->setIsJinxingGoldCondition(true);
    table->changeHaidaoshaItemStatus();
    eng::MenuItem* back = named(table->getSideMenu(), "BackBtn");
    ASSERT_NE(back, nullptr);
    back->activate();
    EXPECT_TRUE(ctr->isLayerActive(UILK_GameOverPanel));
    EXPECT_TRUE(table->isActivate());
    // The current player is shared, so the flags are taken back instead of being left to whatever
    // uses the player next.
    Player::currentPlayer()->setIsJinxingFishCondition(false);
    Player::currentPlayer()->setIsJinxingGoldCondition(false);
}

TEST_F(TableBuildTest, ItemButtonRestsTenSecondsAfterAUse) {
    auto* item = dynamic_cast<ItemMIInGL*>(table->getHjhlBtn()); // the shop's button
    ASSERT_NE(item, nullptr);
    item->beTouched();
    EXPECT_TRUE(item->getCooldownSweep()->isVisible());
    EXPECT_FALSE(item->isEnabled());
    step(396); // 9.9 s
    EXPECT_TRUE(item->getCooldownSweep()->isVisible());
    EXPECT_FALSE(item->isEnabled());
    // 396 + 8 steps make 10.1 s, so the checks at 9.9 s and here enclose the ten seconds.
    step(8);
    EXPECT_FALSE(item->getCooldownSweep()->isVisible());
    EXPECT_TRUE(item->isEnabled());
}

// --- closing ---------------------------------------------------------------------------------------------

TEST_F(TableBuildTest, ClosingLeavesTheMapAndTheSceneAndStopsEveryTimer) {
    UICtr* ctr = UICtr::shareUICtr();
    // The test enters the table into the map itself, so that closing has an entry to remove and
    // the null lookup afterwards means something.
    ctr->insertLayerToMap(GameFishingLayer::kLayerKey, table);
    openAt(3);
    const char* timers[] = {"updateGame",         "checkCrash",       "updateNowTime", "updateBatteryLevel",
                            "updateGetGlobalMsg", "updateShowMsgTip", "checkLeftGame", "sendCheckBulletNum",
                            "updateAddPaoPao",    "updateBaojiSPos"};
    for (const char* key : timers) EXPECT_TRUE(table->isScheduled(key)) << key;
    // The ranking timer is not among those that opening starts; it begins with this query, so it
    // is started here to see that closing stops it as well.
    table->queryRankingInMatchByState(true);
    EXPECT_TRUE(table->isScheduled("schduleQueryRanking"));
    EXPECT_TRUE(ctr->getIsInGameLayer());

    // Closing takes the table out of its parent, which could release the last reference; this one
    // keeps it alive for the checks that follow.
    eng::RefPtr<GameFishingLayer> keep(table);
    table->deactivate();
    for (const char* key : timers) EXPECT_FALSE(table->isScheduled(key)) << key;
    EXPECT_FALSE(table->isScheduled("schduleQueryRanking"));
    EXPECT_EQ(ctr->getLayerByKey(GameFishingLayer::kLayerKey), nullptr);
    EXPECT_EQ(table->getParent(), nullptr);
    EXPECT_FALSE(table->isActivate());
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(ctr->getIsInGameLayer());
    // The table is closed and goes away with the reference above, so TearDown must not find a
    // pointer to it.
    table = nullptr;
}

// --- match hooks -----------------------------------------------------------------------------------------

TEST_F(TableBuildTest, MatchClockCountsDownAndEndsWithTheBanner) {
    openAt(3, 21);
    table->setMatchSeconds(72);
    // Each call takes one second off before it writes the text: 72 becomes 71, shown as 01:11, and
    // 66 becomes 65, where the seconds are padded to 01:05. From 1 it reaches 0, which stops the
    // shooting and puts up the banner.
    table->updateMatchTime();
    EXPECT_EQ(table->getMatchTimeL()->getString(), "01:11");
    table->setMatchSeconds(66);
    table->updateMatchTime();
    EXPECT_EQ(table->getMatchTimeL()->getString(), "01:05");
    table->setMatchSeconds(1);
    table->updateMatchTime();
    EXPECT_FALSE(table->getIsShotEnabled());
    EXPECT_EQ(table->getStartS()->getPictureName(), "font_match_endgame.png");
    table->updatePlayerRanking(2, 9);
    EXPECT_EQ(table->getMatchRankL()->getString(), "2/9");
    // A negative rank means there is none to show, and the label keeps its last text.
    table->updatePlayerRanking(-1, 9);
    EXPECT_EQ(table->getMatchRankL()->getString(), "2/9");
}

TEST_F(TableBuildTest, LeavingAMatchRoomOpensTheMatchHallAtItsPageAfterAMoment) {
    struct Case {
        int roomType;
        int page, kind;
    } cases[] = {{21, 1, 21}, {61, 2, 61}};
    UICtr* ctr = UICtr::shareUICtr();
    scene->addChild(ctr->getUIScene()); // the hall's timer runs in the running scene
    for (const Case& c : cases) {
        build(1280, 720);
        openAt(3, c.roomType);
        table->leftGameTouched(nullptr);
        auto* hall = ctr->find<NBisaiPanel>(UILK_NBisaiPanel);
        ASSERT_NE(hall, nullptr) << c.roomType;
        EXPECT_EQ(hall->getViewMode(), c.page) << c.roomType;
        EXPECT_EQ(hall->getCurrentListId(), c.kind) << c.roomType;
        // The hall is already in the map with its page and list chosen, but it opens only after a
        // short delay; 13 steps, 0.325 s, are enough to pass it.
        EXPECT_FALSE(hall->isActivate()) << c.roomType;
        step(13); // 0.325 s
        EXPECT_TRUE(hall->isActivate()) << c.roomType;
        EXPECT_EQ(hall->getParent(), ctr->getUIScene()) << c.roomType;
        close();
        ctr->deleteLayerFromMapByKey(UILK_NBisaiPanel);
        // The map entry goes first, and the UI scene still holds the hall, so the pointer is good
        // for this last call. Without both steps the next case could meet this hall instead of its
        // own.
        hall->removeFromParent();
    }
    // A normal room leads back to the lobby only.
    build(1280, 720);
    openAt(3, 2);
    table->leftGameTouched(nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_NBisaiPanel), nullptr);
}

} // namespace
