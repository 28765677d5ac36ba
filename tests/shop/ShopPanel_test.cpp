// The shop panel: its catalogue and tiles, the first-purchase marks and the order switch, taps on
// the lists and the items page, its pages by the game and the region edition, the money push and
// the replies of purchases with diamonds, and the back key.
#include "ShopTest.h"

#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "net/SLWHOnline.h"
#include "shell/LoadingCircleLayer.h"
#include "shop/ItemInSale.h"
#include "shop/ItemMIInGL.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemChooser.h"

using namespace fh_test;

namespace {

// Helpers over ShopTest for driving the panel as a player would: open it on a page, find a tile,
// and turn a node's position into a point that can be tapped.
class ShopPanelTest : public ShopTest {
protected:
    // Writes into the existing config row, which must be there because the lookup is dereferenced
    // at once. A panel already showing picks the value up at its next refresh or opening, so set
    // the switch before either.
    static void setSwitch(const char* name, const char* value) { SCList::getConfigByName(name)->scValue = value; }

    // The shop open on a page, its list spinner closed as the first-purchase states would.
    void openShop(ShopPanel::Page page = ShopPanel::PAGE_GOLD) {
        // Opening starts the list spinner, so it is closed by hand here. Tests about the spinner
        // itself call openPanel directly instead.
        ctr->openPanel(UILK_ShopPanel);
        run(0.3f);
        shop->getLoadingLayer()->deactivate();
        // The items page is reached through its tab's handler, so the chooser and counters switch
        // as they do on a real tap.
        if (page == ShopPanel::PAGE_ITEMS) shop->yxscDJGMTouched();
    }
    // Searches by the tile's own index and not by its place among the children, so children that
    // are not tiles are skipped and a reordered list still gives the right one. Gold and diamond
    // tiles start at 1, the region's at 9. Callers use the result unchecked, so ask only for an
    // index the page holds.
    ShopItem* tileOf(ShopPanel::Page page, int index) const {
        for (eng::Node* n : shop->getTileList(page)->getChildren()) {
            auto* t = dynamic_cast<ShopItem*>(n);
            if (t && t->getShopItemType() == index) return t;
        }
        return nullptr;
    }
    // A position is relative to the parent, hence the conversion through it. The point includes
    // the list's scroll offset at the time of the call, so take it again after scrolling.
    static eng::Vec2 worldOf(const eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    eng::EventDispatcher* touches() const { return director->getEventDispatcher(); }
};

// Plain TEST without the fixture: the catalogue functions are static and need no panel. Unknown
// ids, even one that is no number, give 0 and an empty name. "9" has a name but no amount or
// price, and "103" an amount and price but no name.
TEST(ShopCatalogue, ProductsTheirTilesAndTheFirstPurchaseDigits) {
    const struct {
        const char* id;
        int amount, price;
        const char* name;
    } products[] = {
        {"4", 350000, 3000, "35万金币(首充翻倍)"},
        {"9", 0, 0, "2万5千金币"},
        {"16", 6000, 60000, "6000钻石(首充赠2400钻石)"},
        {"103", 1, 3000, ""},
        {"19", 0, 0, ""},
        {"x", 0, 0, ""},
    };
    for (const auto& p : products) {
        EXPECT_EQ(ShopItem::getItemNumById(p.id), p.amount) << p.id;
        EXPECT_EQ(ShopItem::getItemPriceById(p.id), p.price) << p.id;
        EXPECT_EQ(ShopItem::getItemNameById(p.id), p.name) << p.id;
    }
    // Places count decimal digits from 0 at the units: 100 at place 2 gives 1, 20000 at place 4
    // gives 2, and at place 5, past its first digit, 0. A negative status gives -1 at place 0. The
    // last case has eleven digits and would not fit in 32 bits.
    const struct {
        int64_t status;
        int place;
        int digit;
    } digits[] = {{2, 0, 2}, {100, 2, 1}, {20000, 4, 2}, {20000, 5, 0}, {-1, 0, -1}, {10000000000, 10, 1}};
    for (const auto& d : digits) EXPECT_EQ(ShopItem::firstPurchaseDigit(d.status, d.place), d.digit) << d.status;
}

TEST_F(ShopPanelTest, TilesSellTheirProductsAndShowTheFirstPurchaseMarks) {
    // Indices 1..7 are the normal tiles and 9..15 the region's, which sell the same products eight
    // places on: gold 1 and 9 both give "2", diamond 7 + 8 = 15 gives "16". The values 0, 8 and 16
    // lie just outside the two ranges and build no tile.
    const struct {
        int index;
        ShopType type;
        const char* id;
    } ids[] = {{1, SHOP_TYPE_GOLD, "2"},
               {7, SHOP_TYPE_GOLD, "8"},
               {1, SHOP_TYPE_DIAMOND, "10"},
               {9, SHOP_TYPE_GOLD, "2"},
               {15, SHOP_TYPE_DIAMOND, "16"}};
    for (const auto& t : ids) EXPECT_EQ(ShopItem::createWithType(t.index, t.type)->getItemId(), t.id);
    for (int none : {0, 8, 16}) EXPECT_EQ(ShopItem::createWithType(none, SHOP_TYPE_GOLD), nullptr);
    EXPECT_EQ(ShopItem::createWithType(9, SHOP_TYPE_GOLD)->getMark(), nullptr);
    EXPECT_NE(ShopItem::createWithType(11, SHOP_TYPE_GOLD)->getMark(), nullptr);

    // Tile i follows the status digit at place 2 * (i - 1). A 2 hides the mark, a 1 shows the
    // "bought" picture and a 0 the ordinary one: 100 has its 1 at place 2, so tile 2 says bought,
    // and 20000 has its 2 at place 4, so tile 3 loses its mark. A negative status leaves all three
    // marks showing.
    const struct {
        int64_t gold;
        std::vector<bool> marksShown; // tiles 1..3
        int boughtTile;               // the tile whose mark says "bought", 0 none
    } cases[] = {{2, {false, true, true}, 0},
                 {100, {true, true, true}, 2},
                 {20000, {true, true, false}, 0},
                 {-5, {true, true, true}, 0}};
    for (const auto& c : cases) {
        Player::currentPlayer()->setHaveJinBShopStatus(c.gold);
        // Setting the status only stores it; the marks change with this refresh.
        shop->updateGoldAndDimondView();
        for (int i = 1; i <= 3; ++i) {
            eng::Sprite* mark = tileOf(ShopPanel::PAGE_GOLD, i)->getMark();
            EXPECT_EQ(mark->isVisible(), c.marksShown[i - 1]) << c.gold << " tile " << i;
            // Checked both ways: the bought picture must be on boughtTile and on no other. With 0
            // no tile matches, since i starts at 1.
            EXPECT_EQ(mark->getSpriteFrame()->getName() == "shopyihuode.png", i == c.boughtTile) << c.gold;
        }
        // The diamond tab reads its own status.
        EXPECT_TRUE(tileOf(ShopPanel::PAGE_DIAMOND, 1)->getMark()->isVisible());
    }
}

TEST_F(ShopPanelTest, TheOrderSwitchPlacesTheTilesByItsDigits) {
    // The digit at a tile's own place names its slot, and slots are 290 apart from 160: in
    // "2134567" tile 1 goes to slot 2, 160 + 290 = 450, and tile 2 to slot 1. A 0 puts the tile
    // one slot before the first, 160 - 290 = -130, outside the row. An empty switch keeps the
    // natural order.
    const struct {
        const char* rank;
        std::vector<float> x; // tiles 1..4
    } cases[] = {{"", {160, 450, 740, 1030}}, {"2134567", {450, 160, 740, 1030}}, {"0234567", {-130, 450, 740, 1030}}};
    for (const auto& c : cases) {
        setSwitch("shopItemRank", c.rank);
        shop->updateGoldAndDimondView();
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FLOAT_EQ(tileOf(ShopPanel::PAGE_GOLD, i)->getPositionX(), c.x[i - 1]) << c.rank << " tile " << i;
            EXPECT_FLOAT_EQ(tileOf(ShopPanel::PAGE_DIAMOND, i)->getPositionX(), c.x[i - 1]) << c.rank;
        }
        // Region tile 10 is the second of its row, so it stays at 450 whatever the switch says.
        EXPECT_FLOAT_EQ(tileOf(ShopPanel::PAGE_REGION_GOLD, 10)->getPositionX(), 450); // no order there
    }
}

TEST_F(ShopPanelTest, ATapBuysOnlyATileInsideTheViewAndATouchThatMovedAwayBuysNothing) {
    openShop();
    eng::ui::ScrollView* view = shop->getListView(ShopPanel::PAGE_GOLD);
    // Compares the number of 44083 requests before and after the touch, because the count runs on
    // through the whole test.
    auto buysAfter = [&](const std::function<void()>& touch) {
        const int before = server.count(44083);
        touch();
        shop->getRechargeFeedback(0); // the attempt ends, its spinner closes
        return settledCount(44083) > before;
    };
    const eng::Vec2 tile3 = worldOf(tileOf(ShopPanel::PAGE_GOLD, 3)); // x 740 of a 895 view
    EXPECT_TRUE(buysAfter([&] { tap(tile3.x, tile3.y); }));
    EXPECT_EQ(shop->getLoadingCL()->getInfoL()->getString(), "正在准备购买...");
    const eng::Vec2 tile4 = worldOf(tileOf(ShopPanel::PAGE_GOLD, 4)); // 1030: past the view's window
    EXPECT_FALSE(buysAfter([&] { tap(tile4.x, tile4.y); }));
    view->setContentOffset(eng::Vec2(-300, 0));
    // Measured after the scroll, so the tap lands where the tile now is, left of the view's edge.
    const eng::Vec2 tile1 = worldOf(tileOf(ShopPanel::PAGE_GOLD, 1)); // scrolled left of the view
    EXPECT_FALSE(buysAfter([&] { tap(tile1.x, tile1.y); }));
    // tile3 was measured at offset 0 and is used again below, so the list must be back there.
    view->setContentOffset(eng::Vec2(0, 0));

    // The last move decides: 6 points from the start buys nothing, back within 5 buys.
    EXPECT_FALSE(buysAfter([&] {
        touches()->injectTouchBegan(1, tile3);
        touches()->injectTouchMoved(1, tile3 + eng::Vec2(6, 0));
        touches()->injectTouchEnded(1, tile3 + eng::Vec2(6, 0));
    }));
    EXPECT_TRUE(buysAfter([&] {
        touches()->injectTouchBegan(1, tile3);
        // The distance is taken from the start point and not summed along the way: the finger
        // travels 40 + 35 = 75 points yet ends 5 from the start, which still counts as a tap.
        touches()->injectTouchMoved(1, tile3 + eng::Vec2(40, 0));
        touches()->injectTouchMoved(1, tile3 + eng::Vec2(5, 0));
        touches()->injectTouchEnded(1, tile3 + eng::Vec2(5, 0));
    }));
}

TEST_F(ShopPanelTest, AnItemTileFliesIntoTheChooserOnceThenCountsAndTheConfirmBuysWithDiamonds) {
    addItem(201, 11, "炸弹");
    addItem(202, 11);
    addOffer(201, 10);
    addOffer(202, 20);
    // The fixture's panel was built before the offers existed, so its items row lacks them. It has
    // to leave both the scene and the controller's map, or panelAt would hand back the old one.
    shop->removeFromParent();
    ctr->deleteLayerFromMapByKey(UILK_ShopPanel);
    shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel); // built again with the commodity rows
    openShop(ShopPanel::PAGE_ITEMS);
    eng::MenuItem* confirm = nullptr;
    for (eng::Node* n : shop->getPageNode(ShopPanel::PAGE_ITEMS)->getChildren()) {
        if (auto* m = dynamic_cast<eng::Menu*>(n)) confirm = m->getChildByName<eng::MenuItem*>("confirm");
    }
    ASSERT_NE(confirm, nullptr);
    // With nothing chosen, confirm only asks for a choice; no purchase may be sent.
    confirm->activate();
    EXPECT_EQ(boxText(), "请选择您要购买的道具");
    EXPECT_EQ(settledCount(44074), 0);
    dropMessageBox();

