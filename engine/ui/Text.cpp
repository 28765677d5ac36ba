/*
 * Wraps a Label and keeps the widget's size and the label's box in agreement. Changes of text or
 * font size go to the label and then through updateContentSize, which reads the label's size or
 * the custom size and calls onSizeChanged to wrap and centre the label. The label is the only
 * store of text, font and effects, so getters and copies read them from it. It must exist before
 * the setters are used, which init ensures by failing without one.
 */
#include "engine/ui/Text.h"

namespace eng::ui {

Text* Text::create() { return createNode<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    // Built by hand because this init takes arguments. A failed widget is deleted here; a good one
    // is autoreleased, so the caller must retain it or add it to a parent to keep it.
    auto* widget = new Text();
    if (!widget->init(text, fontName, fontSize)) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Text::init() { return init("", "Helvetica", 12); }

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Widget::init()) return false;
    // Set before updateContentSize below, so that the first size is taken from the label.
    ignoreSize_ = true;
    label_ = Label::createWithSystemFont(text, fontName, fontSize);
    if (!label_) return false;
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The negative order places the label beneath children added with order 0 or more.
    Node::addChild(label_, -1);
    updateContentSize();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    // Needed with a fixed box too: a box of height 0 is measured again from the new lines.
    updateContentSize();
}

const std::string& Text::getString() const { return label_->getString(); }

size_t Text::getStringLength() const { return label_->getStringLength(); }

void Text::setFontSize(float size) {
    label_->setSystemFontSize(size);
    updateContentSize();
}

float Text::getFontSize() const { return label_->getSystemFontSize(); }

void Text::setFontName(const std::string& name) { label_->setSystemFontName(name); }

const std::string& Text::getFontName() const { return label_->getFontName(); }

void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }

const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
    // Must precede setContentSize, which would otherwise only store the size and go on following
    // the label.
    ignoreSize_ = false;
    setContentSize(size);
}

// This is the label's wrapping box, which onSizeChanged sets to zero while the size follows the
// text, so it can differ from the content size.
Size Text::getTextAreaSize() const { return label_->getDimensions(); }

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }

TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

void Text::enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    label_->enableShadow(color, offset, blurRadius);
}

void Text::enableGlow(const Color4B& color) { label_->enableGlow(color); }

void Text::disableEffect() { label_->disableEffect(); }

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::onSizeChanged() {
    if (!label_) return;
    // A box of our own wraps the label in it; otherwise the label takes its natural size.
    Size box = ignoreSize_ ? Size::ZERO : contentSize_;
    // Wrapping has to happen before the height is read. For an area of (200, 0) whose text wraps
    // to a height of 60, the widget becomes 200 by 60 while customSize_ stays (200, 0), so later
    // text can grow or shrink it again.
    if (label_->getDimensions() != box) label_->setDimensions(box.width, box.height);
    // A box without a height grows with the lines.
    if (!ignoreSize_ && customSize_.height == 0)
        Node::setContentSize(Size(contentSize_.width, label_->getContentSize().height));
    // Placed last, since the height may just have changed: in that example the centre is (100,
    // 30).
    label_->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copyProperties(const Widget* from) {
    if (auto* text = dynamic_cast<const Text*>(from)) {
        Label* l = text->label_;
        label_->setSystemFontName(l->getFontName());
        label_->setSystemFontSize(l->getSystemFontSize());
        label_->setString(l->getString());
        label_->setTextColor(l->getTextColor());
        label_->setAlignment(l->getHorizontalAlignment(), l->getVerticalAlignment());
        // Effects are only switched on, never off, which suffices for the fresh widget that
        // clone() fills.
        if (l->isOutlineEnabled()) label_->enableOutline(l->getOutlineColor(), l->getOutlineSize());
        if (l->isShadowEnabled())
            label_->enableShadow(l->getShadowColor(), l->getShadowOffset(), l->getShadowBlurRadius());
        if (l->isGlowEnabled()) label_->enableGlow(l->getGlowColor());
    }
    // Copies the size mode and custom size, then updates the size, so the label must already hold
    // its final text and font.
    Widget::copyProperties(from);
}

std::string Text::describe() const {
    std::string out = label_ ? label_->describe() : std::string();
    std::string base = Widget::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
