// The whole road on loopback sockets, as a player walks it: launch, the title tap and the login
// through the development servers, the lobby, a tap on the centred room card, the room entry and
// the fishing table with the cannons the backpack list gave; a held touch that fires and hits the
// servers' fish, the catch paid, the neighbour's shot, catch and leaving, and the way back to the
// lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/AppDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/LaunchFixture.h"
#include "support/PictureFixtures.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"
#include "support/TempDir.h"
#include "support/Workers.h"
#include "support/ZipBuilder.h"

using namespace fh_test;

namespace {

const char* const kPassword = "start-archive-pw";

class LoginToTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        fh_test::prepareLaunch(device, package, kPassword);
        Settings* s = Settings::shared();
        ASSERT_TRUE(servers.listening());
        s->set("net.loginPort", servers.loginPort());
    }
    void TearDown() override {
        if (GameFishingLayer* t = table(); t && t->isActivate()) t->deactivate();
        fh_test::closeLaunch();
    }

    // Frames until `done`, with the servers' scheduled pushes run and the HTTP worker of the
    // launch's update check kept in step with the frames.
    bool pump(const std::function<bool()>& done, int frames = 3000) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            fh_test::finishBackgroundWork();
        });
    }
    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return ctr()->find<TitleLayer>(UILK_TitleLayer); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    static GameFishingLayer* table() { return ctr()->find<GameFishingLayer>(UILK_GameFishingLayer); }
    static eng::EventDispatcher* events() { return eng::Director::getInstance()->getEventDispatcher(); }

    // Launch, the title tap and the login: the lobby is open and its carousel at rest once the
    // last request after the login (the sign-in state) went out.
    bool launchToLobby() {
        if (!app.applicationDidFinishLaunching()) return false;
        if (!pump([] { return title() && title()->isActivate(); })) return false;
        events()->injectTap(1, eng::Vec2(640, 360));
        return pump([&] {
            return lobby() && lobby()->isActivate() && lobby()->getIsRoomIdle() && servers.hall().count(44107) == 1 &&
                   servers.hall().count(44085) == 1;
        });
    }
    // The centred room card, the only touchable one (null when none or several are).
    static RoomSprite* centredCard() {
        RoomSprite* centred = nullptr;
        for (RoomSprite* card : {lobby()->getNewbeeRoom(), lobby()->getBeginnerRoom(), lobby()->getMiddleRoom(),
                                 lobby()->getExpertRoom(), lobby()->getVipRoom()}) {
            if (!card->getIsCanTouch()) continue;
            if (centred) return nullptr;
            centred = card;
        }
        return centred;
    }
    static void tapCard(RoomSprite* card) {
        events()->injectTap(1, card->getParent()->convertToWorldSpace(card->getPosition()));
    }
    // The world position of the message box's first button (its OK).
    static eng::Vec2 okButtonOfTheBox() {
        auto* box = ScreenTest::messageBox();
        if (!box || !box->getButtonMenu() || box->getButtonMenu()->getChildren().empty()) return eng::Vec2(-1, -1);
        eng::Node* ok = box->getButtonMenu()->getChildren().at(0);
        return ok->getParent()->convertToWorldSpace(ok->getPosition());
    }

    fake::DevServers servers;
    fh_test::TempDir device;
    fh_test::TempDir package;
    AppDelegate app;
};

