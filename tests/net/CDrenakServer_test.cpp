// The TCP client: dispatch to delegates, connecting with fall-backs, the per-frame step and its
// time-outs on the settable clock, over real loopback connections.
#include "net/CDrenakServer.h"

#include "NetFixture.h"
#include "engine/base/Clock.h"
#include "net/SocketCtr.h"

using namespace fh_test;

namespace {

MsgParam param(uint32_t status = 0) { return MsgParam{1, status, nullptr, 0, nullptr}; }

// ---- dispatch ----

TEST(Dispatch, GoesInRegistrationOrderUntilOneConsumes) {
    CDrenakServer client;
    Recorder a, b, c;
    b.consume = true;
    client.addMessageDelegate(&a);
    client.addMessageDelegate(&b);
    client.addMessageDelegate(&c);
    MsgParam p = param();
    client.enumDelegate(7, p);
    EXPECT_EQ(a.ids, std::vector<int>{7});
    EXPECT_EQ(b.ids, std::vector<int>{7});
    EXPECT_TRUE(c.ids.empty());

    // Registering again leaves one entry, moved to the end: now c sees it before b consumes.
    client.addMessageDelegate(&b);
    EXPECT_EQ(client.getDelegateCount(), 3u);
    client.enumDelegate(8, p);
    EXPECT_EQ(c.ids, std::vector<int>{8});
    EXPECT_EQ(b.ids, (std::vector<int>{7, 8}));
}

TEST(Dispatch, SurvivesDelegatesChangingTheListDuringTheWalk) {
    CDrenakServer client;
    Recorder first, second, third, late;
    // `first` removes itself and adds a new delegate; `second` removes `third`.
    first.onMsg = [&](int, MsgParam&) {
        client.removeMessageDelegate(&first);
        client.addMessageDelegate(&late);
        return false;
    };
    second.onMsg = [&](int, MsgParam&) {
        client.removeMessageDelegate(&third);
        return false;
    };
    client.addMessageDelegate(&first);
    client.addMessageDelegate(&second);
    client.addMessageDelegate(&third);

    MsgParam p = param();
    client.enumDelegate(1, p);
    EXPECT_EQ(second.ids, std::vector<int>{1}); // still reached after first removed itself
    EXPECT_TRUE(third.ids.empty());             // removed before its turn
    EXPECT_TRUE(late.ids.empty());              // added during the walk: waits for the next one

    client.enumDelegate(2, p);
    EXPECT_EQ(first.ids, std::vector<int>{1});
    EXPECT_EQ(late.ids, std::vector<int>{2});
}

TEST(Dispatch, DelegateReregisteringItselfIsNotOfferedTheMessageTwice) {
    CDrenakServer client;
    Recorder a;
    a.onMsg = [&](int, MsgParam&) {
        client.addMessageDelegate(&a);
        return false;
    };
    client.addMessageDelegate(&a);
    MsgParam p = param();
    client.enumDelegate(3, p);
    EXPECT_EQ(a.ids.size(), 1u);
}

TEST_F(NetFixture, ErrorStatusIsLoggedAndStillDispatched) {
    CDrenakServer client;
    Recorder a;
    client.addMessageDelegate(&a);
    MsgParam p = param(5003);
    client.enumDelegate(44013, p);
    EXPECT_TRUE(logged("ERROR!!!  strcmd 44013  statuscode 5003"));
    EXPECT_EQ(a.ids, std::vector<int>{44013});
}

TEST(HexDump, WritesUppercaseDigitsAndBlanks) {
    const unsigned char data[] = {0x00, 0xAB, 0x7F};
    char out[10];
    EXPECT_STREQ(CDrenakServer::hexDump(data, 3, out), "00 AB 7F ");
}

// ---- connections ----

class ClientTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        client.setStatusDelg(&status);
        client.addMessageDelegate(&messages);
    }
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 200) {
        return fake::runFrames(done, maxFrames, [&] { client.updateNetEvent(); });
    }
    int closedPort() {
        fake::FakeServer gone;
        return gone.port();
    }

    fake::FakeServer server;
    CDrenakServer client;
    Recorder status;
    Recorder messages;
};

