#pragma once
// Actions on a ProgressTimer's percentage (any other target is left alone).
#include "engine/actions/Action.h"

namespace eng {

class ProgressTimer;

// From the percentage the timer has when the action starts to `percent`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;
    const char* typeName() const override { return "ProgressTo"; }

private:
    ProgressTimer* timer_ = nullptr;
    float to_ = 0;
    float from_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool initWithDuration(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    const char* typeName() const override { return "ProgressFromTo"; }

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_ = 0;
};

} // namespace eng
