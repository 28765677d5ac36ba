/*
 * Lets the engine's own move place the node, then passes the positions before and after that step
 * to applyHeading. The heading thus comes from the step really made, for the straight line and the
 * curve alike.
 */
#include "fishing/fish/RotateMoveTo.h"

#include "engine/scene/Node.h"
#include "fishing/fish/CarriedMotion.h"

RotateMoveTo* RotateMoveTo::create(float duration, const eng::Vec2& endPoint) {
    auto* a = new RotateMoveTo();
    a->initWithDuration(duration, endPoint);
    // Kept apart from the base class so that clone() can give create() the same point.
    a->end_ = endPoint;
    a->autorelease();
    return a;
}

void RotateMoveTo::update(float t) {
    if (!target_) return;
    const eng::Vec2 before = target_->getPosition();
    eng::MoveTo::update(t);
    applyHeading(target_, before, target_->getPosition());
}

RotateMoveTo* RotateMoveTo::clone() const { return create(duration_, end_); }

RotateBezierTo* RotateBezierTo::create(float duration, const eng::BezierConfig& config) {
    auto* a = new RotateBezierTo();
    a->initWithDuration(duration, config);
    a->absolute_ = config;
    a->autorelease();
    return a;
}

void RotateBezierTo::update(float t) {
    if (!target_) return;
    // Must be read before the base update, which moves the node.
    const eng::Vec2 before = target_->getPosition();
    eng::BezierTo::update(t);
    applyHeading(target_, before, target_->getPosition());
}

RotateBezierTo* RotateBezierTo::clone() const { return create(duration_, absolute_); }
