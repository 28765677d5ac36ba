#pragma once
// The crab-catching screen over a fishing room (layer key 73). Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"
#include "shell/CrabScreen.h"
#include "shell/RoomScreen.h"

class CatchCrabLayer : public BaseTouchPanel, public RoomScreen, public CrabScreen {
public:
    static CatchCrabLayer* create();
    bool init() override;

    // The room kind of the fishing table it was opened from.
    void setRoomType(int roomType) override { roomType_ = roomType; }
    int getRoomType() const override { return roomType_; }
    // Closes the crab screen and shows the fishing table under it again.
    void backBtnTouched(eng::Ref* sender) override;

    const char* typeName() const override { return "CatchCrabLayer"; }

protected:
    int roomType_ = 0;
};
