#pragma once
// One blackjack room card: the room's background and title pictures, the minimum gold beside the
// gold icon and the base stake, read from the blackjack room table.
#include "engine/graphics/Sprite.h"

class BJRoomSprite : public eng::Sprite {
public:
    // Null for a room type outside 1..4, a missing background picture or a missing room row.
    static BJRoomSprite* createWithInfo(int roomType);
    virtual bool initWithInfo(int roomType);

    int getRoomType() const { return roomType_; }

    const char* typeName() const override { return "BJRoomSprite"; }

private:
    int roomType_ = 0;
};
