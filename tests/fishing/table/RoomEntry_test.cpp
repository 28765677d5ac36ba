// Room entry on loopback against the development hall server: the room entry reply leads to the
// join, the loading screen's steps, the snapshot and a table with two seated players; then a held
// touch fires, a hit is reported and the catch pays at my seat.
#include "support/DevServers.h"
#include "support/EngineFixture.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/RoomEntry.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <gtest/gtest.h>

using namespace fh_test;

namespace {

class RoomEntryTest : public fh_test::EngineTest {
protected:
    void SetUp() override {
        installGameScreens();
        fh_test::EngineTest::SetUp();
        eng::Clock::setMillis(1700000000000);
        CConfigDataMgr::resetAll();
        UICtr* ctr = UICtr::shareUICtr();
        ctr->setScreenSize();
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(servers.player().userId));
        me->setGameGold(static_cast<int>(servers.player().gold));
        me->getCannonTypeList().assign({CANNON_NORMAL});
        director->getRunningScene()->addChild(ctr->getUIScene());
        // The loading screen sits under key 6 for the whole run, hidden after start-up.
        LoadingToGameLayer* screen = LoadingToGameLayer::create();
        ASSERT_NE(screen, nullptr);
        ctr->getUIScene()->addChild(screen);
        screen->deactivate();
        ctr->insertLayerToMap(UILK_LoadingToGameLayer, screen);
        hall = COnlineServer::sharedOnlineServer();
        hall->addMessageDelegate(ctr);
        ASSERT_TRUE(connectHall());
    }
    // Connects the hall; the controller hears its connection events from then on (it would log
    // in on the connection itself).
    bool connectHall() {
        hall->setOnlineDelg(nullptr);
        const size_t accepted = servers.hall().accepted();
        hall->connect("127.0.0.1", servers.hallPort(), false);
        const bool up = pump([&] { return hall->isConnected() && servers.hall().accepted() == accepted + 1; });
        hall->setOnlineDelg(UICtr::shareUICtr());
        return up;
    }
    void TearDown() override {
        if (GameFishingLayer* t = table(); t && t->isActivate()) t->deactivate();
        COnlineServer::destroyInstance();
        CConfigDataMgr::resetAll();
        fh_test::EngineTest::TearDown();
        eng::Clock::useRealTime();
    }
    bool pump(const std::function<bool()>& done, int frames = 400) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            hall->updateOnlineEvent();
        });
    }
    // The lobby's room button: the room entry request.
    void enterRoom() { hall->sendOnlineRecord(NetCmd_EnterRoom()); }
    static LoadingToGameLayer* loading() {
        return UICtr::shareUICtr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    }
    static GameFishingLayer* table() { return UICtr::shareUICtr()->find<GameFishingLayer>(UILK_GameFishingLayer); }

    fake::DevServers servers;
    COnlineServer* hall = nullptr;
};

