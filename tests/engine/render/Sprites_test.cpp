// Pictures: where a sprite's texture lands (anchor, position, rotation, flips), frames from
// atlases (rectangles, quarter-turn storage, trim offsets), blending, nine-slice sprites,
// progress timers, placeholders and particles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PicturePainter.h"
#include "engine/scene/Layer.h"

using namespace eng;
using fh_test::kBottomLeft;
using fh_test::kBottomRight;
using fh_test::kTopLeft;
using fh_test::kTopRight;
using fh_test::near;

namespace {

class SpritesTest : public fh_test::RenderTest {
protected:
    // The colours seen at the centres of the four quarters of a 40 x 40 box centred on `c`.
    struct Quarters {
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    static Quarters quartersAround(const Canvas& f, Vec2 c) {
        return {f.pixelAt(c.x - 10, c.y + 10), f.pixelAt(c.x + 10, c.y + 10), f.pixelAt(c.x - 10, c.y - 10),
                f.pixelAt(c.x + 10, c.y - 10)};
    }
    static void expectQuarters(const Quarters& q, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
        EXPECT_TRUE(near(q.topLeft, tl)) << "top left";
        EXPECT_TRUE(near(q.topRight, tr)) << "top right";
        EXPECT_TRUE(near(q.bottomLeft, bl)) << "bottom left";
        EXPECT_TRUE(near(q.bottomRight, br)) << "bottom right";
    }
};

TEST_F(SpritesTest, TextureLandsWhereAnchorAndPositionSay) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float rotation;
        bool flipX, flipY;
        Vec2 centre; // where the 40 x 40 picture's centre lands for a sprite at (300, 200)
        Color4B tl, tr, bl, br;
    };
    const Case cases[] = {
        {"centred", Vec2(0.5f, 0.5f), 0, false, false, Vec2(300, 200), kTopLeft, kTopRight, kBottomLeft, kBottomRight},
        {"bottom-left anchor", Vec2(0, 0), 0, false, false, Vec2(320, 220), kTopLeft, kTopRight, kBottomLeft,
         kBottomRight},
        {"top-right anchor", Vec2(1, 1), 0, false, false, Vec2(280, 180), kTopLeft, kTopRight, kBottomLeft,
         kBottomRight},
        {"flipped x", Vec2(0.5f, 0.5f), 0, true, false, Vec2(300, 200), kTopRight, kTopLeft, kBottomRight, kBottomLeft},
        {"flipped y", Vec2(0.5f, 0.5f), 0, false, true, Vec2(300, 200), kBottomLeft, kBottomRight, kTopLeft, kTopRight},
        // Clockwise: the top-left quarter turns to the top right.
        {"quarter turn", Vec2(0.5f, 0.5f), 90, false, false, Vec2(300, 200), kBottomLeft, kTopLeft, kBottomRight,
         kTopRight},
        {"half turn", Vec2(0.5f, 0.5f), 180, false, false, Vec2(300, 200), kBottomRight, kBottomLeft, kTopRight,
         kTopLeft},
        {"turned about a corner anchor", Vec2(0, 0), 90, false, false, Vec2(320, 180), kBottomLeft, kTopLeft,
         kBottomRight, kTopRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto* sprite = Sprite::createWithTexture(quadrantTexture(40, 40));
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(300, 200);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        scene->addChild(sprite);
        Canvas frame = draw();
        expectQuarters(quartersAround(frame, c.centre), c.tl, c.tr, c.bl, c.br);
        // Nothing past the picture's edge.
        EXPECT_TRUE(near(frame.pixelAt(c.centre.x + 21, c.centre.y), Color4B::BLACK));
        EXPECT_TRUE(near(frame.pixelAt(c.centre.x, c.centre.y - 21), Color4B::BLACK));
    }
}

TEST_F(SpritesTest, ScaledSpriteCoversItsScaledBoxPixelForPixel) {
    auto* sprite = Sprite::createWithTexture(quadrantTexture(4, 4));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(100, 100);
    sprite->setScale(10);
    scene->addChild(sprite);
    Canvas frame = draw();
    // Each texel becomes a 10 x 10 block: the quarter boundary sits exactly at 120.
    EXPECT_TRUE(near(frame.pixelAt(100.5f, 139.5f), kTopLeft));
    EXPECT_TRUE(near(frame.pixelAt(119.5f, 139.5f), kTopLeft));
    EXPECT_TRUE(near(frame.pixelAt(120.5f, 139.5f), kTopRight));
    EXPECT_TRUE(near(frame.pixelAt(119.5f, 119.5f), kBottomLeft));
    EXPECT_TRUE(near(frame.pixelAt(139.5f, 100.5f), kBottomRight));
    EXPECT_TRUE(near(frame.pixelAt(140.5f, 120), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(99.5f, 120), Color4B::BLACK));
}

TEST_F(SpritesTest, AtlasFramesShowTheirRectangleUprightAndTrimmed) {
    // An atlas 60 x 40: a 20 x 20 quadrant picture at (0, 0); the same picture stored a quarter
    // turn clockwise at (30, 0); and grey everywhere else, which must never show.
    const Color4B grey(90, 90, 90, 255);
    Texture2D* atlas = makeTexture(60, 40, [&](int x, int y) {
        auto quad = [](int px, int py) {
            bool left = px < 10, top = py < 10;
            return top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
        };
        if (x < 20 && y < 20) return quad(x, y);
        // Stored turned clockwise: texel (tx, ty) holds picture pixel (ty, 19 - tx).
        if (x >= 30 && x < 50 && y < 20) return quad(y, 19 - (x - 30));
        return grey;
    });
    struct Case {
        const char* what;
        SpriteFrame* frame;
    };
    const Case cases[] = {
        {"plain rectangle", SpriteFrame::createWithTexture(atlas, Rect(0, 0, 20, 20))},
        {"rotated storage", SpriteFrame::createWithTexture(atlas, Rect(30, 0, 20, 20), true, Vec2::ZERO, Size(20, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto* sprite = Sprite::createWithSpriteFrame(c.frame);
        sprite->setPosition(200, 200);
        sprite->setScale(2);
        scene->addChild(sprite);
        Canvas frame = draw();
        expectQuarters(quartersAround(frame, Vec2(200, 200)), kTopLeft, kTopRight, kBottomLeft, kBottomRight);
        // The picture's own edge rows, where a sampling slip would show the grey around it.
        for (float x : {160.5f, 200.f, 239.5f})
            for (float y : {160.5f, 239.5f}) EXPECT_FALSE(near(frame.pixelAt(x, y), grey)) << x << "," << y;
        EXPECT_TRUE(near(frame.pixelAt(241, 200), Color4B::BLACK));
    }

    // Trimmed: a 20 x 20 picture whose original was 40 x 40, sitting 5 right and 5 up of the
    // original's centre. The sprite is the original's size; the picture lands offset in it.
    scene->removeAllChildren();
    auto* trimmed = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(atlas, Rect(0, 0, 20, 20), false, Vec2(5, 5), Size(40, 40)));
    trimmed->setAnchorPoint(Vec2::ZERO);
    trimmed->setPosition(100, 100);
    scene->addChild(trimmed);
    EXPECT_EQ(trimmed->getContentSize(), Size(40, 40));
    Canvas frame = draw();
    // Picture box: (100 + 10 + 5, 100 + 10 + 5) to (135, 135).
    EXPECT_TRUE(near(frame.pixelAt(115.5f, 134.5f), kTopLeft));
    EXPECT_TRUE(near(frame.pixelAt(134.5f, 115.5f), kBottomRight));
    EXPECT_TRUE(near(frame.pixelAt(114.5f, 125), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(125, 135.5f), Color4B::BLACK));
}

TEST_F(SpritesTest, TintOpacityAndBlending) {
    scene->addChild(LayerColor::create(Color4B(200, 0, 0, 255), 300, 100));
    auto add = [&](float x, const BlendFunc& blendFunc, uint8_t opacity, Color3B color) {
        auto* s = Sprite::createWithTexture(solidTexture(40, 40, Color4B(0, 200, 200, 255)));
        s->setPosition(x, 50);
        s->setBlendFunc(blendFunc);
        s->setOpacity(opacity);
        s->setColor(color);
        scene->addChild(s);
    };
    add(30, BlendFunc::ALPHA_PREMULTIPLIED, 255, Color3B::WHITE);
    add(90, BlendFunc::ALPHA_PREMULTIPLIED, 128, Color3B::WHITE);
    add(150, BlendFunc::ADDITIVE, 255, Color3B::WHITE);
    add(210, BlendFunc::ALPHA_PREMULTIPLIED, 255, Color3B(255, 0, 128));
    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(30, 50), Color4B(0, 200, 200, 255)));
    EXPECT_TRUE(near(frame.pixelAt(90, 50), Color4B(100, 100, 100, 255)));  // half over the red
    EXPECT_TRUE(near(frame.pixelAt(150, 50), Color4B(200, 200, 200, 255))); // added to the red
    EXPECT_TRUE(near(frame.pixelAt(210, 50), Color4B(0, 0, 100, 255)));     // tinted

    // Half-transparent texels blend by their own alpha.
    scene->removeAllChildren();
    scene->addChild(LayerColor::create(Color4B(0, 0, 200, 255), 100, 100));
    auto* glass = Sprite::createWithTexture(solidTexture(20, 20, Color4B(255, 255, 255, 64)));
    glass->setPosition(50, 50);
    scene->addChild(glass);
    EXPECT_TRUE(near(draw().pixelAt(50, 50), Color4B(64, 64, 213, 255)));
}

TEST_F(SpritesTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // A 30 x 30 picture in 10-pixel cells: corners red, edges green, centre blue.
    Texture2D* tex = makeTexture(30, 30, [](int x, int y) {
        int col = x / 10, row = y / 10;
        bool cornerCol = col != 1, cornerRow = row != 1;
        if (cornerCol && cornerRow) return Color4B(255, 0, 0, 255);
        if (cornerCol || cornerRow) return Color4B(0, 255, 0, 255);
        return Color4B(0, 0, 255, 255);
    });
    auto* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 30, 30)),
                                                     Rect(10, 10, 10, 10));
    nine->setPreferredSize(Size(200, 60));
    nine->setAnchorPoint(Vec2::ZERO);
    nine->setPosition(100, 100);
    scene->addChild(nine);
    Canvas frame = draw();
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    EXPECT_TRUE(near(frame.pixelAt(105, 155), red));
    EXPECT_TRUE(near(frame.pixelAt(109.5f, 150.5f), red)); // the corner stays 10 x 10
    EXPECT_TRUE(near(frame.pixelAt(110.5f, 155), green));  // top edge right after it
    EXPECT_TRUE(near(frame.pixelAt(289.5f, 155), green));
    EXPECT_TRUE(near(frame.pixelAt(295, 105), red));
    EXPECT_TRUE(near(frame.pixelAt(105, 130), green)); // left edge, stretched up
    EXPECT_TRUE(near(frame.pixelAt(200, 130), blue));  // centre, stretched both ways
    EXPECT_TRUE(near(frame.pixelAt(110.5f, 110.5f), blue));
    EXPECT_TRUE(near(frame.pixelAt(301, 130), Color4B::BLACK));

    // Smaller than both borders together: the borders shrink and nothing spills out.
    nine->setPreferredSize(Size(10, 10));
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(102, 102), red));
    EXPECT_TRUE(near(frame.pixelAt(111, 105), Color4B::BLACK));
}

