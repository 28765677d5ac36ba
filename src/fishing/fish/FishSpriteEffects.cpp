// Hit and lock effects of a fish: red flashes, the ice, the drill push, nets, lock marks and the
// electromagnetic flash.
#include "fishing/fish/FishSprite.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/FishAnim.h"
#include "fishing/fish/FishShell.h"
#include "fishing/fish/SwimFish.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the short flashes and by the longer glow of showBeShotEnergyAniByTime, so both tint to
// the same red.
const eng::Color3B kHitRed(255, 40, 40);

// `times` red flashes as one action: each tints to red in 0.1 s and back to white in 0.1 s, every
// tint from the colour the body has when it starts (as a tint action does). A hit fish flashes
// on every hit, dozens of them a frame on a full table.
class RedFlashes : public eng::ActionInterval {
public:
    static constexpr float kTint = 0.1f;

    // A flash is two tints, red then white, and `times` below 1 counts as 1. Six flashes give 12
    // tints and a duration of 1.2 s.
    static RedFlashes* create(int times) {
        auto* a = new RedFlashes();
        a->tints_ = 2 * std::max(1, times);
        a->initWithDuration(kTint * static_cast<float>(a->tints_));
        a->autorelease();
        return a;
    }
    // Resets the progress so the action can be started again, for instance inside a repeat. The
    // start colour is not read here but in update, when a tint begins.
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        tint_ = 0;
        begun_ = false;
    }
    void update(float t) override {
        if (!target_) return;
        const float now = t * duration_;
        // One frame may span several tints, so the loop finishes those already over before it
        // blends the current one. At 0.25 s tints 0 and 1 are completed and tint 2 is applied at
        // (0.25 - 0.2) / 0.1 = 0.5.
        while (tint_ < tints_) {
            if (!begun_) {
                // Read once per tint: the body may have been recoloured by another action
                // meanwhile, and reading it again in later frames would blend from an already
                // blended colour.
                from_ = target_->getColor();
                begun_ = true;
            }
            const float end = kTint * static_cast<float>(tint_ + 1);
            // At t >= 1 the remaining tints are completed whatever rounding did to `now`, so the
            // action ends on the last tint, which is white. The slack lets a tint end when float
            // error leaves `now` just short of its end.
            if (t >= 1 || now + timeSlack(kTint) >= end) {
                apply(1);
                ++tint_;
                begun_ = false;
                continue;
            }
            apply((now - kTint * static_cast<float>(tint_)) / kTint);
            return;
        }
    }
    // Halves the tint count back to flashes, because create doubles it again.
    RedFlashes* clone() const override { return create(tints_ / 2); }
    const char* typeName() const override { return "RedFlashes"; }

private:
    // Blends in float, since the difference may be negative, then rounds and clamps before
    // narrowing to a byte. From 255 to 40 at 0.5 gives 147.5, stored as 148.
    static uint8_t channel(uint8_t from, uint8_t to, float t) {
        const float v = std::round(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
        return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
    void apply(float t) {
        // Even tints go to red and odd ones to white, so tint_ must not advance before the
        // finished tint has been applied.
        const eng::Color3B to = tint_ % 2 == 0 ? kHitRed : eng::Color3B::WHITE;
        target_->setColor(
            eng::Color3B(channel(from_.r, to.r, t), channel(from_.g, to.g, t), channel(from_.b, to.b, t)));
    }

    int tints_ = 2;
    int tint_ = 0;
    bool begun_ = false;
    eng::Color3B from_;
};

eng::ActionInterval* redFlash() { return RedFlashes::create(1); }

eng::ActionInterval* redFlashes(int times) { return RedFlashes::create(times); }

// Plays the frames once on a new effect sprite, which then leaves its parent.
eng::Sprite* playOnce(const char* first, const std::vector<std::string>& frames, float delay, unsigned loops) {
    // The sprite comes back without a parent: the caller places and scales it and adds it to a
    // node. Null means that no sprite could be made, and callers then skip the effect.
    eng::Sprite* effect = FishShell::createSpriteByName(first);
    if (!effect) return nullptr;
    // The removal is the last step of the sequence, so callers need not keep track of the effect.
    effect->runAction(eng::Sequence::create(fishanim::animate(frames, delay, loops),
                                            eng::CallFuncN::create([](eng::Node* n) { FishShell::deleteNode(n); })));
    return effect;
}

// `length` over the sprite's width (1 for a sprite without width).
float widthScale(eng::Sprite* sprite, float length) {
    // A width of 200 and a length of 80 give 0.4. The guard avoids a division by zero for an empty
    // picture.
    const float w = sprite->getContentSize().width;
    return w > 0 ? length / w : 1.0f;
}

} // namespace

void FishSprite::flashBody(int times) {
    // The flashes run next to whatever the body is already doing; nothing is stopped first.
    if (!body_) return;
    body_->runAction(redFlashes(times));
}

