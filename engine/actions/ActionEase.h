/*
 * Splits an easing into a shared runner and a compile-time choice of curve. ActionEase holds the
 * inner action and forwards start, progress and stop to it, asking the virtual ease for the value
 * to forward; EaseCurve answers with the static curve function for its kind. Objects come from
 * create, which returns them autoreleased and holding a reference to the inner action. Cloning and
 * reversing build a new ease around a new inner action, with the same parameter.
 */
#pragma once
// Easings: an ActionEase runs its inner action over the same duration with the progress passed
// through a curve. EaseIn/EaseOut/EaseInOut take a rate (t^rate); the elastic ones take a period
// (0.3 by default); back and elastic curves overshoot below 0 and above 1 on the way.
//
//   EaseSineOut::create(MoveTo::create(0.5f, p))
//
// reverse() runs the inner action's reverse with the mirrored curve (in <-> out).
#include "engine/actions/Action.h"

namespace eng {

// A new kind needs a case in curve and kindName, and one in mirrored if it has an in or out
// partner. Where a case is absent, the fallbacks give linear progress, the name "ActionEase" and
// the kind itself.
enum class EaseKind {
    RateIn,
    RateOut,
    RateInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    // Returns false for a null action and leaves the ease as it was. The param is stored
    // unchecked; curve deals with zero and negative values where they matter.
    bool initWithAction(ActionInterval* action, float param);

    // The eased progress for t in [0, 1]; 0 and 1 map exactly to 0 and 1.
    virtual float ease(float t) const = 0;
    static float curve(EaseKind kind, float t, float param);
    static const char* kindName(EaseKind kind);
    // Has to stay constexpr, because EaseCurve::reverse uses the result as a template argument.
    static constexpr EaseKind mirrored(EaseKind kind) {
        switch (kind) {
        case EaseKind::RateIn: return EaseKind::RateOut;
        case EaseKind::RateOut: return EaseKind::RateIn;
        case EaseKind::QuadraticIn: return EaseKind::QuadraticOut;
        case EaseKind::QuadraticOut: return EaseKind::QuadraticIn;
        case EaseKind::CubicIn: return EaseKind::CubicOut;
        case EaseKind::CubicOut: return EaseKind::CubicIn;
        case EaseKind::SineIn: return EaseKind::SineOut;
        case EaseKind::SineOut: return EaseKind::SineIn;
        case EaseKind::ExponentialIn: return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut: return EaseKind::ExponentialIn;
        case EaseKind::BackIn: return EaseKind::BackOut;
        case EaseKind::BackOut: return EaseKind::BackIn;
        case EaseKind::ElasticIn: return EaseKind::ElasticOut;
        case EaseKind::ElasticOut: return EaseKind::ElasticIn;
        case EaseKind::BounceIn: return EaseKind::BounceOut;
        case EaseKind::BounceOut: return EaseKind::BounceIn;
        default: return kind; // the in-out curves are their own mirror
        }
    }

    // The ease keeps its own reference; a caller that needs the action for longer than the ease
    // lives must retain it.
    ActionInterval* getInnerAction() const { return inner_; }
    // Overrides the plain false of ActionInterval, since the wrapped action may call out. The
    // action manager counts this answer when the action is added and again when it is released, so
    // it must not change in between; do not swap the inner action of a running ease.
    bool mayRemoveTarget() const override { return !inner_ || inner_->mayRemoveTarget(); }
    // The rate of EaseIn/EaseOut/EaseInOut, the period of the elastic easings.
    float getParam() const { return param_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    // Retained by initWithAction and released in the destructor.
    ActionInterval* inner_ = nullptr;
    float param_ = 0;
    // Set by startWithTarget and cleared by stop.
    bool innerRunning_ = false;
};

// With the kind as a template argument, each easing is a type of its own and stores no kind.
template <EaseKind K>
class EaseCurve final : public ActionEase {
public:
    // Kinds that take no parameter also get 2 and ignore it. For the elastic ones, 0.3 means one
    // swing takes 0.3 of the duration.
    static constexpr float defaultParam() {
        return (K == EaseKind::ElasticIn || K == EaseKind::ElasticOut || K == EaseKind::ElasticInOut) ? 0.3f : 2.0f;
    }
    // Null without an inner action.
    static EaseCurve* create(ActionInterval* action, float param = defaultParam()) {
        auto* e = new EaseCurve();
        if (!e->initWithAction(action, param)) {
            // Deleted directly, as it has not been handed to autorelease yet.
            delete e;
            return nullptr;
        }
        e->autorelease();
        return e;
    }
    float ease(float t) const override { return curve(K, t, param_); }
    // The inner action is cloned too, so the copy shares no target or progress with this one.
    EaseCurve* clone() const override { return create(inner_->clone(), param_); }
    // Returns the base type because the result is usually another class: an EaseBackIn gives an
    // EaseBackOut, while an EaseBackInOut gives its own type. Null when the inner action has no
    // reverse.
    ActionEase* reverse() const override {
        ActionInterval* r = inner_->reverse();
        return r ? EaseCurve<mirrored(K)>::create(r, param_) : nullptr;
    }
    const char* typeName() const override { return kindName(K); }
};

using EaseIn = EaseCurve<EaseKind::RateIn>;
using EaseOut = EaseCurve<EaseKind::RateOut>;
using EaseInOut = EaseCurve<EaseKind::RateInOut>;
using EaseQuadraticActionIn = EaseCurve<EaseKind::QuadraticIn>;
using EaseQuadraticActionOut = EaseCurve<EaseKind::QuadraticOut>;
using EaseQuadraticActionInOut = EaseCurve<EaseKind::QuadraticInOut>;
using EaseCubicActionIn = EaseCurve<EaseKind::CubicIn>;
using EaseCubicActionOut = EaseCurve<EaseKind::CubicOut>;
using EaseCubicActionInOut = EaseCurve<EaseKind::CubicInOut>;
using EaseSineIn = EaseCurve<EaseKind::SineIn>;
using EaseSineOut = EaseCurve<EaseKind::SineOut>;
using EaseSineInOut = EaseCurve<EaseKind::SineInOut>;
using EaseExponentialIn = EaseCurve<EaseKind::ExponentialIn>;
using EaseExponentialOut = EaseCurve<EaseKind::ExponentialOut>;
using EaseExponentialInOut = EaseCurve<EaseKind::ExponentialInOut>;
using EaseBackIn = EaseCurve<EaseKind::BackIn>;
using EaseBackOut = EaseCurve<EaseKind::BackOut>;
using EaseBackInOut = EaseCurve<EaseKind::BackInOut>;
using EaseElasticIn = EaseCurve<EaseKind::ElasticIn>;
using EaseElasticOut = EaseCurve<EaseKind::ElasticOut>;
using EaseElasticInOut = EaseCurve<EaseKind::ElasticInOut>;
using EaseBounceIn = EaseCurve<EaseKind::BounceIn>;
using EaseBounceOut = EaseCurve<EaseKind::BounceOut>;
using EaseBounceInOut = EaseCurve<EaseKind::BounceInOut>;

} // namespace eng
