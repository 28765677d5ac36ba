/*
 * Draws an editable text field on labels of its own and feeds it from the input method. A touch on
 * the field attaches the input method; typed text then arrives at insertText, which asks the
 * delegate and passes it through a worklist to insertPiece, while deletions go through
 * deleteBackward. The text lives in lineTexts_, with one label per entry in lineLabels_; both
 * lists change together and hold at least one entry after init, because insertPiece writes to the
 * last one. Labels, dots and cursor hang below the top of container_, which moves inside the
 * clipping node to scroll.
 */
#include "shell/DRInputFrame.h"

#include <cstring>
#include <deque>

#include "data/CUtility.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformAPI.h"
#include "shell/UICtr.h"

namespace {

constexpr float kLineTop = -13.f;  // y of line 0, the placeholder and the dots
constexpr float kCursorTop = -5.f; // y of the cursor on line 0
constexpr float kAreaInsetX = 8.f;
constexpr float kAreaInsetY = 7.f;

bool isContinuationByte(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 && b <= 0xBF;
}

// The end of the UTF-8 character that starts at `at`.
size_t nextCharacterEnd(const std::string& s, size_t at) {
    // A character is one lead byte and its continuation bytes: for the bytes C3 A9 with `at` 0 the
    // result is 2.
    size_t end = at + 1;
    while (end < s.size() && isContinuationByte(s[end])) ++end;
    return end;
}

std::string dots(size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += DRInputFrame::kPasswordDot;
    return out;
}

} // namespace

DRInputFrame* DRInputFrame::createWithPlaceHolder(const char* placeHolder, float fontSize, const eng::Size& size,
                                                  eng::TextHAlignment alignment, DRInputFrameType frameType,
                                                  eKeyBoardType keyboardType) {
    return eng::initNode(new DRInputFrame(), [&](DRInputFrame* frame) {
        return frame->initWithPlaceHolder(placeHolder, fontSize, size, alignment, frameType, keyboardType);
    });
}

// A field destroyed while it is being edited gives the keyboard back. This runs before the base
// destructor, so the cursor that detachWithIME hides is still there.
DRInputFrame::~DRInputFrame() { detachWithIME(); }

bool DRInputFrame::initWithPlaceHolder(const char* placeHolder, float fontSize, const eng::Size& size,
                                       eng::TextHAlignment alignment, DRInputFrameType frameType,
                                       eKeyBoardType keyboardType) {
    if (!eng::Sprite::init()) return false;
    keyboardType_ = keyboardType;
    textSize_ = fontSize;
    maxCharSize_ = kDefaultMaxCharSize;
    listener_.reset();
    placeHolder_ = placeHolder ? placeHolder : "";
    lineTexts_.clear();
    lineLabels_.clear();
    lineTexts_.reserve(10);
    lineLabels_.reserve(10);

    setContentSize(size);
    alignment_ = alignment;
    frameType_ = frameType;
    // A field of 200 x 60 gets a text area of 184 x 46 at (8, 7). lineStartX and makeLabel depend
    // on this and on alignment_, so both are set before any label is made.
    textRect_ = eng::Rect(kAreaInsetX, kAreaInsetY, size.width - 2 * kAreaInsetX, size.height - 2 * kAreaInsetY);
    isPsw_ = false;
    isHideText_ = false;
    showCursor_ = true;

    clip_ = eng::ClippingNode::create();
    clip_->setContentSize(textRect_.size);
    clip_->setAnchorPoint(eng::Vec2::ZERO);
    clip_->setPosition(textRect_.origin);
    setStencil(textRect_.size);

    container_ = eng::Node::create();
    container_->setAnchorPoint(eng::Vec2::ZERO);
    clip_->addChild(container_);
    addChild(clip_);

    const float ax = anchorX();
    placeHolderLabel_ = makeLabel(placeHolder_, fontSize);
    placeHolderLabel_->enableOutline(eng::Color4B(0, 38, 61, 255), -1);
    placeHolderLabel_->setTextColor(eng::Color4B(200, 200, 200, 255));
    placeHolderLabel_->setPosition(lineStartX(), kLineTop);
    container_->addChild(placeHolderLabel_);

    cursor_ = UICtr::shareUICtr()->createSpriteByName("cursor.png");
    // Without its picture the cursor is an empty sprite, so that the layout still has one.
    if (!cursor_) cursor_ = eng::Sprite::create();
    cursor_->setAnchorPoint(eng::Vec2(ax, 1));
    container_->addChild(cursor_);
    resetContainer();
    cursor_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.4f), eng::DelayTime::create(0.5f), eng::FadeOut::create(0.4f),
                              eng::DelayTime::create(0.2f), nullptr)));
    cursor_->setVisible(true);

    pswLabel_ = makeLabel("", textSize_);
    pswLabel_->setPosition(lineStartX(), kLineTop);
    container_->addChild(pswLabel_);

    // Comes after the cursor is made, since it places the cursor, and after isPsw_ and isHideText_
    // are set, since it reads them.
    addLine("");
    return true;
}

