#pragma once
// The item and count the shop's items page is about to buy with diamonds: the chosen item's icon
// and its count. Nothing is chosen until an item tile is tapped.
#include "engine/scene/Node.h"

namespace eng {
class Label;
}
class PlayBackpackSprite;

class ShopItemChooser : public eng::Node {
public:
    static ShopItemChooser* create() { return eng::createNode<ShopItemChooser>(); }
    bool init() override;

    // Chooses an item with a count (a count of 0 or less clears the choice).
    void setDefaultItem(int itemId, int count);
    // Sets the count of the chosen item; 0 or less clears the choice.
    void updateChooseItemNum(int count);
    // The chosen item's icon, null when nothing is chosen.
    PlayBackpackSprite* getChooseIS() const { return icon_; }
    int getChooseItemId() const;
    int getChooseItemNum() const { return icon_ ? count_ : 0; }
    eng::Label* getFontXZFJ() const { return title_; }

    const char* typeName() const override { return "ShopItemChooser"; }

private:
    void clear();

    PlayBackpackSprite* icon_ = nullptr; // children of the chooser
    eng::Label* countL_ = nullptr;
    eng::Label* title_ = nullptr;
    int count_ = 0;
};
