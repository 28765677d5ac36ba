// The road from the lobby into a mini-game on loopback: the station, a game's pack downloaded from
// the development HTTP server, unpacked and loaded, the room choice, and the move from the hall to
// the game's server up to its room entry.
#include "minigames/station/StationRoadTest.h"

#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/LayerRegistry.h"
#include "shell/TipPanel.h"
#include "support/Requests.h"

#include <vector>

using namespace fh_test;

namespace {

using StationRoad = StationRoadTest;

// The blackjack table as the hub sees it, for the road up to the table.
class StandInTable : public eng::Layer, public DRBasePanelDelegate, public CDrenakServerDelg {
public:
    static eng::Node* make() { return eng::createNode<StandInTable>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    bool onMessage(int id, MsgParam&) override {
        replies.push_back(id);
        return true;
    }
    std::vector<int> replies;
};

// The game's screen registry with a stand-in table under the blackjack key.
void installStandInTable() {
    static std::vector<ScreenEntry> rows;
    rows.clear();
    for (int key = 0; key < 1000; ++key) {
        if (key == UILK_BlackJackGameLayer) continue;
        if (const ScreenEntry* row = LayerRegistry::entryOf(key)) rows.push_back(*row);
    }
    rows.push_back({UILK_BlackJackGameLayer, &StandInTable::make, 0, false});
    LayerRegistry::install(rows.data(), rows.size());
}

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

    // Refused for want of gold: the shop's message, and nothing else opens.
    fake::FakeServer& game = servers.server(fake::DevServers::Side::BlackJack);
    game.send(fake::Frame(44151).user(servers.player().userId).status(9113));
    ASSERT_TRUE(pump([] { return ctr()->find<TipPanel>(UILK_TipPanel) != nullptr; }, 200));
    EXPECT_EQ(ctr()->find<TipPanel>(UILK_TipPanel)->getTipPanelType(), TipPanelType_OKAtOnce);
    EXPECT_EQ(ctr()->getLayerByKey(UILK_BlackJackGameLayer), nullptr);

    // Accepted: the table is built by its key, opened and handed the reply.
    installStandInTable();
    game.send(fake::Frame(44151).user(servers.player().userId).zeros(40));
    ASSERT_TRUE(pump([] { return ctr()->find<StandInTable>(UILK_BlackJackGameLayer) != nullptr; }, 200));
    StandInTable* table = ctr()->find<StandInTable>(UILK_BlackJackGameLayer);
    EXPECT_TRUE(table->isActivate());
    EXPECT_EQ(table->replies, std::vector<int>{44151});
    EXPECT_TRUE(pump([] { return bjRooms() == nullptr; }, 100)); // closed, and out of the map
    EXPECT_FALSE(lobby()->isActivate());
    installGameScreens();
}

} // namespace
