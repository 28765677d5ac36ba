#include "minigames/betting/FQZSGameLayer.h"

namespace fqzs {

FQZSGameLayer* FQZSGameLayer::create() { return eng::createNode<FQZSGameLayer>(); }

bool FQZSGameLayer::init() { return eng::Layer::init(); }

void FQZSGameLayer::activate() {
    active_ = true;
    setVisible(true);
}

void FQZSGameLayer::deactivate() {
    active_ = false;
    setVisible(false);
}

} // namespace fqzs
