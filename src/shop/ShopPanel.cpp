#include "shop/ShopPanel.h"

#include "shop/ShopItem.h"

ShopPanel* ShopPanel::create() { return eng::createNode<ShopPanel>(); }

bool ShopPanel::init() { return BaseTouchPanel::init(); }

void ShopPanel::buyProduct(const std::string& productId) { ShopItem::buyItemById(productId); }
