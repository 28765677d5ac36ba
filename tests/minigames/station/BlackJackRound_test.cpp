// A blackjack round on loopback, as a player plays it: launch and login through the development
// servers, the lobby, the blackjack session's login, the table and its round (the bid, the banker
// reel, the deal with a pair of sevens, a hit and a stand, the others' turns, the banker's cards and
// the settlement), then the back button: the blackjack session closes, the hall logs in again, the
// table goes and the lobby shows.
#include <gtest/gtest.h>

#include <functional>

#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "minigames/station/JieSuanPanel.h"
#include "minigames/station/XuanzhuangPanel.h"
#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/msg/BlackJackMsgs.h"
#include "shell/AppDelegate.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/LaunchFixture.h"
#include "support/TempDir.h"
#include "support/Workers.h"

using namespace fh_test;

namespace {

using Side = fake::DevServers::Side;

class BlackJackRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        prepareLaunch(device, package, "start-archive-pw");
        ASSERT_TRUE(servers.listening());
        Settings::shared()->set("net.loginPort", servers.loginPort());
    }
    void TearDown() override { closeLaunch(); }

    // Frames with the servers polled; once the clock is pinned it moves 25 ms a frame, so that
    // the servers' timed pushes come in step with the frames.
    bool pump(const std::function<bool()>& done, int frames = 4000) {
        return fake::runFrames(done, frames, [this] {
            if (eng::Clock::isManual()) eng::Clock::advanceMillis(25);
            servers.poll(0);
            finishBackgroundWork();
        });
    }
    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static BlackJackGameLayer* table() { return ctr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer); }
    static eng::EventDispatcher* events() { return eng::Director::getInstance()->getEventDispatcher(); }
    static eng::Node* named(eng::Node* root, const std::string& name) {
        for (eng::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (eng::Node* below = named(child, name)) return below;
        }
        return nullptr;
    }
    // A tap on the middle of the item `item` of the table's node `holder`.
    static bool tapItem(const std::string& holder, const std::string& item) {
        eng::Node* parent = named(table(), holder);
        eng::Node* node = parent ? named(parent, item) : nullptr;
        if (!node) return false;
        const eng::Size s = node->getContentSize();
        events()->injectTap(1, node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
        return true;
    }
    bool shown(BlackJackGameLayer::MenuKind kind) const { return table() && table()->getMenu(kind)->isVisible(); }

    fake::DevServers servers;
    TempDir device;
    TempDir package;
    AppDelegate app;
};

TEST_F(BlackJackRoundTest, ARoundPlaysOnLoopbackAndTheBackButtonLeadsToTheHall) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_TRUE(pump([] { return ctr()->isLayerActive(UILK_TitleLayer); }));
    events()->injectTap(1, eng::Vec2(640, 360));
    ASSERT_TRUE(pump([&] { return ctr()->isLayerActive(UILK_ChooseRoomLayer) && servers.hall().count(44107) == 1; }));
    eng::Clock::setMillis(eng::Clock::nowMillis());

    // The blackjack server's address, as the login server gives it, and its session's login.
    SessionState::GameServerAddress* bjAddress = ctr()->getMiniGameServer(GAME_ID_BLACKJACK);
    ASSERT_NE(bjAddress, nullptr);
    bjAddress->ip = "127.0.0.1";
    bjAddress->port = servers.port(Side::BlackJack);
    ctr()->connectGameOnline(GAME_ID_BLACKJACK);
    ASSERT_TRUE(pump([&] { return servers.server(Side::BlackJack).count(BlackJackMsg::Login) == 1; }));
    ASSERT_TRUE(pump([] { return !COnlineServer::sharedOnlineServer()->isConnected(); }));

    // The table, as the UI controller opens it, and the room entry it answers.
    BlackJackGameLayer* opened = ctr()->panelAt<BlackJackGameLayer>(UILK_BlackJackGameLayer);
    ASSERT_NE(opened, nullptr);
    opened->activate();
    NetCmd_BJEnterRoom enter;
    enter.roomType = 2;
    BlackJackOnline::getInstance()->sendOnlineRecord(enter);
    ASSERT_TRUE(pump([] { return table()->getMySeat() == 3; }));
    EXPECT_EQ(table()->getRoomType(), 2);
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P2)->getPlayer()->getNickName(), "dev20002");
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P5)->getPlayer()->getNickName(), "dev20003");

    // Bidding: I grab too, so the reel chooses between two and stops on dev20002.
    ASSERT_TRUE(pump([&] { return shown(BlackJackGameLayer::BidMenu); }));
    ASSERT_TRUE(tapItem("bidMenu", "font_qiangzhuang.png"));
    ASSERT_TRUE(pump([] { return ctr()->find<XuanzhuangPanel>(UILK_XuanzhuangPanel) != nullptr; }));
    EXPECT_EQ(ctr()->find<XuanzhuangPanel>(UILK_XuanzhuangPanel)->getChosenRow()->getUserId(), 20002);
    ASSERT_TRUE(pump([] { return ctr()->getLayerByKey(UILK_XuanzhuangPanel) == nullptr; }));
    EXPECT_TRUE(table()->getBankerMark()->isVisible());
    EXPECT_EQ(table()->getZhuangPos(), BJ::PlayerPos::P2);

    // The deal brings my two sevens: the players' turn offers the split; I hit and stand.
    ASSERT_TRUE(pump([&] { return shown(BlackJackGameLayer::FirstActionSplitMenu); }));
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P4)->getFirstHand().size(), 2u);
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P2)->getFirstHand().size(), 2u);
    ASSERT_TRUE(tapItem("splitMenu", "font_yaopai.png"));
    ASSERT_TRUE(pump([&] { return shown(BlackJackGameLayer::SingleHandMenu); }));
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P4)->getPokersValue("left"), 19);
    ASSERT_TRUE(tapItem("singleMenu", "font_tingpai.png"));

    // The others stand, the banker shows 19 and the settlement ends the round in a draw.
    ASSERT_TRUE(pump([&] { return table()->getRoomStatus() == BJRS_BankersTurn; }));
    ASSERT_TRUE(pump([&] { return table()->getRoomStatus() == BJRS_Waiting; }));
    JieSuanPanel* settlement = nullptr;
    for (eng::Node* child : ctr()->getUIScene()->getChildren()) {
        if (auto* p = dynamic_cast<JieSuanPanel*>(child)) settlement = p;
    }
    ASSERT_NE(settlement, nullptr);
    EXPECT_NE(named(settlement, "row2"), nullptr); // the banker's row
    EXPECT_NE(named(settlement, "row4"), nullptr); // mine
    EXPECT_NE(named(settlement, "row5"), nullptr);
    EXPECT_TRUE(table()->getBanner(BJRS_Waiting)->isVisible());

    // Back to the hall: the blackjack session closes, the hall logs in and the lobby shows.
    eng::Node* back = named(table(), "backIcon.png");
    ASSERT_NE(back, nullptr);
    const eng::Size backSize = back->getContentSize();
    events()->injectTap(1, back->convertToWorldSpace(eng::Vec2(backSize.width / 2, backSize.height / 2)));
    ASSERT_TRUE(pump([&] { return servers.hall().count(40102) == 2 && table() == nullptr; }));
    EXPECT_FALSE(BlackJackOnline::getInstance()->isConnected());
    EXPECT_TRUE(ctr()->isLayerActive(UILK_ChooseRoomLayer));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), static_cast<int>(servers.player().gold));
}

} // namespace
