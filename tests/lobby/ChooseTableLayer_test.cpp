// The table list of a room: what it asks the hall, how a reply becomes cells with the seated
// players, the tabs' gold rules and the bottom bar, the refresh 10 s after a list, and a tap on a
// table that sits the player down there.
#include "LobbyTest.h"

#include "data/RoomConfig.h"
#include "lobby/ChooseTableLayer.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerHeadItem.h"

using namespace fh_test;

namespace {

fake::Bytes payloadOf(const fake::Frame& frame) {
    const fake::Bytes whole = frame;
    return fake::Bytes(whole.begin() + 14, whole.end());
}

class ChooseTableLayerTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        const struct {
            int id;
            const char* name;
            int lower, upper;
            std::vector<int> bullets;
        } rooms[] = {{11, "新手区", -1, 20000, {10, 50}},
                     {12, "初级区", 5000, 200000, {100, 500}},
                     {13, "中级区", 100000, 2000000, {}},
                     {14, "高级区", 1000000, -1, {1000, 9900}}};
        for (const auto& r : rooms) {
            auto* row = new RoomConfig();
            row->roomId = r.id;
            row->onlineId = static_cast<int8_t>(kLine);
            row->roomName = r.name;
            row->goldsBottomLimit = r.lower;
            row->goldsUpLimit = r.upper;
            row->bulletSize = r.bullets;
            RoomList::SharedRoomList()->adopt(row);
        }
        tables = ChooseTableLayer::create();
        ASSERT_NE(tables, nullptr);
        scene->addChild(tables);
        tables->setNewBeeRoomId(11);
        tables->setBeginnerRoomId(12);
        tables->setMiddleRoomId(13);
        tables->setExportRoomId(14);
        tables->activate();
        deliverTo(tables);
    }
    void TearDown() override {
        tables->deactivate();
        LobbyTest::TearDown();
    }
    static bool tabChosen(ChooseTableLayer* t, int room) { return !t->getTab(room)->isEnabled(); }

    ChooseTableLayer* tables = nullptr;
};

TEST_F(ChooseTableLayerTest, AReplyBecomesCellsOfFourSeatsWithTheirLooks) {
    // Typed by hand: room 12, two tables; the first lists five seat entries, the fifth skipped.
    const fake::Bytes body = payloadOf(fake::Frame(44001)
                                           .i32(12)
                                           .u16(2)
                                           .i32(7)
                                           .u16(5)
                                           .i32(101)
                                           .u8(1)
                                           .i32(0)
                                           .u8(0)
                                           .i32(103)
                                           .u8(5)
                                           .i32(104)
                                           .u8(9)
                                           .i32(105)
                                           .u8(2)
                                           .i32(8)
                                           .u16(1)
                                           .i32(201)
                                           .u8(3));
    EXPECT_TRUE(deliver(HallMsg::TableList, body));
    EXPECT_EQ(tables->getSelectedRoomId(), 12);
    EXPECT_TRUE(tabChosen(tables, 1));
    EXPECT_FALSE(tabChosen(tables, 0));
    ASSERT_EQ(tables->getCells().size(), 2u);
    TableCell* first = tables->getCells()[0];
    EXPECT_EQ(first->getTableId(), 7);
    EXPECT_EQ(first->getSeatUser(1), 101);
    EXPECT_EQ(first->getSeatUser(2), 0);
    EXPECT_EQ(first->getSeatAvatar(2), nullptr);
    EXPECT_EQ(first->getSeatUser(4), 104);
    const struct { int seat, ownPicture, sex; } looks[] = {{1, 1, 1}, {3, 0, 2}, {4, 0, 0}}; // code 9 sets neither
    for (const auto& l : looks) {
        SCOPED_TRACE(l.seat);
        PlayerHeadItem* avatar = first->getSeatAvatar(l.seat);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->getPlayer()->getIsSetHeadIcon(), l.ownPicture);
        EXPECT_EQ(avatar->getPlayer()->getSex(), l.sex);
        EXPECT_EQ(avatar->getPositionX(), 525 - 75 * (l.seat - 1));
    }
    TableCell* second = tables->getCells()[1];
    EXPECT_EQ(second->getTableId(), 8);
    EXPECT_EQ(second->getSeatUser(1), 201);
    EXPECT_EQ(second->getPositionX(), 888);
    // The bar shows the room's largest cannon and gold range.
    EXPECT_EQ(tables->getCannonLabel()->getString(), "500");
    EXPECT_EQ(tables->getGoldRangeLabel()->getString(), "5000~20万");

    // A list of a room that is none of the four leaves the tabs as they were; a cut one is dropped.
    EXPECT_TRUE(deliver(HallMsg::TableList, payloadOf(fake::Frame(44001).i32(99).u16(0))));
    EXPECT_TRUE(tabChosen(tables, 1));
    EXPECT_TRUE(tables->getCells().empty());
    fake::Bytes cut = body;
    cut.resize(cut.size() - 2);
    EXPECT_TRUE(deliver(HallMsg::TableList, cut));
    EXPECT_TRUE(tables->getCells().empty());
    // Other ids are left to others.
    MsgParam other{kUser, 0, nullptr, 0, hall};
    EXPECT_FALSE(tables->onMessage(44063, other));
}

