#pragma once
// The card of one special cannon item on the backpack's function-cannon tab, one page wide: the
// cannon's icon, its name and the level the player has and uses. The card's detail cell,
// level buttons and preview come with the cannon cards.
#include "engine/scene/Node.h"

namespace eng {
class Label;
}

class BatteryCellSprite : public eng::Node {
public:
    static constexpr float kWidth = 901;

    // Null when the item has no row in the item table.
    static BatteryCellSprite* createCellSpriteById(int itemId, int levels);
    virtual bool initWithId(int itemId, int levels);

    // The owned and used levels again from the backpack.
    void updateBatteryCellSprite();
    // The level shown in the card's detail, and the equip show of a level (the level it shows).
    int getShowCannonDetailLevel() const { return shownLevel_; }
    void showLevelBtnZhuangBeiAnimationByLevel(int level) { shownLevel_ = level; }

    int getItemId() const { return itemId_; }
    int getLevels() const { return levels_; }
    eng::Label* getLevelL() const { return levelL_; }

    const char* typeName() const override { return "BatteryCellSprite"; }

private:
    int itemId_ = 0;
    int levels_ = 0;
    int shownLevel_ = 1;
    eng::Label* levelL_ = nullptr;  // a child of the card
};
