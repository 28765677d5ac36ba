/*
 * Creates the table's figures, lamps and arrows as sprites whose pictures are looked up by name
 * from tables indexed by kind, colour or side. A missing picture makes the create functions return
 * null, so callers have to check, while a later recolouring keeps the old picture. A figure
 * carries its base and side word as replaceable children, and its face animation runs under one
 * tag so that a new face replaces the old; a counted animation ends in beNormal.
 */
#include "minigames/forest_party/SLWHSprites.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"

namespace slwh {

namespace {

// Indexed directly by AnimalType, so the order must follow that enum. The range check in
// initWithType guards the index.
const char* const kKindPictures[16] = {
    "rabbit_normal_1.png", "monkey_normal_1.png", "panda_normal_1.png",  "lion_normal_1.png",
    "golden_rabbit.png",   "golden_monkey.png",   "golden_panda.png",    "golden_lion.png",
    "rabbit_normal_1.png", "monkey_normal_1.png", "panda_normal_1.png",  "lion_normal_1.png",
    "slwh_dasixiIcon.png", "slwh_dasixiIcon.png", "slwh_dasixiIcon.png", "slwh_caidengIcon.png",
};
const char* const kAnimalNames[4] = {"rabbit", "monkey", "panda", "lion"};
const char* const kBasePictures[3] = {"slwh_redEllipse.png", "slwh_greenEllipse.png", "slwh_yellowEllipse.png"};
const char* const kSideWords[3] = {"slwh_font_zhuang.png", "slwh_font_xian.png", "slwh_font_he.png"};
const char* const kLampPictures[4] = {"slwh_redPoint.png", "slwh_greenPoint.png", "slwh_yellowPoint.png",
                                      "slwh_grayPoint.png"};
const char* const kArrowPictures[4] = {"slwh_redArrow.png", "slwh_greenArrow.png", "slwh_yellowArrow.png",
                                       "slwh_grayArrow.png"};

// Any value outside red to yellow lands on slot 3, the grey picture, so a stray colour can't read
// past the four entries of the lamp and arrow tables.
int colourSlot(AnimalColor colour) { return colour >= AC_Red && colour <= AC_Yellow ? colour : 3; }

bool showFrame(eng::Sprite* sprite, const char* name) {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(name);
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

template <class T>
T* made(T* node, bool ok) {
    if (!ok) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

} // namespace

// --- the figure -----------------------------------------------------------------------------------

AnimalSprite* AnimalSprite::createWithType(AnimalType kind) {
    auto* figure = new AnimalSprite();
    return made(figure, figure->initWithType(kind));
}

bool AnimalSprite::initWithType(AnimalType kind) {
    // Has to come before the table lookup on the next line, which uses the kind as an index.
    if (kind < AT_Rabbit || kind > AT_LampRun) return false;
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(kKindPictures[kind]);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    kind_ = kind;
    base_ = nullptr;
    sideWord_ = nullptr;
    colour_ = AC_Grey;
    const eng::Size size = getContentSize();
    if (kind >= AT_ThreeColourFirst && kind <= AT_ThreeColourLast) {
        eng::Sprite* mark = ScreenArt::sprite("slwh_dasanyuan.png");
        mark->setPosition(size.width * 0.5f, 35);
        addChild(mark, -1);
    } else if (kind == AT_LampRun) {
        setAnchorPoint(eng::Vec2(0.5f, 0.6f));
        const eng::Vec2 lamps[4] = {{38, 107}, {108, 87}, {85, 16}, {15, 36}};
        for (const eng::Vec2& at : lamps) {
            if (DengPaoSprite* lamp = DengPaoSprite::createWithColor(AC_Green)) {
                lamp->setPosition(at);
                addChild(lamp);
                // Green is only the first picture; the cycle started here soon takes over.
                lamp->runColorAnim();
            }
        }
        eng::Sprite* inner = ScreenArt::sprite("slwh_cdInnerCircle.png");
        inner->setPosition(size.width / 2, size.height / 2);
        addChild(inner);
        inner->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, 360)));
    }
    return true;
}

void AnimalSprite::setDiZhuo(AnimalColor colour) {
    // The three-colour figures and the lamp run never get a coloured base, so the call leaves them
    // as they are.
    if ((kind_ >= AT_ThreeColourFirst && kind_ <= AT_ThreeColourLast) || kind_ == AT_LampRun) return;
    // The old base goes first, so repeated calls don't stack bases. The pointer is cleared because
    // removal may free the sprite.
    if (base_) {
        base_->removeFromParent();
        base_ = nullptr;
    }
    // A colour outside red to yellow therefore just takes the base away.
    if (colour < AC_Red || colour > AC_Yellow) return;
    base_ = ScreenArt::sprite(kBasePictures[colour]);
    base_->setPosition(getContentSize().width * 0.5f, 20);
    addChild(base_, -1);
}

void AnimalSprite::showZhuangHeXian(ZHUANGHEXIAN side) {
    if (sideWord_) {
        sideWord_->removeFromParent();
        sideWord_ = nullptr;
    }
    // The old word is already gone here, so an out-of-range side serves to clear it.
    if (side < ZHX_Banker || side > ZHX_Tie) return;
    sideWord_ = ScreenArt::sprite(kSideWords[side]);
    const bool icon = kind_ == AT_LampRun;
    sideWord_->setPosition(getContentSize().width * 0.88f, icon ? 27.0f : 15.0f);
    sideWord_->setScale(icon ? 1.15f : 0.75f);
    addChild(sideWord_);
}

