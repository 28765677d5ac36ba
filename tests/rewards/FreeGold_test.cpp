// The free-gold centre, reached through its layer key (no screen of the game opens it): the three
// queries it sends when it opens, the month and online replies it reads, the day tiles of the
// streak and their claim, the gift code's amounts, the refusals' texts, the pages a low level
// keeps locked, the review reward asked for on the way back from the store, and the share report
// it leaves to the next delegate.
#include "support/ScreenTest.h"

#include <climits>

#include "data/GlobalParamConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/FreeGoldItems.h"
#include "rewards/FreeGoldPanel.h"
#include "shell/DRInputFrame.h"

using namespace fh_test;

namespace {

// Every case starts with the hall connected and the panel already open, so its three opening
// queries have been sent. Cases then deliver replies by hand and check the panel, the player and
// the requests the server received. A case that counts one of the opening ids from 1 first calls
// settledIds() and server.clearReceived(); otherwise the opening query would satisfy the wait.
class FreeGoldTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        const char* const kDays[] = {"firstDayPriseOfDL",  "secondDayPriseOfDL", "thirdDayPriseOfDL",
                                     "fourthDayPriseOfDL", "fifthDayPriseOfDL",  "sixthDayPriseOfDL",
                                     "seventhDayPriseOfDL"};
        // Day d+1 pays 1000 * (d + 1), so each tile has its own amount: index 2 is the third day,
        // with 3000, which the streak case reads back.
        for (int d = 0; d < 7; ++d) {
            auto* row = new GlobalParamConfig();
            row->paramId = 900 + d;
            row->paramName = kDays[d];
            row->paramValue = 1000 * (d + 1);
            GlobalParamList::SharedGlobalParamList()->adopt(row);
        }
        // Set before open(), because the streak case checks the tiles without delivering any reply
        // first.
        ctr->setContLoginDays(3);
        connectHall();
        open();
    }
    // The player outlives the test: its VIP level and player level go back to a new player's.
    void TearDown() override {
        Player::currentPlayer()->setUserType(0);
        Player::currentPlayer()->setLevel(0);
        ScreenTest::TearDown();
    }
    // Also used to reopen the panel, so it renews both the pointer and the target of deliverTo().
    // A failed ASSERT leaves only this function; in SetUp it also keeps the test body from
    // running.
    void open() {
        panel = ctr->openPanel<FreeGoldPanel>(UILK_FreeGoldPanel);
        ASSERT_NE(panel, nullptr);
        deliverTo(panel);
        run(0.3f);
    }
    FreeGoldPanel* panel = nullptr;
};

TEST_F(FreeGoldTest, OpeningAsksForTheMonthTheSharesAndTheOnlineTime) {
    EXPECT_EQ(ctr->find<FreeGoldPanel>(UILK_FreeGoldPanel), panel);
    // The vectors compare element by element, so the order of the three queries is checked as well
    // as their ids.
    EXPECT_EQ(settledIds(),
              (std::vector<uint16_t>{HallMsg::MonthLoginBoxes, HallMsg::ShareReport, HallMsg::OnlineTimeReward}));
    // Box 0 only asks for the state; a claim carries the box's number from 1, as the tap on
    // monthBox2 shows.
    EXPECT_EQ(sent<NetCmd_MonthLoginBoxes>().back().box, 0);
    EXPECT_EQ(sent<NetCmd_OnlineTimeReward>().back().which, 0);

    NetCmd_MonthLoginBoxesReply month;
    month.daysLogged = 30;
    // State 0 is the claimable one. States 1 and 2 add nothing to the badge, so it comes to 1 box
    // + 1 login reward = 2.
    month.boxStates[0] = 0;
    month.boxStates[1] = 1;
    for (int i = 2; i < 5; ++i) month.boxStates[i] = 2;
    EXPECT_TRUE(deliver(month));
    EXPECT_EQ(panel->getDaysThisMonth(), 30);
    EXPECT_EQ(panel->getDailyBadge(), 2); // one box and today's login reward

    NetCmd_OnlineTimeRewardReply online;
    // One second short of five minutes: 299 / 60 rounds down to the 4 minutes in the label, and
    // the 1.1 s run below takes the count to 300.
    online.secondsOnline = 299;
    for (uint8_t& s : online.boxStates) s = 2;
    online.boxStates[0] = 0;
    online.vipState = 2;
    EXPECT_TRUE(deliver(online));
    EXPECT_EQ(panel->getOnlineBadge(), 1);
    EXPECT_EQ(panel->getOnlineL()->getString(), "今日已在线捕鱼:0小时4分钟");
    run(1.1f);
    EXPECT_EQ(Player::currentPlayer()->getMrzxtime(), 300);
    // The opening query is the first of the two; the second goes out without a tap, once the count
    // has reached 300.
    EXPECT_TRUE(waitFor(HallMsg::OnlineTimeReward, 2));

    EXPECT_FALSE(deliver(HallMsg::ShareReport, fake::Bytes(11, 0)));
}