TEST_F(SpritesTest, ProgressTimerShowsTheBarPartOrTheSweep) {
    struct Case {
        const char* what;
        ProgressTimer::Type type;
        float percentage;
        Vec2 midpoint;
        Vec2 rate;
        bool reverse;
        bool tl, tr, bl, br; // which quarters of the 40 x 40 picture show
    };
    const Case cases[] = {
        {"bar from the left, half", ProgressTimer::Type::BAR, 50, Vec2(0, 0.5f), Vec2(1, 0), false, true, false, true,
         false},
        {"bar from the top, half", ProgressTimer::Type::BAR, 50, Vec2(0.5f, 1), Vec2(0, 1), false, true, true, false,
         false},
        {"bar full", ProgressTimer::Type::BAR, 100, Vec2(0, 0.5f), Vec2(1, 0), false, true, true, true, true},
        {"radial quarter turns clockwise from the top", ProgressTimer::Type::RADIAL, 25, Vec2(0.5f, 0.5f), Vec2(1, 1),
         false, false, true, false, false},
        {"radial three quarters", ProgressTimer::Type::RADIAL, 75, Vec2(0.5f, 0.5f), Vec2(1, 1), false, false, true,
         true, true},
        {"radial reversed turns counter-clockwise", ProgressTimer::Type::RADIAL, 25, Vec2(0.5f, 0.5f), Vec2(1, 1), true,
         true, false, false, false},
        {"radial empty", ProgressTimer::Type::RADIAL, 0, Vec2(0.5f, 0.5f), Vec2(1, 1), false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto* timer = ProgressTimer::create(Sprite::createWithTexture(quadrantTexture(40, 40)));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        timer->setPosition(300, 300);
        scene->addChild(timer);
        Quarters q = quartersAround(draw(), Vec2(300, 300));
        EXPECT_TRUE(near(q.topLeft, c.tl ? kTopLeft : Color4B::BLACK)) << "top left";
        EXPECT_TRUE(near(q.topRight, c.tr ? kTopRight : Color4B::BLACK)) << "top right";
        EXPECT_TRUE(near(q.bottomLeft, c.bl ? kBottomLeft : Color4B::BLACK)) << "bottom left";
        EXPECT_TRUE(near(q.bottomRight, c.br ? kBottomRight : Color4B::BLACK)) << "bottom right";
    }
}

TEST_F(SpritesTest, MissingPictureIsATintedBoxWithOutlineAndName) {
    auto* sprite = Sprite::create("hall/btn_start.png"); // not there: a placeholder
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->isPlaceholder());
    sprite->setPosition(300, 300);
    sprite->setScale(2); // 128 x 128 on screen
    scene->addChild(sprite);
    Canvas frame = draw();

    const Color4B inside = frame.pixelAt(240, 250);
    EXPECT_FALSE(near(inside, Color4B::BLACK, 10)) << "the box is tinted";
    EXPECT_LT(inside.r, 255);
    // The outline is the tint at full strength, just inside the box's edge.
    const Color4B edge = frame.pixelAt(237, 300);
    EXPECT_GT(int(edge.r) + edge.g + edge.b, int(inside.r) + inside.g + inside.b);
    // Nothing outside the box.
    for (Vec2 p : {Vec2(235, 300), Vec2(365, 300), Vec2(300, 365), Vec2(300, 235)})
        EXPECT_TRUE(near(frame.pixelAt(p), Color4B::BLACK)) << p.x << "," << p.y;
    // The name is written in light ink in the box.
    if (renderer.fonts().defaultFace() < 0) GTEST_SKIP() << "no default font installed";
    int light = 0;
    for (int y = 236; y < 364; ++y)
        for (int x = 236; x < 364; ++x) {
            Color4B c = frame.pixelAt(x + 0.5f, y + 0.5f);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++light;
        }
    EXPECT_GT(light, 30);
}

