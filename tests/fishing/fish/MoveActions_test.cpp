// The turning, elliptic, accelerated and circular move actions.
#include "FishTest.h"

#include "engine/actions/Actions.h"
#include "fishing/fish/CircleMove.h"
#include "fishing/fish/EllipseMT.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/fish/UniformAcceMT.h"

#include <cmath>

using fh_test::FishTest;

namespace {
void expectNear(const eng::Vec2& got, const eng::Vec2& want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}
} // namespace

using MoveActionsTest = FishTest;

TEST_F(MoveActionsTest, HeadingUsesThePathConstantNotPi) {
    struct Case {
        eng::Vec2 to;
        float degrees;
    };
    // atan2(dx, dy) / 3.14 * 180: slightly more than a quarter turn toward x.
    const Case cases[] = {{{500, 0}, 90.045654f}, {{-500, 0}, -90.045654f}, {{0, -500}, 180.09131f}, {{0, 500}, 0.0f}};
    for (const Case& c : cases) {
        eng::Node* n = node({0, 0});
        n->setRotation(33);
        n->runAction(RotateMoveTo::create(1, c.to));
        step(4);
        EXPECT_FLOAT_EQ(n->getRotation(), c.degrees) << c.to.x << "," << c.to.y;
        n->removeFromParent();
    }
}

TEST_F(MoveActionsTest, RotateMoveToWithoutMovementKeepsTheRotation) {
    eng::Node* n = node({100, 100});
    n->setRotation(33);
    n->runAction(RotateMoveTo::create(1, {100, 100}));
    run(1.1f);
    EXPECT_FLOAT_EQ(n->getRotation(), 33);
    expectNear(n->getPosition(), {100, 100});
}

TEST_F(MoveActionsTest, RotateBezierToEndsOnItsPointHeadingAlongTheCurve) {
    eng::Node* n = node({0, 0});
    eng::BezierConfig c;
    c.controlPoint_1 = {0, 300};
    c.controlPoint_2 = {300, 300};
    c.endPosition = {300, 0};
    n->runAction(RotateBezierTo::create(2, c));
    run(1.0f);
    // Half way the curve runs toward +x.
    EXPECT_NEAR(n->getRotation(), 90.045654f, 2.0f);
    run(1.1f);
    expectNear(n->getPosition(), {300, 0});
    // At the end it comes down toward -y.
    EXPECT_NEAR(n->getRotation(), 180.09131f, 2.0f);
    // A clone is the same absolute curve.
    auto* copy = RotateBezierTo::create(2, c)->clone();
    eng::Node* m = node({0, 0});
    m->runAction(copy);
    run(2.1f);
    expectNear(m->getPosition(), {300, 0});
}

TEST_F(MoveActionsTest, EllipseAdvancesFixedRadiansPerSecond) {
    // Any duration: 0.2 rad/s from the leftmost point of an ellipse centred a to the right.
    for (float duration : {20.0f, 50.0f}) {
        eng::Node* n = node({100, 200});
        n->runAction(EllipseMT::create(duration, 300, 100));
        run(10.0f);
        const double theta = 2.0 + M_PI;
        expectNear(n->getPosition(),
                   {static_cast<float>(100 + 300 * std::cos(theta) + 300),
                    static_cast<float>(200 + 100 * std::sin(theta))},
                   0.05f);
        n->removeFromParent();
    }
}

TEST_F(MoveActionsTest, EllipseRunsMirroredOnATurnedTable) {
    table->turned = true;
    eng::Node* n = node({600, 400});
    n->runAction(EllipseMT::create(30, 300, 100));
    run(10.0f);
    const double theta = 2.0 + M_PI;
    expectNear(n->getPosition(),
               {static_cast<float>(600 - (300 * std::cos(theta) + 300)),
                static_cast<float>(400 - 100 * std::sin(theta))},
               0.05f);
}

