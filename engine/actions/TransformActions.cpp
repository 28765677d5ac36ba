/*
 * Animates a node's scale and rotation by blending from a start value, read when the action
 * starts, to an end value. The arguments given at creation stay untouched, so clone() and a
 * restart work from what was asked for and not from a half-finished run. ScaleBy shares the
 * update() of ScaleTo and differs only in how it works out the end scale, while the two rotations
 * keep separate state.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

// --- ScaleTo / ScaleBy -------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    return autoreleased(a, a->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    argX_ = scaleX;
    argY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = argX_;
    endY_ = argY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // At the end exactly the end scale, free of the rounding of start + delta.
    const float x = t == 1 ? endX_ : startX_ + (endX_ - startX_) * t;
    const float y = t == 1 ? endY_ : startY_ + (endY_ - startY_) * t;
    if (x == y) {
        target_->setScale(x);
    } else {
        target_->setScaleX(x);
        target_->setScaleY(y);
    }
}

ScaleTo* ScaleTo::clone() const { return create(duration_, argX_, argY_); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* a = new ScaleBy();
    return autoreleased(a, a->initWithDuration(duration, factorX, factorY));
}

// The base call reads the start scale and sets the end to the bare factor, so the end must be
// replaced afterwards. Starting at 2 with factor 1.5 ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, argX_, argY_); }

ScaleBy* ScaleBy::reverse() const {
    if (argX_ == 0 || argY_ == 0) return nullptr;
    // Reciprocal factors undo the scaling: 2 and 0.5 become 0.5 and 2.
    return create(duration_, 1 / argX_, 1 / argY_);
}

// --- RotateTo / RotateBy -----------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    return autoreleased(a, a->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    endAngle_ = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // fmod() keeps the sign and drops whole turns, leaving a value between -360 and 360; the two
    // corrections bring it within half a turn. From 350 to 10 the difference is -340, which
    // becomes 20, so the node turns from -10 to 10. A difference of exactly 180 or -180 keeps its
    // direction.
    float diff = std::fmod(endAngle_ - target->getRotation(), 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
    // Same heading as the node's angle, chosen so that the turn ends exactly on endAngle_.
    startAngle_ = endAngle_ - diff;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The end angle is set directly so that rounding in the sum cannot leave the node slightly
    // off.
    target_->setRotation(t == 1 ? endAngle_ : startAngle_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, endAngle_); }

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* a = new RotateBy();
    return autoreleased(a, a->initWithDuration(duration, deltaAngle));
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    delta_ = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

// Unlike RotateTo, the angle is not reduced to the short way: a delta of 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(startAngle_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

} // namespace eng