TEST_F(RoomEntryTest, EnteringARoomBuildsTheTableAndAShotIsCaught) {
    enterRoom();
    ASSERT_TRUE(pump([&] { return servers.hall().count(44002) == 1; }));
    EXPECT_EQ(requestOf<NetCmd_JoinTable>(servers.hall().last(44002)).roomId, 1u); // the room of the entry reply
    EXPECT_EQ(table(), nullptr);
    // The join reply shows the loading screen, which loads the table's textures and then its
    // sounds step by step; the snapshot is asked for after the last step.
    ASSERT_TRUE(pump([&] { return loading()->getJoinStep() > 15; }, 1200));
    EXPECT_TRUE(loading()->isActivate());
    EXPECT_EQ(servers.hall().count(44046), 0);
    ASSERT_TRUE(pump([&] { return table() != nullptr; }, 1200));
    EXPECT_FALSE(loading()->isActivate());
    GameFishingLayer* t = table();
    EXPECT_TRUE(t->isActivate());
    EXPECT_EQ(t->getRoomType(), 1);
    EXPECT_EQ(static_cast<int>(t->getMyPostion()), 3);
    CannonSprite* mine = t->getCannonByPos(3);
    CannonSprite* other = t->getCannonByPos(4);
    ASSERT_NE(mine->getPlayer(), nullptr);
    ASSERT_NE(other->getPlayer(), nullptr);
    EXPECT_EQ(other->getPlayer()->getNickName(), "neighbour");
    EXPECT_FALSE(t->getCannonByPos(1)->isHavePlayer());

    // A held touch fires at its interval.
    eng::EventDispatcher* events = director->getEventDispatcher();
    events->injectTouchBegan(1, {640, 500});
    ASSERT_TRUE(pump([&] { return servers.hall().count(44004) >= 2; }));
    events->injectTouchEnded(1, {640, 500});

    // A bullet on a fish is reported and the catch reply removes the fish and pays my seat.
    t->setIsCrashCheckOn(false);
    mine->clearBullets();
    fh_test::addFishKind(5, 2, 60, 40, 100, 60);
    FishSprite* fish = FishSprite::createFish(5, 0, 4242);
    ASSERT_NE(fish, nullptr);
    fish->setPosition({700, 400});
    t->addFish(fish);
    BulletSprite* b = BulletSprite::createBullet(10, static_cast<PlayerPos>(3), BARREL_TWO, CANNON_NORMAL, 1);
    b->setID(99);
    b->setPosition({700, 400});
    t->addChild(b, 5);
    mine->getBullets().insert(99, b);
    t->setIsCrashCheckOn(true);
    const int goldBefore = Player::currentPlayer()->getGameGold();
    t->checkCrash(0);
    ASSERT_TRUE(pump([&] { return servers.hall().count(44005) == 1; }));
    ASSERT_TRUE(pump([&] { return t->getFishById(4242) == nullptr; }));
    EXPECT_TRUE(
        pump([&] { return Player::currentPlayer()->getGameGold() == static_cast<int>(servers.player().gold); }));
    EXPECT_GT(Player::currentPlayer()->getGameGold(), goldBefore - 100);

    // Leaving the table sends 44003 and unregisters it.
    t->leftGameLayer();
    EXPECT_EQ(table(), nullptr);
    EXPECT_TRUE(pump([&] { return servers.hall().count(44003) == 1; }));
}

// A hall login accepted while a table is open (the session logged in again by itself) changes
// nothing of the player or the music and joins the table again: an ordinary table by the join
// request, whose reply asks for the snapshot that seats everyone anew; a match table by the match
// join carrying the reply's last byte.
TEST_F(RoomEntryTest, AHallLoginAtAnOpenTableJoinsItAgain) {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setGameRoomId(1);
    ctr->setGameTableId(1);
    ctr->afterLoadGLS();
    ASSERT_TRUE(pump([&] { return table() != nullptr; }));
    GameFishingLayer* t = table();
    const int gold = Player::currentPlayer()->getGameGold();
    auto loginAgain = [&](uint8_t rejoinValue) {
        NetCmd_OnlineLoginReply reply;
        reply.gold = 1;
        reply.nickName = "someone else";
        reply.rejoinValue = rejoinValue;
        const fake::Bytes all = wire::frameOf(reply, servers.player().userId);
        MsgParam m{servers.player().userId, 0, all.data() + 14, static_cast<int>(all.size() - 14), hall};
        eng::AudioEngine::getInstance()->clearCalls();
        ctr->onOnlineLoginSuccess(hall, m);
        EXPECT_TRUE(eng::AudioEngine::getInstance()->getCalls("playBackgroundMusic").empty());
        EXPECT_EQ(Player::currentPlayer()->getGameGold(), gold);
    };

    loginAgain(0);
    ASSERT_TRUE(pump([&] { return servers.hall().count(44046) == 2; }));
    EXPECT_EQ(servers.hall().count(44002), 1);
    NetCmd_JoinTable join;
    join.roomId = 1;
    join.tableId = 1;
    EXPECT_EQ(servers.hall().last(44002).raw, wire::frameOf(join, servers.player().userId));
    ASSERT_TRUE(pump([&] { return t->getCannonByPos(4)->isHavePlayer(); }));
    EXPECT_EQ(table(), t);
    EXPECT_TRUE(t->isActivate());

    t->setRoomType(21);
    loginAgain(5);
    ASSERT_TRUE(pump([&] { return servers.hall().count(46007) == 1; }));
    EXPECT_EQ(servers.hall().last(46007).payload, fake::Bytes{5});
    EXPECT_EQ(servers.hall().count(44002), 1);
    EXPECT_TRUE(t->isActivate());
}

