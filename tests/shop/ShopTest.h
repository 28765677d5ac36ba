#pragma once
// What the shop's tests share: the UI controller with the game's screens (ShellTest), me as the
// current player, the hall session connected to the fixture's fake hall, the shop built under its
// key (deliver() hands messages to it), and builders of the purchase replies and of the store's
// purchase data.
#include "shell/ShellTest.h"

#include <string>
#include <vector>

#include "data/CommodityConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/services/FileUtils.h"
#include "engine/services/StoreWriter.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "shop/PendingPurchases.h"
#include "shop/ShopPanel.h"
#include "support/FakeServer.h"
#include "support/Records.h"

namespace fh_test {

class ShopTest : public ShellTest {
public:
    static constexpr uint32_t kMe = 10001;

protected:
    void SetUp() override {
        ShellTest::SetUp();
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kMe));
        me->setNickName("me");
        me->setDimondNum(500);
        me->setGameGold(100000);
        me->setUserType(0);
        me->clearBackpack();
        connectHall();
        // The controller hears the hall as at a real start (the shop states reach the shop).
        ctr->wireConnections();
        shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel);
        ASSERT_NE(shop, nullptr);
        deliverTo(&shop);
    }
    void TearDown() override {
        Player::currentPlayer()->clearBackpack();
        ShellTest::TearDown();
    }

    std::function<void()> poll() { return pumpHall(); }

    // The replies as records: deliver() hands them to the shop, wire::frameOf(reply, kMe) makes
    // the fake hall's frames of them.
    static NetCmd_PreOrderReply preOrderReply(uint32_t product, uint32_t order) {
        NetCmd_PreOrderReply reply;
        reply.productId = product;
        reply.orderNumber = order;
        return reply;
    }
    static NetCmd_BuyItemByDiamondReply boughtReply(uint32_t item, uint32_t count, uint32_t diamonds) {
        NetCmd_BuyItemByDiamondReply reply;
        reply.itemId = item;
        reply.count = count;
        reply.diamonds = diamonds;
        return reply;
    }
    static NetCmd_VerifyReceiptReply receiptReply(uint8_t result, uint32_t order) {
        NetCmd_VerifyReceiptReply reply;
        reply.result = result;
        reply.orderNumber = order;
        return reply;
    }
    // The store's purchase data of an order, holding a purchase token.
    static std::string purchaseOf(uint32_t order, const std::string& token = "tok-7f3a") {
        return "{\"orderId\":\"GPA.1\",\"productId\":\"p\",\"purchaseToken\":\"" + token +
               "\",\"developerPayload\":\"" + std::to_string(order) + "\"}";
    }
    // A pre-order of the product (by default "4") answered with `order`: the purchase waits for
    // the store.
    void preOrdered(uint32_t order, uint32_t product = 4) {
        ASSERT_TRUE(shop->purchases().begin(std::to_string(product), true));
        deliver(preOrderReply(product, order));
        ASSERT_EQ(shop->purchases().getOrderNumber(), order);
    }

    // The pending-purchase store as the file holds it once the store writer is done.
    eng::ValueMap storeOnDisk() const {
        eng::StoreWriter::getInstance()->finish();
        return eng::FileUtils::getInstance()->getValueMapFromFile(writable(PendingPurchases::kFileName));
    }

    // An item row of the item table (the backpack keeps types 0 and 10..18).
    static ItemConfig* addItem(int id, int type, const std::string& name = "") {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        row->ItemName = name.empty() ? "item" + std::to_string(id) : name;
        row->ResName = "item_" + std::to_string(id) + ".png";
        return ItemList::SharedItemList()->adopt(row);
    }
    static CommodityConfig* addOffer(int itemId, int diamonds) {
        auto* row = new CommodityConfig();
        row->CommodityID = itemId;
        row->ItemID = itemId;
        row->DiamondValue = diamonds;
        return CommodityList::getInstance()->adopt(row);
    }

    // The fishing table under its key, open with me at server seat 3 in a room type, its item
    // buttons built for the table's items (201..217) of the item table.
    GameFishingLayer* openTable(int roomType = 1) {
        for (int id = 201; id <= 217; ++id) {
            if (!ItemList::getItemById(id)) addItem(id, 11);
        }
        if (!ItemList::getItemById(103)) addItem(103, 0);
        GameFishingLayer* table = GameFishingLayer::create();
        if (!table) return nullptr;
        ctr->insertLayerToScene(UILK_GameFishingLayer, table, 0);
        table->setRoomType(roomType);
        table->setServerPostion(3);
        table->activate();
        table->playerComeIn(Player::currentPlayer(), 3, 10, static_cast<CANNOT_TYPE>(0), 1, 0);
        return table;
    }

    ShopPanel* shop = nullptr;
};

} // namespace fh_test
