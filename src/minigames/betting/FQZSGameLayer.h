#pragma once
// The birds-and-beasts table (layer key 201).
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"

namespace fqzs {

class FQZSGameLayer : public eng::Layer, public DRBasePanelDelegate, public RoomScreen {
public:
    static FQZSGameLayer* create();
    bool init() override;

    void activate() override;
    void deactivate() override;

    // The room type (1 to 4) of the open table.
    void setRoomType(int type) override { roomType_ = type; }
    int getRoomType() const override { return roomType_; }

    const char* typeName() const override { return "fqzs::FQZSGameLayer"; }

protected:
    int roomType_ = 0;
};

} // namespace fqzs
