// Fish creation: the body of every kind of (fish type, attach type) pair, its parts, shadow,
// anchor and the speed wrappers.
#include "FishTest.h"

#include "data/FaceConfig.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/SwimFish.h"

#include <string>
#include <vector>

using fh_test::FishTest;

namespace {

// The frame animation that a node runs inside its tag-888 wrapper.
eng::Animation* wrappedAnimation(eng::Node* node) {
    // Peels off the layers from the outside in: a Speed holds a RepeatForever, which holds an
    // Animate. Casting a null pointer gives null, so a node with no action under the tag ends here
    // just like one whose action is of another kind.
    auto* speed = dynamic_cast<eng::Speed*>(node->getActionByTag(SwimFish::kBodyAnimationTag));
    if (!speed) return nullptr;
    auto* forever = dynamic_cast<eng::RepeatForever*>(speed->getInnerAction());
    if (!forever) return nullptr;
    auto* animate = dynamic_cast<eng::Animate*>(forever->getInnerAction());
    return animate ? animate->getAnimation() : nullptr;
}

// The animation must not be null, because it is read without a check. Names come out in playing
// order, and a picture that is played twice is listed twice.
std::vector<std::string> frameNames(eng::Animation* animation) {
    std::vector<std::string> out;
    for (eng::AnimationFrame* f : animation->getFrames()) out.push_back(f->getSpriteFrame()->getName());
    return out;
}

// Returns -1 when the node or its wrapper is missing, so a lost part shows up as a failed speed
// comparison and not as a crash.
float wrapperSpeed(eng::Node* node) {
    auto* speed = node ? dynamic_cast<eng::Speed*>(node->getActionByTag(SwimFish::kBodyAnimationTag)) : nullptr;
    return speed ? speed->getSpeed() : -1;
}

} // namespace

using FishBodyTest = FishTest;

TEST_F(FishBodyTest, NoRowOrNoFirstFrameMakesNoFish) {
    // No row has been added yet, so both factories have to refuse the pair (3, 0).
    EXPECT_EQ(FishSprite::createFish(3, 0, 1), nullptr);
    EXPECT_EQ(SwimFish::createWithType(3, 0), nullptr);

    addFishRow(3, 0, 4, {0, 0, 10, 10});
    addFishRow(4, 101, 4, {0, 0, 10, 10});
    // With both rows in place and absent pictures counting as missing, the picture alone decides
    // from here on whether a fish is made.
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::STRICT);
    EXPECT_EQ(FishSprite::createFish(3, 0, 1), nullptr);
    addFrame("fish_3_0.png", 40, 20);
    EXPECT_NE(FishSprite::createFish(3, 0, 1), nullptr);
    // A flower attach needs the flower's frame, whatever the fish type.
    addFrame("fish_4_0.png", 40, 20);
    EXPECT_EQ(FishSprite::createFish(4, 101, 1), nullptr);
    addFrame("flower_0.png", 40, 20);
    EXPECT_NE(FishSprite::createFish(4, 101, 1), nullptr);
}

