// The HTTP client against our own loopback server: outcomes, order and thread of completions,
// time-outs, retained targets and shutdown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <iterator>
#include <thread>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/services/HttpClient.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

using eng::Director;
using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;
using fh_test::HttpReply;
using namespace std::chrono_literals;

namespace {

// F_OK asks only whether the path exists, so even a leftover that cannot be opened counts as
// there.
bool there(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// One completion as the callback from get() saw it. The values are copied out while the callback
// runs, so the checks do not need the response to outlive it.
struct Seen {
    std::string tag;
    bool succeed;
    long code;
    std::string body;
    std::string error;
    std::thread::id thread;
    uint64_t frame;
    void* userData;
};

// Counts its own destruction, to show who keeps it alive.
struct Target : eng::Ref {
    // The flag belongs to the test and must outlive the object, because the destructor writes
    // through this pointer.
    explicit Target(bool* gone) : gone_(gone) {}
    ~Target() override { *gone_ = true; }
    bool* gone_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance(); }
    // gtest calls this before it destroys the fixture, so the server and `seen` still exist while
    // the engine cuts off whatever is in flight; the callbacks made by get() hold `this`.
    void TearDown() override { Director::destroyInstance(); }

    // Builds a request whose completion is appended to `seen`. Nothing is retained here, so pass
    // the result to send() before the next frame drains its autorelease. A test may set another
    // callback afterwards, and then `seen` gets no entry from this one.
    HttpRequest* get(const std::string& path, const std::string& tag) {
        HttpRequest* r = HttpRequest::create();
        r->setUrl(server.url(path));
        r->setTag(tag);
        r->setResponseCallback([this](HttpClient*, HttpResponse* resp) {
            seen.push_back({resp->getHttpRequest()->getTag(), resp->isSucceed(), resp->getResponseCode(),
                            resp->getResponseDataString(), resp->getErrorBuffer(), std::this_thread::get_id(),
                            Director::getInstance()->getTotalFrames(), resp->getHttpRequest()->getUserData()});
        });
        return r;
    }

    // Steps frames until `done` holds; network waits are bounded.
    template <typename Pred>
    bool stepUntil(Pred done, std::chrono::milliseconds limit = 15s) {
        // The condition is tested before the deadline, so one that already holds succeeds without
        // stepping a frame. The steady clock keeps changes of the system time out of the limit.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Director::getInstance()->mainLoop(1.f / 60);
            // Gives the network time to move on between frames. The director is told 1/60 s per
            // step whatever time really passed, so game time and real time differ here.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Waits, without stepping a frame, until `n` completions wait for the frame thread.
    bool handedOver(size_t n) {
        // Polls the scheduler's queue instead of stepping, because a step would run the queued
        // completions and the count would fall again. More than `n` queued functions also satisfy
        // it.
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (Director::getInstance()->getScheduler()->pendingFunctionCount() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    fh_test::HttpTestServer server;
    // Filled in the order completions run. It needs no lock, because they run on the thread that
    // steps the director, which the first test checks.
    std::vector<Seen> seen;
};

TEST_F(HttpClientTest, EveryOutcomeReachesItsCompletionOnceOnTheNextFrameInRequestOrder) {
    server.route("/ok", {200, "hello"});
    server.route("/slow", HttpReply{200, "late"}.after(5s));
    server.route("/drop", HttpReply::drop());
    // The reply breaks off before its 1000 bytes are through, so a status of 200 must not be
    // enough for success.
    server.route("/cut", HttpReply{200, std::string(1000, 'x')}.cutAfter(150));

    HttpClient* client = HttpClient::getInstance();
    // One second is well below the 5 s delay of /slow, so that request must end by time-out.
    client->setTimeoutForRead(1);
    int marker = 7;
    HttpRequest* first = get("/ok?v=123", "ok");
    first->setUserData(&marker);
    client->send(first);
    client->send(get("/nothing-here", "missing"));
    client->send(get("/drop", "drop"));
    client->send(get("/slow", "timeout"));
    client->send(get("/cut", "cut"));
    client->send(get("/ok", "ok again"));
    // A request counts as pending until its completion has run. No frame has been stepped yet, so
    // all six still count, however fast the server answers.
    EXPECT_EQ(client->getPendingCount(), 6u);

    // All answers are in, yet nothing runs until the director steps.
    ASSERT_TRUE(handedOver(6));
    EXPECT_TRUE(seen.empty());
    // Read before stepping, to compare with the number each completion records. If it is N here,
    // all six must record N; one left over for a later step would record a higher number.
    uint64_t frame = Director::getInstance()->getTotalFrames();
    Director::getInstance()->mainLoop(1.f / 60);
    // The extra frames give a completion that is wrongly delivered twice the chance to show up,
    // which the exact size check below would catch.
    for (int i = 0; i < 3; ++i) Director::getInstance()->mainLoop(1.f / 60);

    ASSERT_EQ(seen.size(), 6u);
    const char* order[] = {"ok", "missing", "drop", "timeout", "cut", "ok again"};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].tag, order[i]);
        EXPECT_EQ(seen[i].thread, std::this_thread::get_id());
        EXPECT_EQ(seen[i].frame, frame); // inside the first step after the answers
    }
    EXPECT_TRUE(seen[0].succeed);
    EXPECT_EQ(seen[0].code, 200);
    EXPECT_EQ(seen[0].body, "hello");
    EXPECT_EQ(seen[0].userData, &marker);

    EXPECT_FALSE(seen[1].succeed); // a 404 is a failure that still shows its code and body
    EXPECT_EQ(seen[1].code, 404);
    EXPECT_EQ(seen[1].body, "status 404");

    // These are the dropped, timed-out and cut-off requests: each must fail and also say why.
    for (size_t i : {2u, 3u, 4u}) {
        SCOPED_TRACE(seen[i].tag);
        EXPECT_FALSE(seen[i].succeed);
        EXPECT_FALSE(seen[i].error.empty());
    }
    // The connection was dropped before any status line came, so there is no code to report.
    EXPECT_EQ(seen[2].code, 0);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(seen[3].error.find("imed out"), std::string::npos) << seen[3].error;
    EXPECT_TRUE(seen[5].succeed);
    EXPECT_EQ(client->getPendingCount(), 0u);
    // "/ok?v=123" and "/ok" count for the same route: the query plays no part in finding it, yet
    // the recorded target keeps it.
    EXPECT_EQ(server.requestCount("/ok"), 2u);
    EXPECT_EQ(server.requests().front().target, "/ok?v=123");
}

TEST_F(HttpClientTest, TimeOutsAreTakenFromTheSettingsWhenARequestIsSent) {
    // The delay lies between the two read time-outs used below: 1.5 s passes under 5 s and fails
    // under 1 s.
    server.route("/slow", HttpReply{200, "late"}.after(1500ms));
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForConnect(5);
    client->setTimeoutForRead(5);
    client->send(get("/slow", "patient"));
    // Changed straight after the first send. Were the setting read only when the transfer ends,
    // "patient" would be held to 1 s as well and fail.
    client->setTimeoutForRead(1);
    client->send(get("/slow", "hasty"));
    EXPECT_EQ(client->getTimeoutForConnect(), 5);
    EXPECT_EQ(client->getTimeoutForRead(), 1);

    ASSERT_TRUE(stepUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[0].tag, "patient");
    EXPECT_TRUE(seen[0].succeed);
    EXPECT_EQ(seen[0].body, "late");
    EXPECT_EQ(seen[1].tag, "hasty");
    EXPECT_FALSE(seen[1].succeed);
}

// The read time-out is a stall: an answer that keeps coming for longer than it arrives whole; one
// that stops for longer fails, whether it stops before its first byte or half-way.
TEST_F(HttpClientTest, TheReadTimeOutCutsOffAStallButNotASlowAnswer) {
    const std::string body(4000, 't');
    // Ten pieces have nine gaps of 300 ms. The whole takes longer than the 1 s time-out, but no
    // single gap does, so it must succeed.
    server.route("/trickle", HttpReply{200, body}.trickle(10, 300ms)); // 2.7 s in all
    // Two pieces with 2.5 s between them: the answer starts, then stalls half-way. The next route
    // is silent for as long before its first byte.
    server.route("/stall", HttpReply{200, body}.trickle(2, 2500ms));
    server.route("/silent", HttpReply{200, body}.after(2500ms));
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForRead(1);
    client->send(get("/trickle", "trickle"));
    client->send(get("/stall", "stall"));
    client->send(get("/silent", "silent"));
    ASSERT_TRUE(stepUntil([&] { return seen.size() == 3; }, 30s));
    EXPECT_TRUE(seen[0].succeed) << seen[0].error;
    EXPECT_EQ(seen[0].body, body);
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(seen[i].succeed) << seen[i].tag;
        // The message names the limit in seconds, so this text has to change together with the
        // time-out set above.
        EXPECT_NE(seen[i].error.find("no byte arrived for 1 s"), std::string::npos) << seen[i].error;
    }
}