void AnimalSprite::addShanDian() {
    eng::Sprite* badge = ScreenArt::sprite("slwh_shandianIcon.png");
    badge->setPosition(18, 60);
    badge->setScale(0.5f);
    addChild(badge);
}

void AnimalSprite::addCaiJin() {
    eng::Sprite* badge = ScreenArt::sprite("slwh_caijinIcon.png");
    badge->setPosition(18, 60);
    badge->setScale(0.5f);
    addChild(badge);
}

void AnimalSprite::showFace(int face, int repeats) {
    // Runs before the checks, so a call with an unknown face or with 0 repeats still stops the
    // current animation and starts no other.
    stopActionByTag(kFaceTag);
    if (kind_ < AT_Rabbit || kind_ > AT_Lion) return;
    const std::string animal = kAnimalNames[kind_];
    std::vector<std::string> names;
    if (face == FaceNormal) {
        // Ends on picture 1 again, so the figure rests on its normal look during the pause that
        // follows.
        for (int i : {1, 2, 3, 4, 1}) names.push_back(animal + "_normal_" + std::to_string(i) + ".png");
    } else if (face == FaceHappy) {
        for (int i : {1, 2}) names.push_back(animal + "_happy_" + std::to_string(i) + ".png");
    } else {
        return;
    }
    eng::Animation* animation = MediaKit::animationOf(names, 0.1f);
    if (!animation || animation->getFrames().empty()) return;
    eng::FiniteTimeAction* once = eng::Animate::create(animation);
    if (face == FaceNormal) {
        // A random pause per call keeps the figures of the ring from moving together; a draw of 10
        // gives 2 + 10 / 20 = 2.5 seconds.
        const float pause = 2.0f + static_cast<float>(ScreenArt::rnd(20)) / 20.0f;
        once = eng::Sequence::create(once, eng::DelayTime::create(pause), nullptr);
    }
    eng::Action* run = nullptr;
    // -1 loops until stopped and never reaches beNormal. A positive count plays that often and
    // then restores the normal picture: 3 happy faces of two 0.1 second pictures take 0.6 seconds.
    // Other values leave `run` null.
    if (repeats == -1) {
        run = eng::RepeatForever::create(static_cast<eng::ActionInterval*>(once));
    } else if (repeats > 0) {
        run = eng::Sequence::create(eng::Repeat::create(once, static_cast<unsigned>(repeats)),
                                    eng::CallFunc::create([this] { beNormal(); }), nullptr);
    }
    if (!run) return;
    run->setTag(kFaceTag);
    runAction(run);
}

void AnimalSprite::beNormal() {
    // Stops everything on the figure, not only the face, so a movement or highlight running on the
    // same sprite ends as well.
    stopAllActions();
    if (kind_ < AT_Rabbit || kind_ > AT_Lion) return;
    showFrame(this, (std::string(kAnimalNames[kind_]) + "_normal_1.png").c_str());
}

// --- the lamp and the arrow -------------------------------------------------------------------------

DengPaoSprite* DengPaoSprite::createWithColor(AnimalColor colour) {
    auto* lamp = new DengPaoSprite();
    return made(lamp, lamp->initWithColor(colour));
}

bool DengPaoSprite::initWithColor(AnimalColor colour) {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(kLampPictures[colourSlot(colour)]);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    colour_ = colour;
    return true;
}

void DengPaoSprite::showColor(AnimalColor colour) {
    // The colour is recorded even if its picture can't be found, so the stored colour and the
    // visible one may differ.
    colour_ = colour;
    showFrame(this, kLampPictures[colourSlot(colour)]);
}

void DengPaoSprite::runColorAnim() {
    const int kind = tableSpecialKind();
    // Each picture stays 0.5 seconds while a special kind is set and 0.6 otherwise, so a full
    // cycle takes 1.5 or 1.8 seconds. The speed is chosen once at the start; a running cycle
    // doesn't follow later changes.
    const float delay = kind > 0 ? 0.5f : 0.6f;
    eng::Animation* cycle = MediaKit::animationOf({kLampPictures[0], kLampPictures[1], kLampPictures[2]}, delay);
    if (!cycle || cycle->getFrames().empty()) return;
    // The cycle changes only the picture, not colour_. showColor doesn't stop it, so a fixed
    // colour lasts only if the lamp's actions are stopped first.
    runAction(eng::RepeatForever::create(eng::Animate::create(cycle)));
}

ColorArrowSprite* ColorArrowSprite::createWithColor(AnimalColor colour) {
    auto* arrow = new ColorArrowSprite();
    return made(arrow, arrow->initWithColor(colour));
}

bool ColorArrowSprite::initWithColor(AnimalColor colour) {
    eng::SpriteFrame* frame = MediaKit::getSpriteFrameByName(kArrowPictures[colourSlot(colour)]);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    colour_ = colour;
    return true;
}

void ColorArrowSprite::showColor(AnimalColor colour) {
    colour_ = colour;
    showFrame(this, kArrowPictures[colourSlot(colour)]);
}

} // namespace slwh
