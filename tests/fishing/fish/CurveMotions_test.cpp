// Curve motions of the curve swim-line table: golden samples of every curve kind (position and
// heading of a node at chosen times), and the segment chains.
#include "FishTest.h"

#include "engine/actions/Actions.h"
#include "fishing/fish/ButterflyMT.h"
#include "fishing/fish/SegmentMT.h"
#include "fishing/fish/SelfDefMT.h"
#include "fishing/fish/SelfMupMT.h"
#include "fishing/fish/SnakeMT.h"
#include "fishing/fish/VerticalUAMT.h"
#include "fishing/fish/WoniuMT.h"

#include <algorithm>
#include <cmath>
#include <vector>

using fh_test::FishTest;

namespace {

// Runs each curve motion on a node and compares its position and heading with fixed samples, then
// checks chains of straight segments in the same way. A test fills a row of the curve table,
// creates the motion from the row's line id, and steps the node through time. The row has to be
// complete before the motion is created, because creation already refuses a missing row, a wrong
// kind or a list that is too short. The table's turned flag is shared by all motions and is set
// before each one that depends on it.
struct Sample {
    float T;
    float x, y;
    // Degrees clockwise from straight up: a node moving up has 0, one moving right about 90 and
    // one moving left about -90. The conversion gives slightly more than true degrees, 90.0457 for
    // a right angle, and the samples include that.
    float rotation;
};

struct CurveCase {
    const char* name;
    int kind;
    // Their meaning depends on the kind. For kind 1 they are the polynomial's coefficients from
    // the constant up to the sixth power: at 2.5 s the parameter u is 147.5, and 5 + 0.5u + 0.01u²
    // + 1e-6u³ + 1e-15u⁶ gives 299.5318, which added to the start height 300 is the sample's
    // 599.5318.
    float coe[7];
    // Start, acceleration and speed of the polynomial kinds' parameter, with the acceleration
    // before the speed: {10, 4, 50} gives 10 + 50 * 2.5 + 4 * 2.5² / 2 = 147.5 at 2.5 s.
    float x0, ax0, vx0;
    // Groups of three: a time, the new speed and the new acceleration. The speed replaces the one
    // reached so far. In OneChange the parameter is 242 at 4 s, and 3.5 s later 242 + 20 * 3.5 -
    // 3.5² / 2 = 305.875.
    std::vector<float> changes;
    // Both formulas give offsets from the start, with sines in radians. Kind 10 also scales and
    // moves them: at 1 s paramT is 2 * 1 + 0.5 = 2.5, the point (250, 29.92) is shifted by (7,
    // -3), turned by 1.5708 to (-26.92, 257) and shifted by (11, -13), which ends at (184.08,
    // 544).
    const char* xFormula;
    const char* yFormula;
    float duration;
    // Swaps the two offsets from the start: (147.5, 299.53) becomes (299.53, 147.5).
    bool flip;
    // Negates both offsets, as for a table seen from the other side: 200 + 147.5 becomes 200 -
    // 147.5 = 52.5.
    bool turned;
    // Times must ascend, because the test only ever runs forward from one sample to the next.
    std::vector<Sample> samples;
};

// Reference values computed in double precision from the curve formulas, for a node that starts
// at (200, 300) and is stepped at 40 frames a second; the rotation is the heading of the last
// frame's move.
const CurveCase kCases[] = {
    {"SelfDefPolynomial",
     1,
     {5, 0.5f, 0.01f, 1e-6f, 0, 0, 1e-15f},
     10,
     4,
     50,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 347.5000, 599.5318, 15.9534}, {5, 510.0000, 1451.6785, 8.1502}, {10, 910.0000, 6187.0113, 3.3177}}},
    {"SelfDefFlipped",
     1,
     {5, 0.5f, 0.01f, 1e-6f, 0, 0, 1e-15f},
     10,
     4,
     50,
     {},
     "",
     "",
     10,
     true,
     false,
     {{2.5, 499.5318, 447.5000, 74.0923}, {5, 1351.6785, 610.0000, 81.8955}, {10, 6087.0113, 1010.0000, 86.7279}}},
    {"SelfDefTurned",
     1,
     {5, 0.5f, 0.01f, 1e-6f, 0, 0, 1e-15f},
     10,
     4,
     50,
     {},
     "",
     "",
     10,
     false,
     true,
     {{2.5, 52.5000, 0.4682, -164.1379}, {5, -110.0000, -851.6785, -171.9411}, {10, -510.0000, -5587.0113, -176.7736}}},
    {"OneChange",
     2,
     {5, 0.5f, 0.01f, 1e-6f, 0, 0, 0},
     10,
     4,
     50,
     {4, 20, -1},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 347.5000, 599.5215, 15.9551}, {4, 442.0000, 1025.8125, 10.3137}, {7.5, 505.8750, 1422.1502, 8.2580}}},
    {"TwoChanges",
     7,
     {0, 0.5f, 0, 0, 0, 0, 0},
     0,
     2,
     40,
     {3, 30, 0, 6, -10, 2},
     "",
     "",
     10,
     false,
     false,
     {{2, 284.0000, 342.0000, 63.4671},
      {3, 329.0000, 364.5000, 63.4671},
      {5, 389.0000, 394.5000, 63.4671},
      {6, 419.0000, 409.5000, 63.4671},
      {9, 398.0000, 399.0000, -116.6242}}},
    {"ThreeChanges",
     8,
     {1, 0.25f, 0.001f, 0, 0, 0, 0},
     0,
     2,
     40,
     {2, 40, 0, 4, 10, 1, 7, -20, 0},
     "",
     "",
     10,
     false,
     false,
     {{1, 241.0000, 312.9310, 71.7244},
      {3, 324.0000, 347.3760, 63.6049},
      {5, 374.5000, 375.0752, 59.1199},
      {8, 378.5000, 377.4873, -121.3402}}},
    {"Snake",
     6,
     {},
     0,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 800.0000, 700.0000, -89.8223}, {5, 700.0000, 650.0000, -135.0667}, {7.5, 600.0000, 600.0000, -90.2725}}},
    {"SnakeFlipped",
     6,
     {},
     0,
     0,
     0,
     {},
     "",
     "",
     10,
     true,
     false,
     {{2.5, 600.0000, 900.0000, 179.8680}, {5, 550.0000, 800.0000, -135.0702}, {7.5, 500.0000, 700.0000, -179.8644}}},
    {"Woniu",
     4,
     {10, -20, 0.5f, 30, 40},
     0,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 585.4184, 753.1842, 48.5355},
      {5, 687.1556, 566.9554, -119.6085},
      {7.5, 381.9438, 1125.6418, 28.2446},
      {10, 1564.7382, 1046.3809, 150.8286}}},
    {"WoniuTurned",
     4,
     {10, -20, 0.5f, 30, 40},
     0,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     true,
     {{2.5, -185.4184, -153.1842, -131.5558}, {5, -287.1556, 33.0446, 60.4828}, {7.5, 18.0562, -525.6418, -151.8467}}},
    {"Dkeyx",
     5,
     {10, -20, 0.5f, 30, 40},
     0,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 534.3795, 883.5049, 55.0862}, {5, 570.7648, 1078.7415, -89.6433}, {7.5, 522.2826, 868.9946, 149.6171}}},
    {"VerticalUA",
     11,
     {20, 4, -15, 8},
     0,
     0,
     0,
     {},
     "",
     "",
     5,
     false,
     false,
     {{1, 185.0000, 330.0000, 0.0000}, {2.5, 185.0000, 370.5000, 0.0000}, {5, 185.0000, 458.0000, 0.0000}}},
    {"VerticalUAFlipped",
     11,
     {20, 4, -15, 8},
     0,
     0,
     0,
     {},
     "",
     "",
     5,
     true,
     false,
     {{1, 230.0000, 285.0000, 90.0456}, {2.5, 270.5000, 285.0000, 90.0456}, {5, 358.0000, 285.0000, 90.0456}}},
    {"Butterfly",
     12,
     {0.5f, 0.2f, 3, 4, 0.3f, 5, 6},
     40,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 183.2076, 300.2016, -107.5735}, {5, 228.1103, 287.3171, -48.9012}, {10, 115.2861, 328.0592, -65.3291}}},
    {"Hand",
     13,
     {0.3f, 0.1f, 1, 2, 0.2f, 3, 4},
     2,
     0,
     0,
     {},
     "",
     "",
     10,
     false,
     false,
     {{2.5, 810.6968, 514.3932, 71.0618}, {5, 802.7530, 511.9476, 71.0493}, {10, 785.5423, 506.5788, 71.0125}}},
    {"Formula",
     9,
     {},
     0,
     0,
     0,
     {},
     "paramT*100",
     "50*sin(paramT)",
     4,
     false,
     false,
     {{1, 300.0000, 342.0735, 74.6412}, {2, 400.0000, 345.4649, 101.4918}, {4, 600.0000, 262.1599, 108.3962}}},
    {"FormulaFlipped",
     9,
     {},
     0,
     0,
     0,
     {},
     "paramT*100",
     "50*sin(paramT)",
     4,
     true,
     false,
     {{1, 242.0735, 400.0000, 15.4044}, {2, 245.4649, 500.0000, -11.4462}, {4, 162.1599, 700.0000, -18.3506}}},
    {"FormulaTurned",
     9,
     {},
     0,
     0,
     0,
     {},
     "paramT*100",
     "50*sin(paramT)",
     4,
     false,
     true,
     {{1, 100.0000, 257.9265, -105.4501}, {2, 0.0000, 254.5351, -78.5995}, {4, -200.0000, 337.8401, -71.6951}}},
    {"FormulaTimeScaled",
     10,
     {0, 0, 2, 0.5f, 7, -3, 1.5708f},
     11,
     0,
     -13,
     {},
     "paramT*100",
     "50*sin(paramT)",
     4,
     false,
     false,
     {{1, 184.0754, 543.9999, 21.4618}, {2, 262.8748, 744.0002, 6.7087}, {4, 174.0725, 1143.9999, 16.2278}}},
};

