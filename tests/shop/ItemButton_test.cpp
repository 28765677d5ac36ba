// The fishing table's item buttons: counts and prices, use and buy-and-use (exactly once, and no
// second purchase when the bought item did not arrive), the 10 s rest, the consumables, the item
// column that the table fills from its room row, and the day's bullet limit.
#include "ShopTest.h"

#include "data/NewRoomConfig.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "shop/ItemMIInGL.h"

using namespace fh_test;

namespace {

class ItemButtonTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        addOffer(201, 10);
        addOffer(202, 20);
        addOffer(204, 30);
        auto* room = new NewRoomConfig();
        room->RoomId = 1;
        room->OnlineId = 1;
        room->AllowItem = {212, 201, 204, 300};
        NewRoomList::getInstance()->adopt(room);
        table = openTable(1);
        ASSERT_NE(table, nullptr);
    }
    ItemMIInGL* button(int id) const {
        if (id >= 204) return dynamic_cast<ItemMIInGL*>(table->getSsdwMenu()->getChildByTag(id));
        TableItemButton* b = id == 201 ? table->getJmzbBtn() : id == 202 ? table->getZmzxBtn() : table->getHjhlBtn();
        return dynamic_cast<ItemMIInGL*>(b);
    }
    static void own(int id, int n) { Player::currentPlayer()->addBackpackNewsToVec(id, n, 0, 1, 1); }

    GameFishingLayer* table = nullptr;
};

TEST_F(ItemButtonTest, OnlyItemsOfTheItemTableWithALookOnTheTableGetAButton) {
    for (int id : {203, 204, 211, 217}) EXPECT_NE(ItemMIInGL::createItemMI(id), nullptr) << id;
    // 205..210 have no look on the table.
    for (int none : {205, 210, 300, 218, 103}) EXPECT_EQ(ItemMIInGL::createItemMI(none), nullptr) << none;
    EXPECT_EQ(ItemMIInGL::createItemMI(999), nullptr); // no row
    // The column holds the room's column items in the room's order, hidden.
    eng::Menu* column = table->getSsdwMenu();
    ASSERT_EQ(column->getChildrenCount(), 2u);
    EXPECT_EQ(column->getChildren().at(0)->getTag(), 212);
    EXPECT_EQ(column->getChildren().at(1)->getTag(), 204);
    EXPECT_FALSE(column->getChildren().at(0)->isVisible());
    EXPECT_NE(table->getHjdtIcon(), nullptr);
    EXPECT_EQ(table->getHjdtIcon()->getParent(), table->getSsdwBtn());
}

TEST_F(ItemButtonTest, CountsPricesAndTheConsumablesWithNoneLeft) {
    ItemMIInGL* conch = button(201);
    ItemMIInGL* drill = button(212);
    ASSERT_NE(conch, nullptr);
    ASSERT_NE(drill, nullptr);
    // None owned: the conch shows its price in diamonds; the consumable "0", disabled behind its sweep.
    EXPECT_EQ(conch->getCountL()->getString(), "");
    EXPECT_TRUE(conch->getPriceL()->isVisible());
    EXPECT_EQ(conch->getPriceL()->getString(), "10");
    EXPECT_TRUE(conch->getDiamondIcon()->isVisible());
    EXPECT_EQ(drill->getCountL()->getString(), "0");
    EXPECT_FALSE(drill->isEnabled());
    EXPECT_TRUE(drill->getCooldownSweep()->isVisible());
    EXPECT_FALSE(drill->getPriceL()->isVisible());
    drill->useItem(drill); // neither used nor bought
    EXPECT_EQ(settledCount(44074) + server.count(44073), 0);

    own(201, 3);
    conch->updateCount();
    EXPECT_EQ(conch->getCountL()->getString(), "3");
    EXPECT_FALSE(conch->getPriceL()->isVisible());
    EXPECT_FALSE(conch->getDiamondIcon()->isVisible());
    // A consumable used to its last one stays disabled after its rest.
    own(212, 1);
    drill->updateCount();
    drill->setItemIsCanUse(true);
    drill->beTouched();
    Player::currentPlayer()->deleteBackpackNewsFromItemsID(212, 1);
    run(10.1f);
    EXPECT_FALSE(drill->isEnabled());
    EXPECT_TRUE(drill->getCooldownSweep()->isVisible());
}

