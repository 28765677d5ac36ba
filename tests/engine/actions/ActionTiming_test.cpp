// Exact timing of composite actions: callback counts per frame when many short steps fall in one
// frame, restarts of repeats, speed wrappers, instant actions that must run exactly once,
// actions stopped from inside their own callbacks, and shows that start over at their end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/DriveAction.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Records how it is driven; used to see restarts and stops.
class Probe : public ActionInterval {
public:
    static Probe* create(float d) {
        auto* p = new Probe();
        p->initWithDuration(d);
        p->autorelease();
        return p;
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        ++starts;
    }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    Probe* clone() const override { return create(duration_); }
    int starts = 0;
    int stops = 0;
};

class ActionTimingTest : public fh_test::EngineTest {
protected:
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Steps the given frames and returns how many calls each frame made.
    std::vector<int> countPerFrame(const std::vector<float>& dts) {
        std::vector<int> out;
        for (float dt : dts) {
            int before = calls;
            director->mainLoop(dt);
            out.push_back(calls - before);
        }
        return out;
    }
    std::function<void()> counter() {
        return [this] { ++calls; };
    }
    int calls = 0;
};

std::vector<float> frames(int n, float dt) { return std::vector<float>(static_cast<size_t>(n), dt); }

std::vector<int> repeated(std::vector<int> pattern, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

FiniteTimeAction* delayThenCall(float delay, std::function<void()> call) {
    return Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(call)), nullptr);
}

// call, 0.1 s move, call, 0.1 s move, call
ActionInterval* callsBetweenMoves(const std::function<void()>& call) {
    return Sequence::create(CallFunc::create(call), MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create(call),
                            MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create(call), nullptr);
}

struct CountCase {
    std::string name;
    std::function<Action*(std::function<void()>)> build;
    std::vector<float> dts;
    std::vector<int> expected; // calls in each frame
};