TEST_F(FreeGoldTest, AGiftCodeCreditsItsAmountsAndRefusalsSayWhy) {
    Player::currentPlayer()->setGameGold(100);
    Player::currentPlayer()->setJiangquanNum(5);
    // 4294967296 is 2^32, one more than a u32 holds; cut to 32 bits it would become code 0. The
    // wait for a single request below is therefore met by 123456.
    panel->exchangeCode("4294967296"); // past a u32: no code
    EXPECT_EQ(boxText(), "抱歉，没有这样的兑换码！");
    panel->exchangeCode("123456");
    ASSERT_TRUE(waitFor(HallMsg::GiftCodeExchange, 1));
    EXPECT_EQ(sent<NetCmd_GiftCodeExchange>().back().code, 123456u);

    NetCmd_GiftCodeExchangeReply reply;
    // Type 0 adds to the gold (100 + 1000 = 1100) and type 1 to the second balance (5 + 20 = 25).
    // The unknown type 7 is skipped without spoiling the records before it.
    reply.amounts = {{0, 1000}, {1, 20}, {7, 99}};
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 1100);
    EXPECT_EQ(Player::currentPlayer()->getJiangquanNum(), 25);
    EXPECT_TRUE(deliver(HallMsg::GiftCodeExchange, fake::Bytes{3, 0, 1})); // three records announced, none whole
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 1100);

    const struct {
        uint16_t id;
        uint32_t status;
        const char* text;
    } refusals[] = {{HallMsg::GiftCodeExchange, 9150, "抱歉，不可以兑换自己的礼品码！"},
                    {HallMsg::DailyLoginClaim, 9125, "领取失败，登录奖励已领取。"},
                    {HallMsg::VipLoginReward, 5101, "抱歉，您不是VIP玩家。"},
                    {HallMsg::OnlineTimeReward, 9128, "抱歉，领取失败。"},
                    {HallMsg::UsedCodeReward, 9131, "目前没有被使用的礼品码，赶快去【好友互动】、【心情分享】吧"}};
    for (const auto& r : refusals) {
        // Clears the box left by the previous round, so the text read below can only come from
        // this refusal.
        dropMessageBox();
        EXPECT_TRUE(deliver(r.id, fake::Bytes{}, r.status)) << r.id;
        EXPECT_EQ(boxText(), r.text) << r.id;
    }
}

TEST_F(FreeGoldTest, TheStreakLaysOutItsDaysAndTodaysClaimTurnsItsTileClaimed) {
    // A streak of 3, today's reward not taken: 1 and 2 claimed, 3 claimable, 4 to 7 not due.
    const int expected[7] = {DLI_CLAIMED, DLI_CLAIMED, DLI_CLAIMABLE, DLI_NOT_DUE,
                             DLI_NOT_DUE, DLI_NOT_DUE, DLI_NOT_DUE};
    // Days count from 1 while the array counts from 0, hence expected[d - 1].
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(panel->getDayItem(d)->getStatus(), expected[d - 1]) << d;
    EXPECT_EQ(panel->getDayItem(3)->getGold(), 3000);
    ASSERT_NE(panel->getDayItem(3)->getButton(), nullptr);
    EXPECT_EQ(panel->getDayItem(4)->getButton(), nullptr);
    settledIds();
    server.clearReceived();
    ASSERT_TRUE(tap("day3"));
    ASSERT_TRUE(waitFor(HallMsg::DailyLoginClaim, 1));

    NetCmd_DailyLoginClaimReply reply;
    // The player's gold becomes the 777 of the reply, not the 3000 shown on the tile.
    reply.goldAfter = 777;
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(panel->getDayItem(3)->getStatus(), DLI_CLAIMED);
    EXPECT_TRUE(ctr->getIsGotMRDLP());
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 777);
    EXPECT_TRUE(waitFor(HallMsg::MonthLoginBoxes, 1)); // the month's state is asked again
    // Reopened with today taken: day 3 stays claimed.
    panel->deactivate();
    run(0.5f);
    // No reply is delivered after this, so the claimed tile has to come from state kept while the
    // panel was closed.
    open();
    EXPECT_EQ(panel->getDayItem(3)->getStatus(), DLI_CLAIMED);
}

