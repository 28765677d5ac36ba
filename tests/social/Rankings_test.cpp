// The rankings over their real dispatch (the request rule under the settable clock, the fill pass,
// the votes down to the last one), the share and gift-code panel, the announcement over two launches,
// the customer service's addresses and the review reward's session.
#include "support/ScreenTest.h"

#include "data/AnnouncementConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/JniHelper.h"
#include "engine/services/UserDefault.h"
#include "net/SLWHOnline.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TitleLayer.h"
#include "social/AnnouncementPanel.h"
#include "social/HpylPanel.h"
#include "social/KeFuPanel.h"
#include "social/RankGoldsCell.h"
#include "social/RankLayer.h"
#include "social/SendGift.h"
#include "social/SupportLinks.h"
#include "support/JvmRunner.h"
#include "support/Records.h"

#include <tuple>

namespace {

using fh_test::bodyOf;
constexpr int64_t kDay = 86400000;
constexpr int64_t kStart = 20000 * kDay + 3600000;

PlayerItemInfo ranked(uint32_t id, uint8_t tab, uint8_t state, uint32_t votes) {
    PlayerItemInfo r;
    r.userId = id;
    r.nickName = "p" + std::to_string(id);
    r.sexCode = 1;
    r.value = 1000 * id;
    r.tab = tab;
    r.state = state;
    r.votes = votes;
    return r;
}

NetCmd_RankListReply rankReply(uint8_t day, uint8_t tab, int n, uint8_t votesLeft, uint8_t rowState = 5) {
    NetCmd_RankListReply r;
    r.day = day;
    r.tab = tab;
    r.ownRank = 7;
    r.ownValue = 4321;
    r.votesLeft = votesLeft;
    r.votesReceived = 3;
    for (int i = 1; i <= n; ++i) r.rows.push_back(ranked(30000 + i, tab, rowState, 10));
    return r;
}

class RankingsTest : public fh_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        connectHall();
        eng::Clock::setMillis(kStart);
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        Player::currentPlayer()->setUserType(2);
        SCList::getConfigByName("isOpenBYDR")->scValue = "1";
        SCList::getConfigByName("isOpenQZGZ")->scValue = "1";
    }
    RankLayer* openRanks() {
        auto* ranks = ctr->openPanel<RankLayer>(UILK_RankLayer);
        if (ranks) deliverTo(ranks);
        return ranks;
    }
    std::vector<NetCmd_RankList> listRequests() {
        settledIds();
        return sent<NetCmd_RankList>();
    }
};

// --- records ------------------------------------------------------------------------------------