TEST_F(LoginToTableTest, FromLaunchAndLoginThroughTheLobbyToAShotAtTheTable) {
    // The lobby opens; the last request after the login is the sign-in state.
    ASSERT_TRUE(launchToLobby());

    // The centred card is the only touchable one; a tap on it asks for a seat in its room.
    RoomSprite* centred = centredCard();
    ASSERT_NE(centred, nullptr);
    const size_t before = servers.hall().receivedIds().size();
    tapCard(centred);
    ASSERT_TRUE(pump([&] { return servers.hall().count(44063) == 1; }));
    const std::vector<uint16_t> ids = servers.hall().receivedIds();
    ASSERT_GE(ids.size(), before + 2);
    EXPECT_EQ(ids[before], 44100);
    EXPECT_EQ(ids[before + 1], 44063);
    const fake::Received entry = servers.hall().last(44063);
    NetCmd_EnterRoom expected;
    expected.roomKind = static_cast<uint16_t>(centred->getEnterKind());
    EXPECT_EQ(entry.raw, wire::frameOf(expected, servers.player().userId));

    // The reply joins the table; the loading steps end in the snapshot and the table.
    ASSERT_TRUE(pump([] { return table() != nullptr && table()->isActivate(); }));
    EXPECT_EQ(servers.hall().count(44002), 1);
    EXPECT_EQ(servers.hall().count(44046), 1);
    EXPECT_FALSE(lobby()->isActivate());
    GameFishingLayer* t = table();
    ASSERT_NE(t->getCannonByPos(t->getMyPostion())->getPlayer(), nullptr);

    // The backpack list the hall answered gave the player the normal cannon and the backpack's.
    EXPECT_GE(servers.hall().count(44085), 1); // each backpack list asks for the shop states
    const std::vector<int>& cannons = Player::currentPlayer()->getCannonTypeList();
    ASSERT_FALSE(cannons.empty());
    EXPECT_EQ(cannons.front(), CANNON_NORMAL);
    EXPECT_NE(std::find(cannons.begin(), cannons.end(), 4), cannons.end()); // item 2

    // The test package carries no fish art nor fish rows: the four kinds the servers push get a
    // row and a placeholder picture, so that their waves swim.
    for (int type = 1; type <= 4; ++type) fh_test::addFishKind(type, 1, 90, 60, 120, 80);

    // A held touch fires at its interval, until one of my bullets hits the servers' fish.
    CannonSprite* mine = t->getCannonByPos(t->getMyPostion());
    CannonSprite* other = t->getCannonByPos(4);
    ASSERT_NE(other->getPlayer(), nullptr);
    std::vector<int> fishOrderAtHit;
    std::vector<int> lastOrder;
    bool hitSeen = false;
    bool sawNeighbourBullet = false;
    std::vector<uint32_t> neighbourGoldPushed;
    uint32_t neighbourCaughtFish = 0;
    auto play = [&](const std::function<bool()>& done, int frames) {
        return fake::runFrames(done, frames, [&] {
            // The fish list as the collision check saw it: a hit reaches the servers before its
            // catch reply removes anything.
            // The servers take the hit in the frame after the check sent it, before the client
            // reads its catch reply: the list of the frame before is the one the check walked.
            if (!hitSeen && servers.hall().count(44005) > 0) {
                hitSeen = true;
                fishOrderAtHit = lastOrder;
            }
            lastOrder.clear();
            for (FishSprite* f : t->getFishVector()) lastOrder.push_back(f->getFishID());
            const uint32_t goldBefore = servers.room().neighbourGold;
            const uint32_t oldest = servers.room().swimming.empty() ? 0 : servers.room().swimming.front();
            servers.poll(0);
            if (servers.room().neighbourGold > goldBefore) { // the neighbour's catch was pushed
                neighbourGoldPushed.push_back(servers.room().neighbourGold);
                neighbourCaughtFish = oldest;
            }
            if (!other->getBullets().empty()) sawNeighbourBullet = true;
            fh_test::finishBackgroundWork();
        });
    };
    events()->injectTouchBegan(2, eng::Vec2(640, 500));
    ASSERT_TRUE(play([&] { return servers.hall().count(44004) >= 2; }, 400));
    EXPECT_EQ(servers.hall().last(44004).userId, servers.player().userId);
    ASSERT_TRUE(play([&] { return servers.hall().count(44005) >= 1 && servers.hall().count(44004) >= 6; }, 6000));
    // My hits miss from now on, so that fish are left for the neighbour (my bullets still end on
    // the fish they hit, so the cannon keeps firing).
    servers.room().playerCatches = false;

    // The hit names the fish under the net in fish-list order.
    fake::Received hit;
    for (const fake::Received& r : servers.hall().received()) {
        if (r.id == 44005) {
            hit = r;
            break;
        }
    }
    std::vector<int> hitIds;
    for (uint32_t id : requestOf<NetCmd_HitFish>(hit).fishIds) hitIds.push_back(static_cast<int>(id));
    ASSERT_FALSE(hitIds.empty());
    std::vector<int> listed;
    for (int id : fishOrderAtHit) {
        if (std::find(hitIds.begin(), hitIds.end(), id) != hitIds.end()) listed.push_back(id);
    }
    EXPECT_EQ(listed, hitIds);

    // Every fish hit is caught: the catch reply kills them and pays my seat the servers' gold.
    EXPECT_TRUE(play(
        [&] {
            for (int id : hitIds) {
                if (t->getFishById(id)) return false;
            }
            return true;
        },
        400));
    EXPECT_TRUE(
        play([&] { return Player::currentPlayer()->getGameGold() == static_cast<int>(servers.player().gold); }, 400));
    EXPECT_EQ(mine->getPlayer(), Player::currentPlayer());

    // The neighbour shoots after my third shot (its bullet flies from seat 4) and, after my sixth,
    // catches the oldest fish: the fish goes and the neighbour's gold is what the catch carried.
    EXPECT_TRUE(play([&] { return sawNeighbourBullet && !neighbourGoldPushed.empty(); }, 8000));
    events()->injectTouchEnded(2, eng::Vec2(640, 500));
    ASSERT_FALSE(neighbourGoldPushed.empty());
    EXPECT_TRUE(play([&] { return t->getFishById(static_cast<int>(neighbourCaughtFish)) == nullptr; }, 400));
    // Its replayed shots cost it gold as they cost it at the servers, and the catches pay what they
    // carry: once every push has arrived, the seat shows the servers' count.
    EXPECT_TRUE(
        play([&] { return other->getPlayer()->getGameGold() == static_cast<int>(servers.room().neighbourGold); }, 400));

    // The neighbour leaves (45004): the seat empties.
    NetCmd_PlayerLeave leave;
    leave.seat = 4;
    leave.userId = 20002;
    servers.hall().send(wire::frameOf(leave));
    EXPECT_TRUE(play([&] { return other->getPlayer() == nullptr; }, 400));
    EXPECT_FALSE(other->isVisible());

    // Leaving the table as the leave confirmation of an ordinary room does: the lobby shows again
    // and the hall is told (44003).
    t->retain();
    ctr()->setIsLeaveFishGameRoom(true);
    lobby()->activate();
    t->leftGameLayer();
    EXPECT_TRUE(play([&] { return servers.hall().count(44003) == 1; }, 400));
    EXPECT_FALSE(t->isActivate());
    EXPECT_EQ(table(), nullptr);
    EXPECT_TRUE(lobby()->isActivate());
    t->release();
}