TEST_F(FreeGoldTest, TheMonthBarFillsAt30DaysAndALitBoxClaimsItself) {
    NetCmd_MonthLoginBoxesReply month;
    month.daysLogged = 30;
    // Box 1 is in state 1 and must have no claim node; box 2 is in state 0, so tapping it sends a
    // claim for box 2.
    const uint8_t states[5] = {1, 0, 2, 2, 2};
    std::copy(std::begin(states), std::end(states), month.boxStates);
    EXPECT_TRUE(deliver(month));
    EXPECT_FLOAT_EQ(find<eng::ProgressTimer>("monthBar")->getPercentage(), 100);
    EXPECT_EQ(find<eng::Label>("monthL")->getString(), "本月已登录：30天");
    EXPECT_EQ(find<eng::Node>("claim", panel->getMonthBox(1)), nullptr);
    settledIds();
    server.clearReceived();
    ASSERT_TRUE(tap("monthBox2"));
    ASSERT_TRUE(waitFor(HallMsg::MonthLoginBoxes, 1));
    EXPECT_EQ(sent<NetCmd_MonthLoginBoxes>().back().box, 2);
}

TEST_F(FreeGoldTest, OnlineTilesFollowTheStatesAndTheVipRewardIsRememberedForToday) {
    Player::currentPlayer()->setUserType(1);
    NetCmd_OnlineTimeRewardReply online;
    online.answers = 100;
    online.secondsOnline = 600;
    for (uint8_t& st : online.boxStates) st = 2;
    // Index 1 is the second tile: the states count from 0, but getOnlineItem(), the node names and
    // the request's number count from 1.
    online.boxStates[1] = 0;
    online.vipState = 1;
    online.vipGold = 450;
    EXPECT_TRUE(deliver(online));
    EXPECT_EQ(panel->getOnlineItem(2)->getStatus(), MRZXI_CLAIMABLE);
    EXPECT_EQ(panel->getOnlineItem(1)->getStatus(), MRZXI_NOT_DUE);
    EXPECT_EQ(panel->getOnlineItem(MRZXI_VIP)->getGoldNum(), 450);
    // The key begins with the user id, so the record belongs to one player. The gold follows the
    // comma; the text before it is not compared.
    const std::string stored = eng::UserDefault::getInstance()->getStringForKey("10001-GETVIPGOLDS");
    EXPECT_EQ(stored.substr(stored.find(',') + 1), "450");
    // A later state shows the claimed VIP reward's gold from the store.
    online.answers = 0;
    EXPECT_TRUE(deliver(online));
    EXPECT_EQ(panel->getOnlineItem(MRZXI_VIP)->getGoldNum(), 450);
    panel->selectPage(FreeGoldPanel::kOnlineTime);
    settledIds();
    server.clearReceived();
    ASSERT_TRUE(tap("online2"));
    ASSERT_TRUE(waitFor(HallMsg::OnlineTimeReward, 1));
    EXPECT_EQ(sent<NetCmd_OnlineTimeReward>().back().which, 2);
}

TEST_F(FreeGoldTest, ALowLevelKeepsTheLaterPagesLockedAndTheCodePageTakesTheClipboard) {
    // The limit is inclusive: level 5 is turned away with a box and stays on the login page, while
    // level 8 gets in.
    SCList::getConfigByName("LimitByPlayerLevel")->scValue = "8";
    Player::currentPlayer()->setLevel(5);
    panel->selectPage(FreeGoldPanel::kGiftCode);
    EXPECT_EQ(panel->getPage(), FreeGoldPanel::kDailyLogin);
    EXPECT_EQ(boxText(), "等级8开放礼品码兑换，获得更多免费金币。请继续努力！");
    dropMessageBox();
    Player::currentPlayer()->setLevel(8);
    panel->selectPage(FreeGoldPanel::kGiftCode);
    EXPECT_EQ(panel->getPage(), FreeGoldPanel::kGiftCode);
    // The input is enabled while its page shows and disabled again on leaving, as the end of this
    // case checks. The tab of the current page is disabled meanwhile.
    EXPECT_TRUE(panel->getCodeInput()->getEnabled());
    EXPECT_FALSE(panel->getTab(FreeGoldPanel::kGiftCode)->isEnabled());
    panel->onGetBoardInfo("123456");
    run(0.3f);
    EXPECT_EQ(panel->getCodeInput()->getLabelText(), "123456");
    panel->duihuanTouched();
    ASSERT_TRUE(waitFor(HallMsg::GiftCodeExchange, 1));
    EXPECT_EQ(sent<NetCmd_GiftCodeExchange>().back().code, 123456u);
    panel->selectPage(FreeGoldPanel::kOnlineTime);
    EXPECT_FALSE(panel->getCodeInput()->getEnabled());
}

