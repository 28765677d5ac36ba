/*
 * Builds the visible body of one fish from its type, its attach type and the config row for that
 * pair, then keeps the layers of that body in step. Behind the body sprite may sit a turning mark,
 * a fin or chain, and a black shadow that copies the body and the fin or chain. Their frame loops
 * run inside speed wrappers under one shared tag, which is how later calls find them to change the
 * rate or swap the frames. The shadow clones running animations, so it has to be built after the
 * parts it copies. Catching and faces affect crab types only.
 */
#include "fishing/fish/SwimFish.h"

#include "data/FaceConfig.h"
#include "data/FishTypeConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteFrame.h"
#include "fishing/fish/FishAnim.h"
#include "fishing/fish/FishShell.h"

#include <cstdio>

using fishanim::names;
using fishanim::names2;
using fishanim::range;

namespace {

// A function-local static is built on first use, so setFaceMaker works even when called during
// static initialisation. Until a maker is set it is empty, and showFace tests for that.
SwimFish::FaceMaker& faceMaker() {
    static SwimFish::FaceMaker maker;
    return maker;
}

bool isComboSixi(int attach) { return attach == 102 || (attach >= 108 && attach <= 110); }
bool isComboSanyuan(int attach) { return attach == 103 || attach == 104 || (attach >= 111 && attach <= 116); }
// Covers exactly the attach types of the two combo kinds above: 102 to 104 and 108 to 116. A new
// combo value has to be added here as well to get its particles.
bool hasComboStars(int attach) { return (attach >= 102 && attach <= 104) || (attach >= 108 && attach <= 116); }
bool isBomb23(int type, int attach) { return attach == 100 && (type == 23 || type == 24 || type == 26 || type == 27); }
bool isStarFish(int type) { return type == 47 || type == 48 || type == 49 || type == 51 || type == 52 || type == 53; }

std::string format(const char* fmt, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

eng::ParticleSystem* starParticles(const char* plist, const char* frame) {
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(plist);
    if (!p) return nullptr;
    if (eng::SpriteFrame* f = FishShell::getSpriteFrameByName(frame)) p->setDisplayFrame(f);
    p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    p->setRotation(-90);
    p->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    return p;
}

// Gives null for a null node and for a node without a tagged wrapper, so callers can pass optional
// parts unchecked.
eng::Speed* wrapperOf(eng::Node* node) {
    return node ? dynamic_cast<eng::Speed*>(node->getActionByTag(SwimFish::kBodyAnimationTag)) : nullptr;
}

void setWrapperSpeed(eng::Node* node, float speed) {
    if (eng::Speed* s = wrapperOf(node)) s->setSpeed(speed);
}

} // namespace

void SwimFish::setFaceMaker(FaceMaker maker) { faceMaker() = std::move(maker); }

SwimFish* SwimFish::createWithType(int fishType, int attachType) {
    auto* body = new SwimFish();
    if (!body->initWithType(fishType, attachType)) {
        delete body;
        return nullptr;
    }
    body->autorelease();
    return body;
}

// The crab picture number, 41 to 44, whose chain this body wears, or 0 for no chain. Attach type
// 128 gives 41, and fish type 42 with attach type 123 gives 42. Callers use kind - 41 as an index
// into tables of four places, so they must rule out 0 first.
int SwimFish::crabKind() const {
    if (isTableCrabAttach(attachType_)) return 41 + (attachType_ - 128);
    if (fishType_ >= 41 && fishType_ <= 44 && attachType_ == fishType_ + 81) return fishType_;
    return 0;
}

// The tag is what lets setSwimSpeed and the crab methods find this animation again; a loop run
// without it would keep its own rate.
eng::Speed* SwimFish::runWrapped(eng::Node* node, eng::ActionInterval* forever) {
    eng::Speed* wrapper = eng::Speed::create(forever, 1.0f);
    wrapper->setTag(kBodyAnimationTag);
    node->runAction(wrapper);
    return wrapper;
}

// The tests run from special to general: types 10 and 18 also lie in the 5 to 19 range and must be
// caught before it. Where `step` counts, a loop that shows every second picture holds each one
// twice as long, 0.224 instead of 0.112, so the motion keeps its pace.
float SwimFish::frameTimeOf(int type, int attach, int step) {
    if (type == 28) return isFlowerAttach(attach) ? 0.13f : 0.25f;
    if (isCrabType(type)) return 0.02f;
    if (type == 10) return attach == 0 ? 0.25f : 0.112f * step;
    if (type == 18) return attach == 0 ? 0.18f : 0.112f * step;
    if ((type >= 5 && type <= 19) || type == 23) return 0.112f * step;
    if (isStarFish(type) || attach == 100) return 0.112f * step;
    if (type == 50 || type == 20) return 0.26f;
    if (type == 21 || type == 22 || type == 25) return attach == 0 ? 0.25f : 0.13f;
    return 0.13f;
}

bool SwimFish::initWithType(int fishType, int attachType) {
    // The row is fetched first because the frame count, the crash rectangle and the multiplier
    // below are read from it.
    row_ = FishList::getFishConfigByTypeAndAFType(fishType, attachType);
    if (!row_) return false;
    fishType_ = fishType;
    attachType_ = attachType;
    normalSpeed_ = 1.0f;
    speedFactor_ = 1.0f;
    // Null means the part does not exist. A missing picture leaves its part out without failing
    // the whole body, so later methods test these pointers.
    shadow_ = otherBody_ = smoke_ = nullptr;
    faceBubble_ = face_ = nullptr;

    std::string first;
    // The order of the tests decides: a flower attach type wins over any fish type, and the last
    // branch is the plain picture of the type.
    if (isFlowerAttach(attachType))
        first = "flower_0.png";
    else if (fishType == 29)
        first = "jiangquanFishIcon.png";
    else if (isBomb23(fishType, attachType))
        first = "fish_23_0.png";
    else if (isTableCrabAttach(attachType))
        first = format("fish_%d_0.png", 41 + (attachType - 128));
    else
        first = format("fish_%d_0.png", fishType);
    // The first frame is the one picture the body cannot do without. It also fixes the size that
    // the layout below is computed from.
    eng::SpriteFrame* firstFrame = FishShell::getSpriteFrameByName(first);
    if (!firstFrame || !initWithSpriteFrame(firstFrame)) return false;
    const eng::Size size = getContentSize();

    // Combo marks turn slowly behind the body.
    const char* mark = isComboSixi(attachType) ? "dasixi.png" : isComboSanyuan(attachType) ? "dasanyuan.png" : nullptr;
    if (mark) {
        if (eng::Sprite* m = FishShell::createSpriteByName(mark)) {
            m->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m->setPosition(size.width / 2, size.height / 2);
            m->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.0f, -360.0f)));
            if (fishType == 10)
                m->setScale(1.25f);
            else if (isComboSixi(attachType) && ((fishType >= 0 && fishType <= 5) || fishType == 7))
                m->setScale(0.7f);
            addChild(m, -1);
        }
    }

    // The fin body of fish type 0.
    if (fishType == 0 && !isFlowerAttach(attachType) && attachType != 117) {
        if (eng::Sprite* fin = FishShell::createSpriteByName("fish_0_cb_0.png")) {
            fin->setPosition(28, 28);
            std::vector<std::string> frames = names("fish_0_cb_%d.png", {0, 2, 4, 6, 8, 10});
            // Six moving frames are followed by six entries of the same picture, so the fin rests
            // for half of each cycle.
            for (int i = 0; i < 6; ++i) frames.emplace_back("fish_0_cb_12.png");
            runWrapped(fin, fishanim::forever(frames, 0.1f));
            addChild(fin, -1, kOtherBodyTag);
            otherBody_ = fin;
        }
    }

    // A crab's chain.
    if (const int kind = crabKind()) {
        if (eng::Sprite* chain = FishShell::createSpriteByName("fish_crab_0.png")) {
            // One place per crab picture, from 41 to 44, in the body's own coordinates.
            static const eng::Vec2 places[4] = {{7, 73}, {21, 43}, {7.5f, 34}, {12, 33}};
            chain->setPosition(places[kind - 41]);
            runWrapped(chain, fishanim::forever(names("fish_crab_%d.png", range(0, 14)), 0.02f));
            addChild(chain, -1, kOtherBodyTag);
            otherBody_ = chain;
        }
    }

    if (hasComboStars(attachType)) addStarParticles();

    // Has to run before buildShadow, which clones the wrapper this call starts on the body.
    buildBodyAnimation(first);

    // The anchor is the centre of the crash rectangle.
    const eng::Rect crash = row_->getFishCrashRect();
    // The guard avoids a division by zero. Example: a crash rectangle at (10, 10) of 60 by 40 in a
    // picture of 100 by 100 puts the anchor at (0.4, 0.3), so the node's position marks the middle
    // of the area that can be hit.
    if (size.width > 0 && size.height > 0) {
        setAnchorPoint(eng::Vec2((crash.origin.x + crash.size.width / 2) / size.width,
                                 (crash.origin.y + crash.size.height / 2) / size.height));
    } else {
        eng::log("SwimFish: fish %d/%d has an empty first frame", fishType, attachType);
    }

    // Comes after the anchor is set, because the shadow copies it, and after the fin or chain
    // exists, because the shadow copies that too.
    buildShadow(first);

    const eng::Vec2 anchor = getAnchorPoint();
    if (isCrabType(fishType) || isTableCrabAttach(attachType)) {
        // Crabs give up the crash-rectangle anchor for the picture's centre, and the shadow must
        // take the same anchor to stay aligned. It then lies 6 units off in both directions.
        setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        setScale(1.0f);
        if (shadow_) {
            shadow_->setAnchorPoint(getAnchorPoint());
            shadow_->setPosition(size.width / 2 + 6, size.height / 2 + 6);
        }
    } else if (fishType == 200) {
        setScale(2.0f);
        if (shadow_) {
            shadow_->setScale(0.85f);
            shadow_->setPosition(size.width * anchor.x * 1.7f, size.height * anchor.y * 0.5f);
        }
    } else {
        const bool big = fishType == 21 || fishType == 22 || fishType == 25 || fishType == 28;
        setScale(big ? 1.2f : 1.0f);
        if (shadow_) {
            shadow_->setScale(0.85f);
            // The shadow's place is in the body's coordinates: for a size of 100 by 60 and an
            // anchor of (0.4, 0.5) it lands at (60, 10), right of and below the anchor point.
            shadow_->setPosition(size.width * anchor.x + 20, size.height * anchor.y - 20);
        }
    }

    // Table crabs show their multiplier.
    if (isTableCrabAttach(attachType)) {
        if (eng::Label* ratio = eng::Label::createWithCharMap("bullet_size_num.png", 18, 24, '0')) {
            ratio->setString(std::to_string(row_->fishRatioMin));
            ratio->setRotation(90);
            ratio->setScale(1.3f);
            ratio->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Read again, not taken from `anchor`: the crab branch above has since moved the
            // anchor to the centre, and the number belongs there.
            const eng::Vec2 a = getAnchorPoint();
            ratio->setPosition(size.width * a.x, size.height * a.y);
            addChild(ratio);
        }
    }
    return true;
}

