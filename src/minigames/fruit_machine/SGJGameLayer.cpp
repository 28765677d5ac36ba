#include "minigames/fruit_machine/SGJGameLayer.h"

namespace sgj {

SGJGameLayer* SGJGameLayer::create() { return eng::createNode<SGJGameLayer>(); }

bool SGJGameLayer::init() { return eng::Layer::init(); }

void SGJGameLayer::activate() {
    active_ = true;
    setVisible(true);
}

void SGJGameLayer::deactivate() {
    active_ = false;
    setVisible(false);
}

} // namespace sgj
