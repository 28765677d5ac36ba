#pragma once
// One room card of the lobby's carousel: the room's boss fish, its name picture, its entry
// condition and the lock and "bao" marks. Only the centred card is touchable; it shows the bright
// look, the others the dimmed one.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace eng {
class Action;
class Label;
}

// The room kinds of the lobby's cards (the fishing table's room kinds of the ordinary rooms).
enum RoomType : int {
    NewbeeRoom = 1,
    BeginnerRoom = 2,
    MiddleRoom = 3,
    ExpertRoom = 4,
    VipRoom = 13,
};

class RoomSprite : public eng::Sprite {
public:
    // The tag of the card's bob, the one action the card restarts by itself.
    static constexpr int kBobTag = 0x6f62;
    // Null when the card's background picture is missing.
    static RoomSprite* createWithType(RoomType type);
    virtual bool initWithType(RoomType type);
    ~RoomSprite() override;

    // Fills the card from the room table row of that room id and online id. A later call on the
    // same line changes nothing; one with another line (a login on another line) refills what the
    // row decides: the figures, the boss fish and the condition.
    void loadView(unsigned int roomId, unsigned short onlineId);

    // The centred (touchable) look and the side look.
    void roomCanTouched();
    void roomNotCanTouched();
    void suoIsOrNoVisible(bool visible);
    void baoIsOrNoVisible(bool visible);

    int getSpritePositionY() const { return spritePositionY_; }
    void setSpritePositionY(int y) { spritePositionY_ = y; }

    RoomType getRoomType() const { return roomType_; }
    // The room kind number the room entry request carries (1..5).
    int getEnterKind() const;
    unsigned int getRoomId() const { return roomId_; }
    unsigned short getOnlineId() const { return onlineId_; }
    int getEntryCoins() const { return entryCoins_; }
    int getBusrtCoins() const { return busrtCoins_; }
    int getBossId() const { return bossId_; }
    bool getIsLoaded() const { return isLoaded_; }
    bool getIsCanTouch() const { return isCanTouch_; }
    const std::string& getConditionText() const { return conditionText_; }
    eng::Node* getBossFish() const { return bossFish_; }

    // The entry condition of a card from its lower gold limit: empty for -1, "无限制" up to 4999,
    // else the amount ("%d", or "%d万" from 10000 on) followed by "以上".
    static std::string conditionTextFor(int entryCoins);
    // The VIP level the VIP room asks for: the switch "vipRoomCondition" when it is 1..13, else 7.
    static int vipRoomLevel();

    const char* typeName() const override { return "RoomSprite"; }
    std::string describe() const override;

private:
    void addVipBadge();
    void readRow(unsigned int roomId, unsigned short onlineId);
    void addBossFish();
    void applyLook(bool bright);
    // Up and down by 5 points forever; from rest: first stops the card and puts it back at its
    // resting height.
    void bob(float secondsPerMove, bool fromRest);
    eng::Sprite* addPart(const std::string& frame, const eng::Vec2& at, int z, bool tinted);
    eng::Action* makeFrameLoop(const char* first, const char* second, float delay);

    RoomType roomType_ = NewbeeRoom;
    unsigned int roomId_ = 0;
    unsigned short onlineId_ = 0;
    int entryCoins_ = 0;
    int busrtCoins_ = 0;
    int bossId_ = 0;
    bool isLoaded_ = false;
    bool isCanTouch_ = false;
    int spritePositionY_ = 0;
    std::string conditionText_;

    eng::Sprite* lights_ = nullptr;
    eng::Sprite* bubbles_ = nullptr;
    eng::Sprite* halo_ = nullptr;
    eng::Sprite* glow_ = nullptr;
    eng::Sprite* lock_ = nullptr;
    eng::Sprite* bao_ = nullptr;
    eng::Node* bossFish_ = nullptr;
    eng::Label* condition_ = nullptr;
    // The parts that take the card's tint (name, lights, marks, bubbles, ticket, fish, VIP badge).
    std::vector<eng::Node*> tinted_;
    // The lights' and the bubbles' frame loops, retained so that the bright look can restart them.
    eng::Action* lightsLoop_ = nullptr;
    eng::Action* bubblesLoop_ = nullptr;
};
