#pragma once
// The new-player pack panel (layer key 55): told before it opens whether it offers the pack for
// sale (mode 0) or its daily collection (mode 1), for which pack and with how many days left.

class StarterPackScreen {
public:
    virtual void setOffer(int mode, int giftId, int days) = 0;

protected:
    ~StarterPackScreen() = default;
};
