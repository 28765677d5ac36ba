/*
 * Carries out one-shot effects: each update() ignores the progress value and does its whole work
 * in a single call. The create() functions return autoreleased actions, so a caller that wants to
 * keep one must retain it. The stored function, flag or position is all that clone() passes to the
 * new action. The actions that change a node do nothing while there is no target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

// --- CallFunc / CallFuncN ----------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> func) {
    auto* a = new CallFunc();
    a->initWithFunction(std::move(func));
    return autoreleased(a);
}

bool CallFunc::initWithFunction(std::function<void()> func) {
    func_ = std::move(func);
    return true;
}

void CallFunc::update(float) {
    if (!func_) return;
    // A copy: the call may release this action (it stops its own node's actions).
    auto func = func_;
    func();
}

CallFunc* CallFunc::clone() const { return create(func_); }

CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    auto* a = new CallFuncN();
    a->initWithFunction(std::move(func));
    return autoreleased(a);
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> func) {
    func_ = std::move(func);
    return true;
}

// The target is handed over as it stands, null included, so the callback has to cope with that.
// The function is copied first for the same reason as in CallFunc.
void CallFuncN::update(float) {
    if (!func_) return;
    auto func = func_;
    func(target_);
}

CallFuncN* CallFuncN::clone() const { return create(func_); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

// --- visibility --------------------------------------------------------------------------------

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

// The reverse is a plain hide, not a return to the earlier state: a node that was visible before
// the Show ends up hidden.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// A toggle is its own inverse: visible, hidden, visible again after two.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

// --- RemoveSelf / Place ------------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return autoreleased(a);
}

// Removal can drop the last reference to the node and, with cleanup, end this action too, so no
// member should be used after the call.
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->position_ = position;
    return autoreleased(a);
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

} // namespace eng
