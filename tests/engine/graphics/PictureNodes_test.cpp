// Particle systems, progress timers, nine-part sprites, clipping and draw nodes.
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "engine/actions/Action.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/NodeDump.h"

using namespace eng;

namespace {

// Checks picture nodes through the state they report: particle counts, visible parts, insets,
// sizes and recorded shapes. Particle tests write a property list, create systems from it and step
// the scene until emission and the last lives are over. The clipping tests use an action that
// counts its steps to show when the stencil is live. Time passes only through step(), whose
// default step is 0.025 s, and only nodes that are in the scene, or a stencil held by one, take
// part.
class PictureNodesTest : public fh_test::GraphicsTest {
protected:
    std::string particlePlist(const std::string& name, float duration, int maxParticles, float life, int positionType) {
        return writePlist(name, "<key>duration</key><real>" + std::to_string(duration) +
                                    "</real><key>maxParticles</key><integer>" + std::to_string(maxParticles) +
                                    "</integer><key>particleLifespan</key><real>" + std::to_string(life) +
                                    "</real><key>particleLifespanVariance</key><real>0</real>"
                                    "<key>positionType</key><integer>" +
                                    std::to_string(positionType) +
                                    "</integer><key>textureFileName</key><string>star.png</string>"
                                    "<key>blendFuncSource</key><integer>770</integer>"
                                    "<key>blendFuncDestination</key><integer>1</integer>");
    }
};

// --- particles -------------------------------------------------------------------------------

TEST_F(PictureNodesTest, ParticleSystemReadsItsDescription) {
    writePng("fx/star.png", 8, 8);
    // With no spread in lifespan, the rate is exactly 10 / 0.2 = 50 particles a second.
    particlePlist("fx/burst.plist", 0.5f, 10, 0.2f, 2);
    ParticleSystemQuad* p = ParticleSystemQuad::create("fx/burst.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    EXPECT_EQ(p->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 50); // maximum / lifespan
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_TRUE(p->isBlendAdditive());
    // The scratch folder's root is the only search path and star.png lies in fx, so the bare name
    // in the list can only be resolved relative to the list itself.
    ASSERT_NE(p->getTexture(), nullptr); // found beside the description
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 8);

    testing::internal::CaptureStderr();
    EXPECT_EQ(ParticleSystemQuad::create("fx/none.plist"), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST_F(PictureNodesTest, AFiniteSystemStopsAfterItsDurationAndAutoRemovesOnceItsParticlesDie) {
    particlePlist("burst.plist", 0.5f, 10, 0.2f, 0);
    // No star.png is written in this test, so creating the systems can report a missing picture;
    // the output is captured and dropped.
    testing::internal::CaptureStderr();
    ParticleSystemQuad* removed = ParticleSystemQuad::create("burst.plist");
    ParticleSystemQuad* kept = ParticleSystemQuad::create("burst.plist");
    testing::internal::GetCapturedStderr();
    removed->setAutoRemoveOnFinish(true);
    scene->addChild(removed);
    scene->addChild(kept);
    // Leaving the scene drops the parent's reference; this one keeps the system alive so that it
    // can still be examined afterwards.
    RefPtr<ParticleSystem> watch(removed);

    step(10); // 0.25 s: emitting, at most 10 alive
    EXPECT_TRUE(removed->isActive());
    EXPECT_GT(removed->getParticleCount(), 0);
    // At 50 a second, 0.25 s would give about 12 births, but the maximum limits those alive to 10.
    EXPECT_LE(removed->getParticleCount(), 10);
    step(10); // 0.5 s: the duration is over
    EXPECT_FALSE(removed->isActive());
    EXPECT_EQ(removed->getParent(), scene);
    EXPECT_GT(removed->getParticleCount(), 0); // the last ones still live
    step(7); // 0.675 s: the last particles (born by 0.5 s, 0.2 s of life) are not gone yet
    EXPECT_EQ(removed->getParent(), scene);
    step(2); // 0.725 s
    // The last particle can live until 0.5 + 0.2 = 0.7 s. Removal therefore falls between the
    // checks at 0.675 s and 0.725 s.
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(removed->getNumberOfRunningActions(), 0u);

    EXPECT_EQ(kept->getParent(), scene);
    // Without the auto-remove setting a finished system stays in the scene, and further steps do
    // not change that.
    EXPECT_TRUE(kept->isFinished());
    step(10);
    EXPECT_EQ(kept->getParent(), scene);
}

TEST_F(PictureNodesTest, AnEndlessSystemKeepsEmittingAndNothingRunsOutsideTheScene) {
    particlePlist("loop.plist", -1, 5, 0.1f, 1);
    testing::internal::CaptureStderr();
    ParticleSystemQuad* endless = ParticleSystemQuad::create("loop.plist");
    ParticleSystemQuad* outside = ParticleSystemQuad::create("loop.plist");
    testing::internal::GetCapturedStderr();
    // One system never gets a parent and the other loses its own at the end, so both need a
    // reference held here.
    RefPtr<ParticleSystem> keep(outside), watch(endless);
    // Auto-removal is on, yet a duration of -1 never runs out, so the system must still be there
    // after 10 s.
    endless->setAutoRemoveOnFinish(true);
    scene->addChild(endless);
    step(400); // 10 s
    EXPECT_TRUE(endless->isActive());
    EXPECT_EQ(endless->getParent(), scene);
    EXPECT_GT(endless->getParticleCount(), 0);
    EXPECT_EQ(endless->getPositionType(), ParticleSystem::PositionType::RELATIVE);

    EXPECT_EQ(outside->getParticleCount(), 0);
    EXPECT_FLOAT_EQ(outside->getElapsed(), 0);

    endless->stopSystem();
    // Five steps are 0.125 s, longer than the 0.1 s a particle lives. Once the last one is gone
    // the stopped system counts as finished and leaves the scene.
    step(5);
    EXPECT_EQ(endless->getParent(), nullptr);
}

TEST_F(PictureNodesTest, ParticlesTakeAFramesPicture) {
    Texture2D* sheet = Texture2D::createPlaceholder("sheet", 128, 128);
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(20);
    p->setDisplayFrame(SpriteFrame::createWithTexture(sheet, Rect(32, 0, 16, 16)));
    EXPECT_EQ(p->getTexture(), sheet);
    // The rectangle must come along with the texture, or each particle would show the whole sheet
    // instead of the 16 x 16 frame.
    EXPECT_EQ(p->getTextureRect(), Rect(32, 0, 16, 16));
}

// --- progress timer --------------------------------------------------------------------------

struct BarCase {
    const char* what;
    // A fraction of the sprite's size, with y counted from the bottom; the visible part grows out
    // of this point.
    Vec2 midpoint;
    // An axis with rate 1 follows the percentage, and one with rate 0 keeps its full extent.
    Vec2 rate;
    float percent;
    Rect visible;
};

TEST_F(PictureNodesTest, ABarShowsThePartOfItsSpriteThatThePercentageGives) {
    // The position is the midpoint times the hidden extent. From the right at 25%, 25 of 100 are
    // visible and the bar starts at 1 * 75 = 75. From the centre at 50%, 50 and 20 are hidden,
    // which gives 25 and 10.
    const BarCase cases[] = {
        {"from the left", Vec2(0, 0.5f), Vec2(1, 0), 25, Rect(0, 0, 25, 40)},
        {"from the right", Vec2(1, 0.5f), Vec2(1, 0), 25, Rect(75, 0, 25, 40)},
        {"from the bottom", Vec2(0.5f, 0), Vec2(0, 1), 50, Rect(0, 0, 100, 20)},
        {"from the centre on both axes", Vec2(0.5f, 0.5f), Vec2(1, 1), 50, Rect(25, 10, 50, 20)},
        {"empty", Vec2(0, 0), Vec2(1, 0), 0, Rect(0, 0, 0, 40)},
        {"clamped above 100", Vec2(0, 0), Vec2(1, 0), 130, Rect(0, 0, 100, 40)},
    };
    Sprite* s = Sprite::createWithTexture(Texture2D::createPlaceholder("bar", 100, 40));
    ProgressTimer* t = ProgressTimer::create(s);
    EXPECT_EQ(t->getContentSize(), Size(100, 40));
    t->setType(ProgressTimer::Type::BAR);
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One timer serves all cases, so every case sets midpoint, rate and percentage and nothing
        // carries over.
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->setPercentage(c.percent);
        EXPECT_EQ(t->getVisibleRect(), c.visible);
    }
    t->setPercentage(-5);
    EXPECT_FLOAT_EQ(t->getPercentage(), 0);
    t->setType(ProgressTimer::Type::RADIAL);
    t->setPercentage(40);
    t->setReverseDirection(true);
    EXPECT_EQ(t->describe(), "radial 40% \"bar\" reversed");
}

// --- nine-part sprites, clipping and drawing -------------------------------------------------

TEST_F(PictureNodesTest, Scale9SpriteKeepsItsInsetsAndPreferredSize) {
    writePng("input9Bg.png", 53, 52);
    Scale9Sprite* s = Scale9Sprite::create("input9Bg.png", Rect(0, 0, 53, 52), Rect(13, 13, 27, 26));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(53, 52));
    // The last rectangle is the stretchable centre, and the insets are what remains around it:
    // right 53 - 13 - 27 = 13, bottom 52 - 13 - 26 = 13.
    EXPECT_FLOAT_EQ(s->getInsetLeft(), 13);
    EXPECT_FLOAT_EQ(s->getInsetTop(), 13);
    EXPECT_FLOAT_EQ(s->getInsetRight(), 13);
    EXPECT_FLOAT_EQ(s->getInsetBottom(), 13);
    // The preferred size changes the content size only; the original size and the picture's insets
    // are kept apart from it.
    s->setPreferredSize(Size(140, 65));
    EXPECT_EQ(s->getContentSize(), Size(140, 65));
    EXPECT_EQ(s->getOriginalSize(), Size(53, 52));
    // A new picture keeps the chosen size.
    s->setSpriteFrame(
        SpriteFrame::createWithTexture(Texture2D::createPlaceholder("other", 30, 30), Rect(0, 0, 30, 30)));
    EXPECT_EQ(s->getContentSize(), Size(140, 65));
    EXPECT_FLOAT_EQ(s->getInsetLeft(), 10); // no insets: the middle third

    strict();
    EXPECT_EQ(Scale9Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("absent.png"), nullptr);
}

// An action that counts its steps.
class CountSteps : public ActionInterval {
public:
    // The counter is borrowed, not owned, so it must outlive the action. The duration of 10 s is
    // far longer than the test runs, so the count never stops because the action has ended.
    static CountSteps* create(int* counter) {
        auto* a = new CountSteps();
        a->initWithDuration(10);
        a->counter_ = counter;
        a->autorelease();
        return a;
    }
    void update(float) override { ++*counter_; }
    // A clone adds to the same counter as its source.
    CountSteps* clone() const override { return create(counter_); }

private:
    int* counter_ = nullptr;
};

TEST_F(PictureNodesTest, TheStencilEntersAndLeavesWithItsClippingNode) {
    DrawNode* stencil = DrawNode::create();
    Vec2 rect[] = {Vec2(0, 0), Vec2(880, 0), Vec2(880, 60), Vec2(0, 60)};
    stencil->drawPolygon(rect, 4, Color4F::WHITE, 0, Color4F::WHITE);
    int steps = 0;
    stencil->runAction(CountSteps::create(&steps));

    // The clipping node is used before it enters the scene and after it leaves, so the test holds
    // its own reference.
    RefPtr<ClippingNode> clip(ClippingNode::create(stencil));
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    clip->setPosition(100, 200);
    step();
    EXPECT_EQ(steps, 0); // not in the scene yet

    scene->addChild(clip);
    // The stencil is not added as a child; it starts running because its clipping node entered the
    // scene.
    EXPECT_TRUE(stencil->isRunning());
    step(3);
    EXPECT_EQ(steps, 3);
    // The stencil has no position of its own, so its origin lands on the clipping node's position,
    // which shows that it is placed through that node.
    EXPECT_EQ(stencil->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 200));
    EXPECT_NE(dumpNodeTree(scene).find(
                  "ClippingNode tag=-1 z=0 pos=(100,200) size=0x0 stencil=DrawNode alpha=0.5 inverted"),
              std::string::npos)
        << dumpNodeTree(scene);

    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    step(3);
    // The count stays at 3, because a stencil outside the scene no longer has its actions stepped.
    EXPECT_EQ(steps, 3);

