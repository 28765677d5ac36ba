// What the lobby sends when it opens and what it makes of the hall's replies and pushes: the
// wealth push with the VIP level, which messages it consumes, the free-gold badge from the reward
// states, the broadcast queue, the prize wheel's countdown, the sign-in, the share state, free gold
// and the review reward.
#include "LobbyTest.h"

#include "data/VipLevelConfig.h"
#include "engine/services/UserDefault.h"
#include "net/SLWHOnline.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shop/ShopPanel.h"
#include "social/SendGift.h"

using namespace fh_test;

namespace {

// A screen with a trophies bar, as the match screens have.
class BarScreen : public PlainScreen, public MatchBarScreen {
public:
    static BarScreen* create() { return eng::createNode<BarScreen>(); }
    void updateBarView() override { ++bars; }
    int bars = 0;
};

NetCmd_GlobalMsgListReply broadcasts(const std::vector<std::pair<uint32_t, std::string>>& records, uint32_t closing) {
    NetCmd_GlobalMsgListReply reply;
    for (const auto& [kind, text] : records)
        reply.broadcasts.push_back({kind, std::vector<uint8_t>(text.begin(), text.end())});
    reply.closing = closing;
    return reply;
}

class LobbyMessagesTest : public LobbyTest {};

TEST_F(LobbyMessagesTest, AWealthPushWithAnErrorOpensOneBoxThoughTheHiddenShopHearsTheHallToo) {
    open();
    ASSERT_NE(ctr->panelAt<ShopPanel>(UILK_ShopPanel), nullptr); // built and hidden, a listener of the hall
    closeOpenBoxes();
    server.send(fake::Frame(45010).user(kUser).status(1).zeros(12).build());
    ASSERT_TRUE(pump([] { return openBox() != nullptr; }));
    fake::stepFrames(20, pumpHall());
    size_t open = 0;
    for (TipPanel* box : boxesInScene()) open += box->isActivate() ? 1 : 0;
    EXPECT_EQ(open, 1u) << lastBoxText();
}

TEST_F(LobbyMessagesTest, OpeningAsksForTheWheelTheShareStateAndTheBroadcastsAndRepeatsTheBroadcastRequest) {
    auto* loading = ctr->panelAt<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    ASSERT_NE(loading, nullptr);
    ctr->setMaxRGMId(77);
    open();
    // The first opening starts the loading screen's background loading; later ones do not.
    EXPECT_TRUE(loading->isScheduled("schdeleLoadResInGame"));
    loading->unschedule("schdeleLoadResInGame");
    lobby->activate();
    EXPECT_FALSE(loading->isScheduled("schdeleLoadResInGame"));
    ASSERT_EQ(settledIds(), (std::vector<uint16_t>{44105, 44112, 44053, 44105, 44112, 44053}));
    // Typed by hand: header (length, id, user 10001, status 0) and body.
    EXPECT_EQ(server.last(44105).raw, (fake::Bytes{14, 0, 0, 0, 0x49, 0xAC, 0x11, 0x27, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(server.last(44112).raw, (fake::Bytes{15, 0, 0, 0, 0x50, 0xAC, 0x11, 0x27, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(server.last(44053).raw,
              (fake::Bytes{18, 0, 0, 0, 0x15, 0xAC, 0x11, 0x27, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0}));
    // The broadcast request goes again every 120 s while the lobby is open, and stops with it.
    run(120);
    settledIds();
    EXPECT_EQ(server.count(44053), 3);
    lobby->deactivate();
    run(240);
    EXPECT_EQ(settledIds().size(), 7u);
}

TEST_F(LobbyMessagesTest, TheMoneyPushSetsTheWealthAndTheVipLevelAndIsLeftToLaterDelegates) {
    auto* level1 = new VipLevelConfig();
    level1->VipLevel = 1;
    level1->Recharge = 50;
    VipLevelList::getInstance()->adopt(level1);
    BarScreen* bar = BarScreen::create();
    scene->addChild(bar);
    ctr->insertLayerToMap(UILK_BiSaiChooseRoomPanel, bar);
    bar->activate();
    open();
    Player* me = Player::currentPlayer();
    struct Case {
        uint32_t recharge;
        int vipBefore, vipAfter;
    };
    for (const Case& c : {Case{3000, 0, 1}, Case{2999, 4, 4}, Case{5000, 0, 1}}) {
        me->setUserType(c.vipBefore);
        NetCmd_MoneyRefresh push;
        push.gold = 123456;
        push.rechargeFen = c.recharge;
        push.diamonds = 77;
        EXPECT_FALSE(deliver(push)) << c.recharge;
        EXPECT_EQ(me->getUserType(), c.vipAfter) << c.recharge;
    }
    EXPECT_EQ(me->getGameGold(), 123456);
    EXPECT_EQ(me->getDimondNum(), 77);
    EXPECT_EQ(me->getRechargeCom(), 5000);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "123456");
    EXPECT_EQ(lobby->header().getDiamondNumL()->getString(), "77");
    EXPECT_EQ(bar->bars, 3);
    // Too short for the three counters: dropped, nothing changes, still left to later delegates.
    EXPECT_FALSE(deliver(45010, fake::Bytes(8, 1)));
    EXPECT_EQ(me->getGameGold(), 123456);
}

TEST_F(LobbyMessagesTest, EachMessageIsConsumedOrLeftToLaterDelegatesAsItsOwnerNeeds) {
    open();
    PlainScreen* centre = addScreen(UILK_FreeGoldPanel, false);
    PlainScreen* table = addScreen(UILK_GameFishingLayer, false);
    NetCmd_MonthLoginBoxesReply boxes;
    NetCmd_OnlineTimeRewardReply online;
    NetCmd_ShareReportReply shares;
    NetCmd_WheelStateReply wheel;
    wheel.secondsToNextSpin = 30;
    NetCmd_SignInStateReply signIn;
    signIn.today = 3;
    signIn.dayFlags[2] = 1;
    struct Case {
        const char* what;
        int id;
        fake::Bytes body;
        uint32_t status;
        bool centreOpen, tableOpen;
        bool consumed;
    };
    const fake::Bytes none;
    const Case cases[] = {
        {"friend requests", 42000, bodyOf(NetCmd_FriendApplyCount{3}), 0, false, false, false},
        {"free gold refused", 44015, none, 9115, false, false, true},
        {"free gold, empty", 44015, none, 0, false, false, true},
        {"free gold at a table", 44015, bodyOf(NetCmd_GetFreeGoldReply()), 0, false, true, false},
        {"login boxes", 44072, bodyOf(boxes), 0, false, false, true},
        {"login boxes, centre open", 44072, bodyOf(boxes), 0, true, false, false},
        {"login boxes refused", 44072, none, 7, true, false, true},
        {"shares", 44068, bodyOf(shares), 0, false, false, true},
        {"shares, centre open", 44068, bodyOf(shares), 0, true, false, false},
        {"online time", 44066, bodyOf(online), 0, false, false, true},
        {"online time, centre open", 44066, bodyOf(online), 0, true, false, false},
        {"online time refused", 44066, none, 5101, false, false, true},
        {"VIP login reward", 44065, bodyOf(NetCmd_VipLoginRewardReply()), 0, false, false, false},
        {"broadcasts refused", 44053, none, 3, false, false, true},
        {"wheel state", 44105, bodyOf(wheel), 0, false, false, false},
        {"wheel state, empty", 44105, none, 0, false, false, true},
        {"wheel state refused", 44105, none, 4, false, false, false},
        {"sign-in state", 44107, bodyOf(signIn), 0, false, false, false},
        {"sign-in state, empty", 44107, none, 0, false, false, true},
        {"share state, empty", 44112, none, 0, false, false, true},
        {"review reward refused", 44071, none, 9132, false, false, true},
        {"another id", 44004, none, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.centreOpen ? centre->activate() : centre->deactivate();
        c.tableOpen ? table->activate() : table->deactivate();
        EXPECT_EQ(deliver(c.id, c.body, c.status), c.consumed);
        dropMessageBox();
    }
    // Hall ids from another session are not the lobby's.
    table->deactivate();
    const size_t queued = lobby->ticker().getMsgTipList().size();
    EXPECT_FALSE(deliver(44053, bodyOf(broadcasts({{1, "x"}}, 5)), 0, SLWHOnline::getInstance()));
    EXPECT_EQ(lobby->ticker().getMsgTipList().size(), queued);
    EXPECT_EQ(ctr->getMaxRGMId(), 0);
}

// A refused reply shows the generic box with its code (or its owner's own answer) and a cut one
// nothing; neither changes the lobby, and each is consumed or left to later delegates as its owner
// needs.
TEST_F(LobbyMessagesTest, RefusedAndCutRepliesShowTheirBoxAndChangeNothing) {
    open();
    Player* me = Player::currentPlayer();
    const int group = lobby->getQianDaoGroup();
    struct Case {
        const char* what;
        int id;
        fake::Bytes body;
        uint32_t status;
        const char* box;
        bool consumed;
    };
    const fake::Bytes none;
    const Case cases[] = {
        {"money refused", 45010, none, 21, "系统繁忙，请联系客服!(21)", true},
        {"sign-in refused", 44107, none, 22, "系统繁忙，请联系客服!(22)", false},
        {"sign-in cut", 44107, fake::Bytes(2, 1), 0, "", false},
        {"share state refused", 44112, none, 23, "系统繁忙，请联系客服!(23)", true},
        {"share state cut", 44112, fake::Bytes(5, 1), 0, "", true},
        {"review reward refused", 44071, none, 24, "系统繁忙，请联系客服!(24)", true},
        {"review reward cut", 44071, fake::Bytes(4, 1), 0, "", true},
        {"a quiet code", 45010, none, 100101, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deliver(c.id, c.body, c.status), c.consumed);
        EXPECT_EQ(lastBoxText(), c.box);
        EXPECT_EQ(me->getGameGold(), 50000);
        EXPECT_EQ(me->getIsHaoPing(), 0);
        EXPECT_EQ(lobby->getQianDaoGroup(), group);
        EXPECT_FALSE(ctr->isLayerActive(UILK_QiHangQianDaoPanel));
        EXPECT_FALSE(lobby->buttons().getIsSharePending());
        dropAllBoxes();
    }
}

TEST_F(LobbyMessagesTest, TheRewardStatesAddUpOnTheFreeGoldBadge) {
    open();
    Player* me = Player::currentPlayer();
    me->setUserType(1);
    ctr->setIsGotMRDLP(false);
    ctr->setIsGotVipMRDLP(true);
    NetCmd_MonthLoginBoxesReply boxes;
    const uint8_t boxStates[5] = {0, 1, 0, 2, 1}; // two claimable
    std::copy(std::begin(boxStates), std::end(boxStates), boxes.boxStates);
    deliver(boxes);
    EXPECT_EQ(lobby->getMrdlNewNum(), 3); // and the daily login gift
    NetCmd_OnlineTimeRewardReply online;
    const uint8_t onlineStates[7] = {1, 1, 0, 2, 2, 2, 2};
    std::copy(std::begin(onlineStates), std::end(onlineStates), online.boxStates);
    online.vipState = 0;
    deliver(online);
    EXPECT_EQ(lobby->getMrzxNewNum(), 2); // and the VIP special reward of a VIP player
    // With "WXshareCount" empty five a day: (5 - 2) + (5 - 5) + 1.
    NetCmd_ShareReportReply shares;
    shares.pairs = {{1, 2}, {2, 5}, {3, 1}};
    deliver(shares);
    EXPECT_EQ(lobby->getHdfxNewNum(), 4);
    EXPECT_EQ(lobby->buttons().getChestBadge().text(), "9");
    EXPECT_TRUE(lobby->buttons().getChestBadge().isVisible());
    // In review the share rewards do not count.
    ctr->setIsAppInView(true);
    lobby->updateChestNewNum();
    EXPECT_EQ(lobby->buttons().getChestBadge().text(), "5");
    // No share reported: 20 share rewards; the VIP gift claimed counts one login reward less.
    ctr->setIsAppInView(false);
    deliver(NetCmd_ShareReportReply());
    EXPECT_EQ(lobby->getHdfxNewNum(), 20);
    ctr->setIsGotVipMRDLP(false);
    EXPECT_FALSE(deliver(NetCmd_VipLoginRewardReply()));
    EXPECT_TRUE(ctr->getIsGotVipMRDLP());
    // Nothing waits: the badge hides and empties, the button stands still.
    lobby->setMrdlNewNum(0);
    lobby->setMrzxNewNum(0);
    lobby->setHdfxNewNum(0);
    lobby->updateChestNewNum();
    EXPECT_FALSE(lobby->buttons().getChestBadge().isVisible());
    EXPECT_EQ(lobby->buttons().getChestBadge().text(), "");
}

TEST_F(LobbyMessagesTest, BroadcastsOfKindsOneToSevenQueueUpToFiftyAndRaiseTheNewestId) {
    open();
    LobbyTicker& ticker = lobby->ticker();
    const size_t tips = ticker.getMsgTipList().size();
    ctr->setMaxRGMId(10);
    EXPECT_TRUE(deliver(broadcasts({{1, "3,a,1,5"}, {8, "no"}, {2, "4,b,30"}}, 42)));
    ASSERT_EQ(ticker.getMsgTipList().size(), tips + 2);
    EXPECT_EQ(ticker.getMsgTipList()[tips], "3,a,1,5");
    EXPECT_EQ(ticker.getMsgTipList()[tips + 1], "4,b,30");
    EXPECT_EQ(ctr->getMaxRGMId(), 42);
    // An older closing id does not lower it.
    deliver(broadcasts({}, 7));
    EXPECT_EQ(ctr->getMaxRGMId(), 42);
    // Sixty more: the newest fifty stay.
    std::vector<std::pair<uint32_t, std::string>> many;
    for (int i = 0; i < 60; ++i) many.push_back({1, "t" + std::to_string(i)});
    deliver(broadcasts(many, 100));
    ASSERT_EQ(ticker.getMsgTipList().size(), 50u);
    EXPECT_EQ(ticker.getMsgTipList().front(), "t10");
    EXPECT_EQ(ticker.getMsgTipList().back(), "t59");
    // Records that run past the body are dropped whole (and consumed).
    fake::Bytes cut = bodyOf(broadcasts({{1, "abc"}}, 200));
    cut.resize(cut.size() - 6);
    EXPECT_TRUE(deliver(44053, cut));
    EXPECT_EQ(ticker.getMsgTipList().size(), 50u);
    EXPECT_EQ(ctr->getMaxRGMId(), 100);
}

TEST_F(LobbyMessagesTest, TheWheelStateMakesASpinFreeOrCountsDownToTheNextOne) {
    open();
    LobbyButtons& buttons = lobby->buttons();
    NetCmd_WheelStateReply state;
    state.secondsToNextSpin = 0;
    EXPECT_FALSE(deliver(state));
    EXPECT_TRUE(buttons.getIsZhuanLunFree());
    EXPECT_TRUE(buttons.button("zhuanLunBtn")->isEnabled());
    // Nothing else waits, yet the free spin shakes the free-gold button.
    run(0.05f);
    EXPECT_NE(buttons.getChestBtn()->getRotation(), 0.0f);

    state.secondsToNextSpin = 3;
    deliver(state);
    EXPECT_FALSE(buttons.getIsZhuanLunFree());
    EXPECT_FALSE(buttons.button("zhuanLunBtn")->isEnabled());
    EXPECT_EQ(buttons.getZhuanLunTimeL()->getString(), "00:03");
    settledIds();
    const int asked = server.count(44105);
    run(2.0f);
    EXPECT_EQ(buttons.getZhuanLunTimeL()->getString(), "00:02");
    run(2.0f);
    EXPECT_EQ(buttons.getZhuanLunTimeL()->getString(), "");
    settledIds();
    EXPECT_EQ(server.count(44105), asked + 1); // the countdown ran out: the state is asked again
}

TEST_F(LobbyMessagesTest, ADueSignInOpensTheCalendarOtherwiseThePanelsAfterLoginGoOn) {
    open();
    struct Case {
        const char* what;
        uint8_t group, signedDays, today, todayState, prizeTaken;
        bool due;
    };
    const Case cases[] = {
        {"today not signed", 2, 3, 4, 0, 0, true},
        {"today signed", 2, 3, 4, 1, 0, false},
        {"signed, late in the month of group 1", 1, 30, 20, 1, 0, true},
        {"signed, late in the month, prize taken", 1, 30, 20, 1, 1, false},
        {"signed, late in the month of group 2", 2, 30, 20, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (auto* calendar = ctr->find<DRBasePanelDelegate>(UILK_QiHangQianDaoPanel)) {
            calendar->deactivate();
            run(0.5f);
        }
        ctr->setIsPanelAppear("010000");
        NetCmd_SignInStateReply state;
        state.group = c.group;
        state.signedDays = c.signedDays;
        state.today = c.today;
        state.dayFlags[c.today - 1] = c.todayState;
        state.prizeClaimed = c.prizeTaken;
        EXPECT_FALSE(deliver(state));
        EXPECT_EQ(lobby->getQianDaoGroup(), c.group);
        EXPECT_EQ(lobby->buttons().getIsQianDaoPending(), c.due);
        EXPECT_EQ(ctr->isLayerActive(UILK_QiHangQianDaoPanel), c.due);
        EXPECT_EQ(ctr->getIsPanelAppear(), c.due ? "010000" : "000000");
    }
}

TEST_F(LobbyMessagesTest, TheShareStateLightsTheShareBadgeAndReachesTheOpenSharePanel) {
    open();
    auto* share = dynamic_cast<SendGift*>(ctr->openPanel(UILK_SendGift));
    ASSERT_NE(share, nullptr);
    Rece_GetShareState state;
    state.counters[0] = 4;
    state.counters[1] = 5;
    state.counters[2] = 1;
    EXPECT_TRUE(deliver(state));
    EXPECT_TRUE(lobby->buttons().getShareBadge().isVisible());
    EXPECT_EQ(lobby->buttons().getShareBadge().text(), "1");
    EXPECT_TRUE(lobby->buttons().getIsSharePending());
    EXPECT_EQ(share->getCounter(1), 5u);
    state.counters[2] = 0;
    deliver(state);
    EXPECT_FALSE(lobby->buttons().getShareBadge().isVisible());
    EXPECT_FALSE(lobby->buttons().getIsSharePending());
    EXPECT_EQ(share->getCounter(2), 0u);
}

TEST_F(LobbyMessagesTest, FreeGoldFliesToTheCounterOrSaysWhenAndCountsDownToTheNextClaim) {
    open();
    NetCmd_GetFreeGoldReply reply;
    reply.granted = 0;
    reply.secondsToNext = 65;
    reply.goldAfter = 5000;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(boxText(), "您好，还需再过1分5秒才能领取免费金币。");
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "5000");
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 5000);
    EXPECT_EQ(lobby->buttons().getChestCountdown(), 64); // the first tick runs at once
    dropMessageBox();

    reply.granted = 3000;
    reply.secondsToNext = 2;
    reply.goldAfter = 8000;
    deliver(reply);
    // The player has the server's gold at once; the counter rises as the coins land.
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 8000);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "5000");
    EXPECT_EQ(boxText(), "");
    // The countdown ends and the button shakes.
    eng::Node* chest = lobby->buttons().getChestBtn();
    run(1.05f);
    EXPECT_EQ(chest->getNumberOfRunningActions(), 0u);
    run(1.0f);
    EXPECT_FALSE(lobby->isScheduled(&ChooseRoomLayer::updateChestL));
    EXPECT_EQ(chest->getNumberOfRunningActions(), 1u);
    run(1.5f);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "8000");
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 8000);

    // Too rich: its text, and the countdown and the shaking stop.
    lobby->buttons().startChestCountdown(100);
    EXPECT_TRUE(deliver(44015, {}, 9115));
    EXPECT_EQ(boxText(), "对不起，您已经有很多金币了，不能再领取免费金币。");
    EXPECT_FALSE(lobby->isScheduled(&ChooseRoomLayer::updateChestL));
    EXPECT_EQ(chest->getRotation(), 0.0f);
    EXPECT_EQ(chest->getNumberOfRunningActions(), 0u);
}

TEST_F(LobbyMessagesTest, TheReviewRewardAddsItsGoldAndMarksThePlayer) {
    open();
    Player* me = Player::currentPlayer();
    ctr->setIsLeaveFishGameRoom(true);
    ctr->setIsLeaveRoomPanelAppear("01");
    NetCmd_GoodReviewRewardReply reply;
    reply.goldWon = 8000;
    reply.goldAfter = 58000;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "58000"); // 50000 shown + 8000
    EXPECT_EQ(me->getGameGold(), 58000);
    EXPECT_EQ(me->getIsHaoPing(), 1);
    EXPECT_EQ(ctr->getIsLeaveRoomPanelAppear(), "00");
    // Taken before: marked, and said only while the review panel is open.
    me->setIsHaoPing(0);
    addScreen(UILK_HpylPanel, true);
    EXPECT_TRUE(deliver(44071, {}, 9132));
    EXPECT_EQ(me->getIsHaoPing(), 1);
    EXPECT_EQ(boxText(), "抱歉，您已领取过好评奖励！");
}

// A review reward while coins of another reward still fly: the player keeps the server's new
// gold, and the counter shows it less what is still in the air until the coins land.
TEST_F(LobbyMessagesTest, AReviewRewardDuringACoinFlightKeepsTheServersGold) {
    open();
    Player* me = Player::currentPlayer();
    me->setGameGold(51000);
    lobby->addFlyGoldA(1000, 10, eng::Vec2(315, 630));
    lobby->showGoldLessInFlight();
    ASSERT_EQ(lobby->header().getGoldNumL()->getString(), "50000");
    NetCmd_GoodReviewRewardReply reply;
    reply.goldWon = 8000;
    reply.goldAfter = 59000;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(me->getGameGold(), 59000);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "58000");
    run(4);
    EXPECT_EQ(me->getGameGold(), 59000);
    EXPECT_EQ(lobby->header().getGoldNumL()->getString(), "59000");
}

} // namespace
