#pragma once
// What the shell and the other screens ask of the lobby (layer key 4): the hall login fills its room
// cards and counters, the player-model replies and the panels it opens refresh its view and badges,
// and the fishing table's offer to move to a room that fits the player's gold confirms on it. The
// lobby implements it.
#include <vector>

#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

class LobbyScreen : public eng::Layer, public DRBasePanelDelegate {
public:
    // The room card `card` (0 newbee, 1 beginner, 2 middle, 3 expert, 4 VIP) fills from the room
    // table row of that room id and online id.
    virtual void loadRoomView(int card, unsigned roomId, unsigned short onlineId) = 0;
    // The room id that card shows (0 for a card that is not there).
    virtual unsigned getRoomCardId(int card) const = 0;
    virtual void updateHeadItem() = 0;
    virtual void updateFriendApplyNum(int count) = 0;
    // The unread system messages and private messages from friends; the mail badge shows their
    // sum after updateNewMsgNum.
    virtual void setUndelSysMsgNum(int count) = 0;
    virtual void setUndelFriPriMsgNum(int count) = 0;
    virtual int getUndelSysMsgNum() const = 0;
    virtual int getUndelFriPriMsgNum() const = 0;
    virtual void updateNewMsgNum() = 0;
    virtual void updateLibaoNum(int count) = 0;
    // Shows or hides the launch gift-pack button.
    virtual void setLHLBBtnVisible(bool visible) = 0;
    // The free-gold countdown (updateChestL) stops.
    virtual void stopChestCountdown() = 0;
    virtual void resetChest() = 0;
    virtual void updateView() = 0;
    // Centres the first room that fits the player's gold.
    virtual void confirmRSByGolds() = 0;
    // The start button: the first room that fits the player's gold (the backpack's go-crab
    // button starts a game through it).
    virtual void quickStartGame() = 0;
    // The confirm of the table's "too rich for this room" box: leaves the table and moves up.
    virtual void chooseTRFromGL(eng::Ref* sender) = 0;
    // The reward shows of the new-player pack: the cannon of a bought pack (pack type 1..5), the
    // items of the newbie gift with their counts.
    virtual void showBuyNewPlayerGift(int packType) = 0;
    virtual void showGetNewPlayerGift(const std::vector<int>& itemIds, const std::vector<int>& counts) = 0;
    // The congratulation show of a prize (the prize wheel's: source 76).
    virtual void showGotZLPrise(int itemId, int count, int source) = 0;
    // Gold shared over `coins` coins that fly to `target` onto the gold counter.
    virtual void addFlyGoldA(int gold, int coins, const eng::Vec2& target) { (void)gold, (void)coins, (void)target; }
    // The free-gold centre's waiting rewards (online time, the day's login rewards, sharing) and
    // the free-gold badge that shows their sum.
    virtual void setMrzxNewNum(int count) { (void)count; }
    virtual void setMrdlNewNum(int count) { (void)count; }
    virtual void setHdfxNewNum(int count) { (void)count; }
    virtual void updateChestNewNum() {}

protected:
    ~LobbyScreen() override = default;
};