TEST_F(ItemButtonTest, AUseIsSentOnceAndTheButtonRestsTenSeconds) {
    own(202, 2);
    ItemMIInGL* aim = button(202);
    aim->updateCount();
    aim->activate();
    aim->activate(); // within the rest: the disabled button does nothing
    ASSERT_TRUE(waitFor(44073, 1));
    EXPECT_EQ(server.last(44073).raw, fake::Frame(44073).user(kMe).u32(202).build());
    EXPECT_EQ(settledCount(44073), 1);
    EXPECT_FALSE(aim->isEnabled());
    run(10.1f);
    EXPECT_TRUE(aim->isEnabled());
    EXPECT_FALSE(aim->getCooldownSweep()->isVisible());
}

TEST_F(ItemButtonTest, WithNoneLeftTheButtonBuysOneAndTheReplyUsesItExactlyOnce) {
    ItemMIInGL* conch = button(201);
    // Too few diamonds: the offer of the diamond page, nothing sent, the button usable.
    Player::currentPlayer()->setDimondNum(9);
    conch->activate();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), ItemMIInGL::kDiamondShortText);
    EXPECT_EQ(messageBox()->getTipPanelType(), TipPanelType_OKAtOnce);
    EXPECT_TRUE(conch->isEnabled());
    EXPECT_EQ(settledCount(44074), 0);
    dropMessageBox();

    Player::currentPlayer()->setDimondNum(500);
    conch->activate();
    ASSERT_TRUE(waitFor(44074, 1));
    EXPECT_EQ(server.last(44074).raw, fake::Frame(44074).user(kMe).u32(201).u32(1).build());
    EXPECT_FALSE(conch->isEnabled());
    // The shop hears the reply: the conch is credited and used at once, and rests.
    EXPECT_FALSE(deliver(boughtReply(201, 1, 490)));
    ASSERT_TRUE(waitFor(44073, 1));
    EXPECT_EQ(settledCount(44073), 1);
    EXPECT_EQ(settledCount(44074), 1);
    EXPECT_FALSE(conch->isEnabled());
    EXPECT_TRUE(conch->getCooldownSweep()->isVisible());
    EXPECT_EQ(Player::currentPlayer()->getDimondNum(), 490);
}

TEST_F(ItemButtonTest, AnItemThatDidNotArriveIsNotBoughtAgainAndAFailedPurchaseFreesTheButton) {
    ItemMIInGL* aim = button(202);
    ItemList::getItemById(202)->ItemType = 5; // a kind the backpack does not keep
    aim->activate();
    ASSERT_TRUE(waitFor(44074, 1));
    EXPECT_FALSE(deliver(boughtReply(202, 1, 480)));
    EXPECT_EQ(settledCount(44074), 1); // no second purchase
    EXPECT_EQ(settledCount(44073), 0);
    EXPECT_TRUE(aim->isEnabled());

    ItemMIInGL* conch = button(201);
    conch->activate();
    ASSERT_TRUE(waitFor(44074, 2));
    EXPECT_FALSE(conch->isEnabled());
    deliver(44074, {}, 9124);
    EXPECT_TRUE(conch->isEnabled());
}

TEST_F(ItemButtonTest, AColumnItemArmsTheTablesShotUnlessTheDaysBulletsAreUsedUp) {
    own(204, 1);
    ItemMIInGL* warhead = button(204);
    ASSERT_NE(warhead, nullptr);
    warhead->updateCount();

    SCList::getConfigByName("isOpenBulletLimit")->scValue = "1";
    table->setBulletNum(0);
    for (int i = 0; i < 2; ++i) {
        dropMessageBox();
        warhead->activate();
        EXPECT_EQ(boxText(), ItemMIInGL::kNoBulletsText);
        EXPECT_TRUE(warhead->isEnabled());
        EXPECT_TRUE(table->getSsdwBtn()->isEnabled());
        EXPECT_FALSE(warhead->getIsBeTouched());
        EXPECT_FALSE(table->getIsHJDTBeUse());
    }

    table->setBulletNum(5);
    dropMessageBox();
    warhead->activate();
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(warhead->getIsBeTouched());
    EXPECT_TRUE(table->getIsHJDTBeUse());
    EXPECT_FALSE(table->getSsdwBtn()->isEnabled());
    EXPECT_TRUE(table->getSightingIcon()->isVisible());
    EXPECT_EQ(settledCount(44073), 0); // the table's shot sends its own messages
}

} // namespace
