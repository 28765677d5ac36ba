#pragma once
// A one-line text field on a nine-slice background. A tap (finger down and up inside) on an
// enabled box attaches it to the soft keyboard (IMEDispatcher): the delegate hears
// editBoxEditingDidBegin. Typed text goes in up to the maximum length (in characters; 0 or less:
// no limit) and each change sends editBoxTextChanged with the whole text; the delete key removes
// the last character. The return key ("\n" from the keyboard) ends the editing:
// editBoxEditingDidEnd, then editBoxReturn. Detaching for another reason (another field takes the
// keyboard, closeKeyboard, the box leaves the scene) sends editBoxEditingDidEnd only.
//
// setText from code does not send editBoxTextChanged, so a delegate may write a filtered text back
// from inside that notice. The input mode and flag are kept as the platform's numbers; of them
// only the password flag changes what the box shows (one "●" per character).
#include <string>

#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/Widget.h"

namespace eng {
class Label;
class Scale9Sprite;
} // namespace eng

namespace eng::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

class EditBox : public Widget, public IMEDelegate {
public:
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };
    // The platform's keyboard kinds; any other number is passed on as it is.
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5,
    };
    // No flag set.
    static constexpr int kNoInputFlag = -1;
    static constexpr const char* kPasswordDot = "\u25CF";

    // Null when the background picture is missing in strict picture mode.
    static EditBox* create(const Size& size, const std::string& background,
                           TextureResType type = TextureResType::LOCAL);
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // --- text ----------------------------------------------------------------------------------
    // Cut to the maximum length; no "changed" notice.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // 0 or less: no limit. A shorter limit does not cut a text that is already there.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }

    // --- looks ---------------------------------------------------------------------------------
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color);
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }
    Scale9Sprite* getBackground() const { return background_; }
    // The label that shows the text (dots for a password) and the placeholder's label.
    Label* getTextLabel() const { return textLabel_; }
    Label* getPlaceholderLabel() const { return placeholderLabel_; }

    // --- keyboard ------------------------------------------------------------------------------
    void setInputMode(int mode) { inputMode_ = mode; }
    void setInputMode(InputMode mode) { inputMode_ = static_cast<int>(mode); }
    int getInputMode() const { return inputMode_; }
    void setInputFlag(int flag);
    void setInputFlag(InputFlag flag) { setInputFlag(static_cast<int>(flag)); }
    int getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Attaches the box to the keyboard as a tap does (nothing while disabled).
    void openKeyboard();
    // Detaches it.
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // --- IME delegate --------------------------------------------------------------------------
    bool canAttachWithIME() override { return enabled_; }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    std::string getContentText() override { return text_; }

    void onExit() override;

    const char* typeName() const override { return "EditBox"; }
    std::string describe() const override;

protected:
    void releaseUpEvent() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return nullptr; }

private:
    void refreshLabels();
    void notifyChanged();

    Scale9Sprite* background_ = nullptr; // a child
    Label* textLabel_ = nullptr;         // a child
    Label* placeholderLabel_ = nullptr;  // a child
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 20;
    Color3B fontColor_ = Color3B::WHITE;
    std::string placeholderFontName_ = "Helvetica";
    float placeholderFontSize_ = 20;
    Color3B placeholderColor_ = Color3B::GRAY;
    int inputMode_ = static_cast<int>(InputMode::SINGLE_LINE);
    int inputFlag_ = kNoInputFlag;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

} // namespace eng::ui
