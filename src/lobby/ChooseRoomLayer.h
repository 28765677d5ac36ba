#pragma once
// The lobby (layer key 4): made at start-up, shown after the hall login. It holds the five room
// cards and the badges that the hall login fills; each activation restarts the lobby-time sound
// preloading of the loading screen.
#include <vector>

#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

class RoomSprite;

class ChooseRoomLayer : public eng::Layer, public DRBasePanelDelegate {
public:
    static ChooseRoomLayer* create();
    bool init() override;

    void activate() override;
    void deactivate() override;

    RoomSprite* getNewbeeRoom() const { return rooms_[0]; }
    RoomSprite* getBeginnerRoom() const { return rooms_[1]; }
    RoomSprite* getMiddleRoom() const { return rooms_[2]; }
    RoomSprite* getExpertRoom() const { return rooms_[3]; }
    RoomSprite* getVipRoom() const { return rooms_[4]; }

    void updateHeadItem();
    void updateFriendApplyNum(int count) { friendApplyNum_ = count; }
    void setUndelFriPriMsgNum(int count) { unreadPrivateMsgNum_ = count; }
    void updateNewMsgNum() {}
    void updateLibaoNum(int count) { libaoNum_ = count; }
    void resetChest() {}
    void updateView() {}
    void confirmRSByGolds() {}
    void setLHLBBtnVisible(bool visible) { lhlbButtonVisible_ = visible; }
    void showBuyNewPlayerGift(int) {}
    void showGetNewPlayerGift(std::vector<int>, std::vector<int>) {}
    // The chest timer, stopped at login.
    void updateChestL(float) {}
    void chooseTRFromGL(eng::Ref*) {}

    int getFriendApplyNum() const { return friendApplyNum_; }
    int getUndelFriPriMsgNum() const { return unreadPrivateMsgNum_; }
    int getLibaoNum() const { return libaoNum_; }
    bool getLHLBBtnVisible() const { return lhlbButtonVisible_; }

    const char* typeName() const override { return "ChooseRoomLayer"; }
    std::string describe() const override;

private:
    RoomSprite* rooms_[5] = {};
    int friendApplyNum_ = 0;
    int unreadPrivateMsgNum_ = 0;
    int libaoNum_ = 0;
    bool lhlbButtonVisible_ = false;
};
