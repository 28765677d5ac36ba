/*
 * Drives a timer's percentage in a straight line over the action's duration. Starting an action
 * looks up the timer behind the target, and each update then sets a blend of the start and end
 * values; a target of another type leaves the timer null and updates do nothing.
 */
#include "engine/graphics/ProgressActions.h"

#include "engine/graphics/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration, percent);
    a->autorelease();
    return a;
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    ActionInterval::initWithDuration(duration);
    to_ = percent;
    return true;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    // Read at each start, so a rerun begins from the percentage shown at that moment.
    from_ = timer_ ? timer_->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    // From 20 to 80, t = 0.25 sets 35.
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

// The start value is not copied, since the clone reads its own when started.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration, fromPercent, toPercent);
    a->autorelease();
    return a;
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    ActionInterval::initWithDuration(duration);
    from_ = fromPercent;
    to_ = toPercent;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

} // namespace eng
