/*
 * Drives the scheduler frame by frame with a fixed frame time and counts or lists the callbacks
 * that ran. Nodes register keyed timers, per-frame updates or member functions, and nothing runs
 * until a frame is stepped, so each test sets up first, steps, then checks. Several tests change
 * the schedule from inside a callback or between frames, to pin down when such a change takes
 * effect. Callbacks write to locals of the test by reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class SchedulerTest : public fh_test::EngineTest {
protected:
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

TEST_F(SchedulerTest, TimerShorterThanFrameCatchesUpWithIntervalAsDt) {
    Node* n = addNode();
    int calls = 0;
    bool dtAlwaysInterval = true;
    n->schedule(
        [&](float dt) {
            ++calls;
            dtAlwaysInterval &= std::fabs(dt - 0.02f) < 1e-6f;
        },
        0.02f, "t");
    // 40 frames of 0.025 s make one second, which holds 50 intervals of 0.02 s, so some frames
    // have to call back twice.
    step(40, 0.025f);
    EXPECT_EQ(calls, 50);
    EXPECT_TRUE(dtAlwaysInterval);
}

// One row of the table below: the timer's settings, the number of 0.025 s frames to step, and the
// calls expected by then.
struct RepeatCase {
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expectedCalls;
};

class SchedulerRepeatTest : public SchedulerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(SchedulerRepeatTest, RunsRepeatPlusOneTimes) {
    const RepeatCase& c = GetParam();
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, c.interval, c.repeat, c.delay, "r");
    step(c.frames, 0.025f);
    EXPECT_EQ(calls, c.expectedCalls);
}

// Rows three and four share a timer: 20 frames reach 0.5 s, just the delay, while 28 frames reach
// 0.7 s and give calls at 0.5, 0.6 and 0.7 s. In the last row 4 frames make 0.1 s, ten intervals
// of 0.01 s.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerRepeatTest,
                         ::testing::Values(RepeatCase{0.1f, 3, 0, 100, 4},   // repeat n -> n + 1 calls
                                           RepeatCase{0.1f, 0, 0, 100, 1},   // once
                                           RepeatCase{0.1f, 2, 0.5f, 20, 1}, // first call after the delay only
                                           RepeatCase{0.1f, 2, 0.5f, 28, 3}, // delay, then every interval
                                           RepeatCase{0, 4, 0, 100, 5},      // every frame, 5 times
                                           RepeatCase{0.01f, REPEAT_FOREVER, 0, 4, 10})); // catch-up, forever

TEST_F(SchedulerTest, SchedulingAgainReplacesIntervalAndRepeat) {
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.1f, "k");
    // The same key, so this takes the place of the endless timer; repeat 1 means two calls in all.
    n->schedule([&](float) { ++calls; }, 0.05f, 1, 0, "k");
    EXPECT_EQ(director->getScheduler()->timerCount(), 1u);
    step(40);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, UnscheduleInsideOwnCallbackStopsAtOnce) {
    Node* n = addNode();
    int calls = 0;
    n->schedule(
        [&](float) {
            ++calls;
            n->unschedule("self");
        },
        0.005f, "self"); // five intervals fall in one frame; only the first may run
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(n->isScheduled("self"));
}

TEST_F(SchedulerTest, TimersOfNodeOutsideRunningSceneWaitUntilItEnters) {
    // Held by a RefPtr because no parent keeps the node alive during the first frames, nor after
    // its removal below.
    RefPtr<Node> n(Node::create());
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0, "wait");
    step(5);
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    step(5);
    EXPECT_EQ(calls, 5);
    // Without cleanup the timer stays registered and merely waits; removal with cleanup would drop
    // it.
    n->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, PausedNodeDoesNotTickAndResumes) {
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0, "p");
    n->pause();
    step(3);
    EXPECT_EQ(calls, 0);
    n->resume();
    step(3);
    EXPECT_EQ(calls, 3);
}

// Pausing a paused node again must not let go of, nor skip, what was scheduled meanwhile.
TEST_F(SchedulerTest, WhatAPausedNodeSchedulesWaitsThroughAnotherPause) {
    Node* n = addNode();
    int calls = 0, updates = 0;
    n->pause();
    n->schedule([&](float) { ++calls; }, 0, "late");
    // This goes straight to the scheduler with the node as its target, so pausing has to hold back
    // updates as well as keyed timers.
    n->getScheduler()->scheduleUpdate([&](float) { ++updates; }, n, 0, false);
    n->pause();
    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(updates, 0);
    n->resume();
    step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(updates, 3);
}

TEST_F(SchedulerTest, ScheduleOnceAndMemberSelectors) {
    struct Counter : Node {
        int ticks = 0;
        void tick(float) { ++ticks; }
    };
    auto* c = new Counter();
    c->autorelease();
    scene->addChild(c);
    c->scheduleOnce(&Counter::tick, 0.1f);
    // The member function pointer itself identifies the timer, so no string key is needed.
    EXPECT_TRUE(c->isScheduled(&Counter::tick));
    step(10);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_FALSE(c->isScheduled(&Counter::tick));
}

TEST_F(SchedulerTest, UpdatesRunEveryFrameBeforeTimersInPriorityOrder) {
    std::vector<std::string> order;
    struct Updater : Node {
        std::vector<std::string>* order = nullptr;
        std::string id;
        void update(float) override { order->push_back(id); }
    };
    auto make = [&](const char* id, int prio) {
        auto* u = new Updater();
        u->autorelease();
        u->order = &order;
        u->id = id;
        scene->addChild(u);
        u->scheduleUpdate(prio);
        return u;
    };
    Node* timerNode = addNode();
    timerNode->schedule([&](float) { order.push_back("timer"); }, 0, "t");
    // The timer was scheduled first and the larger priority comes before the smaller, so the
    // expected order cannot come from the order of registration.
    make("late", 5);
    make("early", -5);
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "timer"}));
}

// An update scheduled during a frame joins at its priority from the next frame on, and removing
// nodes with nothing scheduled (which sweeps nothing) or with an update keeps the others in order.
TEST_F(SchedulerTest, UpdatesAddedDuringAFrameTakeTheirPlaceAndRemovalsKeepTheOrder) {
    std::vector<std::string> order;
    struct Updater : Node {
        std::function<void()> onUpdate;
        void update(float) override { onUpdate(); }
    };
    auto make = [&](const char* id, int prio, bool schedule = true) {
        auto* u = new Updater();
        u->autorelease();
        u->onUpdate = [&order, id] { order.push_back(id); };
        scene->addChild(u);
        if (schedule) u->scheduleUpdate(prio);
        return u;
    };
    Updater* b = make("b", 0);
    Updater* late = make("late", 5);
    // Created without an update; the spawner schedules it in the middle of the first frame.
    Updater* early = make("early", -5, false);
    Updater* spawner = make("spawner", 1);
    bool spawned = false;
    spawner->onUpdate = [&, early] {
        order.push_back("spawner");
        // The flag limits this to the first frame, so that later frames only show where the new
        // update was placed.
        if (!spawned) early->scheduleUpdate(-5);
        spawned = true;
    };
    step(1);
    // Priority -5 had already passed when the spawner ran at 1, so the new update is absent from
    // this frame and leads the next one.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "spawner", "late"}));
    order.clear();
    addNode()->removeFromParent();
    b->removeFromParent();
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "spawner", "late"}));
    late->removeFromParent();
    order.clear();
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "spawner"}));
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunInOrderOnNextFrame) {
    std::vector<int> seen;
    std::thread worker([&] {
        // The index is copied because the function runs after the loop has ended. The vector needs
        // no lock: the worker only queues functions, and the frame thread runs them.
        for (int i = 0; i < 5; ++i) director->getScheduler()->runOnFrameThread([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());
    step(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SchedulerTest, CleanupOnRemovalStopsTimersOfSubtree) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, 0, "c");
    step(2);
    parent->removeFromParent();
    step(2);
    EXPECT_EQ(calls, 2);
    // The removal was made on the parent, yet the child's timer must be gone from the scheduler,
    // not just silent.
    EXPECT_EQ(director->getScheduler()->timerCount(), 0u);
}

} // namespace
