#pragma once
// The level-up show of an upgraded cannon (layer key 33).

class UpgradeShowScreen {
public:
    // The cannon item and the level it reached.
    virtual void setCannon(int itemId, int level) = 0;
    // The end of the show: it closes and the upgraded tip of the cannon opens, for the item id
    // times 100 plus the level it had before.
    virtual void closeWithUpgradedTip(int itemCodeBefore) = 0;

protected:
    ~UpgradeShowScreen() = default;
};
