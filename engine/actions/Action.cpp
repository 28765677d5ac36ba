#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool Action::stepInterrupted() { return ActionManager::isStepInterrupted(); }

bool ActionInterval::initWithDuration(float d) {
    duration_ = d < 0 ? 0 : d;
    elapsed_ = 0;
    started_ = false;
    return true;
}

bool ActionInterval::isDone() const { return started_ && elapsed_ + timeSlack(duration_) >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    started_ = false;
}

bool ActionInterval::step(float dt) {
    started_ = true;
    elapsed_ += dt < 0 ? 0 : dt;
    // Within the slack of the end counts as the end, so the last update is exactly 1.
    float t = (duration_ <= 0 || elapsed_ + timeSlack(duration_) >= duration_) ? 1.0f : elapsed_ / duration_;
    update(std::max(0.0f, t));
    // Asked after the update, which may have started the action over.
    return isDone();
}

float ActionInterval::getOvershoot() const { return isDone() ? std::max(0.0f, elapsed_ - duration_) : 0.0f; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
    carried_ = 0;
}

bool ActionInstant::step(float dt) {
    carried_ = dt < 0 ? 0 : dt;
    done_ = true;
    update(1);
    return isDone();
}

} // namespace eng
