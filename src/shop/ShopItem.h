#pragma once
// The real-money purchases of the shop's catalogue, started by product id (a decimal text).
#include <string>

class ShopItem {
public:
    // Asks for the purchase of that product: the request is logged and kept as the last one;
    // nothing is sent.
    static void buyItemById(const std::string& productId);
    // The product of the last purchase asked for (empty before any).
    static const std::string& getLastProductId();
};