    ASSERT_EQ(shop->getItemsRow()->getChildrenCount(), 2u);
    const eng::Vec2 bomb = worldOf(shop->getItemsRow()->getChildren().at(0));
    tap(bomb.x, bomb.y);
    EXPECT_FALSE(shop->getTapsAllowed());
    // Ignored while taps are locked, which is why the count after landing is 1 and not 2.
    tap(bomb.x, bomb.y); // during the fly-in
    run(0.35f);
    EXPECT_EQ(shop->getChooser()->getChooseItemId(), 201);
    EXPECT_EQ(shop->getChooser()->getChooseItemNum(), 1);
    // Once the item sits in the chooser, another tap on its tile raises the amount by one.
    tap(bomb.x, bomb.y);
    EXPECT_EQ(shop->getChooser()->getChooseItemNum(), 2);
    confirm->activate();
    ASSERT_TRUE(waitFor(44074, 1));
    EXPECT_EQ(server.last(44074).raw, fake::Frame(44074).user(kMe).u32(201).u32(2).build());
}

TEST_F(ShopPanelTest, PagesFollowTheGameAndTheRegionEdition) {
    // In the hall every tab but the region's shows.
    openShop();
    EXPECT_TRUE(shop->getTab(ShopPanel::PAGE_DIAMOND)->isVisible());
    EXPECT_TRUE(shop->getTab(ShopPanel::PAGE_ITEMS)->isVisible());
    EXPECT_FALSE(shop->getTab(ShopPanel::PAGE_REGION_GOLD)->isVisible());
    // Gold comes last because the shop opens on it and a shown page's tab is disabled, so
    // activating it first would do nothing. The region tab is hidden in the hall but its
    // activate() still switches the page.
    const struct {
        ShopPanel::Page page;
        bool goldCounter, tips, redelivery;
    } pages[] = {{ShopPanel::PAGE_DIAMOND, false, true, true},
                 {ShopPanel::PAGE_ITEMS, false, false, false},
                 {ShopPanel::PAGE_REGION_GOLD, true, true, false},
                 {ShopPanel::PAGE_GOLD, true, true, true}};
    for (const auto& p : pages) {
        shop->getTab(p.page)->activate();
        EXPECT_EQ(shop->getShownPage(), p.page);
        EXPECT_FALSE(shop->getTab(p.page)->isEnabled());
        EXPECT_TRUE(shop->getPageNode(p.page)->isVisible());
        EXPECT_EQ(shop->getGoldCounter()->isVisible(), p.goldCounter);
        EXPECT_EQ(shop->getDiamondCounter()->isVisible(), !p.goldCounter);
        EXPECT_EQ(shop->getTipsNode()->isVisible(), p.tips);
        EXPECT_EQ(shop->getZzbdBtn()->isVisible(), p.redelivery);
    }
    shop->deactivate();
    run(0.3f);

    // From a mini-game with the region edition's conditions met: gold and the region's gold.
    setSwitch("isOpenOtherGM", "1");
    // The level set next, 5, is above this limit of 3; together with the switch and the player's
    // flag it meets the edition's conditions. All are set before the shop opens, when the tabs are
    // laid out.
    setSwitch("LimitByPlayerLevel", "3");
    Player::currentPlayer()->setLevel(5);
    Player::currentPlayer()->setIsYueNanPlayer(true);
    ctr->setGameId(GAME_ID_SLWH);
    openShop();
    EXPECT_FALSE(shop->getTab(ShopPanel::PAGE_DIAMOND)->isVisible());
    EXPECT_FALSE(shop->getTab(ShopPanel::PAGE_ITEMS)->isVisible());
    EXPECT_TRUE(shop->getTab(ShopPanel::PAGE_REGION_GOLD)->isVisible());
    EXPECT_FLOAT_EQ(shop->getTab(ShopPanel::PAGE_REGION_GOLD)->getPositionX(), 363);
    EXPECT_FALSE(shop->getTab(ShopPanel::PAGE_REGION_DIAMOND)->isVisible());
    EXPECT_TRUE(shop->getVipRow()->isVisible());
    ctr->setGameId(GAME_ID_HALL);
}

