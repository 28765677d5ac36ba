/*
 * Routes typed text and the delete key to the one attached delegate, and keyboard show/hide
 * notices to every registered one. Delegates enter the list in their constructor and leave it in
 * their destructor, so the raw pointers in it are not owned here. attached_ is null or points to a
 * member of that list: attaching demands registration, and removal clears it. Delegate calls can
 * run application code that changes both, so state is updated before such calls and checked again
 * after them.
 */
#include "engine/ui/IMEDispatcher.h"

#include <algorithm>

#include "engine/base/Director.h"

namespace eng::ui {

// --- IMEDelegate -------------------------------------------------------------------------------

IMEDelegate::IMEDelegate() { IMEDispatcher::getInstance()->addDelegate(this); }

// The derived part is already gone when this runs, so a virtual call would reach only the base
// versions; removal makes none.
IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->getAttachedDelegate() == this; }

// --- IMEDispatcher -----------------------------------------------------------------------------

IMEDispatcher* IMEDispatcher::getInstance() {
    // Never destroyed: delegates that live in static storage may leave after everything else.
    static IMEDispatcher* instance = [] {
        auto* d = new IMEDispatcher();
        // Added once, as the initialiser runs once. The captured pointer stays valid because the
        // instance is never deleted.
        Director::addResetHook([d] { d->reset(); });
        return d;
    }();
    return instance;
}

// The delegate list is kept: delegates register only in their constructor, so a living one dropped
// here could not attach again.
void IMEDispatcher::reset() {
    attached_ = nullptr;
    shown_ = false;
    keyboardWanted_ = false;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (!isRegistered(delegate)) delegates_.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    // A delegate on its way out gets no more calls, not even didDetachWithIME.
    if (attached_ == delegate) attached_ = nullptr;
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool IMEDispatcher::isRegistered(const IMEDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !isRegistered(delegate)) return false;
    if (delegate == attached_) return true;
    if (!delegate->canAttachWithIME()) return false;
    if (attached_) {
        // Both refusals come before any change, so a false here leaves the old delegate attached
        // and unnotified.
        if (!attached_->canDetachWithIME()) return false;
        IMEDelegate* old = attached_;
        // Cleared before the notice, so the old delegate already finds itself detached when
        // didDetachWithIME runs.
        attached_ = nullptr;
        old->didDetachWithIME();
        // The old delegate's notice may have destroyed the new one.
        if (!isRegistered(delegate)) return false;
    }
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate != attached_) return false;
    if (!delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
    if (!attached_ || !text || length == 0) return;
    attached_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

std::string IMEDispatcher::getContentText() { return attached_ ? attached_->getContentText() : std::string(); }

template <typename F>
void IMEDispatcher::notifyAll(F&& notify) {
    // A notice may make or destroy delegates: walk a copy and skip those that left meanwhile.
    std::vector<IMEDelegate*> copy = delegates_;
    // isRegistered compares addresses without following them, so it works for a destroyed
    // delegate. With A, B and C in the copy, if A's notice destroys B, the walk goes on to C.
    // Delegates made during the walk get no notice this round.
    for (IMEDelegate* d : copy)
        if (isRegistered(d)) notify(d);
}

void IMEDispatcher::dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(const IMEKeyboardNotificationInfo& info) {
    // Set before the notices, so a delegate that asks isKeyboardShown inside keyboardDidShow gets
    // true. The will-show and will-hide notices leave the flag alone.
    shown_ = true;
    notifyAll([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(const IMEKeyboardNotificationInfo& info) {
    shown_ = false;
    notifyAll([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

void IMEDispatcher::showKeyboard(const IMEKeyboardNotificationInfo& info) {
    dispatchKeyboardWillShow(info);
    dispatchKeyboardDidShow(info);
}

void IMEDispatcher::hideKeyboard(const IMEKeyboardNotificationInfo& info) {
    dispatchKeyboardWillHide(info);
    dispatchKeyboardDidHide(info);
}

} // namespace eng::ui
