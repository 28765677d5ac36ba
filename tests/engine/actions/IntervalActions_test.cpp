// What each action does to its node: end states, stacking of position actions, reverses and
// clones, and the easing curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Runs actions on nodes of the live scene and compares the nodes with expected values, then checks
// the easing curves as plain functions. The parameterized tests share one start state: prepare()
// puts a node into it, kStart holds the same values, and stateOf() and expectState() read and
// compare the result. Time moves only through step(), whose frames last 0.025 s, so 4 frames make
// 0.1 s. The later tests cover actions that overlap on one node, reverses and clones, the two ways
// to build a sequence, and easings wrapped round other actions.
class IntervalActionsTest : public fh_test::EngineTest {
protected:
    // The node must hang in the running scene, or its actions would wait and the steps would
    // change nothing.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

// A snapshot of everything the actions change.
struct NodeState {
    // stateOf() and kStart fill this struct by position, so a new or moved field must be changed
    // in both places too.
    float x, y, sx, sy, rotation;
    int opacity;
    Color3B color;
    bool visible;
};

NodeState stateOf(const Node* n) {
    return {n->getPositionX(), n->getPositionY(), n->getScaleX(), n->getScaleY(),
            n->getRotation(),  n->getOpacity(),   n->getColor(),  n->isVisible()};
}

// Positions, scales and rotation may differ by float rounding. Opacity, colour and visibility must
// match exactly, so the expected values include the rounding to whole numbers: a fade from 200 to
// 255 is at 227.5 halfway and has to show 228.
void expectState(const NodeState& got, const NodeState& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.sx, want.sx, 1e-5);
    EXPECT_NEAR(got.sy, want.sy, 1e-5);
    EXPECT_NEAR(got.rotation, want.rotation, 1e-4);
    EXPECT_EQ(got.opacity, want.opacity);
    EXPECT_EQ(got.color, want.color);
    EXPECT_EQ(got.visible, want.visible);
}

// Every node starts at (10, 20), scale 2, rotation 350, opacity 200, colour (100, 150, 200).
void prepare(Node* n) {
    n->setPosition(10, 20);
    n->setScale(2);
    n->setRotation(350);
    n->setOpacity(200);
    n->setColor(Color3B(100, 150, 200));
}

// Must hold the same values as prepare() sets; expected states are built from it, so a change to
// one needs the same change in the other.
constexpr NodeState kStart{10, 20, 2, 2, 350, 200, Color3B(100, 150, 200), true};

// Edits a copy of the start state. A case therefore names just the fields its action changes, and
// the comparison also proves that the other fields were left alone.
NodeState with(std::function<void(NodeState&)> change) {
    NodeState s = kStart;
    change(s);
    return s;
}

struct EndCase {
    std::string name;
    // A function rather than a ready action: gtest builds the case list before a fixture exists,
    // while this runs inside the test body.
    std::function<FiniteTimeAction*()> build;
    NodeState mid; // after 0.1 s of a 0.2 s action (instants: after the first frame)
    NodeState end;
};

