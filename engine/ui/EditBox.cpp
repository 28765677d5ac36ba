/*
 * Shows either the text or the placeholder over a background and edits the text from keyboard
 * events. A tap or openKeyboard() asks to attach to the IME; didAttachWithIME() then marks the box
 * as editing, and keys arrive through insertText() and deleteBackward(). Both change text_,
 * refresh the labels and then tell the delegate, so the delegate sees a box that is up to date.
 * The tap, key and attach handlers hold a RefPtr to the box, because a listener may drop the last
 * other reference to it.
 */
#include "engine/ui/EditBox.h"

#include <cstdio>

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/TextMetrics.h"

namespace eng::ui {

namespace {
constexpr float kTextPadding = 5;

// The first `characters` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t characters) {
    auto glyphs = TextMetrics::decode(text);
    if (glyphs.size() <= characters) return text;
    // The offset is the byte where a character starts, so the cut falls between characters: for
    // "aéb" and a limit of 2, the third character starts at byte 3 and "aé" stays.
    return text.substr(0, glyphs[characters].offset);
}
} // namespace

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
    Scale9Sprite* sprite = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(background)
                                                         : Scale9Sprite::create(background);
    return create(size, sprite);
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    // A null background fails before anything is built. create() then deletes the box, whose
    // destructor leaves the keyboard alone as editing_ is still false.
    if (!background || !Widget::init()) return false;
    background_ = background;
    Node::addChild(background, -1);
    textLabel_ = Label::createWithSystemFont("", fontName_, fontSize_);
    placeholderLabel_ = Label::createWithSystemFont("", placeholderFontName_, placeholderFontSize_);
    for (Label* label : {textLabel_, placeholderLabel_}) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        Node::addChild(label, 0);
    }
    textLabel_->setTextColor(Color4B(fontColor_));
    placeholderLabel_->setTextColor(Color4B(placeholderColor_));
    setTouchEnabled(true);
    // Follows the creation of the children, so that onSizeChanged() finds the background to
    // stretch and the labels to place.
    setContentSize(size);
    refreshLabels();
    return true;
}

EditBox::~EditBox() {
    // The dispatcher forgets us with the IME delegate; the keyboard we asked for goes too.
    if (editing_) IMEDispatcher::getInstance()->setKeyboardState(false);
}

void EditBox::onSizeChanged() {
    fitPicture(background_, contentSize_, true);
    for (Label* label : {textLabel_, placeholderLabel_})
        if (label) label->setPosition(Vec2(kTextPadding, contentSize_.height / 2));
}

// --- text --------------------------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? firstCharacters(text, static_cast<size_t>(maxLength_)) : text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    placeholderLabel_->setString(text);
}

void EditBox::setInputFlag(int flag) {
    inputFlag_ = flag;
    refreshLabels();
}

void EditBox::refreshLabels() {
    if (inputFlag_ == static_cast<int>(InputFlag::PASSWORD)) {
        std::string dots;
        // Counts characters, not bytes: "é1" takes three bytes and shows two dots. text_ keeps the
        // real text, and getText() returns it.
        for (size_t i = TextMetrics::characterCount(text_); i > 0; --i) dots += kPasswordDot;
        textLabel_->setString(dots);
    } else {
        textLabel_->setString(text_);
    }
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

// --- looks -------------------------------------------------------------------------------------

void EditBox::setFont(const std::string& name, float size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setFontName(const std::string& name) {
    fontName_ = name;
    textLabel_->setSystemFontName(name);
}

void EditBox::setFontSize(float size) {
    fontSize_ = size;
    textLabel_->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    textLabel_->setTextColor(Color4B(color));
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    setPlaceholderFontName(name);
    setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontName(const std::string& name) {
    placeholderFontName_ = name;
    placeholderLabel_->setSystemFontName(name);
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholderFontSize_ = size;
    placeholderLabel_->setSystemFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    placeholderLabel_->setTextColor(Color4B(color));
}

// --- keyboard ----------------------------------------------------------------------------------

void EditBox::releaseUpEvent() {
    RefPtr<EditBox> keep(this);
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::openKeyboard() {
    if (enabled_) attachWithIME();
}

void EditBox::closeKeyboard() { detachWithIME(); }

void EditBox::onExit() {
    // A box that leaves the screen stops taking keys.
    if (editing_) detachWithIME();
    Widget::onExit();
}

void EditBox::didAttachWithIME() {
    RefPtr<EditBox> keep(this);
    // Set before the delegate is called, so isEditing() is already true inside
    // editBoxEditingDidBegin.
    editing_ = true;
    IMEDispatcher::getInstance()->setKeyboardState(true);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    RefPtr<EditBox> keep(this);
    // Lowered first, so a delegate asking isEditing() gets false, and the destructor does not
    // switch the keyboard off a second time.
    editing_ = false;
    IMEDispatcher::getInstance()->setKeyboardState(false);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const char* text, size_t length) {
    RefPtr<EditBox> keep(this);
    std::string piece(text, length);
    size_t newline = piece.find('\n');
    bool returned = newline != std::string::npos;
    // What follows the first newline is dropped: "ab\ncd" inserts "ab" and then acts as the return
    // key.
    if (returned) piece.resize(newline);

    if (!piece.empty()) {
        if (maxLength_ > 0) {
            size_t have = TextMetrics::characterCount(text_);
            // The text may already be longer than the limit, since setMaxLength() does not cut it.
            // The test keeps the unsigned subtraction from wrapping: with a limit of 5, 3
            // characters leave room for 2, and 7 leave 0.
            size_t room = have >= static_cast<size_t>(maxLength_) ? 0 : static_cast<size_t>(maxLength_) - have;
            piece = firstCharacters(piece, room);
        }
        if (!piece.empty()) {
            text_ += piece;
            refreshLabels();
            notifyChanged();
        }
    }
    if (returned) {
        // Detaching comes first so that the end notice precedes editBoxReturn. delegate_ is tested
        // afterwards, as that notice may have changed or cleared it.
        detachWithIME();
        if (delegate_) delegate_->editBoxReturn(this);
    }
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    RefPtr<EditBox> keep(this);
    // Cuts at the byte where the last character starts, so a multi-byte one goes whole: "aé" is 3
    // bytes, its last character starts at 1, and "a" remains. back() needs a non-empty list, hence
    // the early return above.
    text_.resize(TextMetrics::decode(text_).back().offset);
    refreshLabels();
    notifyChanged();
}

void EditBox::notifyChanged() {
    if (!delegate_) return;
    std::string text = text_; // the delegate may set another text meanwhile
    delegate_->editBoxTextChanged(this, text);
}

std::string EditBox::describe() const {
    // What the box shows: a password stays hidden in dumps too.
    std::string out = text_.empty() ? "placeholder=\"" + placeholder_ + "\"" : "\"" + textLabel_->getString() + "\"";
    if (editing_) out += " editing";
    std::string base = Widget::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