TEST_F(ClientTest, DeliversFramesWithTheirHeaderFieldsAndSource) {
    ASSERT_TRUE(connectAndWait(client, server));
    EXPECT_EQ(status.events, std::vector<std::string>{"success"});

    fake::Bytes two = fake::Frame(100).user(42).status(0).u32(0xCAFE);
    const fake::Bytes second = fake::Frame(101).status(9113);
    two.insert(two.end(), second.begin(), second.end());
    server.push().split(two, {7}); // the first frame over two polls, then both ends at once
    ASSERT_TRUE(framesUntil([&] { return messages.ids.size() == 2; }));
    EXPECT_EQ(messages.ids, (std::vector<int>{100, 101}));
    EXPECT_EQ(messages.lastStatus, 9113u);
    EXPECT_EQ(messages.lastSource, &client);
    EXPECT_TRUE(messages.lastPayload.empty());
}

TEST_F(ClientTest, PayloadAndUserIdReachTheDelegate) {
    ASSERT_TRUE(connectAndWait(client, server));
    server.send(fake::Frame(100).user(42).u32(0xCAFE));
    uint32_t userId = 0;
    messages.onMsg = [&](int, MsgParam& p) {
        userId = p.userId;
        return true;
    };
    ASSERT_TRUE(framesUntil([&] { return !messages.ids.empty(); }));
    EXPECT_EQ(userId, 42u);
    EXPECT_EQ(messages.lastPayload, (std::vector<uint8_t>{0xFE, 0xCA, 0, 0}));
}

// A stream of frames is handed out a bounded number per step, in order, none lost.
TEST_F(ClientTest, EachStepHandsOutABoundedNumberOfFrames) {
    ASSERT_TRUE(connectAndWait(client, server));
    messages.consume = true; // frames that are taken: no flood
    const int total = 3 * CDrenakServer::kMaxFramesPerStep + 5;
    fake::Bytes stream;
    for (int i = 0; i < total; ++i) {
        const fake::Bytes f = fake::Frame(static_cast<uint16_t>(1000 + i));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    server.send(stream);
    std::vector<size_t> perStep;
    ASSERT_TRUE(fake::runFrames([&] { return messages.ids.size() == static_cast<size_t>(total); }, 200,
                                [&] {
                                    const size_t before = messages.ids.size();
                                    client.updateNetEvent();
                                    if (messages.ids.size() > before) perStep.push_back(messages.ids.size() - before);
                                }));
    for (size_t n : perStep) EXPECT_LE(n, static_cast<size_t>(CDrenakServer::kMaxFramesPerStep));
    EXPECT_GE(perStep.size(), 4u);
    for (int i = 0; i < total; ++i) EXPECT_EQ(messages.ids[static_cast<size_t>(i)], 1000 + i);
}

TEST_F(ClientTest, DelegateClosingTheConnectionEndsTheReceiveLoop) {
    ASSERT_TRUE(connectAndWait(client, server));
    fake::Bytes two = fake::Frame(1);
    const fake::Bytes second = fake::Frame(2);
    two.insert(two.end(), second.begin(), second.end());
    messages.onMsg = [&](int, MsgParam&) {
        client.closeConnect();
        return true;
    };
    server.send(two);
    ASSERT_TRUE(framesUntil([&] { return !messages.ids.empty(); }));
    fake::stepFrames(3, [&] { client.updateNetEvent(); });
    EXPECT_EQ(messages.ids, std::vector<int>{1});
    EXPECT_EQ(client.getState(), CDrenakServer::kClosed);
    EXPECT_EQ(client.getSocket(), nullptr);
}

TEST_F(ClientTest, SendsQueuedFramesOnTheNextStep) {
    ASSERT_TRUE(connectAndWait(client, server));
    const fake::Bytes frame = fake::Frame(44004).user(5).u32(9);
    client.sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), false);
    ASSERT_TRUE(framesUntil([&] { return server.count(44004) == 1; }));
    EXPECT_EQ(server.last(44004).raw, frame);
}

