#include "lobby/RoomSprite.h"

#include <string>

RoomSprite* RoomSprite::create() { return eng::createNode<RoomSprite>(); }

void RoomSprite::loadView(unsigned int roomId, unsigned short lineId) {
    roomId_ = roomId;
    lineId_ = lineId;
}

std::string RoomSprite::describe() const {
    return "room " + std::to_string(roomId_) + " line " + std::to_string(lineId_);
}
