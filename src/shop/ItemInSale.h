#pragma once
// A tile of the shop's items page: one row of the commodity table, sold for diamonds. It shows the
// item's name, icon and description and the price in diamonds.
#include "engine/graphics/Sprite.h"

class CommodityConfig;

class ItemInSale : public eng::Sprite {
public:
    // Null when the row's item has no row in the item table (or no picture).
    static ItemInSale* createSprite(const CommodityConfig* row);
    virtual bool initWithRow(const CommodityConfig* row);

    const CommodityConfig* getCommodity() const { return row_; }
    int getItemId() const;

    const char* typeName() const override { return "ItemInSale"; }

private:
    const CommodityConfig* row_ = nullptr;
};