TEST_F(FreeGoldTest, SwitchNumbersBeyondAnIntAreHeldToItsLimit) {
    // A level limit past an int keeps the later pages locked rather than wrapping open.
    SCList::getConfigByName("LimitByPlayerLevel")->scValue = "3000000000";
    Player::currentPlayer()->setLevel(5);
    panel->selectPage(FreeGoldPanel::kGiftCode);
    EXPECT_EQ(panel->getPage(), FreeGoldPanel::kDailyLogin);
    dropMessageBox();
    // An online-time box's gold never turns negative.
    SCList::getConfigByName("5MMRZXValue")->scValue = "3000000000";
    EXPECT_EQ(MRZXItem::goldOfType(1, 0), INT_MAX);
    SCList::getConfigByName("5MMRZXValue")->scValue = "300";
    // An ordinary value is still multiplied: 300 with a second argument of 2 gives 900, three
    // times the configured gold.
    EXPECT_EQ(MRZXItem::goldOfType(1, 2), 900);
}

TEST_F(FreeGoldTest, TheShareEntriesAskForACodeOfTheirKindAndReportTheirScene) {
    settledIds();
    server.clearReceived();
    panel->xqfxBtnTouched();
    ASSERT_TRUE(waitFor(HallMsg::ShareGiftCode, 1));
    EXPECT_EQ(sent<NetCmd_ShareGiftCode>().back().kind, 3);
    // The success callback takes no scene; it reports the one left by the last entry touched. Kind
    // and scene are separate numbers: this entry asks for kind 3 but reports scene 2.
    panel->wxShareSuccess();
    ASSERT_TRUE(waitFor(HallMsg::ShareReport, 1));
    EXPECT_EQ(sent<NetCmd_ShareReport>().back().scene, 2);
    panel->hyhdBtnTouched();
    ASSERT_TRUE(waitFor(HallMsg::ShareGiftCode, 2));
    EXPECT_EQ(sent<NetCmd_ShareGiftCode>().back().kind, 1);
    EXPECT_EQ(panel->getShareScene(), 1);
    NetCmd_ShareGiftCodeReply code;
    code.code = 4242;
    EXPECT_TRUE(deliver(code)); // shared through the platform
}

TEST_F(FreeGoldTest, BackFromTheStoreTheReviewPageAsksForItsReward) {
    // With a limit of 0 even a new player's level 0 opens the review page.
    SCList::getConfigByName("LimitByPlayerLevel")->scValue = "0";
    panel->selectPage(FreeGoldPanel::kGoodReview);
    settledIds();
    server.clearReceived();
    // Not yet to the store: coming back asks nothing.
    ctr->setOnWindowFocusChanged(true);
    ctr->onAppEnterFg();
    panel->xzjqBtnTouched();
    EXPECT_TRUE(panel->getWentToStore());
    ctr->setOnWindowFocusChanged(true);
    ctr->onAppEnterFg();
    ASSERT_TRUE(waitFor(HallMsg::GoodReviewReward, 1));
    // waitFor() shows that the request came; the exact count also proves that the return before
    // the store visit sent none.
    EXPECT_EQ(server.count(HallMsg::GoodReviewReward), 1);
    // On another page the way back asks nothing.
    panel->selectPage(FreeGoldPanel::kDailyLogin);
    ctr->setOnWindowFocusChanged(true);
    ctr->onAppEnterFg();
    // Gives a stray request time to arrive before the count is read, since there is no expected
    // message to wait for.
    settledIds();
    EXPECT_EQ(server.count(HallMsg::GoodReviewReward), 1);
}

} // namespace