TEST_F(ClientTest, SendWhileNotConnectedIsDropped) {
    const fake::Bytes frame = fake::Frame(1);
    client.sendMsg(reinterpret_cast<const char*>(frame.data()), 14, false);
    ASSERT_TRUE(connectAndWait(client, server));
    fake::stepFrames(5, [&] { client.updateNetEvent(); });
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(ClientTest, RefusedAddressReportsFailure) {
    EXPECT_NE(client.connect("127.0.0.1", closedPort(), false), CDrenakServer::kConnected);
    ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }));
    EXPECT_EQ(status.events, std::vector<std::string>{"failed"});
    EXPECT_EQ(client.getState(), CDrenakServer::kClosed);

    status.events.clear();
    EXPECT_EQ(client.connect("", 1, false), CDrenakServer::kClosed);
    EXPECT_EQ(status.events, std::vector<std::string>{"failed"});
}

TEST_F(ClientTest, FallbackAddressesAreTriedInOrderAndOnlyTheLastOutcomeIsReported) {
    // The first address cannot be opened: the second is tried at once.
    client.connectToAddresses({"256.0.0.1", "127.0.0.1"}, server.port(), false);
    ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }));
    EXPECT_EQ(status.events, std::vector<std::string>{"success"});
    EXPECT_EQ(client.getHost(), "127.0.0.1");

    status.events.clear();
    // Every address fails (one invalid, two refused): one report for the whole list.
    client.connectToAddresses({"256.0.0.1", "127.0.0.1", "127.0.0.1"}, closedPort(), false);
    ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }));
    fake::stepFrames(3, [&] { client.updateNetEvent(); });
    EXPECT_EQ(status.events, std::vector<std::string>{"failed"});
}

TEST_F(ClientTest, ConnectsByName) {
    for (const char* name : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(name);
        status.events.clear();
        client.connectByDomainName(name, server.port(), false);
        ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }));
        EXPECT_EQ(status.events, std::vector<std::string>{"success"});
        EXPECT_EQ(client.getHost(), "127.0.0.1");
    }
    status.events.clear();
    client.connectByDomainName("", server.port(), false);
    EXPECT_EQ(status.events, std::vector<std::string>{"failed"});
}

TEST_F(ClientTest, AttemptThatHangsTimesOutAfter6000msNotBefore) {
    server.setAccepting(false);
    client.connect("127.0.0.1", server.port(), false);
    fake::stepFrames(3, [&] { client.updateNetEvent(); });
    ASSERT_EQ(client.getState(), CDrenakServer::kConnecting);

    eng::Clock::advanceMillis(6000);
    fake::stepFrames(2, [&] { client.updateNetEvent(); });
    EXPECT_TRUE(status.events.empty());
    eng::Clock::advanceMillis(1);
    fake::stepFrames(2, [&] { client.updateNetEvent(); });
    EXPECT_EQ(status.events, std::vector<std::string>{"outtime"});
    EXPECT_EQ(client.getState(), CDrenakServer::kClosed);
}

TEST_F(ClientTest, ReplyTimeOutFiresOnceAfter30sUnlessAFrameOrAPlainSendCancelsIt) {
    ASSERT_TRUE(connectAndWait(client, server));
    status.events.clear();
    const fake::Bytes frame = fake::Frame(44014).u32(1);
    auto send = [&](bool expectReply) {
        client.sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), expectReply);
    };
    auto step = [&] { fake::stepFrames(2, [&] { client.updateNetEvent(); }); };

    send(true);
    eng::Clock::advanceMillis(20000);
    send(true); // a second request: the wait still counts from the first
    eng::Clock::advanceMillis(9999);
    step();
    EXPECT_TRUE(status.events.empty());
    eng::Clock::advanceMillis(1);
    step();
    EXPECT_EQ(status.events, std::vector<std::string>{"reply-outtime"});
    eng::Clock::advanceMillis(60000);
    step();
    EXPECT_EQ(status.events.size(), 1u);

    // The awaited reply received in between cancels it.
    status.events.clear();
    send(true);
    eng::Clock::advanceMillis(29000);
    server.send(fake::Frame(44014));
    ASSERT_TRUE(framesUntil([&] { return !messages.ids.empty(); }));
    eng::Clock::advanceMillis(5000);
    step();
    EXPECT_TRUE(status.events.empty());

    // So does a later send that expects nothing.
    send(true);
    send(false);
    eng::Clock::advanceMillis(40000);
    step();
    EXPECT_TRUE(status.events.empty());
}

