// A blackjack round on loopback, as a player plays it: launch and login through the development
// servers, the lobby, the station's blackjack tile and room choice, the blackjack session's login
// and room entry, the table and its round (the bid, the banker
// reel, the deal with a pair of sevens, a hit and a stand, the others' turns, the banker's cards and
// the settlement), then the back button: the blackjack session closes, the hall logs in again, the
// table goes and the lobby shows.
#include "minigames/station/StationRoadTest.h"

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/menu/Menu.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "minigames/station/JieSuanPanel.h"
#include "minigames/station/XuanzhuangPanel.h"
#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/msg/BlackJackMsgs.h"

using namespace fh_test;

namespace {

using Side = fake::DevServers::Side;

class BlackJackRoundTest : public StationRoadTest {
protected:
    // Frames with the servers polled; once the clock is pinned it moves 25 ms a frame, so that
    // the servers' timed pushes come in step with the frames.
    bool play(const std::function<bool()>& done, int frames = 4000) {
        return fake::runFrames(done, frames, [this] {
            if (eng::Clock::isManual()) eng::Clock::advanceMillis(25);
            servers.poll(0);
            finishBackgroundWork();
        });
    }
    static BlackJackGameLayer* table() { return ctr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer); }
    // A tap on the item `item` of the table's node `holder`.
    static bool tapItem(const std::string& holder, const std::string& item) {
        eng::Node* parent = find(holder, table());
        eng::Node* node = parent ? find(item, parent) : nullptr;
        if (!node) return false;
        tapNode(node);
        return true;
    }
    static bool shown(BlackJackGameLayer::MenuKind kind) { return table() && table()->getMenu(kind)->isVisible(); }
};

TEST_F(BlackJackRoundTest, ARoundPlaysOnLoopbackAndTheBackButtonLeadsToTheHall) {
    ASSERT_TRUE(launchToLobby());
    markInstalled("is_down_BlackJack");
    ASSERT_TRUE(openStation());
    tapNode(station()->getTile(TolvaneYiZhanPanel::kBlackJack));
    ASSERT_TRUE(pump([] { return bjRooms() && bjRooms()->isActivate(); }, 400));
    eng::Clock::setMillis(eng::Clock::nowMillis());

    // Room 2: the hall closes, the blackjack session logs in, enters and the table opens.
    tapNode(find("bjRoom2"));
    ASSERT_TRUE(play([] { return table() && table()->getMySeat() == 3; }));
    EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isConnected());
    EXPECT_EQ(table()->getRoomType(), 2);
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P2)->getPlayer()->getNickName(), "dev20002");
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P5)->getPlayer()->getNickName(), "dev20003");

    // Bidding: I grab too, so the reel chooses between two and stops on dev20002.
    ASSERT_TRUE(play([&] { return shown(BlackJackGameLayer::BidMenu); }));
    ASSERT_TRUE(tapItem("bidMenu", "font_qiangzhuang.png"));
    ASSERT_TRUE(play([] { return ctr()->find<XuanzhuangPanel>(UILK_XuanzhuangPanel) != nullptr; }));
    EXPECT_EQ(ctr()->find<XuanzhuangPanel>(UILK_XuanzhuangPanel)->getChosenRow()->getUserId(), 20002);
    ASSERT_TRUE(play([] { return ctr()->getLayerByKey(UILK_XuanzhuangPanel) == nullptr; }));
    EXPECT_TRUE(table()->getBankerMark()->isVisible());
    EXPECT_EQ(table()->getZhuangPos(), BJ::PlayerPos::P2);

    // The deal brings my two sevens: the players' turn offers the split; I hit and stand.
    ASSERT_TRUE(play([&] { return shown(BlackJackGameLayer::FirstActionSplitMenu); }));
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P4)->getFirstHand().size(), 2u);
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P2)->getFirstHand().size(), 2u);
    ASSERT_TRUE(tapItem("splitMenu", "font_yaopai.png"));
    ASSERT_TRUE(play([&] { return shown(BlackJackGameLayer::SingleHandMenu); }));
    EXPECT_EQ(table()->getPIFByPos(BJ::PlayerPos::P4)->getPokersValue("left"), 19);
    ASSERT_TRUE(tapItem("singleMenu", "font_tingpai.png"));

    // The others stand, the banker shows 19 and the settlement ends the round in a draw.
    ASSERT_TRUE(play([&] { return table()->getRoomStatus() == BJRS_BankersTurn; }));
    ASSERT_TRUE(play([&] { return table()->getRoomStatus() == BJRS_Waiting; }));
    JieSuanPanel* settlement = nullptr;
    for (eng::Node* child : ctr()->getUIScene()->getChildren()) {
        if (auto* p = dynamic_cast<JieSuanPanel*>(child)) settlement = p;
    }
    ASSERT_NE(settlement, nullptr);
    EXPECT_NE(find("row2", settlement), nullptr); // the banker's row
    EXPECT_NE(find("row4", settlement), nullptr); // mine
    EXPECT_NE(find("row5", settlement), nullptr);
    EXPECT_TRUE(table()->getBanner(BJRS_Waiting)->isVisible());

    // Back to the hall: the blackjack session closes, the hall logs in and the lobby shows.
    eng::Node* back = find("backIcon.png", table());
    ASSERT_NE(back, nullptr);
    tapNode(back);
    ASSERT_TRUE(play([&] { return servers.hall().count(40102) == 2 && table() == nullptr; }));
    EXPECT_FALSE(BlackJackOnline::getInstance()->isConnected());
    EXPECT_TRUE(ctr()->isLayerActive(UILK_ChooseRoomLayer));
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), static_cast<int>(servers.player().gold));
    // The settlement left open went with the table.
    for (eng::Node* child : ctr()->getUIScene()->getChildren()) EXPECT_EQ(dynamic_cast<JieSuanPanel*>(child), nullptr);
}

} // namespace
