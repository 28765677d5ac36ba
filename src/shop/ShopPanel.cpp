#include "shop/ShopPanel.h"

#include "shell/TableScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ShopItem.h"

ShopPanel* ShopPanel::create() { return eng::createNode<ShopPanel>(); }

bool ShopPanel::init() { return BaseTouchPanel::init(); }

void ShopPanel::buyProduct(const std::string& productId) { ShopItem::buyItemById(productId); }

void ShopPanel::onBackMenuTouched() { deactivate(); }

void ShopPanel::getRechargeFeedback(float) {
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_GameFishingLayer)) return;
    if (auto* table = dynamic_cast<TableScreen*>(ctr->getLayerByKey(UILK_GameFishingLayer))) table->endTopUpWait();
}
