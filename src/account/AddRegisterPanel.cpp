#include "account/AddRegisterPanel.h"

#include "engine/scene/Node.h"

AddRegisterPanel* AddRegisterPanel::create() { return eng::createNode<AddRegisterPanel>(); }

bool AddRegisterPanel::init() { return BaseTouchPanel::init(); }