// A body sent to a file arrives there whole or not at all, within the request's bound; only the
// last answer's headers are kept after a redirect.
TEST_F(HttpClientTest, ABodySentToAFileAppearsWholeOrNotAtAllWithinItsBound) {
    const std::string body(100000, 'f');
    server.route("/pack", HttpReply{200, body}.header("ETag", "\"7\""));
    // The redirect and its destination carry different ETags, so the header text shows which
    // answer it came from.
    server.route("/hop", HttpReply{302, ""}.header("Location", "/pack").header("ETag", "\"99\""));
    server.route("/cut", HttpReply{200, body}.cutAfter(5000));
    server.route("/empty", {200, ""});
    server.route("/missing", HttpReply::status(404));
    fh_test::TempDir dir;
    struct Row {
        const char* path;
        // Zero means no bound: the first row takes all 100000 bytes with it.
        int64_t bound;
        bool succeed;
        bool file; // the file is there afterwards
        // Tells a body over its bound from the other failures, which must leave this false.
        bool tooLarge;
    };
    // The two /pack rows sit on either side of the limit: a bound of 100000 lets the 100000 bytes
    // through, 99999 refuses them. An empty body is still a success and must leave an empty file,
    // while a 404 leaves none.
    const Row rows[] = {
        {"/hop", 0, true, true, false},
        {"/pack", static_cast<int64_t>(body.size()), true, true, false},
        {"/pack", static_cast<int64_t>(body.size()) - 1, false, false, true},
        {"/cut", 0, false, false, false},
        {"/empty", 0, true, true, false},
        {"/missing", 0, false, false, false},
    };
    std::vector<HttpResponse*> responses;
    for (const Row& row : rows) {
        HttpRequest* r = get(row.path, row.path);
        // The pointer difference is the row's index, so the third row writes "out2". This needs
        // the loop variable to be a reference into `rows`. Naming by index keeps rows with the
        // same path apart.
        r->setResponseFile(dir.file("out" + std::to_string(&row - rows)));
        r->setMaxResponseBytes(row.bound);
        // Replaces the callback from get(), so `seen` stays empty here. The response is examined
        // after its completion, hence the retain, which the release at the end of the checking
        // loop balances.
        r->setResponseCallback([&responses](HttpClient*, HttpResponse* resp) {
            resp->retain();
            responses.push_back(resp);
        });
        HttpClient::getInstance()->send(r);
    }
    ASSERT_TRUE(stepUntil([&] { return responses.size() == std::size(rows); }));
    const std::vector<char>& header = *responses[0]->getResponseHeader();
    const std::string headers(header.begin(), header.end());
    EXPECT_NE(headers.find("\"7\""), std::string::npos) << headers;
    EXPECT_EQ(headers.find("\"99\""), std::string::npos) << headers;
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(rows[i].path) + " row " + std::to_string(i));
        // Pairing by index relies on completions running in the order the requests were sent.
        HttpResponse* resp = responses[i];
        const std::string file = dir.file("out" + std::to_string(i));
        EXPECT_EQ(resp->isSucceed(), rows[i].succeed) << resp->getErrorBuffer();
        EXPECT_EQ(resp->isTooLarge(), rows[i].tooLarge);
        EXPECT_EQ(there(dir.file("out" + std::to_string(i))), rows[i].file);
        // A ".part" file must not remain in any row, even where the transfer broke off or went
        // over its bound.
        EXPECT_FALSE(there(dir.file("out" + std::to_string(i) + ".part")));
        if (rows[i].file) {
            EXPECT_EQ(static_cast<int64_t>(dir.read("out" + std::to_string(i)).size()), resp->getBodySize());
        }
        if (rows[i].succeed) {
            // The body went to the file, so the copy in memory stays empty; getBodySize() still
            // gives its length.
            EXPECT_TRUE(resp->getResponseData()->empty());
        }
        resp->release();
    }
    EXPECT_EQ(dir.read("out0"), body);
}

