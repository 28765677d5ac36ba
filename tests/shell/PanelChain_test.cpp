// The chains of panels due after the hall login and after leaving a fishing table: each position
// opens its panel (and waits for it to close) or asks the hall for what it shows; a position whose
// panel has no screen to open goes on at once, so that the sign-in state (44107) and the starter
// offer (44109) always go out when due. Leaving a table may offer the good-review reward.
#include "ShellTest.h"

#include <string>
#include <vector>

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "lobby/NewPlayerLeadPanel.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "rewards/SuperVipFreeGoldPanel.h"
#include "shell/BaseTouchPanel.h"
#include "shell/TipPanel.h"
#include "support/FakeServer.h"
#include "support/HallLoopback.h"
#include "support/Records.h"
#include "support/Requests.h"

using namespace fh_test;

namespace {

const char* const kRegisterTip = "您现在使用的是临时账号，为免数据丢失，建议您立即注册账号。";

class PanelChainTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Player::currentPlayer()->setUserId(10001);
        connectHall();
    }
};

} // namespace

TEST_F(PanelChainTest, EachPositionOpensItsPanelOrGoesOn) {
    const struct Case {
        const char* what;
        std::string due;
        std::vector<int> screens; // registered closed, as the screens of those panels
        int opened;               // the key opened, 0: none
        bool registerTip;
        std::vector<uint16_t> sent;
        std::string after;
        bool noGuideOrNotice = false; // the game has no screens for the guide and the notice
    } cases[] = {
        {"nothing due", "000000", {}, 0, false, {}, "000000"},
        {"an empty text", "", {}, 0, false, {}, ""},
        {"the sign-in calendar the reply opens is waited for", "110000", {}, 0, false, {44107}, "100000"},
        {"the sign-in calendar already built is waited for",
         "110000",
         {UILK_QiHangQianDaoPanel},
         0,
         false,
         {44107},
         "100000"},
        {"the starter offer alone", "100000", {}, 0, false, {44109}, "000000"},
        {"a guide and a relief panel without screens are passed over up to the register tip",
         "011111",
         {},
         0,
         true,
         {},
         "010011",
         true},
        {"a guide with a screen opens and is waited for",
         "011111",
         {UILK_NewPlayerLeadPanel},
         UILK_NewPlayerLeadPanel,
         false,
         {},
         "011111"},
        {"the VIP relief gold with a screen opens",
         "010100",
         {UILK_SuperVipFreeGoldPanel},
         UILK_SuperVipFreeGoldPanel,
         false,
         {},
         "010100"},
        {"the real-name form opens", "010001", {}, UILK_RealNameAuthentication, false, {}, "010001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearReceived();
        for (int key : c.screens) addScreen(key, false);
        ctr->setIsPanelAppear(c.due);
        if (c.noGuideOrNotice) {
            static const ScreenEntry realNameOnly[] = {*LayerRegistry::entryOf(UILK_RealNameAuthentication)};
            LayerRegistry::install(realNameOnly, 1);
        }

        ctr->openPanelFromPriority();
        installGameScreens();
        EXPECT_EQ(ctr->getIsPanelAppear(), c.after);
        EXPECT_EQ(settledIds(), c.sent);
        if (c.opened != 0) {
            EXPECT_TRUE(ctr->isLayerActive(c.opened));
        }
        for (int key : c.screens) {
            if (key != c.opened) {
                EXPECT_FALSE(ctr->isLayerActive(key)) << key;
            }
        }
        EXPECT_EQ(messageBox() != nullptr && messageBox()->getText() == kRegisterTip, c.registerTip);
        // The next case starts from none of these.
        dropMessageBox();
        std::vector<int> used = c.screens;
        used.push_back(UILK_RealNameAuthentication);
        for (int key : used) {
            if (eng::Node* node = ctr->getLayerByKey(key)) {
                node->removeFromParent();
                ctr->deleteLayerFromMapByKey(key);
            }
        }
    }
}

// The real-name form closed over the lobby hands the chain on: its digit is cleared and the
// sign-in state goes out. Closed with everything on the way back to the title, it does not.
TEST_F(PanelChainTest, TheRealNameFormHandsTheChainOnWhenItClosesOverTheLobby) {
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);
    ctr->setIsPanelAppear("010001");
    ctr->openPanelFromPriority();
    ASSERT_TRUE(ctr->isLayerActive(UILK_RealNameAuthentication));
    auto* form = ctr->find<DRBasePanelDelegate>(UILK_RealNameAuthentication);
    EXPECT_TRUE(settledIds().empty());
    form->deactivate();
    EXPECT_EQ(ctr->getIsPanelAppear(), "000000");
    EXPECT_EQ(settledIds(), std::vector<uint16_t>{44107});
    run(0.5f);

    // A closed form left the layer map: the chain opens a new one.
    EXPECT_EQ(ctr->getLayerByKey(UILK_RealNameAuthentication), nullptr);
    ctr->setIsPanelAppear("010001");
    ctr->openPanelFromPriority();
    ASSERT_TRUE(ctr->isLayerActive(UILK_RealNameAuthentication));
    server.clearReceived();
    ctr->justShowTitleLayer(nullptr);
    EXPECT_FALSE(lobby->isActivate());
    EXPECT_EQ(ctr->getIsPanelAppear(), "010001");
    EXPECT_TRUE(settledIds().empty());
}