// A refused list closes the spinner and shows the generic box, and the lobby stays open, as it does
// for a list cut short; a refused leave shows the box and asks for no list, an accepted one asks
// for the list again.
TEST_F(ChooseTableLayerTest, RefusalsShowTheGenericBoxAndChangeNothing) {
    lobby->activate();
    tables->getSpinner()->activateWithTip("...");
    EXPECT_TRUE(deliver(HallMsg::TableList, {}, 31));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(31)");
    EXPECT_FALSE(tables->getSpinner()->isActivate());
    EXPECT_TRUE(lobby->isActivate());
    EXPECT_TRUE(tables->getCells().empty());
    dropAllBoxes();
    // A list cut short is dropped whole: the lobby stays open too.
    EXPECT_TRUE(deliver(HallMsg::TableList, payloadOf(fake::Frame(44001).i32(11).u16(1).i32(7))));
    EXPECT_TRUE(lobby->isActivate());
    EXPECT_TRUE(tables->getCells().empty());

    EXPECT_TRUE(deliver(HallMsg::LeaveTable, {}, 32));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(32)");
    EXPECT_EQ(settledCount(44001), 0);
    dropAllBoxes();
    EXPECT_TRUE(deliver(HallMsg::LeaveTable, {}));
    EXPECT_TRUE(pump([&] { return server.count(44001) == 1; }));
}

TEST_F(ChooseTableLayerTest, TheListAsksAgainTenSecondsAfterEachListUntilItCloses) {
    Player::currentPlayer()->setGameGold(100);
    tables->xsqBtnTouched(nullptr);
    ASSERT_TRUE(pump([&] { return server.count(44001) == 1; }));
    // Typed by hand: header (18 bytes, 44001, user 10001, status 0), the room id.
    EXPECT_EQ(server.last(44001).raw,
              (fake::Bytes{18, 0, 0, 0, 0xE1, 0xAB, 0x11, 0x27, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0}));
    deliver(HallMsg::TableList, payloadOf(fake::Frame(44001).i32(11).u16(0)));
    run(9.3f);
    EXPECT_EQ(settledIds().size(), 1u); // this takes 0.5 s
    run(0.3f);
    EXPECT_TRUE(pump([&] { return server.count(44001) == 2; }));
    deliver(HallMsg::TableList, payloadOf(fake::Frame(44001).i32(11).u16(0)));
    tables->deactivate();
    run(12);
    EXPECT_EQ(settledIds().size(), 2u);
    EXPECT_FALSE(tables->isActivate());
    tables->activate();
}

TEST_F(ChooseTableLayerTest, TheTabsApplyTheirRoomsGoldRules) {
    const struct Case {
        int tab;
        int gold;
        const char* text; // empty: the room is chosen and its list asked for
    } cases[] = {
        {0, 30000, "爆机，请去更高级的房间游戏！"},
        {0, 100, ""},
        {1, 100, "金币不足，请补充金币！"},
        {1, 300000, "爆机，请去更高级的房间游戏！"},
        {1, 150000, ""},
        {3, 999, "金币不足，请补充金币！"},
        {3, 99000000, ""},
    };
    ChooseTableLayer* t = tables;
    const std::function<void()> tabs[] = {[t] { t->xsqBtnTouched(nullptr); }, [t] { t->cjqBtnTouched(nullptr); },
                                          [t] { t->zjqBtnTouched(nullptr); }, [t] { t->gjqBtnTouched(nullptr); }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.gold));
        // From the middle room, chosen with gold it admits.
        Player::currentPlayer()->setGameGold(150000);
        tabs[2]();
        ASSERT_TRUE(tabChosen(tables, 2));
        settledIds();
        server.clearReceived();
        Player::currentPlayer()->setGameGold(c.gold);
        tabs[c.tab]();
        EXPECT_EQ(boxText(), c.text);
        const bool chosen = std::string(c.text).empty();
        EXPECT_EQ(tabChosen(tables, c.tab), chosen);
        if (chosen) {
            EXPECT_TRUE(pump([&] { return server.count(44001) == 1; }));
        } else {
            EXPECT_TRUE(settledIds().empty());
        }
        dropMessageBox();
    }
    EXPECT_EQ(ChooseTableLayer::goldRangeText(100000, -1), "10万以上");
    EXPECT_EQ(ChooseTableLayer::goldRangeText(0, 5000), "0~5000");
    EXPECT_EQ(ChooseTableLayer::goldRangeText(-1, 20000), "~2万");
    // A room without cannon sizes shows no largest cannon.
    Player::currentPlayer()->setGameGold(150000);
    tables->zjqBtnTouched(nullptr);
    EXPECT_EQ(tables->getCannonLabel()->getString(), "");
}

TEST_F(ChooseTableLayerTest, ATapOnATableSitsThePlayerThereAndADragDoesNot) {
    deliver(HallMsg::TableList, payloadOf(fake::Frame(44001).i32(11).u16(2).i32(7).u16(0).i32(8).u16(0)));
    ASSERT_EQ(tables->getCells().size(), 2u);
    TableCell* second = tables->getCells()[1];
    const eng::Vec2 at = second->getParent()->convertToWorldSpace(second->getBoundingBox().origin + eng::Vec2(40, 40));
    director->getEventDispatcher()->injectTouchBegan(1, at);
    director->getEventDispatcher()->injectTouchMoved(1, at + eng::Vec2(0, 40));
    director->getEventDispatcher()->injectTouchEnded(1, at + eng::Vec2(0, 40));
    EXPECT_EQ(ctr->getGameTableId(), -1);
    tap(at.x, at.y);
    EXPECT_EQ(ctr->getGameRoomId(), 11);
    EXPECT_EQ(ctr->getGameTableId(), 8);
}

} // namespace
