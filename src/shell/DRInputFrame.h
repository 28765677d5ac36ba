#pragma once
// The text-entry field that panels place inside their own artwork: single- or multi-line text
// drawn with system-font labels clipped to the field's box, a blinking cursor, a grey placeholder,
// "●" dots for passwords, a byte limit, line wrapping on UTF-8 character boundaries in multi-line
// mode, and a lift of the whole scene above the soft keyboard. The field attaches to the input
// method when it is touched; its owner may veto every insertion, deletion, attach and detach
// through DRInputDelegate.
//
// Layout inside the container (every label and the cursor hang from their top edge): line k at
// y = -(text size * k) - 13, the placeholder and the password dots at y = -13; the container starts
// at the top of the text area and scrolls up as lines are added below it.
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/IMEDispatcher.h"

namespace eng {
class ClippingNode;
class Event;
class Touch;
}

class DRInputFrame;

enum DRInputFrameType : int {
    DRInputFrameType_SingleLine = 0,
    DRInputFrameType_MultiLine = 1,
};

// The soft keyboard the owner wants; the field keeps it for the owner and does not act on it.
enum eKeyBoardType : int {
    eKeyBoardType_Default = 0,
    eKeyBoardType_Alternate = 1,
};

// What the owner of a field may refuse. Every answer is yes unless overridden.
class DRInputDelegate {
public:
    virtual bool onTextInserted(DRInputFrame* frame, const char* text, int length) {
        (void)frame, (void)text, (void)length;
        return true;
    }
    virtual bool onDeleted(DRInputFrame* frame) {
        (void)frame;
        return true;
    }
    virtual bool attachWithIME(DRInputFrame* frame, eng::Touch* touch) {
        (void)frame, (void)touch;
        return true;
    }
    virtual bool detachWithIME(DRInputFrame* frame, eng::Touch* touch) {
        (void)frame, (void)touch;
        return true;
    }

protected:
    ~DRInputDelegate() = default;
};

class DRInputFrame : public eng::Sprite, public eng::ui::IMEDelegate {
public:
    static constexpr int kDefaultMaxCharSize = 9999999;
    static constexpr const char* kPasswordDot = "●";

    static DRInputFrame* createWithPlaceHolder(const char* placeHolder, float fontSize, const eng::Size& size,
                                               eng::TextHAlignment alignment, DRInputFrameType frameType,
                                               eKeyBoardType keyboardType);
    virtual bool initWithPlaceHolder(const char* placeHolder, float fontSize, const eng::Size& size,
                                     eng::TextHAlignment alignment, DRInputFrameType frameType,
                                     eKeyBoardType keyboardType);
    ~DRInputFrame() override;

    // --- accessors ---------------------------------------------------------------------------
    virtual int getTouchPriority() const { return touchPriority_; }
    // While the field is on the stage its listener moves to this fixed priority.
    virtual void setTouchPriority(int priority);
    virtual DRInputDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(DRInputDelegate* delegate) { delegate_ = delegate; }
    virtual eKeyBoardType getKeyboardType() const { return keyboardType_; }
    virtual void setKeyboardType(eKeyBoardType type) { keyboardType_ = type; }
    // A disabled field takes no touches and the input method may neither attach nor detach it.
    virtual bool getEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual eng::Label* getPlaceHolderLabel() const { return placeHolderLabel_; }
    virtual void setPlaceHolderLabel(eng::Label* label) { placeHolderLabel_ = label; }
    virtual const eng::Rect& getTextRect() const { return textRect_; }
    virtual eng::Sprite* getCursor() const { return cursor_; }
    virtual void setCursor(eng::Sprite* cursor) { cursor_ = cursor; }
    // The limit of the text in bytes.
    virtual int getMaxCharSize() const { return maxCharSize_; }
    virtual void setMaxCharSize(int bytes) { maxCharSize_ = bytes; }

    // --- text --------------------------------------------------------------------------------
    // The text of all lines, white space trimmed at both ends: what the owner reads.
    std::string getLabelText() const;
    // Replace the whole text; setText asks the delegate, setTextWithoutDel does not.
    virtual void setText(const char* text);
    virtual void setTextWithoutDel(const char* text);
    // Typed text, asked of the delegate first.
    virtual void insertText(const char* text, int length);
    virtual void insertTextWithoutDel(const char* text, int length);
    // The delete key, asked of the delegate first: the last character, or an empty last line.
    void deleteBackward() override;
    virtual void deleteBackwardWithoutDel();