TEST(RankRecordsTest, RequestsKeepTheirLayoutAndTheGiftCodeIsTenBytesZeroPadded) {
    EXPECT_EQ(wire::frameOf(NetCmd_RankList{2, 4}, 7),
              (fh_test::fake::Bytes{16, 0, 0, 0, 0x37, 0xAC, 7, 0, 0, 0, 0, 0, 0, 0, 2, 4}));
    EXPECT_EQ(wire::frameOf(NetCmd_RankVote{3, 0x01020304, 9}).size(), 23u);
    struct Case {
        const char* code;
        fh_test::fake::Bytes body;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKL", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
        {"AB12", {'A', 'B', '1', '2', 0, 0, 0, 0, 0, 0}},
        {"", fh_test::fake::Bytes(10, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        NetCmd_RedeemGiftCode rec;
        rec.code = c.code;
        const auto frame = wire::frameOf(rec);
        ASSERT_EQ(frame.size(), 24u);
        EXPECT_EQ(fh_test::fake::Bytes(frame.begin() + 14, frame.end()), c.body);
    }
    // A ranking whose count runs past the body is refused; gift-code items that do not fit whole
    // are not read.
    auto list = bodyOf(rankReply(1, 1, 2, 0));
    list.resize(list.size() - 1);
    NetCmd_RankListReply rank;
    EXPECT_FALSE(wire::readBody(list.data(), list.size(), rank));
    NetCmd_RedeemGiftCodeReply items;
    items.items = {{102, 500}, {101, 20}};
    auto body = bodyOf(items);
    body[0] = 200;
    body.resize(body.size() - 3);
    ASSERT_TRUE(wire::readBody(body.data(), body.size(), items));
    EXPECT_EQ(items.items.size(), 1u);
}

// --- the rankings ---------------------------------------------------------------------------------

TEST_F(RankingsTest, AListIsAskedForAgainOnlyAfterFiveMinutesAndYesterdaysFirstVisitAlwaysAsks) {
    RankLayer* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    // The first shown tab opens today's list; tab 2 is off, so tab 4 sits second at x 360.
    auto asked = listRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].day, 1);
    EXPECT_EQ(asked[0].tab, 1);
    EXPECT_FALSE(ranks->getTabButton(2)->isVisible());
    EXPECT_FLOAT_EQ(ranks->getTabButton(4)->getPositionX(), 360);
    EXPECT_TRUE(ranks->getSpinner()->isVisible());
    EXPECT_TRUE(deliver(rankReply(1, 1, 3, 2)));
    EXPECT_FALSE(ranks->getSpinner()->isVisible());

    // Closed and opened again within five minutes: the held list shows, nothing is asked.
    ranks->deactivate();
    EXPECT_TRUE(ctr->getLayerByKey(UILK_RankLayer) == ranks);
    eng::Clock::advanceMillis(5 * 60000);
    openRanks();
    EXPECT_EQ(listRequests().size(), 1u);
    // Yesterday was never asked for: the first switch asks, the button waits for the reply.
    ranks->zrpmMMISTouched();
    asked = listRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].day, 2);
    EXPECT_FALSE(ranks->getTodayButton()->isEnabled());
    EXPECT_TRUE(deliver(rankReply(2, 1, 2, 0, 0)));
    EXPECT_TRUE(ranks->getTodayButton()->isEnabled());
    // Back to today within five minutes of its request: no request, the button at once.
    ranks->jzpmMMISTouched();
    EXPECT_EQ(listRequests().size(), 2u);
    EXPECT_TRUE(ranks->getYesterdayButton()->isEnabled());
    // A minute past the five: asked again.
    eng::Clock::advanceMillis(60000 + 1);
    ranks->deactivate();
    openRanks();
    EXPECT_EQ(listRequests().size(), 3u);

    // A tab whose list holds no ranked row asks each time, whatever the clock says.
    ranks->tabTouched(4);
    EXPECT_TRUE(deliver(rankReply(1, 4, 0, 1)));
    EXPECT_EQ(ranks->list(1, 4).container->getContentSize().height, 5);
    ranks->tabTouched(1);
    ranks->tabTouched(4);
    asked = listRequests();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked.back().tab, 4);
}

TEST_F(RankingsTest, ARefusedOrEmptyListEndsTheSpinner) {
    RankLayer* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    ASSERT_EQ(listRequests().size(), 1u);
    for (auto [status, shown] : {std::pair{9001u, "系统繁忙，请联系客服!(9001)"}, std::pair{0u, ""}}) {
        SCOPED_TRACE(status);
        if (status == 0) ranks->getSpinner()->activateWithTip("");
        EXPECT_TRUE(ranks->getSpinner()->isVisible());
        EXPECT_TRUE(deliver(44087, fh_test::fake::Bytes{}, status));
        EXPECT_FALSE(ranks->getSpinner()->isVisible());
        EXPECT_EQ(lastBoxText(), shown);
        dropAllBoxes();
        // The spinner's time-out, which would take the player back to the title, never comes.
        run(LoadingCircleLayer::kDefaultTimeOut + 1);
        EXPECT_NE(lastBoxText(), LoadingCircleLayer::kTimeOutText);
        EXPECT_TRUE(ranks->isActivate());
    }
}

