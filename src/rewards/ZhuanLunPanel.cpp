#include "rewards/ZhuanLunPanel.h"

ZhuanLunPanel* ZhuanLunPanel::create() { return eng::createNode<ZhuanLunPanel>(); }

bool ZhuanLunPanel::init() { return BaseTouchPanel::init(); }
