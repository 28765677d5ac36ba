#pragma once
// Actions change a node over time. `step(dt)` advances by real time; `update(t)` receives the
// progress from 0 to 1. Game code subclasses ActionInterval and overrides update (and
// startWithTarget / clone / reverse) for its own motions.
//
// clone() and reverse() return new autoreleased actions, like every create function.
#include "engine/base/Ref.h"

namespace eng {

class Node;

constexpr int ACTION_TAG_INVALID = -1;

class Action : public Ref {
public:
    virtual Action* clone() const = 0;
    // A new action that undoes this one; null when the action has no reverse.
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes; the target is cleared.
    virtual void stop();
    // Advances by `dt` of real time and answers whether the action is now done, as isDone() then
    // would: whoever steps an action learns its end from the step, without asking again.
    virtual bool step(float dt) = 0;
    virtual void update(float t);

    // Whether a step may remove or destroy the target (a callback, a removal, a container holding
    // one). The action manager keeps the target alive through the steps of such actions only.
    virtual bool mayRemoveTarget() const { return true; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    unsigned getFlags() const { return flags_; }
    void setFlags(unsigned flags) { flags_ = flags; }
    // Short type name for node-tree dumps.
    virtual const char* typeName() const { return "Action"; }

protected:
    Action() = default;
    // True while the action manager is stepping an action that was removed, or whose target was
    // paused or left the scene, during this very step. Containers stop handing time to their
    // children then, so nothing of a stopped action runs after the call that stopped it.
    static bool stepInterrupted();

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = ACTION_TAG_INVALID;
    unsigned flags_ = 0;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

    // Time of the last step that the action did not use because it finished earlier in that step
    // (never negative). Containers such as sequences and repeats hand it on to the next action,
    // so that many short actions inside one frame still complete in the right number.
    virtual float getOvershoot() const { return 0; }

    // Float frame steps add up with rounding: an action this close to its end counts as finished.
    static float timeSlack(float duration) { return duration > 0.1f ? duration * 1e-5f : 1e-6f; }

protected:
    float duration_ = 0;
};

// An action that runs over `duration` seconds. The first step counts its whole dt, so no frame
// time is lost; `update` receives elapsed / duration clamped to [0, 1]. A zero duration completes
// on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    bool isDone() const override;
    bool step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    float getElapsed() const { return elapsed_; }
    const char* typeName() const override { return "ActionInterval"; }
    // A motion only changes its target; containers and shows that call out say so.
    bool mayRemoveTarget() const override { return false; }

    // elapsed - duration once finished (never negative).
    float getOvershoot() const override;

protected:
    float elapsed_ = 0;
    bool started_ = false;
};

// An action that happens at once: its first step calls update(1) and it is done. It uses no
// time: its overshoot is the whole dt of that step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    bool step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
    const char* typeName() const override { return "ActionInstant"; }
    float getOvershoot() const override { return done_ ? carried_ : 0; }

protected:
    bool done_ = false;
    float carried_ = 0;
};

} // namespace eng
