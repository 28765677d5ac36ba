#pragma once
// What the shop's tests share: the UI controller with the game's screens (ShellTest), me as the
// current player, the hall session connected to a fake hall server on loopback, the shop built
// under its key, and builders of the purchase replies and of the store's purchase data.
#include "shell/ShellTest.h"

#include <string>
#include <vector>

#include "data/CommodityConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/services/FileUtils.h"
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
        hall = COnlineServer::sharedOnlineServer();
        hall->connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(fake::runFrames([&] { return hall->isConnected() && server.accepted() == 1; }, 400, poll()));
        // The controller hears the hall as at a real start (the shop states reach the shop).
        ctr->wireConnections();
        shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel);
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        Player::currentPlayer()->clearBackpack();
        ShellTest::TearDown();
    }

    std::function<void()> poll() {
        return [this] { hall->updateOnlineEvent(); };
    }
    // Frames until the server has `n` frames of that id.
    bool waitFor(uint16_t id, int n) { return fake::runFrames([&] { return server.count(id) >= n; }, 400, poll()); }
    // What the server has of that id once the client sent what it queued.
    int settledCount(uint16_t id) {
        fake::stepFrames(20, poll());
        return server.count(id);
    }

    // Delivers a frame to the shop as the hall session would; whether the shop consumed it.
    bool deliver(const fake::Bytes& frame, uint32_t status = 0, uint32_t user = kMe) {
        const uint16_t id = static_cast<uint16_t>(frame[4] | frame[5] << 8);
        MsgParam m{user, status, frame.data() + 14, static_cast<int>(frame.size() - 14), hall};
        return shop->onMessage(id, m);
    }
    static fake::Bytes preOrderReply(uint32_t product, uint32_t order) {
        NetCmd_PreOrderReply reply;
        reply.productId = product;
        reply.orderNumber = order;
        return wire::frameOf(reply, kMe);
    }
    static fake::Bytes boughtReply(uint32_t item, uint32_t count, uint32_t diamonds) {
        NetCmd_BuyItemByDiamondReply reply;
        reply.itemId = item;
        reply.count = count;
        reply.diamonds = diamonds;
        return wire::frameOf(reply, kMe);
    }
    static fake::Bytes receiptReply(uint8_t result, uint32_t order) {
        NetCmd_VerifyReceiptReply reply;
        reply.result = result;
        reply.orderNumber = order;
        return wire::frameOf(reply, kMe);
    }
    // The store's purchase data of an order, holding a purchase token.
    static std::string purchaseOf(uint32_t order, const std::string& token = "tok-7f3a") {
        return "{\"orderId\":\"GPA.1\",\"productId\":\"p\",\"purchaseToken\":\"" + token + "\",\"developerPayload\":\"" +
               std::to_string(order) + "\"}";
    }
    // A pre-order of the product (by default "4") answered with `order`: the purchase waits for
    // the store.
    void preOrdered(uint32_t order, uint32_t product = 4) {
        ASSERT_TRUE(shop->purchases().begin(std::to_string(product), true));
        deliver(preOrderReply(product, order));
        ASSERT_EQ(shop->purchases().getOrderNumber(), order);
    }

    // The pending-purchase store as the file holds it now.
    eng::ValueMap storeOnDisk() const {
        return eng::FileUtils::getInstance()->getValueMapFromFile(writable(PendingPurchases::kFileName));
    }
    std::string boxText() const { return messageBox() ? messageBox()->getText() : std::string(); }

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

    fake::FakeServer server;
    COnlineServer* hall = nullptr;
    ShopPanel* shop = nullptr;
};

} // namespace fh_test
