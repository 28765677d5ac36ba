/*
 * Feeds touches, keys and custom events into the dispatcher by hand and checks which listeners
 * hear them and in what order. Most tests register recording listeners that append a short mark to
 * one shared log, inject input, then take the log and compare it with an expected string.
 * Listeners are bound either to a fixed priority or to a node, whose place in the draw order ranks
 * them. The order of injected phases matters, because a touch that has begun stays active, with
 * its claimers, until it ends or is cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

using Code = EventTouch::EventCode;
using KeyCode = EventKeyboard::KeyCode;

class EventsTest : public fh_test::EngineTest {
protected:
    EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    // The z order ranks the node among its siblings only; the parent's own place decides where the
    // whole branch stands.
    Node* addNode(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener that writes "b:name", "m:name", "e:name", "c:name" into the log.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim = false, bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        // Swallowing takes effect only together with a claim, so a recorder given swallow without
        // claim holds nothing back from the others.
        l->setSwallowTouches(swallow);
        // Name and claim are copied because the listener is called long after this function has
        // returned. The returned value is the claim: a listener that returns false hears no later
        // phase of that touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            record("b:" + name);
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { record("m:" + name); };
        l->onTouchEnded = [this, name](Touch*, Event*) { record("e:" + name); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { record("c:" + name); };
        return l;
    }

    // Records all phases like the one above but adds the number of touches in the call, so a
    // single touch that begins is logged as "b:Ax1" for the name "A".
    EventListenerTouchAllAtOnce* allRecorder(const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        // Builds one handler for each phase. The phase pointer can be copied as it is, since it
        // points at a string literal, which lives as long as the program.
        auto rec = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                record(std::string(phase) + name + "x" + std::to_string(touches.size()));
            };
        };
        l->onTouchesBegan = rec("b:");
        l->onTouchesMoved = rec("m:");
        l->onTouchesEnded = rec("e:");
        l->onTouchesCancelled = rec("c:");
        return l;
    }

    void record(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
    // Hands over the log and leaves it empty, so each check sees only what happened since the one
    // before it.
    std::string take() {
        std::string s;
        s.swap(log);
        return s;
    }

    std::string log;
};

TEST_F(EventsTest, TouchOrderIsFixedBelowZeroThenTopmostNodeDownThenFixedAboveZero) {
    // Scene children A (z 0) and B (z 2); A has A1 (z -1, drawn before A) and A2 (z 1).
    // Draw order: A1, A, A2, B; the topmost receives first.
    Node* a = addNode(scene, 0);
    Node* b = addNode(scene, 2);
    Node* a1 = addNode(a, -1);
    Node* a2 = addNode(a, 1);
    auto* d = dispatcher();
    // Registered in mixed order, so that the result below can come only from priorities and draw
    // order.
    d->addEventListenerWithFixedPriority(recorder("f3"), 3);
    d->addEventListenerWithSceneGraphPriority(recorder("A1"), a1);
    d->addEventListenerWithFixedPriority(recorder("f-1"), -1);
    d->addEventListenerWithSceneGraphPriority(recorder("A"), a);
    d->addEventListenerWithSceneGraphPriority(recorder("B"), b);
    d->addEventListenerWithSceneGraphPriority(recorder("B'"), b); // same node: registration order
    d->addEventListenerWithFixedPriority(recorder("f1"), 1);
    d->addEventListenerWithSceneGraphPriority(recorder("A2"), a2);
    d->addEventListenerWithFixedPriority(recorder("f-5"), -5);

    // The recorders here claim nothing, so a tap leaves just its "b:" marks and no ends.
    d->injectTap(1, Vec2(10, 10));
    EXPECT_EQ(take(), "b:f-5 b:f-1 b:B b:B' b:A2 b:A b:A1 b:f1 b:f3");

    // Reordering counts at the next touch: B under the scene's other children, A2 below A.
    b->setLocalZOrder(-3);
    // A1 at -1 and A2 at -2 are now both drawn before A, so A hears the touch first, then A1, then
    // A2.
    a2->setLocalZOrder(-2);
    d->injectTap(1, Vec2(10, 10));
    EXPECT_EQ(take(), "b:f-5 b:f-1 b:A b:A1 b:A2 b:B b:B' b:f1 b:f3");

    // Siblings with the same z: the later added is drawn on top.
    Node* c1 = addNode(scene, 7);
    Node* c2 = addNode(scene, 7);
    // Only the listeners go; the nodes stay in the scene and still count in the draw order.
    d->removeAllEventListeners();
    d->addEventListenerWithSceneGraphPriority(recorder("c2"), c2);
    d->addEventListenerWithSceneGraphPriority(recorder("c1"), c1);
    d->injectTap(1, Vec2(10, 10));
    EXPECT_EQ(take(), "b:c2 b:c1");

    // Listeners deep under nodes that have none, beside subtrees that hold none: by draw order.
    Node* deep = addNode(addNode(addNode(scene, -4), 3), -1);
    addNode(addNode(scene, 8), 0);
    // The inner -6 ranks this node only under its own parent. That parent's 9 beats the 7 of c1
    // and c2, so the listener comes first all the same.
    Node* top = addNode(addNode(scene, 9), -6);
    d->addEventListenerWithSceneGraphPriority(recorder("deep"), deep);
    d->addEventListenerWithSceneGraphPriority(recorder("top"), top);
    d->injectTap(1, Vec2(10, 10));
    EXPECT_EQ(take(), "b:top b:c2 b:c1 b:deep");
}

TEST_F(EventsTest, ClaimsAndSwallowingDecideWhoHearsEachPhase) {
    // Claim and swallow flags for three one-by-one listeners, in the order they are asked, and the
    // log with "|" between the phases. In the fourth row L1 claims without swallowing, so the
    // touch goes on; L3 claims and swallows, so the all-at-once listener hears no phase, and L2,
    // which did not claim, hears only the began.
    struct Case {
        const char* what;
        bool claim1, swallow1, claim2, swallow2, claim3, swallow3;
        const char* expected;
    } cases[] = {
        {"no claim: moves and end go to the all-at-once listener only", false, false, false, false, false, false,
         "b:L1 b:L2 b:L3 b:Ax1 | m:Ax1 | e:Ax1"},
        {"middle claims and swallows", false, false, true, true, false, false, "b:L1 b:L2 | m:L2 | e:L2"},
        {"middle claims without swallowing", false, false, true, false, false, false,
         "b:L1 b:L2 b:L3 b:Ax1 | m:L2 m:Ax1 | e:L2 e:Ax1"},
        {"two claimers, the lower swallows", true, false, false, false, true, true,
         "b:L1 b:L2 b:L3 | m:L1 m:L3 | e:L1 e:L3"},
        {"swallowing without a claim keeps nothing", false, true, false, false, false, false,
         "b:L1 b:L2 b:L3 b:Ax1 | m:Ax1 | e:Ax1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* d = dispatcher();
        // The rows share one dispatcher, so the listeners of the row before have to go first.
        d->removeAllEventListeners();
        Node* node = addNode(scene, 0);
        d->addEventListenerWithFixedPriority(recorder("L1", c.claim1, c.swallow1), -1);
        d->addEventListenerWithSceneGraphPriority(recorder("L2", c.claim2, c.swallow2), node);
        d->addEventListenerWithFixedPriority(recorder("L3", c.claim3, c.swallow3), 1);
        // This shares L2's node, yet it hears after L3 at fixed priority 1: one-by-one listeners
        // are served before the all-at-once ones, whatever their priorities.
        d->addEventListenerWithSceneGraphPriority(allRecorder("A"), node);
        d->injectTouchBegan(4, Vec2(1, 1));
        record("|");
        d->injectTouchMoved(4, Vec2(2, 2));
        record("|");
        d->injectTouchEnded(4, Vec2(2, 2));
        EXPECT_EQ(take(), c.expected);
        // An ended touch must be forgotten in each row, whether or not it was claimed.
        EXPECT_EQ(d->getActiveTouchCount(), 0u);
    }
}

TEST_F(EventsTest, SwallowingCanBeSwitchedWhileTheListenerLives) {
    // A touch blocker claims every touch; whether it blocks is switched on and off.
    Node* below = addNode(scene, 0);
    Node* blocker = addNode(scene, 1);
    auto* blockerListener = recorder("blocker", true, false);
    dispatcher()->addEventListenerWithSceneGraphPriority(blockerListener, blocker);
    // This one claims as well, so its "e:" mark shows that it kept the touch to the end.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("below", true), below);

    dispatcher()->injectTap(1, Vec2(5, 5));
    EXPECT_EQ(take(), "b:blocker b:below e:blocker e:below");

    blockerListener->setSwallowTouches(true);
    dispatcher()->injectTap(1, Vec2(5, 5));
    EXPECT_EQ(take(), "b:blocker e:blocker");

    // Switched off in the middle of a touch: the end passes on to the all-at-once listeners.
    dispatcher()->addEventListenerWithFixedPriority(allRecorder("A"), 1);
    dispatcher()->injectTouchBegan(1, Vec2(5, 5));
    // The claim made at the began stays, but swallowing is looked up again at the end. The
    // all-at-once listener thus gets an end without a began, while "below", which was never
    // offered this touch, stays silent.
    blockerListener->setSwallowTouches(false);
    dispatcher()->injectTouchEnded(1, Vec2(5, 5));
    EXPECT_EQ(take(), "b:blocker e:blocker e:Ax1");
}

TEST_F(EventsTest, OnlyRunningNodesHearTouchesWhateverTheirVisibility) {
    Layer* layer = Layer::create();
    Node* node = Node::create();
    layer->addChild(node);
    // Registering on a node outside the running scene is allowed; the listener just waits until
    // the node enters.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("n"), node);

    dispatcher()->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "") << "not in the running scene";

    scene->addChild(layer);
    layer->setVisible(false);
    dispatcher()->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:n") << "a hidden ancestor does not matter";

    layer->removeFromParentAndCleanup(false);
    dispatcher()->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "");
    // No frame is stepped in this test, so the layer outlives its removal and can be added again.
    scene->addChild(layer);
    dispatcher()->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:n") << "kept without cleanup, fires again once back";

    layer->removeFromParent(); // cleanup drops the listeners of the whole subtree
    EXPECT_FALSE(dispatcher()->hasEventListenersForTarget(node));
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(EventsTest, DisabledPausedAndDisabledDispatcherReceiveNothing) {
    Node* node = addNode(scene, 0);
    auto* l = recorder("n", true);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);

    // Each of the next three taps is blocked by one switch alone, which is turned back before the
    // next is tried. The empty log is checked once for all three.
    l->setEnabled(false);
    dispatcher()->injectTap(1, Vec2::ZERO);
    l->setEnabled(true);
    // The second argument extends the pause to the scene's descendants, which is how it reaches
    // the node's listener.
    dispatcher()->pauseEventListenersForTarget(scene, true);
    dispatcher()->injectTap(1, Vec2::ZERO);
    dispatcher()->resumeEventListenersForTarget(scene, true);
    dispatcher()->setEnabled(false);
    dispatcher()->injectTap(1, Vec2::ZERO);
    dispatcher()->setEnabled(true);
    EXPECT_EQ(take(), "");
    dispatcher()->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:n e:n");
}

TEST_F(EventsTest, PausingOrRemovingANodesListenersTouchesThatNodeOnly) {
    auto* d = dispatcher();
    Node* parent = addNode(scene, 0);
    Node* child = addNode(parent, 1);
    Node* sibling = addNode(scene, -1);
    auto* first = recorder("p1");
    d->addEventListenerWithSceneGraphPriority(recorder("c"), child);
    d->addEventListenerWithSceneGraphPriority(first, parent);
    d->addEventListenerWithSceneGraphPriority(recorder("s"), sibling);
    d->addEventListenerWithSceneGraphPriority(recorder("p2"), parent);

    d->pauseEventListenersForTarget(parent);
    d->injectTouchBegan(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:c b:s") << "both of the parent's wait, its child's does not";
    // Nobody claimed this touch, so its end writes nothing; it only keeps the touch from staying
    // active.
    d->injectTouchEnded(1, Vec2::ZERO);
    d->resumeEventListenersForTarget(parent);

    // A listener that moves to another node leaves the parent's set: pausing the parent no
    // longer reaches it.
    d->removeEventListener(first);
    d->addEventListenerWithSceneGraphPriority(first, sibling);
    d->pauseEventListenersForTarget(parent);
    d->injectTouchBegan(2, Vec2::ZERO);
    // Both marks after "b:c" come from the sibling, drawn below the parent's branch: "s" was
    // registered there first, "p1" joined later. "p2" stays paused with the parent.
    EXPECT_EQ(take(), "b:c b:s b:p1");
    d->injectTouchEnded(2, Vec2::ZERO);

    d->removeEventListenersForTarget(sibling);
    EXPECT_FALSE(d->hasEventListenersForTarget(sibling));
    EXPECT_TRUE(d->hasEventListenersForTarget(parent));
    // From the scene downwards this also takes "p2", which is still paused, and the child's
    // listener.
    d->removeEventListenersForTarget(scene, true);
    EXPECT_EQ(d->getListenerCount(), 0u);
    EXPECT_FALSE(d->hasEventListenersForTarget(child));
}

TEST_F(EventsTest, EachTouchGoesToItsOwnClaimer) {
    // Two fingers: the left node claims touches left of x=100, the right node the others.
    Node* left = addNode(scene, 0);
    Node* right = addNode(scene, 1);
    std::vector<Vec2> deltas;
    // Name and side are copied into the handlers because they are parameters that end with this
    // call; the list of deltas belongs to the test and is used by reference.
    auto make = [&](const std::string& name, bool wantsLeft) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [&, name, wantsLeft](Touch* t, Event*) {
            // One comparison serves both sides: at x = 50 the first part is true, which matches
            // the listener that wants the left and not the other.
            bool mine = (t->getLocation().x < 100) == wantsLeft;
            if (mine) record("b:" + name + std::to_string(t->getID()));
            return mine;
        };
        l->onTouchMoved = [&, name](Touch* t, Event*) {
            record("m:" + name + std::to_string(t->getID()));
            deltas.push_back(t->getDelta());
        };
        l->onTouchEnded = [&, name](Touch* t, Event*) {
            record("e:" + name + std::to_string(t->getID()));
            // Touch 2 has moved to y = 5 by its end, so this holds only if the start location is
            // kept apart from the current one.
            EXPECT_EQ(t->getStartLocation().y, 0);
        };
        return l;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(make("L", true), left);
    dispatcher()->addEventListenerWithSceneGraphPriority(make("R", false), right);

    // Two touches in one call are still offered one by one. The right node is on top and is asked
    // first, but declines touch 1, which then goes to the left.
    dispatcher()->handleTouches(Code::BEGAN, {{1, Vec2(50, 0)}, {2, Vec2(150, 0)}});
    // The ids come in the other order here, and the log follows the order of the batch: "m:R2"
    // before "m:L1".
    dispatcher()->handleTouches(Code::MOVED, {{2, Vec2(160, 5)}, {1, Vec2(40, 0)}});
    dispatcher()->injectTouchMoved(9, Vec2(1, 1)); // not down: ignored
    dispatcher()->injectTouchEnded(1, Vec2(30, 0));
    dispatcher()->injectTouchMoved(2, Vec2(170, 5));
    dispatcher()->injectTouchEnded(2, Vec2(170, 5));
    EXPECT_EQ(take(), "b:L1 b:R2 m:R2 m:L1 e:L1 m:R2 e:R2");
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(deltas[0], Vec2(10, 5));
    EXPECT_EQ(deltas[1], Vec2(-10, 0));
    // A delta counts from the last position, not from the start: (170, 5) less (160, 5) is (10,
    // 0).
    EXPECT_EQ(deltas[2], Vec2(10, 0));
}

TEST_F(EventsTest, ABeganOfATouchStillDownCancelsTheOldOne) {
    Node* node = addNode(scene, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("n", true, true), node);
    dispatcher()->injectTouchBegan(3, Vec2(1, 1));
    // The same id begins again without an end. The old claimer first hears a cancel, so each began
    // it heard is closed by one cancel or one end.
    dispatcher()->injectTouchBegan(3, Vec2(2, 2));
    dispatcher()->injectTouchEnded(3, Vec2(2, 2));
    EXPECT_EQ(take(), "b:n c:n b:n e:n");
}

TEST_F(EventsTest, ListenersAddedOrRemovedDuringADispatch) {
    // The top listener destroys the node of the next one and adds a new listener; the removed one
    // hears nothing more, the added one first hears the next touch.
    Node* top = addNode(scene, 2);
    Node* doomed = addNode(scene, 1);
    Node* bottom = addNode(scene, 0);
    auto* d = dispatcher();
    // Limits the changes to the first touch, so that the second shows their settled result.
    bool first = true;
    auto* topListener = EventListenerTouchOneByOne::create();
    topListener->onTouchBegan = [&](Touch*, Event*) {
        record("b:top");
        if (first) {
            first = false;
            // Removal cleans up the node's listener while the running dispatch still has it ahead.
            doomed->removeFromParent();
            d->addEventListenerWithFixedPriority(recorder("late"), -1);
        }
        return false;
    };
    d->addEventListenerWithSceneGraphPriority(topListener, top);
    d->addEventListenerWithSceneGraphPriority(recorder("doomed"), doomed);
    d->addEventListenerWithSceneGraphPriority(recorder("bottom"), bottom);
    step(); // the removed node is freed at the end of a frame

    d->injectTouchBegan(1, Vec2::ZERO);
    // The new listener is missing although its priority of -1 sorts before the scene graph: a
    // listener added during a dispatch does not join it.
    EXPECT_EQ(take(), "b:top b:bottom");
    step();
    d->injectTouchEnded(1, Vec2::ZERO);
    d->injectTouchBegan(2, Vec2::ZERO);
    EXPECT_EQ(take(), "b:late b:top b:bottom");

    // A claimer that removes itself while handling its touch.
    auto* self = EventListenerTouchOneByOne::create();
    self->setSwallowTouches(true);
    self->onTouchBegan = [&](Touch*, Event*) { return true; };
    self->onTouchEnded = [&, self](Touch*, Event*) {
        record("e:self");
        d->removeEventListener(self);
    };
    d->addEventListenerWithFixedPriority(self, -9);
    d->injectTap(5, Vec2::ZERO);
    // The first tap is claimed and swallowed, so only "e:self" is logged. The listener is gone by
    // the second tap, which therefore reaches all the others.
    d->injectTap(5, Vec2::ZERO);
    EXPECT_EQ(take(), "e:self b:late b:top b:bottom");
}

TEST_F(EventsTest, RegistrationRules) {
    auto* d = dispatcher();
    auto* l = recorder("x");
    d->addEventListenerWithFixedPriority(l, 0);
    EXPECT_FALSE(l->isRegistered()) << "priority 0 is the scene graph's";
    // The first accepted registration holds: the two calls after it change neither the priority
    // nor the count, as the listener must be removed before it can be registered anew.
    d->addEventListenerWithFixedPriority(l, 2);
    d->addEventListenerWithFixedPriority(l, 3);
    d->addEventListenerWithSceneGraphPriority(l, scene);
    EXPECT_EQ(l->getFixedPriority(), 2);
    EXPECT_EQ(d->getListenerCount(), 1u);
    d->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:x") << "registered once, heard once";

    // Removed, then added again while a dispatch runs: one registration, not two.
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](KeyCode, Event*) {
        d->removeEventListener(l);
        d->addEventListenerWithFixedPriority(l, 5);
    };
    d->addEventListenerWithFixedPriority(k, 1);
    d->injectKey(KeyCode::KEY_BACK, false);
    // The keyboard listener and the touch listener, once each.
    EXPECT_EQ(d->getListenerCount(), 2u);
    d->injectTap(1, Vec2::ZERO);
    EXPECT_EQ(take(), "b:x");
}

TEST_F(EventsTest, BackKeyReachesKeyboardListenersAsCodeSix) {
    Node* node = addNode(scene, 0);
    std::vector<std::pair<int, bool>> keys;
    auto* l = EventListenerKeyboard::create();
    // Codes are stored as plain numbers so that the back key is checked by its value, 6, and not
    // just by its name.
    l->onKeyPressed = [&](KeyCode code, Event*) { keys.push_back({static_cast<int>(code), true}); };
    l->onKeyReleased = [&](KeyCode code, Event* e) {
        keys.push_back({static_cast<int>(code), false});
        e->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    int later = 0;
    auto* after = EventListenerKeyboard::create();
    after->onKeyPressed = [&](KeyCode, Event*) { ++later; };
    after->onKeyReleased = [&](KeyCode, Event*) { ++later; };
    // Fixed priority 1 comes after the scene graph, so the node's listener can stop the release
    // before it gets here.
    dispatcher()->addEventListenerWithFixedPriority(after, 1);

    dispatcher()->injectKey(KeyCode::KEY_BACK, true);
    dispatcher()->injectKey(KeyCode::KEY_BACK, false);
    dispatcher()->injectKey(KeyCode::KEY_MENU, true);
    std::vector<std::pair<int, bool>> expected{{6, true}, {6, false}, {static_cast<int>(KeyCode::KEY_MENU), true}};
    EXPECT_EQ(keys, expected);
    // The two are the presses of the back and menu keys, which nobody stopped.
    EXPECT_EQ(later, 2) << "the release stopped propagation";
}

TEST_F(EventsTest, CustomEventsGoByNameInRegistrationOrderFixedFirst) {
    auto* d = dispatcher();
    Node* node = addNode(scene, 0);
    std::string seen;
    auto* sceneGraph = EventListenerCustom::create("config file load complete", [&](EventCustom* e) {
        // User data travels as an untyped pointer, so listener and sender have to agree on what it
        // points to; here it is a C string.
        seen += std::string(" node:") + static_cast<const char*>(e->getUserData());
    });
    // Registered before the others but bound to a node, so it is heard last, after those added by
    // name alone.
    d->addEventListenerWithSceneGraphPriority(sceneGraph, node);
    d->addCustomEventListener("config file load complete", [&](EventCustom* e) {
        seen += std::string(" first:") + static_cast<const char*>(e->getUserData());
        // Synchronous and re-entrant: a nested event is handled before this callback returns.
        d->dispatchCustomEvent("start loading resources");
        seen += " back";
    });
    d->addCustomEventListener("config file load complete", [&](EventCustom*) { seen += " second"; });
    d->addCustomEventListener("start loading resources", [&](EventCustom* e) {
        seen += " start";
        // An event sent without data hands its listeners a null pointer.
        EXPECT_EQ(e->getUserData(), nullptr);
    });

    d->dispatchCustomEvent("config file load complete", const_cast<char*>("a.txt"));
    EXPECT_EQ(seen, " first:a.txt start back second node:a.txt");

    seen.clear();
    // Removal by name takes the node's listener too, while the listener of the other event stays.
    d->removeCustomEventListeners("config file load complete");
    d->dispatchCustomEvent("config file load complete", const_cast<char*>("a.txt"));
    d->dispatchCustomEvent("start loading resources");
    EXPECT_EQ(seen, " start");
}

TEST_F(EventsTest, TouchConvertsIntoNodeSpace) {
    Node* node = addNode(scene, 0);
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(100, 100);
    node->setScale(2);
    // The touch lies exactly on the anchor, so the scale does not show. Measured from the node's
    // corner the anchor of a 40 by 20 node is at (20, 10); measured from the anchor itself it is
    // (0, 0).
    Touch* t = Touch::create(1, Vec2(100, 100));
    EXPECT_EQ(node->convertTouchToNodeSpace(t), Vec2(20, 10));
    EXPECT_EQ(node->convertTouchToNodeSpaceAR(t), Vec2(0, 0));
}

} // namespace