// Kind 3 is absent because its chain is built by getMulSegmentMT, and kind 14 because a segment
// takes its points directly. An unlisted kind gives null, which the caller's assertion reports.
eng::ActionInterval* motionFor(int kind, float duration, int lineId, bool flip) {
    switch (kind) {
    case 1: return SelfDefMT::create(duration, lineId, flip);
    case 2: return OneChangeSpeedSDMT::create(duration, lineId, flip);
    case 4: return WoniuMT::create(duration, lineId, flip);
    case 5: return DKEYXMT::create(duration, lineId, flip);
    // The snake needs no line id: its path does not depend on a row.
    case 6: return SnakeMT::create(duration, flip);
    case 7: return TwoChangeSpeedSDMT::create(duration, lineId, flip);
    case 8: return ThreeChangeSpeedSDMT::create(duration, lineId, flip);
    case 9: return SelfMupMT::create(duration, lineId, flip);
    // Kind 10 takes no flip argument, so a flipped case of it would run unflipped.
    case 10: return SelfMupWithRTtMT::create(duration, lineId);
    case 11: return VerticalUAMT::create(duration, lineId, flip);
    case 12: return ButterflyMT::create(duration, lineId, flip);
    case 13: return HandMT::create(duration, lineId, flip);
    default: return nullptr;
    }
}

