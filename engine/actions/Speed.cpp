/*
 * Forwards start, step, stop and the done test to an inner action it retains, scaling only the
 * time passed to step(). The innerRunning_ flag pairs each inner stop() with an earlier start.
 */
#include "engine/actions/Speed.h"

namespace eng {

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* s = new Speed();
    if (!s->initWithAction(action, speed)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) return false;
    // Retaining before releasing keeps the action alive when the same one is passed again.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed::~Speed() {
    if (inner_) inner_->release();
}

void Speed::setInnerAction(ActionInterval* action) {
    if (!action || action == inner_) return;
    action->retain();
    // The old action is stopped while still retained, and only if it was started.
    if (innerRunning_) inner_->stop();
    inner_->release();
    inner_ = action;
    if (target_) {
        inner_->startWithTarget(target_);
        innerRunning_ = true;
    }
}

bool Speed::isDone() const { return inner_->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

bool Speed::step(float dt) { return inner_->step(speed_ > 0 ? dt * speed_ : 0); }

void Speed::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    Action::stop();
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    // Null when the inner action has no reverse, as with MoveTo.
    ActionInterval* r = inner_->reverse();
    return r ? create(r, speed_) : nullptr;
}

} // namespace eng
