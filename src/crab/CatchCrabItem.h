#pragma once
// A rope tile of the crab launcher: one of the ropes 801..810 with its normal, selected and
// disabled look (the chosen rope shows a turning ring), its icon and, by the backpack, either the
// count the player owns or the rope's price in diamonds.
#include <functional>

#include "engine/menu/MenuItem.h"

namespace eng {
class Label;
class Sprite;
}

class CatchCrabItem : public eng::MenuItemSprite {
public:
    static constexpr int kFirstRope = 801;
    static constexpr int kLastRope = 810;

    // Null when the id is no rope row (type 16) or lies outside 801..810.
    static CatchCrabItem* createWithInfo(int itemId, const Callback& onChosen);
    bool initWithInfo(int itemId, const Callback& onChosen);
    // The labels by the backpack: "x<count>" when the player owns the rope, else the diamond
    // mark and the price.
    void updateInfo();

    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int id) { itemId_ = id; }
    eng::Label* getCountLabel() const { return countLabel_; }
    eng::Label* getPriceLabel() const { return priceLabel_; }
    eng::Sprite* getDiamondMark() const { return diamondMark_; }

    // The rope group 1..4 of an id (801-803, 804-806, 807-809, anything else).
    static int groupOf(int ropeId);
    // The rope's price in diamonds from the item table, 0 without a row.
    static int priceOf(int ropeId);
    // Whether the id is a rope row of the item table.
    static bool isRope(int ropeId);

    const char* typeName() const override { return "CatchCrabItem"; }

private:
    int itemId_ = 0;
    eng::Label* countLabel_ = nullptr;
    eng::Label* priceLabel_ = nullptr;
    eng::Sprite* diamondMark_ = nullptr;
};
