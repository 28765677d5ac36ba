#include "shop/ShopItem.h"

#include "shell/UICtr.h"

namespace {
std::string lastProduct;
}

void ShopItem::buyItemById(const std::string& productId) {
    lastProduct = productId;
    UICtr::MyLog(("ShopItem::buyItemById " + productId + ": logged, not sent").c_str());
}

const std::string& ShopItem::getLastProductId() { return lastProduct; }
