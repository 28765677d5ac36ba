#pragma once
// The forest-party table (layer key 101).
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"

namespace slwh {

class SLWHGameLayer : public eng::Layer, public DRBasePanelDelegate, public RoomScreen {
public:
    static SLWHGameLayer* create();
    bool init() override;

    void activate() override;
    void deactivate() override;

    // The room type (1 to 4) of the open table.
    void setRoomType(int type) override { roomType_ = type; }
    int getRoomType() const override { return roomType_; }

    const char* typeName() const override { return "slwh::SLWHGameLayer"; }

protected:
    int roomType_ = 0;
};

} // namespace slwh