class ActionCountTest : public ActionTimingTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ActionCountTest, DeliversExactCallsPerFrame) {
    const CountCase& c = GetParam();
    addNode()->runAction(c.build(counter()));
    EXPECT_EQ(countPerFrame(c.dts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionCountTest,
    ::testing::Values(
        CountCase{"RepeatInsideOneLongFrame",
                  [](auto call) { return Repeat::create(delayThenCall(0.02f, call), 10); },
                  {0.25f, 0.25f},
                  {10, 0}},
        // Calls fall at 0.02 k; a frame (t - 0.025, t] holds those it reaches, boundary included.
        CountCase{"RepeatAcrossShortFrames",
                  [](auto call) { return Repeat::create(delayThenCall(0.02f, call), 10); },
                  frames(9, 0.025f),
                  {1, 1, 1, 2, 1, 1, 1, 2, 0}},
        CountCase{"SpeedDoublesInnerTime",
                  [](auto call) { return Speed::create(Repeat::create(delayThenCall(0.02f, call), 10), 2); },
                  frames(5, 0.025f),
                  {2, 3, 2, 3, 0}},
        CountCase{"RepeatForeverCatchesUp",
                  [](auto call) {
                      return RepeatForever::create(static_cast<ActionInterval*>(delayThenCall(0.02f, call)));
                  },
                  frames(40, 0.025f), repeated({1, 1, 1, 2}, 10)},
        CountCase{"NestedRepeatsInOneFrame",
                  [](auto call) {
                      return Sequence::create(Repeat::create(delayThenCall(0.01f, call), 3),
                                              Repeat::create(delayThenCall(0.01f, call), 2), nullptr);
                  },
                  {0.06f, 0.06f},
                  {5, 0}},
        CountCase{"CallOnFrameBoundaryRunsInThatFrame",
                  [](auto call) { return delayThenCall(0.1f, call); },
                  frames(5, 0.025f),
                  {0, 0, 0, 1, 0}},
        // 24 float steps of 0.025 add up to a hair below 0.6: still due in the 24th frame.
        CountCase{"RoundedFrameSumsAreNotLate", [](auto call) { return delayThenCall(0.6f, call); }, frames(25, 0.025f),
                  [] {
                      std::vector<int> v(25, 0);
                      v[23] = 1;
                      return v;
                  }()},
        CountCase{"RepeatOfInstantRunsAllAtOnce",
                  [](auto call) { return Repeat::create(CallFunc::create(call), 3); },
                  frames(2, 0.025f),
                  {3, 0}},
        CountCase{"RepeatForeverOfInstantRunsOncePerFrame",
                  [](auto call) { return RepeatForever::create(Sequence::create(CallFunc::create(call), nullptr)); },
                  frames(3, 0.025f),
                  {1, 1, 1}},
        CountCase{"ZeroLengthFramesRunInstantsOnce",
                  [](auto call) {
                      return Sequence::create(CallFunc::create(call), DelayTime::create(0.05f), CallFunc::create(call),
                                              nullptr);
                  },
                  {0, 0, 0.025f, 0, 0.025f, 0},
                  {1, 0, 0, 0, 1, 0}},
        CountCase{"SpawnRunsItsInstantOnce",
                  [](auto call) {
                      return Spawn::create(CallFunc::create(call), MoveBy::create(0.1f, Vec2(1, 0)), nullptr);
                  },
                  frames(6, 0.025f),
                  {1, 0, 0, 0, 0, 0}},
        CountCase{"RepeatUnderEasingKeepsCounts",
                  [](auto call) { return EaseInOut::create(Repeat::create(delayThenCall(0.02f, call), 5), 1.0f); },
                  frames(5, 0.025f),
                  {1, 1, 1, 2, 0}},
        // Back-in dips below 0 first; elastic-out passes the end in the first frame and swings
        // back across the calls again. Each call still runs once, when the progress first reaches it.
        CountCase{"InstantsUnderBackEasingRunOnce",
                  [](auto call) { return EaseBackIn::create(callsBetweenMoves(call)); },
                  frames(10, 0.025f),
                  {1, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
        CountCase{"InstantsUnderElasticEasingRunOnce",
                  [](auto call) { return EaseElasticOut::create(callsBetweenMoves(call)); },
                  frames(10, 0.025f),
                  {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST_F(ActionTimingTest, RepeatRestartsTheSameInnerAction) {
    Node* n = addNode();
    RefPtr<Probe> probe = Probe::create(0.05f);
    RefPtr<Repeat> repeat = Repeat::create(probe, 3);
    n->runAction(repeat);
    step(10);
    EXPECT_EQ(repeat->getInnerAction(), probe.get());
    EXPECT_EQ(probe->starts, 3);
    EXPECT_EQ(probe->stops, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    // Each run starts from where the last one left the node.
    Node* m = addNode();
    m->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    step(20);
    EXPECT_NEAR(m->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTimingTest, SpeedZeroHoldsAndSpeedCanChange) {
    Node* n = addNode();
    Speed* speed = Speed::create(MoveBy::create(1.0f, Vec2(100, 0)), 0);
    speed->setTag(889);
    n->runAction(speed);
    step(10);
    EXPECT_EQ(n->getPositionX(), 0);
    static_cast<Speed*>(n->getActionByTag(889))->setSpeed(2);
    step(4); // 0.1 s at double speed
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
    speed->setSpeed(-1); // negative counts as 0
    step(4);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
}

TEST_F(ActionTimingTest, StoppingFromACallbackEndsTheRestOfTheAction) {
    Node* n = addNode();
    int after = 0;
    n->runAction(
        Sequence::create(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; }), nullptr));
    // Several levels deep: the inner sequence must not go on either.
    n->runAction(Repeat::create(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }),
                                                 CallFunc::create([&] { ++after; }), nullptr),
                                5));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    Node* n = addNode();
    int after = 0;
    n->runAction(
        Sequence::create(DelayTime::create(0.02f), RemoveSelf::create(), CallFunc::create([&] { ++after; }), nullptr));
    step(1); // the node's last owner lets go inside the step; the sanitizer sees any use after that
    EXPECT_EQ(scene->getChildrenCount(), 1u); // the camera only
    step(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RemovalWithoutCleanupPausesMidSequenceAndResumesOnReturn) {
    Node* n = addNode();
    n->retain();
    std::vector<std::string> log;
    n->runAction(Sequence::create(CallFunc::create([&] {
                                      log.push_back("a");
                                      n->removeFromParentAndCleanup(false);
                                  }),
                                  CallFunc::create([&] { log.push_back("b"); }), nullptr));
    step(3);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    scene->addChild(n);
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    n->release();
}

TEST_F(ActionTimingTest, CallbackCanReplaceTheActionsOfItsNode) {
    Node* n = addNode();
    n->runAction(Sequence::create(CallFunc::create([n] {
                                      n->stopAllActions();
                                      n->runAction(MoveBy::create(0.05f, Vec2(10, 0)));
                                  }),
                                  Place::create(Vec2(-99, -99)), nullptr));
    step(4);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// A show whose end starts the next one at once, as a pooled node does: the step that ends one
// show leaves the action running, and it ends with the last show.
class ChainedShows : public Driven {
public:
    void drive(float) override { ++drives; }
    void finish() override {
        if (++finishes < 3) action->restart(0.05f);
    }
    DriveAction* action = nullptr;
    int drives = 0;
    int finishes = 0;
};

TEST_F(ActionTimingTest, AShowStartedOverAtItsEndKeepsItsAction) {
    Node* n = addNode();
    ChainedShows shows;
    shows.action = DriveAction::create(&shows);
    shows.action->restart(0.05f);
    n->runAction(shows.action);
    step(5); // two shows of two frames each, and the first frame of the third
    EXPECT_EQ(shows.finishes, 2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(shows.finishes, 3);
    EXPECT_EQ(shows.drives, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

} // namespace