TEST_F(ShopPanelTest, TheMoneyPushSetsTheWealthAndTheVipLevelAndGoesOnToOthers) {
    auto* one = new VipLevelConfig();
    one->VipLevel = 1;
    one->Recharge = 50;
    VipLevelList::getInstance()->adopt(one);
    auto* two = new VipLevelConfig();
    two->VipLevel = 2;
    two->Recharge = 100;
    VipLevelList::getInstance()->adopt(two);
    // Below 3000 the level stays as it was: 2999 keeps 0, and 1 keeps 4. From 3000 it is worked
    // out anew and may also fall: 4999 turns 7 into 1, 10000 gives 2.
    const struct {
        uint32_t recharge;
        int before, after;
    } cases[] = {{2999, 0, 0}, {3000, 0, 1}, {4999, 7, 1}, {10000, 0, 2}, {1, 4, 4}};
    for (const auto& c : cases) {
        Player::currentPlayer()->setUserType(c.before);
        NetCmd_MoneyRefresh money;
        money.gold = 123;
        money.rechargeFen = c.recharge;
        money.diamonds = 45;
        // False means the message was not taken, so other listeners still get it.
        EXPECT_FALSE(deliver(money));
        EXPECT_EQ(Player::currentPlayer()->getUserType(), c.after) << c.recharge;
        EXPECT_EQ(Player::currentPlayer()->getRechargeCom(), static_cast<int>(c.recharge));
    }
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 123);
    EXPECT_EQ(shop->getGoldL()->getString(), "123");
    EXPECT_EQ(shop->getDiamondL()->getString(), "45");
    EXPECT_TRUE(deliver(NetCmd_MoneyRefresh(), 9001)); // the generic error box, shown once: taken
    // A push with an error code changes nothing; the gold is still that of the loop's last push.
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 123);
}