// Relative tolerance for the far-flung curves, 0.05 points at least.
float tolerance(float v) { return std::max(0.05f, std::fabs(v) * 2e-5f); }

} // namespace

using CurveMotionsTest = FishTest;

TEST_F(CurveMotionsTest, GoldenSamplesOfEveryCurveKind) {
    int lineId = 100;
    for (const CurveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Set for every case and not only for the turned ones, or a turned case would also turn
        // the ones after it.
        table->turned = c.turned;
        // Each case gets a row under a new line id, starting at 101, so no value of an earlier
        // curve can leak in.
        SwimLine2Config* row = addCurve(++lineId, c.kind);
        row->coe0 = c.coe[0];
        row->coe1 = c.coe[1];
        row->coe2 = c.coe[2];
        row->coe3 = c.coe[3];
        row->coe4 = c.coe[4];
        row->coe5 = c.coe[5];
        row->coe6 = c.coe[6];
        row->x0 = c.x0;
        row->ax0 = c.ax0;
        row->vx0 = c.vx0;
        row->changeConfig = c.changes;
        row->coe0Text = c.xFormula;
        row->coe1Text = c.yFormula;

        eng::Node* n = node({200, 300});
        eng::ActionInterval* motion = motionFor(c.kind, c.duration, lineId, c.flip);
        ASSERT_NE(motion, nullptr);
        n->runAction(motion);
        float now = 0;
        for (const Sample& s : c.samples) {
            // Runs only the time since the last sample, as the node keeps moving between the
            // checks.
            run(s.T - now);
            now = s.T;
            EXPECT_NEAR(n->getPosition().x, s.x, tolerance(s.x)) << "T=" << s.T;
            // The allowed error grows with the distance: 0.05 up to 2500 points, then a fixed
            // share, which is about 0.12 at 6187.
            EXPECT_NEAR(n->getPosition().y, s.y, tolerance(s.y)) << "T=" << s.T;
            EXPECT_NEAR(n->getRotation(), s.rotation, 0.05f) << "T=" << s.T;
        }
        n->removeFromParent();
    }
}