// A message box closing over the lobby runs the chain again while the real-name form is still
// open: the form stays as it is and does not play its opening again.
TEST_F(PanelChainTest, ABoxClosedOverTheOpenRealNameFormLeavesTheFormAsItIs) {
    addScreen(UILK_ChooseRoomLayer, true);
    ctr->setIsPanelAppear("010001");
    ctr->openPanelFromPriority();
    auto* form = ctr->find<BaseTouchPanel>(UILK_RealNameAuthentication);
    ASSERT_NE(form, nullptr);
    run(0.5f);
    ASSERT_FLOAT_EQ(form->getContentNode()->getScale(), 1.f);
    TipPanel::showTipPanel("身份证号码格式错误", nullptr, nullptr, TipPanelType_OK);
    run(0.5f);
    messageBox()->deactivate();
    EXPECT_FLOAT_EQ(form->getContentNode()->getScale(), 1.f);
    run(0.5f);
    EXPECT_TRUE(form->isActivate());
    EXPECT_FLOAT_EQ(form->getContentNode()->getScale(), 1.f);
    EXPECT_EQ(ctr->getIsPanelAppear(), "010001");
    EXPECT_TRUE(settledIds().empty());
}

// A chain panel closed while the lobby is hidden (a table over it): its digit is cleared at once
// and the rest of the chain goes on when the lobby shows again.
TEST_F(PanelChainTest, APanelClosedWhileTheLobbyIsHiddenHandsTheChainOnWhenTheLobbyShows) {
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);
    ctr->setIsPanelAppear("010001");
    ctr->openPanelFromPriority();
    auto* form = ctr->find<DRBasePanelDelegate>(UILK_RealNameAuthentication);
    ASSERT_NE(form, nullptr);
    lobby->deactivate();
    form->deactivate();
    EXPECT_EQ(ctr->getIsPanelAppear(), "010000");
    EXPECT_TRUE(settledIds().empty());
    run(0.5f);
    lobby->activate();
    ctr->lobbyShown();
    EXPECT_EQ(ctr->getIsPanelAppear(), "000000");
    EXPECT_EQ(settledIds(), std::vector<uint16_t>{44107});
    EXPECT_EQ(ctr->getLayerByKey(UILK_RealNameAuthentication), nullptr);
}

