#include "shop/ShopPanel.h"

ShopPanel* ShopPanel::create() { return eng::createNode<ShopPanel>(); }

bool ShopPanel::init() { return BaseTouchPanel::init(); }
