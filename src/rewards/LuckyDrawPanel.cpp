#include "rewards/LuckyDrawPanel.h"

LuckyDrawPanel* LuckyDrawPanel::create() { return eng::createNode<LuckyDrawPanel>(); }

bool LuckyDrawPanel::init() { return BaseTouchPanel::init(); }
