#include "crab/CatchCrabLayer.h"

CatchCrabLayer* CatchCrabLayer::create() { return eng::createNode<CatchCrabLayer>(); }

bool CatchCrabLayer::init() { return BaseTouchPanel::init(); }

