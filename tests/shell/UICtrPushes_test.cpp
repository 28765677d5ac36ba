// The replies that refresh the local player after login, through the UI controller's message hub:
// the backpack list rebuilds the backpack and the cannon types and asks for the shop states; the
// shop states store the two purchase-state numbers.
#include "ShellTest.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/MulLanguageCfg.h"
#include "data/Player.h"
#include "engine/menu/MenuItem.h"
#include "lobby/ChooseRoomLayer.h"
#include "net/MsgParam.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shell/UILayerKey.h"
#include "support/FakeServer.h"

using namespace fh_test;

namespace {

// The user id SetUp gives the local player and the frames here carry. The outgoing shop request is
// compared against the same id.
constexpr uint32_t kMe = 10001;

using Item = NetCmd_BackpackListReply::Item;

// The frame of a backpack list carrying `items`, its count byte set to `announced` when given.
fake::Bytes backpackList(const std::vector<Item>& items, int announced = -2) {
    // The default -2 means "leave the real count", so -2 itself cannot be announced. Callers pass
    // a count only to make it disagree with the records.
    NetCmd_BackpackListReply list;
    list.items = items;
    fake::Bytes frame = wire::frameOf(list, kMe);
    // The cast wraps a negative count into one byte: -1 is sent as 0xFF, which the negative-count
    // case expects to be read back as below zero.
    if (announced != -2) frame[14 + 12] = static_cast<uint8_t>(announced);
    return frame;
}

// Fixture for replies handed to the controller through deliverFrame. SetUp plants values that no
// expected result contains, so a test can tell a field that was written from one that was left
// alone.
class UICtrPushesTest : public fh_test::ShellTest {
protected:
    void SetUp() override {
        fh_test::ShellTest::SetUp();
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kMe));
        me->setUserType(0);
        me->setUseItemCannonType(0);
        me->setJiangquanNum(0);
        me->setJiangBeiNum(0);
        // -1 stands for "not written": a text without leading digits is stored as 0, so starting
        // from 0 would hide the difference.
        me->setHaveJinBShopStatus(-1);
        me->setHaveDimondShopStatus(-1);
        me->clearBackpack();
        // 99 is a marker. A rebuilt list begins with 0 and holds no 99, so {99} afterwards proves
        // that the list was not touched.
        me->getCannonTypeList().assign({99});
        // Lowered here because handling a list raises it; the tests read it as a sign that a list
        // was applied.
        ctr->setIsRecPropMsg(false);
        item(1, 3);    // a cannon item: its row becomes an owned cannon (type 14)
        item(205, 12); // a gift
        item(300, 5);  // a kind the backpack does not keep
        connectHall();
    }
    void TearDown() override {
        // The player is reached through a static accessor and outlives this fixture object, so its
        // lists are emptied here. Backpack entries also point at item rows, hence the clearing
        // comes before the base teardown.
        Player::currentPlayer()->clearBackpack();
        Player::currentPlayer()->getCannonTypeList().clear();
        fh_test::ShellTest::TearDown();
    }
    // Registers a row in the shared item list. The row is handed over to adopt and is not deleted
    // here.
    static void item(int id, int type) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        ItemList::SharedItemList()->adopt(row);
    }
    // n is the total since the test began, not the number of new requests, so callers in a loop
    // must pass a growing count.
    bool waitShopRequests(int n) { return waitFor(44085, n); }
    // Flattens the backpack to (item id, count) pairs in stored order, which makes the comparisons
    // sensitive to order as well as content.
    static std::vector<std::pair<int, int>> backpack() {
        std::vector<std::pair<int, int>> out;
        for (const BackpackNews* b : Player::currentPlayer()->getBackpack()) out.emplace_back(b->item->ItemID, b->num);
        return out;
    }
};

