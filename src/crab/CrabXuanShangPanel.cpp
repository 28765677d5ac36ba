#include "crab/CrabXuanShangPanel.h"

CrabXuanShangPanel* CrabXuanShangPanel::create() { return eng::createNode<CrabXuanShangPanel>(); }

bool CrabXuanShangPanel::init() { return BaseTouchPanel::init(); }