float DRInputFrame::anchorX() const {
    switch (alignment_) {
    case eng::TextHAlignment::CENTER: return 0.5f;
    case eng::TextHAlignment::RIGHT: return 1.f;
    default: return 0.f;
    }
}

// The anchor point and the start share one factor: in an area 184 wide the labels hang at 0, 92 or
// 184 for left, centre and right.
float DRInputFrame::lineStartX() const { return anchorX() * textRect_.size.width; }

eng::Label* DRInputFrame::makeLabel(const std::string& text, float size) const {
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", size);
    label->setTextColor(eng::Color4B(textColor_.r, textColor_.g, textColor_.b, 255));
    label->setAnchorPoint(eng::Vec2(anchorX(), 1));
    return label;
}

void DRInputFrame::setStencil(const eng::Size& size) {
    eng::DrawNode* stencil = eng::DrawNode::create();
    const std::vector<eng::Vec2> box = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    stencil->drawPolygon(box, eng::Color4F::WHITE, 1, eng::Color4F::WHITE);
    clip_->setStencil(stencil);
}

void DRInputFrame::resetContainer() { container_->setPositionY(textRect_.origin.y + textRect_.size.height); }

void DRInputFrame::addLine(const char* text) {
    const std::string line = text ? text : "";
    const float n = static_cast<float>(lineTexts_.size());
    // The label of an empty line holds a blank, while lineTexts_ gets the empty string that the
    // tests for an empty line rely on.
    eng::Label* label = makeLabel(line.empty() ? " " : line, textSize_);
    label->setPosition(lineStartX(), -(textSize_ * n) + kLineTop);
    cursor_->setPosition(lineStartX(), -(textSize_ * n) + kCursorTop);
    container_->addChild(label);
    lineLabels_.pushBack(label);
    lineTexts_.push_back(line);
    // Scroll so that the new line's bottom lies on the text area's bottom.
    const float height = label->getContentSize().height;
    if (height - label->getPositionY() > textRect_.size.height) {
        container_->setPositionY(textRect_.origin.y - label->getPositionY() + height);
    }
    if (isPsw_ || isHideText_) label->setVisible(false);
}

// Wrapped lines are joined without a separator, so the result does not show where a line broke.
// The byte limit and the comparison in setText both use this trimmed form.
std::string DRInputFrame::getLabelText() const {
    std::string all;
    for (const std::string& line : lineTexts_) all += line;
    return CUtility::trim(all);
}

// --- inserting -----------------------------------------------------------------------------------

void DRInputFrame::insertText(const char* text, size_t length) { insertText(text, static_cast<int>(length)); }

void DRInputFrame::insertText(const char* text, int length) {
    // The delegate sees the text as it came in, before the byte limit cuts it, and stops the
    // insertion by returning false.
    if (delegate_ && !delegate_->onTextInserted(this, text, length)) return;
    insertTextWithoutDel(text, length);
}

