#include "rewards/MonthlyGiftPanel.h"

#include "engine/scene/Node.h"

MonthlyGiftPanel* MonthlyGiftPanel::creatMonthlyGiftPanel() { return eng::createNode<MonthlyGiftPanel>(); }

bool MonthlyGiftPanel::init() { return BaseTouchPanel::init(); }