TEST_F(SpritesTest, ParticleSystemShowsItsPictureWhileParticlesLive) {
    auto* system = ParticleSystemQuad::createWithTotalParticles(10);
    ASSERT_NE(system, nullptr);
    system->setTexture(solidTexture(8, 8, Color4B(0, 255, 0, 255)));
    system->setLife(1);
    system->setEmissionRate(10);
    system->setDuration(0.2f);
    system->setPosition(500, 400);
    scene->addChild(system);
    EXPECT_TRUE(near(draw().pixelAt(500, 400), Color4B::BLACK)) << "nothing emitted yet";
    step(5);
    ASSERT_GT(system->getParticleCount(), 0);
    EXPECT_TRUE(near(draw().pixelAt(500, 400), Color4B(0, 255, 0, 255)));
    step(60);
    ASSERT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(near(draw().pixelAt(500, 400), Color4B::BLACK));
}

TEST_F(SpritesTest, WildTransformsAndBrokenFramesDrawSafely) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::function<void(Scene*)> build;
    };
    const Case cases[] = {
        {"huge scale",
         [&](Scene* s) {
             auto* sp = Sprite::createWithTexture(quadrantTexture());
             sp->setScale(1e30f);
             s->addChild(sp);
         }},
        {"zero scale",
         [&](Scene* s) {
             auto* sp = Sprite::createWithTexture(quadrantTexture());
             sp->setScale(0);
             s->addChild(sp);
         }},
        {"not-a-number position",
         [&](Scene* s) {
             auto* sp = Sprite::createWithTexture(quadrantTexture());
             sp->setPosition(nan, 10);
             s->addChild(sp);
         }},
        {"frame rectangle past the texture",
         [&](Scene* s) {
             auto* f = SpriteFrame::createWithTexture(quadrantTexture(), Rect(2, 2, 5000, 3e9f), true, Vec2::ZERO,
                                                      Size(40, 40));
             auto* sp = Sprite::createWithSpriteFrame(f);
             sp->setPosition(100, 100);
             s->addChild(sp);
         }},
        {"shapes with wild points",
         [&](Scene* s) {
             auto* d = DrawNode::create();
             Vec2 poly[] = {Vec2(0, 0), Vec2(1e30f, 5), Vec2(nan, 9)};
             d->drawSolidPoly(poly, 3, Color4F(1, 1, 1, 1));
             d->drawDot(Vec2(10, 10), 1e20f, Color4F(1, 1, 1, 1));
             d->drawCircle(Vec2(10, 10), 50, 0, 0, true, Color4F(1, 1, 1, 1));
             s->addChild(d);
         }},
        {"enormous label",
         [&](Scene* s) {
             auto* l = Label::createWithSystemFont("big", "", 1e9f);
             l->setPosition(100, 100);
             s->addChild(l);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        c.build(scene);
        Canvas frame = draw(); // the sanitizers watch for overflows and stray reads
        EXPECT_EQ(frame.width(), 1280);
    }
}

// Tinted, half-transparent pictures over a colour give the same pixels whether their runs are
// blended straight onto the frame (premultiplied texels, several pixels a step) or one pixel at
// a time through a clip mask that lets everything through.
TEST_F(SpritesTest, PicturesBlendTheSameStraightOntoTheFrameAndThroughAClipMask) {
    struct Case {
        const char* what;
        Color3B tint;
        uint8_t opacity;
        BlendFunc blend;
    };
    const Case cases[] = {
        {"plain", Color3B::WHITE, 255, BlendFunc::ALPHA_PREMULTIPLIED},
        {"half opacity", Color3B::WHITE, 128, BlendFunc::ALPHA_PREMULTIPLIED},
        {"tinted, half opacity", Color3B(255, 90, 30), 128, BlendFunc::ALPHA_PREMULTIPLIED},
        {"additive", Color3B::WHITE, 255, BlendFunc::ADDITIVE},
        {"additive, tinted", Color3B(40, 200, 255), 200, BlendFunc::ADDITIVE},
    };
    // Each picture of one colour (a picture's texels are chosen the same way on both paths only up
    // to rounding at their borders), half transparent to opaque.
    const uint8_t alphas[] = {100, 160, 220, 255};
    auto build = [&](Node* parent, const Case& c) {
        parent->addChild(LayerColor::create(Color4B(30, 120, 60, 255), 400, 300));
        for (int i = 0; i < 4; ++i) {
            auto* s = Sprite::createWithTexture(solidTexture(48, 32, Color4B(230, 120, 40, alphas[i])));
            s->setPosition(80.f + 70.f * static_cast<float>(i), 150);
            s->setRotation(static_cast<float>(i * 37 + 10));
            s->setScale(0.8f + 0.45f * static_cast<float>(i));
            s->setColor(c.tint);
            s->setOpacity(c.opacity);
            s->setBlendFunc(c.blend);
            parent->addChild(s);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        build(scene, c);
        const Canvas straight = draw();
        scene->removeAllChildren();
        auto* all = DrawNode::create();
        all->drawSolidRect(Vec2::ZERO, Vec2(1280, 720), Color4F(1, 1, 1, 1));
        auto* clip = ClippingNode::create(all);
        build(clip, c);
        scene->addChild(clip);
        const Canvas masked = draw();
        EXPECT_EQ(straight.data(), masked.data());
        EXPECT_NE(straight.pixelAt(80, 150), Color4B(30, 120, 60, 255)); // the pictures were drawn
    }
}

// Text blends the same straight onto the frame (its glyphs' pixels four at a time) and through a
// clip mask that lets everything through: plain, half transparent, outlined, turned and scaled.
TEST_F(SpritesTest, TextBlendsTheSameStraightOntoTheFrameAndThroughAClipMask) {
    if (renderer.fonts().defaultFace() < 0) GTEST_SKIP() << "no default font installed";
    auto build = [&](Node* parent) {
        parent->addChild(LayerColor::create(Color4B(30, 120, 60, 255), 600, 300));
        const char* texts[] = {"Player 7 wins!", "Gold 1234567", "abc xyz"};
        for (int i = 0; i < 3; ++i) {
            auto* label = Label::createWithSystemFont(texts[i], "", 20.f + 9.f * static_cast<float>(i));
            label->setPosition(200.f + 60.f * static_cast<float>(i), 60.f + 80.f * static_cast<float>(i));
            label->setRotation(static_cast<float>(i * 17));
            label->setScale(1.f + 0.3f * static_cast<float>(i));
            label->setTextColor(Color4B(250, 230, 40, i == 1 ? 160 : 255));
            if (i == 2) label->enableOutline(Color4B(0, 0, 0, 255), 2);
            parent->addChild(label);
        }
    };
    build(scene);
    const Canvas straight = draw();
    scene->removeAllChildren();
    auto* all = DrawNode::create();
    all->drawSolidRect(Vec2::ZERO, Vec2(1280, 720), Color4F(1, 1, 1, 1));
    auto* clip = ClippingNode::create(all);
    build(clip);
    scene->addChild(clip);
    const Canvas masked = draw();
    EXPECT_EQ(straight.data(), masked.data());
    int inked = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 600; ++x) inked += straight.pixel(x, y).r > 100;
    EXPECT_GT(inked, 200); // the text was drawn
}

// Random texels of every kind of alpha (transparent, opaque, in between) in a 16 x 16 picture,
// kept as a texture (which premultiplies them), and a copy wholly opaque.
struct RunPictures {
    static constexpr int kW = 16, kH = 16;
    Texture2D* mixed;
    Texture2D* solid;
};

RunPictures runPictures(uint32_t& seed) {
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 24; };
    ImageData img;
    img.width = RunPictures::kW, img.height = RunPictures::kH;
    img.rgba.resize(RunPictures::kW * RunPictures::kH * 4);
    for (uint8_t& v : img.rgba) v = static_cast<uint8_t>(next());
    for (int i = 0; i < RunPictures::kW * RunPictures::kH; i += 3) img.rgba[i * 4 + 3] = (i % 2) ? 0 : 255;
    ImageData solid = img;
    for (int i = 0; i < RunPictures::kW * RunPictures::kH; ++i) solid.rgba[i * 4 + 3] = 255;
    return {Texture2D::createWithImage(std::move(img), "/run/mixed.png"),
            Texture2D::createWithImage(std::move(solid), "/run/solid.png")};
}