TEST_F(ShopPanelTest, ADiamondPurchaseReplyCreditsTheItemAndTheHiddenShopUsesATableConsumableAtOnce) {
    addItem(300, 11);
    // In the lobby (no table): the items-received panel.
    EXPECT_FALSE(deliver(boughtReply(300, 2, 480)));
    // The balance is the one carried by the reply, not 500 less a price worked out here.
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 480);
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(300), 2);
    EXPECT_EQ(shop->getDiamondL()->getString(), "480");
    int tipPanels = 0;
    for (eng::Node* n : scene->getChildren())
        tipPanels += n->getName().empty() && std::string(n->typeName()) == "PlayBackpackTipPanel";
    EXPECT_EQ(tipPanels, 1);

    // At a table with the shop hidden the bought conch goes into play at once, once.
    GameFishingLayer* table = openTable();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(deliver(boughtReply(201, 1, 470)));
    ASSERT_TRUE(waitFor(44073, 1));
    EXPECT_EQ(server.last(44073).raw, fake::Frame(44073).user(kMe).u32(201).build());
    // waitFor is content with the first use; the settled count is what would show a second one.
    EXPECT_EQ(settledCount(44073), 1);
    EXPECT_EQ(settledCount(44074), 0);

    // Too few diamonds: the offer to top up diamonds.
    dropMessageBox();
    EXPECT_FALSE(deliver(44074, {}, 9124));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), ItemMIInGL::kDiamondShortText);
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKAtOnce);
    // The controller, not the hidden shop, receives the box's answer.
    EXPECT_EQ(messageBox()->getTarget(), ctr);
}

