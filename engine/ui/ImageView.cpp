/*
 * Keeps one child node that shows the picture and replaces it whenever the file or the scale-nine
 * mode changes. Both changes end in rebuild, which makes the new node from the stored name, type,
 * mode and insets and then has the size updated; onSizeChanged fits the node to the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/graphics/Scale9Sprite.h"

namespace eng::ui {

ImageView* ImageView::create() { return createNode<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    auto* view = new ImageView();
    if (!view->init(name, type)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ImageView::init() { return init("", TextureResType::LOCAL); }

bool ImageView::init(const std::string& name, TextureResType type) {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    // An empty name keeps the current picture, and lets a plain create() give a view without one.
    if (name.empty()) return;
    name_ = name;
    type_ = type;
    rebuild();
}

void ImageView::rebuild() {
    if (picture_) {
        picture_->removeFromParent();
        picture_ = nullptr;
    }
    picture_ = createPicture(name_, type_, scale9_, capInsets_);
    if (picture_) {
        picture_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        Node::addChild(picture_, -1);
    }
    updateContentSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (enabled == scale9_) return;
    scale9_ = enabled;
    // Starts from the present size if none was set: a 64 x 32 picture gives a 64 x 32 widget. A
    // size set earlier is kept.
    if (enabled && customSize_ == Size::ZERO) customSize_ = contentSize_;
    ignoreSize_ = !enabled;
    rebuild();
}

void ImageView::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    // A plain sprite takes no insets; they wait in capInsets_ for the next rebuild.
    if (auto* s9 = dynamic_cast<Scale9Sprite*>(picture_)) s9->setCapInsets(insets);
}

void ImageView::onSizeChanged() { fitPicture(picture_, contentSize_, !ignoreSize_); }

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copyProperties(const Widget* from) {
    if (auto* view = dynamic_cast<const ImageView*>(from)) {
        // Mode and insets go in before loadTexture, so its single rebuild already makes the right
        // kind of node.
        scale9_ = view->scale9_;
        capInsets_ = view->capInsets_;
        loadTexture(view->name_, view->type_);
    }
    Widget::copyProperties(from);
}

std::string ImageView::describe() const {
    std::string out = "\"" + name_ + "\"";
    if (scale9_) out += " scale9";
    std::string base = Widget::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
