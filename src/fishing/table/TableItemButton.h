#pragma once
// The table's item buttons (conch, lock-on, precise aim and the warheads of the item menu) belong
// to the shop, which builds them above the table: the table places and refreshes them through
// this base, and the composition root installs the function that builds one.
#include "engine/menu/MenuItem.h"

class TableItemButton : public eng::MenuItemSprite {
public:
    // The rest after a use.
    static constexpr float kCooldown = 10.f;

    using Maker = TableItemButton* (*)(int itemId);
    static void setMaker(Maker maker);
    // A new button for the item; null when no maker is installed or the item has no button.
    static TableItemButton* create(int itemId);

    virtual int getItemId() const = 0;
    // Shows the count of the item in the local player's backpack.
    virtual void updateCount() = 0;
    // The item was used: the button rests for its cooldown.
    virtual void beTouched() = 0;
    // The end of the cooldown: the button can be touched again.
    virtual void resetEnable(float dt = 0) = 0;
    // Set while the button's item of the item column waits for its shot, cleared by the table.
    virtual bool getIsBeTouched() const = 0;
    virtual void setIsBeTouched(bool touched) = 0;

protected:
    TableItemButton() = default;
};