// A run of the texels of `pic` (straight, or premultiplied for an unmodulated run) stepped over
// 12 pixels that stay inside the picture, with a random tint and opacity.
render_detail::Run randomRun(const Texture2D* pic, bool modulated, uint32_t& seed) {
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 24; };
    render_detail::Run run{};
    run.texels = modulated ? pic->getPixels().data() : pic->getPremultipliedPixels().data();
    run.stride = RunPictures::kW;
    run.count = static_cast<int>(next() % 13);
    // Starting mid-picture, stepping at most half a texel a pixel forwards, backwards and across rows.
    run.x = static_cast<int32_t>((6 + next() % 2) << 16) + static_cast<int32_t>(next() * 200);
    run.y = static_cast<int32_t>((6 + next() % 2) << 16) + static_cast<int32_t>(next() * 200);
    run.dx = static_cast<int32_t>(next() * 256) - 32768;
    run.dy = static_cast<int32_t>(next() * 256) - 32768;
    run.r = next() % 4 == 0 ? 255 : next(), run.g = next(), run.b = next();
    run.opacity = next() % 3 == 0 ? 255 : next();
    return run;
}

template <bool Modulated, bool Additive>
void blendPlain(const render_detail::Run& run) {
    render_detail::blendRunPlain<Modulated, Additive>(run);
}

