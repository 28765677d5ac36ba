#pragma once
// A betting game's table (forest party 101, birds and beasts 201, fruit machine 301) as the UI
// controller prepares it from the room-entry reply before the table reads the reply itself: my
// seat, and the room type (RoomScreen).
#include "shell/RoomScreen.h"

class BettingTableScreen : public RoomScreen {
public:
    virtual void setMyPos(int seat) = 0;

protected:
    ~BettingTableScreen() = default;
};