// A finger held on the table while the hall logs in again and the table is joined anew: the
// snapshot stops the firing of before and the held touch starts it again; lifted, it stops.
TEST_F(RoomEntryTest, AHeldTouchFiresAgainAfterTheSnapshotOfATableJoinedAgain) {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setGameRoomId(1);
    ctr->setGameTableId(1);
    ctr->afterLoadGLS();
    ASSERT_TRUE(pump([&] { return table() != nullptr; }));
    eng::EventDispatcher* events = director->getEventDispatcher();
    events->injectTouchBegan(1, {640, 500});
    ASSERT_TRUE(pump([&] { return servers.hall().count(44004) >= 2; }));

    NetCmd_OnlineLoginReply reply;
    const fake::Bytes all = wire::frameOf(reply, servers.player().userId);
    MsgParam m{servers.player().userId, 0, all.data() + 14, static_cast<int>(all.size() - 14), hall};
    ctr->onOnlineLoginSuccess(hall, m);
    ASSERT_TRUE(pump([&] { return servers.hall().count(44046) == 2; }));
    ASSERT_TRUE(pump([&] { return table()->getCannonByPos(4)->isHavePlayer(); }));
    const int shots = servers.hall().count(44004);
    EXPECT_TRUE(pump([&] { return servers.hall().count(44004) >= shots + 2; })) << "the held touch fires again";

    events->injectTouchEnded(1, {640, 500});
    pump([] { return false; }, 20);
    const int afterLift = servers.hall().count(44004);
    pump([] { return false; }, 80);
    EXPECT_EQ(servers.hall().count(44004), afterLift);
}

TEST_F(RoomEntryTest, ASnapshotNobodyAskedForBuildsNoTable) {
    NetCmd_TableSnapshotReply snap;
    snap.roomId = 1;
    snap.mySeat = 3;
    snap.cannonLevel = 10;
    snap.tableId = 1;
    snap.itemLevel = 1;
    snap.alive = {0, 0};
    const fake::Bytes all = wire::frameOf(snap);
    MsgParam m{servers.player().userId, 0, all.data() + 14, static_cast<int>(all.size() - 14), hall};
    EXPECT_TRUE(UICtr::shareUICtr()->onMessage(44046, m));
    EXPECT_EQ(table(), nullptr);
}

// The player's own info reply refreshes gold, diamonds and user type but is left to the profile
// and rankings screens behind the controller; one too short for those fields changes nothing.
TEST_F(RoomEntryTest, MyInfoReplyRefreshesThePlayerAndIsNeverConsumed) {
    Player* me = Player::currentPlayer();
    me->setGameGold(5);
    me->setDimondNum(6);
    me->setUserType(0);
    auto info = [&](int bodyBytes) {
        NetCmd_GetMyInfoReply reply;
        reply.head.userType = 2;
        reply.head.gold = 123456;
        reply.head.diamonds = 789;
        fake::Bytes all = wire::frameOf(reply);
        all.resize(static_cast<size_t>(14 + bodyBytes));
        return all;
    };
    const fake::Bytes shortOne = info(141);
    MsgParam cut{servers.player().userId, 0, shortOne.data() + 14, 141, hall};
    EXPECT_FALSE(UICtr::shareUICtr()->onMessage(44010, cut));
    EXPECT_EQ(me->getGameGold(), 5);
    const fake::Bytes whole = info(142);
    MsgParam m{servers.player().userId, 0, whole.data() + 14, 142, hall};
    EXPECT_FALSE(UICtr::shareUICtr()->onMessage(44010, m));
    EXPECT_EQ(me->getGameGold(), 123456);
    EXPECT_EQ(me->getDimondNum(), 789);
    EXPECT_EQ(me->getUserType(), 2);
}