TEST_F(HttpClientTest, RequestKeepsItsTargetAliveUntilTheCompletionRan) {
    // The delay keeps the request in flight during the single frame stepped below, so the target
    // is checked while only the request holds it.
    server.route("/pic", HttpReply{200, "png"}.after(200ms));
    bool gone = false;
    bool aliveInCompletion = false;
    // The test owns this first reference and gives it up right after sending.
    auto* target = new Target(&gone);
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server.url("/pic"));
    r->setResponseCallback(target, [&](HttpClient*, HttpResponse* resp) {
        aliveInCompletion = !gone;
        seen.push_back({"pic", resp->isSucceed(), resp->getResponseCode(), "", "", {}, 0, nullptr});
    });
    HttpClient::getInstance()->send(r);
    target->release();                           // the screen that asked is gone
    Director::getInstance()->mainLoop(1.f / 60); // and the request's own autorelease is drained
    EXPECT_FALSE(gone);

    ASSERT_TRUE(stepUntil([&] { return !seen.empty(); }));
    EXPECT_TRUE(aliveInCompletion);
    EXPECT_TRUE(seen[0].succeed);
    // stepUntil() looks at `seen` only after a whole frame, so the target must be let go by the
    // end of the frame that ran its completion.
    EXPECT_TRUE(gone);
}