TEST_F(MoveActionsTest, UniformAccelerationReachesItsEndCarryingPushes) {
    // From rest: S + (E - S) * t^2.
    eng::Node* n = node({100, 100});
    n->runAction(UniformAcceMT::create(4, {500, 300}, {0, 0}));
    run(2.0f);
    expectNear(n->getPosition(), {200, 150}, 0.05f);
    run(2.1f);
    expectNear(n->getPosition(), {500, 300});

    // Another action pushes the node aside: the path is carried along.
    eng::Node* m = node({100, 100});
    m->runAction(UniformAcceMT::create(4, {500, 300}, {50, 0}));
    m->runAction(eng::MoveBy::create(1, {0, -40}));
    run(4.1f);
    expectNear(m->getPosition(), {500, 260});
}

TEST_F(MoveActionsTest, UniformAcceMBNeverTurnsTheNode) {
    eng::Node* n = node({0, 0});
    n->setRotation(12);
    n->runAction(UniformAcceMB::create(1, {100, 50}, {10, 0}));
    run(1.1f);
    EXPECT_FLOAT_EQ(n->getRotation(), 12);
    expectNear(n->getPosition(), {100, 50});
}

TEST_F(MoveActionsTest, MovesWithoutDurationAreInstant) {
    eng::Node* n = node({10, 10});
    n->runAction(UniformAcceMT::create(0, {70, 90}, {5, 5}));
    step(1);
    expectNear(n->getPosition(), {70, 90});
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(MoveActionsTest, FullCircleReturnsToItsStart) {
    eng::Node* n = node({300, 100});
    n->runAction(CircleMove::create(4, {300, 300}, 0, 360));
    run(1.0f);
    // A quarter turn counter-clockwise about (300, 300).
    expectNear(n->getPosition(), {500, 300}, 0.05f);
    run(3.1f);
    expectNear(n->getPosition(), {300, 100}, 0.05f);
}

TEST_F(MoveActionsTest, CircleRadiusGrowsEveryFrame) {
    eng::Node* n = node({400, 300});
    n->runAction(CircleMove::create(1, {300, 300}, 0.01f, 0));
    step(10);
    // k = 1 + 10 * 0.01 after ten updates; the angle stays 0.
    expectNear(n->getPosition(), {410, 300}, 0.01f);
}

TEST_F(MoveActionsTest, RepeatedCircleRestartsFromItsFirstStartWithTheDrift) {
    eng::Node* n = node({300, 100});
    n->runAction(eng::Repeat::create(CircleMove::create(1, {300, 300}, 0, 180), 2));
    n->runAction(eng::MoveBy::create(0.5f, {20, 0}));
    run(1.5f);
    // Half way through the second run: a quarter turn from the first start point, plus the drift.
    expectNear(n->getPosition(), {520, 300}, 0.05f);
    run(0.6f);
    expectNear(n->getPosition(), {320, 500}, 0.05f);
}

TEST_F(MoveActionsTest, RotateCircleMoveTurnsAlwaysAndClonesAsAPlainCircle) {
    eng::Node* n = node({300, 100});
    n->setRotation(45);
    n->runAction(RotateCircleMove::create(1, {300, 300}, 0, 0));
    step(2);
    // It did not move, yet it was turned to 0.
    EXPECT_FLOAT_EQ(n->getRotation(), 0);

    eng::Node* m = node({300, 100});
    m->runAction(RotateCircleMove::create(4, {300, 300}, 0, 360));
    step(2);
    // Leaving the bottom of the circle counter-clockwise: toward +x.
    EXPECT_NEAR(m->getRotation(), 90.045654f, 4.0f);

    CircleMove* copy = RotateCircleMove::create(4, {300, 300}, 0, 360)->clone();
    EXPECT_STREQ(copy->typeName(), "CircleMove");
    eng::Node* k = node({300, 100});
    k->setRotation(7);
    k->runAction(copy);
    step(10);
    EXPECT_FLOAT_EQ(k->getRotation(), 7);
    EXPECT_STREQ(RotateCircleMove::create(4, {0, 0}, 0, 90)->reverse()->typeName(), "CircleMove");
}
