#include "rewards/QiHangLiBaoPanel.h"

QiHangLiBaoPanel* QiHangLiBaoPanel::create() { return eng::createNode<QiHangLiBaoPanel>(); }

bool QiHangLiBaoPanel::init() { return BaseTouchPanel::init(); }
