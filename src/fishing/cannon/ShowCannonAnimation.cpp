/*
 * Plays a short full-screen banner for a skill cannon from four independent layers: flashing
 * background halves, a lightning strip, the skill's name and a charge burst. A missing picture
 * drops only its own layer. Closing hangs on the strip's second action or, without a strip, on a
 * timer, and both end in deactivate, which takes the banner out of the shared layer map. playType
 * clears the content first, so it can run again on the same banner.
 */
#include "fishing/cannon/ShowCannonAnimation.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonArt.h"
#include "shell/UICtr.h"

#include <string>
#include <vector>

ShowCannonAnimation* ShowCannonAnimation::create() { return eng::createNode<ShowCannonAnimation>(); }

ShowCannonAnimation* ShowCannonAnimation::createCannonAnimationWithType(CANNOT_TYPE type, bool showBackground) {
    return eng::initNode(new ShowCannonAnimation(), [&](ShowCannonAnimation* banner) {
        return banner->initCannonAnimationWithType(type, showBackground);
    });
}

bool ShowCannonAnimation::initCannonAnimationWithType(CANNOT_TYPE type, bool showBackground) {
    if (!BaseTouchPanel::init()) return false;
    playType(type, showBackground);
    return true;
}

void ShowCannonAnimation::playType(CANNOT_TYPE type, bool showBackground) {
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    setShowSize(screen);
    eng::Node* content = getContentNode();
    content->removeAllChildren();
    // Cancels the closing timer of an earlier run, which would otherwise cut the new one short.
    unschedule("bannerEnd");
    const eng::Vec2 centre(screen.width / 2, screen.height / 2);

    // 1. The two background halves, flashing; shown only for the skills that ask for them.
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* half = CannonArt::sprite("cannonAniBg.png");
        if (!half) break;
        half->setScale(2);
        half->setVisible(showBackground);
        // The picture is one half: the first is anchored by its right edge at the centre, the
        // second is mirrored and anchored by its left edge. The second sits 1 unit further left so
        // that no seam shows.
        if (side == 0) {
            half->setAnchorPoint(eng::Vec2(1, 0.5f));
            half->setPosition(centre);
        } else {
            half->setFlippedX(true);
            half->setAnchorPoint(eng::Vec2(0, 0.5f));
            half->setPosition(centre.x - 1, centre.y);
        }
        half->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.2f, 125), eng::FadeTo::create(0.2f, 255), nullptr)));
        content->addChild(half);
    }

    // 2. The lightning strip, whose fade ends the banner.
    eng::CallFunc* close = eng::CallFunc::create([this] { deactivate(); });
    if (eng::Sprite* strip = CannonArt::sprite("sx_18.png")) {
        const float w = strip->getContentSize().width;
        // Stretches the strip to the screen's width and gives the height two thirds of that
        // factor. A 640 wide strip on a 1280 wide screen gets 2 across and about 1.33 down.
        const float sx = w > 0 ? screen.width / w : 1;
        strip->setScale(sx, sx * 2 / 3);
        strip->setPosition(centre);
        strip->setVisible(false);
        content->addChild(strip, 2);
        eng::ActionInterval* flicker = CannonArt::playOnce(CannonArt::animation("sx_%d.png", 18, 23, 0.05f));
        // A null argument ends the sequence's list, so without the flicker frames the strip is
        // simply shown and stays still.
        strip->runAction(
            eng::Sequence::create(eng::Show::create(), flicker ? eng::Repeat::create(flicker, 5) : nullptr, nullptr));
        // The strip goes with the banner (a removal of its own would stop the close).
        strip->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeTo::create(0.5f, 0),
                                               eng::DelayTime::create(0.5f), close, nullptr));
    } else {
        // Without the strip the banner still closes on time.
        scheduleOnce([this](float) { deactivate(); }, kSeconds, "bannerEnd");
    }

    // 3. The skill's name, shaking.
    if (const char* picture = CannonArt::skillNamePicture(type)) {
        if (eng::Sprite* name = CannonArt::sprite(picture)) {
            name->setPosition(centre);
            name->setVisible(false);
            content->addChild(name, 3);
            name->runAction(eng::Sequence::create(eng::Show::create(), UICtr::getShakeAction(5, 0.04f, 10),
                                                  eng::RemoveSelf::create(), nullptr));
            // Fades from 1.5 s to 2 s, finishing as the strip's sequence closes the banner.
            name->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeTo::create(0.5f, 0), nullptr));
        }
    }

    // 4. The charge burst above the centre.
    if (eng::Sprite* burst = CannonArt::sprite("Lsp_sdq_0.png")) {
        burst->setPosition(centre + eng::Vec2(0, 50));
        burst->setVisible(false);
        burst->setScale(3);
        content->addChild(burst);
        std::vector<std::string> names;
        // 18 opening frames and two rounds of 8 loop frames make 34, or 1.36 s at 0.04 s each.
        for (int i = 0; i <= 17; ++i) names.push_back(CannonArt::name("Lsp_sdq_%d.png", i));
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i <= 7; ++i) names.push_back(CannonArt::name("Lsp_sdq_loop_%d.png", i));
        }
        eng::ActionInterval* charge = CannonArt::playOnce(CannonArt::animation(names, 0.04f));
        burst->runAction(eng::Sequence::create(eng::Show::create(), charge, eng::RemoveSelf::create(), nullptr));
        // 0.86 s of waiting plus 0.5 s of fading is also 1.36 s, so the burst is gone just as its
        // frames end.
        burst->runAction(eng::Sequence::create(eng::DelayTime::create(0.86f), eng::FadeTo::create(0.5f, 0), nullptr));
    }
}

// Lifting a finger does nothing, so a tap does not end the banner early.
void ShowCannonAnimation::onTouchEnded(eng::Touch*, eng::Event*) {}

void ShowCannonAnimation::deactivate() {
    // Holds a reference until the method returns, because afterScale or the removal from the layer
    // map may release the last other one while `this` is still in use.
    eng::RefPtr<ShowCannonAnimation> keep(this);
    afterScale();
    UICtr* ctr = UICtr::shareUICtr();
    // The key may already belong to another banner, which must not be removed by the end of this
    // one.
    if (ctr->getLayerByKey(kLayerKey) == this) ctr->deleteLayerFromMapByKey(kLayerKey);
}
