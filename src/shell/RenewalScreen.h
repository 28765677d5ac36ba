#pragma once
// The renewal panel of an expired timed cannon (layer key 27).

class RenewalScreen {
public:
    // The cannon's item id times 100 plus its level in use.
    virtual void setItemCode(int itemCode) = 0;

protected:
    ~RenewalScreen() = default;
};