    // --- looks -------------------------------------------------------------------------------
    // The text area moves and the current text is laid out in it again.
    virtual void setTextRect(const eng::Rect& rect);
    virtual void setTextAlignment(eng::TextHAlignment alignment);
    virtual void setTextColor(const eng::Color3B& color);
    virtual void setTextSize(float size);
    virtual void setPlaceHolder(const char* text);
    virtual void setPlaceHolderColor(const eng::Color3B& color);
    void setPlaceHolderFontSize(float size);
    void setIsPsw(bool on);
    void setIsHideText(bool on);
    void setCursorVisible(bool visible);
    void isShowCursor(bool show) { showCursor_ = show; }
    void addLine(const char* text);

    // --- the input method --------------------------------------------------------------------
    bool attachWithIME() override;
    bool detachWithIME() override;
    // Closes the keyboard from the owner's own buttons, whatever the input method answers.
    void forceCloseKeyBoard();
    virtual bool attachWithIMEByTouch(eng::Touch* touch);
    virtual bool detachWithIMEByTouch(eng::Touch* touch);
    bool canAttachWithIME() override { return enabled_; }
    bool canDetachWithIME() override { return enabled_; }
    void insertText(const char* text, size_t length) override;
    void keyboardWillShow(const eng::ui::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(const eng::ui::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(const eng::ui::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(const eng::ui::IMEKeyboardNotificationInfo& info) override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onEnter() override;
    void onExit() override;

    // --- for the owner and tests ------------------------------------------------------------
    bool isAttached() const { return attached_; }
    bool getIsPsw() const { return isPsw_; }
    bool getIsHideText() const { return isHideText_; }
    size_t getLineCount() const { return lineTexts_.size(); }
    // The stored text of line i ("" past the end).
    std::string getLineText(size_t i) const { return i < lineTexts_.size() ? lineTexts_[i] : std::string(); }
    eng::Label* getLineLabel(size_t i) const { return i < lineLabels_.size() ? lineLabels_.at(i) : nullptr; }
    eng::Label* getPasswordLabel() const { return pswLabel_; }
    eng::Node* getContainer() const { return container_; }
    eng::ClippingNode* getClippingNode() const { return clip_; }
    eng::EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }

    const char* typeName() const override { return "DRInputFrame"; }

protected:
    DRInputFrame() = default;

    // One step of an insertion: the piece that fits on the current line, then what follows it.
    struct Pending {
        bool newLine;     // start a new line
        std::string text; // or insert this
    };
    std::vector<Pending> insertPiece(const std::string& input);
    // The anchor x of the alignment (0, 0.5, 1) and the x where a line starts.
    float anchorX() const;
    float lineStartX() const;
    float labelWidth(const eng::Label* label) const { return label->getContentSize().width; }
    eng::Label* makeLabel(const std::string& text, float size) const;
    void showPasswordDots();
    void setStencil(const eng::Size& size);
    void resetContainer();
    void makeListener(bool fixedPriority);

    int touchPriority_ = -1;
    DRInputDelegate* delegate_ = nullptr;
    eKeyBoardType keyboardType_ = eKeyBoardType_Default;
    bool enabled_ = false;
    eng::Label* placeHolderLabel_ = nullptr;
    eng::TextHAlignment alignment_ = eng::TextHAlignment::LEFT;
    eng::Color3B textColor_{255, 255, 255};
    DRInputFrameType frameType_ = DRInputFrameType_SingleLine;
    std::string placeHolder_;
    eng::ClippingNode* clip_ = nullptr;
    eng::Rect textRect_;
    bool attached_ = false;
    std::vector<std::string> lineTexts_;
    eng::Vector<eng::Label*> lineLabels_;
    float textSize_ = 0;
    eng::Node* container_ = nullptr;
    bool isPsw_ = false;
    bool isHideText_ = false;
    eng::Label* pswLabel_ = nullptr;
    bool showCursor_ = true;
    eng::Sprite* cursor_ = nullptr;
    int maxCharSize_ = kDefaultMaxCharSize;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