// An unmodulated run over the premultiplied texels gives exactly the bytes of a run that takes
// the straight texels and multiplies them by white at full opacity and by their own alpha as it
// draws (what every picture's run did before the texture kept premultiplied texels).
TEST_F(SpritesTest, PremultipliedTexelsBlendToTheSameBytesAsStraightOnes) {
    uint32_t seed = 777;
    const RunPictures pics = runPictures(seed);
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 24; };
    for (int trial = 0; trial < 300; ++trial) {
        const Texture2D* pic = trial % 5 == 0 ? pics.solid : pics.mixed;
        render_detail::Run run = randomRun(pic, false, seed);
        render_detail::Run straight = run;
        straight.texels = pic->getPixels().data();
        straight.r = straight.g = straight.b = straight.opacity = 255;
        std::vector<uint8_t> base(12 * 4);
        for (uint8_t& v : base) v = static_cast<uint8_t>(next());
        for (bool additive : {false, true}) {
            std::vector<uint8_t> want = base, got = base;
            straight.out = want.data(), run.out = got.data();
            additive ? blendPlain<true, true>(straight) : blendPlain<true, false>(straight);
            additive ? render_detail::blendRun<false, true>(run) : render_detail::blendRun<false, false>(run);
            ASSERT_EQ(want, got) << "trial " << trial << (additive ? ", additive" : ", normal");
        }
    }
}

