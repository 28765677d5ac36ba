#pragma once
// Actions made of other actions: DelayTime, Sequence, Spawn, Repeat, RepeatForever.
//
// Stepped by real time, a container hands each child the time the previous one did not use
// (its overshoot), so that a repeat of short steps inside one long frame completes every step,
// and a callback that falls on a frame boundary runs in the frame that reaches it. Under an
// easing the container is driven by update(t) instead: the progress is mapped onto its children
// and every instant child still runs exactly once.
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"

namespace eng {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    const char* typeName() const override { return "DelayTime"; }
};

// Runs its actions one after the other.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return createFromList({first, rest...});
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    bool isDone() const final { return done_; }
    void startWithTarget(Node* target) override;
    bool step(float dt) override;
    void update(float t) override;
    void stop() override;
    float getOvershoot() const override { return done_ ? overshoot_ : 0; }
    Sequence* clone() const override;
    // Null when one of the actions has no reverse.
    Sequence* reverse() const override;
    const char* typeName() const override { return "Sequence"; }

    const Vector<FiniteTimeAction*>& getActions() const { return actions_; }
    bool mayRemoveTarget() const override {
        for (FiniteTimeAction* a : actions_)
            if (a->mayRemoveTarget()) return true;
        return false;
    }

private:
    static Sequence* createFromList(std::initializer_list<FiniteTimeAction*> list);
    // Sets the times and the current action once actions_ holds the list.
    bool initFromActions();
    void startCurrent();
    void finishCurrent();
    // Makes `index` the current action.
    void setCurrent(size_t index);

    // The state every step reads comes first, beside the base's, and the current action is held
    // directly: a step then touches the sequence and that action only, not the list.
    FiniteTimeAction* currentAction_ = nullptr; // actions_[current_], null past the end
    size_t current_ = 0;
    size_t count_ = 0; // actions_.size()
    bool currentStarted_ = false;
    bool done_ = false;
    float overshoot_ = 0;
    Vector<FiniteTimeAction*> actions_;
    std::vector<float> starts_; // start time of each action within the sequence
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, nullptr): the list ends at the first null.
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return createFromList({first, rest...});
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    bool isDone() const final { return done_; }
    void startWithTarget(Node* target) override;
    bool step(float dt) override;
    void update(float t) override;
    void stop() override;
    float getOvershoot() const override { return done_ ? overshoot_ : 0; }
    Spawn* clone() const override;
    Spawn* reverse() const override;
    const char* typeName() const override { return "Spawn"; }

    const Vector<FiniteTimeAction*>& getActions() const { return actions_; }
    bool mayRemoveTarget() const override {
        for (FiniteTimeAction* a : actions_)
            if (a->mayRemoveTarget()) return true;
        return false;
    }

private:
    static Spawn* createFromList(std::initializer_list<FiniteTimeAction*> list);
    void finish(size_t i);

    Vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
    bool done_ = false;
    float overshoot_ = 0;
};

// Runs the same inner action `times` times, restarting it on the target each time.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    bool isDone() const final { return done_; }
    void startWithTarget(Node* target) override;
    bool step(float dt) override;
    void update(float t) override;
    void stop() override;
    float getOvershoot() const override { return done_ ? overshoot_ : 0; }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    const char* typeName() const override { return "Repeat"; }

    FiniteTimeAction* getInnerAction() const { return inner_; }
    bool mayRemoveTarget() const override { return !inner_ || inner_->mayRemoveTarget(); }
    unsigned getTimes() const { return times_; }
    // Completed runs of the inner action since the start.
    unsigned getCompletedRuns() const { return completed_; }

private:
    // Ends the current run; false when that was the last one.
    bool finishRun();

    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
    bool done_ = false;
    float overshoot_ = 0;
};

// Runs the same inner action again and again; it never finishes. An inner action that takes no
// time runs once per step.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    bool isDone() const final { return false; }
    void startWithTarget(Node* target) override;
    bool step(float dt) override;
    void update(float) override {}
    void stop() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    const char* typeName() const override { return "RepeatForever"; }

    ActionInterval* getInnerAction() const { return inner_; }
    bool mayRemoveTarget() const override { return !inner_ || inner_->mayRemoveTarget(); }

private:
    ActionInterval* inner_ = nullptr;
    bool innerRunning_ = false;
};

} // namespace eng