class ActionEndStateTest : public IntervalActionsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndStateTest, ReachesMidAndEndStates) {
    const EndCase& c = GetParam();
    Node* n = addNode();
    prepare(n);
    n->runAction(c.build());
    step(4);
    expectState(stateOf(n), c.mid);
    // 14 frames make 0.35 s in all, well past the 0.2 s actions. This also shows that the end
    // state holds and that the finished action has left the node.
    step(10);
    expectState(stateOf(n), c.end);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Midpoints follow from the start state. MoveTo goes from (10, 20) to (110, -80) and is at (60,
// -30) halfway. One hop of 50 is at its top there, y = 20 + 50 = 70, while two hops have just
// landed between them, y = 20. The Bezier curve takes its end point first, then two control
// points: y = 20 + 0.375 * 100 + 0.375 * 100 = 95. TintByClamps would reach (300, 50, -100) and is
// held at (255, 50, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEndStateTest,
    ::testing::Values(
        EndCase{"MoveTo", [] { return MoveTo::create(0.2f, Vec2(110, -80)); },
                with([](NodeState& s) { s.x = 60, s.y = -30; }), with([](NodeState& s) { s.x = 110, s.y = -80; })},
        EndCase{"MoveBy", [] { return MoveBy::create(0.2f, Vec2(100, -100)); },
                with([](NodeState& s) { s.x = 60, s.y = -30; }), with([](NodeState& s) { s.x = 110, s.y = -80; })},
        EndCase{"JumpBy", [] { return JumpBy::create(0.2f, Vec2(100, 0), 50, 1); },
                with([](NodeState& s) { s.x = 60, s.y = 70; }), with([](NodeState& s) { s.x = 110; })},
        EndCase{"JumpToTwoHops", [] { return JumpTo::create(0.2f, Vec2(110, 20), 50, 2); },
                with([](NodeState& s) { s.x = 60; }), with([](NodeState& s) { s.x = 110; })},
        EndCase{"BezierBy",
                [] { return BezierBy::create(0.2f, BezierConfig{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)}); },
                with([](NodeState& s) { s.x = 60, s.y = 95; }), with([](NodeState& s) { s.x = 110; })},
        EndCase{"BezierTo",
                [] { return BezierTo::create(0.2f, BezierConfig{Vec2(110, 20), Vec2(10, 120), Vec2(110, 120)}); },
                with([](NodeState& s) { s.x = 60, s.y = 95; }), with([](NodeState& s) { s.x = 110; })},
        EndCase{"ScaleTo", [] { return ScaleTo::create(0.2f, 3, 0); },
                with([](NodeState& s) { s.sx = 2.5f, s.sy = 1; }), with([](NodeState& s) { s.sx = 3, s.sy = 0; })},
        EndCase{"ScaleBy", [] { return ScaleBy::create(0.2f, 2); }, with([](NodeState& s) { s.sx = s.sy = 3; }),
                with([](NodeState& s) { s.sx = s.sy = 4; })},
        // The short way from 350 to 10 is +20 through 0; it ends exactly on 10.
        EndCase{"RotateToShortWay", [] { return RotateTo::create(0.2f, 10); },
                with([](NodeState& s) { s.rotation = 0; }), with([](NodeState& s) { s.rotation = 10; })},
        EndCase{"RotateBy", [] { return RotateBy::create(0.2f, -100); },
                with([](NodeState& s) { s.rotation = 300; }), with([](NodeState& s) { s.rotation = 250; })},
        EndCase{"FadeTo", [] { return FadeTo::create(0.2f, 100); }, with([](NodeState& s) { s.opacity = 150; }),
                with([](NodeState& s) { s.opacity = 100; })},
        EndCase{"FadeIn", [] { return FadeIn::create(0.2f); }, with([](NodeState& s) { s.opacity = 228; }),
                with([](NodeState& s) { s.opacity = 255; })},
        EndCase{"FadeOut", [] { return FadeOut::create(0.2f); }, with([](NodeState& s) { s.opacity = 100; }),
                with([](NodeState& s) { s.opacity = 0; })},
        EndCase{"TintTo", [] { return TintTo::create(0.2f, 200, 50, 0); },
                with([](NodeState& s) { s.color = Color3B(150, 100, 100); }),
                with([](NodeState& s) { s.color = Color3B(200, 50, 0); })},
        // Channels stay within 0..255.
        EndCase{"TintByClamps", [] { return TintBy::create(0.2f, 200, -100, -300); },
                with([](NodeState& s) { s.color = Color3B(200, 100, 50); }),
                with([](NodeState& s) { s.color = Color3B(255, 50, 0); })},
        EndCase{"DelayTime", [] { return DelayTime::create(0.2f); }, kStart, kStart},
        EndCase{"Place", [] { return Place::create(Vec2(-5, 7)); }, with([](NodeState& s) { s.x = -5, s.y = 7; }),
                with([](NodeState& s) { s.x = -5, s.y = 7; })},
        EndCase{"Hide", [] { return Hide::create(); }, with([](NodeState& s) { s.visible = false; }),
                with([](NodeState& s) { s.visible = false; })},
        EndCase{"ToggleVisibilityTwice",
                [] { return Sequence::create(ToggleVisibility::create(), DelayTime::create(0.2f), ToggleVisibility::create(), nullptr); },
                with([](NodeState& s) { s.visible = false; }), kStart},
        EndCase{"SpawnOfMoveAndFade",
                [] { return Spawn::create(MoveBy::create(0.2f, Vec2(100, -100)), FadeOut::create(0.1f), nullptr); },
                with([](NodeState& s) { s.x = 60, s.y = -30, s.opacity = 0; }),
                with([](NodeState& s) { s.x = 110, s.y = -80, s.opacity = 0; })}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Both actions write the position of the same node, so each has to add its own movement to what it
// finds. If the path set absolute positions, it would wipe out the push on the next frame.
TEST_F(IntervalActionsTest, MoveByStackedOnBezierPathKeepsBoth) {
    Node* fish = addNode();
    fish->runAction(BezierBy::create(1.0f, BezierConfig{Vec2(400, 0), Vec2(100, 200), Vec2(300, 200)}));
    step(10);
    // A push of 10 points in the middle of the path, as a hit does.
    fish->runAction(MoveBy::create(0.1f, Vec2(10, -10)));
    // Now 0.5 s into the path, with the push long finished. The path alone would be at (200, 150),
    // so the node is expected at (210, 140).
    step(10);
    Vec2 onPath = BezierBy::pointAt(BezierConfig{Vec2(400, 0), Vec2(100, 200), Vec2(300, 200)}, 0.5f);
    EXPECT_NEAR(fish->getPositionX(), onPath.x + 10, 1e-2);
    EXPECT_NEAR(fish->getPositionY(), onPath.y - 10, 1e-2);
    step(30);
    // The path ends at (400, 0) and the push of (10, -10) is still there.
    EXPECT_NEAR(fish->getPositionX(), 410, 1e-2);
    EXPECT_NEAR(fish->getPositionY(), -10, 1e-2);
}

// The hops add nothing at the end, so the sum is (100, 0) from the move, (0, 50) from the jump and
// (0, 1000) from the outside change.
TEST_F(IntervalActionsTest, StackedMovesAndOutsideChangesAddUp) {
    Node* n = addNode();
    n->runAction(MoveBy::create(0.2f, Vec2(100, 0)));
    n->runAction(JumpBy::create(0.2f, Vec2(0, 50), 30, 3));
    step(4);
    // Done halfway through both actions: they must carry on from the new position instead of
    // returning to the one they last wrote.
    n->setPosition(n->getPosition() + Vec2(0, 1000)); // game code moves the node meanwhile
    step(10);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 1050, 1e-3);
}

struct ReverseCase {
    std::string name;
    std::function<FiniteTimeAction*()> build;
};

class ActionReverseTest : public IntervalActionsTest, public ::testing::WithParamInterface<ReverseCase> {};

// The action and then its reverse bring the node back where it started; the clone runs alone
// to the same end as the original.
TEST_P(ActionReverseTest, ReverseUndoesAndCloneRepeats) {
    Node* a = addNode();
    Node* b = addNode();
    prepare(a);
    prepare(b);
    FiniteTimeAction* action = GetParam().build();
    // Taken before the action has run, so the reverse has to come from the action's own parameters
    // and not from a recorded start state.
    FiniteTimeAction* reverse = action->reverse();
    ASSERT_NE(reverse, nullptr);
    a->runAction(Sequence::create(action, reverse, nullptr));
    // The original is already part of a's sequence, so b needs a copy of its own.
    b->runAction(action->clone());
    // 6 frames are 0.15 s, the length of the forward action in each case: a stands exactly at the
    // turn, where the clone on b will end.
    step(6);
    NodeState halfway = stateOf(a);
    step(20);
    // By now 0.65 s have passed, more than the 0.3 s that action and reverse take together.
    expectState(stateOf(a), kStart);
    // b ran the clone alone: it is where a was halfway.
    NodeState cloned = stateOf(b);
    EXPECT_NEAR(cloned.x, halfway.x, 1e-3);
    EXPECT_NEAR(cloned.y, halfway.y, 1e-3);
    EXPECT_NEAR(cloned.rotation, halfway.rotation, 1e-3);
    EXPECT_NEAR(cloned.sx, halfway.sx, 1e-5);
    EXPECT_EQ(cloned.color, halfway.color);
}

// A new case must also last 0.15 s, or the halfway snapshot misses the turn. The composite ones
// add up to it: 0.05 + 0.1 for the sequence, the longer child for the spawn, 3 * 0.05 for the
// repeat. The tint stays within 0..255, ending at (120, 120, 240), so clamping takes no part in
// the way back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionReverseTest,
    ::testing::Values(
        ReverseCase{"MoveBy", [] { return MoveBy::create(0.15f, Vec2(30, -40)); }},
        ReverseCase{"JumpBy", [] { return JumpBy::create(0.15f, Vec2(30, 0), 20, 2); }},
        ReverseCase{"BezierBy",
                    [] {
                        return BezierBy::create(0.15f, BezierConfig{Vec2(50, 10), Vec2(0, 40), Vec2(60, 80)});
                    }},
        ReverseCase{"ScaleBy", [] { return ScaleBy::create(0.15f, 1.5f, 0.5f); }},
        ReverseCase{"RotateBy", [] { return RotateBy::create(0.15f, 75); }},
        ReverseCase{"TintBy", [] { return TintBy::create(0.15f, 20, -30, 40); }},
        ReverseCase{
            "SequenceOfTwo",
            [] { return Sequence::create(MoveBy::create(0.05f, Vec2(10, 0)), RotateBy::create(0.1f, 30), nullptr); }},
        ReverseCase{"SpawnOfTwo",
                    [] {
                        return Spawn::create(MoveBy::create(0.15f, Vec2(10, 0)), ScaleBy::create(0.1f, 2), nullptr);
                    }},
        ReverseCase{"Repeat", [] { return Repeat::create(MoveBy::create(0.05f, Vec2(10, 5)), 3); }},
        ReverseCase{"EasedMove", [] { return EaseSineIn::create(MoveBy::create(0.15f, Vec2(30, 30))); }}),
    [](const ::testing::TestParamInfo<ReverseCase>& info) { return info.param.name; });