// Either emitter may be missing when its resources do not load, so users of stars_ test each
// entry. On a body 200 high the two sit at heights 120 and 40.
void SwimFish::addStarParticles() {
    const eng::Size size = getContentSize();
    stars_[0] = stars_[1] = nullptr;
    if (eng::ParticleSystem* p = starParticles("body_star.plist", "body_star.png")) {
        p->setPosition(size.width / 2, size.height * 3 / 5);
        addChild(p);
        stars_[0] = p;
    }
    if (eng::ParticleSystem* p = starParticles("tuowei_star5.plist", "tuowei_star5.png")) {
        p->setPosition(size.width / 2, size.height / 5);
        addChild(p);
        stars_[1] = p;
    }
}

// Picks the frame list for the type and attach type, then runs it on the body. The order of the
// branches is the priority, with flowers first. `step` records how many pictures are skipped
// between frames, so that frameTimeOf can adjust the time.
void SwimFish::buildBodyAnimation(const std::string&) {
    const int type = fishType_, attach = attachType_;
    const int n = row_->fishFrameNum;
    std::vector<std::string> frames;
    int step = 1;
    if (isFlowerAttach(attach)) {
        frames = names("flower_%d.png", range(0, 29, 2));
        step = 2;
    } else if (type == 29) {
        // The still picture: the empty animation still runs in its wrapper.
    } else if (isStarFish(type)) {
        frames = names2("fish_%d_%d.png", type, range(0, n));
        addStarParticles();
        // Type 47 gets its emitters at fixed distances from the two ends instead of at fractions
        // of the height, so this must follow addStarParticles, which sets the entries.
        if (type == 47) {
            const eng::Size size = getContentSize();
            if (stars_[0]) stars_[0]->setPosition(size.width / 2, size.height - 80);
            if (stars_[1]) stars_[1]->setPosition(size.width / 2, 65);
        }
    } else if (type == 21) {
        // Ping-pong over the even frames.
        std::vector<int> order;
        if (n > 0) {
            // Rounds down to the last even frame. With 10 frames top is 8 and the order is 0 2 4 6
            // 8 8 6 4 2 0, so both ends are held for two entries when the loop repeats. No frames
            // leaves the order empty.
            const int top = (n - 1) / 2 * 2;
            for (int i = 0; i <= top; i += 2) order.push_back(i);
            for (int i = top; i >= 0; i -= 2) order.push_back(i);
        }
        frames = names2("fish_%d_%d.png", type, order);
        step = 2;
    } else if (isTableCrabAttach(attach)) {
        frames = names2("fish_%d_%d.png", 41 + (attach - 128), range(0, n));
    } else if (isBomb23(type, attach)) {
        frames = names("fish_23_%d.png", range(0, n));
    } else if (type == 7) {
        // The normal swim plays five times before the extra sequence, all as one list, so a single
        // wrapper controls the rate of both.
        for (int loop = 0; loop < 5; ++loop) {
            const std::vector<std::string> once = names("fish_7_%d.png", range(0, n));
            frames.insert(frames.end(), once.begin(), once.end());
        }
        const std::vector<std::string> tail = names("fish_7_a_%d.png", range(0, 25));
        frames.insert(frames.end(), tail.begin(), tail.end());
    } else {
        const bool even = (type >= 0 && type <= 4) || type == 20 || type == 22 || type == 25 || type == 28 ||
                          type == 50 || type == 54 || type == 55;
        step = even ? 2 : 1;
        frames = names2("fish_%d_%d.png", type, range(0, n, step));
        if (type == 20) addStarParticles();
    }
    runWrapped(this, fishanim::forever(frames, frameTimeOf(type, attach, step)));
}