// Runs the lists one after another on the same player. The expected cannon list is 0, then the
// item cannon in use if it is not 0, then the granted types in record order: records 13 and 1 with
// no item cannon give {0, 27, 5}. The third value of a record is its count, so {1, 60, 2, 3, 2} is
// kept as (1, 2).
TEST_F(UICtrPushesTest, BackpackListRebuildsTheBackpackAndTheCannonTypes) {
    const struct Case {
        const char* what;
        int useItemCannon;
        fake::Bytes frame;
        // Compared as a whole, so both order and absence of extra types matter.
        std::vector<int> cannons;
        std::vector<std::pair<int, int>> kept;
        int tickets;
        int trophies;
    } cases[] = {
        {"item 13 grants type 27 without an item row, and is not kept",
         0,
         backpackList({{13, 0, 1, 1, 1}, {1, 60, 2, 3, 2}}),
         {0, 27, 5},
         {{1, 2}},
         0,
         0},
        {"items 4 and 6 grant the tracking cannon and kind 12 though they are no cannon items",
         0,
         backpackList({{4, 0, 1, 0, 0}, {6, 0, 1, 0, 0}}),
         {0, 8, 12},
         {},
         0,
         0},
        {"prize tickets and trophies are counters, not entries",
         0,
         backpackList({{101, 0, 7, 0, 0}, {104, 0, 3, 0, 0}}),
         {0},
         {},
         7,
         3},
        {"no item cannon in use: the normal cannon alone", 0, backpackList({}), {0}, {}, 0, 0},
        {"the item cannon in use follows the normal cannon", 22, backpackList({{2, 0, 1, 0, 0}}), {0, 22, 4}, {}, 0, 0},
        {"items above 100 are kept by their kind; ids 10-12 grant nothing",
         0,
         backpackList({{205, 0, 4, 0, 0}, {300, 0, 1, 0, 0}, {11, 0, 1, 0, 0}}),
         {0},
         {{205, 4}},
         0,
         0},
        {"a count past the bytes reads the whole records there",
         0,
         [] {
             // Announces four records while carrying two, so the reader has to stop at the bytes
             // it has and not at the count.
             fake::Bytes frame = backpackList({{1, 0, 5, 0, 0}, {205, 0, 1, 0, 0}}, 4);
             frame.resize(frame.size() + 8, 0); // half a third record (the length field is not read here)
             return frame;
         }(),
         {0, 5},
         {{1, 5}, {205, 1}},
         0,
         0},
        {"a negative count reads no record", 0, backpackList({{1, 0, 5, 0, 0}}, -1), {0}, {}, 0, 0},
    };
    // Runs across the cases because the server's tally is not reset between them: the third case
    // waits for a total of 3.
    int requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* me = Player::currentPlayer();
        me->setUseItemCannonType(c.useItemCannon);
        me->setJiangquanNum(0);
        me->setJiangBeiNum(0);
        // Count 9 differs from every expected count, so an entry that was kept or added to would
        // show: the gift case must end at 4, not 9 or 13.
        me->addBackpackNewsToVec(205, 9, 0, 0, 0); // what the last list left is replaced
        ctr->setIsRecPropMsg(false);
        EXPECT_TRUE(deliverFrame(c.frame));
        EXPECT_EQ(me->getCannonTypeList(), c.cannons);
        EXPECT_EQ(backpack(), c.kept);
        EXPECT_EQ(me->getJiangquanNum(), c.tickets);
        EXPECT_EQ(me->getJiangBeiNum(), c.trophies);
        EXPECT_TRUE(ctr->getIsRecPropMsg());
        // Each list asks for the shop states once.
        EXPECT_TRUE(waitShopRequests(++requests));
        // Compares the whole frame, so a request with extra body bytes or another user id would
        // fail too.
        EXPECT_EQ(server.last(44085).raw, wire::frameOf(NetCmd_ShopStatus(), kMe));
    }
    // SetUp registered this row with type 3; handling the list rewrites the shared row itself, not
    // just the player's copy of it.
    EXPECT_EQ(ItemList::getItemById(1)->ItemType, 14);
    // The switchable cannons include what the backpack granted.
    deliverFrame(backpackList({{13, 0, 1, 0, 0}}));
    const std::vector<int>& switchable = ctr->getCannonIdVec();
    EXPECT_NE(std::find(switchable.begin(), switchable.end(), 27), switchable.end());
}

// An open panel makes the controller return false and leave the player as it was, including the
// ticket counter that record 101 would otherwise set to 7.
TEST_F(UICtrPushesTest, AnOpenBackpackPanelTakesTheListAndNothingChanges) {
    Player* me = Player::currentPlayer();
    me->addBackpackNewsToVec(205, 2, 0, 0, 0);
    fh_test::PlainScreen* panel = addScreen(UILK_PlayBackpackPanel, true);
    EXPECT_FALSE(deliverFrame(backpackList({{1, 0, 1, 0, 0}, {101, 0, 7, 0, 0}})));
    EXPECT_EQ(me->getCannonTypeList(), std::vector<int>{99});
    EXPECT_EQ(backpack(), (std::vector<std::pair<int, int>>{{205, 2}}));
    EXPECT_EQ(me->getJiangquanNum(), 0);
    EXPECT_FALSE(ctr->getIsRecPropMsg());

    // Closed, the panel leaves the next list here: it alone asks for the shop states.
    panel->deactivate();
    EXPECT_TRUE(deliverFrame(backpackList({{1, 0, 1, 0, 0}})));
    ASSERT_TRUE(waitShopRequests(1));
    // Ten more frames give a second request time to arrive; checking the count straight after the
    // wait could miss it.
    fake::stepFrames(10, [&] { hall->updateOnlineEvent(); });
    EXPECT_EQ(server.count(44085), 1);
}

