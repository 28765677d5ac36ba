// The whole road on loopback sockets, as a player walks it: launch, the title tap and the login
// through the development servers, the lobby, a tap on the centred room card, the room entry and
// the fishing table, and a held touch that fires.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "net/BlackJackOnline.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "shell/AppDelegate.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/LaunchFixture.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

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
        eng::Director::destroyInstance();
        eng::UserDefault::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::Clock::useRealTime();
        CConfigDataMgr::resetAll();
        CLoginServer::destroyInstance();
        COnlineServer::destroyInstance();
        BlackJackOnline::destroyInstance();
        SLWHOnline::destroyInstance();
        FQZSOnline::destroyInstance();
        SGJOnline::destroyInstance();
    }

    // Frames until `done`, with the servers' scheduled pushes run; each frame gives the HTTP
    // worker of the update check a moment, as the launch needs.
    bool pump(const std::function<bool()>& done, int frames = 3000) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return dynamic_cast<TitleLayer*>(ctr()->getLayerByKey(UILK_TitleLayer)); }
    static ChooseRoomLayer* lobby() { return dynamic_cast<ChooseRoomLayer*>(ctr()->getLayerByKey(UILK_ChooseRoomLayer)); }
    static GameFishingLayer* table() {
        return dynamic_cast<GameFishingLayer*>(ctr()->getLayerByKey(UILK_GameFishingLayer));
    }
    static eng::EventDispatcher* events() { return eng::Director::getInstance()->getEventDispatcher(); }

    fake::DevServers servers;
    fh_test::TempDir device;
    fh_test::TempDir package;
    AppDelegate app;
};

TEST_F(LoginToTableTest, FromLaunchAndLoginThroughTheLobbyToAShotAtTheTable) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
    events()->injectTap(1, eng::Vec2(640, 360));
    // The lobby opens; the last request after the login is the sign-in state.
    ASSERT_TRUE(pump([&] {
        return lobby() && lobby()->isActivate() && lobby()->getIsRoomIdle() && servers.hall().count(44107) == 1;
    }));

    // The centred card is the only touchable one; a tap on it asks for a seat in its room.
    RoomSprite* centred = nullptr;
    for (RoomSprite* card : {lobby()->getNewbeeRoom(), lobby()->getBeginnerRoom(), lobby()->getMiddleRoom(),
                             lobby()->getExpertRoom(), lobby()->getVipRoom()}) {
        if (card->getIsCanTouch()) {
            EXPECT_EQ(centred, nullptr);
            centred = card;
        }
    }
    ASSERT_NE(centred, nullptr);
    const size_t before = servers.hall().receivedIds().size();
    events()->injectTap(1, centred->getParent()->convertToWorldSpace(centred->getPosition()));
    ASSERT_TRUE(pump([&] { return servers.hall().count(44063) == 1; }));
    const std::vector<uint16_t> ids = servers.hall().receivedIds();
    ASSERT_GE(ids.size(), before + 2);
    EXPECT_EQ(ids[before], 44100);
    EXPECT_EQ(ids[before + 1], 44063);
    const fake::Received entry = servers.hall().last(44063);
    EXPECT_EQ(entry.raw, fake::Frame(44063).user(servers.player().userId).u16(centred->getEnterKind()).u16(0).build());

    // The reply joins the table; the loading steps end in the snapshot and the table.
    ASSERT_TRUE(pump([] { return table() != nullptr && table()->isActivate(); }));
    EXPECT_EQ(servers.hall().count(44002), 1);
    EXPECT_EQ(servers.hall().count(44046), 1);
    EXPECT_FALSE(lobby()->isActivate());
    GameFishingLayer* t = table();
    ASSERT_NE(t->getCannonByPos(t->getMyPostion())->getPlayer(), nullptr);

    // The backpack list does not rebuild the player's cannon list yet: the normal cannon, which
    // every player owns, is put there by hand so that the seat may fire.
    Player::currentPlayer()->getCannonTypeList().assign({CANNON_NORMAL});
    // A held touch on the table fires at its interval.
    events()->injectTouchBegan(2, eng::Vec2(640, 500));
    ASSERT_TRUE(pump([&] { return servers.hall().count(44004) >= 2; }, 400));
    events()->injectTouchEnded(2, eng::Vec2(640, 500));
    EXPECT_EQ(servers.hall().last(44004).userId, servers.player().userId);
}

} // namespace
