// Colour layers, opacity and colour as the scene graph cascades them, the draw order, and the
// transforms of nested nodes.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

using namespace eng;
using fh_test::near;

namespace {

class LayersTest : public fh_test::RenderTest {};

TEST_F(LayersTest, ColourLayerFillsExactlyItsBox) {
    auto* layer = LayerColor::create(Color4B(200, 40, 10, 255), 100, 50);
    layer->setPosition(200, 100);
    scene->addChild(layer);
    Canvas frame = draw();
    ASSERT_EQ(frame.width(), 1280);
    ASSERT_EQ(frame.height(), 720);
    const Color4B fill(200, 40, 10, 255);
    // Corners of the box (pixel centres 0.5 inside) and just outside each edge.
    EXPECT_TRUE(near(frame.pixelAt(200.5f, 100.5f), fill));
    EXPECT_TRUE(near(frame.pixelAt(299.5f, 149.5f), fill));
    EXPECT_TRUE(near(frame.pixelAt(199.5f, 120), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(300.5f, 120), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(250, 99.5f), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(250, 150.5f), Color4B::BLACK));
    // Rows run from the top: the box sits 720 - 150 rows down.
    EXPECT_TRUE(near(frame.pixel(200, 570), fill));
    EXPECT_TRUE(near(frame.pixel(200, 569), Color4B::BLACK));
}

// A frame drawn into a canvas that still holds the last frame comes out as from a cleared one,
// also where an opaque colour layer over the whole screen is drawn first (the clear is skipped
// then, behind the scene's camera too) and where a layer that leaves an edge uncovered, lets
// light through or has something drawn under it is not.
TEST_F(LayersTest, AFrameDrawnOverTheLastIsTheSameAsOverAClearedCanvas) {
    struct Case {
        const char* what;
        Color4B colour;
        float x, w;
        bool under; // a sprite under the layer
        bool hides;
    };
    const Case cases[] = {
        {"opaque, the whole screen", Color4B(10, 40, 90, 255), 0, 1280, false, true},
        {"one column left bare", Color4B(10, 40, 90, 255), 1, 1280, false, false},
        {"half transparent", Color4B(10, 40, 90, 128), 0, 1280, false, false},
        {"a picture drawn first", Color4B(10, 40, 90, 255), 0, 1280, true, false},
    };
    for (const Case& c : cases) {
        Scene* frameScene = Scene::create(); // its camera is its first child
        if (c.under) {
            auto* s = Sprite::createWithTexture(solidTexture(8, 8, Color4B(0, 255, 0, 255)));
            s->setPosition(640, 360);
            frameScene->addChild(s, -10);
        }
        auto* back = LayerColor::create(c.colour, c.w, 720);
        back->setPositionX(c.x);
        frameScene->addChild(back, -5);
        auto* box = LayerColor::create(Color4B(200, 40, 10, 200), 100, 50);
        box->setPosition(200, 100);
        frameScene->addChild(box);
        Renderer renderer;
        Canvas fresh(1280, 720);
        EXPECT_EQ(renderer.hidesBackground(frameScene, fresh), c.hides) << c.what;
        renderer.render(frameScene, fresh);
        Canvas reused(1280, 720, Color4B(255, 255, 0, 255));
        renderer.render(frameScene, reused);
        EXPECT_EQ(fresh.data(), reused.data()) << c.what;
    }
}

// The renderer walks the graph for the first band of rows and replays that walk's painter calls
// for the others: the frame is the one a walk of every band draws, for pictures, text and
// layers that cross band edges, nested and under negative z.
TEST_F(LayersTest, ReplayedBandsDrawTheFrameThatWalkingEveryBandDraws) {
    scene->addChild(LayerColor::create(Color4B(10, 40, 90, 255)), -2);
    auto* group = Node::create();
    group->setPosition(300, 200);
    group->setRotation(20);
    scene->addChild(group);
    for (int i = 0; i < 12; ++i) {
        auto* s = Sprite::createWithTexture(makeTexture(30, 50, [i](int x, int y) {
            return Color4B(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(i * 20),
                           static_cast<uint8_t>(y < 10 ? 90 : 255));
        }));
        s->setPosition(static_cast<float>(i * 45), static_cast<float>(i * 37 % 300));
        s->setRotation(static_cast<float>(i * 29));
        s->setScale(1 + static_cast<float>(i % 3));
        if (i % 4 == 0) s->setBlendFunc(BlendFunc::ADDITIVE);
        if (i % 3 == 0) s->setOpacity(150);
        group->addChild(s, i % 2 ? -1 : 1);
    }
    auto* label = Label::createWithSystemFont("Bands 64", "", 40);
    label->setPosition(640, 128); // across the edge of the second and third bands
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    scene->addChild(label);
    auto* box = LayerColor::create(Color4B(200, 40, 10, 200), 100, 300);
    box->setPosition(900, 100);
    scene->addChild(box);

    Canvas replayed(1280, 720);
    renderer.render(scene, replayed);
    Canvas walked(1280, 720);
    const AffineTransform toDevice = Renderer::designToDevice(720);
    for (int row = 0; row < 720; row += Renderer::kBandRows) {
        walked.setRowWindow(row, row + Renderer::kBandRows);
        renderer.visit(scene, toDevice, walked);
    }
    EXPECT_EQ(replayed.data(), walked.data());
    EXPECT_NE(replayed.pixelAt(300, 200), Color4B(10, 40, 90, 255)); // the pictures were drawn
}

TEST_F(LayersTest, OpacityAndColourFollowTheCascade) {
    struct Case {
        const char* what;
        uint8_t parentOpacity;
        bool cascadeOpacity;
        Color3B parentColor;
        bool cascadeColor;
        uint8_t ownOpacity;
        Color4B expected;
    };
    const Case cases[] = {
        {"own half opacity halves white", 255, false, Color3B::WHITE, false, 128, Color4B(128, 128, 128, 255)},
        {"a cascading parent halves its child", 128, true, Color3B::WHITE, false, 255, Color4B(128, 128, 128, 255)},
        {"without cascade the parent's opacity stays its own", 128, false, Color3B::WHITE, false, 255, Color4B::WHITE},
        {"both halves multiply", 128, true, Color3B::WHITE, false, 128, Color4B(64, 64, 64, 255)},
        {"a cascading colour tints the child", 255, false, Color3B(255, 0, 0), true, 255, Color4B(255, 0, 0, 255)},
        {"transparent draws nothing", 255, false, Color3B::WHITE, false, 0, Color4B::BLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto* parent = Node::create();
        parent->setCascadeOpacityEnabled(c.cascadeOpacity);
        parent->setCascadeColorEnabled(c.cascadeColor);
        auto* layer = LayerColor::create(Color4B(255, 255, 255, c.ownOpacity), 40, 40);
        parent->addChild(layer);
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColor);
        scene->addChild(parent);
        EXPECT_TRUE(near(draw().pixelAt(20, 20), c.expected));
    }
}

TEST_F(LayersTest, DrawOrderFollowsZThenArrivalWithNegativeZUnderTheParent) {
    // Each layer covers the same spot; the last one drawn shows.
    auto* parent = LayerColor::create(Color4B(255, 0, 0, 255), 50, 50);
    auto* below = LayerColor::create(Color4B(0, 255, 0, 255), 50, 50);
    auto* firstTie = LayerColor::create(Color4B(0, 0, 255, 255), 50, 50);
    auto* secondTie = LayerColor::create(Color4B(255, 255, 0, 255), 50, 50);
    auto* hiddenTop = LayerColor::create(Color4B(255, 255, 255, 255), 50, 50);
    scene->addChild(parent);
    parent->addChild(secondTie, 2);
    parent->addChild(below, -1);
    parent->addChild(hiddenTop, 5);
    hiddenTop->setVisible(false);
    // Added last but with the same z as secondTie, and reordered later: arrival decides.
    parent->addChild(firstTie, 1);
    parent->reorderChild(firstTie, 2);
    EXPECT_TRUE(near(draw().pixelAt(25, 25), Color4B(0, 0, 255, 255)));

    // A negative child is drawn before its parent: hide everything else and only the parent shows.
    firstTie->setVisible(false);
    secondTie->setVisible(false);
    EXPECT_TRUE(near(draw().pixelAt(25, 25), Color4B(255, 0, 0, 255)));
    // Hidden parent: its subtree goes with it.
    parent->setVisible(false);
    EXPECT_TRUE(near(draw().pixelAt(25, 25), Color4B::BLACK));
}

TEST_F(LayersTest, NestedTransformsScaleRotateAndSkew) {
    auto* holder = Node::create();
    holder->setPosition(400, 300);
    holder->setScale(2);
    scene->addChild(holder);
    auto* layer = LayerColor::create(Color4B(0, 255, 0, 255), 20, 10);
    layer->setPosition(10, 0); // 20 screen points right of the holder
    holder->addChild(layer);
    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(421, 1 + 300), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(459, 319), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(461, 305), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(419, 305), Color4B::BLACK));

    // A quarter turn clockwise about the holder's origin: the box now hangs below it.
    holder->setRotation(90);
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(405, 270), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(430, 305), Color4B::BLACK));

    // Skewed by 45 degrees about its centre, the box leans right: near its top edge (4.5 above
    // the centre) every point moves 4.5 to the right.
    holder->setRotation(0);
    holder->setScale(1);
    layer->setPosition(0, 0);
    layer->setSkewX(45);
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(423.5f, 309.5f), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(402.5f, 309.5f), Color4B::BLACK));
}

