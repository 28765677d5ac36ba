// The game-server sessions: login records byte for byte, the pending frame, the login time-out,
// auto-relogin and the shared request builders, against a fake game server.
#include "net/COnlineServer.h"

#include "NetFixture.h"
#include "data/Player.h"
#include "net/BlackJackOnline.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/MiniGameMsgs.h"

#include <cstring>

using namespace fh_test;

namespace {

// Stands in for the UI controller on the hall session.
class HallUi : public COnlineServerDelg {
public:
    void onOnlineLoginFailed(COnlineServer*, int status) override {
        events.push_back("login-failed:" + std::to_string(status));
    }
    void onOnlineLoginSuccess(COnlineServer*, MsgParam& reply) override {
        events.push_back("login-ok:" + std::to_string(reply.payloadLen));
    }
    void onOnlineLoginOuttime(COnlineServer*) override { events.push_back("login-outtime"); }
    void onConnectFailed(CDrenakServer*) override { events.push_back("failed"); }
    void onConnectSuccess(CDrenakServer*) override { events.push_back("success"); }
    void onConnectOuttime(CDrenakServer*) override { events.push_back("outtime"); }
    void onMessageOuttime(CDrenakServer*) override { events.push_back("reply-outtime"); }
    void onConnectLost(CDrenakServer*, E_ConnectLostReason) override { events.push_back("lost"); }

    std::vector<std::string> events;
};

const char kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kVersion = (1 << 20) + (2 << 10) + 3;

// The login record as the server must receive it, written out field by field.
std::vector<uint8_t> expectedLogin(uint16_t id, uint32_t user, const std::string& device, bool hall,
                                   const std::string& mac, const std::string& adid) {
    std::vector<uint8_t> r(168, 0);
    auto u16 = [&](size_t at, uint16_t v) {
        r[at] = v & 0xFF;
        r[at + 1] = v >> 8;
    };
    auto u32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) r[at + i] = (v >> (8 * i)) & 0xFF;
    };
    auto text = [&](size_t at, size_t size, const std::string& s) {
        std::memcpy(&r[at], s.data(), std::min(size, s.size()));
    };
    u32(0, 168);
    u16(4, id);
    u32(6, user);
    std::memcpy(&r[14], kKey, 16);
    text(30, 64, device);
    u16(95, 118);
    r[97] = hall ? 0 : 1;
    r[98] = 2;
    r[99] = hall ? 2 : 1;
    u32(100, kVersion);
    if (hall) {
        text(104, 32, mac);
        text(136, 32, adid);
    }
    return r;
}

class SessionTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        hall()->setOnlineDelg(&ui);
    }
    void TearDown() override {
        COnlineServer::destroyInstance();
        BlackJackOnline::destroyInstance();
        SLWHOnline::destroyInstance();
        FQZSOnline::destroyInstance();
        SGJOnline::destroyInstance();
        NetFixture::TearDown();
    }
    static COnlineServer* hall() { return COnlineServer::sharedOnlineServer(); }
    bool framesUntil(const std::function<bool()>& done, OnlineSession* s = hall()) {
        return fake::runFrames(done, 400, [s] { s->updateOnlineEvent(); });
    }
    void frames(int n, OnlineSession* s = hall()) {
        fake::stepFrames(n, [s] { s->updateOnlineEvent(); });
    }
    bool connectHall() {
        const size_t accepted = server.accepted();
        hall()->connect("127.0.0.1", server.port(), false);
        return framesUntil([&] { return hall()->isConnected() && server.accepted() == accepted + 1; });
    }
    void login(bool autoRelogin = false) {
        hall()->loginOnlineServer(123456, kKey, "dev", 118, 2, kVersion, "mac", "adid", "serial", autoRelogin);
    }
    // Logs the hall in, then takes the server away: the connection is down and cannot come back.
    bool loggedInThenDown() {
        server.on(40102).reply(wire::frameOf(NetCmd_OnlineLoginReply()));
        if (!connectHall()) return false;
        login();
        if (!framesUntil([&] { return ui.events.size() == 2; })) return false; // success, login-ok
        server.closeClients();
        server.setListening(false);
        return framesUntil([&] { return !hall()->isConnected(); });
    }
    static void sendFrame(OnlineSession* s, const fake::Bytes& frame) {
        s->sendOnlineMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), true);
    }

    fake::FakeServer server;
    HallUi ui;
};

TEST_F(SessionTest, HallLoginRecordIsSentByteForByte) {
    ASSERT_TRUE(connectHall());
    const std::string device70(70, 'D'); // longer than its 64-byte field
    hall()->loginOnlineServer(123456, kKey, device70, 118, 2, kVersion, "00:11:22:33:44:55", std::string(40, 'A'),
                              "SERIAL", false);
    ASSERT_TRUE(framesUntil([&] { return server.count(40102) == 1; }));
    EXPECT_EQ(server.last(40102).raw,
              expectedLogin(40102, 123456, device70, true, "00:11:22:33:44:55", std::string(40, 'A')));
}

