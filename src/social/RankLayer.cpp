#include "social/RankLayer.h"

RankLayer* RankLayer::create() { return eng::createNode<RankLayer>(); }

bool RankLayer::init() { return BaseTouchPanel::init(); }
