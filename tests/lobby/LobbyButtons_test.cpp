// The lobby's buttons and view: every function button opens its panel under its key (anew or
// reused) with its analytics event and requests; what a touch of the lobby's own holds back; the
// free-gold row; the switches that hide buttons; the activities address; the start and station
// buttons; and the view the player model gives (counters, name colour, card locks, badges).
#include "LobbyTest.h"

#include <climits>

#include "data/CUtility.h"
#include "data/GiftConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/UserDefault.h"
#include "net/msg/RoomMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shop/ShopPanel.h"

using namespace fh_test;

namespace {

// Fixture for the lobby's buttons. Its press() calls the menu item's activate() directly, past the
// touch dispatcher, so when a button does nothing while a finger is down, the button's own handler
// has refused, not the event routing.
class LobbyButtonsTest : public LobbyTest {
protected:
    // An unknown name fails with that name in the message. The assertion leaves only this helper,
    // so the calling test carries on with its next line.
    void press(const char* name) {
        eng::MenuItem* item = lobby->buttons().button(name);
        ASSERT_NE(item, nullptr) << name;
        item->activate();
    }
    // An event counts as reported once UserDefault holds a non-empty string under
    // "<user>-<event>", for example "10001-大厅-VIP". This tells that it was reported at some time,
    // not how often, so it can't show a second report.
    static bool reported(const std::string& event) {
        return !eng::UserDefault::getInstance()
                    ->getStringForKey((std::to_string(kUser) + "-" + event).c_str(), "")
                    .empty();
    }
    // A node's position is given in its parent's space, so the parent does the conversion. The
    // node must already have a parent.
    eng::Vec2 worldOf(eng::Node* node) const { return node->getParent()->convertToWorldSpace(node->getPosition()); }
};

// Each row presses its button twice: the first press must put an active panel into the scene under
// the key, the second shows whether that panel is kept or replaced. Rows share one lobby and run
// in order, so a later row can meet a panel that an earlier one opened, as topUpGoldBtn does after
// shopBtn.
TEST_F(LobbyButtonsTest, EveryButtonOpensItsPanelUnderItsKeyAnewOrReusedWithItsEventAndRequest) {
    // The gift-pack panel opens only over a gift-pack table.
    auto* pack = new GiftConfig();
    pack->GiftID = 951;
    pack->ForSale = 1;
    GiftList::getInstance()->adopt(pack);
    open();
    struct Case {
        const char* button;
        int key;
        // True when the second press must leave the very same node under the key, false when it
        // must put another one there.
        bool reused;
        const char* event; // null: none
        uint16_t request;  // 0: none
    };
    const Case cases[] = {
        {"vipBtn", UILK_VipLayer, true, "大厅-VIP", 0},
        {"libaoBtn", UILK_MonthlyGiftPanel, false, "大厅-特选礼包", 0},
        {"matchBtn", UILK_BiSaiChooseRoomPanel, true, "大厅-Tolvane比赛", 0},
        {"exchangeBtn", UILK_DuihuanLayer, false, "大厅-兑换", 0},
        {"mailBtn", UILK_NewsLayer, false, "大厅-消息", 44120},
        {"friendBtn", UILK_FriendLayer, false, "大厅-好友", 0},
        {"shopBtn", UILK_ShopPanel, true, "大厅-商城", 0},
        {"rankBtn", UILK_RankLayer, true, "大厅-排行", 44010},
        {"setBtn", UILK_SetPanel, false, nullptr, 0},
        {"lhlbBtn", UILK_QiHangLiBaoPanel, false, nullptr, 0},
        {"topUpGoldBtn", UILK_ShopPanel, true, "大厅-充值(金币)", 0},
        {"ticketExchangeBtn", UILK_DuihuanLayer, false, "大厅-兑换(道具)", 0},
        {"headItem", UILK_MyInfoLayer, false, nullptr, 44010},
        {"zhuanLunBtn", UILK_ZhuanLunPanel, false, "大厅-在线奖励", 0},
        {"shareBtn", UILK_SendGift, false, nullptr, 0},
        {"qianDaoBtn", UILK_QiHangQianDaoPanel, true, "大厅-每日签到", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The count is taken before the presses because rows share request ids: rankBtn and
        // headItem both ask with 44010, so what rankBtn sent must not be credited to headItem.
        const int requests = c.request ? server.count(c.request) : 0;
        press(c.button);
        eng::Node* first = ctr->getLayerByKey(c.key);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(ctr->isLayerActive(c.key));
        EXPECT_TRUE(inScene(first));
        press(c.button);
        // The old pointer is only compared, never followed, since a panel opened anew may have
        // destroyed the first one.
        EXPECT_EQ(ctr->getLayerByKey(c.key) == first, c.reused);
        if (c.event) {
            EXPECT_TRUE(reported(c.event));
        }
        if (c.request) {
            // Lets the requests under way reach the server before they are counted. Two presses
            // must add exactly two, also for a reused panel: rankBtn keeps its panel yet asks on
            // both presses.
            settledIds();
            EXPECT_EQ(server.count(c.request), requests + 2);
        }
    }
    // The mailbox opened with the lobby's unread counts and its spinner; the top-up buttons picked
    // their page of the shop.
    auto* shop = ctr->find<ShopPanel>(UILK_ShopPanel);
    // The shop is reused from press to press, so the pointer fetched above stays good for both
    // page checks.
    press("topUpDiamondBtn");
    EXPECT_EQ(shop->getShownPage(), ShopPanel::PAGE_DIAMOND);
    press("topUpGoldBtn");
    EXPECT_EQ(shop->getShownPage(), ShopPanel::PAGE_GOLD);
    auto* mail = ctr->find<MailScreen>(UILK_NewsLayer);
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->getLoadingLayer()->isActivate());
    // The whole frame is measured: 14 bytes of header and a body of 8.
    EXPECT_EQ(server.last(44120).raw.size(), 22u);
    // The backpack has no panel yet: its list is asked for all the same.
    const int lists = server.count(44100);
    press("backpackBtn");
    settledIds();
    EXPECT_EQ(server.count(44100), lists + 1);
}

// Holds one finger on the carousel through the whole table, so that each press happens in the same
// unfinished touch, then lifts it and repeats a press that was refused.
TEST_F(LobbyButtonsTest, WhileALobbyTouchIsUnderWayOnlyTheTopUpExchangeMatchAndGiftPackButtonsOpen) {
    open();
    eng::EventDispatcher* events = director->getEventDispatcher();
    // A touch the lobby refuses (outside the carousel and the start buttons) holds nothing back.
    events->injectTouchBegan(1, eng::Vec2(500, 10));
    // Read while the finger is still down: a refused touch must not change the flag even before it
    // ends.
    EXPECT_TRUE(lobby->getIsTouchEnded());
    events->injectTouchEnded(1, eng::Vec2(500, 10));
    // A drag of the carousel under way.
    const eng::Vec2 card = worldOf(lobby->getBeginnerRoom());
    events->injectTouchBegan(2, card);
    events->injectTouchMoved(2, card + eng::Vec2(-40, 0));
    // The rows below mean nothing unless the lobby really took this touch, so the test stops here
    // if it did not.
    ASSERT_FALSE(lobby->getIsTouchEnded());
    struct Case {
        const char* button;
        int key;
        bool opens;
    };
    // The first four rows must be held back, the last four must open. No two rows share a key, so
    // a panel opened by one row can't decide the result of another.
    const Case cases[] = {
        {"vipBtn", UILK_VipLayer, false},
        {"friendBtn", UILK_FriendLayer, false},
        {"headItem", UILK_MyInfoLayer, false},
        {"setBtn", UILK_SetPanel, false},
        {"topUpGoldBtn", UILK_ShopPanel, true},
        {"ticketExchangeBtn", UILK_DuihuanLayer, true},
        {"matchBtn", UILK_BiSaiChooseRoomPanel, true},
        {"lhlbBtn", UILK_QiHangLiBaoPanel, true},
    };
    for (const Case& c : cases) {
        press(c.button);
        // Checked under the panel's key right after the press, with no frames run in between, so
        // opening has to happen within the press itself.
        EXPECT_EQ(ctr->isLayerActive(c.key), c.opens) << c.button;
    }
    events->injectTouchEnded(2, card + eng::Vec2(-40, 0));
    EXPECT_TRUE(lobby->getIsTouchEnded());
    // The first button refused above now opens its panel, which shows that the touch alone had
    // held it back.
    press("vipBtn");
    EXPECT_TRUE(ctr->isLayerActive(UILK_VipLayer));
}

// Follows the row through three ways of folding in: a touch on the lobby, a button outside the row
// and a button of the row itself. After each unfolding 0.2 s are run before anything else is
// pressed.
TEST_F(LobbyButtonsTest, TheFreeGoldButtonFoldsItsRowOutAndOtherButtonsFoldItInFirst) {
    open();
    LobbyButtons& buttons = lobby->buttons();
    const eng::Vec2 home = buttons.getChestBtn()->getPosition();
    const char* row[] = {"qianDaoBtn", "zhuanLunBtn", "shareBtn"};
    press("chestBtn");
    run(0.2f);
    ASSERT_TRUE(buttons.getIsChestMenuOpen());
    for (int i = 0; i < 3; ++i) {
        eng::MenuItem* b = buttons.button(row[i]);
        EXPECT_TRUE(b->isVisible()) << row[i];
        // The three stand 120 apart to the left of the free-gold button, the first one farthest:
        // 360, 240 and 120 points from it.
        EXPECT_FLOAT_EQ(b->getPositionX(), home.x - 120 * (3 - i)) << row[i];
        EXPECT_FLOAT_EQ(b->getPositionY(), home.y) << row[i];
    }
    EXPECT_TRUE(reported("大厅-免费金币"));
    // Any touch on the lobby folds it in.
    director->getEventDispatcher()->injectTap(3, eng::Vec2(500, 10));
    // The flag must fall on the touch itself, without a frame run. This point is one where the
    // lobby refuses touches, so folding in does not depend on the lobby accepting them.
    EXPECT_FALSE(buttons.getIsChestMenuOpen());
    // Another button folds the row in before it opens its panel.
    press("chestBtn");
    run(0.2f);
    press("vipBtn");
    run(0.2f);
    EXPECT_FALSE(buttons.getIsChestMenuOpen());
    for (const char* name : row) {
        EXPECT_FALSE(buttons.button(name)->isVisible()) << name;
        // Folded in, the three are hidden and also back at the free-gold button's place, so both
        // visibility and position have to be restored.
        EXPECT_EQ(buttons.button(name)->getPosition(), home) << name;
    }
    EXPECT_TRUE(ctr->isLayerActive(UILK_VipLayer));
    // A button of the row opens its panel and folds the row in through the free-gold button.
    press("chestBtn");
    run(0.2f);
    press("zhuanLunBtn");
    EXPECT_TRUE(ctr->isLayerActive(UILK_ZhuanLunPanel));
    EXPECT_FALSE(buttons.getIsChestMenuOpen());
}

// Builds a new lobby layer for each set of switches and reads its layout straight after creation,
// without opening it.
TEST_F(LobbyButtonsTest, SwitchesHideButtonsAndTheRightColumnAndTheBottomRowCloseUp) {
    const float w = ctr->getMyScreenSize().width;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> switches;
        std::vector<const char*> hidden, shown;
        float mailY, chestY, backpackX;
    };
    // In the first case the unmentioned switches show that a missing one does not mean the same
    // for all buttons: matches stay hidden while activities, rankings and gift packs show. From
    // the first case to the second the mail and free-gold buttons move up one step of 105 (545 to
    // 650, 440 to 545), and the backpack moves left from 775 to 660.
    const Case cases[] = {
        {"no switches but the exchange",
         {{"isOpenDuiHuan", "1"}},
         {"matchBtn", "lhlbBtn"},
         {"rdhdBtn", "libaoBtn", "rankBtn", "ticketExchangeBtn"},
         545,
         440,
         775},
        {"activities, rankings, gift packs and exchange off; matches on",
         {{"isOpenRDHD", "0"}, {"isOpenRank", "0"}, {"isOpenDYTX", "0"}, {"isOpenBaiSai", "1"}, {"isOpenDuiHuan", "0"}},
         {"rdhdBtn", "rankBtn", "libaoBtn", "ticketExchangeBtn"},
         {"matchBtn", "mailBtn", "chestBtn"},
         650,
         545,
         660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switches must be set before create(), because the layer is not activated or updated
        // afterwards. They also carry over into the next case, which is why the second one sets
        // the exchange switch again.
        for (const auto& [name, value] : c.switches) setSwitch(name, value);
        ChooseRoomLayer* fresh = ChooseRoomLayer::create();
        ASSERT_NE(fresh, nullptr);
        LobbyButtons& buttons = fresh->buttons();
        for (const char* name : c.hidden) EXPECT_FALSE(buttons.button(name)->isVisible()) << name;
        for (const char* name : c.shown) EXPECT_TRUE(buttons.button(name)->isVisible()) << name;
        EXPECT_EQ(buttons.button("mailBtn")->getPosition(), eng::Vec2(w - 75, c.mailY));
        EXPECT_EQ(buttons.button("chestBtn")->getPosition(), eng::Vec2(w - 75, c.chestY));
        EXPECT_FLOAT_EQ(buttons.button("backpackBtn")->getPositionX(), c.backpackX);
        // The layer hands out the backpack's position separately, and it has to follow the button
        // when the row closes up.
        EXPECT_EQ(fresh->getBeibaoP(), buttons.button("backpackBtn")->getPosition());
    }
}

// The token covers the user id, the device string and the secret, joined by commas; the version
// goes into the address but not into the token. Any base or secret that is refused gives an empty
// address.
TEST_F(LobbyButtonsTest, TheActivitiesAddressIsSignedEncodedAndHttpsOnly) {
    struct Case {
        const char* what;
        const char* base;
        const char* secret;
        std::string address;
    };
    // The token is the MD5 of "10001,dev 1/x,1234567".
    const std::string token = CUtility::tranToMd5Str("10001,dev 1/x,1234567");
    // The scheme is matched without regard to case, but the base goes into the result with its
    // capitals kept.
    const Case cases[] = {
        {"signed", "https://act.example/h5", "1234567",
         "https://act.example/h5?uid=10001&token=" + token + "&ud=dev%201%2Fx&ver=1.2.3&platform=1&gameid=1"},
        {"scheme in capitals", "HTTPS://act.example/h5", "1234567",
         "HTTPS://act.example/h5?uid=10001&token=" + token + "&ud=dev%201%2Fx&ver=1.2.3&platform=1&gameid=1"},
        {"plain http", "http://act.example/h5", "1234567", ""},
        {"another scheme", "javascript:alert(1)", "1234567", ""},
        {"no address", "", "1234567", ""},
        {"no secret", "https://act.example/h5", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LobbyButtons::activitiesAddress(10001, "dev 1/x", "1.2.3", c.base, c.secret), c.address) << c.what;
    }
    // The expected addresses are built from this same token, so a hash that came back empty on
    // both sides would still match; the length of 32 hex digits rules that out.
    EXPECT_EQ(token.size(), 32u);
}

TEST_F(LobbyButtonsTest, TheStartButtonStartsAtOnceAndTheStationButtonShowsOnlyWhenSwitchedOn) {
    open();
    eng::EventDispatcher* events = director->getEventDispatcher();
    const eng::Vec2 start = worldOf(lobby->getStartBtnSprite());
    // A press that strays more than 50 points and comes back still starts.
    events->injectTouchBegan(1, start);
    events->injectTouchMoved(1, start + eng::Vec2(0, 60));
    events->injectTouchMoved(1, start);
    events->injectTouchEnded(1, start);
    // The request reaches the server over later frames, so the test pumps until it is there
    // instead of counting at once.
    ASSERT_TRUE(pump([&] { return server.count(44063) == 1; }));
    NetCmd_EnterRoom quick;
    quick.roomKind = 2; // 50000 gold fits the beginner room first
    // Compares the whole frame byte for byte, so the fields left at their defaults in the expected
    // command are checked too.
    EXPECT_EQ(server.last(44063).raw, wire::frameOf(quick, kUser));

    // The position is taken while the button is still hidden: a tap exactly there must open
    // nothing, and the same point is tapped again once it shows.
    const eng::Vec2 station = worldOf(lobby->getStationBtnSprite());
    EXPECT_FALSE(lobby->getStationBtnSprite()->isVisible());
    director->getEventDispatcher()->injectTap(2, station);
    EXPECT_EQ(ctr->getLayerByKey(UILK_TolvaneYiZhanPanel), nullptr);
    setSwitch("isOpenQZYZ", "1");
    // The lobby is closed and opened again after each change of the switch, and the button is
    // judged only after that fresh activation.
    lobby->deactivate();
    lobby->activate();
    EXPECT_TRUE(lobby->getStationBtnSprite()->isVisible());
    director->getEventDispatcher()->injectTap(3, station);
    EXPECT_TRUE(ctr->isLayerActive(UILK_TolvaneYiZhanPanel));
    EXPECT_TRUE(reported("大厅-Tolvane驿站"));
    // Once set, it stays, whatever the switch says later.
    setSwitch("isOpenQZYZ", "");
    lobby->deactivate();
    lobby->activate();
    EXPECT_TRUE(lobby->getStationBtnSprite()->isVisible());
}

// Each block changes the player or a switch, calls updateView() and reads back what that call
// painted.
TEST_F(LobbyButtonsTest, TheViewShowsThePlayerTheCardLocksAndTheExchangeButton) {
    open();
    Player* me = Player::currentPlayer();
    LobbyHeader& header = lobby->header();
    // The name by VIP level: white with a black outline, red with a glow, orange with a glow.
    struct NameCase {
        int vip;
        eng::Color4B colour;
        bool glow;
        eng::Color4B outline;
    };
    // VIP 10 and 11 are neighbours on either side of the change from red to orange. The outline is
    // compared on its own because only at 11 is it the same colour as the text.
    for (const NameCase& c : {NameCase{0, {255, 255, 255, 255}, false, {0, 0, 0, 255}},
                              NameCase{10, {255, 0, 0, 255}, true, {235, 40, 0, 255}},
                              NameCase{11, {255, 153, 0, 255}, true, {255, 153, 0, 255}}}) {
        me->setUserType(c.vip);
        lobby->updateView();
        EXPECT_EQ(header.getNameL()->getTextColor(), c.colour) << c.vip;
        EXPECT_EQ(header.getNameL()->isGlowEnabled(), c.glow) << c.vip;
        EXPECT_EQ(header.getNameL()->getOutlineColor(), c.outline) << c.vip;
        EXPECT_EQ(header.getNameL()->getOutlineSize(), 1) << c.vip;
    }
    EXPECT_EQ(header.getNameL()->getString(), "tester");
    // The 0 comes last so that the female icon, shown by the 2 before it, has to be hidden again.
    for (int sex : {1, 2, 0}) {
        me->setSex(sex);
        lobby->updateView();
        EXPECT_EQ(header.getSexIconMale()->isVisible(), sex == 1);
        EXPECT_EQ(header.getSexIconFemale()->isVisible(), sex == 2);
    }

    // The gold rooms by the gold: locked below the lower limit, marked above the upper one.
    struct LockCase {
        int gold;
        RoomSprite* card;
        bool lock, bao;
    };
    // Both limits still admit: 5000 and 200000 leave the beginner card plain, 4999 locks it and
    // 200001 marks it. The newbee card has no lower limit, so 0 gold does not lock it, and the
    // expert card has no upper one, so 2000000000 does not mark it.
    const LockCase locks[] = {
        {4999, lobby->getBeginnerRoom(), true, false},    {5000, lobby->getBeginnerRoom(), false, false},
        {200000, lobby->getBeginnerRoom(), false, false}, {200001, lobby->getBeginnerRoom(), false, true},
        {0, lobby->getNewbeeRoom(), false, false},        {20001, lobby->getNewbeeRoom(), false, true},
        {999999, lobby->getExpertRoom(), true, false},    {2000000000, lobby->getExpertRoom(), false, false},
    };
    for (const LockCase& c : locks) {
        me->setGameGold(c.gold);
        lobby->updateView();
        // A card may have no such child yet, and a missing one counts as hidden.
        EXPECT_EQ(c.card->getChildByName("lock") && c.card->getChildByName("lock")->isVisible(), c.lock) << c.gold;
        EXPECT_EQ(c.card->getChildByName("bao") && c.card->getChildByName("bao")->isVisible(), c.bao) << c.gold;
    }
    // The VIP room: VIP 7 without the switch, else the switch's level.
    struct VipCase {
        const char* level;
        int vip;
        bool lock;
    };
    // Each required level is tried one below and exactly at it: 6 and 7, then 2 and 3. Reaching
    // the level is enough.
    for (const VipCase& c :
         {VipCase{"", 6, true}, VipCase{"", 7, false}, VipCase{"3", 2, true}, VipCase{"3", 3, false}}) {
        setSwitch("vipRoomCondition", c.level);
        me->setUserType(c.vip);
        lobby->updateView();
        EXPECT_EQ(lobby->getVipRoom()->getChildByName("lock")->isVisible(), c.lock) << c.level << " " << c.vip;
    }
    // The exchange button shows from "LotteryTicketLimit" tickets on unless "isOpenDuiHuan" is 0
    // (missing or any other value, the exchange is on).
    setSwitch("LotteryTicketLimit", "30");
    eng::MenuItem* exchange = lobby->buttons().button("exchangeBtn");
    // 29 and 30 tickets lie on either side of the limit set above; the other rows keep 30 and vary
    // only the switch.
    for (auto [tickets, off, shown] : {std::tuple<int, const char*, bool>{29, "1", false},
                                       {30, "1", true},
                                       {30, "", true},
                                       {30, "2", true},
                                       {30, "0", false}}) {
        setSwitch("isOpenDuiHuan", off);
        me->setJiangquanNum(tickets);
        lobby->updateView();
        EXPECT_EQ(exchange->isVisible(), shown) << tickets << " " << off;
        // The ticket counter shows the number in every row, also where the button is hidden.
        EXPECT_EQ(lobby->getDjNumL()->getString(), std::to_string(tickets));
    }
    // Hidden, the bottom row closes up over it.
    EXPECT_FLOAT_EQ(lobby->buttons().button("friendBtn")->getPositionX(), 200);
}

// The player's gold is set from the counter's total, not raised by the share: after 1000 shown and
// 500 added it must read 1500, whatever the player held before.
TEST_F(LobbyButtonsTest, TheGoldCounterAddsItsShareAndThePlayerFollowsWithNoTableOpen) {
    open();
    Player* me = Player::currentPlayer();
    lobby->header().showGold(1000);
    lobby->updateGoldnumL(500);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "1500");
    EXPECT_EQ(me->getGameGold(), 1500);
    // With the fishing screen registered, the counter still goes on to 2000, but the player's gold
    // stays at the 1500 written before.
    addScreen(UILK_GameFishingLayer, true);
    lobby->updateGoldnumL(500);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "2000");
    EXPECT_EQ(me->getGameGold(), 1500);
    // A share past what the counter holds stops at its largest number.
    lobby->updateGoldnumL(INT_MAX);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), std::to_string(INT_MAX));
    lobby->updateDiamondNumL(33);
    // The fishing screen is still registered, so unlike the gold, the diamonds reach the player
    // model with a table open.
    EXPECT_EQ(me->getDimondNum(), 33);
    EXPECT_EQ(lobby->header().getDiamondNumL()->getString(), "33");
}