// The guide and the relief notice are the first two of the chain: the guide opens, waits for its
// box to be opened and closes by itself; the notice follows and waits for its close button; then
// the chain asks for the sign-in state.
TEST_F(PanelChainTest, TheGuideThenTheReliefNoticeOpenAndEachHandsTheChainOnWhenItCloses) {
    addScreen(UILK_ChooseRoomLayer, true);
    Player* me = Player::currentPlayer();
    me->setLevel(3);
    me->setUserType(12);
    ctr->setVipReliefGold(3456789);
    ctr->setIsRecPropMsg(true);
    ctr->setIsPanelAppear("011100");
    ctr->openPanelFromPriority();
    auto* guide = ctr->find<NewPlayerLeadPanel>(UILK_NewPlayerLeadPanel);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isActivate());
    EXPECT_EQ(ctr->getLayerByKey(UILK_SuperVipFreeGoldPanel), nullptr);
    auto pump = [] { COnlineServer::sharedOnlineServer()->updateOnlineEvent(); };
    ASSERT_TRUE(
        fake::runFrames([&] { return guide->getHandSprite() && guide->getHandSprite()->isVisible(); }, 1000, pump));
    // A touch beside the box does nothing; one on it opens it.
    tap(100, 100);
    EXPECT_TRUE(settledIds().empty());
    tap(640, 360);
    ASSERT_TRUE(fake::runFrames([&] { return server.count(44073) == 3; }, 200, pump));
    std::vector<uint32_t> boxes;
    for (const auto& r : server.received()) {
        if (r.id == 44073) boxes.push_back(requestOf<NetCmd_UseItem>(r).itemId);
    }
    EXPECT_EQ(boxes, (std::vector<uint32_t>{901, 902, 903}));
    EXPECT_EQ(ctr->getIsPanelAppear(), "011100");

    // The guide closes 5 s after the opening; the notice takes its place.
    run(5.5f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_NewPlayerLeadPanel), nullptr);
    EXPECT_EQ(ctr->getIsPanelAppear(), "010100");
    auto* notice = ctr->find<SuperVipFreeGoldPanel>(UILK_SuperVipFreeGoldPanel);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isActivate());
    auto* text = dynamic_cast<eng::Label*>(notice->getBackground()->getChildByName("notice"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(),
              "亲爱的王者VIP玩家，您的金币已不足345万,救援中心已给您补充至345万,祝您今日捕鱼大丰收！");
    // Its icon stretches to (1.5, 1.7) and settles at (1.5, 1.5).
    eng::Sprite* icon = nullptr;
    for (eng::Node* n : notice->getBackground()->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName() == "vipjyzx_Icon.png") icon = s;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 1.7f);
    server.clearReceived();
    // A touch outside its window leaves it open; its close button closes it and the chain goes on.
    tap(20, 20);
    run(0.5f);
    EXPECT_TRUE(notice->isActivate());
    run(1.2f);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 1.5f);
    EXPECT_TRUE(settledIds().empty());
    auto* close = find<eng::MenuItem>("closeBtn", notice);
    ASSERT_NE(close, nullptr);
    close->activate();
    EXPECT_EQ(ctr->getLayerByKey(UILK_SuperVipFreeGoldPanel), nullptr);
    EXPECT_EQ(ctr->getIsPanelAppear(), "000000");
    EXPECT_EQ(settledIds(), std::vector<uint16_t>{44107});

    // Closed with everything on the way back to the title, the guide hands nothing on.
    ctr->setIsPanelAppear("011100");
    ctr->openPanelFromPriority();
    ASSERT_TRUE(ctr->isLayerActive(UILK_NewPlayerLeadPanel));
    ctr->justShowTitleLayer(nullptr);
    run(0.5f);
    EXPECT_EQ(ctr->getIsPanelAppear(), "011100");
    EXPECT_EQ(ctr->getLayerByKey(UILK_NewPlayerLeadPanel), nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_SuperVipFreeGoldPanel), nullptr);
}