#if FISHHALL_RENDER_SSE2
// The run blended onto `plain` by the plain path and onto `wide` by the four-pixel one; variants
// 0 to 3: normal, modulated, additive, modulated additive.
void blendBothWays(render_detail::Run run, int variant, std::vector<uint8_t>& plain, std::vector<uint8_t>& wide) {
    run.out = plain.data();
    switch (variant) {
    case 0: render_detail::blendRunPlain<false, false>(run); break;
    case 1: render_detail::blendRunPlain<true, false>(run); break;
    case 2: render_detail::blendRunPlain<false, true>(run); break;
    default: render_detail::blendRunPlain<true, true>(run); break;
    }
    run.out = wide.data();
    switch (variant) {
    case 0: render_detail::blendRunSse2<false, false>(run); break;
    case 1: render_detail::blendRunSse2<true, false>(run); break;
    case 2: render_detail::blendRunSse2<false, true>(run); break;
    default: render_detail::blendRunSse2<true, true>(run); break;
    }
}

// The four-pixel blend gives exactly the plain path's pixels: every alpha (transparent, opaque,
// in between, and pictures wholly opaque so that whole steps take the no-blend path), tints and
// opacities, additive and normal, runs of every length with a tail, texels stepped forwards,
// backwards and across rows, over destinations of any colour.
TEST_F(SpritesTest, WidePathGivesThePlainPathsPixels) {
    uint32_t seed = 12345;
    const RunPictures pics = runPictures(seed);
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 24; };
    for (int trial = 0; trial < 400; ++trial) {
        const Texture2D* pic = trial % 5 == 0 ? pics.solid : pics.mixed;
        std::vector<uint8_t> base(12 * 4);
        for (uint8_t& v : base) v = static_cast<uint8_t>(next());
        for (int variant = 0; variant < 4; ++variant) {
            render_detail::Run run = randomRun(pic, variant % 2 == 1, seed);
            std::vector<uint8_t> plain = base, wide = base;
            blendBothWays(run, variant, plain, wide);
            ASSERT_EQ(plain, wide) << "trial " << trial << ", variant " << variant << ", count " << run.count;
        }
    }
}