// Frames nobody takes are no answer: a steady stream of unknown ids leaves the reply timer
// running, a flood of them closes the connection as a lost one, and a reply behind a stream of
// them is still reached within a few steps.
TEST_F(ClientTest, FramesNobodyTakesNeitherHideTheTimeOutNorHoldUpTheReply) {
    const fake::Bytes request = fake::Frame(44040).u32(1);
    const auto unknown = [](int n) {
        fake::Bytes stream;
        for (int i = 0; i < n; ++i) {
            const fake::Bytes f = fake::Frame(60000);
            stream.insert(stream.end(), f.begin(), f.end());
        }
        return stream;
    };
    const auto oneSecond = [&](int frames) {
        for (int i = 0; i < 40; ++i) {
            if (i == 0 && frames > 0) server.send(unknown(frames));
            server.poll(0);
            eng::Clock::advanceMillis(25);
            client.updateNetEvent();
        }
    };

    // Unknown ids at 100 a second: the time-out comes on time, as if they were not there.
    ASSERT_TRUE(connectAndWait(client, server));
    status.events.clear();
    client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    for (int s = 0; s < 29; ++s) oneSecond(100);
    EXPECT_TRUE(status.events.empty());
    oneSecond(100);
    oneSecond(100);
    EXPECT_EQ(status.events, std::vector<std::string>{"reply-outtime"});
    EXPECT_TRUE(client.isConnected());

    // The reply of one of two requests leaves the wait for the other running.
    status.events.clear();
    const fake::Bytes other = fake::Frame(44100);
    client.sendMsg(reinterpret_cast<const char*>(other.data()), static_cast<int>(other.size()), true);
    client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    server.send(fake::Frame(44100));
    for (int s = 0; s < 31; ++s) oneSecond(0);
    EXPECT_EQ(status.events, std::vector<std::string>{"reply-outtime"});

    // A frame a delegate takes ends the wait, whatever its id.
    status.events.clear();
    messages.onMsg = [](int id, MsgParam&) { return id == 45010; };
    client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    server.send(fake::Frame(45010));
    for (int s = 0; s < 40; ++s) oneSecond(0);
    EXPECT_TRUE(status.events.empty());

    // So does an awaited reply a delegate takes, though another request is still unanswered.
    messages.onMsg = [](int id, MsgParam&) { return id == 45010 || id == 44100; };
    client.sendMsg(reinterpret_cast<const char*>(other.data()), static_cast<int>(other.size()), true);
    client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    server.send(fake::Frame(44100));
    for (int s = 0; s < 40; ++s) oneSecond(0);
    EXPECT_TRUE(status.events.empty());

    // A taken reply whose handler sends the next request (a login reply, then the room entry)
    // leaves that request's wait running: its time-out comes if its answer does not.
    status.events.clear();
    messages.onMsg = [&](int id, MsgParam&) {
        if (id != 44100) return false;
        client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
        return true;
    };
    client.sendMsg(reinterpret_cast<const char*>(other.data()), static_cast<int>(other.size()), true);
    server.send(fake::Frame(44100));
    for (int s = 0; s < 29; ++s) oneSecond(0);
    EXPECT_TRUE(status.events.empty());
    oneSecond(0);
    oneSecond(0);
    EXPECT_EQ(status.events, std::vector<std::string>{"reply-outtime"});
    messages.onMsg = [](int id, MsgParam&) { return id == 45010 || id == 44100; };

    // A reply behind 900 unknown frames, all sent at once, is reached within a few steps.
    messages.ids.clear();
    client.sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    fake::Bytes behind = unknown(900);
    const fake::Bytes reply = fake::Frame(44040);
    behind.insert(behind.end(), reply.begin(), reply.end());
    server.send(behind);
    ASSERT_TRUE(framesUntil([&] { return !messages.ids.empty() && messages.ids.back() == 44040; }, 10));
    EXPECT_TRUE(client.isConnected());

    // A flood: more than the bound within a second closes the connection through the lost path,
    // told as a flood.
    status.events.clear();
    logLines.clear();
    server.send(unknown(CDrenakServer::kMaxUntakenPerSecond + 10));
    ASSERT_TRUE(framesUntil([&] { return client.getState() == CDrenakServer::kClosed; }, 50));
    EXPECT_EQ(status.events, std::vector<std::string>{"lost:3"});
    EXPECT_TRUE(logged("CNetwork::updateNetEvent   more than 1000 frames nobody takes in a second: connection closed"));
}