TEST_F(ShopPanelTest, TheBackKeyAsksFirstWhileAPurchaseWaits) {
    openShop();
    shop->getLoadingCL()->activate();
    // With a wait running, the first back press ends the wait and only asks; the shop closes on
    // OK.
    shop->onBackMenuTouched();
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), "操作尚未结束，是否确定退出商城？");
    EXPECT_TRUE(shop->isActivate());
    messageBox()->okTouched(nullptr);
    // Inactive at once, but visible until the closing has run, hence the two checks around run().
    EXPECT_FALSE(shop->isActivate());
    run(0.3f);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(ctr->getLayerByKey(UILK_ShopPanel), shop); // hidden, still registered
    openShop();
    shop->onBackMenuTouched();
    EXPECT_FALSE(shop->isActivate());
    // Opened again before its closing ended, it shows.
    ctr->openPanel(UILK_ShopPanel);
    // No time has passed since the back press, so the closing is still under way here; it must not
    // hide the reopened shop when it would have ended.
    run(0.3f);
    EXPECT_TRUE(shop->isActivate());
    EXPECT_TRUE(shop->isVisible());
}

} // namespace

namespace {

// The list spinner of an opening waits for the first-purchase states: it ends when the shop closes
// first (its time-out would lead to the title), and the states' reply ends it also when the shop
// asked on a mini-game's session.
TEST_F(ShopPanelTest, TheListSpinnerEndsWithTheShopOrWithTheStatesOfTheSessionThatAsked) {
    ctr->openPanel(UILK_ShopPanel);
    run(0.3f);
    ASSERT_TRUE(shop->getLoadingLayer()->isActivate());
    shop->deactivate();
    EXPECT_FALSE(shop->getLoadingLayer()->isActivate());
    // Long enough for a time-out that was still armed to show its box.
    run(181);
    EXPECT_EQ(messageBox(), nullptr) << "no time-out box after the shop closed";

    const fake::Bytes states = fake::Frame(44085).user(kMe).text("12", 32).text("7", 32);
    const struct {
        const char* what;
        GAME_ID game;
        CDrenakServer* session;
    } cases[] = {
        {"the hall", GAME_ID_HALL, COnlineServer::sharedOnlineServer()},
        {"the forest party", GAME_ID_SLWH, SLWHOnline::getInstance()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctr->setGameId(c.game);
        // Reset each round, so the 12 below can only come from this round's reply.
        Player::currentPlayer()->setHaveJinBShopStatus(-1);
        ctr->openPanel(UILK_ShopPanel);
        run(0.3f);
        ASSERT_TRUE(shop->getLoadingLayer()->isActivate());
        // The handler expects the body alone, so pointer and length both skip the frame's first 14
        // bytes. The session must be the one the shop asked on.
        MsgParam m{kMe, 0, states.data() + 14, static_cast<int>(states.size() - 14), c.session};
        EXPECT_TRUE(ctr->onMessage(44085, m));
        EXPECT_EQ(Player::currentPlayer()->getHaveJinBShopStatus(), 12);
        EXPECT_FALSE(shop->getLoadingLayer()->isActivate());
        // Closed so that the next round's opening asks again and starts a new spinner.
        shop->deactivate();
        run(0.3f);
    }
    ctr->setGameId(GAME_ID_HALL);
}

} // namespace

namespace {

// The store notice (44007): a refusal ends the purchase's wait and offers help; an accepted one
// with a body says the store is being reached. The purchase's time-out ends the wait too.
TEST_F(ShopPanelTest, TheStoreNoticeAndThePurchaseTimeOutEndTheWait) {
    openShop();
    preOrdered(77);
    // preOrdered() goes straight to the purchase object without a tap, so the spinner and its text
    // are set by hand.
    shop->getLoadingCL()->activateWithTip("正在准备购买...");
    EXPECT_TRUE(deliverFrame(fake::Frame(44007).user(kMe)));
    EXPECT_EQ(shop->getLoadingCL()->getInfoL()->getString(), "正在准备购买...") << "no body, no news";
    EXPECT_TRUE(deliverFrame(fake::Frame(44007).user(kMe).u32(1)));
    EXPECT_EQ(shop->getLoadingCL()->getInfoL()->getString(), "正在连接苹果商店...");
    EXPECT_TRUE(shop->getLoadingCL()->isActivate());
    EXPECT_EQ(boxText(), "");

    EXPECT_TRUE(deliverFrame(fake::Frame(44007).user(kMe), 9001));
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_EQ(ctr->getIsBuying(), 0);
    // rfind from position 0 is a "starts with" test; without a box the empty text would fail it.
    EXPECT_EQ(boxText().rfind("充值失败？不会充值？", 0), 0u);
    dropMessageBox();

    // The time-out armed by a purchase: the same end, the purchase given up.
    preOrdered(78);
    shop->getLoadingCL()->activate();
    // Called directly in place of waiting for the timer. That order 78 could be started at all
    // already shows the refusal had released 77.
    shop->rechargeOverTime(0);
    EXPECT_FALSE(shop->getLoadingCL()->isActivate());
    EXPECT_EQ(ctr->getIsBuying(), 0);
    // begin() succeeds only when no purchase is open, so this proves the purchase itself was
    // dropped and not just its spinner.
    EXPECT_TRUE(shop->purchases().begin("4", true)); // nothing under way any more
}

} // namespace