// Three lists that must not be applied: one without a body, a well-formed one with an error
// status, and one with a body too short to parse. Each still returns true, so it is not passed on.
TEST_F(UICtrPushesTest, RefusedEmptyAndShortBackpackListsAreConsumedAndChangeNothing) {
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    spinner->activate();
    const fake::Bytes empty = fake::Frame(44100).user(kMe).build();
    EXPECT_TRUE(deliverFrame(empty));
    EXPECT_FALSE(spinner->isActivate()); // an empty list closes the spinner
    // The body is valid and would grant a cannon; the status alone, 5001, keeps it from being
    // read.
    EXPECT_TRUE(deliverFrame(backpackList({{1, 0, 1, 0, 0}}), 5001));
    EXPECT_TRUE(deliverFrame(fake::Frame(44100).user(kMe).zeros(16))); // no room for its header
    EXPECT_EQ(Player::currentPlayer()->getCannonTypeList(), std::vector<int>{99});
    EXPECT_FALSE(ctr->getIsRecPropMsg());
    // The frames are stepped before the count is read, so that a request wrongly sent would have
    // reached the server by then.
    fake::stepFrames(10, [&] { hall->updateOnlineEvent(); });
    EXPECT_EQ(server.count(44085), 0);
}

// The shop asks its states on the session of the game it opened in, so a mini-game's session
// answers them too.
TEST_F(UICtrPushesTest, AMiniGameSessionsBackpackListAndShopStatesAreRead) {
    // The last argument replaces the default session. The result is the same as over the hall: the
    // normal cannon, then type 5 for item 1.
    EXPECT_TRUE(deliverFrame(backpackList({{1, 0, 1, 0, 0}}), 0, SLWHOnline::getInstance()));
    EXPECT_EQ(Player::currentPlayer()->getCannonTypeList(), (std::vector<int>{0, 5}));
    fake::Frame states(44085);
    states.user(kMe).text("3", 32).text("4", 32);
    EXPECT_TRUE(deliverFrame(states, 0, SLWHOnline::getInstance()));
    EXPECT_EQ(Player::currentPlayer()->getHaveJinBShopStatus(), 3);
}

