#pragma once
// The fruit-machine table (layer key 301).
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"

namespace sgj {

class SGJGameLayer : public eng::Layer, public DRBasePanelDelegate, public RoomScreen {
public:
    static SGJGameLayer* create();
    bool init() override;

    void activate() override;
    void deactivate() override;

    // The room type (1 to 4) of the open table.
    void setRoomType(int type) override { roomType_ = type; }
    int getRoomType() const override { return roomType_; }

    const char* typeName() const override { return "sgj::SGJGameLayer"; }

protected:
    int roomType_ = 0;
};

} // namespace sgj