TEST_F(PanelChainTest, LeavingATableMayOfferTheGoodReviewRewardAndNeverWaitsForIt) {
    // Seeds of the random source whose first draw out of ten is below 3, and one that is not.
    uint32_t lucky = 0, unlucky = 0;
    for (uint32_t s = 1; (lucky == 0 || unlucky == 0) && s < 1000; ++s) {
        eng::Random::seed(s);
        (eng::Random::next() % 10 < 3 ? lucky : unlucky) = s;
    }
    ASSERT_NE(lucky, 0u);
    ASSERT_NE(unlucky, 0u);
    const int64_t minute = 60000;
    const struct Case {
        const char* what;
        std::string due;
        int reviewTaken;
        bool bossHit;
        int64_t atTable;
        uint32_t seed;
        bool panel; // registered under key 54
        bool offered;
        std::vector<uint16_t> sent;
    } cases[] = {
        {"the starter offer first", "11", 0, true, 0, lucky, true, false, {44109}},
        {"a boss hit offers the review", "01", 0, true, 0, unlucky, true, true, {}},
        {"the review already taken", "01", 1, true, 11 * minute, lucky, true, false, {}},
        {"nine minutes at the table are not enough", "01", 0, false, 9 * minute, lucky, true, false, {}},
        {"eleven minutes and a lucky draw", "01", 0, false, 11 * minute, lucky, true, true, {}},
        {"eleven minutes and an unlucky draw", "01", 0, false, 11 * minute, unlucky, true, false, {}},
        {"no panel to open: the chain goes on all the same", "01", 0, true, 0, lucky, false, false, {}},
    };
    eng::Clock::setMillis(1700000000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearReceived();
        PlainScreen* review = c.panel ? addScreen(UILK_HpylPanel, false) : nullptr;
        Player* me = Player::currentPlayer();
        me->setIsHaoPing(c.reviewTaken);
        me->setIsHurtBoss(c.bossHit);
        ctr->setInGameRoomTime(eng::Clock::nowMillis() - c.atTable);
        ctr->setIsLeaveFishGameRoom(true);
        ctr->setIsLeaveRoomPanelAppear(c.due);
        eng::Random::seed(c.seed);

        ctr->leaveGameAppearPanel();
        EXPECT_EQ(settledIds(), c.sent);
        EXPECT_EQ(review && review->activations == 1, c.offered);
        if (c.due == "11") {
            EXPECT_EQ(ctr->getIsLeaveRoomPanelAppear(), "01");
        } else {
            EXPECT_EQ(ctr->getIsLeaveRoomPanelAppear(), "00");
            EXPECT_FALSE(ctr->getIsLeaveFishGameRoom());
        }
        if (review) {
            ctr->deleteLayerFromMapByKey(UILK_HpylPanel);
            review->removeFromParent();
        }
    }
}

// A hall login while a room entry waits to be sent (the room tap found the hall again): the
// panels due after login wait, so that the sign-in calendar does not open under the table, and
// go on when the lobby shows again with no entry waiting. Without a waiting entry they go on at
// once.
TEST_F(PanelChainTest, TheChainAfterALoginThatARoomEntryFollowsWaitsForTheLobby) {
    addScreen(UILK_ChooseRoomLayer, true);
    ctr->setIsRegisterTipAppear(true); // the chain due: the sign-in state, then the starter offer
    const auto loginAccepted = [&] {
        NetCmd_OnlineLoginReply reply;
        reply.realNameDone = 1;
        const fake::Bytes all = wire::frameOf(reply, 10001);
        MsgParam m{10001, 0, all.data() + 14, static_cast<int>(all.size() - 14), hall};
        ctr->onOnlineLoginSuccess(hall, m);
    };
    const auto signInAsked = [&] {
        return hall->isPendingFrame(NetCmd_SignInState::kId) || settledCount(NetCmd_SignInState::kId) > 0;
    };

    loginAccepted();
    EXPECT_TRUE(signInAsked()) << "no room entry waits: the chain goes on";

    server.clearReceived();
    hall->closeConnect();
    hall->sendOnlineRecord(NetCmd_EnterRoom()); // the room tap, the hall gone
    ASSERT_TRUE(hall->isPendingFrame(NetCmd_EnterRoom::kId));
    loginAccepted();
    EXPECT_FALSE(signInAsked()) << "the chain waits while the room entry is under way";
    ctr->lobbyShown();
    EXPECT_FALSE(signInAsked()) << "the entry still waits";

    // The entry went out and the table was left: the lobby shows again.
    ASSERT_TRUE(hall->dropPendingFrame(NetCmd_EnterRoom::kId));
    ctr->lobbyShown();
    EXPECT_TRUE(signInAsked());
}
