// The free-gold centre, reached through its layer key (no screen of the game opens it): the three
// queries it sends when it opens, the month and online replies it reads, the gift code's amounts,
// the refusals' texts, and the share report it leaves to the next delegate.
#include "support/ScreenTest.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/FreeGoldPanel.h"

using namespace fh_test;

namespace {

class FreeGoldTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        connectHall();
        panel = ctr->openPanel<FreeGoldPanel>(UILK_FreeGoldPanel);
        ASSERT_NE(panel, nullptr);
        deliverTo(panel);
    }
    FreeGoldPanel* panel = nullptr;
};

TEST_F(FreeGoldTest, OpeningAsksForTheMonthTheSharesAndTheOnlineTime) {
    EXPECT_EQ(ctr->find<FreeGoldPanel>(UILK_FreeGoldPanel), panel);
    EXPECT_EQ(settledIds(),
              (std::vector<uint16_t>{HallMsg::MonthLoginBoxes, HallMsg::ShareReport, HallMsg::OnlineTimeReward}));
    EXPECT_EQ(sent<NetCmd_MonthLoginBoxes>().back().box, 0);
    EXPECT_EQ(sent<NetCmd_OnlineTimeReward>().back().which, 0);

    NetCmd_MonthLoginBoxesReply month;
    month.daysLogged = 30;
    month.boxStates[0] = 0;
    month.boxStates[1] = 1;
    for (int i = 2; i < 5; ++i) month.boxStates[i] = 2;
    EXPECT_TRUE(deliver(month));
    EXPECT_EQ(panel->getDaysThisMonth(), 30);
    EXPECT_EQ(panel->getDailyBadge(), 2); // one box and today's login reward

    NetCmd_OnlineTimeRewardReply online;
    online.secondsOnline = 299;
    for (uint8_t& s : online.boxStates) s = 2;
    online.boxStates[0] = 0;
    online.vipState = 2;
    EXPECT_TRUE(deliver(online));
    EXPECT_EQ(panel->getOnlineBadge(), 1);
    EXPECT_EQ(panel->getOnlineL()->getString(), "今日已在线捕鱼:0小时4分钟");
    run(1.1f);
    EXPECT_EQ(Player::currentPlayer()->getMrzxtime(), 300);
    EXPECT_TRUE(waitFor(HallMsg::OnlineTimeReward, 2));

    EXPECT_FALSE(deliver(HallMsg::ShareReport, fake::Bytes(11, 0)));
}

TEST_F(FreeGoldTest, AGiftCodeCreditsItsAmountsAndRefusalsSayWhy) {
    Player::currentPlayer()->setGameGold(100);
    Player::currentPlayer()->setJiangquanNum(5);
    panel->exchangeCode("4294967296"); // past a u32: no code
    EXPECT_EQ(boxText(), "抱歉，没有这样的兑换码！");
    panel->exchangeCode("123456");
    ASSERT_TRUE(waitFor(HallMsg::GiftCodeExchange, 1));
    EXPECT_EQ(sent<NetCmd_GiftCodeExchange>().back().code, 123456u);

    NetCmd_GiftCodeExchangeReply reply;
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
        dropMessageBox();
        EXPECT_TRUE(deliver(r.id, fake::Bytes{}, r.status)) << r.id;
        EXPECT_EQ(boxText(), r.text) << r.id;
    }
}

} // namespace
