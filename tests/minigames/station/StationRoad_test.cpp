// The road from the lobby into a mini-game on loopback: the station, a game's pack downloaded from
// the development HTTP server, unpacked and loaded, the room choice, and the move from the hall to
// the game's server up to its room entry and the table it opens.
#include "minigames/station/StationRoadTest.h"

#include "engine/base/Clock.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "net/BlackJackOnline.h"
#include "net/CDrenakServer.h"
#include "net/COnlineServer.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TipPanel.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"

using namespace fh_test;

namespace {

using StationRoad = StationRoadTest;

TEST_F(StationRoad, AnInstalledGameOpensItsRoomChoiceAndARoomTapEntersTheGameServer) {
    ASSERT_TRUE(launchToLobby());
    markInstalled("is_down_BlackJack");
    ASSERT_TRUE(openStation());

    // The tile loads the textures and sounds of the installed game, then its room choice opens.
    tapNode(station()->getTile(TolvaneYiZhanPanel::kBlackJack));
    ASSERT_TRUE(pump([] { return bjRooms() && bjRooms()->isActivate(); }, 400));
    EXPECT_TRUE(station()->isGameLoaded(TolvaneYiZhanPanel::kBlackJack));
    ASSERT_TRUE(pump([] { return !station()->isActivate(); }, 100));

    // Room 3: the hall closes, the login server names the blackjack server, its session logs in
    // and the room entry carries the room type.
    tapNode(find("bjRoom3"));
    ASSERT_TRUE(pump([&] { return servers.server(fake::DevServers::Side::BlackJack).count(44151) == 1; }));
    EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isConnected());
    EXPECT_EQ(servers.login().count(116), 1);
    const fake::Received enter = servers.server(fake::DevServers::Side::BlackJack).last(44151);
    NetCmd_BlackJackEnterRoom expected;
    expected.roomType = 3;
    EXPECT_EQ(enter.raw, wire::frameOf(expected, servers.player().userId));

    // The development server accepts: the table is built by its key, opened and handed the reply.
    ASSERT_TRUE(pump([] {
        auto* table = ctr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer);
        return table && table->isActivate() && table->getMySeat() != 0;
    }));
    EXPECT_TRUE(pump([] { return bjRooms() == nullptr; }, 100)); // closed, and out of the map
    EXPECT_FALSE(lobby()->isActivate());
    ctr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer)->deactivate();
    ASSERT_EQ(ctr()->getLayerByKey(UILK_BlackJackGameLayer), nullptr);

    // Refused for want of gold: the shop's message, and nothing else opens.
    fake::FakeServer& game = servers.server(fake::DevServers::Side::BlackJack);
    game.send(fake::Frame(44151).user(servers.player().userId).status(9113));
    ASSERT_TRUE(pump([] { return ScreenTest::messageBox() != nullptr; }, 200));
    EXPECT_EQ(ScreenTest::messageBox()->getTipPanelType(), TipPanelType_OKAtOnce);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_BlackJackGameLayer), nullptr);
}

// A blackjack login or room-entry reply that comes cut short is dropped; the wait for it runs on,
// so within the reply time-out the player is told that the connection timed out, and the box's OK
// leads back to the title, where a tap logs in again.
struct CutReply {
    uint16_t id;
    const char* name;
};
class StationCutReply : public StationRoadTest, public ::testing::WithParamInterface<CutReply> {};

TEST_P(StationCutReply, EndsInTheTimeOutBoxWithinTheReplyTimeOut) {
    const uint16_t id = GetParam().id;
    ASSERT_TRUE(launchToLobby());
    markInstalled("is_down_BlackJack");
    ASSERT_TRUE(openStation());
    tapNode(station()->getTile(TolvaneYiZhanPanel::kBlackJack));
    ASSERT_TRUE(pump([] { return bjRooms() && bjRooms()->isActivate(); }, 400));
    ASSERT_TRUE(pump([] { return !station()->isActivate(); }, 100));

    fake::FakeServer& game = servers.server(fake::DevServers::Side::BlackJack);
    // The header only: the login record's fields, or the entry's, never come.
    game.on(id).reply(fake::Frame(id).user(servers.player().userId));
    tapNode(find("bjRoom1"));
    ASSERT_TRUE(pump([&] { return game.count(id) == 1; }));

    // Game time runs a tenth of a second a frame; the login's own time-out is longer than the
    // reply time-out, which must end the wait.
    const int64_t start = eng::Clock::nowMillis();
    const bool boxed = fake::runFrames(
        [] {
            TipPanel* box = ScreenTest::openBox();
            return box && box->getText() == LoadingCircleLayer::kTimeOutText;
        },
        static_cast<int>(CDrenakServer::kReplyTimeoutMs / 100 + 50),
        [this] {
            servers.poll(0);
            finishBackgroundWork();
            eng::Clock::advanceMillis(100);
        });
    ASSERT_TRUE(boxed) << "no time-out box";
    EXPECT_LE(eng::Clock::nowMillis() - start, CDrenakServer::kReplyTimeoutMs + 5000);
    ScreenTest::openBox()->okTouched(nullptr);
    EXPECT_TRUE(pump([] {
        auto* title = ctr()->find<TitleLayer>(UILK_TitleLayer);
        return title && title->isActivate();
    }));
}

INSTANTIATE_TEST_SUITE_P(BlackJack, StationCutReply,
                         ::testing::Values(CutReply{44150, "LoginCutShort"}, CutReply{44151, "EntryCutToNothing"}),
                         [](const ::testing::TestParamInfo<CutReply>& info) { return std::string(info.param.name); });

} // namespace