// A picture at its own size, unturned: one whole texel a pixel along a texel row, forwards and
// mirrored, from anywhere inside a texel, over runs that reach the picture's first and last
// columns; the texels taken four at a time give the plain path's pixels.
TEST_F(SpritesTest, WholeTexelRunsGiveThePlainPathsPixels) {
    uint32_t seed = 4242;
    const RunPictures pics = runPictures(seed);
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 24; };
    for (int trial = 0; trial < 300; ++trial) {
        const Texture2D* pic = trial % 5 == 0 ? pics.solid : pics.mixed;
        std::vector<uint8_t> base(RunPictures::kW * 4);
        for (uint8_t& v : base) v = static_cast<uint8_t>(next());
        for (int variant = 0; variant < 4; ++variant) {
            render_detail::Run run = randomRun(pic, variant % 2 == 1, seed);
            const bool mirrored = next() % 2 == 1;
            run.count = static_cast<int>(next() % (RunPictures::kW + 1));
            const int room = RunPictures::kW - run.count;
            const int first = static_cast<int>(next() % static_cast<uint32_t>(room + 1));
            run.x = ((mirrored ? first + std::max(run.count, 1) - 1 : first) << 16) +
                    static_cast<int32_t>(next() * 255);
            run.dx = mirrored ? -65536 : 65536;
            run.dy = 0;
            std::vector<uint8_t> plain = base, wide = base;
            blendBothWays(run, variant, plain, wide);
            ASSERT_EQ(plain, wide) << "trial " << trial << ", variant " << variant << ", count " << run.count
                                   << (mirrored ? ", mirrored" : "");
        }
    }
}
#endif

} // namespace
