#pragma once
// The real-money catalogue of the shop and its top-up tiles. A product is named by its id as a
// decimal text: "1".."8" gold, "10".."16" diamonds, "101".."110" gift packs sold by other panels;
// any other id may be bought too (its name and prices are then empty and 0).
//
// A tile (ShopItemType 1..7, and 9..15 for the region edition) shows one gold or diamond product
// with its amount, price and first-purchase mark; a tap buys it.
#include <cstdint>
#include <string>

#include "engine/graphics/Sprite.h"

namespace eng {
class Label;
}

enum ShopType : int { SHOP_TYPE_GOLD = 1, SHOP_TYPE_DIAMOND = 2 };

class ShopItem : public eng::Sprite {
public:
    // Null when the tile cannot be built (an index outside 1..7 and 9..15).
    static ShopItem* createWithType(int shopItemType, ShopType shopType);
    virtual bool initWithType(int shopItemType, ShopType shopType);

    // The tile's product id.
    std::string getItemId() const;
    // The tap: a short bounce and the purchase of the tile's product.
    void beTouched();

    int getShopItemType() const { return index_; }
    ShopType getShopType() const { return shopType_; }
    // The first-purchase mark (null on the region tiles 9 and 10), its number and the labels.
    eng::Sprite* getMark() const { return mark_; }
    eng::Label* getAmountL() const { return amountL_; }
    eng::Label* getPriceL() const { return priceL_; }

    // The amount, the price in fen and the name of a product (table of the catalogue).
    static int getItemNumById(const std::string& productId);
    static int getItemPriceById(const std::string& productId);
    static std::string getItemNameById(const std::string& productId);
    // The first-purchase digit of the tile at `place` (10^place) in a status number; -1 for a
    // negative status, which matches no digit.
    static int firstPurchaseDigit(int64_t status, int place);

    // Starts the store purchase of a product through the shop (pre-order on the session of the
    // current game); refused while another purchase is under way.
    static void buyItemById(const std::string& productId);
    // The region pre-order of a product: price and device id on the session of the current game.
    static void buyYNItemById(const std::string& productId);
    // The product of the last purchase asked for (empty before any).
    static const std::string& getLastProductId();

    const char* typeName() const override { return "ShopItem"; }

protected:
    // The mark's picture and visibility by the player's first-purchase status.
    void applyFirstPurchaseStatus();

    int index_ = 0;
    ShopType shopType_ = SHOP_TYPE_GOLD;
    eng::Sprite* mark_ = nullptr; // children of the tile
    eng::Label* amountL_ = nullptr;
    eng::Label* priceL_ = nullptr;
};