void DRInputFrame::insertTextWithoutDel(const char* text, int length) {
    if (!text || length <= 0) return;
    // A worklist instead of recursion: every step consumes at least one character.
    std::deque<Pending> work{{false, std::string(text, static_cast<size_t>(length))}};
    while (!work.empty()) {
        Pending next = std::move(work.front());
        work.pop_front();
        if (next.newLine) {
            addLine("");
            continue;
        }
        std::vector<Pending> more = insertPiece(next.text);
        // What a piece leaves over goes to the front, because it belongs before the text still
        // waiting. In a multi-line field "ab\ncd" puts "ab" on the line, then queues a new line
        // and "cd"; if "cd" wraps in turn, its tail precedes anything queued after it.
        work.insert(work.begin(), more.begin(), more.end());
    }
}

// Puts what fits on the last line and returns the remaining work in order, as new lines and
// leftover text. A single-line field always returns nothing.
std::vector<DRInputFrame::Pending> DRInputFrame::insertPiece(const std::string& input) {
    // The byte limit counts the trimmed text; a cut never splits a character.
    const size_t used = getLabelText().size();
    const size_t limit = maxCharSize_ > 0 ? static_cast<size_t>(maxCharSize_) : 0;
    std::string piece = input;
    if (used + piece.size() > limit) {
        if (used >= limit) return {};
        // With a limit of 10 and 8 bytes used, "abc" becomes "ab". A first character that needs
        // more than the room left leaves nothing, which the next test catches.
        piece = CUtility::cutAtCharacter(piece, limit - used);
    }
    if (piece.empty()) return {};

    const size_t newline = piece.find('\n');
    const bool single = frameType_ == DRInputFrameType_SingleLine;
    bool cutAtNewline = false;
    if (single && newline != std::string::npos) {
        if (newline == 0) {
            // The Enter key closes the keyboard.
            detachWithIME();
            return {};
        }
        // Text after the newline is dropped; the keyboard closes further down, once the text
        // before it is in place.
        piece.resize(newline);
        cutAtNewline = true;
    }

    // Must look at the line before the piece is added to it.
    if (lineTexts_.size() == 1 && lineTexts_[0].empty()) placeHolderLabel_->setVisible(false);
    eng::Label* label = lineLabels_.back();
    // A reference into the vector: addLine may reallocate it, so lineText must not be touched
    // after that call.
    std::string& lineText = lineTexts_.back();
    const float areaWidth = textRect_.size.width;
    const float ax = anchorX();

    if (single) {
        lineText += piece;
        label->setString(lineText);
        // With left alignment a text 200 wide in an area 184 wide moves to 184 - 200 = -16, so its
        // end stays in view and its start is clipped.
        if (labelWidth(label) > areaWidth) label->setPosition(areaWidth * (ax + 1) - labelWidth(label), kLineTop);
        cursor_->setPosition(label->getPositionX() + labelWidth(label), kCursorTop);
        if (cutAtNewline) detachWithIME();
        if (isPsw_) showPasswordDots();
        return {};
    }

    if (piece == "\n") {
        lineText += "\n";
        addLine("");
        return {};
    }
    std::string rest;
    const bool heldNewline = newline != std::string::npos;
    if (heldNewline) {
        rest = piece.substr(newline + 1);
        piece.resize(newline);
    }

    std::vector<Pending> more;
    const std::string old = lineText;
    // The label itself is the ruler: the whole piece is tried on it first, then one character more
    // at a time.
    label->setString(old + piece);
    if (labelWidth(label) > areaWidth) {
        // Wrap: the longest prefix that keeps the line narrower than the area stays here.
        label->setString(old);
        size_t kept = 0;
        // In an area 184 wide with characters 20 wide, 12 characters need 240: nine make 180 and
        // stay, the tenth would make 200, so three move on.
        while (kept < piece.size()) {
            const size_t grown = nextCharacterEnd(piece, kept);
            label->setString(old + piece.substr(0, grown));
            if (!(labelWidth(label) < areaWidth)) break;
            kept = grown;
        }
        // A character wider than the whole area on an empty line stays on it (clipped), so the
        // rest still moves on instead of starting new lines for ever.
        if (kept == 0 && old.empty()) kept = nextCharacterEnd(piece, 0);
        lineText = old + piece.substr(0, kept);
        // The loop ends with one character too many on the label, so it is set again.
        label->setString(lineText);
        // The cursor is left alone here, since the queued new line places it.
        more.push_back({true, std::string()});
        if (kept < piece.size()) more.push_back({false, piece.substr(kept)});
    } else {
        lineText = old + piece;
        cursor_->setPosition(label->getPositionX() + labelWidth(label), label->getPositionY());
    }
    if (heldNewline) {
        more.push_back({true, std::string()});
        if (!rest.empty()) more.push_back({false, rest});
    }
    return more;
}