TEST_F(FishBodyTest, BodyFramesAndFrameTimeByKind) {
    struct Case {
        int type, attach, frames;
        std::vector<std::string> expected; // first frames, then the count
        size_t count;
        float delay;
    };
    // The row's frame count is not the length of the animation. Type 28 with attach 105 steps by
    // two, so 30 gives 15 frames. Type 21 with 7 goes 0, 2, 4, 6 and back with the last picture
    // doubled, which makes 8. Type 7 has 3 pictures in a 40 frame list. The attach type counts
    // too: (2, 130) plays the pictures of fish 43, (24, 100) those of fish 23, and type 10 drops
    // from 0.25 s to 0.112 s a frame with attach 102.
    const Case cases[] = {
        {28, 105, 30, {"flower_0.png", "flower_2.png"}, 15, 0.13f},
        {28, 0, 6, {"fish_28_0.png", "fish_28_2.png", "fish_28_4.png"}, 3, 0.25f},
        {29, 0, 6, {}, 0, 0.13f},
        {2, 130, 3, {"fish_43_0.png", "fish_43_1.png", "fish_43_2.png"}, 3, 0.13f},
        {21,
         0,
         7,
         {"fish_21_0.png", "fish_21_2.png", "fish_21_4.png", "fish_21_6.png", "fish_21_6.png", "fish_21_4.png",
          "fish_21_2.png", "fish_21_0.png"},
         8,
         0.25f},
        {7, 0, 3, {"fish_7_0.png", "fish_7_1.png", "fish_7_2.png", "fish_7_0.png"}, 40, 0.112f},
        {0, 0, 10, {"fish_0_0.png", "fish_0_2.png"}, 5, 0.13f},
        {10, 0, 4, {"fish_10_0.png", "fish_10_1.png"}, 4, 0.25f},
        {10, 102, 4, {"fish_10_0.png"}, 4, 0.112f},
        {24, 100, 3, {"fish_23_0.png", "fish_23_1.png"}, 3, 0.112f},
        {47, 0, 5, {"fish_47_0.png"}, 5, 0.112f},
        {20, 0, 6, {"fish_20_0.png", "fish_20_2.png"}, 3, 0.26f},
        {22, 109, 6, {"fish_22_0.png", "fish_22_2.png"}, 3, 0.13f},
        {41, 122, 5, {"fish_41_0.png"}, 5, 0.02f},
        {18, 0, 3, {"fish_18_0.png"}, 3, 0.18f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.attach));
        addFishRow(c.type, c.attach, c.frames, {0, 0, 20, 20});
        SwimFish* body = SwimFish::createWithType(c.type, c.attach);
        ASSERT_NE(body, nullptr);
        eng::Animation* animation = wrappedAnimation(body);
        // Also holds for the ticket fish, type 29: its animation has no frames but still sits in
        // the wrapper.
        ASSERT_NE(animation, nullptr);
        const std::vector<std::string> names = frameNames(animation);
        EXPECT_EQ(names.size(), c.count);
        // The expected names are only the start of the list, so the loop stops at the shorter of
        // the two; the count above covers the rest. For type 29 the loop does not run at all.
        for (size_t i = 0; i < c.expected.size() && i < names.size(); ++i) EXPECT_EQ(names[i], c.expected[i]) << i;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay);
    }
}

TEST_F(FishBodyTest, TheTicketFishKeepsItsStillPictureAndAnswersSpeed) {
    addFishRow(29, 0, 8, {0, 0, 30, 30});
    addFrame("jiangquanFishIcon.png", 60, 60);
    FishSprite* fish = FishSprite::createFish(29, 0, 9);
    ASSERT_NE(fish, nullptr);
    table->addChild(fish);
    // Lets the frameless animation run for a few steps, which must not replace the still picture.
    step(5);
    EXPECT_EQ(fish->getBody()->getPictureName(), "jiangquanFishIcon.png");
    fish->setFishMoveSpeed(0.5f);
    EXPECT_FLOAT_EQ(wrapperSpeed(fish->getBody()), 0.5f);
    EXPECT_FLOAT_EQ(wrapperSpeed(fish->getBody()->getFishShadow()), 0.5f);
}

TEST_F(FishBodyTest, FishNodeCentresOnTheCrashRectangle) {
    addFishRow(5, 0, 4, {10, 20, 40, 20});
    addFrame("fish_5_0.png", 100, 60);
    FishSprite* fish = FishSprite::createFish(5, 0, 42);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getFishID(), 42);
    // Centre of (10, 20, 40, 20) in a 100 x 60 frame.
    EXPECT_FLOAT_EQ(fish->getAnchorPoint().x, 0.3f);
    // The crash rectangle's centre is x = 10 + 40 / 2 = 30 and y = 20 + 20 / 2 = 30, so the anchor
    // is 30 / 100 and 30 / 60.
    EXPECT_FLOAT_EQ(fish->getAnchorPoint().y, 0.5f);
    EXPECT_EQ(fish->getContentSize(), eng::Size(100, 60));
    // The body sits at the same point (30, 30) that the anchor marks in the node, so the fish's
    // position, the picture and the crash rectangle agree. Changing one of them alone would pull
    // them apart.
    EXPECT_TRUE(fish->getBody()->getPosition().fuzzyEquals(eng::Vec2(30, 30), 1e-4f));
    EXPECT_EQ(fish->getCrashRect(), eng::Rect(10, 20, 40, 20));

    eng::Sprite* shadow = fish->getBody()->getFishShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getLocalZOrder(), -2);
    EXPECT_EQ(shadow->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(shadow->getOpacity(), 128);
    EXPECT_FLOAT_EQ(shadow->getScale(), 0.85f);
    EXPECT_TRUE(shadow->getPosition().fuzzyEquals(eng::Vec2(50, 10), 1e-4f));
    // The shadow runs a wrapper of its own, so a change of speed has to reach it separately.
    EXPECT_NE(wrappedAnimation(shadow), nullptr);
}

