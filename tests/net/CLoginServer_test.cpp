// The login-server connection: rotating through the ten hosts, the one report after ten attempts,
// and the in-house test address.
#include "net/CLoginServer.h"

#include "NetFixture.h"

using namespace fh_test;

namespace {

// Drives the shared login connection over loopback by stepping frames and moving the pinned clock,
// and reads the outcome from a recorder registered as the login delegate. Every host name resolves
// to the same local server here, so the host index is what tells one attempt from the next. A test
// picks hanging, refusing or answering behaviour first, then starts the login, steps frames and
// advances the clock past a time-out when it needs one. The instance is shared state, so it is
// destroyed after each test and the next one starts at host 1 again.
class LoginServerTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        Settings::shared()->set("net.loginHostPattern", "127.0.0.1");
        Settings::shared()->set("net.loginPort", server.port());
        login()->setLoginDelegate(&ui);
    }
    void TearDown() override {
        // Goes before the members are destroyed, because the instance was handed a pointer to
        // `ui`.
        CLoginServer::destroyInstance();
        NetFixture::TearDown();
    }
    static CLoginServer* login() { return CLoginServer::sharedLoginServer(); }
    void frames(int n) {
        fake::stepFrames(n, [] { login()->updateNetEvent(); });
    }
    bool framesUntil(const std::function<bool()>& done) {
        // Gives up after 400 frames, so callers assert on the result.
        return fake::runFrames(done, 400, [] { login()->updateNetEvent(); });
    }

    fake::FakeServer server;
    Recorder ui;
};

TEST_F(LoginServerTest, HostsThatNeverAnswerAreTriedInTurnThenReportedOnce) {
    server.setAccepting(false); // every attempt hangs until its time-out
    login()->connectToLoginServer();
    std::vector<int> indexes = {login()->getHostIndex()};
    for (int i = 0; i < 10; ++i) {
        frames(2);
        ASSERT_EQ(login()->getState(), CDrenakServer::kConnecting) << "attempt " << i;
        // One millisecond past the 6000 ms limit, as an attempt exactly 6000 ms old is still left
        // waiting.
        eng::Clock::advanceMillis(6001);
        frames(1);
        indexes.push_back(login()->getHostIndex());
    }
    // Eleven values: the index of the first attempt, then one after each of the ten time-outs. The
    // ninth time-out wraps from 9 to 0, and the tenth ends the cycle, so the index stays at 0.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
    EXPECT_EQ(ui.events, std::vector<std::string>{"outtime"});
    EXPECT_EQ(login()->getAttemptCount(), 0);
    EXPECT_EQ(login()->getState(), CDrenakServer::kClosed);
}

TEST_F(LoginServerTest, RefusingHostsGiveOneFailureAndTheNextLoginStartsWhereTheyEnded) {
    int closed = 0;
    {
        // The listener lives only to obtain a port number; once the block ends nothing listens
        // there and connections are refused.
        fake::FakeServer gone;
        closed = gone.port();
    }
    Settings::shared()->set("net.loginPort", closed);
    login()->connectToLoginServer();
    ASSERT_TRUE(framesUntil([&] { return !ui.events.empty(); }));
    // Extra frames would bring out a second report or an eleventh attempt.
    frames(3);
    EXPECT_EQ(ui.events, std::vector<std::string>{"failed"});
    EXPECT_EQ(login()->getHostIndex(), 0);

    // The next cycle starts at host 0 and answers there.
    Settings::shared()->set("net.loginPort", server.port());
    ui.events.clear();
    login()->connectToLoginServer();
    ASSERT_TRUE(framesUntil([&] { return !ui.events.empty(); }));
    EXPECT_EQ(ui.events, std::vector<std::string>{"success"});
    EXPECT_EQ(login()->getHostIndex(), 0);
}

