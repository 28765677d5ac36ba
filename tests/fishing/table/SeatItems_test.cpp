// The seats' cannon and item messages through the table's dispatch: other seats' levels, cannons
// and items (45005, 45013), the replies to my level change, cannon switch and item use (44006,
// 44057, 44073), the golden conch's data from the server and the fish it calls.
#include "TableFixture.h"
#include "support/FakeServer.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include "data/FishTypeConfig.h"
#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/MoveActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/msg/TableMsgs.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ItemMIInGL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fh_test;

namespace {

constexpr int kMe = 7001;

// The backpack open over the table.
class OpenBackpack : public eng::Layer, public DRBasePanelDelegate, public BackpackScreen {
public:
    static OpenBackpack* create() { return eng::createNode<OpenBackpack>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    void setGNPBtnAndXHPBtnIsVisible(bool) override {}
    void showCannonItemById(int) override {}
    void updateBackpackSV() override {}
};

class SeatItemsTest : public fh_test::HallTableFixture<> {
protected:
    SeatItemsTest() : HallTableFixture(kMe) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        director->getRunningScene()->addChild(UICtr::shareUICtr()->getUIScene());
        fh_test::addFishKind(5, 2, 60, 40, 100, 60);
        buildTable();
        openAt(3);
        Player* other = Player::create();
        other->setUserId(9004);
        table->playerComeIn(other, 4, 10, CANNON_NORMAL, 1, 0);
    }

    CannonSprite* mine() const { return table->getCannonByPos(3); }
    CannonSprite* neighbour() const { return table->getCannonByPos(4); }

    static NetCmd_OtherCannonChange change(int serverSeat, int kind, int itemLevel = 1, int energy = 0) {
        NetCmd_OtherCannonChange m;
        m.seat = static_cast<int8_t>(serverSeat);
        m.kind = static_cast<uint16_t>(kind);
        m.itemLevel = static_cast<uint8_t>(itemLevel);
        m.energy = static_cast<uint8_t>(energy);
        return m;
    }
    static NetCmd_UseItemReply used(int itemId, std::vector<uint8_t> data = {}) {
        NetCmd_UseItemReply m;
        m.itemId = static_cast<uint32_t>(itemId);
        m.data = std::move(data);
        return m;
    }
    // Conch data: u8 count, u16 record size, records of fish ids from `firstId`, type 5.
    static std::vector<uint8_t> conch(int records, uint16_t size = 10, int claimed = -1, int firstId = 800) {
        fake::Frame f(0);
        f.u8(static_cast<uint8_t>(claimed < 0 ? records : claimed)).u16(size);
        for (int k = 0; k < records; ++k)
            f.u32(static_cast<uint32_t>(firstId + k)).u16(5).u16(0).zeros(size > 8 ? size - 8 : 0);
        const fake::Bytes all = f.build();
        return std::vector<uint8_t>(all.begin() + 14, all.end());
    }

