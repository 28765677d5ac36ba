/*
 * Swings a node round a centre by rotating its first position, scaling the distance and adding the
 * drift other actions caused. Each update works from origin_ and not from the last position, so
 * rounding does not build up in the angle. scale_ and drift_ do build up from update to update and
 * are kept when the action starts again.
 */
#include "fishing/fish/CircleMove.h"

#include "engine/scene/Node.h"
#include "fishing/fish/CarriedMotion.h"

#include <cmath>

namespace {
const eng::Vec2 kNotStarted(-9999.99f, -9999.99f);
}

bool CircleMove::initWith(float duration, const eng::Vec2& centre, float radiusGrowth, float totalDegrees) {
    circleDuration_ = duration;
    centre_ = centre;
    growth_ = radiusGrowth;
    scale_ = 1.0f;
    degrees_ = totalDegrees;
    radians_ = static_cast<float>(static_cast<double>(totalDegrees) * M_PI / 180.0);
    drift_ = eng::Vec2::ZERO;
    origin_ = kNotStarted;
    return initWithDuration(duration);
}

CircleMove* CircleMove::create(float duration, const eng::Vec2& centre, float radiusGrowth, float totalDegrees) {
    auto* m = new CircleMove();
    m->initWith(duration, centre, radiusGrowth, totalDegrees);
    m->autorelease();
    return m;
}

CircleMove* CircleMove::clone() const { return CircleMove::create(circleDuration_, centre_, growth_, degrees_); }

CircleMove* CircleMove::reverse() const { return clone(); }

void CircleMove::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    // A first start takes the node's position as origin; a later one keeps the origin and moves
    // the node back to it, plus drift.
    if (origin_ == kNotStarted) {
        origin_ = previous_ = target->getPosition();
    } else {
        previous_ = origin_ + drift_;
        target->setPosition(previous_);
    }
}

void CircleMove::update(float t) {
    if (!target_) return;
    // The growth is added per update and not per second: 0.001 over 60 updates gives a scale of
    // 1.06, whatever the time between them.
    scale_ += growth_;
    // Must be read before the node is placed below, since the difference to previous_ is what
    // others moved it by.
    drift_ += target_->getPosition() - previous_;
    const eng::Vec2 r = origin_.rotateByAngle(centre_, t * radians_);
    const eng::Vec2 next((r.x - centre_.x) * scale_ + drift_.x + centre_.x,
                         (r.y - centre_.y) * scale_ + drift_.y + centre_.y);
    target_->setPosition(next);
    previous_ = next;
}

RotateCircleMove* RotateCircleMove::create(float duration, const eng::Vec2& centre, float radiusGrowth,
                                           float totalDegrees) {
    auto* m = new RotateCircleMove();
    m->initWith(duration, centre, radiusGrowth, totalDegrees);
    m->autorelease();
    return m;
}

void RotateCircleMove::update(float t) {
    if (!target_) return;
    // Read after any outside push, so the heading follows the circle's own step and leaves the
    // push out.
    const eng::Vec2 before = target_->getPosition();
    CircleMove::update(t);
    applyHeading(target_, before, target_->getPosition(), true);
}