// The first 32-byte text must be complete, while the second may be cut: 20 bytes leave both
// numbers at -1, but 32 plus 2 bytes still give 5 and 61. Text without leading digits counts as 0.
TEST_F(UICtrPushesTest, ShopStatesAreReadByTheirLeadingDigits) {
    const struct Case {
        const char* what;
        fake::Bytes frame;
        uint32_t status;
        // Needs 64 bits: the 8800000000 case does not fit in 32.
        int64_t gold;
        int64_t diamond;
    } cases[] = {
        {"12 and 0", fake::Frame(44085).user(kMe).text("12", 32).text("0", 32), 0, 12, 0},
        {"an empty text is 0", fake::Frame(44085).user(kMe).text("", 32).text("7", 32), 0, 0, 7},
        {"digits before other text", fake::Frame(44085).user(kMe).text("8800000000abc", 32).text("x", 32), 0,
         8800000000, 0},
        {"the second text cut by the end of the body", fake::Frame(44085).user(kMe).text("5", 32).text("61", 2), 0, 5,
         61},
        {"a refusal", fake::Frame(44085).user(kMe).text("12", 32).text("1", 32), 9001, -1, -1},
        {"an empty body", fake::Frame(44085).user(kMe), 0, -1, -1},
        {"a body shorter than the first text", fake::Frame(44085).user(kMe).text("12", 20), 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, otherwise the refused and short ones would be compared with the
        // numbers of the case before.
        Player::currentPlayer()->setHaveJinBShopStatus(-1);
        Player::currentPlayer()->setHaveDimondShopStatus(-1);
        EXPECT_TRUE(deliverFrame(c.frame, c.status));
        EXPECT_EQ(Player::currentPlayer()->getHaveJinBShopStatus(), c.gold);
        EXPECT_EQ(Player::currentPlayer()->getHaveDimondShopStatus(), c.diamond);
    }
}

// The lottery progress sets the stars and the gold sand and lights the draw's conditions by the
// lottery row's needs; the open table or lucky draw takes it instead; another lottery is ignored.
TEST_F(UICtrPushesTest, TheTreasureLotteryProgressSetsTheCountersAndTheConditionsItReaches) {
    auto* lottery = new LotteryConfig();
    lottery->LotteryID = 1;
    // The first need is matched against the star counter and the second against the gold sand,
    // each reached at equality: 30 lights the first while 4999 leaves the second dark.
    lottery->NeedItemNums = {30, 5000};
    LotteryList::getInstance()->adopt(lottery);
    Player* me = Player::currentPlayer();
    const auto progress = [](uint8_t id, uint16_t fish, uint32_t gold) {
        NetCmd_LotteryProgressReply r;
        r.lotteryId = id;
        r.fishCounter = fish;
        r.goldCounter = gold;
        return wire::frameOf(r, kMe);
    };
    struct Case {
        const char* what;
        fake::Bytes frame;
        int openKey; // 0: none
        bool consumed;
        int fish, gold;
        bool fishCondition, goldCondition;
    };
    // The order matters, since counters and conditions carry over from row to row. In the fourth
    // row the stars drop to 10, below the need of 30, yet their condition stays lit: a later
    // progress does not put it out.
    const Case cases[] = {
        {"below both needs", progress(1, 29, 4999), 0, true, 29, 4999, false, false},
        {"the stars reach theirs", progress(1, 30, 4999), 0, true, 30, 4999, true, false},
        {"another lottery", progress(2, 99, 99999), 0, true, 30, 4999, true, false},
        {"the sand reaches its need too", progress(1, 10, 5000), 0, true, 10, 5000, true, true},
        {"at a table", progress(1, 1, 1), UILK_GameFishingLayer, false, 10, 5000, true, true},
        {"over the lucky draw", progress(1, 1, 1), UILK_LuckyDrawPanel, false, 10, 5000, true, true},
        {"cut short", fake::Frame(44078).user(kMe).u8(1).u16(99).build(), 0, true, 10, 5000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainScreen* open = c.openKey ? addScreen(c.openKey, true) : nullptr;
        EXPECT_EQ(deliverFrame(c.frame), c.consumed);
        EXPECT_EQ(me->getJinxingFishNum(), c.fish);
        EXPECT_EQ(me->getJinxingGoldNum(), c.gold);
        EXPECT_EQ(me->getIsJinxingFishCondition(), c.fishCondition);
        EXPECT_EQ(me->getIsJinxingGoldCondition(), c.goldCondition);
        // Closed before the next case, which would otherwise find this screen still open and not
        // be consumed by the controller.
        if (open) open->deactivate();
    }
    // Of the refusals only 5001 is told, with the generic text.
    const auto shownText = [this] {
        std::string text;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* box = dynamic_cast<TipPanel*>(child); box && box->isActivate()) text = box->getText();
        }
        return text;
    };
    EXPECT_TRUE(deliverFrame(fake::Frame(44078).user(kMe), 5002));
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(deliverFrame(fake::Frame(44078).user(kMe), 5001));
    EXPECT_EQ(shownText(), "系统繁忙，请联系客服!(5001)");
    // At a table a refusal is still the controller's, and so is an empty progress, which closes
    // the spinner.
    PlainScreen* table = addScreen(UILK_GameFishingLayer, true);
    EXPECT_TRUE(deliverFrame(fake::Frame(44078).user(kMe), 5002));
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    spinner->activate();
    EXPECT_TRUE(deliverFrame(fake::Frame(44078).user(kMe)));
    EXPECT_FALSE(spinner->isActivate());
    // Still the value from the fourth row: neither the refusals nor the empty progress wrote a
    // counter.
    EXPECT_EQ(me->getJinxingFishNum(), 10);
    table->deactivate();
}

