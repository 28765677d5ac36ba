#include "rewards/DuihuanLayer.h"

DuihuanLayer* DuihuanLayer::create() { return eng::createNode<DuihuanLayer>(); }

bool DuihuanLayer::init() { return BaseTouchPanel::init(); }
