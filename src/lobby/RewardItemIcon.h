#pragma once
// The item icon of the lobby's reward shows: a 131 x 131 node with the item's picture from the item
// table and, when asked, the count plate with a count label. Null for an item the item table does
// not know.
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}

class RewardItemIcon : public eng::Node {
public:
    static constexpr float kSide = 131;

    // The icon with its count plate when `withPlate` (counting what the backpack holds).
    static RewardItemIcon* createWithItemId(int itemId, bool withPlate);
    bool initWithItemId(int itemId, bool withPlate);

    int getItemId() const { return itemId_; }
    eng::Label* getCntL() const { return cntL_; }
    // Writes `count` into the count label, when there is one.
    void setItemCount(int count);
    // Shows or hides the count plate (made on first use).
    void setSpriteBgVisible(bool show);

    const char* typeName() const override { return "RewardItemIcon"; }

private:
    void addPlate();

    int itemId_ = 0;
    eng::Sprite* plate_ = nullptr;
    eng::Label* cntL_ = nullptr;
};
