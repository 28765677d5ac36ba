/*
 * Sets up a container widget, copies its settings to clones and adds them to its description.
 */
#include "engine/ui/Layout.h"

namespace eng::ui {

Layout* Layout::create() { return createNode<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copyProperties(const Widget* from) {
    Widget::copyProperties(from);
    auto* layout = dynamic_cast<const Layout*>(from);
    // A source of another widget type has still passed on its common properties above; only the
    // layout's own fields are left alone.
    if (!layout) return;
    clippingEnabled_ = layout->clippingEnabled_;
    colorType_ = layout->colorType_;
    bgColor_ = layout->bgColor_;
    gradientStart_ = layout->gradientStart_;
    gradientEnd_ = layout->gradientEnd_;
    bgOpacity_ = layout->bgOpacity_;
    bgImage_ = layout->bgImage_;
    bgImageType_ = layout->bgImageType_;
    bgScale9_ = layout->bgScale9_;
    bgCapInsets_ = layout->bgCapInsets_;
}

std::string Layout::describe() const {
    std::string out = Widget::describe();
    // Puts a space only between parts: with an empty base description, clipping gives "clip", not
    // " clip".
    auto add = [&out](const std::string& part) { out += out.empty() ? part : " " + part; };
    if (clippingEnabled_) add("clip");
    if (!bgImage_.empty()) add("bg=\"" + bgImage_ + "\"");
    return out;
}

} // namespace eng::ui
