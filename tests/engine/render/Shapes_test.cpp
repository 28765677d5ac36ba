// Draw nodes: dots, segments, lines, polygons with borders, rectangles and circles.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/graphics/DrawNode.h"

using namespace eng;
using fh_test::near;

namespace {

// Every test draws through one node and reads pixels back from the rendered frame. The node sits
// at (100, 100), so a probe in its space needs that offset added before the frame is sampled.
class ShapesTest : public fh_test::RenderTest {
protected:
    DrawNode* shapes() {
        auto* d = DrawNode::create();
        d->setPosition(100, 100);
        scene->addChild(d);
        return d;
    }
};

// The same green twice: float channels for the drawing calls, bytes for comparing with frame
// pixels.
const Color4F kGreenF(0, 1, 0, 1);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlack = Color4B::BLACK;

TEST_F(ShapesTest, FilledShapesCoverTheirArea) {
    struct Probe {
        Vec2 at; // in the draw node's space
        bool covered;
    };
    struct Case {
        const char* what;
        std::function<void(DrawNode*)> drawIt;
        std::vector<Probe> probes;
    };
    // The uncovered probes sit close to the edge, so that a wrong outline fails. For the dot of
    // radius 20, (66, 66) is about 22.6 from the centre: outside the circle, yet inside its
    // bounding square. For the segment, (15.5, 54.5) is about 6.4 from the end point, which a
    // square cap would cover and a round one of radius 5 does not.
    const Case cases[] = {
        {"dot",
         [](DrawNode* d) { d->drawDot(Vec2(50, 50), 20, kGreenF); },
         {{Vec2(50, 50), true}, {Vec2(50, 68), true}, {Vec2(66, 66), false}, {Vec2(50, 72), false}}},
        {"segment with round ends",
         [](DrawNode* d) { d->drawSegment(Vec2(20, 50), Vec2(80, 50), 5, kGreenF); },
         {{Vec2(50, 53), true},
          {Vec2(50, 57), false},
          {Vec2(17, 50), true},
          {Vec2(13, 50), false},
          {Vec2(15.5f, 54.5f), false}}},
        {"solid rectangle",
         [](DrawNode* d) { d->drawSolidRect(Vec2(10, 10), Vec2(30, 20), kGreenF); },
         {{Vec2(10.5f, 10.5f), true}, {Vec2(29.5f, 19.5f), true}, {Vec2(30.5f, 15), false}, {Vec2(20, 20.5f), false}}},
        {"triangle",
         [](DrawNode* d) {
             // The slanted side is x + y = 60, so (28, 28) with sum 56 is inside and (32, 32) with
             // sum 64 is outside.
             Vec2 tri[] = {Vec2(0, 0), Vec2(60, 0), Vec2(0, 60)};
             d->drawSolidPoly(tri, 3, kGreenF);
         },
         {{Vec2(10, 10), true}, {Vec2(28, 28), true}, {Vec2(32, 32), false}}},
        {"concave polygon keeps its notch",
         [](DrawNode* d) {
             // The fourth point dips to (30, 20), so (30, 40) lies in the notch. At height 40 the
             // right arm starts at x = 45, which leaves (55, 40) filled.
             Vec2 v[] = {Vec2(0, 0), Vec2(60, 0), Vec2(60, 60), Vec2(30, 20), Vec2(0, 60)};
             d->drawSolidPoly(v, 5, kGreenF);
         },
         {{Vec2(30, 10), true}, {Vec2(30, 40), false}, {Vec2(55, 40), true}}},
        {"solid circle",
         [](DrawNode* d) { d->drawSolidCircle(Vec2(50, 50), 30, 0, 64, kGreenF); },
         {{Vec2(50, 50), true}, {Vec2(50, 78), true}, {Vec2(75, 75), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, green left by an earlier case could cover this case's black probes or
        // stand in for its missing shape.
        scene->removeAllChildren();
        c.drawIt(shapes());
        Canvas frame = draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(frame.pixelAt(p.at + Vec2(100, 100)), p.covered ? kGreen : kBlack))
                << p.at.x << "," << p.at.y;
    }
}

TEST_F(ShapesTest, OutlinesAndLinesAreThinAndBordersSitOnTheEdges) {
    DrawNode* d = shapes();
    d->drawRect(Vec2(10, 10), Vec2(50, 50), kGreenF);
    d->drawLine(Vec2(100, 10), Vec2(100, 60), Color4F(1, 0, 0, 1));
    Vec2 square[] = {Vec2(150, 10), Vec2(190, 10), Vec2(190, 50), Vec2(150, 50)};
    d->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 2, Color4F(1, 1, 1, 1));
    Canvas frame = draw();
    const Vec2 o(100, 100);
    // A one-pixel line covers the pixel row above (the column left of) its coordinate.
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(30, 10.5f)), kGreen)); // on the rectangle's edge
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(49.5f, 30)), kGreen));
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(30, 30)), kBlack)); // an outline is not filled
    // Three above the bottom edge at y = 10, so an outline grown too thick inwards would show
    // here.
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(30, 13)), kBlack));
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(99.5f, 30)), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(102, 30)), kBlack));
    // The polygon: blue inside, a white border 2 wide on each side of its edges.
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(170, 30)), Color4B(0, 0, 255, 255)));
    // The left edge is x = 150, so the border spans 148 to 152: 151 and 149 are white, and 146 is
    // past it.
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(151, 30)), Color4B::WHITE));
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(149, 30)), Color4B::WHITE));
    EXPECT_TRUE(near(frame.pixelAt(o + Vec2(146, 30)), kBlack));
}

TEST_F(ShapesTest, TranslucentOverlapsBlendOnceAndNodeOpacityApplies) {
    DrawNode* d = shapes();
    // Segment bodies and round caps overlap; the overlap must not be drawn twice.
    d->drawSegment(Vec2(20, 50), Vec2(80, 50), 8, Color4F(1, 1, 1, 0.5f));
    Canvas frame = draw();
    // This is the segment's start, where cap and body meet. Half white over black gives about 128;
    // blending twice would give about 191.
    EXPECT_TRUE(near(frame.pixelAt(Vec2(100, 100) + Vec2(20, 50)), Color4B(128, 128, 128, 255)));
    EXPECT_TRUE(near(frame.pixelAt(Vec2(100, 100) + Vec2(50, 50)), Color4B(128, 128, 128, 255)));
    // The node's opacity multiplies the colour's own alpha: 0.5 x 128/255 is about a quarter,
    // hence 64. It takes a new draw() to show, as the earlier frame is already rendered.
    d->setOpacity(128);
    EXPECT_TRUE(near(draw().pixelAt(Vec2(100, 100) + Vec2(50, 50)), Color4B(64, 64, 64, 255)));
}

} // namespace
