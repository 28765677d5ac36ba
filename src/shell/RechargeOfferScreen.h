#pragma once
// The fishing table's top-up offer (layer key 30): told its form before it opens (0 a gold pack for
// the room, 1 the free relief gold with its countdown), the first-purchase flags when they arrive,
// and the relief gold's countdown from the table's 44015 answer.

class RechargeOfferScreen {
public:
    virtual void setRechargeType(int form) = 0;
    virtual void setScgmVisible() = 0;
    virtual void setTimeToRecGold(int seconds) = 0;
    virtual void setTimeLVisible(bool visible) = 0;

protected:
    ~RechargeOfferScreen() = default;
};