    FishSprite* addFish(int id, const eng::Vec2& at) {
        FishSprite* f = FishSprite::createFish(5, 0, id);
        f->setPosition(at);
        table->addFish(f);
        return f;
    }
    static void own(int itemId, int count = 1) {
        if (!ItemList::getItemById(itemId)) {
            auto* row = new ItemConfig();
            row->ItemID = itemId;
            ItemList::SharedItemList()->adopt(row);
        }
        Player::currentPlayer()->addBackpackNewsToVec(itemId, count, 0, 1, 1);
    }
    static void setParam(const char* name, int value) {
        auto* row = new GlobalParamConfig();
        row->paramName = name;
        row->paramValue = value;
        GlobalParamList::SharedGlobalParamList()->adopt(row);
    }
    int conchesThrown() const {
        int n = 0;
        for (eng::Node* c : table->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(c);
            n += s && s->getPictureName() == "hjhlBigIcon.png";
        }
        return n;
    }
};

// Another seat's cannon or item, pushed by the server, changes that seat only.
TEST_F(SeatItemsTest, OtherSeatsCannonChangeSwitchesThatSeat) {
    auto* item = new ItemConfig();
    item->ItemID = 501;
    item->CharmValue = 30;
    ItemList::SharedItemList()->adopt(item);
    struct Case {
        const char* what;
        NetCmd_OtherCannonChange push;
        CANNOT_TYPE type;
        int itemLevel, energy, level;
    };
    const Case cases[] = {
        {"a timed cannon at item level 1", change(4, CANNON_ICE_TIMED, 7, 50), CANNON_ICE_TIMED, 1, 0, 10},
        {"an owned cannon at its item level", change(4, CANNON_ELECTRO, 3, 40), CANNON_ELECTRO, 3, 40, 10},
        {"a kind the push does not switch to", change(4, CANNON_LASER_BEAM, 3, 40), CANNON_ELECTRO, 3, 40, 10},
        {"a scatter item", change(4, 501), CANNON_SCATTER, 1, 0, 30},
        {"back to the normal cannon", change(4, CANNON_NORMAL, 5, 5), CANNON_NORMAL, 1, 0, 30},
        {"a seat beyond the table", change(5, CANNON_ELECTRO, 3, 40), CANNON_NORMAL, 1, 0, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_TRUE(deliver(k.push));
        EXPECT_EQ(neighbour()->getCannonType(), k.type);
        EXPECT_EQ(neighbour()->getCannonlevel(), k.itemLevel);
        EXPECT_EQ(neighbour()->getCannonEnergyPer(), k.energy);
        EXPECT_EQ(neighbour()->getLevel(), k.level);
        EXPECT_EQ(mine()->getCannonType(), CANNON_NORMAL);
    }
    // A refusal is consumed without a box.
    EXPECT_TRUE(deliver(change(4, CANNON_ELECTRO, 3, 40), 5));
    EXPECT_EQ(neighbour()->getCannonType(), CANNON_NORMAL);
    EXPECT_EQ(lastBoxText(), "");
}

TEST_F(SeatItemsTest, ConchPushCallsItsFishWhereItLands) {
    NetCmd_OtherCannonChange push = change(4, NetCmd_OtherCannonChange::kKindConch);
    push.conch = conch(2);
    EXPECT_TRUE(deliver(push));
    EXPECT_EQ(conchesThrown(), 1);
    run(3.1f); // thrown, landed, changed into the fish
    EXPECT_EQ(conchesThrown(), 0);
    for (int id : {800, 801}) {
        FishSprite* called = table->getFishById(id);
        ASSERT_NE(called, nullptr) << id;
        EXPECT_TRUE(called->getIsCallFish());
        EXPECT_LT(called->getPosition().distance({990, 200}), 30.0f); // just set off from seat 4's landing point
    }
}

// The conch's count and record size come from the server: data that does not hold inside the
// bytes copied throws no conch and calls no fish.
TEST_F(SeatItemsTest, HostileConchDataIsDropped) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"more records claimed than sent", conch(2, 10, 5)},
        {"a record size past the bytes", conch(1, 4000)},
        {"records smaller than a fish", conch(3, 4)},
        {"a record past the 100 bytes copied", conch(10)},
        {"no data at all", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NetCmd_OtherCannonChange push = change(4, NetCmd_OtherCannonChange::kKindConch);
        push.conch = k.data;
        EXPECT_TRUE(deliver(push));
        EXPECT_FALSE(deliver(used(203, k.data)));
        EXPECT_EQ(conchesThrown(), 0);
    }
    // A conch from a seat beyond the table is dropped whole.
    NetCmd_OtherCannonChange beyond = change(6, NetCmd_OtherCannonChange::kKindConch);
    beyond.conch = conch(1);
    EXPECT_TRUE(deliver(beyond));
    EXPECT_EQ(conchesThrown(), 0);
    run(4);
    EXPECT_TRUE(table->getFishVector().empty());
}

// My item use: the reply is read by the table and left to the panels over it too.
TEST_F(SeatItemsTest, ItemUseReplyByStatus) {
    struct Case {
        const char* what;
        uint32_t status;
        bool withBackpack;
        bool consumed;
        const char* box;
    };
    const Case cases[] = {
        {"refused quietly", 9104, false, true, ""},
        {"used wrongly", 9144, false, false, "道具使用异常！"},
        {"another refusal", 5, false, false, "系统繁忙，请联系客服!(5)"},
        {"the backpack's own use", 0, true, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Player::currentPlayer()->clearBackpack();
        own(201);
        OpenBackpack* backpack = nullptr;
        if (k.withBackpack) {
            backpack = OpenBackpack::create();
            UICtr::shareUICtr()->getUIScene()->addChild(backpack);
            UICtr::shareUICtr()->insertLayerToMap(UILK_PlayBackpackPanel, backpack);
            backpack->activate();
        }
        EXPECT_EQ(deliver(used(201), k.status), k.consumed);
        EXPECT_EQ(lastBoxText(), k.box);
        EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(201), 1); // nothing used here
        dropAllBoxes();
        if (backpack) {
            backpack->removeFromParent();
            UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_PlayBackpackPanel);
        }
    }
    EXPECT_FALSE(deliver(44073, fake::Bytes())); // nothing to read: left to the others
}