// An action towards a fixed goal does not say where it began, so it reports null instead of a
// reverse. Callers have to check for that before they put the result into a sequence.
TEST_F(IntervalActionsTest, AbsoluteActionsHaveNoReverse) {
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    // Undoing a scale by 0 would need the factor 1 / 0.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    // One child without a reverse leaves the whole sequence without one, although MoveBy could be
    // reversed. The easing around FadeTo passes the null on in the same way.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2(1, 1)), TintTo::create(1, Color3B::RED), nullptr)->reverse(),
              nullptr);
    EXPECT_EQ(EaseBounceOut::create(FadeTo::create(1, 9))->reverse(), nullptr);
    // Played backwards, an ease-in curve becomes the matching ease-out.
    EXPECT_STREQ(EaseBackIn::create(MoveBy::create(1, Vec2(1, 1)))->reverse()->typeName(), "EaseBackOut");
}

TEST_F(IntervalActionsTest, SequencesTakeAVectorAsWellAsAList) {
    int calls = 0;
    Vector<FiniteTimeAction*> list;
    list.pushBack(MoveBy::create(0.05f, Vec2(10, 0)));
    list.pushBack(CallFunc::create([&] { ++calls; }));
    list.pushBack(MoveBy::create(0.05f, Vec2(0, 10)));
    Sequence* fromVector = Sequence::create(list);
    // The callback takes no time, so the length is 0.05 + 0 + 0.05.
    EXPECT_FLOAT_EQ(fromVector->getDuration(), 0.1f);
    // The list form stops at the first null.
    Sequence* fromList = Sequence::create(MoveBy::create(0.05f, Vec2(10, 0)), nullptr, MoveBy::create(1, Vec2(5, 5)));
    // The MoveBy after the null is not taken in.
    EXPECT_EQ(fromList->getActions().size(), 1u);

    Node* n = addNode();
    n->runAction(fromVector);
    // Both sequences run side by side on one node. Each moves it by (10, 10) and calls once, which
    // gives (20, 20) and 2 calls.
    n->runAction(fromVector->clone()); // the clone calls the same function
    step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 20, 1e-3);
}

