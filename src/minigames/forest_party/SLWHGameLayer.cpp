#include "minigames/forest_party/SLWHGameLayer.h"

namespace slwh {

SLWHGameLayer* SLWHGameLayer::create() { return eng::createNode<SLWHGameLayer>(); }

bool SLWHGameLayer::init() { return eng::Layer::init(); }

void SLWHGameLayer::activate() {
    active_ = true;
    setVisible(true);
}

void SLWHGameLayer::deactivate() {
    active_ = false;
    setVisible(false);
}

} // namespace slwh

namespace slwh {
int tableSpecialKind() { return -1; }
} // namespace slwh