TEST_F(FishBodyTest, SizesAndSecondPartsOfTheBigFish) {
    addFishRow(200, 0, 2, {0, 0, 100, 50});
    addFrame("fish_200_0.png", 100, 50);
    FishSprite* huge = FishSprite::createFish(200, 0, 1);
    ASSERT_NE(huge, nullptr);
    // The fish node carries the scale of 2, while the shadow's place below is reckoned from the
    // unscaled 100 x 50 frame: (85, 12.5).
    EXPECT_FLOAT_EQ(huge->getFishScaleX(), 2.0f);
    // The shadow is pushed right by the factor 1.7.
    EXPECT_EQ(huge->getBody()->getFishShadow()->getPosition(), eng::Vec2(50 * 1.7f, 25 * 0.5f));

    addFishRow(25, 0, 2, {0, 0, 200, 100});
    addFrame("fish_25_0.png", 200, 100);
    FishSprite* big = FishSprite::createFish(25, 0, 2);
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(big->getFishScaleX(), 1.2f);
    eng::Sprite* second = nullptr;
    // The second part is picked out by its picture name, since the shadow is a sprite child of the
    // same body.
    for (eng::Node* child : big->getBody()->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(child);
        if (s && s->getPictureName() == "fish_25_b_0.png") second = s;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(second->getRotation(), -90);
    EXPECT_FLOAT_EQ(second->getScale(), 1.3f);
    EXPECT_EQ(second->getPosition(), big->getBody()->getPosition() + eng::Vec2(150, 0));
}

TEST_F(FishBodyTest, FinBodyAndItsShadowCopyFollowTheSpeed) {
    addFishRow(0, 0, 6, {0, 0, 30, 20});
    addFrame("fish_0_0.png", 60, 40);
    SwimFish* body = SwimFish::createWithType(0, 0);
    ASSERT_NE(body, nullptr);
    eng::Sprite* fin = body->getOtherBodyS();
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(body->getChildByTag(SwimFish::kOtherBodyTag), fin);
    EXPECT_EQ(fin->getPosition(), eng::Vec2(28, 28));
    // The fin has its own frame list: 12 frames, while the body steps by two through the row's 6
    // pictures and plays 3.
    EXPECT_EQ(frameNames(wrappedAnimation(fin)).size(), 12u);
    eng::Node* shadowFin = body->getFishShadow()->getChildByTag(SwimFish::kShadowOtherBodyTag);
    ASSERT_NE(shadowFin, nullptr);

    // One call must reach four wrappers: the body, its shadow, the fin and the shadow's fin. If
    // one were left out, that part would beat at another pace than the rest.
    body->setSwimSpeed(0.3f);
    for (eng::Node* n : {static_cast<eng::Node*>(body), static_cast<eng::Node*>(body->getFishShadow()),
                         static_cast<eng::Node*>(fin), shadowFin}) {
        EXPECT_FLOAT_EQ(wrapperSpeed(n), 0.3f);
    }
    // Attach 117 leaves the fin off.
    addFishRow(0, 117, 6, {0, 0, 30, 20});
    // No fin means a null pointer here, so code that uses the other body has to check for it.
    EXPECT_EQ(SwimFish::createWithType(0, 117)->getOtherBodyS(), nullptr);
}

TEST_F(FishBodyTest, TableCrabShowsItsChainAndMultiplier) {
    // The last argument is the row's lowest ratio, and the label on the crab must show this 25.
    addFishRow(2, 130, 4, {0, 0, 30, 30}, {}, 25);
    addFrame("fish_43_0.png", 80, 60);
    SwimFish* body = SwimFish::createWithType(2, 130);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getPictureName(), "fish_43_0.png");
    ASSERT_NE(body->getOtherBodyS(), nullptr);
    EXPECT_EQ(body->getOtherBodyS()->getPosition(), eng::Vec2(7.5f, 34));
    EXPECT_EQ(body->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The shadow lies 6 to the right of and 6 above (40, 30), the middle of the 80 x 60 frame.
    EXPECT_EQ(body->getFishShadow()->getPosition(), eng::Vec2(46, 36));
    eng::Label* ratio = nullptr;
    for (eng::Node* child : body->getChildren()) {
        if (auto* l = dynamic_cast<eng::Label*>(child)) ratio = l;
    }
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->getString(), "25");
    EXPECT_FLOAT_EQ(ratio->getRotation(), 90);
}