TEST_F(LoginServerTest, ThirdHostAnsweringIsReportedOnceAndKeepsItsIndex) {
    server.setAccepting(false);
    login()->connectToLoginServer(); // host 1 hangs
    frames(2);
    eng::Clock::advanceMillis(6001);
    frames(1); // host 2 hangs
    ASSERT_EQ(login()->getHostIndex(), 2);
    server.setAccepting(true);
    // The clock moves before any frame runs, so host 2 is already overdue at the next step and
    // host 3 gets the accepting server.
    eng::Clock::advanceMillis(6001);
    ASSERT_TRUE(framesUntil([&] { return !ui.events.empty(); })); // host 3 answers
    frames(3);
    EXPECT_EQ(ui.events, std::vector<std::string>{"success"});
    EXPECT_EQ(login()->getHostIndex(), 3);
    // Success resets the count, so a later login has its full ten attempts again.
    EXPECT_EQ(login()->getAttemptCount(), 0);
    EXPECT_TRUE(login()->isConnected());
}

TEST_F(LoginServerTest, InHouseSwitchUsesTheTestAddress) {
    Settings::shared()->set("net.loginHostPattern", ""); // no host name would work
    Settings::shared()->set("net.loginTestAddress", "127.0.0.1");
    login()->setInHouseSwitch([] { return true; });
    login()->connectToLoginServer();
    ASSERT_TRUE(framesUntil([&] { return !ui.events.empty(); }));
    EXPECT_EQ(ui.events, std::vector<std::string>{"success"});
    EXPECT_EQ(login()->getHost(), "127.0.0.1");
    EXPECT_EQ(login()->getPort(), server.port());
    // Failures still move the host index on.
    server.setAccepting(false);
    ui.events.clear();
    login()->closeConnect();
    login()->connectToLoginServer();
    frames(2);
    eng::Clock::advanceMillis(6001);
    frames(1);
    // The successful login left the index at 1 and the second login began there, so one time-out
    // gives 2, while the address stays the test one.
    EXPECT_EQ(login()->getHostIndex(), 2);
    EXPECT_EQ(login()->getHost(), "127.0.0.1");
}

TEST_F(LoginServerTest, RepliesOnTheLoginConnectionTimeOutAfter10s) {
    login()->connectToLoginServer();
    ASSERT_TRUE(framesUntil([&] { return login()->isConnected(); }));
    Recorder watcher; // listens in place of the login server's own (silent) handler
    login()->setStatusDelg(&watcher);
    const fake::Bytes request = fake::Frame(103).zeros(10);
    login()->sendMsg(reinterpret_cast<const char*>(request.data()), static_cast<int>(request.size()), true);
    // The reply limit is inclusive: silent at 9999 ms, reported at 10000 ms, unlike the connect
    // limit, which must be exceeded.
    eng::Clock::advanceMillis(9999);
    frames(2);
    EXPECT_TRUE(watcher.events.empty());
    eng::Clock::advanceMillis(1);
    frames(2);
    EXPECT_EQ(watcher.events, std::vector<std::string>{"reply-outtime"});
    // `watcher` is destroyed when the test body ends, before TearDown destroys the instance, so
    // the pointer to it has to be replaced here.
    login()->setStatusDelg(login());
}

TEST_F(LoginServerTest, HostNamesFillThePatternsPlaceholderOnly) {
    struct Case {
        const char* pattern;
        int index;
        const char* host;
    };
    const Case cases[] = {
        {"login%d.example.com", 3, "login3.example.com"},
        {"127.0.0.1", 7, "127.0.0.1"},
        {"%s-%d-%d", 4, "%s-4-%d"}, // never a printf format
    };
    for (const Case& c : cases) {
        Settings::shared()->set("net.loginHostPattern", c.pattern);
        // The pattern is read on each call and only the first %d is filled: index 4 turns
        // "%s-%d-%d" into "%s-4-%d".
        EXPECT_EQ(CLoginServer::hostNameForIndex(c.index), c.host);
    }
}

} // namespace
