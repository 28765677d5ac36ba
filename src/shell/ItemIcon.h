#pragma once
// An item as the screens show it, from its row of the item table. The bare picture is a sprite of
// its own (the table's drops fly and scale it, the lobby's and the backpack's counters hold it);
// the boxed look (the lobby's reward shows) is a 131 x 131 node with the picture in its middle, gold,
// diamonds and trophies shown larger, and, when asked, the count plate with what the backpack holds.
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}

class ItemIcon : public eng::Node {
public:
    static constexpr float kSide = 131;

    // The item's picture; an empty sprite when the item has no row or its picture is missing, so
    // that what holds it still builds.
    static eng::Sprite* picture(int itemId);
    // The same for an item the item table knows; null for one it does not.
    static eng::Sprite* knownPicture(int itemId);
    // Writes `count` at the lower right corner of a picture, in the system font at `size`.
    static eng::Label* addCornerCount(eng::Sprite* picture, int count, float size);

    // The boxed icon, with its count plate when `withPlate` (counting what the backpack holds).
    // Null for an item the item table does not know or whose picture is missing.
    static ItemIcon* createWithItemId(int itemId, bool withPlate);
    bool initWithItemId(int itemId, bool withPlate);

    int getItemId() const { return itemId_; }
    eng::Label* getCntL() const { return cntL_; }
    // Writes `count` into the count label, when there is one.
    void setItemCount(int count);
    // Shows or hides the count plate (made on first use).
    void setSpriteBgVisible(bool show);

    const char* typeName() const override { return "ItemIcon"; }

private:
    void addPlate();

    int itemId_ = 0;
    eng::Sprite* plate_ = nullptr;
    eng::Label* cntL_ = nullptr;
};

// The lobby's reward shows know the boxed look by this name.
using RewardItemIcon = ItemIcon;