TEST_F(FishBodyTest, SpeedWithoutOtherBodyChangesOnlyBodyAndShadow) {
    FishSprite* fish = plainFish();
    SwimFish* body = fish->getBody();
    EXPECT_EQ(body->getOtherBodyS(), nullptr);
    // Setting the speed has to cope with the missing other body and still reach the two wrappers
    // that exist.
    body->setSwimSpeed(2.0f);
    EXPECT_FLOAT_EQ(wrapperSpeed(body), 2.0f);
    EXPECT_FLOAT_EQ(wrapperSpeed(body->getFishShadow()), 2.0f);
}

TEST_F(FishBodyTest, CaughtCrabStrugglesAndCalmsDown) {
    addFishRow(42, 123, 4, {0, 0, 40, 40});
    addFrame("fish_42_0.png", 80, 80);
    SwimFish* crab = SwimFish::createWithType(42, 123);
    ASSERT_NE(crab, nullptr);
    table->addChild(crab);
    // Being caught swaps the animations of the body and its other part, moves that part 5 to the
    // left, shows the smoke and plays one sound. The checks below take these in turn.
    crab->beCatched(true);
    EXPECT_EQ(crab->getOtherBodyS()->getPosition(), eng::Vec2(25, 55));
    EXPECT_EQ(frameNames(wrappedAnimation(crab)).front(), "fish_42_0.png");
    EXPECT_EQ(frameNames(wrappedAnimation(crab)).size(), 9u);
    EXPECT_EQ(frameNames(wrappedAnimation(crab->getOtherBodyS())).front(), "fish_crabBeCatch_1.png");
    ASSERT_NE(crab->getSmoke(), nullptr);
    EXPECT_TRUE(crab->getSmoke()->isVisible());
    EXPECT_EQ(sounds(), std::vector<std::string>{"struggle_chain.ogg"});
    // One wrapper per node, never piled up.
    EXPECT_EQ(crab->getNumberOfRunningActions(), 1u);

    crab->beCatched(false);
    // The smoke is hidden and not removed, so getSmoke stays valid after the crab calms down.
    EXPECT_FALSE(crab->getSmoke()->isVisible());
    EXPECT_EQ(crab->getOtherBodyS()->getPosition(), eng::Vec2(30, 55));
    EXPECT_EQ(frameNames(wrappedAnimation(crab)).size(), 4u);
    // Swapping back must also stop the old wrapper before the new one starts. Two actions under
    // one tag would both drive the picture, and a lookup by tag would find just one of them to
    // change its speed.
    EXPECT_EQ(crab->getNumberOfRunningActions(), 1u);

    // Not a crab: nothing happens.
    FishSprite* fish = plainFish();
    const size_t before = fish->getBody()->getNumberOfRunningActions();
    fish->getBody()->beCatched(true);
    EXPECT_EQ(fish->getBody()->getNumberOfRunningActions(), before);
    EXPECT_EQ(fish->getBody()->getSmoke(), nullptr);
}

TEST_F(FishBodyTest, CrabFaceBubble) {
    addFishRow(40, 0, 4, {0, 0, 40, 40});
    addFrame("fish_40_0.png", 80, 80);
    SwimFish* crab = SwimFish::createWithType(40, 0);
    ASSERT_NE(crab, nullptr);
    // "-1" asks to hide the face. With no bubble made yet, it must not create one.
    crab->showFace("-1");
    EXPECT_EQ(crab->getFaceBubble(), nullptr);
    crab->showFace("7"); // no emoticon row
    EXPECT_EQ(crab->getFaceBubble(), nullptr);

    auto* face = new FaceConfig();
    face->ID = 7;
    face->IDText = "7";
    FaceList::getInstance()->adopt(face);
    // A plain node serves as the face, so the test depends on no emoticon animation. The maker is
    // shared by the whole class, which is why the last line of the test takes it out again.
    SwimFish::setFaceMaker([](const std::string&) { return eng::Node::create(); });
    crab->showFace("7");
    ASSERT_NE(crab->getFaceBubble(), nullptr);
    ASSERT_NE(crab->getFace(), nullptr);
    EXPECT_EQ(crab->getFaceBubble()->getPosition(), eng::Vec2(40, 240));
    eng::Node* first = crab->getFace();
    crab->showFace("7");
    EXPECT_NE(crab->getFace(), first);
    // Showing the same emoticon again builds a new face, and the old one has to leave the bubble
    // or faces would pile up in it.
    EXPECT_EQ(crab->getFaceBubble()->getChildrenCount(), 1u);
    crab->showFace("-1");
    // Hiding keeps the bubble itself, so the pointer is still good after "-1".
    EXPECT_FALSE(crab->getFaceBubble()->isVisible());
    SwimFish::setFaceMaker(nullptr);
}
