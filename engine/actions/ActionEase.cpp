/*
 * Bends linear progress through a curve and feeds the result to a wrapped action. The inherited
 * step keeps the time and calls update, which passes the eased value straight to the inner
 * action's update; the inner action's own step is not called here, so the ease alone decides when
 * the motion ends. The curves depend on nothing but their arguments. initWithAction must succeed
 * before startWithTarget or update, because both use the inner action without a null check.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of the same steepness that meet at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // A quarter period of shift puts the sine at -1 when t is 1, so the curve arrives at 1 for
    // whatever positive period is given.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

} // namespace

// The param is the exponent for the rate kinds and the period for the elastic ones; the other
// kinds ignore it.
float ActionEase::curve(EaseKind kind, float t, float param) {
    // Every curve starts at 0 and ends at 1 exactly, whatever its rounding in between.
    if (t <= 0) return 0;
    // Without these two guards some formulas miss their ends: ExponentialIn would give 2^-10,
    // about 0.001, at t = 0.
    if (t >= 1) return 1;
    switch (kind) {
    case EaseKind::RateIn: return std::pow(t, param);
    // A rate of 0 would divide by zero, so it jumps to the end instead.
    case EaseKind::RateOut: return param != 0 ? std::pow(t, 1 / param) : 1;
    // Each half is scaled to 0.5 and they meet in the middle. With rate 2, t = 0.25 gives 0.5 *
    // 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    case EaseKind::RateInOut: t *= 2; return t < 1 ? 0.5f * std::pow(t, param) : 1 - 0.5f * std::pow(2 - t, param);
    case EaseKind::QuadraticIn: return t * t;
    case EaseKind::QuadraticOut: return 1 - (1 - t) * (1 - t);
    case EaseKind::QuadraticInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case EaseKind::CubicIn: return t * t * t;
    case EaseKind::CubicOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case EaseKind::CubicInOut: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseKind::SineOut: return std::sin(t * kPi / 2);
    case EaseKind::SineInOut: return 0.5f * (1 - std::cos(t * kPi));
    case EaseKind::ExponentialIn: return std::pow(2.0f, 10 * (t - 1));
    case EaseKind::ExponentialOut: return 1 - std::pow(2.0f, -10 * t);
    case EaseKind::ExponentialInOut:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 10 * (2 * t - 1)) : 1 - 0.5f * std::pow(2.0f, -10 * (2 * t - 1));
    // Negative until t is about 0.63: at t = 0.5 it is 0.25 * (1.35 - 1.70), about -0.09, so the
    // motion first backs away from its goal.
    case EaseKind::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case EaseKind::BackOut: t -= 1; return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case EaseKind::BackInOut: {
        const float s = kBackOvershoot * 1.525f;
        t *= 2;
        if (t < 1) return 0.5f * t * t * ((s + 1) * t - s);
        t -= 2;
        return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    // A period of 0 or less cannot be divided by, so the elastic kinds fall back to linear
    // progress.
    case EaseKind::ElasticIn: return param > 0 ? elasticIn(t, param) : t;
    case EaseKind::ElasticOut: return param > 0 ? elasticOut(t, param) : t;
    case EaseKind::ElasticInOut:
        if (param <= 0) return t;
        return t < 0.5f ? 0.5f * elasticIn(2 * t, param) : 0.5f * elasticOut(2 * t - 1, param) + 0.5f;
    // The in form is the out form turned around both axes, 1 - f(1 - t).
    case EaseKind::BounceIn: return 1 - bounceOut(1 - t);
    case EaseKind::BounceOut: return bounceOut(t);
    case EaseKind::BounceInOut:
        return t < 0.5f ? 0.5f * (1 - bounceOut(1 - 2 * t)) : 0.5f * bounceOut(2 * t - 1) + 0.5f;
    }
    return t;
}

const char* ActionEase::kindName(EaseKind kind) {
    switch (kind) {
    case EaseKind::RateIn: return "EaseIn";
    case EaseKind::RateOut: return "EaseOut";
    case EaseKind::RateInOut: return "EaseInOut";
    case EaseKind::QuadraticIn: return "EaseQuadraticActionIn";
    case EaseKind::QuadraticOut: return "EaseQuadraticActionOut";
    case EaseKind::QuadraticInOut: return "EaseQuadraticActionInOut";
    case EaseKind::CubicIn: return "EaseCubicActionIn";
    case EaseKind::CubicOut: return "EaseCubicActionOut";
    case EaseKind::CubicInOut: return "EaseCubicActionInOut";
    case EaseKind::SineIn: return "EaseSineIn";
    case EaseKind::SineOut: return "EaseSineOut";
    case EaseKind::SineInOut: return "EaseSineInOut";
    case EaseKind::ExponentialIn: return "EaseExponentialIn";
    case EaseKind::ExponentialOut: return "EaseExponentialOut";
    case EaseKind::ExponentialInOut: return "EaseExponentialInOut";
    case EaseKind::BackIn: return "EaseBackIn";
    case EaseKind::BackOut: return "EaseBackOut";
    case EaseKind::BackInOut: return "EaseBackInOut";
    case EaseKind::ElasticIn: return "EaseElasticIn";
    case EaseKind::ElasticOut: return "EaseElasticOut";
    case EaseKind::ElasticInOut: return "EaseElasticInOut";
    case EaseKind::BounceIn: return "EaseBounceIn";
    case EaseKind::BounceOut: return "EaseBounceOut";
    case EaseKind::BounceInOut: return "EaseBounceInOut";
    }
    return "ActionEase";
}

ActionEase::~ActionEase() {
    // Null when initWithAction refused its argument, as when create deletes the object it just
    // made.
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action, float param) {
    if (!action) return false;
    // Retained before the old one is released, so passing the current inner action again cannot
    // destroy it.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    param_ = param;
    // The duration is copied here; a later setDuration on the inner action does not change the
    // ease.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

// The eased value can leave [0, 1] with the back and elastic curves, so the inner update has to
// accept such progress.
void ActionEase::update(float t) { inner_->update(ease(t)); }

void ActionEase::stop() {
    // The flag passes on one stop for each start: a stop before any start, or a second one in a
    // row, does not reach the inner action.
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

} // namespace eng
