#pragma once
// The soft keyboard. Text fields are IME delegates: a delegate registers itself with the dispatcher
// when it is made and leaves when it is destroyed. One delegate at a time is attached; typed text
// and the delete key go to it alone. Keyboard show/hide notices go to every registered delegate, in
// the order they were made, so a field can move the screen out of the keyboard's way.
//
// The platform (or a test) plays the keyboard: typeText, pressDelete, pressReturn (a "\n" typed),
// and showKeyboard/hideKeyboard with the keyboard's frames. The application asks for the keyboard
// with setKeyboardState; a host that has a real soft keyboard opens or closes it on that wish.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng::ui {

// Where the keyboard is before and after its animation, in screen points, and how long it takes.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks the dispatcher to attach (detach) this delegate; true when it is attached (detached)
    // afterwards.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // Whether the delegate may be attached or detached now. A delegate that does not allow
    // detaching keeps the keyboard: attaching another one fails.
    virtual bool canAttachWithIME() { return false; }
    virtual bool canDetachWithIME() { return false; }
    // Called after the dispatcher attached (detached) the delegate.
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}

    // Typed text (UTF-8, not terminated) and the delete key, for the attached delegate only.
    virtual void insertText(const char* text, size_t length) {
        (void)text;
        (void)length;
    }
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return {}; }

    virtual void keyboardWillShow(const IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(const IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(const IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(const IMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;
};

class IMEDispatcher {
public:
    // Lives for the whole run, so delegates may outlive any engine reset. The director's reset
    // drops the attachment and the keyboard state without calling anyone.
    static IMEDispatcher* getInstance();

    // Attaching asks the new delegate (canAttachWithIME) and the attached one (canDetachWithIME);
    // then the old one gets didDetachWithIME and the new one didAttachWithIME. Attaching the
    // attached delegate again changes nothing and succeeds.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return attached_; }
    bool isAnyDelegateAttached() const { return attached_ != nullptr; }
    size_t getDelegateCount() const { return delegates_.size(); }

    // --- from the keyboard ---------------------------------------------------------------------
    // Nothing happens without an attached delegate or with empty text.
    void dispatchInsertText(const char* text, size_t length);
    void dispatchDeleteBackward();
    // The attached delegate's text ("" without one).
    std::string getContentText();
    void dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(const IMEKeyboardNotificationInfo& info);

    // The keyboard as a host or a test drives it.
    void typeText(const std::string& text) { dispatchInsertText(text.data(), text.size()); }
    void pressDelete() { dispatchDeleteBackward(); }
    // The return key arrives as a typed "\n".
    void pressReturn() { dispatchInsertText("\n", 1); }
    // Will-show then did-show (will-hide then did-hide).
    void showKeyboard(const IMEKeyboardNotificationInfo& info);
    void hideKeyboard(const IMEKeyboardNotificationInfo& info);
    // Between a did-show and the next did-hide.
    bool isKeyboardShown() const { return shown_; }

    // --- from the application ------------------------------------------------------------------
    // Whether the application wants the soft keyboard open.
    void setKeyboardState(bool open) { keyboardWanted_ = open; }
    bool getKeyboardState() const { return keyboardWanted_; }

private:
    friend class IMEDelegate;
    IMEDispatcher() = default;
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool isRegistered(const IMEDelegate* delegate) const;
    void reset();
    template <typename F>
    void notifyAll(F&& notify);

    std::vector<IMEDelegate*> delegates_;
    IMEDelegate* attached_ = nullptr;
    bool shown_ = false;
    bool keyboardWanted_ = false;
};

} // namespace eng::ui
