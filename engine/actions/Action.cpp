#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d < 0 ? 0 : d;
    elapsed_ = 0;
    started_ = false;
    return true;
}

bool ActionInterval::isDone() const { return started_ && elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    started_ = false;
}

void ActionInterval::step(float dt) {
    started_ = true;
    elapsed_ += dt < 0 ? 0 : dt;
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    update(std::max(0.0f, t));
}

float ActionInterval::getOvershoot() const { return std::max(0.0f, elapsed_ - duration_); }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
    done_ = true;
}

} // namespace eng