// The real text stays in lineTexts_ and on its hidden label; pswLabel_ only stands in for it, so
// the cursor is moved to the end of the dots.
void DRInputFrame::showPasswordDots() {
    const std::string& text = lineTexts_.back();
    pswLabel_->setString(dots(text.size()));
    if (!text.empty()) placeHolderLabel_->setVisible(false);
    cursor_->setPositionX(pswLabel_->getPositionX() + labelWidth(pswLabel_) + 5);
}

// --- deleting ------------------------------------------------------------------------------------

void DRInputFrame::deleteBackward() {
    if (delegate_ && !delegate_->onDeleted(this)) return;
    deleteBackwardWithoutDel();
}

void DRInputFrame::deleteBackwardWithoutDel() {
    if (lineTexts_.empty()) return;
    // An empty last line is removed on its own and no character goes with it. The first line
    // stays, so there is a line left to type on.
    if (lineTexts_.back().empty()) {
        if (lineTexts_.size() < 2) return;
        lineTexts_.pop_back();
        lineLabels_.back()->removeFromParent();
        lineLabels_.popBack();
        eng::Label* last = lineLabels_.back();
        const float height = last->getContentSize().height;
        if (height - last->getPositionY() + 10 > textRect_.size.height) {
            container_->setPositionY(textRect_.origin.y - last->getPositionY() + height);
        }
        cursor_->setPosition(last->getPositionX() + labelWidth(last), last->getPositionY());
        return;
    }

    std::string& text = lineTexts_.back();
    // Steps back to the first byte of the last character: in 61 C3 A9 the cut goes from 2 to 1,
    // which leaves 61. Cutting inside a character would leave broken UTF-8.
    size_t cut = text.size() - 1;
    while (cut > 0 && isContinuationByte(text[cut])) --cut;
    text.resize(cut);
    if (lineTexts_.size() == 1 && text.empty()) placeHolderLabel_->setVisible(true);
    eng::Label* label = lineLabels_.back();
    label->setString(text);
    if (frameType_ == DRInputFrameType_SingleLine) {
        const float areaWidth = textRect_.size.width;
        // Once the text fits again the label returns from its shifted place to the aligned one.
        const float x = labelWidth(label) > areaWidth ? areaWidth * (anchorX() + 1) - labelWidth(label)
                                                      : areaWidth * anchorX();
        label->setPosition(x, kLineTop);
    }
    cursor_->setPosition(label->getPositionX() + labelWidth(label), label->getPositionY());
    if (isPsw_) {
        pswLabel_->setString(dots(text.size()));
        cursor_->setPositionX(pswLabel_->getPositionX() + labelWidth(pswLabel_) + 5);
    }
}

// --- replacing -----------------------------------------------------------------------------------

