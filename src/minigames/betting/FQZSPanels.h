#pragma once
// The birds-and-beasts members of the betting-game shell: the seat frame, the room chat (key
// 205), the ranking (key 206) and the room choice (key 203) with its tiles, each the shell's
// class with this game's pictures and places.
#include "minigames/betting/ChooseRoomPanel.h"
#include "minigames/betting/PlayerFrame.h"
#include "minigames/betting/RankPanel.h"
#include "minigames/betting/TalkPanel.h"

namespace fqzs {

class FQZSPlayerFrame : public betting::PlayerFrame {
public:
    static FQZSPlayerFrame* createWithPos(int pos);
    const char* typeName() const override { return "fqzs::FQZSPlayerFrame"; }
};

class FQZSTalkPanel : public betting::TalkPanel {
public:
    static FQZSTalkPanel* create();
    const char* typeName() const override { return "fqzs::FQZSTalkPanel"; }
};

class FQZSRankPanel : public betting::RankPanel {
public:
    static FQZSRankPanel* create();
    const char* typeName() const override { return "fqzs::FQZSRankPanel"; }
};

using RankCell = betting::RankCell;

class FQZSRoomSprite : public betting::RoomSprite {
public:
    // Null for a room type outside 1..4 or without its room row.
    static FQZSRoomSprite* createWithInfo(int roomType);
    bool initWithInfo(int roomType);
    const char* typeName() const override { return "fqzs::FQZSRoomSprite"; }
};

class FQZSChooseRoomPanel : public betting::ChooseRoomPanel {
public:
    static FQZSChooseRoomPanel* create();
    const char* typeName() const override { return "fqzs::FQZSChooseRoomPanel"; }

protected:
    FQZSChooseRoomPanel();
    betting::RoomSprite* makeTile(int roomType) override { return FQZSRoomSprite::createWithInfo(roomType); }
    void buildContent(eng::Node* content) override;
    eng::Vec2 tilePosition(int roomType) const override;
};

} // namespace fqzs