// A join reply whose body cannot hold the two bullet counts is dropped: no loading starts.
// The room-loading screen never stays up for good: a snapshot that never comes ends after the reply
// time-out, a lost hall or a cut snapshot at once; each leads back to the lobby with its text.
TEST_F(RoomEntryTest, ASnapshotThatIsLostOrCutLeadsBackToTheLobby) {
    struct Case {
        const char* what;
        std::function<void()> answer; // how the hall answers the snapshot request
        float secondsToWait;          // engine time until the lobby must be back
    };
    // A snapshot of my seat and one other player (80 bytes), cut after n of them.
    const auto cut = [this](size_t n) {
        return [this, n] {
            NetCmd_TableSnapshotReply snap;
            snap.mySeat = 3;
            snap.seats.resize(1);
            snap.seats[0].seat = 4;
            snap.alive = {0, 0};
            fake::Bytes frame = wire::frameOf(snap);
            frame.resize(14 + n);
            frame[0] = static_cast<uint8_t>(frame.size());
            servers.hall().on(44046).reply(frame);
        };
    };
    const Case cases[] = {
        {"silence", [this] { servers.hall().on(44046).reply(fake::Bytes()); }, RoomEntry::kSnapshotWaitSeconds + 1},
        {"the hall closes", [this] { servers.hall().on(44046).close(); }, 1},
        {"no body", cut(0), 1},
        {"one byte", cut(1), 1},
        {"forty bytes", cut(40), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!hall->isConnected()) {
            ASSERT_TRUE(connectHall());
        }
        c.answer();
        enterRoom();
        ASSERT_TRUE(pump([&] { return loading()->isActivate(); }));
        ASSERT_TRUE(pump([&] { return servers.hall().count(44046) > 0; }, 1200));
        const int frames = static_cast<int>(c.secondsToWait * 40);
        ASSERT_TRUE(pump([&] { return !loading()->isActivate(); }, frames + 40)) << "the loading screen stays up";
        EXPECT_FALSE(UICtr::shareUICtr()->getIsRoomJoinAsked());
        EXPECT_EQ(table(), nullptr);
        auto* lobby = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer);
        if (lobby) {
            EXPECT_TRUE(lobby->isActivate());
        }
        TipPanel* box = ScreenTest::messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getText(), "加入房间失败，请重新选择。");
        box->deactivate();
        servers.hall().clearReceived();
    }
}

// Room-entry replies cut anywhere are consumed and lead nowhere: no join, no loading, no table.
TEST_F(RoomEntryTest, RoomEntryRepliesCutShortAreConsumedAndStartNothing) {
    auto cutEverywhere = [&](auto rec) {
        using Record = decltype(rec);
        fh_test::fill(rec);
        const fake::Bytes body = fh_test::bodyOf(rec);
        wire::Size size;
        rec.fields(size);
        const size_t whole = size.hasOpenTail ? size.fixedPrefix : body.size(); // before the alive-fish list
        for (size_t n = 1; n < whole; ++n) {
            MsgParam m{servers.player().userId, 0, body.data(), static_cast<int>(n), hall};
            EXPECT_TRUE(UICtr::shareUICtr()->onMessage(Record::kId, m)) << Record::kId << " cut to " << n;
        }
    };
    cutEverywhere(NetCmd_EnterRoomReply());
    cutEverywhere(NetCmd_JoinTableReply());
    UICtr::shareUICtr()->afterLoadGLS(); // a snapshot is awaited
    cutEverywhere(NetCmd_TableSnapshotReply());
    EXPECT_FALSE(loading()->isActivate());
    EXPECT_EQ(table(), nullptr);
    pump([] { return false; }, 20);
    EXPECT_EQ(servers.hall().count(44002), 0);
}

TEST_F(RoomEntryTest, AJoinReplyTooShortStartsNoLoading) {
    fake::Frame f(44002);
    f.u32(100);
    const fake::Bytes all = f.build();
    MsgParam m{servers.player().userId, 0, all.data() + 14, static_cast<int>(all.size() - 14), hall};
    EXPECT_TRUE(UICtr::shareUICtr()->onMessage(44002, m));
    EXPECT_FALSE(loading()->isActivate());
    EXPECT_TRUE(loading()->getJoinList().empty());
}

} // namespace