template <class Session, class LoginDelg>
struct MiniUi : LoginDelg, CDrenakServerDelg {
    void onOnlineLoginSuccess(Session* s, MsgParam&) override { succeeded = s; }
    Session* succeeded = nullptr;
};

template <class Session, class LoginDelg>
void checkMiniGameLogin(fake::FakeServer& server, uint16_t id) {
    SCOPED_TRACE(id);
    Session* s = Session::getInstance();
    MiniUi<Session, LoginDelg> ui;
    s->setLoginDelg(&ui);
    s->setConnectDelg(&ui);
    s->connect("127.0.0.1", server.port(), false);
    server.on(id).reply(wire::frameOf(id, NetCmd_GameLoginReply()));
    const auto step = [s] { s->updateOnlineEvent(); };
    ASSERT_TRUE(fake::runFrames([&] { return s->isConnected(); }, 400, step));
    s->loginOnlineServer(654321, kKey, "device-id", 118, 2, kVersion, "", false);
    ASSERT_TRUE(fake::runFrames([&] { return ui.succeeded != nullptr; }, 400, step));
    EXPECT_EQ(ui.succeeded, s);
    EXPECT_EQ(s->getGameId(), Session::kGameId);
    EXPECT_EQ(server.last(id).raw, expectedLogin(id, 654321, "device-id", false, "", ""));
    s->setLoginDelg(nullptr);
    s->setConnectDelg(nullptr);
    s->closeConnect();
}

TEST_F(SessionTest, MiniGameLoginRecordsAreSentByteForByte) {
    checkMiniGameLogin<BlackJackOnline, BlackJackOnlineDelg>(server, 44150);
    checkMiniGameLogin<SLWHOnline, SLWHOnlineDelg>(server, 44200);
    checkMiniGameLogin<FQZSOnline, FQZSOnlineDelg>(server, 44300);
    checkMiniGameLogin<SGJOnline, SGJOnlineDelg>(server, 44400);
}

TEST_F(SessionTest, LoginRepliesReachTheLoginDelegate) {
    const fake::Bytes whole = wire::frameOf(NetCmd_OnlineLoginReply());
    fake::Bytes cut = whole;
    cut.resize(14 + 40);
    cut[0] = static_cast<uint8_t>(cut.size());
    cut[1] = 0;
    struct Case {
        const char* what;
        fake::Bytes reply;
        std::vector<std::string> events; // after the answer and the 30 s of the reply time-out
        std::vector<std::string> later;  // what the login's own time-out adds 10 s later
        bool answered;                   // the login's time-out stopped
    };
    const std::string ok = "login-ok:" + std::to_string(whole.size() - 14);
    const Case cases[] = {
        {"accepted", whole, {ok}, {ok}, true},
        {"refused", fake::Frame(40102).status(9004), {"login-failed:9004"}, {"login-failed:9004"}, true},
        // No answer at all: the reply wait runs on to its time-out, as if nothing came, and so
        // does the login's.
        {"accepted without a body", fake::Frame(40102), {"reply-outtime"}, {"reply-outtime", "login-outtime"}, false},
        {"accepted, cut short", cut, {"reply-outtime"}, {"reply-outtime", "login-outtime"}, false},
    };
    ASSERT_TRUE(connectHall());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.events.clear();
        server.on(40102).reply(c.reply);
        const int before = server.count(40102);
        login();
        ASSERT_TRUE(framesUntil([&] { return server.count(40102) == before + 1; }));
        frames(10);
        EXPECT_EQ(!hall()->isLoginAwaited(), c.answered);
        eng::Clock::advanceMillis(30001);
        frames(2);
        EXPECT_EQ(ui.events, c.events);
        eng::Clock::advanceMillis(10000);
        frames(2);
        EXPECT_EQ(ui.events, c.later);
    }
}

TEST_F(SessionTest, MissingLoginReplyTimesOutAfter40s) {
    Recorder screen;
    screen.consume = true;
    hall()->addMessageDelegate(&screen);
    ASSERT_TRUE(connectHall());
    ui.events.clear();
    login();
    ASSERT_TRUE(framesUntil([&] { return server.count(40102) == 1; }));
    // Frames of other ids that a screen takes keep the connection's own 30 s reply timer quiet,
    // not the login's.
    eng::Clock::advanceMillis(25000);
    server.send(fake::Frame(1));
    ASSERT_TRUE(framesUntil([&] { return screen.ids.size() == 1; }));
    eng::Clock::advanceMillis(15000);
    frames(2);
    EXPECT_TRUE(ui.events.empty());
    eng::Clock::advanceMillis(1);
    frames(2);
    EXPECT_EQ(ui.events, std::vector<std::string>{"login-outtime"});
    eng::Clock::advanceMillis(50000);
    frames(2);
    EXPECT_EQ(ui.events, std::vector<std::string>{"login-outtime"});
    hall()->removeMessageDelegate(&screen);
}

