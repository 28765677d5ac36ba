#pragma once
// The replies and pushes of the hall that refresh the local player model after login: the
// backpack list (44100), which rebuilds the backpack and the cannon types the player owns, the shop
// purchase states (44085) that the backpack list asks for, the lottery progress (44078) and the
// gift-pack statuses (45016); and the two small answers the controller owns besides: a refused
// table chat (44009) and the state of the lobby's launch gift-pack button (44116). It keeps the
// list of cannon types the player may switch to.
#include <cstdint>
#include <functional>
#include <vector>

#include "net/MsgParam.h"

struct NetCmd_BackpackListReply;
class UICtr;
struct NetCmd_LotteryProgressReply;

class PlayerPushes {
public:
    explicit PlayerPushes(UICtr& ctr) : ctr_(ctr) {}
    PlayerPushes(const PlayerPushes&) = delete;
    PlayerPushes& operator=(const PlayerPushes&) = delete;

    // The backpack list, from the hall or a mini-game session; false when it is left to the open
    // backpack panel.
    bool onBackpackListReply(MsgParam& param);
    // The shop states, from the hall only.
    void onShopStatusReply(MsgParam& param);
    // The lottery progress; false when it is left to the open fishing table or lucky draw.
    bool onLotteryProgressReply(MsgParam& param);
    void onGiftPackStatus(MsgParam& param);
    void onTableChatReply(MsgParam& param);
    void onLhlbStateReply(MsgParam& param);

    // The trophies bars of the open match screens show the model again.
    void refreshMatchBars();
    // Rebuilds the backpack and the owned cannon types from a backpack list: the one rebuild of
    // the player model, for the controller and for the open backpack panel, which may leave out
    // records whose item ids `admit` refuses.
    using Admit = std::function<bool(uint32_t itemId)>;
    void rebuildBackpack(const NetCmd_BackpackListReply& reply, const Admit& admit = nullptr);

    // The cannon type a backpack item id grants (0: none).
    static int cannonTypeOfBackpackItem(uint32_t itemId);

    // Rebuilds the list of cannon types the player may switch to, sorted, without duplicates.
    void insertCannonIdToVecByTxt();
    const std::vector<int>& getCannonIdVec() const { return cannonIds_; }

private:
    // The lottery progress read through the reply kit, and its refusals that show nothing.
    void onLotteryProgress(const NetCmd_LotteryProgressReply& reply);
    bool refusesLottery(uint32_t status);

    UICtr& ctr_;
    std::vector<int> cannonIds_;
};