// --- easings -----------------------------------------------------------------------------------

struct CurveCase {
    EaseKind kind;
    float half; // value at t = 0.5
};

// The curves are static functions of numbers, so this suite does without the engine fixture.
class EaseCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EaseCurveTest, EndsExactlyAndMirrorsItsCounterpart) {
    const CurveCase& c = GetParam();
    // The parameter is the period for the elastic kinds and 2 for the rest. The range check relies
    // on the elastic kinds standing next to each other in the enum.
    const float p = c.kind >= EaseKind::ElasticIn && c.kind <= EaseKind::ElasticInOut ? 0.3f : 2.0f;
    // Exact, not near: an eased action must start and land precisely on its end values.
    EXPECT_EQ(ActionEase::curve(c.kind, 0, p), 0.0f);
    EXPECT_EQ(ActionEase::curve(c.kind, 1, p), 1.0f);
    EXPECT_NEAR(ActionEase::curve(c.kind, 0.5f, p), c.half, 1e-4);
    // Checking the counterpart against this curve also covers kinds that are not in the list. For
    // QuadraticIn at t = 0.05, the out curve must give 1 - 0.95 * 0.95 = 0.0975.
    EaseKind m = ActionEase::mirrored(c.kind);
    for (float t = 0.05f; t < 1; t += 0.1f) {
        // out(t) = 1 - in(1 - t); an in-out curve is its own mirror
        EXPECT_NEAR(ActionEase::curve(m, t, p), 1 - ActionEase::curve(c.kind, 1 - t, p), 1e-4)
            << ActionEase::kindName(c.kind) << " at " << t;
    }
}

