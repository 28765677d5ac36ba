// The game against servers that break the replies of its road, on loopback sockets: the launched
// game is tapped from its title screen to a table and a shot through the development servers, and
// one reply of the road comes as random bytes, with a bad length field, cut after each of its bytes
// with the connection closed, half sent and then never finished, or not at all. Whatever comes,
// once its time-outs have run the game shows the title, the lobby or the table, with no message box,
// spinner or loading screen left up. Time is the engine's: frames are stepped with the clock
// moved along, so every time-out of the road passes within the bound of a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "fishing/table/GameFishingLayer.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/RoomSprite.h"
#include "minigames/station/StationRoadTest.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/msg/HallIds.h"
#include "net/msg/LoginIds.h"
#include "shell/AppDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PendingPurchases.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/LaunchFixture.h"
#include "support/ScreenTest.h"
#include "support/TempDir.h"
#include "support/Workers.h"
#include "support/devservers/DevHttp.h"

using namespace fh_test;

namespace {

using Side = fake::DevServers::Side;

const char* const kPassword = "start-archive-pw";
// Frames of a tenth of a second: every exchange of the road takes a few, far below its time-outs,
// and the waits for those time-outs take few frames to run.
constexpr int kFrameMs = 100;
// Two minutes of game time: past the longest chain of time-outs on the road (the login server's
// hosts one after the other, the hall login's own time-out, the spinners').
constexpr int kBoundFrames = 120000 / kFrameMs;
// A case is over once the game has stayed settled this long after the broken reply went out.
constexpr int kSettledFrames = 1000 / kFrameMs;

// The replies the road waits for, in its order: those of the login, then of the room after a tap
// on the lobby's card, then the shot's after a touch held on the table.
enum class Stage { kLogin, kRoom, kTable };
struct RoadReply {
    Side side;
    uint16_t id;
    Stage stage;
    const char* name;
};
const RoadReply kRoad[] = {
    {Side::Login, LoginMsg::QuickLogin, Stage::kLogin, "QuickLogin"},
    {Side::Login, LoginMsg::GetOnlineAddr, Stage::kLogin, "HallAddress"},
    {Side::Hall, HallMsg::Login, Stage::kLogin, "HallLogin"},
    {Side::Hall, HallMsg::BackpackList, Stage::kLogin, "BackpackList"},
    {Side::Hall, HallMsg::EnterRoom, Stage::kRoom, "RoomEntry"},
    {Side::Hall, HallMsg::JoinTable, Stage::kRoom, "JoinTable"},
    {Side::Hall, HallMsg::TableSnapshot, Stage::kRoom, "TableSnapshot"},
    {Side::Hall, HallMsg::Shot, Stage::kTable, "Shot"},
};

// How the reply is broken. `length`: the value put in its length field (kLength). `waits`: the
// game is left waiting for the rest, so the case runs to its bound unless it is back at the title.
enum class Break { kGarbage, kLength, kCutAndClosed, kHalfThenSilence, kSilence, kFlood };
struct BreakRow {
    Break how;
    uint32_t length;
    bool waits;
    const char* name;
};
const BreakRow kBreaks[] = {
    {Break::kGarbage, 0, false, "RandomBytes"},
    {Break::kLength, 0, false, "Length0"},
    {Break::kLength, 13, false, "Length13"},
    {Break::kLength, 14, false, "Length14"},
    {Break::kLength, 16384, true, "Length16384"},
    {Break::kLength, 16385, false, "Length16385"},
    {Break::kLength, 0xFFFFFFFF, false, "LengthFFFFFFFF"},
    {Break::kCutAndClosed, 0, false, "EveryPrefixThenClosed"}, // one run per prefix length
    {Break::kHalfThenSilence, 0, true, "HalfThenSilence"},
    {Break::kSilence, 0, true, "Silence"},
    // In place of the reply, more frames of an id nobody knows than a connection takes in a second.
    {Break::kFlood, 0, false, "FloodOfUnknownIds"},
};

// `n` frames of an id no screen knows.
fake::Bytes unknownFrames(int n) {
    fake::Bytes out;
    for (int i = 0; i < n; ++i) {
        const fake::Bytes f = fake::Frame(60001);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

fake::Bytes broken(const fake::Bytes& real, const BreakRow& b, size_t prefix, uint32_t seed) {
    switch (b.how) {
    case Break::kGarbage: return fake::garbage(64, seed);
    case Break::kLength: {
        fake::Bytes out = real;
        for (int i = 0; i < 4 && static_cast<size_t>(i) < out.size(); ++i)
            out[i] = static_cast<uint8_t>(b.length >> (8 * i));
        return out;
    }
    case Break::kCutAndClosed:
        return fake::Bytes(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(std::min(prefix, real.size())));
    case Break::kHalfThenSilence:
        return fake::Bytes(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(real.size() / 2));
    case Break::kSilence: return {};
    case Break::kFlood: return unknownFrames(CDrenakServer::kMaxUntakenPerSecond + 500);
    }
    return {};
}

class HostileServerTest : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {
protected:
    void SetUp() override {
        fh_test::prepareLaunch(device, package, kPassword);
        servers = std::make_unique<fake::DevServers>();
        ASSERT_TRUE(servers->listening());
        Settings::shared()->set("net.loginPort", servers->loginPort());
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The launch's update check fails on a worker thread; the servers' polls give it time.
        ASSERT_TRUE(fake::runFrames([] { return title() && title()->isActivate(); }, 3000));
        eng::Clock::setMillis(1700000000000);
    }
    void TearDown() override {
        if (GameFishingLayer* t = table(); t && t->isActivate()) t->deactivate();
        servers.reset();
        fh_test::closeLaunch();
    }

    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return ctr()->find<TitleLayer>(UILK_TitleLayer); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    static GameFishingLayer* table() { return ctr()->find<GameFishingLayer>(UILK_GameFishingLayer); }
    static bool isOn(int key) { return ctr()->isLayerActive(key); }
    static std::vector<TipPanel*> openBoxes() {
        std::vector<TipPanel*> out;
        for (eng::Node* child : ctr()->getUIScene()->getChildren()) {
            auto* box = dynamic_cast<TipPanel*>(child);
            if (box && box->isActivate()) out.push_back(box);
        }
        return out;
    }
    static bool spinnerUp() { return ctr()->getLoadingCircleLayer() && ctr()->getLoadingCircleLayer()->isActivate(); }

    // The screen the game shows, or what is wrong with it.
    static std::string screen() {
        std::string on;
        if (title() && title()->isActivate()) on += "title ";
        if (lobby() && lobby()->isActivate()) on += "lobby ";
        if (table() && table()->isActivate()) on += "table ";
        if (isOn(UILK_LoadingToGameLayer)) on += "loading-screen ";
        if (!openBoxes().empty()) on += "message-box(" + openBoxes().front()->getText() + ") ";
        if (spinnerUp()) on += "spinner ";
        return on;
    }
    static bool sane() {
        const std::string s = screen();
        return s == "title " || s == "lobby " || s == "table ";
    }
    // A sane screen at rest: the title with every connection gone (its opening logs the sessions
    // out, so it is the end), the lobby with its hall gone or logged in and no room asked for, or
    // the table, where play goes on.
    static bool atTitle() {
        return screen() == "title " && CLoginServer::sharedLoginServer()->getState() == CDrenakServer::kClosed &&
               COnlineServer::sharedOnlineServer()->getState() == CDrenakServer::kClosed;
    }
    static bool atRest() {
        if (!sane()) return false;
        if (title()->isActivate()) return atTitle();
        const COnlineServer* hall = COnlineServer::sharedOnlineServer();
        if (lobby()->isActivate())
            return hall->getState() == CDrenakServer::kClosed ||
                   (hall->isConnected() && !hall->isLoginAwaited() && !ctr()->roomEntry().getIsRoomJoinAsked());
        return true;
    }

    // The reply `r` broken as `b` from now on (cut after `prefix` bytes for the cut breaks).
    void breakReply(const RoadReply& r, const BreakRow& b, size_t prefix) {
        fake::Script& script = servers->server(r.side).on(r.id);
        script.reply([this, r, b, prefix](const fake::Received& request) {
            const fake::Bytes real = fake::DevServers::answerTo(r.side, *servers, request).bytes;
            realSize = real.size();
            return broken(real, b, prefix, r.id);
        });
        if (b.how == Break::kCutAndClosed) script.close();
    }

    // One frame of the game as a player lives it: the servers and the clock move, any message box
    // is confirmed, on the way to a room the lobby's centred card is tapped once it rests, and on
    // the way to a shot a touch is held on the table once it opens.
    void frame(Stage toward) {
        servers->poll(0);
        eng::Clock::advanceMillis(kFrameMs);
        eng::Director::getInstance()->mainLoop(kFrameMs / 1000.0f);
        for (TipPanel* box : openBoxes()) {
            boxesSeen.push_back(box->getText());
            box->okTouched(nullptr);
        }
        if (toward == Stage::kTable && !touchHeld && table() && table()->isActivate()) {
            touchHeld = true;
            eng::Director::getInstance()->getEventDispatcher()->injectTouchBegan(3, eng::Vec2(640, 500));
        }
        if (toward != Stage::kLogin && !cardTapped && lobby() && lobby()->isActivate() && lobby()->getIsRoomIdle()) {
            for (RoomSprite* card : {lobby()->getNewbeeRoom(), lobby()->getBeginnerRoom(), lobby()->getMiddleRoom(),
                                     lobby()->getExpertRoom(), lobby()->getVipRoom()}) {
                if (!card->getIsCanTouch()) continue;
                cardTapped = true;
                eng::Director::getInstance()->getEventDispatcher()->injectTap(2, card->getParent()->convertToWorldSpace(
                                                                                     card->getPosition()));
                break;
            }
        }
    }

    // From the title screen, a tap and the road until the broken reply has gone out and the game
    // has come to rest, or the bound. Returns the frames it took.
    int playRoad(const RoadReply& r, const BreakRow& b) {
        cardTapped = false;
        touchHeld = false;
        fake::FakeServer& server = servers->server(r.side);
        const int asked = server.count(r.id);
        eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
        int quietFrames = 0;
        for (int i = 0; i < kBoundFrames; ++i) {
            frame(r.stage);
            const bool rest = server.count(r.id) > asked && (b.waits ? atTitle() : atRest());
            quietFrames = rest ? quietFrames + 1 : 0;
            if (quietFrames >= kSettledFrames) return i;
        }
        return kBoundFrames;
    }

    // Frames until the lobby is open and its opening requests are answered; false at the bound.
    bool settleInTheLobby() {
        for (int i = 0; i < kBoundFrames; ++i) {
            frame(Stage::kLogin);
            if (lobby() && lobby()->isActivate() && ++settled >= kSettledFrames) return true;
        }
        return false;
    }

    // Back to the title screen, as the lost connection's message box leads there.
    void backToTitle() {
        if (!(title() && title()->isActivate())) ctr()->justShowTitleLayer(nullptr);
        if (touchHeld) eng::Director::getInstance()->getEventDispatcher()->injectTouchEnded(3, eng::Vec2(640, 500));
        for (int i = 0; i < kSettledFrames; ++i) frame(Stage::kLogin);
    }

    fh_test::TempDir device;
    fh_test::TempDir package;
    std::unique_ptr<fake::DevServers> servers;
    AppDelegate app;
    bool cardTapped = false;
    bool touchHeld = false;
    int settled = 0;
    size_t realSize = 0;
    std::vector<std::string> boxesSeen; // the texts of the boxes confirmed, in order
};

TEST_P(HostileServerTest, TheGameEndsOnATitleLobbyOrTableScreen) {
    const RoadReply& r = kRoad[std::get<0>(GetParam())];
    const BreakRow& b = kBreaks[std::get<1>(GetParam())];
    // The cut breaks run once per prefix length of the real reply, one after the other.
    for (size_t prefix = 0; prefix == 0 || (b.how == Break::kCutAndClosed && prefix < realSize); ++prefix) {
        SCOPED_TRACE("cut after " + std::to_string(prefix) + " bytes");
        breakReply(r, b, prefix);
        const int frames = playRoad(r, b);
        ASSERT_GT(servers->server(r.side).count(r.id), 0) << "the road did not reach the reply";
        ASSERT_TRUE(sane()) << "after " << frames << " frames: " << screen();
        if (b.how == Break::kCutAndClosed) backToTitle();
    }
}

// A hall that never answers the room entry and streams frames of an unknown id meanwhile, below
// the flood bound: the player still gets the time-out box within the reply time-out.
TEST_F(HostileServerTest, ASteadyStreamOfUnknownIdsDuringARoomEntryEndsInTheTimeOutBox) {
    fake::FakeServer& hall = servers->server(Side::Hall);
    hall.on(HallMsg::EnterRoom).reply([](const fake::Received&) { return fake::Bytes(); });
    eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
    // The lobby's own requests answered first, and the backpack list the room tap asks for left
    // unanswered too: a frame a screen takes after the entry went out ends the wait.
    ASSERT_TRUE(settleInTheLobby());
    hall.on(HallMsg::BackpackList).reply([](const fake::Received&) { return fake::Bytes(); });
    int askedAt = -1;
    std::string box;
    for (int i = 0; i < kBoundFrames && box.empty(); ++i) {
        frame(Stage::kRoom);
        if (askedAt < 0 && hall.count(HallMsg::EnterRoom) > 0) askedAt = i;
        if (askedAt >= 0 && i % 10 == 0 && hall.openClients() > 0) hall.send(unknownFrames(100));
        if (askedAt >= 0 && !boxesSeen.empty()) box = boxesSeen.front();
        if (askedAt >= 0 && !box.empty()) {
            EXPECT_LE((i - askedAt) * kFrameMs, CDrenakServer::kReplyTimeoutMs + 1000) << box;
        }
    }
    ASSERT_GE(askedAt, 0) << "the road did not reach the room entry";
    EXPECT_NE(box.find("网络连接超时"), std::string::npos) << box << " / " << screen() << " asked at " << askedAt;
}

// A room entry the hall never answers while the backpack list sent with it is answered: that
// taken frame ends the reply wait, and the lobby, which waits for nothing, shows no box and stays
// as it was. A second tap on the room asks again, and this time the table opens.
TEST_F(HostileServerTest, ASilentRoomEntryLeavesTheLobbyReadyForAnotherTap) {
    fake::FakeServer& hall = servers->server(Side::Hall);
    hall.on(HallMsg::EnterRoom).reply([this, asked = 0](const fake::Received& request) mutable {
        return asked++ == 0 ? fake::Bytes() : fake::DevServers::answerTo(Side::Hall, *servers, request).bytes;
    });
    eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
    ASSERT_TRUE(settleInTheLobby());
    int i = 0;
    for (; i < kBoundFrames && hall.count(HallMsg::EnterRoom) == 0; ++i) frame(Stage::kRoom);
    ASSERT_EQ(hall.count(HallMsg::EnterRoom), 1) << "the road did not reach the room entry";
    for (int k = 0; k < static_cast<int>(CDrenakServer::kReplyTimeoutMs / kFrameMs) + 50; ++k) frame(Stage::kRoom);
    EXPECT_TRUE(boxesSeen.empty()) << boxesSeen.front();
    EXPECT_TRUE(atRest()) << screen();
    ASSERT_TRUE(lobby()->isActivate()) << screen();

    cardTapped = false;
    for (i = 0; i < kBoundFrames && !(table() && table()->isActivate()); ++i) frame(Stage::kRoom);
    EXPECT_EQ(hall.count(HallMsg::EnterRoom), 2);
    EXPECT_TRUE(table() && table()->isActivate()) << screen();
}

// A hall request left unanswered, then something more from the hall while the player waits: each
// row names the request, what follows once it is out, and the message box the player must get
// (its OK leads to the title screen). Further hostile sequences of this kind are rows of this table.
TEST_F(HostileServerTest, AnUnansweredRequestAndWhatFollowsEndInTheirBox) {
    struct Row {
        const char* name;
        uint16_t silent;
        Stage stage;
        std::function<void(fake::FakeServer&)> then;
        // The box the player gets, its OK leading to the title; null: no box, the hall reconnects
        // and logs in again behind the spinner and the table goes on.
        const char* box;
    };
    auto flood = [](fake::FakeServer& hall) { hall.send(unknownFrames(CDrenakServer::kMaxUntakenPerSecond + 500)); };
    const Row rows[] = {
        // More unknown frames than a connection takes in a second: the lobby's hall (no
        // auto-reconnect) is cut and the player told at once, long before the reply time-out.
        {"flood after a silent room entry", HallMsg::EnterRoom, Stage::kRoom, flood, TipPanel::kDisconnectText},
        // The same at the table, where the hall reconnects by itself.
        {"flood after a silent shot", HallMsg::Shot, Stage::kTable, flood, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fake::FakeServer& hall = servers->server(Side::Hall);
        // The first request of the row goes unanswered, the later ones (of the rows after it) not.
        hall.on(row.silent).reply([this, asked = 0](const fake::Received& request) mutable {
            return asked++ == 0 ? fake::Bytes() : fake::DevServers::answerTo(Side::Hall, *servers, request).bytes;
        });
        cardTapped = touchHeld = false;
        eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
        int askedAt = -1, endAt = -1, logins = 0;
        for (int i = 0; i < kBoundFrames && endAt < 0; ++i) {
            frame(row.stage);
            if (askedAt < 0 && hall.count(row.silent) > 0) {
                askedAt = i;
                logins = hall.count(HallMsg::Login);
                row.then(hall);
            }
            if (askedAt < 0) continue;
            if (!boxesSeen.empty() || (!row.box && hall.count(HallMsg::Login) > logins && sane())) endAt = i;
        }
        ASSERT_GE(askedAt, 0) << "the road did not reach the request";
        ASSERT_GE(endAt, 0) << screen();
        EXPECT_LT((endAt - askedAt) * kFrameMs, 5000);
        if (row.box) {
            ASSERT_FALSE(boxesSeen.empty());
            EXPECT_EQ(boxesSeen.front(), row.box);
            for (int i = 0; i < kSettledFrames; ++i) frame(Stage::kLogin);
            EXPECT_TRUE(atTitle()) << screen();
        } else {
            EXPECT_TRUE(boxesSeen.empty()) << boxesSeen.front();
            for (int i = 0; i < kSettledFrames; ++i) frame(row.stage);
            EXPECT_EQ(screen(), "table ");
            backToTitle();
        }
        boxesSeen.clear();
    }
}

// A mini-game server that breaks its login or room-entry reply: the player on the road from the
// station to the game's table gets, within the reply time-out, the time-out box (the connection's
// or the room choice's spinner's), whose OK leads to the title; from there the same room is
// tapped again, and with the server answering as ever the game's table opens. Further broken
// mini-game replies are rows of this table.
struct MiniGameBreak {
    const char* name;
    Side side;
    uint16_t id;
    // The broken frame in place of the server's real one.
    fake::Bytes (*broken)(const fake::Bytes& real);
    const char* installedKey;
    TolvaneYiZhanPanel::Game tile;
    int roomsKey;
    const char* roomNode;
    int tableKey;
};

constexpr size_t kHeadSize = NetCmdHead::kSize;
// The first `size` bytes of the real reply as a whole frame, its length field saying so.
fake::Bytes cutTo(const fake::Bytes& real, size_t size) {
    if (real.size() < kHeadSize) return real;
    fake::Bytes out(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(size));
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
    return out;
}
// The header and half the body: the record comes short.
fake::Bytes halfTheBody(const fake::Bytes& real) {
    return cutTo(real, kHeadSize + (real.size() - std::min(real.size(), kHeadSize)) / 2);
}
// The header alone.
fake::Bytes headerAlone(const fake::Bytes& real) { return cutTo(real, kHeadSize); }

const MiniGameBreak kMiniGameBreaks[] = {
    {"BlackJackLoginCut", Side::BlackJack, 44150, halfTheBody, "is_down_BlackJack", TolvaneYiZhanPanel::kBlackJack,
     UILK_BJChooseRoomPanel, "bjRoom1", UILK_BlackJackGameLayer},
    {"BirdsBeastsLoginCut", Side::BirdsBeasts, 44300, halfTheBody, "is_down_FQZS", TolvaneYiZhanPanel::kBirdsBeasts,
     UILK_FQZSChooseRoomPanel, "room1", UILK_FQZSGameLayer},
    {"BlackJackEntryCutToNothing", Side::BlackJack, 44151, headerAlone, "is_down_BlackJack",
     TolvaneYiZhanPanel::kBlackJack, UILK_BJChooseRoomPanel, "bjRoom1", UILK_BlackJackGameLayer},
};

class HostileMiniGameServerTest : public StationRoadTest, public ::testing::WithParamInterface<size_t> {
protected:
    // Frames of a tenth of a second of game time, the servers and the workers in step.
    bool play(const std::function<bool()>& done, int frames) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            finishBackgroundWork();
            eng::Clock::advanceMillis(100);
        });
    }
    // From the open lobby through the station to the row's room choice, and a tap on its room.
    ::testing::AssertionResult tapTheRoom(const MiniGameBreak& row) {
        tapNode(lobby()->getStationBtnSprite(), 7);
        if (!play([] { return station() && station()->isActivate(); }, 100))
            return ::testing::AssertionFailure() << "the station did not open";
        tapNode(station()->getTile(row.tile));
        if (!play([&row] { return ctr()->isLayerActive(row.roomsKey); }, 400))
            return ::testing::AssertionFailure() << "the room choice did not open";
        if (!play([] { return !station()->isActivate(); }, 100))
            return ::testing::AssertionFailure() << "the station stayed open";
        tapNode(find(row.roomNode));
        return ::testing::AssertionSuccess();
    }
};

TEST_P(HostileMiniGameServerTest, EndsInTheTimeOutBoxAndTheRoomCanBeTappedAgain) {
    const MiniGameBreak& row = kMiniGameBreaks[GetParam()];
    ASSERT_TRUE(launchToLobby());
    markInstalled(row.installedKey);
    for (int type = 1; type <= 4; ++type) {
        auto* room = new FQZSRoomCfg();
        room->RoomId = type;
        room->RoomType = type;
        room->RoomBtmLim = type == 1 ? 0 : 10000 * type;
        room->RoomTopLim = -1;
        room->UpperBets = 5000;
        FQZSRoomList::getInstance()->adopt(room);
    }
    fake::FakeServer& game = servers.server(row.side);
    // The first answer comes broken, the later ones whole.
    game.on(row.id).reply([this, &row, answered = 0](const fake::Received& request) mutable {
        const fake::Bytes real = fake::DevServers::answerTo(row.side, servers, request).bytes;
        return answered++ == 0 ? row.broken(real) : real;
    });
    ASSERT_TRUE(tapTheRoom(row));
    ASSERT_TRUE(play([&] { return game.count(row.id) == 1; }, 400)) << "the road did not reach the reply";

    const int64_t brokenAt = eng::Clock::nowMillis();
    auto timeOutBox = [] {
        TipPanel* box = ScreenTest::openBox();
        return box && (box->getText() == LoadingCircleLayer::kTimeOutText ||
                       box->getText() == LoadingCircleLayer::kSpinnerTimeOutText);
    };
    ASSERT_TRUE(play(timeOutBox, static_cast<int>(CDrenakServer::kReplyTimeoutMs / 100 + 50)))
        << (ScreenTest::openBox() ? ScreenTest::openBox()->getText() : "no box");
    EXPECT_LE(eng::Clock::nowMillis() - brokenAt, CDrenakServer::kReplyTimeoutMs + 1000);
    EXPECT_EQ(ctr()->getLayerByKey(row.tableKey), nullptr);
    ScreenTest::openBox()->okTouched(nullptr);

    // The box leads to the title or back to the hall's lobby; from there the same room is tapped
    // again.
    auto inTheLobby = [] {
        return lobby()->isActivate() && COnlineServer::sharedOnlineServer()->isConnected() && !ScreenTest::openBox();
    };
    ASSERT_TRUE(play([&] { return ctr()->isLayerActive(UILK_TitleLayer) || inTheLobby(); }, 100));
    if (ctr()->isLayerActive(UILK_TitleLayer)) {
        play([] { return false; }, 10); // the title settles first
        events()->injectTap(1, eng::Vec2(640, 360));
        ASSERT_TRUE(play(inTheLobby, 600)) << (ScreenTest::openBox() ? ScreenTest::openBox()->getText() : "no box");
    }
    play([] { return false; }, 10);
    ASSERT_TRUE(tapTheRoom(row));
    EXPECT_TRUE(play([&] { return ctr()->isLayerActive(row.tableKey); }, 600))
        << game.count(row.id) << " requests; " << (ScreenTest::openBox() ? ScreenTest::openBox()->getText() : "");
    EXPECT_EQ(game.count(row.id), 2);
}

INSTANTIATE_TEST_SUITE_P(MiniGame, HostileMiniGameServerTest,
                         ::testing::Range<size_t>(0, sizeof kMiniGameBreaks / sizeof kMiniGameBreaks[0]),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(kMiniGameBreaks[info.param].name);
                         });

