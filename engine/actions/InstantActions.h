#pragma once
// Actions that happen at once: CallFunc, CallFuncN, Show, Hide, ToggleVisibility, RemoveSelf,
// Place. Inside a sequence each runs exactly once, when the sequence reaches it.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    bool initWithFunction(std::function<void()> func);
    void update(float t) override;
    CallFunc* clone() const override;
    // The same call: in a reversed sequence it happens at the mirrored moment.
    CallFunc* reverse() const override;
    const char* typeName() const override { return "CallFunc"; }

private:
    std::function<void()> func_;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    bool initWithFunction(std::function<void(Node*)> func);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    const char* typeName() const override { return "CallFuncN"; }

private:
    std::function<void(Node*)> func_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
    const char* typeName() const override { return "Show"; }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    const char* typeName() const override { return "Hide"; }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    const char* typeName() const override { return "ToggleVisibility"; }
};

// Removes the target from its parent, by default with cleanup (its actions and timers stop, and
// so does the rest of the sequence that removed it).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    const char* typeName() const override { return "RemoveSelf"; }

private:
    bool cleanup_ = true;
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    const char* typeName() const override { return "Place"; }

private:
    Vec2 position_;
};

} // namespace eng