TEST_F(RankingsTest, ALongListBuildsTenRowsThenTheRestAndAHiddenListFillsWithoutAsking) {
    RankLayer* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(deliver(rankReply(1, 1, 12, 3)));
    EXPECT_EQ(ranks->rankedRows(1, 1).size(), 9u);
    run(0.1f);
    ASSERT_EQ(ranks->rankedRows(1, 1).size(), 12u);
    RankGoldsCell* own = ranks->ownRow(1, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getState(), RANKCELL_VOTES_LEFT);
    EXPECT_EQ(find<eng::Label>("votesLeft", own)->getString(), "剩余票数:3");
    EXPECT_EQ(find<eng::Label>("rank", own)->getString(), "7");
    // Tab 4 asked for, then left before its reply: the reply fills the hidden list, and coming
    // back within five minutes shows it without asking again.
    ranks->tabTouched(4);
    ranks->tabTouched(1);
    const size_t before = listRequests().size();
    EXPECT_TRUE(deliver(rankReply(1, 4, 2, 1)));
    EXPECT_FALSE(ranks->list(1, 4).holder->isVisible());
    EXPECT_EQ(ranks->rankedRows(1, 4).size(), 2u);
    ranks->tabTouched(4);
    EXPECT_EQ(listRequests().size(), before);
    EXPECT_TRUE(ranks->list(1, 4).holder->isVisible());

    // Yesterday's second reply refreshes the own row only.
    ranks->tabTouched(1);
    ranks->zrpmMMISTouched();
    EXPECT_TRUE(deliver(rankReply(2, 1, 2, 0, 0)));
    auto second = rankReply(2, 1, 5, 0, 0);
    second.ownRank = 0;
    second.ownState = RANKCELL_CLAIM;
    EXPECT_TRUE(deliver(second));
    EXPECT_EQ(ranks->rankedRows(2, 1).size(), 2u);
    EXPECT_EQ(find<eng::Label>("rank", ranks->ownRow(2, 1))->getString(), "未上榜");
    EXPECT_EQ(ranks->ownRow(2, 1)->getState(), RANKCELL_CLAIM);
    // Broken and out-of-range replies change nothing.
    auto broken = bodyOf(rankReply(1, 1, 1, 0));
    broken.resize(30);
    EXPECT_TRUE(deliver(44087, broken));
    EXPECT_TRUE(deliver(rankReply(3, 1, 1, 0)));
    EXPECT_EQ(ranks->rankedRows(1, 1).size(), 12u);
}

TEST_F(RankingsTest, TheLastVoteTurnsEveryRowToItsCountAndAVoteThatDidNotGoOutCountsNothing) {
    RankLayer* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(deliver(rankReply(1, 1, 3, 2)));
    std::vector<RankGoldsCell*> rows = ranks->rankedRows(1, 1);
    ASSERT_EQ(rows.size(), 3u);
    for (RankGoldsCell* row : rows) EXPECT_EQ(row->getState(), RANKCELL_VOTE);

    rows[0]->voteTouched();
    ASSERT_NE(find("plusOne", rows[0]), nullptr);
    EXPECT_EQ(ranks->getRemainVoteCountBYZX(), 1);
    EXPECT_EQ(find<eng::Label>("votesLeft", ranks->ownRow(1, 1))->getString(), "剩余票数:1");
    EXPECT_EQ(rows[1]->getState(), RANKCELL_VOTE);
    rows[1]->voteTouched();
    // The last one: every ranked row shows its count, the own row its votes received.
    EXPECT_EQ(rows[2]->getState(), RANKCELL_VOTES_ONLY);
    EXPECT_EQ(ranks->ownRow(1, 1)->getState(), RANKCELL_VOTES_SHOWN);
    run(1);
    EXPECT_EQ(rows[0]->getVotes(), 11);
    EXPECT_EQ(find<eng::Label>("votes", rows[0])->getString(), "11");
    EXPECT_EQ(find("plusOne", rows[0]), nullptr);
    // No vote left: nothing goes out and no "+1" rises.
    rows[2]->voteTouched();
    EXPECT_EQ(find("plusOne", rows[2]), nullptr);
    const auto votes = [&] {
        settledIds();
        return sent<NetCmd_RankVote>();
    }();
    ASSERT_EQ(votes.size(), 2u);
    EXPECT_EQ(votes[0].userId, 30001u);
    EXPECT_EQ(votes[0].tab, 1);
    EXPECT_EQ(votes[0].votes, 10u);
    EXPECT_EQ(rows[2]->getVotes(), 10);

    // A player without a VIP level gets the VIP offer instead.
    EXPECT_TRUE(deliver(rankReply(1, 1, 1, 5)));
    Player::currentPlayer()->setUserType(0);
    ranks->rankedRows(1, 1)[0]->voteTouched();
    EXPECT_EQ(boxText(), "成为VIP，即刻畅享专属特权，是否现在开启特权");
    EXPECT_EQ(settledCount(44088), 2);
}