// Makes a half-transparent black copy of the first frame that plays the same loops as the body. If
// the picture is missing, shadow_ stays null and the body goes without one.
void SwimFish::buildShadow(const std::string& firstFrame) {
    eng::Sprite* shadow = FishShell::createSpriteByName(firstFrame);
    if (!shadow) return;
    shadow->setAnchorPoint(getAnchorPoint());
    shadow->setColor(eng::Color3B::BLACK);
    shadow->setOpacity(128);
    if (eng::Speed* w = wrapperOf(this)) {
        eng::Speed* copy = w->clone();
        // The clone is tagged explicitly so that wrapperOf finds it on the shadow; without the tag
        // a speed change would leave the shadow out of step.
        copy->setTag(kBodyAnimationTag);
        shadow->runAction(copy);
    }
    if (otherBody_) {
        if (eng::Sprite* copyBody = eng::Sprite::createWithSpriteFrame(otherBody_->getSpriteFrame())) {
            copyBody->setPosition(otherBody_->getPosition());
            copyBody->setColor(eng::Color3B::BLACK);
            copyBody->setOpacity(128);
            if (eng::Speed* w = wrapperOf(otherBody_)) {
                eng::Speed* copy = w->clone();
                copy->setTag(kBodyAnimationTag);
                copyBody->runAction(copy);
            }
            // Added to the shadow, not to the body, so it takes on the shadow's offset and scale.
            // It has its own tag because no member points to it.
            shadow->addChild(copyBody, -1, kShadowOtherBodyTag);
        }
    }
    // Order -2 puts the shadow behind the mark and the fin or chain, which are at -1.
    addChild(shadow, -2);
    shadow_ = shadow;
}

