// Clipping nodes: shape and picture stencils, inversion, the alpha threshold, nesting.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

using namespace eng;
using fh_test::near;

namespace {

const Color4B kRed(255, 0, 0, 255);

class ClippingTest : public fh_test::RenderTest {
protected:
    // A clipping node at (100, 100) over a red 100 x 100 child that covers (100..200, 100..200).
    ClippingNode* clipOverRed(Node* stencil) {
        auto* clip = ClippingNode::create(stencil);
        clip->setPosition(100, 100);
        clip->addChild(LayerColor::create(kRed, 100, 100));
        scene->addChild(clip);
        return clip;
    }
    static DrawNode* squareStencil(float side) {
        auto* d = DrawNode::create();
        d->drawSolidRect(Vec2::ZERO, Vec2(side, side), Color4F(1, 1, 1, 1));
        return d;
    }
    // A 40 x 40 sprite at (20, 20) in the clip's space whose left half is opaque and right half
    // fully transparent.
    Sprite* halfClearSprite() {
        auto* s = Sprite::createWithTexture(makeTexture(40, 40, [](int x, int) {
            return x < 20 ? Color4B(255, 255, 255, 255) : Color4B(255, 255, 255, 0);
        }));
        s->setPosition(20, 20);
        return s;
    }
};

TEST_F(ClippingTest, StencilCutsTheChildren) {
    struct Case {
        const char* what;
        bool inverted;
        float threshold;
        bool pictureStencil;
        bool insideShown;    // (110, 110): inside the shape / the opaque half
        bool clearHalfShown; // (130, 110): the picture's transparent half (the shape covers it too)
        bool outsideShown;   // (170, 170): outside the stencil
    };
    const Case cases[] = {
        {"shape", false, 1, false, true, true, false},
        {"shape inverted", true, 1, false, false, false, true},
        {"picture, threshold 1: its whole rectangle counts", false, 1, true, true, true, false},
        {"picture, threshold 0.5: only its opaque pixels", false, 0.5f, true, true, false, false},
        {"picture inverted with threshold", true, 0.5f, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        ClippingNode* clip = clipOverRed(c.pictureStencil ? static_cast<Node*>(halfClearSprite()) : squareStencil(40));
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        Canvas frame = draw();
        EXPECT_TRUE(near(frame.pixelAt(110, 110), c.insideShown ? kRed : Color4B::BLACK)) << "inside";
        EXPECT_TRUE(near(frame.pixelAt(130, 110), c.clearHalfShown ? kRed : Color4B::BLACK)) << "clear half";
        EXPECT_TRUE(near(frame.pixelAt(170, 170), c.outsideShown ? kRed : Color4B::BLACK)) << "outside";
    }
}

TEST_F(ClippingTest, StencilEdgeIsExactAndStencilFollowsTheClipTransform) {
    ClippingNode* clip = clipOverRed(squareStencil(40));
    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(139.5f, 139.5f), kRed));
    EXPECT_TRUE(near(frame.pixelAt(140.5f, 139.5f), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(139.5f, 140.5f), Color4B::BLACK));

    // Scaling the clipping node scales its stencil and its children alike.
    clip->setScale(2);
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(179, 179), kRed));
    EXPECT_TRUE(near(frame.pixelAt(181, 150), Color4B::BLACK));
}

TEST_F(ClippingTest, NestedClipsIntersectAndAHiddenStencilCoversNothing) {
    ClippingNode* outer = ClippingNode::create(squareStencil(60)); // (100..160)
    outer->setPosition(100, 100);
    scene->addChild(outer);
    auto* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(30, 30), Vec2(100, 100), Color4F(1, 1, 1, 1)); // (130..200)
    ClippingNode* inner = ClippingNode::create(innerStencil);
    outer->addChild(inner);
    inner->addChild(LayerColor::create(kRed, 100, 100));
    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(145, 145), kRed));
    EXPECT_TRUE(near(frame.pixelAt(115, 115), Color4B::BLACK)); // outside the inner stencil
    EXPECT_TRUE(near(frame.pixelAt(175, 175), Color4B::BLACK)); // outside the outer stencil

    // Drawing after a clipping node is not clipped any more.
    auto* after = LayerColor::create(Color4B(0, 0, 255, 255), 20, 20);
    after->setPosition(300, 300);
    scene->addChild(after);
    innerStencil->setVisible(false);
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(145, 145), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(310, 310), Color4B(0, 0, 255, 255)));
    inner->setInverted(true);
    EXPECT_TRUE(near(draw().pixelAt(145, 145), kRed)) << "inverted with nothing covered shows all";
}

} // namespace