// Picks the effect by the kind of bullet in killBulletType_, which must therefore be set before
// the call, as must killBulletRotation_ for the push of kind 15. `itemLevel` matters for the ice
// of kind 6 alone.
void FishSprite::beShotAni(int itemLevel) {
    const int kind = static_cast<int>(killBulletType_);
    const eng::Size size = getContentSize();
    // The anchor point in the fish's own coordinates, because the effects below are added as
    // children and so move and turn with the fish.
    const eng::Vec2 centre(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
    const float crashW = crashRect_.size.width, crashH = crashRect_.size.height;
    switch (kind) {
    case 6:
        flashBody(1);
        beIceShot(itemLevel);
        break;
    case 15: {
        flashBody(1);
        // Turns a clockwise rotation measured from straight up into an angle measured from the x
        // axis. Rotation 0 gives 90 degrees, a push of 30 points up; rotation 90 gives 0 degrees,
        // a push to the right.
        const float a = (90.0f - killBulletRotation_) * 3.14f / 180.0f;
        // MoveBy is relative, so the push adds to the running path instead of replacing it.
        runAction(eng::MoveBy::create(0.1f, eng::Vec2(30.0f * std::cos(a), 30.0f * std::sin(a))));
        if (eng::Sprite* drill = playOnce("Ztp_ct_0.png", {"Ztp_ct_0.png", "Ztp_ct_1.png", "Ztp_ct_2.png"}, 0.05f, 1)) {
            drill->setPosition(centre);
            // Scales the drill to the mean of the two sides of the crash rectangle: 100 by 60
            // gives a width of 80.
            drill->setScale(widthScale(drill, (crashW + crashH) * 0.5f));
            addChild(drill);
        }
        break;
    }
    case 16: {
        flashBody(6);
        if (eng::Sprite* net = playOnce(
                "wlp_net_0.png", {"wlp_net_0.png", "wlp_net_2.png", "wlp_net_4.png", "wlp_net_6.png"}, 0.1f, 3)) {
            net->setPosition(centre);
            // The net is as wide as both sides together, twice the drill's measure: 100 by 60
            // gives 160.
            net->setScale(widthScale(net, crashW + crashH));
            addChild(net);
        }
        break;
    }
    case 18: flashBody(4); break;
    default: flashBody(1); break;
    }
    // The second body flashes once for all kinds, even where the main body flashes four or six
    // times.
    if (body_ && body_->getOtherBodyS()) body_->getOtherBodyS()->runAction(redFlash());
}

void FishSprite::ensureIceOverlay() {
    // Built on first use and then kept as children of the fish. Later hits only show and hide them
    // through showIce.
    if (iceS_ || iceParticles_) return;
    const eng::Rect& r = crashRect_;
    if ((iceS_ = FishShell::createSpriteByName("fs_ice.png"))) {
        iceS_->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        iceS_->setScale(widthScale(iceS_, (r.size.width + r.size.height) * 0.5f));
        addChild(iceS_, 2);
    }
    if ((iceParticles_ = eng::ParticleSystemQuad::create("fs_iceQiti.plist"))) {
        iceParticles_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The particles start a little above the middle. For a crash rectangle at (10, 20) of 100
        // by 50 the ice sits at (60, 45) and the particles at (60, 50).
        iceParticles_->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height * 3 / 5);
        // Grouped particles move with their emitter, so they stay on the swimming fish.
        iceParticles_->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
        addChild(iceParticles_);
    }
}

namespace {
// Shows the overlay and the particles for `seconds`, then hides both.
void showIce(eng::Sprite* overlay, eng::ParticleSystem* particles, float seconds) {
    // One node runs the timing for both: the overlay if there is one, otherwise the particles.
    // With neither there is nothing to show.
    eng::Node* runner = overlay ? static_cast<eng::Node*>(overlay) : particles;
    if (!runner) return;
    // A new hit restarts the countdown. Without this the earlier sequence would still run and hide
    // the ice before the new time is up.
    runner->stopAllActions();
    runner->runAction(eng::Sequence::create(eng::CallFunc::create([overlay, particles] {
                                                if (overlay) overlay->setVisible(true);
                                                if (particles) particles->setVisible(true);
                                            }),
                                            eng::DelayTime::create(seconds),
                                            eng::CallFunc::create([overlay, particles] {
                                                if (overlay) overlay->setVisible(false);
                                                if (particles) particles->setVisible(false);
                                            })));
}
} // namespace

void FishSprite::beIceShot(int iceLevel) {
    // Keeps the strongest level seen, so a weaker hit does not lessen the slowdown: level 1 after
    // level 3 still counts as 3.
    iceLevel_ = std::max(iceLevel_, iceLevel);
    // Level 0 leaves 0.75 of the speed and each level takes another 0.05: level 3 gives 1 - 0.40 =
    // 0.6.
    const float slow = static_cast<float>(1.0 - (0.25 + 0.05 * iceLevel_));
    if (body_) body_->setSwimSpeed(slow * body_->getNormalSpeed());
    // The wrapper's normal speed is 1, so the factor is set directly, while the body's is
    // multiplied by its own normal speed.
    if (auto* path = dynamic_cast<eng::Speed*>(getActionByTag(kPathTag))) path->setSpeed(slow);
    // Drops a pending reset, so the two seconds count from the latest hit.
    unschedule(&FishSprite::setMoveSwimNormal);
    scheduleOnce(&FishSprite::setMoveSwimNormal, 2.0f);
    ensureIceOverlay();
    showIce(iceS_, iceParticles_, 2.0f);
}

