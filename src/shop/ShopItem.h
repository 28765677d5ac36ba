#pragma once
// The real-money purchases of the shop's catalogue, started by product id (a decimal text).
#include <string>

class ShopItem {
public:
    // Starts the purchase of that product. The pre-order request belongs to the shop's purchase
    // road, which is not built yet: for now the request is logged and nothing is sent.
    static void buyItemById(const std::string& productId);
    // The product of the last purchase asked for (empty before any).
    static const std::string& getLastProductId();
};