TEST_F(UICtrPushesTest, GiftPackStatusesOfFourBytesAreKeptAndTheLaunchPackButtonFollowsItsState) {
    // A reference to the player's own list, so the later size checks see what the controller
    // stores. It is cleared before and after, because the player is shared between tests.
    std::vector<LiBaoStatus>& kept = Player::currentPlayer()->getLiBaoStatusList();
    kept.clear();
    NetCmd_GiftPackStatus push;
    push.recordSize = 4;
    push.records = {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}};
    EXPECT_TRUE(deliverFrame(wire::frameOf(push, kMe)));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].bytes[0], 5);
    EXPECT_EQ(kept[1].bytes[3], 8);
    // Any other record size: nothing kept, and still consumed.
    push.recordSize = 8;
    // The 9s would be visible if stored. The size staying at 2 shows that the push neither adds
    // records nor drops the earlier ones.
    push.records = {{{9, 9, 9, 9}}, {{9, 9, 9, 9}}};
    EXPECT_TRUE(deliverFrame(wire::frameOf(push, kMe)));
    EXPECT_EQ(kept.size(), 2u);
    kept.clear();

    auto* lobby = dynamic_cast<ChooseRoomLayer*>(ctr->panelAt(UILK_ChooseRoomLayer));
    ASSERT_NE(lobby, nullptr);
    eng::MenuItem* button = lobby->buttons().button("lhlbBtn");
    // Only state 1 shows the button. It is shown again between 2 and 0, so that each of those has
    // a visible button to hide.
    for (auto [state, shown] : {std::pair<uint8_t, bool>{1, true}, {2, false}, {1, true}, {0, false}}) {
        NetCmd_LhlbStateReply reply;
        reply.show = state;
        EXPECT_TRUE(deliverFrame(wire::frameOf(reply, kMe)));
        EXPECT_EQ(button->isVisible(), shown) << int(state);
    }
}

// Status 0 and the unrelated 9001 must open no box. They come before 9166 because a box opened by
// it would spoil the null checks.
TEST_F(UICtrPushesTest, ARefusedTableChatShowsItsTextOnlyForItsStatus) {
    auto* row = new MulLanguageCfg();
    // The refusal text is looked up under this id, so the row must be adopted before the 9166
    // frame is delivered.
    row->WordsID = 1503;
    row->SimpleChinese = "chat later";
    MulLanguageList::getInstance()->adopt(row);
    EXPECT_TRUE(deliverFrame(fake::Frame(44009).user(kMe), 0));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(deliverFrame(fake::Frame(44009).user(kMe), 9001));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(deliverFrame(fake::Frame(44009).user(kMe), 9166));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getText(), "chat later");
}

// An open shop stops its spinner and marks its tiles when the purchase states arrive.
class MarkingShop : public PlainScreen, public ShopScreen {
public:
    static MarkingShop* create() { return eng::createNode<MarkingShop>(); }
    void yxscJBCZTouched() override {}
    void yxscZSCZTouched() override {}
    void buyProduct(const std::string&) override {}
    void onBackMenuTouched() override {}
    void getRechargeFeedback(float) override {}
    void zzbdBtnTouched() override {}
    // Only counts the calls, which lets the test see that each delivery marks the tiles exactly
    // once.
    void updateGoldAndDimondView() override { ++marked; }
    LoadingCircleLayer* getLoadingLayer() const override { return spinner; }
    int marked = 0;
    // Null until the test sets it. The pointer does not own the spinner; the test adds it as a
    // child of the shop.
    LoadingCircleLayer* spinner = nullptr;
};

// The states end the shop's list spinner and mark its tiles, also when the shop closed before
// they came (the spinner's time-out would lead to the title).
TEST_F(UICtrPushesTest, ShopStatesReachTheShopOpenOrClosed) {
    MarkingShop* shop = MarkingShop::create();
    scene->addChild(shop);
    // Registers the shop under its key without opening it, so the first delivery below meets a
    // closed shop and the second an open one.
    ctr->insertLayerToMap(UILK_ShopPanel, shop);
    shop->spinner = LoadingCircleLayer::createWithSize(eng::Size(100, 100), eng::Color4B(0, 0, 0, 0));
    shop->addChild(shop->spinner);
    shop->spinner->activate();
    const fake::Bytes states = fake::Frame(44085).user(kMe).text("3", 32).text("4", 32);
    EXPECT_TRUE(deliverFrame(states));
    EXPECT_EQ(shop->marked, 1);
    EXPECT_FALSE(shop->spinner->isActivate());
    shop->activate();
    // Started again because the first delivery stopped it; without this the last check would pass
    // even if the second delivery did nothing to the spinner.
    shop->spinner->activate();
    EXPECT_TRUE(deliverFrame(states));
    EXPECT_EQ(shop->marked, 2);
    EXPECT_FALSE(shop->spinner->isActivate());
}

} // namespace
