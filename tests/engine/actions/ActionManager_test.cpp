// Which actions run: tags, nodes outside the running scene, removal with and without cleanup,
// pausing, the end of finished actions, and nodes coming and going within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class ActionManagerTest : public fh_test::EngineTest {
protected:
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    static Action* tagged(Action* a, int tag) {
        a->setTag(tag);
        return a;
    }
};

TEST_F(ActionManagerTest, TagLookupFindsTheFirstMatch) {
    Node* n = addNode();
    Action* first = n->runAction(tagged(MoveBy::create(1, Vec2(10, 0)), 7));
    Action* second = n->runAction(tagged(RotateBy::create(1, 90), 7));
    n->runAction(tagged(FadeOut::create(1), 8));
    EXPECT_EQ(n->getActionByTag(7), first);
    EXPECT_EQ(n->getActionByTag(99), nullptr);
    n->stopActionByTag(7); // only the first
    EXPECT_EQ(n->getActionByTag(7), second);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->runAction(tagged(ScaleBy::create(1, 2), 7));
    n->stopAllActionsByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_NE(dumpNodeTree(n).find("actions=FadeOut"), std::string::npos);
}

TEST_F(ActionManagerTest, NodesOutsideTheRunningSceneWait) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    Scene* other = Scene::create(); // built but not running
    Node* inOther = Node::create();
    other->addChild(inOther);
    inOther->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    RefPtr<Node> keepLoose(loose);
    RefPtr<Scene> keepOther(other);
    step(10);
    EXPECT_EQ(loose->getPositionX(), 0);
    EXPECT_EQ(inOther->getPositionX(), 0);

    scene->addChild(loose);
    director->replaceScene(other);
    step(10);
    EXPECT_NEAR(inOther->getPositionX(), 10, 1e-3);
    // The old scene was cleaned up when it went: its nodes' actions are gone.
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RemovalStopsOrPausesAndPauseHolds) {
    Node* cleaned = addNode();
    Node* kept = addNode();
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    for (Node* n : {cleaned, kept, parent, child}) n->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    RefPtr<Node> keepKept(kept);
    RefPtr<Node> keepCleaned(cleaned);
    step(4);
    cleaned->removeFromParent();             // cleanup: its actions end
    kept->removeFromParentAndCleanup(false); // no cleanup: they wait
    parent->pause();
    step(4);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(kept->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(parent->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(child->getPositionX(), 20, 1e-3); // pausing a node leaves its children running

    parent->resume();

    scene->addChild(kept);
    step(10);
    EXPECT_NEAR(kept->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(parent->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(cleaned->getPositionX(), 10, 1e-3);
}

class StopCounter : public DelayTime {
public:
    static StopCounter* create(float d, int* stops) {
        auto* a = new StopCounter();
        a->initWithDuration(d);
        a->stops_ = stops;
        a->autorelease();
        return a;
    }
    void stop() override {
        ++*stops_;
        DelayTime::stop();
    }

private:
    int* stops_ = nullptr;
};

TEST_F(ActionManagerTest, FinishedActionsStopOnceAndLeave) {
    Node* n = addNode();
    int stops = 0;
    n->runAction(StopCounter::create(0.05f, &stops));
    n->runAction(Speed::create(StopCounter::create(0.05f, &stops), 0.5f));
    step(2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(2);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsOfANodeDestroyedMidFrameAreDropped) {
    Node* victim = addNode();
    Node* killer = addNode();
    int victimCalls = 0;
    step(1); // the pool lets go of the new nodes: the scene holds the only reference
    // The killer's actions are stepped first: the victim is freed before its turn in the frame,
    // and nothing of it may run or be touched afterwards.
    killer->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
    victim->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++victimCalls; }), nullptr)));
    step(3);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ATargetStoppedAndRestartedMidFrameKeepsItsTurn) {
    Node* early = addNode();
    Node* late = addNode();
    std::vector<std::string> calls;
    early->runAction(DelayTime::create(10));
    // Stepped after `early`: the action it gives `early` waits for the next frame, because
    // `early` keeps its place in the order; the one it gives `late` runs in this frame.
    Node* driver = addNode();
    driver->runAction(CallFunc::create([&] {
        early->stopAllActions();
        early->runAction(CallFunc::create([&] { calls.push_back("early"); }));
        late->runAction(CallFunc::create([&] { calls.push_back("late"); }));
    }));
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>({"late"}));
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>({"late", "early"}));
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, NodesComingAndGoingEveryFrameRunEachActionOnce) {
    // Short-lived nodes that remove themselves, paused ones, and ones paused, restarted and then
    // destroyed from outside with an action still running: the records that the manager reuses
    // must never carry one node's actions or pause over to another.
    int finished = 0;
    std::vector<RefPtr<Node>> held;
    auto dropOldest = [&] {
        Node* gone = held.front().get();
        gone->stopAllActions();
        gone->runAction(DelayTime::create(1));
        gone->pause();
        gone->removeFromParentAndCleanup(false);
        held.erase(held.begin()); // destroyed here, its action still running
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 6; ++i) {
            Node* n = addNode();
            const float wait = i == 5 ? 1.0f : 0.01f * static_cast<float>(i % 3);
            n->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([&] { ++finished; }),
                                          RemoveSelf::create(), nullptr));
            if (i == 4) n->pause(); // never finishes
            if (i == 5) held.emplace_back(n);
        }
        if (held.size() > 3) dropOldest();
        step(1);
    }
    while (!held.empty()) dropOldest();
    step(5);
    EXPECT_EQ(finished, 40 * 4);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 40u);
}

} // namespace