// Sets the same rate on the body, the shadow, the fin or chain and that part's shadow, because any
// one left out would drift from the others. The rate 1 is the normal pace, and calls replace the
// old rate; they do not multiply it.
void SwimFish::setSwimSpeed(float speed) {
    setWrapperSpeed(this, speed);
    setWrapperSpeed(shadow_, speed);
    if (otherBody_) {
        setWrapperSpeed(otherBody_, speed);
        if (shadow_) setWrapperSpeed(shadow_->getChildByTag(kShadowOtherBodyTag), speed);
    }
}

void SwimFish::fishStopAllAciton() {
    // Takes every action off the body, not just the tagged loop that stopCrabAnimations removes.
    stopAllActions();
    if (eng::Node* other = getChildByTag(kOtherBodyTag)) other->stopAllActions();
}

// Removes by tag, so other actions on these nodes go on. It must run before runCrabAnimations, or
// a node would hold two loops under one tag, both changing its picture.
void SwimFish::stopCrabAnimations() {
    eng::Node* shadowChain = shadow_ ? shadow_->getChildByTag(kShadowOtherBodyTag) : nullptr;
    for (eng::Node* node : {static_cast<eng::Node*>(otherBody_), static_cast<eng::Node*>(this),
                            static_cast<eng::Node*>(shadow_), shadowChain}) {
        if (node) node->stopAllActionsByTag(kBodyAnimationTag);
    }
}

