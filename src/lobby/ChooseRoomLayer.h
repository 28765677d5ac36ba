#pragma once
// The lobby (layer key 4): made at start-up, shown after the hall login. Its middle is a carousel
// of the five room cards; the card at rest in the centre is the only touchable one, and a touch
// on it applies the room's entry rules and asks the hall for a seat (44100, then 44063). Each
// activation restarts the lobby-time sound preloading of the loading screen.
#include <vector>

#include "shell/LobbyScreen.h"

class RoomSprite;

namespace eng {
class ClippingNode;
class EventListenerTouchOneByOne;
class Event;
class Touch;
}

class ChooseRoomLayer : public LobbyScreen {
public:
    // Carousel geometry: the window, its centre line, the card spacing and the ring's width.
    static constexpr float kRoomWindowWidth = 860;
    static constexpr float kRoomWindowHeight = 452;
    static constexpr float kCentreX = 430;
    static constexpr float kCardSpacing = 305;
    static constexpr float kRingWidth = 5 * kCardSpacing;
    // A touch that moves less than this is a tap, not a drag.
    static constexpr float kDragThreshold = 15;

    static ChooseRoomLayer* create();
    bool init() override;
    ~ChooseRoomLayer() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    void activate() override;
    void deactivate() override;

    RoomSprite* getNewbeeRoom() const { return rooms_[0]; }
    RoomSprite* getBeginnerRoom() const { return rooms_[1]; }
    RoomSprite* getMiddleRoom() const { return rooms_[2]; }
    RoomSprite* getExpertRoom() const { return rooms_[3]; }
    RoomSprite* getVipRoom() const { return rooms_[4]; }
    eng::Node* getRoomContainer() const { return roomContainer_; }
    bool getIsRoomIdle() const { return isRoomIdle_; }
    bool getIsDraggingRoom() const { return isDraggingRoom_; }

    // Carousel: the look and scale of a card by its distance from the centre line (and its jump
    // round the ring), the snap after a drag, the slide that centres one card.
    void checkRoomSpritePos(RoomSprite* card);
    void confirmRoomSpritePos();
    void setShowRoomSprite(RoomSprite* card);
    void afterRoomMove(eng::Node* node);
    // Centres the first room that fits the player's gold, at once.
    void confirmRSByGolds() override;

    // The entry handlers of the five cards.
    void newbeeRoomTouched();
    void beginnerRoomTouched();
    void middleRoomTouched();
    void expertRoomTouched();
    void vipRoomTouched();
    // The start button: the first room that fits the gold, or kind 0, with no rule checked.
    void quickStartGame();
    // Enters the first higher room that admits the player's gold.
    void chooseTopperRoom(eng::Ref* sender);
    // The fishing table's "too rich for this room" confirm: leaves the table and moves up.
    void chooseTRFromGL(eng::Ref* sender) override;
    // Enters the first of middle, beginner, newbee whose lower limit the gold reaches.
    void chooseShorterRoom(eng::Ref* sender);

    void loadRoomView(int card, unsigned roomId, unsigned short onlineId) override;
    unsigned getRoomCardId(int card) const override;
    void updateHeadItem() override;
    void updateFriendApplyNum(int count) override { friendApplyNum_ = count; }
    void setUndelFriPriMsgNum(int count) override { unreadPrivateMsgNum_ = count; }
    void updateNewMsgNum() override {}
    void updateLibaoNum(int count) override { libaoNum_ = count; }
    void stopChestCountdown() override { unschedule(&ChooseRoomLayer::updateChestL); }
    void resetChest() override {}
    void updateView() override {}
    void setLHLBBtnVisible(bool visible) { lhlbButtonVisible_ = visible; }
    void showBuyNewPlayerGift(int) {}
    void showGetNewPlayerGift(std::vector<int>, std::vector<int>) {}
    // The chest timer, stopped at login.
    void updateChestL(float) {}

    int getFriendApplyNum() const { return friendApplyNum_; }
    int getUndelFriPriMsgNum() const { return unreadPrivateMsgNum_; }
    int getLibaoNum() const { return libaoNum_; }
    bool getLHLBBtnVisible() const { return lhlbButtonVisible_; }

    const char* typeName() const override { return "ChooseRoomLayer"; }
    std::string describe() const override;

private:
    // The room table limits of a card; a card without a row has none.
    struct Limits {
        int entryCoins = 0;
        int busrtCoins = 0;
    };
    static Limits limitsOf(const RoomSprite* card);
    static bool fitsByGold(const RoomSprite* card, int gold);
    void enterRoom(RoomSprite* card);
    void runEntryHandler(RoomSprite* card);
    static void sendEnterRoom(int roomKind);
    bool insideRoomWindow(eng::Touch* touch) const;

    RoomSprite* rooms_[5] = {};
    eng::ClippingNode* roomClip_ = nullptr;
    eng::Node* roomContainer_ = nullptr;
    eng::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool isDraggingRoom_ = false;
    bool isRoomIdle_ = true;
    bool isTouchEnded_ = true;
    eng::Vec2 touchStart_;
    eng::Vec2 touchLast_;
    bool touchInWindow_ = false;
    int friendApplyNum_ = 0;
    int unreadPrivateMsgNum_ = 0;
    int libaoNum_ = 0;
    bool lhlbButtonVisible_ = false;
};
