#pragma once
// The fruit-machine members of the betting-game shell: the room chat (key 305), the ranking (key
// 306) and the room choice (key 303) with its fruit tiles, enter buttons and blinking bulbs, each
// the shell's class with this game's pictures and places.
#include "engine/graphics/Sprite.h"
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/betting/RankPanel.h"
#include "minigames/betting/TalkPanel.h"

namespace sgj {

// 0 red, 1 blue, 2 green, 3 purple.
using DengPaoColor = int;

// One bulb: its colour's two frames, blinking at a pace of its own.
class ColorDengPao : public eng::Sprite {
public:
    static ColorDengPao* createWithColor(DengPaoColor color);
    bool initWithColor(DengPaoColor color);
    virtual DengPaoColor getDengPaoColor() const { return color_; }
    virtual void setDengPaoColor(DengPaoColor color) { color_ = color; }
    const char* typeName() const override { return "sgj::ColorDengPao"; }

private:
    DengPaoColor color_ = 0;
};

class SGJTalkPanel : public betting::TalkPanel {
public:
    static SGJTalkPanel* create();
    const char* typeName() const override { return "sgj::SGJTalkPanel"; }
};

class SGJRankPanel : public betting::RankPanel {
public:
    static SGJRankPanel* create();
    const char* typeName() const override { return "sgj::SGJRankPanel"; }
};

class SGJRoomSprite : public betting::RoomSprite {
public:
    // Null for a room type outside 1..4 or without its room row.
    static SGJRoomSprite* createWithInfo(int roomType);
    bool initWithInfo(int roomType);
    const char* typeName() const override { return "sgj::SGJRoomSprite"; }
};

class SGJChooseRoomPanel : public betting::ChooseRoomPanel {
public:
    static SGJChooseRoomPanel* create();
    const char* typeName() const override { return "sgj::SGJChooseRoomPanel"; }

protected:
    SGJChooseRoomPanel();
    betting::RoomSprite* makeTile(int roomType) override { return SGJRoomSprite::createWithInfo(roomType); }
    void buildContent(eng::Node* content) override;
    eng::Vec2 tilePosition(int roomType) const override;
};

} // namespace sgj
