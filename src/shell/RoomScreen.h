#pragma once
// A screen of one room kind: the fishing table, the crab game over a fishing room, the betting
// tables of the mini-games.

class RoomScreen {
public:
    virtual int getRoomType() const = 0;
    virtual void setRoomType(int roomType) = 0;

protected:
    ~RoomScreen() = default;
};
