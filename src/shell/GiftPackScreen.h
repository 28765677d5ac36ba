#pragma once
// The gift-pack panel (layer key 25): told when the hall server confirmed the pack it sold, and
// when a purchase it started ran out of time.

class GiftPackScreen {
public:
    virtual void buyLiBaoSuccess() = 0;
    virtual void stopBuyingSpinner() = 0;

protected:
    ~GiftPackScreen() = default;
};
