/*
 * Builds a button from up to three picture nodes and a title label, added as children, and keeps
 * at most one picture visible. A name goes through load() to rebuild(), which replaces the node,
 * fits it and has the look refreshed; the press-state callbacks end in show(). Names and types are
 * stored beside the nodes, so switching scale-nine or copying the button can make the nodes anew.
 * ignoreSize_ decides whether the pictures keep their own size or are stretched to the button.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"

namespace eng::ui {

namespace {
// Below the title, which is added at 0, so the text is drawn over the picture.
constexpr int kPictureZ = -1;
} // namespace

Button* Button::create() { return createNode<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    auto* button = new Button();
    if (!button->init(normal, pressed, disabled, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::init() { return init("", "", "", TextureResType::LOCAL); }

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!Widget::init()) return false;
    // Set before the pictures load, because rebuild() reads it to tell fitPicture() whether to
    // stretch.
    ignoreSize_ = true;
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    load(normal_, name, type);
    // The pressed and disabled loaders skip this step, since getVirtualRendererSize() looks at the
    // normal picture alone among the three.
    updateContentSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) { load(pressed_, name, type); }

void Button::loadTextureDisabled(const std::string& name, TextureResType type) { load(disabled_, name, type); }

void Button::load(Picture& picture, const std::string& name, TextureResType type) {
    if (name.empty()) return;
    picture.name = name;
    picture.type = type;
    rebuild(picture);
}

void Button::rebuild(Picture& picture) {
    if (picture.node) {
        picture.node->removeFromParent();
        // Cleared at once because the removal may free the node, and createPicture() can return
        // null, which would leave the old pointer in place.
        picture.node = nullptr;
    }
    Node* node = createPicture(picture.name, picture.type, scale9_, capInsets_);
    if (node) {
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        Node::addChild(node, kPictureZ);
        picture.node = node;
        fitPicture(node, contentSize_, !ignoreSize_);
    }
    refreshLook();
}

void Button::show(const Picture* picture) {
    // Points to the Picture, not to its node, so getShownRenderer() follows along when rebuild()
    // puts in a new node.
    shown_ = picture;
    for (Picture* p : {&normal_, &pressed_, &disabled_})
        if (p->node) p->node->setVisible(p == picture);
}

Node* Button::getShownRenderer() const { return shown_ ? shown_->node : nullptr; }

void Button::setScale9Enabled(bool enabled) {
    if (enabled == scale9_) return;
    scale9_ = enabled;
    // A stretched picture takes the widget's size; a plain one gives its own.
    if (enabled && customSize_ == Size::ZERO) customSize_ = contentSize_;
    // Has to change before the rebuilds, which read it. Turning scale-nine on for a 120x40 button
    // without a custom size has just stored 120x40 as that size, so the pictures have something to
    // stretch to.
    ignoreSize_ = !enabled;
    rebuild(normal_);
    rebuild(pressed_);
    rebuild(disabled_);
    updateContentSize();
}

void Button::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    // Scale-nine pictures already loaded are updated in place. A plain sprite or an empty slot
    // gives null from the cast and is skipped; capInsets_ serves the pictures built later.
    for (Picture* p : {&normal_, &pressed_, &disabled_})
        if (auto* s9 = dynamic_cast<Scale9Sprite*>(p->node)) s9->setCapInsets(insets);
}

Size Button::getVirtualRendererSize() const {
    if (normal_.node) return pictureSize(normal_.node);
    if (title_) return title_->getContentSize();
    return Size::ZERO;
}

void Button::onSizeChanged() {
    for (Picture* p : {&normal_, &pressed_, &disabled_})
        if (p->node) fitPicture(p->node, contentSize_, !ignoreSize_);
    if (title_) title_->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
}

// --- title -------------------------------------------------------------------------------------

Label* Button::getTitleRenderer() {
    if (!title_) {
        title_ = Label::createWithSystemFont(titleText_, titleFontName_, titleFontSize_);
        title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title_->setTextColor(Color4B(titleColor_));
        title_->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
        Node::addChild(title_, 0);
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    getTitleRenderer()->setString(text);
    // Without a normal picture the title gives the button its size, so a new text can change it.
    if (!normal_.node) updateContentSize();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    getTitleRenderer()->setTextColor(Color4B(color));
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    getTitleRenderer()->setSystemFontSize(size);
}

void Button::setTitleFontName(const std::string& name) {
    titleFontName_ = name;
    getTitleRenderer()->setSystemFontName(name);
}

// --- copies and dumps --------------------------------------------------------------------------

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copyProperties(const Widget* from) {
    auto* button = dynamic_cast<const Button*>(from);
    if (button) {
        // Assigned directly instead of through setScale9Enabled(), which would rebuild the
        // pictures; the loads below build them with these values.
        scale9_ = button->scale9_;
        capInsets_ = button->capInsets_;
        load(normal_, button->normal_.name, button->normal_.type);
        load(pressed_, button->pressed_.name, button->pressed_.type);
        load(disabled_, button->disabled_.name, button->disabled_.type);
        pressedActionEnabled_ = button->pressedActionEnabled_;
        zoomScale_ = button->zoomScale_;
        titleFontName_ = button->titleFontName_;
        titleFontSize_ = button->titleFontSize_;
        titleColor_ = button->titleColor_;
        // Comes after the font and colour, which getTitleRenderer() reads when it makes the label.
        // A source without a label does not cause one to be made here.
        if (button->title_) setTitleText(button->titleText_);
    }
    Widget::copyProperties(from);
}

std::string Button::describe() const {
    std::string out = "\"" + normal_.name + "\"";
    if (!titleText_.empty()) out += " title=\"" + titleText_ + "\"";
    std::string base = Widget::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