// The values at half time come from the formulas: CubicOut is 1 - 0.5^3 = 0.875, SineIn is 1 -
// cos(45 degrees) = 0.29289, ExponentialIn is 2^-5 = 0.03125. BackIn is below 0 because it first
// pulls back, and ElasticOut is above 1 because it swings past the end. The in-out kinds pass
// through 0.5 by symmetry.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EaseCurveTest,
    ::testing::Values(CurveCase{EaseKind::QuadraticIn, 0.25f}, CurveCase{EaseKind::QuadraticInOut, 0.5f},
                      CurveCase{EaseKind::CubicOut, 0.875f}, CurveCase{EaseKind::CubicInOut, 0.5f},
                      CurveCase{EaseKind::SineIn, 0.29289f}, CurveCase{EaseKind::SineInOut, 0.5f},
                      CurveCase{EaseKind::ExponentialIn, 0.03125f}, CurveCase{EaseKind::ExponentialInOut, 0.5f},
                      CurveCase{EaseKind::BackIn, -0.08770f}, CurveCase{EaseKind::BackInOut, 0.5f},
                      CurveCase{EaseKind::ElasticOut, 1.01563f}, CurveCase{EaseKind::ElasticInOut, 0.5f},
                      CurveCase{EaseKind::BounceOut, 0.765625f}, CurveCase{EaseKind::BounceInOut, 0.5f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(ActionEase::kindName(info.param.kind)); });

// The rate kinds are tested apart because RateOut is the inverse of RateIn and not its mirror:
// 0.5^3 = 0.125 and the cube root of 0.125 is 0.5, where the mirror rule would give about 0.33.
// RateInOut at 0.25 with rate 2 is 0.5 * (2 * 0.25)^2 = 0.125.
TEST_F(IntervalActionsTest, RateEasingsFollowTheirPower) {
    EXPECT_NEAR(ActionEase::curve(EaseKind::RateIn, 0.5f, 3), 0.125f, 1e-6);
    EXPECT_NEAR(ActionEase::curve(EaseKind::RateOut, 0.125f, 3), 0.5f, 1e-6);
    EXPECT_NEAR(ActionEase::curve(EaseKind::RateInOut, 0.25f, 2), 0.125f, 1e-6);
    for (float t : {0.1f, 0.4f, 0.7f})
        EXPECT_NEAR(ActionEase::curve(EaseKind::RateInOut, t, 1), t, 1e-6); // rate 1 is linear
}

TEST_F(IntervalActionsTest, EasingDrivesTheInnerAction) {
    Node* n = addNode();
    n->runAction(EaseSineOut::create(MoveBy::create(1.0f, Vec2(100, 0))));
    step(20);
    // Half of the time has passed, but the curve is already at sin(45 degrees), so x is about 70.7
    // instead of 50.
    EXPECT_NEAR(n->getPositionX(), 100 * std::sin(3.14159265f / 4), 1e-2);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);

    // A pop: an ease-in-out of two scale steps passes the larger scale and ends on the second.
    Node* panel = addNode();
    // Rate 1 leaves the time as it is. After 4 frames the progress is 0.1 / 0.12, exactly where
    // the first scale step ends, so the peak of 1.1 can be seen.
    panel->runAction(
        EaseInOut::create(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.02f, 1.0f), nullptr), 1.0f));
    step(4);
    EXPECT_NEAR(panel->getScale(), 1.1f, 1e-4);
    step(2);
    // 0.15 s is past the total of 0.12 s; the scale must be exactly 1 so that the panel is not
    // left slightly stretched.
    EXPECT_EQ(panel->getScale(), 1.0f);

    // Back-out overshoots past the end before settling on it.
    Node* b = addNode();
    b->runAction(EaseBackOut::create(MoveTo::create(0.2f, Vec2(100, 0))));
    step(5);
    // At 0.125 of 0.2 s the curve stands at about 1.097, which puts x near 109.7. MoveTo must
    // therefore accept a progress above 1 and not cut it off.
    EXPECT_GT(b->getPositionX(), 100);
    step(5);
    EXPECT_NEAR(b->getPositionX(), 100, 1e-3);
}

} // namespace
