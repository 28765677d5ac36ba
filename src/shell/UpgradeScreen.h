#pragma once
// The item upgrade panel (layer key 31).

class UpgradeScreen {
public:
    // The item id times 100 plus its highest level.
    virtual void setItemCode(int itemCode) = 0;

protected:
    ~UpgradeScreen() = default;
};