// With auto-reconnect on, a flood is told all the same (a plain loss is not), and the connection
// is opened again.
TEST_F(ClientTest, AFloodIsToldWithAutoReconnectOnAndTheConnectionComesBack) {
    client.connect("127.0.0.1", server.port(), true);
    ASSERT_TRUE(framesUntil([&] { return client.isConnected() && server.accepted() == 1; }));
    status.events.clear();
    fake::Bytes flood;
    for (int i = 0; i <= CDrenakServer::kMaxUntakenPerSecond; ++i) {
        const fake::Bytes f = fake::Frame(60000);
        flood.insert(flood.end(), f.begin(), f.end());
    }
    server.send(flood);
    ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }, 50));
    EXPECT_EQ(status.events.front(), "lost:3");
    eng::Clock::advanceMillis(CDrenakServer::kReconnectIntervalMs);
    ASSERT_TRUE(framesUntil([&] { return server.accepted() == 2 && client.isConnected(); }));
}

TEST_F(ClientTest, PeerClosingIsReportedAsALostConnection) {
    ASSERT_TRUE(connectAndWait(client, server));
    status.events.clear();
    server.closeClients();
    ASSERT_TRUE(framesUntil([&] { return !status.events.empty(); }));
    EXPECT_EQ(status.events, std::vector<std::string>{"lost:2"});
    EXPECT_EQ(client.getState(), CDrenakServer::kClosed);
}

TEST_F(ClientTest, WithAutoReconnectALostConnectionIsReopenedSilently) {
    client.connect("127.0.0.1", server.port(), true);
    ASSERT_TRUE(framesUntil([&] { return client.isConnected() && server.accepted() == 1; }));
    status.events.clear();
    server.closeClients();
    ASSERT_TRUE(framesUntil([&] { return server.accepted() == 2 && client.isConnected(); }));
    // Only the new attempt's success is heard, never the loss.
    EXPECT_EQ(status.events, std::vector<std::string>{"success"});
    EXPECT_EQ(client.getPort(), server.port());
}

// A server that is gone is asked again once a second, not on every frame, until it is back.
TEST_F(ClientTest, AutoReconnectToAServerThatIsGoneKeepsAPace) {
    eng::Clock::setMillis(1700000000000);
    client.connect("127.0.0.1", server.port(), true);
    ASSERT_TRUE(framesUntil([&] { return client.isConnected() && server.accepted() == 1; }));
    server.setListening(false);
    server.closeClients();
    // Ten seconds of frames at 40 a second; every attempt logs its address.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 400; ++i) {
        eng::Clock::advanceMillis(25);
        client.updateNetEvent();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    size_t attempts = 0;
    for (size_t at = log.find("ip 127.0.0.1"); at != std::string::npos; at = log.find("ip 127.0.0.1", at + 1))
        ++attempts;
    EXPECT_GE(attempts, 9u);
    EXPECT_LE(attempts, 11u);
    server.setListening(true);
    ASSERT_TRUE(fake::runFrames([&] { return client.isConnected(); }, 200,
                                [&] {
                                    eng::Clock::advanceMillis(25);
                                    client.updateNetEvent();
                                }));
}

TEST_F(ClientTest, BrokenLengthFieldsCloseTheConnection) {
    struct Case {
        uint32_t lengthField;
        std::vector<std::string> events; // what the status delegate hears
        bool logsInvalidLength;
    };
    const Case cases[] = {
        {0, {}, true}, // shorter than a header: closed quietly with a log line
        {13, {}, true},
        {16385, {"lost:2"}, false}, // too long: the socket dies, the next frame reports the loss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthField);
        ASSERT_TRUE(connectAndWait(client, server));
        status.events.clear();
        messages.ids.clear();
        logLines.clear();
        server.send(fake::Frame(1).lengthField(c.lengthField));
        ASSERT_TRUE(framesUntil([&] { return client.getState() == CDrenakServer::kClosed; }));
        fake::stepFrames(2, [&] { client.updateNetEvent(); });
        EXPECT_TRUE(messages.ids.empty());
        EXPECT_EQ(status.events, c.events);
        EXPECT_EQ(logged("CNetwork::updateNetEvent   invalid length " + std::to_string(c.lengthField)),
                  c.logsInvalidLength);
    }
}

} // namespace