// Works on the lobby without opening it, so the badges must exist and take their counts from
// creation on.
TEST_F(LobbyButtonsTest, BadgesShowTheirCountFromOneAndTheMailBadgeTheSumOfBothUnreadCounts) {
    LobbyButtons& buttons = lobby->buttons();
    // Zero and negative counts both hide the badge and leave its text empty; 1 is the first that
    // shows.
    for (auto [count, text] : {std::pair<int, const char*>{0, ""}, {-2, ""}, {1, "1"}, {12, "12"}}) {
        lobby->updateFriendApplyNum(count);
        EXPECT_EQ(buttons.getFriendBadge().isVisible(), count >= 1) << count;
        EXPECT_EQ(buttons.getFriendBadge().text(), text) << count;
    }
    lobby->setUndelSysMsgNum(2);
    lobby->setUndelFriPriMsgNum(3);
    // The two setters come first and this call then paints their sum, 2 + 3 = 5.
    lobby->updateNewMsgNum();
    EXPECT_EQ(buttons.getMailBadge().text(), "5");
    lobby->updateLibaoNum(0);
    EXPECT_FALSE(buttons.getLibaoBadge().isVisible());
    // The share badge always reads "1"; the free-gold badge starts with "!".
    EXPECT_EQ(buttons.getShareBadge().text(), "1");
    EXPECT_EQ(buttons.getChestBadge().text(), "!");
}

} // namespace