// A damaged pending-purchase store at launch: the game starts as ever, the store is kept aside and
// every pending purchase still goes to the hall when the lobby opens.
class DamagedStoreAtLaunch : public HostileServerTest {
protected:
    void SetUp() override {
        const std::string value = PendingPurchases::valueOf("{\"developerPayload\":\"5001\"}", "sig");
        const std::string key = PendingPurchases::keyOf(5001, 10001);
        device.write(std::string(PendingPurchases::kCopiesFolder) + "/5001_10001.entry",
                     PendingPurchases::copyText(key, value));
        device.write(PendingPurchases::kFileName,
                     eng::FileUtils::valueMapToXml({{key, eng::Value(value)}}).substr(0, 200));
        HostileServerTest::SetUp();
    }
};

TEST_F(DamagedStoreAtLaunch, ThePendingPurchaseStillGoesOutWhenTheLobbyOpens) {
    fake::FakeServer& hall = servers->server(Side::Hall);
    eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
    for (int i = 0; i < kBoundFrames && hall.count(HallMsg::VerifyReceipt) == 0; ++i) frame(Stage::kLogin);
    ASSERT_EQ(hall.count(HallMsg::VerifyReceipt), 1);
    EXPECT_EQ(hall.last(HallMsg::VerifyReceipt).payload[0], 0x89); // order 5001
    EXPECT_FALSE(device.read(std::string(PendingPurchases::kFileName) + ".bad-1").empty());
    for (int i = 0; i < kSettledFrames * 3; ++i) frame(Stage::kLogin);
    EXPECT_TRUE(sane()) << screen();
}

