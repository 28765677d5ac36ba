#pragma once
// Runs an inner action at a changeable speed: every dt is multiplied by the speed before the
// inner action sees it. Speed 0 holds the inner action still; negative speeds count as 0.
#include "engine/actions/Action.h"

namespace eng {

class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_; }
    bool mayRemoveTarget() const override { return !inner_ || inner_->mayRemoveTarget(); }
    // Replaces the inner action; a running one is stopped and the new one started on the target.
    void setInnerAction(ActionInterval* action);

    bool isDone() const final;
    void startWithTarget(Node* target) override;
    bool step(float dt) override;
    void stop() override;
    Speed* clone() const override;
    Speed* reverse() const override;
    const char* typeName() const override { return "Speed"; }

private:
    ActionInterval* inner_ = nullptr;
    float speed_ = 1;
    bool innerRunning_ = false;
};

} // namespace eng
