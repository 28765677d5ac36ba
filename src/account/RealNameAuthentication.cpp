#include "account/RealNameAuthentication.h"

#include "engine/scene/Node.h"

RealNameAuthentication* RealNameAuthentication::create() { return eng::createNode<RealNameAuthentication>(); }

bool RealNameAuthentication::init() { return BaseTouchPanel::init(); }