TEST_F(RankingsTest, ThePrizeSetsTheServersTotalAndTheOwnInfoPassesOn) {
    RankLayer* ranks = openRanks();
    ASSERT_NE(ranks, nullptr);
    ranks->zrpmMMISTouched();
    auto yesterday = rankReply(2, 1, 1, 0, 0);
    yesterday.ownState = RANKCELL_CLAIM;
    EXPECT_TRUE(deliver(yesterday));
    ranks->ownRow(2, 1)->claimTouched();
    ASSERT_TRUE(waitFor(44089, 1));
    EXPECT_EQ(sent<NetCmd_RankPrize>().back().tab, 1);
    EXPECT_EQ(ranks->ownRow(2, 1)->getState(), RANKCELL_VOTES_SHOWN);
    EXPECT_TRUE(deliver(NetCmd_RankPrizeReply{5000, 123456}));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 123456);
    NetCmd_GetMyInfoReply info;
    info.charm = 88;
    info.presentStatus = 10;
    EXPECT_FALSE(deliver(info));
    EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), 88);
    // A refused own info shows its code while the list is open, and passes on either way.
    EXPECT_FALSE(deliver(44010, bodyOf(info), 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    dropAllBoxes();
    ranks->deactivate();
    run(0.5f);
    EXPECT_FALSE(deliver(44010, bodyOf(info), 9001));
    EXPECT_EQ(lastBoxText(), "");
}

// --- sharing and gift codes -----------------------------------------------------------------------

TEST_F(RankingsTest, TheShareRewardAndGiftCodesCreditThePlayer) {
    auto* share = ctr->openNewPanel<SendGift>(UILK_SendGift);
    ASSERT_NE(share, nullptr);
    deliverTo(share);
    ASSERT_TRUE(waitFor(44112, 1));
    EXPECT_FALSE(deliver(Rece_GetShareState{}));
    Rece_GetShareState state;
    state.counters[2] = 4;
    share->refreshLayer(&state);
    EXPECT_EQ(find<eng::Label>("counter3")->getString(), "4");
    Player* me = Player::currentPlayer();
    me->setGameGold(1000);
    EXPECT_TRUE(deliver(NetCmd_ClaimShareRewardReply{9, 500}));
    EXPECT_EQ(me->getGameGold(), 1500);
    EXPECT_EQ(find<eng::Label>("counter2")->getString(), "9");
    EXPECT_EQ(find<eng::Label>("counter3")->getString(), "0");

    share->getCodeBox()->setText("ABCDEFGHIJKL");
    share->redeemTouched();
    ASSERT_TRUE(waitFor(44123, 1));
    EXPECT_EQ(sent<NetCmd_RedeemGiftCode>().back().code, "ABCDEFGHIJ");
    me->setJiangquanNum(5);
    NetCmd_RedeemGiftCodeReply got;
    got.items = {{102, 200}, {101, 20}, {301, 1}};
    EXPECT_TRUE(deliver(got));
    EXPECT_EQ(me->getGameGold(), 1700);
    EXPECT_EQ(me->getJiangquanNum(), 25);
    EXPECT_TRUE(deliver(44123, {}, SendGift::kCodeKindTaken));
    EXPECT_EQ(boxText(), "已经兑换过这一类型奖励");
    dropAllBoxes();
    // The other refusals: the own code says so, any other shows its code; a body without its count
    // credits nothing.
    auto cut = bodyOf(got);
    cut.resize(2);
    for (auto [body, status, shown] :
         {std::tuple{bodyOf(got), uint32_t{SendGift::kOwnCode}, "不能兑换自己的礼品码"},
          std::tuple{bodyOf(got), 9001u, "系统繁忙，请联系客服!(9001)"}, std::tuple{cut, 0u, ""}}) {
        SCOPED_TRACE(status);
        EXPECT_TRUE(deliver(44123, body, status));
        EXPECT_EQ(lastBoxText(), shown);
        EXPECT_EQ(me->getGameGold(), 1700);
        dropAllBoxes();
    }
    // The share text is the switch's link and the number, the link never read as a format.
    EXPECT_EQ(SendGift::shareText("http://s.example/%s%n?c=", 42), "http://s.example/%s%n?c=42");
    EXPECT_EQ(SendGift::shareText(std::string(300, 'a'), 7).size(), SendGift::kShareTextLimit);
    // A touch outside the panel leaves it open.
    tap(5, 5);
    run(0.3f);
    EXPECT_TRUE(share->isActivate());
}

// --- the announcement -------------------------------------------------------------------------------

class AnnouncementTest : public fh_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        eng::UserDefault::destroyInstance();
        eng::Clock::setMillis(kStart);
        auto* row = new AnnouncementConfig();
        row->acTitle = "维护通知";
        row->acContent = "第一行#第二行#第三行";
        AnnouncementList::SharedAnnouncementList()->adopt(row);
    }
    void TearDown() override {
        eng::UserDefault::destroyInstance();
        ScreenTest::TearDown();
    }
    // One start of the game: the title screen comes up; the popup it opened, or null.
    AnnouncementPanel* launch() {
        eng::UserDefault::destroyInstance();
        startEngine();
        auto* title = dynamic_cast<TitleLayer*>(ctr->panelAt(UILK_TitleLayer));
        if (!title) return nullptr;
        title->activate();
        AnnouncementPanel* popup = nullptr;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* p = dynamic_cast<AnnouncementPanel*>(child)) popup = p;
        }
        return popup;
    }
};