    // Done last, since the clipping node gives up the stencil here and the plain pointer is not
    // used again.
    clip->setStencil(nullptr);
    EXPECT_EQ(clip->getStencil(), nullptr);
}

TEST_F(PictureNodesTest, DrawNodeKeepsItsPrimitivesUntilCleared) {
    DrawNode* d = DrawNode::create();
    d->drawDot(Vec2(10, 10), 5, Color4F::RED);
    d->drawSegment(Vec2(0, 0), Vec2(100, 0), 2, Color4F::GREEN);
    d->drawSolidRect(Vec2(-20, -10), Vec2(0, 30), Color4F::BLUE);
    d->drawCircle(Vec2(50, 50), 10, 0, 16, false, 2, 1, Color4F::WHITE);
    d->drawPolygon(nullptr, 3, Color4F::WHITE, 1, Color4F::WHITE); // nothing to draw
    // Five calls leave four entries, because a polygon without points is not recorded.
    ASSERT_EQ(d->getPrimitives().size(), 4u);
    EXPECT_EQ(d->getPrimitives()[0].kind, DrawNode::Kind::DOT);
    EXPECT_EQ(d->getPrimitives()[2].kind, DrawNode::Kind::RECT);
    EXPECT_TRUE(d->getPrimitives()[2].filled);
    EXPECT_EQ(d->getPrimitives()[2].fillColor, Color4F::BLUE);
    // The rectangle sets the left and bottom edges at -20 and -10, and the circle sets the top at
    // 50 + 10 = 60. That gives 102 + 20 = 122 by 60 + 10 = 70.
    EXPECT_EQ(d->getDrawnBounds(), Rect(-20, -10, 122, 70)); // the segment reaches 102 with its thickness
    d->clear();
    EXPECT_TRUE(d->getPrimitives().empty());
    EXPECT_EQ(d->getDrawnBounds(), Rect::ZERO);
}

} // namespace
