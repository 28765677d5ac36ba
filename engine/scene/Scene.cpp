#include "engine/scene/Scene.h"

#include "engine/base/Director.h"

namespace eng {

Camera* Camera::create() { return createNode<Camera>(); }

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
    ignoreAnchorPointForPosition_ = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    camera_ = Camera::create();
    // Below every child added by the game, so it stays first in draw order.
    addChild(camera_, -(1 << 30));
    return true;
}

} // namespace eng
