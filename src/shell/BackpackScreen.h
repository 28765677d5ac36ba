#pragma once
// The backpack (layer key 21), opened by the shared opener.

class BackpackScreen {
public:
    // true: the function-cannon and item tabs with the counters; false: the assault cannons alone.
    virtual void setGNPBtnAndXHPBtnIsVisible(bool show) = 0;
    // Pages the function-cannon tab to that cannon item.
    virtual void showCannonItemById(int itemId) = 0;
    // Rebuilds the lists from the player's backpack.
    virtual void updateBackpackSV() = 0;

protected:
    ~BackpackScreen() = default;
};