// Starts new loops on the body and the chain and gives their shadows clones, so that both begin at
// the same frame. The new wrappers start at rate 1, whatever rate the old ones had. Without a
// chain, `chainForever` is not used.
void SwimFish::runCrabAnimations(eng::ActionInterval* bodyForever, eng::ActionInterval* chainForever) {
    eng::Speed* body = runWrapped(this, bodyForever);
    if (shadow_) {
        eng::Speed* copy = body->clone();
        copy->setTag(kBodyAnimationTag);
        shadow_->runAction(copy);
    }
    if (otherBody_) {
        eng::Speed* chain = runWrapped(otherBody_, chainForever);
        if (eng::Node* shadowChain = shadow_ ? shadow_->getChildByTag(kShadowOtherBodyTag) : nullptr) {
            eng::Speed* copy = chain->clone();
            copy->setTag(kBodyAnimationTag);
            shadowChain->runAction(copy);
        }
    }
}

// Switches a crab between its struggling and its free look; other types return at once. Both
// branches move the chain and start new loops, so the old ones are stopped first for either case.
void SwimFish::beCatched(bool caught) {
    if (!isCrabType(fishType_)) return;
    stopCrabAnimations();
    const int kind = crabKind();
    const eng::Size size = getContentSize();
    if (caught) {
        FishShell::playEffect("struggle_chain.mp3");
        static const eng::Vec2 places[4] = {{7, 80}, {25, 55}, {5, 40}, {5, 45}};
        // The test of `kind` keeps the index in range: a kind of 0 would give -41.
        if (otherBody_ && kind) otherBody_->setPosition(places[kind - 41]);
        std::vector<std::string> bodyFrames;
        for (int n : {0, 2, 4, 5, 6, 8, 9, 10, 12})
            bodyFrames.push_back(format("fish_%d_", fishType_) + std::to_string(n) + ".png");
        runCrabAnimations(fishanim::forever(bodyFrames, 0.02f),
                          fishanim::forever(names("fish_crabBeCatch_%d.png", range(1, 10)), 0.02f));
        // The smoke is built on the first catch and afterwards only hidden and shown, so repeated
        // catches do not pile up sprites.
        if (!smoke_) {
            const std::vector<std::string> smokeFrames = names("fish_crabBeCatch_smoke_%d.png", range(0, 5));
            if (eng::Sprite* smoke = FishShell::createSpriteByName("fish_crabBeCatch_smoke_0.png")) {
                smoke->runAction(fishanim::forever(smokeFrames, 0.05f));
                smoke->setRotation(90);
                smoke->setPosition(size.width / 2 - 40, size.height / 2 + 60);
                if (eng::Sprite* second = FishShell::createSpriteByName("fish_crabBeCatch_smoke_0.png")) {
                    second->setFlippedX(true);
                    second->runAction(fishanim::forever(smokeFrames, 0.05f));
                    const eng::Size s = smoke->getContentSize();
                    second->setPosition(s.width / 2 + 120, s.height / 2);
                    // As a child of the first puff, the mirrored one is turned, shown and hidden
                    // with it, and its position is in the first puff's coordinates.
                    smoke->addChild(second);
                }
                addChild(smoke);
                smoke_ = smoke;
            }
        }
        if (smoke_) smoke_->setVisible(true);
    } else {
        if (smoke_) smoke_->setVisible(false);
        static const eng::Vec2 places[4] = {{12, 80}, {30, 55}, {10, 40}, {10, 45}};
        if (otherBody_ && kind) otherBody_->setPosition(places[kind - 41]);
        runCrabAnimations(fishanim::forever(names2("fish_%d_%d.png", fishType_, range(0, row_->fishFrameNum)), 0.02f),
                          fishanim::forever(names("fish_crab_%d.png", range(0, 14)), 0.02f));
    }
}