TEST_F(AnnouncementTest, ATickedPopupStaysAwayForTheRestOfTheDayAndComesBackTheNext) {
    AnnouncementPanel* popup = launch();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActivate());
    // A heading and one label per line.
    EXPECT_EQ(find("announcementText", popup)->getChildrenCount(), 4u);
    tap(5, 5);
    run(0.3f);
    EXPECT_TRUE(popup->isActivate()) << "an outside touch does not close it";
    popup->tickTouched();
    popup->tickTouched();
    EXPECT_FALSE(popup->getIsTicked());
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("Time", ""), std::to_string(kStart / kDay))
        << "unticking keeps the day";
    {
        eng::RefPtr<AnnouncementPanel> kept(popup);
        tap("gotIt");
        run(0.3f);
        EXPECT_EQ(kept->getParent(), nullptr);
    }

    EXPECT_EQ(launch(), nullptr) << "the same day";
    eng::Clock::advanceMillis(kDay);
    EXPECT_NE(launch(), nullptr) << "the next day";
}

TEST_F(AnnouncementTest, AnUntickedPopupComesBackAtTheNextLaunch) {
    AnnouncementPanel* popup = launch();
    ASSERT_NE(popup, nullptr);
    popup->deactivate();
    run(0.3f);
    EXPECT_NE(launch(), nullptr);
}

// --- customer service and the review reward ---------------------------------------------------------

TEST_F(RankingsTest, TheShareLinkGoesToTheJavaLayerWithTheHallsNumberAppended) {
    if (!fh_test::inJvmChild("RankingsTest.TheShareLinkGoesToTheJavaLayerWithTheHallsNumberAppended")) return;
    JavaVM* vm = fh_test::startJvm();
    ASSERT_NE(vm, nullptr);
    eng::JniHelper::setJavaVM(vm);
    auto takeCalls = [] {
        return eng::JniHelper::callStaticStringMethod("com/tavek/quobrix/AppActivity", "takeCalls",
                                                      "()Ljava/lang/String;")
            .value_or("<missing>");
    };
    SCList::getConfigByName("WXShareLink")->scValue = "https://share.example/?n=";
    auto* share = ctr->openNewPanel<SendGift>(UILK_SendGift);
    ASSERT_NE(share, nullptr);
    deliverTo(share);
    takeCalls();
    share->shareTouched();
    ASSERT_TRUE(waitFor(44110, 1));
    // A refusal and a body too short for the number share nothing.
    EXPECT_TRUE(deliver(44110, fh_test::fake::Bytes{}, 9001));
    EXPECT_TRUE(deliver(44110, fh_test::fake::Bytes{0, 7}));
    EXPECT_EQ(takeCalls(), "");
    EXPECT_TRUE(deliver(NetCmd_GetShareLinkReply{77}));
    EXPECT_EQ(takeCalls(), "shareOnFB(https://share.example/?n=77);");
}