TEST_F(HttpClientTest, PostCarriesItsBodyAndHeadersAndBinaryBodiesArriveWhole) {
    std::vector<uint8_t> blob(3 * 1024 * 1024);
    // i * 7 alone repeats every 256 bytes; the shift adds one every 2048. Byte 0 is 0, but byte
    // 2048 is 14336 + 1, which is 1 after the cast, so neighbouring blocks that are swapped or
    // repeated show up.
    for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<uint8_t>(i * 7 + (i >> 11));
    server.route("/res", HttpReply::bytes(blob));
    server.route("/post", {200, "posted"});

    HttpRequest* post = get("/post", "post");
    // Four bytes with a zero inside and no terminator. Anything that treats them as a C string
    // would stop after the 'a', so the length is passed explicitly.
    const char payload[] = {'a', '\0', 'b', '\xff'};
    post->setRequestType(HttpRequest::Type::POST);
    post->setRequestData(payload, sizeof payload);
    post->setHeaders({"Content-Type: application/x-fishhall", "X-Seat: 3"});
    HttpClient::getInstance()->send(post);
    HttpClient::getInstance()->send(get("/res", "res"));

    ASSERT_TRUE(stepUntil([&] { return seen.size() == 2; }));
    EXPECT_TRUE(seen[0].succeed);
    ASSERT_TRUE(seen[1].succeed) << seen[1].error;
    EXPECT_EQ(seen[1].body, std::string(blob.begin(), blob.end()));

    std::vector<fh_test::HttpRecordedRequest> got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, std::string(payload, sizeof payload));
    // The server records header names in lower case, whatever case they were sent in.
    EXPECT_EQ(got[0].headers["content-type"], "application/x-fishhall");
    EXPECT_EQ(got[0].headers["x-seat"], "3");
    EXPECT_EQ(got[1].method, "GET");
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetchedEvenThroughRedirects) {
    server.route("/moved", HttpReply{302, ""}.header("Location", "file:///etc/hostname"));
    server.route("/here", {200, "here"});
    server.route("/hop", HttpReply{302, ""}.header("Location", "/here"));

    HttpRequest* local = get("/", "file");
    // Replaces the server address that get() filled in; the "/" above is only a placeholder.
    local->setUrl("file:///etc/hostname");
    HttpClient::getInstance()->send(local);
    // The first address is plain HTTP and only the redirect leads to a file, so the limit must
    // hold for each hop and not just for the address given.
    HttpClient::getInstance()->send(get("/moved", "redirect to file"));
    HttpClient::getInstance()->send(get("/hop", "redirect to http"));

    ASSERT_TRUE(stepUntil([&] { return seen.size() == 3; }));
    EXPECT_FALSE(seen[0].succeed);
    EXPECT_TRUE(seen[0].body.empty());
    EXPECT_FALSE(seen[1].succeed);
    EXPECT_TRUE(seen[1].body.empty());
    EXPECT_TRUE(seen[2].succeed);
    EXPECT_EQ(seen[2].body, "here");
}

