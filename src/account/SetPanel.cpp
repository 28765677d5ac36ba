#include "account/SetPanel.h"

SetPanel* SetPanel::create() { return eng::createNode<SetPanel>(); }

bool SetPanel::init() { return BaseTouchPanel::init(); }