TEST_F(SeatItemsTest, ItemUseEffects) {
    setParam("dingpingzhadanTime", 3000);
    // The freeze bomb: every fish stands for 3 s; the bomb's count goes down.
    own(201, 2);
    FishSprite* swimmer = addFish(11, {200, 300});
    swimmer->runAction(eng::MoveBy::create(20, {1000, 0}));
    EXPECT_FALSE(deliver(used(201)));
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(201), 1);
    const eng::Vec2 frozen = swimmer->getPosition();
    run(2.9f);
    EXPECT_EQ(swimmer->getPosition(), frozen);
    run(0.2f);
    EXPECT_NE(swimmer->getPosition(), frozen);

    // Precise aim: the fish last aimed at is fired at again while it is on the screen.
    own(202, 2);
    mine()->setZmzxFishId(11);
    swimmer->stopAllActions();
    swimmer->setPosition({700, 400});
    EXPECT_FALSE(deliver(used(202)));
    EXPECT_TRUE(mine()->getIsJihuoGZItem());
    EXPECT_EQ(mine()->getGoalFish(), swimmer);
    EXPECT_TRUE(mine()->isScheduled(&CannonSprite::shot));
    run(10.1f); // the item's time
    EXPECT_FALSE(mine()->getIsJihuoGZItem());
    EXPECT_EQ(mine()->getGoalFish(), nullptr);
    // Off the screen it only arms the item.
    swimmer->setPosition({1300, 400});
    EXPECT_FALSE(deliver(used(202)));
    EXPECT_TRUE(mine()->getIsJihuoGZItem());
    EXPECT_EQ(mine()->getGoalFish(), nullptr);
    EXPECT_FALSE(mine()->isScheduled(&CannonSprite::shot));

    // The golden conch from my seat, with its count on the conch button.
    own(203, 3);
    EXPECT_FALSE(deliver(used(203, conch(1))));
    EXPECT_EQ(conchesThrown(), 1);
    EXPECT_EQ(dynamic_cast<ItemMIInGL*>(table->getHjhlBtn())->getCountL()->getString(), "2");
    run(3.1f);
    ASSERT_NE(table->getFishById(800), nullptr);
    EXPECT_LT(table->getFishById(800)->getPosition().distance({350, 200}), 30.0f);

    // An item pack puts the last two items of its list into the backpack.
    auto* pack = new ItemConfig();
    pack->ItemID = 905;
    pack->AppendageItems = {7, 9, 201, 4, 202, 6};
    ItemList::SharedItemList()->adopt(pack);
    own(905);
    EXPECT_FALSE(deliver(used(905)));
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(905), 0);
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(201), 1 + 4);
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(202), 0 + 6);
}

TEST_F(SeatItemsTest, CannonTypeReplyConfirmsOrNamesMyCannon) {
    struct Case {
        const char* what;
        uint32_t status;
        CANNOT_TYPE mineBefore, replied;
        CANNOT_TYPE mineAfter;
        const char* box;
    };
    const Case cases[] = {
        {"confirmed", 0, CANNON_ICE, CANNON_ICE, CANNON_ICE, ""},
        {"an older confirmation", 0, CANNON_ICE, CANNON_LASER, CANNON_ICE, ""},
        {"refused: the server's cannon", 9001, CANNON_FIRE_CRAB, CANNON_LASER, CANNON_LASER,
         "背包异常或尚未获得此炮台，请返回游戏大厅，打开背包查看此炮台。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Player* me = Player::currentPlayer();
        me->getCannonTypeList() = {CANNON_NORMAL, k.mineBefore};
        me->setUseCannonType(CANNON_NORMAL);
        mine()->setCannonType(k.mineBefore, 2, false, 0);
        NetCmd_ChangeCannonTypeReply reply;
        reply.cannonType = static_cast<uint16_t>(k.replied);
        reply.extra = 60;
        reply.itemLevel = 4;
        EXPECT_TRUE(deliver(reply, k.status));
        EXPECT_EQ(mine()->getCannonType(), k.mineAfter);
        EXPECT_EQ(me->getUseCannonType(), k.mineAfter == k.replied ? k.replied : CANNON_NORMAL);
        EXPECT_EQ(lastBoxText(), k.box);
    }
    EXPECT_EQ(mine()->getCannonlevel(), 4);
    // The crab's cannon the server refused is no longer mine.
    const std::vector<int>& owned = Player::currentPlayer()->getCannonTypeList();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), CANNON_FIRE_CRAB), 0);
}

TEST_F(SeatItemsTest, LevelMessagesSetTheSeatsLevel) {
    // Another seat's level; a seat beyond the table is dropped.
    NetCmd_OtherCannonLevel other;
    other.seat = 4;
    other.level = 50;
    EXPECT_TRUE(deliver(other));
    EXPECT_EQ(neighbour()->getLevel(), 50);
    const fake::Bytes beyond = fake::Bytes{9, 70, 0, 0, 0};
    EXPECT_TRUE(deliver(NetCmd_OtherCannonLevel::kId, beyond));
    EXPECT_EQ(neighbour()->getLevel(), 50);

    // My level's reply: firing and auto-fire stop whatever the answer, then the level is taken.
    NetCmd_ChangeCannonLevel reply;
    reply.level = 20;
    for (uint32_t status : {uint32_t{7}, uint32_t{0}}) {
        SCOPED_TRACE(status);
        table->setIsAutoShotting(true);
        mine()->startShot(0.33f);
        EXPECT_TRUE(deliver(reply, status));
        EXPECT_FALSE(mine()->isScheduled(&CannonSprite::shot));
        EXPECT_FALSE(table->getIsAutoShotting());
    }
    EXPECT_EQ(mine()->getLevel(), 20);
}

} // namespace