TEST_F(HttpClientTest, AFreshDirectorCutsOffRequestsInFlightAndReleasesTheirTargets) {
    server.route("/slow", HttpReply{200, "never"}.after(20s));
    bool gone = false;
    auto* target = new Target(&gone);
    HttpRequest* slow = get("/slow", "slow");
    slow->setResponseCallback(target, [&](HttpClient*, HttpResponse*) { seen.push_back({}); });
    // Longer than the 20 s answer, so a time-out cannot end the request before the director does.
    // It is set before sending because a request takes its time-outs at that moment.
    HttpClient::getInstance()->setTimeoutForRead(30);
    HttpClient::getInstance()->send(slow);
    HttpClient::getInstance()->send(get("/slow", "queued"));
    target->release();
    // Once the server has seen the request, the transfer is really under way, so the shutdown
    // below interrupts a waiting transfer and not merely a queue.
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/slow") == 1; }));

    auto start = std::chrono::steady_clock::now();
    Director::destroyInstance();
    // Far below both the 20 s answer and the 30 s time-out: passing means the transfer was broken
    // off, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Requests that are cut off get no completion at all, not even a failed one, but their targets
    // are still released.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(gone);

    // The new engine's client starts clean with the default settings.
    server.route("/ok", {200, "ok"});
    Director::getInstance();
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60);
    HttpClient::getInstance()->send(get("/ok", "after"));
    ASSERT_TRUE(stepUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].tag, "after");
}

// A download's progress reaches the frame thread in whole percents, rising to its full length,
// before its completion; requests that do not ask hear nothing.
TEST_F(HttpClientTest, ProgressArrivesOnTheFrameThreadBeforeTheCompletion) {
    const std::string body(300 * 1024, 'p');
    server.route("/big", {200, body});
    struct Step {
        int64_t received;
        int64_t total;
        std::thread::id thread;
        // The number of completions already run when the progress came; zero shows that it arrived
        // first.
        size_t completionsBefore;
    };
    std::vector<Step> steps;
    HttpRequest* request = get("/big", "big");
    request->setProgressCallback([&](int64_t received, int64_t total) {
        steps.push_back({received, total, std::this_thread::get_id(), seen.size()});
    });
    HttpClient::getInstance()->send(request);
    HttpClient::getInstance()->send(get("/big", "unwatched"));
    ASSERT_TRUE(stepUntil([&] { return seen.size() == 2; }));

    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().received, static_cast<int64_t>(body.size()));
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].total, static_cast<int64_t>(body.size()));
        EXPECT_EQ(steps[i].thread, std::this_thread::get_id());
        EXPECT_EQ(steps[i].completionsBefore, 0u);
        if (i > 0) {
            // Integer division gives whole percents. One percent of 307200 bytes is 3072, so 3072
            // and 6143 both count as 1, and reporting both would fail here.
            EXPECT_GT(steps[i].received * 100 / steps[i].total, steps[i - 1].received * 100 / steps[i - 1].total);
        }
    }
    EXPECT_EQ(seen[0].body.size(), body.size());
}

} // namespace

// finishTransfers() keeps the worker in step with frames: once it returns, every request sent is
// answered and its completion waits for the frame thread; the next frame runs them all.
TEST_F(HttpClientTest, FinishTransfersHandsEveryAnswerOverBeforeTheNextFrame) {
    HttpClient::finishTransfers(); // no client yet: nothing to wait for, and none is made
    server.route("/ok", {200, "hello"});
    server.route("/later", HttpReply{200, "late"}.after(100ms));
    HttpClient* client = HttpClient::getInstance();
    // The slower answer goes first, so the quick one must not overtake it in the completions.
    client->send(get("/later", "later"));
    client->send(get("/ok", "ok"));
    HttpClient::finishTransfers();
    EXPECT_TRUE(seen.empty()); // nothing runs outside a frame
    // One queued function for each answer; neither request asked for progress, which would need
    // the frame thread too.
    EXPECT_EQ(Director::getInstance()->getScheduler()->pendingFunctionCount(), 2u);
    Director::getInstance()->mainLoop(1.f / 60);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, "late");
    EXPECT_EQ(seen[1].body, "hello");
    EXPECT_EQ(client->getPendingCount(), 0u);
    HttpClient::finishTransfers(); // nothing left: returns at once
}