// A session closed while its login is awaited awaits nothing: its time-out does not tell the player
// a second time after whatever closed it.
TEST_F(SessionTest, ClosingASessionEndsItsLoginWait) {
    ASSERT_TRUE(connectHall());
    ui.events.clear();
    login();
    ASSERT_TRUE(framesUntil([&] { return server.count(40102) == 1; }));
    ASSERT_TRUE(hall()->isLoginAwaited());
    hall()->closeConnect();
    EXPECT_FALSE(hall()->isLoginAwaited());
    eng::Clock::advanceMillis(40001);
    frames(2);
    EXPECT_TRUE(ui.events.empty());
}

TEST_F(SessionTest, FrameSentWhileDownGoesOutOnceAfterTheNextLogin) {
    ASSERT_TRUE(loggedInThenDown());
    ui.events.clear();

    // Each send while down queues the frame behind the others and tries to reconnect at once
    // (refused here); one too long to keep is lost.
    sendFrame(hall(), fake::Frame(44004).u32(1));
    sendFrame(hall(), fake::Frame(44005).u32(2));
    sendFrame(hall(), fake::Frame(44006).zeros(8193 - 14));
    frames(5);
    EXPECT_EQ(hall()->getPendingCount(), 2u);
    EXPECT_EQ(hall()->getPendingLength(), 36);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"failed", "failed"}));

    // Back up: the next connection logs in by itself, and the kept frames follow the success in
    // their order.
    ui.events.clear();
    server.setListening(true);
    hall()->reconnect();
    ASSERT_TRUE(framesUntil([&] { return server.count(44005) == 1; }));
    frames(10);
    EXPECT_EQ(server.receivedIds(), (std::vector<uint16_t>{40102, 40102, 44004, 44005}));
    EXPECT_EQ(hall()->getPendingLength(), 0);
    EXPECT_EQ(ui.events, std::vector<std::string>{"login-ok:148"});

    // The next login goes out alone: the frame was sent once.
    hall()->reLoginOnlineServer();
    ASSERT_TRUE(framesUntil([&] { return server.count(40102) == 3; }));
    frames(10);
    EXPECT_EQ(server.count(44005), 1);
}

// A table firing with its connection down refuses frames by the hundred: one line a second says
// how many, instead of a line for each.
TEST_F(SessionTest, RefusedFramesAreLoggedOnceASecondWithTheirCount) {
    ASSERT_TRUE(loggedInThenDown());
    auto refusedLines = [&] {
        std::vector<std::string> out;
        for (const std::string& l : logLines) {
            if (l.find("frames already wait for the connection") != std::string::npos) out.push_back(l);
        }
        return out;
    };
    for (uint32_t i = 0; i < 216; ++i) sendFrame(hall(), fake::Frame(44005).u32(i)); // 200 refused
    EXPECT_EQ(refusedLines(), std::vector<std::string>{"message 44005 refused: 16 frames already wait for the "
                                                       "connection (1 refused since the last such line)"});
    eng::Clock::setMillis(kStart + 1000);
    sendFrame(hall(), fake::Frame(44005).u32(999));
    ASSERT_EQ(refusedLines().size(), 2u);
    EXPECT_EQ(
        refusedLines()[1],
        "message 44005 refused: 16 frames already wait for the connection (200 refused since the last such line)");
    EXPECT_EQ(hall()->getPendingCount(), 16u);
}

// At most 16 frames wait: a 17th refuses the oldest; a frame whose wait timed out is dropped
// from among them; the rest go out in their order.
TEST_F(SessionTest, AtMostSixteenFramesWaitAndTheOldestIsRefused) {
    ASSERT_TRUE(loggedInThenDown());
    for (uint32_t i = 0; i < 17; ++i) sendFrame(hall(), fake::Frame(static_cast<uint16_t>(44200 + i)).u32(i));
    EXPECT_EQ(hall()->getPendingCount(), 16u);
    EXPECT_TRUE(hall()->dropPendingFrame(44205));
    EXPECT_FALSE(hall()->dropPendingFrame(44200)); // refused already
    EXPECT_EQ(hall()->getPendingCount(), 15u);

    server.setListening(true);
    hall()->reconnect();
    ASSERT_TRUE(framesUntil([&] { return server.count(44216) == 1; }));
    frames(10);
    std::vector<uint16_t> expected = {40102, 40102};
    for (uint16_t id = 44201; id <= 44216; ++id) {
        if (id != 44205) expected.push_back(id);
    }
    EXPECT_EQ(server.receivedIds(), expected);
    EXPECT_EQ(hall()->getPendingCount(), 0u);
}

