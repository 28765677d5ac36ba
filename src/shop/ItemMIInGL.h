#pragma once
// The item button of the fishing table for one item id: the item's picture on the table's item
// frame, with the count the player owns in the backpack. After a use (beTouched) the button rests for 10 s before it can be
// touched again (resetEnable).
#include "fishing/table/TableItemButton.h"

namespace eng {
class Label;
}

class ItemMIInGL : public TableItemButton {
public:
    // Null when the button cannot be built.
    static ItemMIInGL* createItemMI(int itemId);
    virtual bool initWithItemId(int itemId);

    // Shows the count of the item in the local player's backpack.
    void updateCount() override;
    // The item was used: the button is disabled for the cooldown.
    void beTouched() override;
    // The end of the cooldown: the button can be touched again.
    void resetEnable(float dt = 0) override;
    bool getIsBeTouched() const override { return beTouched_; }

    int getItemId() const override { return itemId_; }
    int getCount() const { return count_; }
    eng::Label* getCountL() const { return countL_; }

    // A touch during the cooldown does nothing.
    void activate() override;

    const char* typeName() const override { return "ItemMIInGL"; }

protected:
    int itemId_ = 0;
    int count_ = 0;
    bool beTouched_ = false;
    eng::Label* countL_ = nullptr;  // a child of the button
};
