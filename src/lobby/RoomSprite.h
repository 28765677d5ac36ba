#pragma once
// One room card of the lobby: the room it stands for, filled from the room table.
#include "engine/scene/Node.h"

class RoomSprite : public eng::Node {
public:
    static RoomSprite* create();
    // Fills the card from the room table row of that room id and line id.
    void loadView(unsigned int roomId, unsigned short lineId);

    unsigned int getRoomId() const { return roomId_; }
    unsigned short getLineId() const { return lineId_; }
    const char* typeName() const override { return "RoomSprite"; }
    std::string describe() const override;

private:
    unsigned int roomId_ = 0;
    unsigned short lineId_ = 0;
};
