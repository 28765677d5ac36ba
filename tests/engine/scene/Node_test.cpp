/*
 * Checks the node tree against small scenes whose results can be worked out by hand: boxes and
 * conversions from transforms, child order from z and arrival, displayed colour and opacity, and
 * what a node keeps or loses when it leaves its parent. The NodeTest cases take a running scene
 * and the director from the shared fixture and hang their nodes under that scene when running
 * state matters. Child order is read after sortAllChildren, since additions, removals and
 * re-orders are made in bulk first. The two DirectorTest cases stand apart: they destroy the
 * director singleton before and after themselves, so no state passes in or out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeDump.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

using NodeTest = fh_test::EngineTest;

// Compares within a thousandth, because rotation goes through sine and cosine and leaves small
// float residues. The checks are EXPECT, so one wrong rectangle reports each side that is off.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

// The box is axis-aligned in the parent's space. With the anchor in the middle, a 40 by 20 node at
// (100, 100) starts at 100 - 20 = 80 and 100 - 10 = 90. With the anchor at the corner, scales of 2
// and 3 grow it away from (100, 100) to 80 by 60.
TEST_F(NodeTest, BoundingBoxOfScaledAndRotatedNodes) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect expected;
    } cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {80, 90, 40, 20}},  {{0, 0}, 2, 3, 0, {100, 100, 80, 60}},
        {{0.5f, 0.5f}, 1, 1, 90, {90, 80, 20, 40}}, // quarter turn swaps the sides
        {{0, 0}, 1, 1, 90, {100, 60, 20, 40}},      // clockwise about the corner: hangs below
        {{0.5f, 0.5f}, -1, 1, 0, {80, 90, 40, 20}}, // a flip keeps the box
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 20));
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 100);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                   c.expected.size.height);
    }
    // At 45 degrees each side adds its projection: 10 * cos 45 + 10 * sin 45 = 14.142, the
    // diagonal of the square.
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setRotation(45);
    float diag = 10 * std::sqrt(2.f);
    EXPECT_NEAR(n->getBoundingBox().size.width, diag, 1e-3);
}

TEST_F(NodeTest, ConversionsBetweenNestedSpaces) {
    // Position, scale and rotation are all set at once, so a conversion that applies them in the
    // wrong order gives different numbers.
    Node* parent = Node::create();
    parent->setPosition(200, 100);
    parent->setScale(2);
    parent->setRotation(90);
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 0);
    parent->addChild(child);

    // Clockwise quarter turn maps the parent's +x to the world's -y, scaled by 2.
    Vec2 w = parent->convertToWorldSpace(Vec2(10, 0));
    // (10, 0) is scaled to (20, 0), turned clockwise to (0, -20), then moved by (200, 100) to
    // (200, 80).
    EXPECT_NEAR(w.x, 200, 1e-3);
    EXPECT_NEAR(w.y, 80, 1e-3);
    Vec2 back = parent->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // The child's anchor lands on its position.
    Vec2 ar = child->convertToWorldSpaceAR(Vec2::ZERO);
    // The AR form measures from the anchor instead of the lower left corner, so zero is the
    // child's position, (10, 0) in the parent, which is the world point found above.
    EXPECT_NEAR(ar.x, 200, 1e-3);
    EXPECT_NEAR(ar.y, 80, 1e-3);
    Vec2 inChild = child->convertFromNode(parent, Vec2(10, 0));
    // The same point seen from the child's corner: the anchor sits in the middle of a 10 by 10
    // box, hence (5, 5).
    EXPECT_NEAR(inChild.x, 5, 1e-3);
    EXPECT_NEAR(inChild.y, 5, 1e-3);
}

// Unlike a plain node, a layer keeps its anchor out of its placement: the position names the lower
// left corner, while scaling still turns on the middle.
TEST_F(NodeTest, LayersPlaceTheirCornerAtTheirPosition) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(100, 50));
    layer->setPosition(10, 20);
    expectRect(layer->getBoundingBox(), 10, 20, 100, 50);
    layer->setScale(2); // scales about its centre
    // The centre is (10 + 50, 20 + 25) = (60, 45) and stays put; the doubled box of 200 by 100
    // therefore starts at (60 - 100, 45 - 50).
    expectRect(layer->getBoundingBox(), -40, -5, 200, 100);
}

TEST_F(NodeTest, ChildrenSortByZThenInsertion) {
    Node* root = Node::create();
    scene->addChild(root);
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    // a and c share z 1 with lower values added between them, so the sort has to move children and
    // still keep a ahead of c.
    root->addChild(a, 1);
    root->addChild(b, -1);
    root->addChild(c, 1);
    root->addChild(d, 0);
    root->sortAllChildren();
    std::vector<Node*> order(root->getChildren().begin(), root->getChildren().end());
    EXPECT_EQ(order, (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(1); // re-setting counts as newest arrival among equals
    root->sortAllChildren();
    EXPECT_EQ(root->getChildren().back(), a);
}

// Removals in any order, between additions, re-sorts and re-parenting: the rest keep their
// order, counts and tag look-ups see only live children, and a removed child can be added again.
TEST_F(NodeTest, ChildrenKeepTheirOrderThroughRemovals) {
    Node* root = Node::create();
    scene->addChild(root);
    // Holds a reference to each child, because the test still asks removed children for their
    // parent and adds one of them again.
    std::vector<RefPtr<Node>> kids;
    for (int i = 0; i < 60; ++i) {
        Node* n = Node::create();
        n->setTag(i);
        kids.emplace_back(n);
        // Multiples of 3 get z 1 and the rest z 0, so neighbours in insertion order land in
        // different z groups: 20 children in one, 40 in the other.
        root->addChild(n, i % 3 == 0 ? 1 : 0);
    }
    // A plain model of the right order, worked out without the tree: z 0 first, then z 1, each by
    // insertion index with the removed ones skipped.
    auto expected = [&](const std::vector<int>& removed) {
        std::vector<Node*> out;
        for (int z : {0, 1})
            for (int i = 0; i < 60; ++i)
                if ((i % 3 == 0 ? 1 : 0) == z && std::find(removed.begin(), removed.end(), i) == removed.end())
                    out.push_back(kids[static_cast<size_t>(i)].get());
        return out;
    };
    auto order = [&] {
        root->sortAllChildren();
        return std::vector<Node*>(root->getChildren().begin(), root->getChildren().end());
    };
    std::vector<int> removed;
    // From the middle, the front and the back, with no read in between.
    for (int i : {30, 0, 59, 31, 32, 1, 45, 58, 12, 13}) {
        kids[static_cast<size_t>(i)]->removeFromParent();
        removed.push_back(i);
    }
    EXPECT_EQ(root->getChildrenCount(), 50u);
    EXPECT_EQ(root->getChildByTag(30), nullptr);
    EXPECT_EQ(root->getChildByTag(33), kids[33].get());
    EXPECT_EQ(order(), expected(removed));
    // After a sort the slots have moved; removals still find their children.
    for (int i : {2, 57, 29}) {
        // These go through removeChild, where the earlier ones went through removeFromParent; both
        // ways must find the child's present slot.
        root->removeChild(kids[static_cast<size_t>(i)].get());
        removed.push_back(i);
    }
    EXPECT_EQ(order(), expected(removed));
    // A child removed and added again counts as the newest arrival of its z.
    kids[5]->removeFromParent();
    root->addChild(kids[5].get(), 0);
    // 60 - 10 - 3 = 47; taking child 5 out and putting it back changes nothing in the count.
    EXPECT_EQ(root->getChildrenCount(), 47u);
    std::vector<Node*> now = order();
    auto it = std::find(now.begin(), now.end(), kids[5].get());
    ASSERT_NE(it, now.end());
    // The next child being of z 1 shows that child 5 is the last of z 0. Fifteen children of z 1
    // are left at this point, so it + 1 can be read.
    EXPECT_EQ((*(it + 1))->getLocalZOrder(), 1);
    EXPECT_EQ(kids[5]->getParent(), root);
    // Many removals and additions with no read between them (a busy frame) keep the order too.
    for (int i = 0; i < 60; ++i) {
        // The parent check skips children already removed above. 23 odd ones go here, which leaves
        // 24 even ones.
        if (kids[static_cast<size_t>(i)]->getParent() == root && i % 2 == 1)
            kids[static_cast<size_t>(i)]->removeFromParent();
    }
    std::vector<Node*> fresh;
    for (int i = 0; i < 40; ++i) {
        fresh.push_back(Node::create());
        root->addChild(fresh.back(), 2);
    }
    std::vector<Node*> got = order();
    // Must stop the test on failure, as end() - 40 below would otherwise reach before the start of
    // a shorter list.
    ASSERT_GE(got.size(), fresh.size());
    // z 2 is above the older children's, so the last 40 slots must hold exactly the new nodes in
    // the order they were added.
    EXPECT_EQ(std::vector<Node*>(got.end() - 40, got.end()), fresh);
    for (size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1]->getLocalZOrder(), got[i]->getLocalZOrder());
    EXPECT_EQ(got.size(), root->getChildrenCount());
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // Child 4 stayed under root until removeAllChildren, so its cleared parent shows that removing
    // all detaches each child as a single removal does.
    EXPECT_EQ(kids[4]->getParent(), nullptr);
}

// Re-ordered children (as pooled shows come back, many a frame with no read between) go after
// their z's others like new arrivals; counts, look-ups and removals see each child once.
TEST_F(NodeTest, ReorderedChildrenComeLastAmongTheirZ) {
    Node* root = Node::create();
    scene->addChild(root);
    std::vector<Node*> kids;
    for (int i = 0; i < 50; ++i) {
        kids.push_back(Node::create());
        kids.back()->setTag(i);
        root->addChild(kids.back(), i % 2);
    }
    root->sortAllChildren();
    // 10 appears twice, and its second move is the one that counts. 10 and 0 come over from z 0;
    // the odd ones already have z 1 and must still move to the back.
    const std::vector<int> moved = {10, 3, 41, 10, 27, 49, 0};
    for (int i : moved) root->reorderChild(kids[static_cast<size_t>(i)], 1);
    // Seven re-orders leave the count at 50: a moved child must not be counted at both its old and
    // its new place.
    EXPECT_EQ(root->getChildrenCount(), 50u);
    EXPECT_EQ(root->getChildByTag(41), kids[41]);
    // Removes a child right after its move, before any sort has settled the slots. The raw pointer
    // is not used again afterwards.
    root->removeChild(kids[27]);

    std::vector<Node*> expected;
    for (int z : {0, 1})
        for (int i = 0; i < 50; ++i)
            if (i % 2 == z && std::find(moved.begin(), moved.end(), i) == moved.end())
                expected.push_back(kids[static_cast<size_t>(i)]);
    // The moves 10, 3, 41, 10, 27, 49, 0 come down to 3, 41, 10, 27, 49, 0 by last mention, and 27
    // has been removed.
    for (int i : {3, 41, 10, 49, 0}) expected.push_back(kids[static_cast<size_t>(i)]); // by their last re-order
    root->sortAllChildren();
    EXPECT_EQ(std::vector<Node*>(root->getChildren().begin(), root->getChildren().end()), expected);
    EXPECT_EQ(root->getChildrenCount(), 49u);
    root->removeChild(kids[41]);
    EXPECT_EQ(root->getChildrenCount(), 48u);
    EXPECT_EQ(root->getChildByTag(41), nullptr);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Turning the cascade on reaches children that are already there, without the parent's opacity
    // being set again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 = 64.25, cut to 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    // White is the neutral colour, so the child shows the parent's colour unchanged while its own
    // stays white.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersButWithoutKeepsThem) {
    // An action that does nothing for 10 seconds, long enough not to end by itself here, so only
    // the cleanup can bring the count to 0.
    struct Nop : ActionInterval {
        static Nop* make() {
            auto* a = new Nop();
            a->initWithDuration(10);
            a->autorelease();
            return a;
        }
        Nop* clone() const override { return make(); }
    };
    Node* keep = Node::create();
    Node* drop = Node::create();
    scene->addChild(keep);
    scene->addChild(drop);
    // Removal gives up the parent's reference; without these two holds the nodes could be gone
    // before the checks ask them.
    RefPtr<Node> holdKeep(keep), holdDrop(drop);
    for (Node* n : {keep, drop}) {
        n->runAction(Nop::make());
        n->schedule([](float) {}, 0, "t");
    }
    keep->removeFromParentAndCleanup(false);
    drop->removeFromParentAndCleanup(true);
    EXPECT_EQ(keep->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(keep->isScheduled("t"));
    EXPECT_EQ(drop->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(drop->isScheduled("t"));
    // Keeping actions and timers does not keep the node running: it has left the scene either way.
    EXPECT_FALSE(keep->isRunning());
}

TEST_F(NodeTest, DestroyedNodeLeavesNoTimerOrActionBehind) {
    {
        RefPtr<Node> n(Node::create());
        scene->addChild(n);
        n->schedule([](float) {}, 0, "t");
        n->removeFromParentAndCleanup(false); // no cleanup: the destructor must do it
    }
    step(1);
    EXPECT_EQ(director->getScheduler()->timerCount(), 0u);
}

TEST_F(NodeTest, RunningFollowsTheScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Having a parent is not enough to run; the chain of parents has to reach a running scene.
    // Adding the parent then starts the whole branch below it.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);
}

TEST_F(NodeTest, DumpShowsTreeInDrawOrder) {
    Node* a = Node::create();
    a->setName("top");
    a->setTag(7);
    Node* b = Node::create();
    b->setName("under");
    b->setVisible(false);
    // The node with the higher z is added first, so a dump in insertion order would fail the next
    // check.
    scene->addChild(a, 2);
    scene->addChild(b, 1);
    std::string dump = dumpNodeTree(scene);
    // find gives npos, the largest value, for a missing name. A missing "under" therefore fails
    // here, and a missing "top" fails in the line below.
    EXPECT_LT(dump.find("name=under"), dump.find("name=top"));
    EXPECT_NE(dump.find("Node name=top tag=7 z=2"), std::string::npos);
    EXPECT_NE(dump.find("[hidden]"), std::string::npos);
    // rfind from position 0 can match only at the start, so this asks whether the dump begins with
    // the scene itself.
    EXPECT_EQ(dump.rfind("Scene", 0), 0u);
}

TEST(DirectorTest, NoBorderCoversTheScreenAndCropsOneAxis) {
    Director::destroyInstance();
    Director* d = Director::getInstance();
    d->setFrameSize(2400, 1080); // a tall phone: wider than 16:9
    d->setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    // No-border takes the larger of the two ratios: 2400 / 1280 = 1.875 against 1080 / 720 = 1.5.
    // Width then fits exactly and height is cropped to 1080 / 1.875 = 576, which puts the visible
    // origin at (720 - 576) / 2 = 72. The design size itself stays as it was set.
    EXPECT_FLOAT_EQ(d->getScaleX(), 2400.f / 1280.f);
    EXPECT_NEAR(d->getVisibleSize().width, 1280, 1e-3);
    EXPECT_NEAR(d->getVisibleSize().height, 1080 / (2400.f / 1280.f), 1e-3);
    EXPECT_NEAR(d->getVisibleOrigin().y, (720 - d->getVisibleSize().height) / 2, 1e-3);
    EXPECT_EQ(d->getWinSize(), Size(1280, 720));
    Director::destroyInstance();
}

TEST(DirectorTest, PausedDirectorFreezesTimersButReplacesScenes) {
    Director::destroyInstance();
    Director* d = Director::getInstance();
    Scene* first = Scene::create();
    d->runWithScene(first);
    Node* n = Node::create();
    first->addChild(n);
    int calls = 0;
    // Interval 0 means a call each frame, so a single unpaused frame with the old scene would
    // already show in calls.
    n->schedule([&](float) { ++calls; }, 0, "t");
    d->pause();
    d->mainLoop(0.025f);
    EXPECT_EQ(calls, 0);
    d->resume();
    Scene* second = Scene::create();
    d->replaceScene(second);
    // replaceScene only notes the new scene; the change is made by the next mainLoop, so code
    // running in the current frame keeps its scene.
    EXPECT_EQ(d->getRunningScene(), first);
    d->mainLoop(0.025f);
    EXPECT_EQ(d->getRunningScene(), second);
    EXPECT_EQ(calls, 0); // the old scene was cleaned up before the frame's timers
    // Ends the director while calls is still in scope, as the timer's lambda refers to it.
    Director::destroyInstance();
}

} // namespace