// A resource server that would fill the device: a pack far larger than the bound, sent with no
// length so that only its bytes tell, and a small pack whose one entry inflates past the bound.
// The launch goes on to the title with what the device has, the download streams to its file
// and stops at the bound, and nothing of the pack is left: no file, no part of one, no entry.
struct PackBreakRow {
    fake::HttpFault fault;
    const char* refusal; // the log line's words
    const char* name;
};
const PackBreakRow kPackBreaks[] = {
    {fake::HttpFault::Huge, "refused: larger than", "OversizePack"},
    {fake::HttpFault::BigEntry, "more than the", "OversizeEntry"},
};

class HostilePackServerTest : public ::testing::TestWithParam<size_t> {
protected:
    void TearDown() override {
        fh_test::closeLaunch();
        http.reset();
    }
    fh_test::TempDir device;
    fh_test::TempDir package;
    std::unique_ptr<fake::DevHttp> http;
};

TEST_P(HostilePackServerTest, TheLaunchGoesOnAndNothingOfThePackStays) {
    const PackBreakRow& row = kPackBreaks[GetParam()];
    constexpr int kBound = 4 << 20;
    fh_test::prepareLaunch(device, package, kPassword);
    fake::DevHttpOptions options;
    options.archivePassword = kPassword;
    options.resourceVersion = 2;
    options.fault = row.fault;
    options.hugeBytes = 3 * kBound;
    http = std::make_unique<fake::DevHttp>(options);
    ASSERT_TRUE(http->listening());
    Settings* s = Settings::shared();
    s->set("update.configServer", http->url(""));
    s->set("update.httpServer", http->url("/rira/"));
    s->set("update.maxPackBytes", kBound);
    AppDelegate app;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    const bool titled = fake::runFrames(
        [] {
            auto* t = UICtr::shareUICtr()->find<TitleLayer>(UILK_TitleLayer);
            return t && t->isActivate();
        },
        3000, [] { fh_test::finishBackgroundWork(); });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(titled) << log;
    EXPECT_NE(log.find(row.refusal), std::string::npos) << log;
    EXPECT_EQ(http->count("/rira/data_androidGP.res"), 1u);
    for (const auto& item : std::filesystem::recursive_directory_iterator(device.path())) {
        const std::string name = item.path().filename().string();
        EXPECT_EQ(name.find("data_androidGP"), std::string::npos) << "left behind: " << item.path();
        if (item.is_regular_file()) {
            EXPECT_LT(item.file_size(), static_cast<uintmax_t>(kBound)) << item.path();
        }
    }
    EXPECT_TRUE(device.read("oversize.bin").empty()) << "the entry past the bound is not unpacked";
}

std::string packCaseName(const ::testing::TestParamInfo<size_t>& info) { return kPackBreaks[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Pack, HostilePackServerTest,
                         ::testing::Range<size_t>(0, sizeof kPackBreaks / sizeof kPackBreaks[0]), packCaseName);

std::string caseName(const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
    return std::string(kRoad[std::get<0>(info.param)].name) + "_" + kBreaks[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Road, HostileServerTest,
                         ::testing::Combine(::testing::Range<size_t>(0, sizeof kRoad / sizeof kRoad[0]),
                                            ::testing::Range<size_t>(0, sizeof kBreaks / sizeof kBreaks[0])),
                         caseName);

} // namespace