TEST_F(CurveMotionsTest, CurvesNeedTheirRow) {
    EXPECT_EQ(SelfDefMT::create(1, 5, false), nullptr);
    // A row of kind 1 now exists under the same id, so the refusals that follow come from the kind
    // and not from a missing row.
    addCurve(5, 1);
    // Kinds with a row of their own refuse a row of another kind.
    EXPECT_EQ(WoniuMT::create(1, 5, false), nullptr);
    EXPECT_EQ(DKEYXMT::create(1, 5, false), nullptr);
    EXPECT_EQ(VerticalUAMT::create(1, 5, false), nullptr);
    EXPECT_EQ(ButterflyMT::create(1, 5, false), nullptr);
    EXPECT_EQ(HandMT::create(1, 5, false), nullptr);
    EXPECT_EQ(SelfMupMT::create(1, 5, false), nullptr);
    // The same row is accepted by its own kind, which rules out that the row itself is the cause
    // of the refusals.
    EXPECT_NE(SelfDefMT::create(1, 5, false), nullptr);
    // The change-speed kinds need 3, 6 or 9 numbers in the change list.
    SwimLine2Config* row = addCurve(6, 8);
    // Eight numbers are enough for one change (3) and two changes (6) but one short of three (9).
    // The row's kind is 8, yet the first two classes accept it: they go by the length of the list.
    row->changeConfig = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_NE(OneChangeSpeedSDMT::create(1, 6, false), nullptr);
    EXPECT_NE(TwoChangeSpeedSDMT::create(1, 6, false), nullptr);
    EXPECT_EQ(ThreeChangeSpeedSDMT::create(1, 6, false), nullptr);
}