void DRInputFrame::setText(const char* text) {
    const std::string next = text ? text : "";
    // Setting the text the field already has does nothing and does not reach the delegate.
    if (next == getLabelText()) return;
    lineTexts_.clear();
    for (eng::Label* label : lineLabels_) label->removeFromParent();
    lineLabels_.clear();
    // A scrolled container goes back to the top with the text.
    resetContainer();
    addLine("");
    if (!next.empty()) {
        insertText(next.c_str(), next.size());
    } else {
        placeHolderLabel_->setVisible(true);
        if (isPsw_) pswLabel_->setString("");
    }
}

void DRInputFrame::setTextWithoutDel(const char* text) {
    const std::string next = text ? text : "";
    if (next == getLabelText()) return;
    lineTexts_.clear();
    for (eng::Label* label : lineLabels_) label->removeFromParent();
    lineLabels_.clear();
    resetContainer();
    addLine("");
    if (!next.empty()) {
        insertTextWithoutDel(next.c_str(), static_cast<int>(next.size()));
    } else {
        placeHolderLabel_->setVisible(true);
        if (isPsw_) pswLabel_->setString("");
    }
}

// --- looks ---------------------------------------------------------------------------------------

void DRInputFrame::setTextRect(const eng::Rect& rect) {
    textRect_ = rect;
    clip_->setContentSize(rect.size);
    setStencil(rect.size);
    const std::string old = getLabelText();
    // Emptied first because setText ignores a text equal to the present one; inserting it again
    // wraps it for the new width. The delegate is asked about it like any other insertion.
    setText("");
    setText(old.c_str());
}

void DRInputFrame::setTextAlignment(eng::TextHAlignment alignment) {
    alignment_ = alignment;
    const float ax = anchorX();
    const float areaWidth = textRect_.size.width;
    for (eng::Label* label : lineLabels_) {
        label->setAnchorPoint(eng::Vec2(ax, 1));
        label->setPositionX(ax * areaWidth);
    }
    if (frameType_ == DRInputFrameType_SingleLine && !lineLabels_.empty()) {
        eng::Label* first = lineLabels_.front();
        if (labelWidth(first) > areaWidth) first->setPositionX(areaWidth * (ax + 1) - labelWidth(first));
    }
}

void DRInputFrame::setTextColor(const eng::Color3B& color) {
    // Kept for the lines that makeLabel builds later.
    textColor_ = color;
    const eng::Color4B c(color.r, color.g, color.b, 255);
    for (eng::Label* label : lineLabels_) label->setTextColor(c);
    pswLabel_->setTextColor(c);
}

void DRInputFrame::setTextSize(float size) {
    textSize_ = size;
    for (eng::Label* label : lineLabels_) label->setSystemFontSize(size);
}

void DRInputFrame::setPlaceHolder(const char* text) {
    placeHolder_ = text ? text : "";
    placeHolderLabel_->setString(placeHolder_);
}

void DRInputFrame::setPlaceHolderColor(const eng::Color3B& color) {
    placeHolderLabel_->setTextColor(eng::Color4B(color.r, color.g, color.b, 255));
}

void DRInputFrame::setPlaceHolderFontSize(float size) { placeHolderLabel_->setSystemFontSize(size); }

void DRInputFrame::setIsPsw(bool on) {
    isPsw_ = on;
    if (on)
        for (eng::Label* label : lineLabels_) label->setVisible(false);
}

void DRInputFrame::setIsHideText(bool on) {
    isHideText_ = on;
    if (on)
        for (eng::Label* label : lineLabels_) label->setVisible(false);
}

void DRInputFrame::setCursorVisible(bool visible) { cursor_->setVisible(visible); }

// --- the input method ----------------------------------------------------------------------------

bool DRInputFrame::attachWithIME() {
    const bool attached = eng::ui::IMEDelegate::attachWithIME();
    // When the input method refuses, text and cursor stay as they were.
    if (attached) {
        // Attaching empties the field and shows the placeholder.
        setText("");
        attached_ = true;
        eng::ui::IMEDispatcher::getInstance()->setKeyboardState(true);
        cursor_->setVisible(true);
    }
    return attached;
}

