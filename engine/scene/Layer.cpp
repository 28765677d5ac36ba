/*
 * Sets up layers by size and colour on top of the node's own state. A plain layer takes the
 * window's size and a middle anchor that its position ignores, so it turns and scales about its
 * centre while its position still means the bottom-left corner.
 */
#include "engine/scene/Layer.h"

#include <cstdio>

#include "engine/base/Director.h"

namespace eng {

Layer* Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
    ignoreAnchorPointForPosition_ = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return createNode<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base init must come first: it sets the window's size, which the size given here then
    // replaces. The colour's alpha becomes the node's opacity.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

std::string LayerColor::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "color=%d,%d,%d,%d", realColor_.r, realColor_.g, realColor_.b, realOpacity_);
    return buf;
}

} // namespace eng
