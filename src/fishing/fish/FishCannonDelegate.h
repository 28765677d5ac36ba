#pragma once
// What a fish's death show needs of the cannon of the seat that made the catch. The seat cannon
// implements it; coins, numbers and the flying body go to it.
#include "engine/base/Types.h"
#include "fishing/fish/FishKinds.h"

class FishCannonDelegate {
public:
    virtual ~FishCannonDelegate() = default;

    // The cannon's position in the table's space.
    virtual eng::Vec2 getCannonPosition() const = 0;
    // The screen seat; seats 1 and 2 are the turned seats at the top.
    virtual PlayerPos getTypeByPos() const = 0;
    // Where the last item shot was aimed.
    virtual eng::Vec2 getItemUseTouch() const = 0;
    virtual int getSilverCoinNum() const = 0;
    virtual void setSilverCoinNum(int count) = 0;
    // Stores and shows the local player's lottery tickets.
    virtual void updateJQ(int tickets) = 0;
    // Flies a lottery-ticket icon from the point to the seat.
    virtual void showJiangquanDead(const eng::Vec2& point) = 0;
    // The coin shower at the seat.
    virtual void showGoldsEndTx(int goldCoins, int silverCoins) = 0;
};
