/*
 * Moves nodes along straight, hopping and cubic paths that are all expressed as an offset from a
 * start point. startWithTarget() records that point, and each update() turns progress into an
 * offset and passes it to applyOffset(), the one place that writes the node's position. The "To"
 * variants store absolute points and convert them to relative ones at start, then reuse the
 * update() of their "By" base. Starting must therefore come before updating, and a restart
 * measures the path afresh from the node's current place.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

// --- PositionAction ----------------------------------------------------------------------------

void PositionAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startPosition_ = target->getPosition();
    // Both begin equal, so the first applyOffset() sees a shift only if something moved the node
    // after the start.
    previousPosition_ = startPosition_;
}

// Example: the start is (0, 0) and the last update left the node at (5, 0). Other code moves it to
// (5, 3). The next call, with offset (10, 0), first shifts the start to (0, 3) and then puts the
// node at (10, 3).
void PositionAction::applyOffset(const Vec2& offset) {
    if (!target_) return;
    // Whatever moved the node since our last update moves our whole path with it.
    startPosition_ += target_->getPosition() - previousPosition_;
    Vec2 p = startPosition_ + offset;
    target_->setPosition(p);
    // Must hold exactly what was just set; any difference would count as foreign movement next
    // time and make the path drift.
    previousPosition_ = p;
}

// --- MoveBy / MoveTo ---------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    return autoreleased(a, a->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::update(float t) { applyOffset(delta_ * t); }

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    return autoreleased(a, a->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endPosition_ = position;
    return ActionInterval::initWithDuration(duration);
}

// The base call comes first because it fills startPosition_. From (2, 3) to (10, 3) the way
// becomes (8, 0).
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = endPosition_ - startPosition_;
}

MoveTo* MoveTo::clone() const { return create(duration_, endPosition_); }

// --- JumpBy / JumpTo ---------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    return autoreleased(a, a->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // Negative counts become 0, which keeps hop at 0 and leaves a straight move.
    jumps_ = jumps < 0 ? 0 : jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::update(float t) {
    // Each hop is a parabola 0 -> height -> 0 over its share of the time.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Progress past 1 would otherwise begin another hop; the height is forced to 0 from the end
    // on.
    if (t >= 1) hop = 0;
    // The factor 4 makes the peak exactly height_, since hop * (1 - hop) is at most 0.25. With 2
    // jumps and t = 0.25, hop is 0.5 and y equals height_.
    float y = height_ * 4 * hop * (1 - hop);
    applyOffset(Vec2(delta_.x * t, delta_.y * t + y));
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// Only the way is negated; height_ keeps its sign, so the hops still rise on the way back.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    return autoreleased(a, a->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    endPosition_ = position;
    // The zero way is a placeholder until startWithTarget() knows where the node stands.
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = endPosition_ - startPosition_;
}

JumpTo* JumpTo::clone() const { return create(duration_, endPosition_, height_, jumps_); }

// --- BezierBy / BezierTo -----------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    return autoreleased(a, a->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

// The start point's weight, u cubed, is left out because that point is (0, 0). At t = 0.5 the
// other weights are 0.375, 0.375 and 0.125.
Vec2 BezierBy::pointAt(const BezierConfig& c, float t) {
    const float u = 1 - t;
    const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return c.controlPoint_1 * b1 + c.controlPoint_2 * b2 + c.endPosition * b3;
}

void BezierBy::update(float t) { applyOffset(pointAt(config_, t)); }

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards from its end.
    BezierConfig r;
    // The control points swap roles and are measured from the old end. With end (10, 0) and
    // controls (2, 5) and (8, 5), the result is end (-10, 0) and controls (-2, 5) and (-8, 5).
    r.endPosition = -config_.endPosition;
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    return create(duration_, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    return autoreleased(a, a->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    // Kept apart from config_, which each start overwrites with relative points; a restart and
    // clone() both need the absolute ones.
    absolute_ = config;
    return BezierBy::initWithDuration(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    config_.endPosition = absolute_.endPosition - startPosition_;
    config_.controlPoint_1 = absolute_.controlPoint_1 - startPosition_;
    config_.controlPoint_2 = absolute_.controlPoint_2 - startPosition_;
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

} // namespace eng
