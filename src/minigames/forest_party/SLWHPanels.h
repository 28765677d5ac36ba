#pragma once
// The forest-party members of the betting-game shell: the room choice (key 103) with its tiles, the
// room chat (key 105) and the ranking (key 106), each the shell's class with this game's pictures
// and places.
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/betting/RankPanel.h"
#include "minigames/betting/TalkPanel.h"

namespace slwh {

class SLWHTalkPanel : public betting::TalkPanel {
public:
    static SLWHTalkPanel* create();
    const char* typeName() const override { return "slwh::SLWHTalkPanel"; }
};

class SLWHRankPanel : public betting::RankPanel {
public:
    static SLWHRankPanel* create();
    const char* typeName() const override { return "slwh::SLWHRankPanel"; }
};

class SLWHRoomSprite : public betting::RoomSprite {
public:
    // Null for a room type outside 1..4 or without its room row.
    static SLWHRoomSprite* createWithInfo(int roomType);
    bool initWithInfo(int roomType);
    void updateBaoOrLock() override;
    const char* typeName() const override { return "slwh::SLWHRoomSprite"; }
};

// The forest party's room choice opens and closes with its own slide from the top of the screen.
class SLWHChooseRoomPanel : public betting::ChooseRoomPanel {
public:
    static SLWHChooseRoomPanel* create();
    // Slides up out of the screen, then closes (the spinner goes at once).
    void deactivate() override;
    const char* typeName() const override { return "slwh::SLWHChooseRoomPanel"; }

protected:
    SLWHChooseRoomPanel();
    betting::RoomSprite* makeTile(int roomType) override { return SLWHRoomSprite::createWithInfo(roomType); }
    void buildContent(eng::Node* content) override;
    eng::Vec2 tilePosition(int roomType) const override;
    void runOpening() override;
};

} // namespace slwh