TEST_F(LayersTest, AdditiveLayerAddsOntoWhatIsBehind) {
    scene->addChild(LayerColor::create(Color4B(200, 0, 0, 255), 50, 50));
    auto* glow = LayerColor::create(Color4B(100, 255, 0, 255), 50, 50);
    glow->setBlendAdditive(true);
    scene->addChild(glow);
    EXPECT_TRUE(near(draw().pixelAt(25, 25), Color4B(255, 255, 0, 255)));
}

TEST_F(LayersTest, LayoutDrawsItsBackgroundAndClipsItsChildren) {
    auto* layout = ui::Layout::create();
    layout->setContentSize(Size(100, 100));
    layout->setPosition(Vec2(100, 100));
    layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor(Color3B(0, 0, 255));
    scene->addChild(layout);
    auto* child = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    child->setPosition(50, 50); // hangs over the layout's top-right corner
    layout->addChild(child);

    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(120, 120), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(frame.pixelAt(180, 180), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(220, 220), Color4B(255, 0, 0, 255))); // not clipped yet

    layout->setClippingEnabled(true);
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(180, 180), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(220, 220), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(199.5f, 199.5f), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(frame.pixelAt(200.5f, 199.5f), Color4B::BLACK));
}

TEST_F(LayersTest, FrameTakesTheDesignSize) {
    director->setDesignResolutionSize(1080, 720, ResolutionPolicy::NO_BORDER);
    Canvas frame = draw();
    EXPECT_EQ(frame.width(), 1080);
    EXPECT_EQ(frame.height(), 720);
}

} // namespace