// At the table the hall session logs in again by itself after a lost connection and after a
// return from the background, and each time the table is joined and seated anew; then the back
// key asks whether to leave, and confirming goes back to the lobby and tells the hall.
TEST_F(LoginToTableTest, TheTableIsJoinedAgainAfterALostConnectionAndTheBackgroundAndTheBackKeyLeavesIt) {
    ASSERT_TRUE(launchToLobby());
    RoomSprite* centred = centredCard();
    ASSERT_NE(centred, nullptr);
    tapCard(centred);
    ASSERT_TRUE(pump([] { return table() != nullptr && table()->isActivate(); }));
    GameFishingLayer* t = table();
    eng::RefPtr<GameFishingLayer> keep(t);
    fake::FakeServer& hall = servers.hall();
    ASSERT_EQ(hall.count(40102), 1);
    ASSERT_EQ(hall.count(44046), 1);
    LoadingCircleLayer* spinner = ctr()->getLoadingCircleLayer();

    // The hall drops the connection: the session connects and logs in again, the login reply
    // finds the table open and joins it again (44002), and its snapshot seats me anew.
    hall.closeClients();
    ASSERT_TRUE(pump([&] { return hall.count(44046) == 2; }));
    EXPECT_EQ(hall.count(40102), 2);
    EXPECT_EQ(hall.count(44002), 2);
    NetCmd_JoinTable join;
    join.roomId = static_cast<uint32_t>(ctr()->getGameRoomId());
    join.tableId = static_cast<uint32_t>(ctr()->getGameTableId());
    EXPECT_EQ(hall.last(44002).raw, wire::frameOf(join, servers.player().userId)) << "the table joined before";
    ASSERT_TRUE(pump([&] { return !spinner->isActivate() && t->getMyCannon()->getPlayer() != nullptr; }));
    EXPECT_EQ(table(), t) << "the same table";
    EXPECT_TRUE(t->isActivate());
    EXPECT_FALSE(lobby()->isActivate());

    // To the background: the fish go and the hall connection closes. Back in the foreground the
    // table waits under the spinner until the session has logged in and the scene came again.
    for (int type = 1; type <= 4; ++type) fh_test::addFishKind(type, 1, 90, 60, 120, 80);
    ASSERT_TRUE(pump([&] { return !t->getFishVector().empty(); }));
    app.applicationDidEnterBackground();
    EXPECT_TRUE(t->getFishVector().empty());
    EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isConnected());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(spinner->isActivate());
    EXPECT_EQ(spinner->getInfoL()->getString(), LoadingCircleLayer::kReconnectText);
    ASSERT_TRUE(pump([&] { return hall.count(44046) == 3; }));
    EXPECT_EQ(hall.count(40102), 3);
    EXPECT_EQ(hall.count(44002), 3);
    ASSERT_TRUE(pump([&] { return !spinner->isActivate(); }));
    EXPECT_EQ(table(), t);
    EXPECT_TRUE(t->isActivate());

    // The back key asks; confirming leaves the table for the lobby and tells the hall (44003).
    events()->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
    events()->injectKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
    auto* box = ScreenTest::messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "返回游戏大厅？");
    EXPECT_TRUE(t->isActivate()) << "nothing leaves before the answer";
    events()->injectTap(1, okButtonOfTheBox());
    ASSERT_TRUE(pump([&] { return hall.count(44003) == 1; }));
    EXPECT_EQ(hall.last(44003).raw, wire::frameOf(NetCmd_LeaveTable(), servers.player().userId));
    EXPECT_FALSE(t->isActivate());
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(ctr()->getIsInGameLayer());
    EXPECT_TRUE(lobby()->isActivate());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCalls("playBackgroundMusic").back().path,
              eng::FileUtils::getInstance()->getWritablePath() + "music_chooseRoom.ogg");
    ASSERT_TRUE(pump([] { return ctr()->getLayerByKey(UILK_TipPanel) == nullptr; }, 40));
}

} // namespace