TEST_F(SessionTest, AutoReloginReconnectsSilentlyAndSendsThePendingFrameAfterTheLogin) {
    server.on(40102).reply(wire::frameOf(NetCmd_OnlineLoginReply()));
    ASSERT_TRUE(connectHall());
    login(true);
    ASSERT_TRUE(framesUntil([&] { return ui.events.size() == 2; }));
    ui.events.clear();

    server.closeClients();
    bool sentWhileDown = false;
    ASSERT_TRUE(fake::runFrames([&] { return server.count(44004) == 1; }, 400,
                                [&] {
                                    hall()->updateOnlineEvent();
                                    if (!sentWhileDown && !hall()->isConnected()) {
                                        sendFrame(hall(), fake::Frame(44004).u32(7));
                                        sentWhileDown = true;
                                    }
                                }));
    EXPECT_EQ(server.receivedIds(), (std::vector<uint16_t>{40102, 40102, 44004}));
    EXPECT_EQ(server.last(44004).connection, 1u);
    // No loss, no connection event: only the second login's success.
    EXPECT_EQ(ui.events, std::vector<std::string>{"login-ok:148"});
}

TEST_F(SessionTest, ConnectionFailuresReachTheDelegateOnlyWithoutAutoRelogin) {
    int closed = 0;
    {
        fake::FakeServer gone;
        closed = gone.port();
    }
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin);
        ui.events.clear();
        hall()->setIsAutoRelogin(relogin);
        // With auto-relogin the session keeps trying every frame, silently.
        hall()->connect("127.0.0.1", closed, relogin);
        frames(20);
        EXPECT_EQ(ui.events.empty(), relogin);
        hall()->closeConnect();
    }
}

TEST_F(SessionTest, LogoutForgetsTheUserSoNoLoginIsSent) {
    ASSERT_TRUE(connectHall());
    login();
    ASSERT_TRUE(framesUntil([&] { return server.count(40102) == 1; }));
    hall()->logoutOnlineServer();
    EXPECT_EQ(hall()->getState(), CDrenakServer::kClosed);
    EXPECT_FALSE(hall()->getIsAutoReconnect());
    hall()->reLoginOnlineServer();
    frames(10);
    EXPECT_EQ(server.count(40102), 1);
    EXPECT_EQ(server.accepted(), 1u);
    EXPECT_EQ(hall()->getPendingLength(), 0);
    EXPECT_EQ(hall()->getUserId(), -1);
}

TEST_F(SessionTest, SharedRequestsCarryTheCurrentPlayersUserId) {
    Player::currentPlayer()->setUserId(555);
    ASSERT_TRUE(connectHall());
    hall()->sendMsg_BuyItemByDim(2001, 3);
    hall()->sendMsg_UseItemMsg(1002);
    hall()->sendMsg_GetPlayerInfo(777);
    ASSERT_TRUE(framesUntil([&] { return server.received().size() == 3; }));
    const std::vector<uint8_t> buy = {22, 0, 0, 0, 0x2A, 0xAC, 0x2B, 2, 0, 0, 0, 0, 0, 0, 0xD1, 7, 0, 0, 3, 0, 0, 0};
    const std::vector<uint8_t> use = {18, 0, 0, 0, 0x29, 0xAC, 0x2B, 2, 0, 0, 0, 0, 0, 0, 0xEA, 3, 0, 0};
    const std::vector<uint8_t> card = {18, 0, 0, 0, 0xEE, 0xAB, 0x2B, 2, 0, 0, 0, 0, 0, 0, 0x09, 3, 0, 0};
    EXPECT_EQ(server.received()[0].raw, buy);
    EXPECT_EQ(server.received()[1].raw, use);
    EXPECT_EQ(server.received()[2].raw, card);
    Player::currentPlayer()->setUserId(0);
}

TEST_F(SessionTest, SessionIsTheFirstDelegateAndPassesOtherIdsOn) {
    Recorder screen;
    hall()->addMessageDelegate(&screen);
    server.on(40102).reply(wire::frameOf(NetCmd_OnlineLoginReply()));
    server.onAny().reply(fake::Frame(45008).u32(3));
    ASSERT_TRUE(connectHall());
    login();
    sendFrame(hall(), fake::Frame(44014).u32(1));
    ASSERT_TRUE(framesUntil([&] { return !screen.ids.empty(); }));
    frames(5);
    // The login reply was consumed by the session; the push went on to the screen.
    EXPECT_EQ(screen.ids, std::vector<int>{45008});
    hall()->removeMessageDelegate(&screen);
}

} // namespace
