// Birds and beasts end to end on loopback, on the engine's clock: from the lobby through the
// station and the room choice to the table on the development servers' birds-and-beasts session,
// two timed rounds (a plain one and a shark round), and back to the hall.
#include "minigames/station/StationRoadTest.h"

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/FQZSPanels.h"
#include "minigames/betting/FQZSXiaZhuPanel.h"
#include "minigames/betting/PlayerFrame.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/msg/FQZSMsgs.h"
#include "shell/TipPanel.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"

using namespace fh_test;

namespace {

using BirdsRoad = StationRoadTest;
using Side = fake::DevServers::Side;

fqzs::FQZSGameLayer* table() { return UICtr::shareUICtr()->find<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer); }
fqzs::FQZSChooseRoomPanel* rooms() {
    return UICtr::shareUICtr()->find<fqzs::FQZSChooseRoomPanel>(UILK_FQZSChooseRoomPanel);
}

void addRooms() {
    for (int type = 1; type <= 4; ++type) {
        auto* row = new FQZSRoomCfg();
        row->RoomId = type;
        row->RoomType = type;
        row->RoomBtmLim = type == 1 ? 0 : 10000 * type;
        row->RoomTopLim = -1;
        row->UpperBets = 5000;
        FQZSRoomList::getInstance()->adopt(row);
    }
}

} // namespace

TEST_F(BirdsRoad, TwoRoundsFromTheRoomChoiceAndBackToTheHall) {
    ASSERT_TRUE(launchToLobby());
    // From here the engine's clock is the frames': 25 ms each, the servers' rounds with it.
    eng::Clock::setMillis(eng::Clock::nowMillis());
    auto play = [this](const std::function<bool()>& done, int frames) {
        return fake::runFrames(done, frames, [this] {
            eng::Clock::advanceMillis(25);
            servers.poll(0);
            finishBackgroundWork();
        });
    };
    addRooms();
    markInstalled("is_down_FQZS");
    ASSERT_TRUE(openStation());
    tapNode(station()->getTile(TolvaneYiZhanPanel::kBirdsBeasts));
    ASSERT_TRUE(play([] { return rooms() && rooms()->isActivate(); }, 600));

    // Room 1: the hall closes, the session logs in, the room entry goes out and the table opens.
    tapNode(find("room1"));
    fake::FakeServer& birds = servers.server(Side::BirdsBeasts);
    ASSERT_TRUE(play([&] { return table() && table()->isActivate() && table()->getBoard()->isActivate(); }, 3000));
    EXPECT_EQ(birds.count(FQZSMsg::EnterRoom), 1);
    EXPECT_EQ(table()->getMyPos(), 2);
    EXPECT_TRUE(play([] { return !rooms()->isActivate(); }, 40));
    fqzs::FQZSGameLayer* t = table();
    betting::PlayerFrame* mine = t->myFrame();
    ASSERT_NE(mine->getPlayer(), nullptr);
    EXPECT_EQ(t->getPFByPos(5)->getPlayer()->getNickName(), "dev20005");
    play([] { return false; }, 20);

    // A held lion item: one bet at once, then ten a second after half a second.
    const int goldBefore = Player::currentPlayer()->getGameGold();
    fqzs::YaZhuMenuItem* lion = t->getBoard()->getItem(fqzs::Lion);
    const eng::Vec2 at = middleOf(lion);
    events()->injectTouchBegan(3, at);
    play([] { return false; }, 61); // 1.525 s
    events()->injectTouchEnded(3, at);
    EXPECT_EQ(lion->getMyYaZhuNum(), 120);
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), goldBefore - 120);

    // The bet vector goes out at most once a second and only when it changed.
    play([] { return false; }, 120);
    const int frames = birds.count(FQZSMsg::OwnBets);
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 3);
    NetCmd_FQZSOwnBets last = requestOf<NetCmd_FQZSOwnBets>(birds.last(FQZSMsg::OwnBets));
    EXPECT_EQ(last.bets[fqzs::Lion], 120u);
    play([] { return false; }, 120);
    EXPECT_EQ(birds.count(FQZSMsg::OwnBets), frames);

    // The draw: the light runs to cell 3 (a lion) by exactly 3 + 168 steps.
    ASSERT_TRUE(play([&] { return t->getRoomStatus() == betting::GameLayer::kDrawing; }, 800));
    EXPECT_FALSE(t->getBoard()->isActivate());
    ASSERT_TRUE(play([&] { return t->getLightSteps() == 171; }, 800))
        << t->getLightSteps() << " steps to " << t->getLightIndex();
    EXPECT_EQ(t->getLightIndex(), 3);
    // The figures show, and the show clears 7 s later.
    ASSERT_TRUE(play([&] { return !mine->getWinLabel()->getString().empty(); }, 1200));
    EXPECT_TRUE(t->getGrayLayer()->isVisible());
    ASSERT_TRUE(play([&] { return !t->getGrayLayer()->isVisible(); }, 7 * 40 + 10));
    EXPECT_TRUE(mine->getWinLabel()->getString().empty());
    EXPECT_EQ(t->historyIndexes().front(), 3);

    // The second round: betting again, then a shark: forward to cell 0, back to cell 12.
    ASSERT_TRUE(play([&] { return t->getRoomStatus() == betting::GameLayer::kBetting; }, 2000));
    EXPECT_TRUE(t->getBoard()->isActivate());
    EXPECT_EQ(lion->getMyYaZhuNum(), 0);
    ASSERT_TRUE(play([&] { return t->getRoomStatus() == betting::GameLayer::kDrawing; }, 800));
    ASSERT_TRUE(play([&] { return t->getLightIndex() == 12 && t->getLightSteps() == 165 + 16; }, 2000));
    ASSERT_TRUE(play([&] { return t->historyIndexes().size() >= 7 && t->historyIndexes().front() == 12; }, 2000));
    const std::vector<int> history = t->historyIndexes();
    EXPECT_EQ(std::vector<int>(history.begin(), history.begin() + 4), (std::vector<int>{12, 0, 3, 22}));

    // Leaving: the back button asks, OK leaves to the lobby and the room choice on the hall.
    ASSERT_TRUE(play([&] { return t->getBackBtn()->isEnabled() && !t->getGrayLayer()->isVisible(); }, 2000))
        << t->getBackBtn()->isEnabled() << t->getGrayLayer()->isVisible() << t->getRoomStatus();
    // The table's buttons wait while the bet board is up: the board is closed first.
    if (t->getBoard()->isActivate()) tapNode(find("betClose"));
    ASSERT_TRUE(play([&] { return !t->getBoard()->isActivate(); }, 40));
    tapNode(find("tableBack"));
    ASSERT_TRUE(play([] { return ScreenTest::openBox() != nullptr; }, 40));
    tapNode(ScreenTest::openBox()->getButtonMenu()->getChildren().front());
    ASSERT_TRUE(play([] { return table() == nullptr && rooms()->isActivate(); }, 100));
    EXPECT_TRUE(lobby()->isActivate());
    ASSERT_TRUE(play([] { return COnlineServer::sharedOnlineServer()->isConnected(); }, 400));
    EXPECT_FALSE(FQZSOnline::getInstance()->isConnected());
}