TEST_F(RankingsTest, OnlyWebAddressesOpenAndTheFanPageShowsTheSwitchAsText) {
    EXPECT_FALSE(social::openWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(social::openWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(social::openWebAddress(""));
    EXPECT_TRUE(social::openWebAddress("HTTPS://fans.example/page"));
    SCList::getConfigByName("KFWX")->scValue = "javascript:alert(1)";
    EXPECT_EQ(KeFuPanel::linkText(), "javascript:alert(1)");
    SCList::getConfigByName("KFWX")->scValue = "";
    EXPECT_EQ(KeFuPanel::linkText(), "http://127.0.0.1:8090/fans/");
    SCList::getConfigByName("HPYLLink")->scValue = std::string(250, 'h');
    EXPECT_EQ(HpylPanel::storeAddress().size(), HpylPanel::kAddressLimit);

    // The title screen's button opens the panel; the feedback button closes it.
    auto* title = dynamic_cast<TitleLayer*>(ctr->panelAt(UILK_TitleLayer));
    ASSERT_NE(title, nullptr);
    title->customerServiceTouched(nullptr);
    auto* service = ctr->find<KeFuPanel>(UILK_KeFuPanel);
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isActivate());
    tap(5, 5);
    run(0.3f);
    EXPECT_TRUE(service->isActivate());
    service->feedbackTouched();
    run(0.3f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_KeFuPanel), nullptr);
    Player::currentPlayer()->setNickName("nick");
    Player::currentPlayer()->setAccount("acc");
    EXPECT_EQ(social::feedbackContext(), "nick,acc,10001,1.0.0.118");
}

TEST_F(RankingsTest, TheReviewClaimGoesOutOnTheSessionOfTheCurrentGame) {
    fh_test::fake::FakeServer forest;
    SLWHOnline* slwh = SLWHOnline::getInstance();
    slwh->connect("127.0.0.1", forest.port(), false);
    ASSERT_TRUE(fh_test::fake::runFrames([&] { return slwh->isConnected() && forest.accepted() >= 1; }, 400,
                                         [&] { slwh->updateOnlineEvent(); }));
    Player* me = Player::currentPlayer();
    // Closed before rating: nothing is sent, the review counts as dealt with.
    me->setIsHaoPing(0);
    auto* review = ctr->openPanel<HpylPanel>(UILK_HpylPanel);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->getLocalZOrder(), 999) << "over the message box";
    EXPECT_TRUE(ctr->getIsGetHpylAppear());
    review->closeTouched();
    run(0.3f);
    EXPECT_EQ(me->getIsHaoPing(), 1);
    EXPECT_EQ(ctr->getLayerByKey(UILK_HpylPanel), nullptr);

    ctr->setGameId(GAME_ID_SLWH);
    review = ctr->openPanel<HpylPanel>(UILK_HpylPanel);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->getLqjlBtn()->isVisible());
    review->rateTouched();
    EXPECT_FALSE(review->getLqjlBtn()->isVisible()) << "the view changes at the next activation";
    ctr->openPanel(UILK_HpylPanel);
    EXPECT_TRUE(review->getLqjlBtn()->isVisible());
    EXPECT_FALSE(review->getQwhpBtn()->isVisible());
    EXPECT_TRUE(find("reward", review)->isVisible());
    review->claimTouched();
    ASSERT_TRUE(
        fh_test::fake::runFrames([&] { return forest.count(44071) >= 1; }, 400, [&] { slwh->updateOnlineEvent(); }));
    EXPECT_EQ(forest.count(44071), 1);
    EXPECT_EQ(settledCount(44071), 0);
    ctr->setGameId(GAME_ID_HALL);
    slwh->closeConnect();
}

} // namespace
