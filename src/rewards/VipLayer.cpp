#include "rewards/VipLayer.h"

#include "engine/scene/Node.h"

VipLayer* VipLayer::create() { return eng::createNode<VipLayer>(); }

bool VipLayer::init() { return BaseTouchPanel::init(); }
