/*
 * Moves a node along a path of constant acceleration. startWithTarget solves that acceleration
 * once, from where the node stands at that moment, and each update computes the position from the
 * elapsed time before passing the current speed on to a fish's animation. The second class
 * inherits all of this and switches off the turning.
 */
#include "fishing/fish/UniformAcceMT.h"

#include "engine/scene/Node.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/SwimFish.h"

bool UniformAcceMT::initWith(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity) {
    end_ = endPoint;
    velocity_ = startVelocity;
    return initWithDuration(duration);
}

UniformAcceMT* UniformAcceMT::create(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity) {
    auto* m = new UniformAcceMT();
    m->initWith(duration, endPoint, startVelocity);
    m->autorelease();
    return m;
}

UniformAcceMT* UniformAcceMT::clone() const { return create(duration_, end_, velocity_); }

void UniformAcceMT::startWithTarget(eng::Node* target) {
    CarriedMotion::startWithTarget(target);
    endOffset_ = end_ - start_;
    // Solves offset = v·d + a·d²/2 for a: an offset of 600 with v = 100 and d = 2 gives a = (600 -
    // 200)·2/4 = 200.
    const float d = duration_;
    // Without a duration the move is instant: the node goes straight to the end.
    acceleration_ = d > 0 ? (endOffset_ - velocity_ * d) * 2.0f / (d * d) : eng::Vec2::ZERO;
}

void UniformAcceMT::update(float t) {
    if (!target_) return;
    carry();
    const float T = elapsedOf(t);
    const eng::Vec2 q = duration_ > 0 ? start_ + velocity_ * T + acceleration_ * (T * T / 2.0f) : start_ + endOffset_;
    target_->setPosition(q);

    // The speed at this instant: 450 units a second plays the fish at 1.5.
    const float v = (velocity_ + acceleration_ * T).length();
    if (auto* body = dynamic_cast<SwimFish*>(target_)) {
        body->setSwimSpeed(v / 300.0f);
    } else if (auto* fish = dynamic_cast<FishSprite*>(target_)) {
        fish->setSwimSpeed(v / 300.0f);
    }

    if (turnsNode()) applyHeading(target_, previous_, q);
    previous_ = q;
}

UniformAcceMB* UniformAcceMB::create(float duration, const eng::Vec2& endPoint, const eng::Vec2& startVelocity) {
    auto* m = new UniformAcceMB();
    m->initWith(duration, endPoint, startVelocity);
    m->autorelease();
    return m;
}

UniformAcceMB* UniformAcceMB::clone() const { return create(duration_, end_, velocity_); }
