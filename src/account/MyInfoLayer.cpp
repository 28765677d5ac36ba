#include "account/MyInfoLayer.h"

MyInfoLayer* MyInfoLayer::create() { return eng::createNode<MyInfoLayer>(); }

bool MyInfoLayer::init() { return BaseTouchPanel::init(); }