TEST_F(CurveMotionsTest, ChangeTimesSwitchPiecesExactlyAtTheirStart) {
    // Kind 7 at T = t1 runs the second piece, at T = t2 the third.
    SwimLine2Config* row = addCurve(7, 7);
    row->vx0 = 10;
    // Speed 10 from the start, 100 from 1 s and 1000 from 2 s, without acceleration. Each piece
    // goes on from where the last one ended: 10 at 1 s, 110 at 2 s.
    row->changeConfig = {1, 100, 0, 2, 1000, 0};
    auto* m = TwoChangeSpeedSDMT::create(3, 7, false);
    ASSERT_NE(m, nullptr);
    // Just before the change the first piece still counts. The second one, run backwards from 1 s,
    // would give 9.9 instead of 9.99.
    EXPECT_FLOAT_EQ(m->paramAt(0.999f), 9.99f);
    EXPECT_FLOAT_EQ(m->paramAt(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(m->paramAt(1.5f), 60.0f);
    EXPECT_FLOAT_EQ(m->paramAt(2.0f), 110.0f);
    // Half a second into the third piece: 110 + 1000 * 0.5 = 610.
    EXPECT_FLOAT_EQ(m->paramAt(2.5f), 610.0f);
}

TEST_F(CurveMotionsTest, ZeroDurationCurvesLandAtTheirEnd) {
    SwimLine2Config* row = addCurve(8, 4);
    row->coe2 = 0;
    eng::Node* n = node({0, 0});
    // With a duration of 0, any division by it could put NaN or infinity into the position, which
    // the checks below would catch. Both motions share the node and must be over after a single
    // step.
    n->runAction(WoniuMT::create(0, 8, false));
    n->runAction(SnakeMT::create(0, false));
    step(1);
    EXPECT_TRUE(std::isfinite(n->getPosition().x));
    EXPECT_TRUE(std::isfinite(n->getPosition().y));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CurveMotionsTest, SegmentRunsPastItsEndForALongerAction) {
    // Kind 14 with a duration of twice its travel time ends at A + 2 (B - A), placed on A first.
    eng::Node* n = node({900, 900});
    // The first argument is how long the action lasts and the last is the travel time from A to B.
    // At 1 s the node is halfway, at (200, 150); at 4 s it has gone twice the way, to (500, 300).
    n->runAction(SegmentMT::create(4, {100, 100}, {300, 200}, 2));
    run(1.0f);
    EXPECT_NEAR(n->getPosition().x, 200, 0.01f);
    EXPECT_NEAR(n->getPosition().y, 150, 0.01f);
    // This goes to 4.1 s, slightly past the end, so rounding in the frame steps cannot leave the
    // action unfinished. The node stays where the action ended.
    run(3.1f);
    EXPECT_NEAR(n->getPosition().x, 500, 0.01f);
    EXPECT_NEAR(n->getPosition().y, 300, 0.01f);
    // A segment without travel time stands on its end point.
    eng::Node* m = node({0, 0});
    // The travel time of 0 cannot serve as a divisor, so the node is put straight on the end point
    // and not at a share of the way.
    m->runAction(SegmentMT::create(1, {10, 10}, {50, 10}, 0));
    step(2);
    EXPECT_NEAR(m->getPosition().x, 50, 0.01f);
}

namespace {
struct ChainSample {
    float T;
    float x, y, rotation;
};
} // namespace

TEST_F(CurveMotionsTest, SegmentChainTurnsBetweenItsPoints) {
    SwimLine2Config* row = addCurve(30, 3);
    row->changeVCount = 3;
    // Four numbers for each of the three points, beginning with x, y and the travel time to it.
    // The start is not in the list: it is handed over when the chain is built.
    row->changeConfig = {300, 200, 2, 0, 500, 200, 1, 0, 500, 400, 2, 0};
    struct Case {
        bool turned;
        std::vector<ChainSample> samples;
    };
    // Piece 0 (2 s), a half-second turn, piece 1 (1 s), a turn, piece 2 (2 s).
    const Case cases[] = {
        {false,
         {{1.0f, 200, 150, 63.47f}, {2.25f, 300, 200, 76.8f}, {3.0f, 400, 200, 90.045654f}, {5.0f, 500, 300, 0}}},
        // Points mirrored about the screen centre, turns toward the mirrored directions.
        {true, {{1.0f, 1080, 570, -116.62f}, {3.0f, 880, 520, -90.045654f}, {5.0f, 780, 420, 180.09131f}}},
    };
    // With the turns the pieces run from 0 to 2 s, 2.5 to 3.5 s and 4 to 6 s. The sample at 2.25 s
    // is therefore in the middle of the first turn: the node rests on (300, 200) and its heading
    // is halfway between 63.47 and 90.05.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turned ? "turned" : "unturned");
        table->turned = c.turned;
        eng::Node* n = node({100, 100});
        // The chain mirrors the row's points but takes the start as given, so the test mirrors the
        // start itself: 1280 - 100 and 720 - 100.
        if (c.turned) n->setPosition(1180, 620);
        eng::Sequence* chain = SegmentMT::getMulSegmentMT(30, n->getPosition());
        ASSERT_NE(chain, nullptr);
        // Three pieces and the two turns between them. There is no turn before the first piece or
        // after the last.
        EXPECT_EQ(chain->getActions().size(), 5u);
        n->runAction(chain);
        float now = 0;
        for (const ChainSample& s : c.samples) {
            run(s.T - now);
            now = s.T;
            EXPECT_NEAR(n->getPosition().x, s.x, 0.1f) << "T=" << s.T;
            EXPECT_NEAR(n->getPosition().y, s.y, 0.1f) << "T=" << s.T;
            EXPECT_NEAR(n->getRotation(), s.rotation, 0.2f) << "T=" << s.T;
        }
        n->removeFromParent();
    }
}

TEST_F(CurveMotionsTest, SegmentChainNeedsItsPoints) {
    EXPECT_EQ(SegmentMT::getMulSegmentMT(31, {0, 0}), nullptr);
    SwimLine2Config* row = addCurve(31, 3);
    row->changeVCount = 2;
    row->changeConfig = {300, 200, 2, 0, 500}; // the second point is cut short
    EXPECT_EQ(SegmentMT::getMulSegmentMT(31, {0, 0}), nullptr);
    // The same list is now long enough: one point uses the first four numbers, and the leftover
    // fifth does no harm.
    row->changeVCount = 1;
    eng::Sequence* single = SegmentMT::getMulSegmentMT(31, {100, 100});
    ASSERT_NE(single, nullptr);
    // A single piece has no neighbour to turn to, so the chain holds just that one action.
    EXPECT_EQ(single->getActions().size(), 1u);
    addCurve(32, 1);
    EXPECT_EQ(SegmentMT::getMulSegmentMT(32, {0, 0}), nullptr);
}