bool DRInputFrame::detachWithIME() {
    const bool detached = eng::ui::IMEDelegate::detachWithIME();
    // attached_ is cleared after the base call, so a keyboardWillHide arriving during that call
    // still puts the screen back.
    if (detached) {
        eng::ui::IMEDispatcher::getInstance()->setKeyboardState(false);
        cursor_->setVisible(false);
        attached_ = false;
    }
    return detached;
}

// Unlike detachWithIME it resets the field's state even if the base call refuses.
void DRInputFrame::forceCloseKeyBoard() {
    eng::ui::IMEDelegate::detachWithIME();
    eng::ui::IMEDispatcher::getInstance()->setKeyboardState(false);
    cursor_->setVisible(false);
    attached_ = false;
}

bool DRInputFrame::attachWithIMEByTouch(eng::Touch* touch) {
    // The delegate is asked only for a touch; code that calls attachWithIME directly is not held
    // up.
    if (delegate_ && !delegate_->attachWithIME(this, touch)) return false;
    return attachWithIME();
}

bool DRInputFrame::detachWithIMEByTouch(eng::Touch* touch) {
    if (delegate_ && !delegate_->detachWithIME(this, touch)) return false;
    return detachWithIME();
}

void DRInputFrame::keyboardWillShow(const eng::ui::IMEKeyboardNotificationInfo& info) {
    if (!attached_) return;
    float top = info.end.origin.y + info.end.size.height;
    if (PlatformAPI::getSystemVersion() > 7.99) top = info.end.origin.y + info.end.size.width;
    eng::Vec2 p = convertToWorldSpace(textRect_.origin);
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) p = scene->convertToNodeSpace(p);
    // The bottom of the text area is to end up 30 above the keyboard: with the keyboard's top at
    // 300 and the area at 200 the screen rises by 130; an area at 400 gives -70 and nothing moves.
    const float lift = top - p.y + 30;
    if (lift >= 0) UICtr::shareUICtr()->setScreenOffset(eng::Vec2(0, lift), info.duration);
}

void DRInputFrame::keyboardDidShow(const eng::ui::IMEKeyboardNotificationInfo&) {}

void DRInputFrame::keyboardWillHide(const eng::ui::IMEKeyboardNotificationInfo& info) {
    if (attached_) UICtr::shareUICtr()->setScreenOffset(eng::Vec2::ZERO, info.duration);
}

void DRInputFrame::keyboardDidHide(const eng::ui::IMEKeyboardNotificationInfo&) {}

// --- touches and the stage -----------------------------------------------------------------------

bool DRInputFrame::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!enabled_) return false;
    const eng::Vec2 p = convertTouchToNodeSpace(touch);
    const eng::Size clip = clip_->getContentSize();
    if (eng::Rect(0, 0, clip.width, clip.height).containsPoint(p)) {
        // The touch is claimed even if the delegate refuses the input method.
        attachWithIMEByTouch(touch);
        return true;
    }
    // A touch elsewhere closes the keyboard but is not claimed, so it goes on to whatever was
    // touched.
    if (attached_) detachWithIMEByTouch(touch);
    return false;
}

void DRInputFrame::makeListener(bool fixedPriority) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    if (fixedPriority)
        getEventDispatcher()->addEventListenerWithFixedPriority(listener, touchPriority_);
    else
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

void DRInputFrame::onEnter() {
    eng::Sprite::onEnter();
    makeListener(false);
}

void DRInputFrame::onExit() {
    eng::Sprite::onExit();
    // The listener captures this field, so it must not outlive the field's time on the stage;
    // onEnter makes a new one.
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

void DRInputFrame::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (isRunning() && listener_) {
        // Removed first, since otherwise both listeners would hand touches to the field.
        getEventDispatcher()->removeEventListener(listener_.get());
        makeListener(true);
    }
}