// Shows a face in a bubble on a crab. The id "-1" hides the bubble but keeps it for the next face,
// and an id without a config row leaves whatever is showing unchanged.
void SwimFish::showFace(const std::string& faceId) {
    if (!isCrabType(fishType_)) return;
    if (faceId == "-1") {
        if (faceBubble_) faceBubble_->setVisible(false);
        return;
    }
    if (!FaceList::getFaceConfigById(faceId)) return;
    // The bubble is made once and reused. If its picture is missing the call ends here, and the
    // next call tries again.
    if (!faceBubble_) {
        eng::Sprite* bubble = FishShell::createSpriteByName("cc_faceBg.png");
        if (!bubble) return;
        bubble->setPosition(getContentSize().width * 0.5f, 240);
        bubble->setRotation(90);
        addChild(bubble);
        faceBubble_ = bubble;
    }
    faceBubble_->setVisible(true);
    // The old face goes before the new one is made, and the pointer is cleared with it so that it
    // cannot outlive the node. If no maker is set, or it returns null, the bubble stays visible
    // and empty.
    if (face_) {
        face_->removeFromParent();
        face_ = nullptr;
    }
    if (!faceMaker()) return;
    if (eng::Node* face = faceMaker()(faceId)) {
        face->setPosition(50, faceBubble_->getContentSize().height * 0.5f + 7);
        faceBubble_->addChild(face, 2);
        face_ = face;
    }
}
