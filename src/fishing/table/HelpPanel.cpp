#include "fishing/table/HelpPanel.h"

HelpPanel* HelpPanel::create() { return eng::createNode<HelpPanel>(); }

bool HelpPanel::init() { return BaseTouchPanel::init(); }