// Differs from beIceShot in lasting one second and in using the given level alone: iceLevel_ is
// neither read nor raised. Both share the reset timer and the ice nodes, so the later call decides
// when the slowdown ends.
void FishSprite::beIceShotForBackpack(int iceLevel) {
    flashBody(1);
    const float slow = static_cast<float>(1.0 - (0.25 + 0.05 * iceLevel));
    if (body_) body_->setSwimSpeed(slow * body_->getNormalSpeed());
    if (auto* path = dynamic_cast<eng::Speed*>(getActionByTag(kPathTag))) path->setSpeed(slow);
    unschedule(&FishSprite::setMoveSwimNormal);
    scheduleOnce(&FishSprite::setMoveSwimNormal, 1.0f);
    ensureIceOverlay();
    showIce(iceS_, iceParticles_, 1.0f);
}

// The mark is built once and shown again on later calls. The player position has no influence on
// it.
void FishSprite::beGenzhong(PlayerPos) {
    if (!genzhongS_) {
        genzhongS_ = FishShell::createSpriteByName("shandianqiu_1.png");
        if (!genzhongS_) return;
        const eng::Size size = getContentSize();
        genzhongS_->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
        const float h = genzhongS_->getContentSize().height;
        // For these two types the mark is turned by 90 degrees, so its height lies along the
        // fish's width and is fitted to that side. A crash width of 300 and a picture height of
        // 100 give a scale of 3.
        const bool across = fishType_ == 25 || fishType_ == 28;
        const float length = across ? crashRect_.size.width : crashRect_.size.height;
        genzhongS_->setScale(h > 0 ? length / h : 1.0f);
        if (across) genzhongS_->setRotation(90);
        genzhongS_->runAction(fishanim::forever(fishanim::names("shandianqiu_%d.png", fishanim::range(1, 9)), 0.1f));
        addChild(genzhongS_, 2);
    }
    genzhongS_->setVisible(true);
}

void FishSprite::beGenzhongByItem(PlayerPos) {
    if (!genzhongSByItem_) {
        genzhongSByItem_ = FishShell::createSpriteByName("ii_zmzx.png");
        if (!genzhongSByItem_) return;
        const eng::Size size = getContentSize();
        genzhongSByItem_->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
        if (fishType_ == 25 || fishType_ == 28) genzhongSByItem_->setRotation(90);
        // Starts at the large size, so the first pulse shrinks from 2 to 1 like the later ones,
        // which jump back to 2 in 0.03 s.
        genzhongSByItem_->setScale(2.0f);
        genzhongSByItem_->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.0f), eng::ScaleTo::create(0.03f, 2.0f))));
        addChild(genzhongSByItem_, 2);
    }
    genzhongSByItem_->setVisible(true);
    // Locking again while the mark is visible restarts its two seconds.
    unschedule(&FishSprite::hideNodeBySche);
    scheduleOnce(&FishSprite::hideNodeBySche, 2.0f);
}

void FishSprite::beDCPShot() {
    eng::Node* table = getParent();
    // The flash belongs to the fish's parent, so a fish without one gets no flash.
    if (!table) return;
    eng::Sprite* flash = playOnce("dcp_yu_tx0.png", fishanim::names("dcp_yu_tx%d.png", fishanim::range(0, 12)), 0.04f,
                                  1);
    if (!flash) return;
    // Copies the place and angle of this moment. Being a sibling, the flash does not follow the
    // fish afterwards and can outlast it.
    flash->setPosition(getPosition());
    flash->setRotation(getRotation());
    const eng::Size fish = getContentSize();
    const eng::Size picture = flash->getContentSize();
    auto clampScale = [](float s) { return s < 0.5f ? 0.5f : (s > 1.8f ? 1.1f : s); };
    const float sx = clampScale(picture.width > 0 ? fish.width / picture.width : 1.0f);
    const float sy = clampScale(picture.height > 0 ? fish.height / picture.height : 1.0f);
    // One factor for both axes keeps the picture's proportions.
    flash->setScale(std::min(sx, sy));
    table->addChild(flash, 11);
}

void FishSprite::showBeShotEnergyAniByTime(float seconds) {
    // Builds a new sequence per call, because a running action belongs to one target and the two
    // bodies cannot share it.
    auto glow = [seconds] {
        return eng::Sequence::create(eng::DelayTime::create(0.1f), eng::TintTo::create(0.1f, kHitRed),
                                     eng::DelayTime::create(seconds - 0.3f),
                                     eng::TintTo::create(0.1f, eng::Color3B::WHITE));
    };
    if (body_) {
        body_->runAction(glow());
        if (body_->getOtherBodyS()) body_->getOtherBodyS()->runAction(glow());
    }
}
