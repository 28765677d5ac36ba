// Replies that refresh the local player model after login, and the switchable cannon list that
// the backpack list rebuilds.
#include "shell/PlayerPushes.h"

#include "data/CUtility.h"
#include "data/CannonTypes.h"
#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MatchBarScreen.h"
#include "shell/RechargeOfferScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLastCannonItem = 100;
constexpr uint32_t kPrizeTickets = 101;
constexpr uint32_t kTrophies = 104;
// The item type that marks an item row as a cannon the player owns.
constexpr int kOwnedCannonItemType = 14;
// The lottery whose progress the controller keeps: the treasure chests' stars and gold sand.
constexpr int kTreasureLottery = 1;
// The one refusal of the lottery progress that is shown.
constexpr uint32_t kLotteryStatusShown = 5001;
constexpr uint16_t kGiftPackRecordSize = 4;
// A table chat refused (the player may not chat yet) and its text.
constexpr uint32_t kChatRefused = 9166;
constexpr int kChatRefusedText = 1503;

// A decimal text read by its leading digits (an optional sign first); no digits read as 0, and
// a number past the 64-bit range stops at its end.
int64_t leadingNumber(const std::string& text) { return CUtility::parseInt64(text); }

} // namespace

int PlayerPushes::cannonTypeOfBackpackItem(uint32_t itemId) { return CannonTypes::typeGrantedByItem(itemId); }

bool PlayerPushes::onBackpackListReply(MsgParam& param) {
    if (param.status != 0) return true;
    if (param.payloadLen <= 0) {
        if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
        return true;
    }
    // The open backpack panel reads the list itself.
    if (ctr_.isLayerActive(UILK_PlayBackpackPanel)) return false;
    NetCmd_BackpackListReply reply;
    if (!readMessage(param, reply)) return true;
    rebuildBackpack(reply);
    ctr_.setIsRecPropMsg(true);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ShopStatus());
    return true;
}

void PlayerPushes::rebuildBackpack(const NetCmd_BackpackListReply& reply, const Admit& admit) {
    Player* me = Player::currentPlayer();
    std::vector<int>& cannons = me->getCannonTypeList();
    cannons.clear();
    cannons.push_back(0);
    if (me->getUseItemCannonType() != 0) cannons.push_back(me->getUseItemCannonType());
    me->clearBackpack();

    for (const NetCmd_BackpackListReply::Item& rec : reply.items) {
        if (admit && !admit(rec.itemId)) continue;
        if (rec.itemId <= kLastCannonItem) {
            if (const int type = cannonTypeOfBackpackItem(rec.itemId)) cannons.push_back(type);
            ItemConfig* row = ItemList::getItemById(static_cast<int>(rec.itemId));
            if (!row) continue; // granted a cannon, but no item row to keep in the backpack
            row->ItemType = kOwnedCannonItemType;
            me->addBackpackNewsToVec(static_cast<int>(rec.itemId), rec.count, rec.time, rec.maxLevel, rec.useLevel);
        } else if (rec.itemId == kPrizeTickets) {
            me->setJiangquanNum(rec.count);
            if (auto* lobby = ctr_.find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
        } else if (rec.itemId == kTrophies) {
            me->setJiangBeiNum(rec.count);
            refreshMatchBars();
        } else {
            me->addBackpackNewsToVec(static_cast<int>(rec.itemId), rec.count, rec.time, rec.maxLevel, rec.useLevel);
        }
    }
    insertCannonIdToVecByTxt();
}

void PlayerPushes::onShopStatusReply(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_ShopStatusReply reply;
    if (!readMessage(param, reply)) return;
    Player* me = Player::currentPlayer();
    me->setHaveJinBShopStatus(leadingNumber(reply.goldShop));
    me->setHaveDimondShopStatus(leadingNumber(reply.diamondShop));
    // The shop stops waiting and marks its tiles, also when it was closed before the answer came
    // (its spinner would otherwise time out later and lead to the title); the table's top-up offer
    // shows or hides its first-purchase mark.
    if (auto* shop = ctr_.find<ShopScreen>(UILK_ShopPanel)) {
        if (LoadingCircleLayer* spinner = shop->getLoadingLayer()) spinner->deactivate();
        shop->updateGoldAndDimondView();
    }
    if (ctr_.isLayerActive(UILK_RechargeTipPanel)) {
        if (auto* offer = ctr_.find<RechargeOfferScreen>(UILK_RechargeTipPanel)) offer->setScgmVisible();
    }
}

void PlayerPushes::insertCannonIdToVecByTxt() {
    cannonIds_.clear();
    cannonIds_.push_back(0);
    Player* player = Player::currentPlayer();
    if (player->getUserType() > 0) {
        cannonIds_.push_back(CannonTypes::typeOfItem(2));
        cannonIds_.push_back(CannonTypes::typeOfItem(13));
    }
    for (int id = 3; id <= 99; ++id) {
        const ItemConfig* item = ItemList::getItemById(id);
        if (!item) break;
        if (item->ItemType == kOwnedCannonItemType) cannonIds_.push_back(CannonTypes::typeOfItem(id));
    }
    for (int type : player->getCannonTypeList()) cannonIds_.push_back(type);
    std::sort(cannonIds_.begin(), cannonIds_.end());
    cannonIds_.erase(std::unique(cannonIds_.begin(), cannonIds_.end()), cannonIds_.end());
}

void PlayerPushes::refreshMatchBars() {
    for (int key : {UILK_BiSaiChooseRoomPanel, UILK_NBisaiPanel}) {
        if (!ctr_.isLayerActive(key)) continue;
        if (auto* bar = ctr_.find<MatchBarScreen>(key)) bar->updateBarView();
    }
}

bool PlayerPushes::onLotteryProgressReply(MsgParam& param) {
    if (param.status == 0) {
        // An empty progress only closes the spinner; the open table and lucky draw show a
        // progress themselves.
        if (param.payloadLen <= 0) {
            if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
            return true;
        }
        if (ctr_.isLayerActive(UILK_GameFishingLayer) || ctr_.isLayerActive(UILK_LuckyDrawPanel)) return false;
    }
    ScreenReplyKit::answer<PlayerPushes, &PlayerPushes::onLotteryProgress, &PlayerPushes::refusesLottery>(*this, param);
    return true;
}

// Of the refusals only one shows its box.
bool PlayerPushes::refusesLottery(uint32_t status) { return status != kLotteryStatusShown; }

void PlayerPushes::onLotteryProgress(const NetCmd_LotteryProgressReply& reply) {
    if (reply.lotteryId != kTreasureLottery) return;
    Player* me = Player::currentPlayer();
    me->setJinxingFishNum(reply.fishCounter);
    me->setJinxingGoldNum(static_cast<int>(reply.goldCounter));
    const LotteryConfig* row = LotteryList::getLotteryById(kTreasureLottery);
    if (!row || row->NeedItemNums.size() < 2) {
        eng::log("UICtr: lottery %d has no stars and sand needed; the conditions stay", kTreasureLottery);
        return;
    }
    if (me->getJinxingFishNum() >= row->NeedItemNums[0]) me->setIsJinxingFishCondition(true);
    if (me->getJinxingGoldNum() >= row->NeedItemNums[1]) me->setIsJinxingGoldCondition(true);
}

void PlayerPushes::onGiftPackStatus(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_GiftPackStatus push;
    if (!readMessage(param, push) || push.recordSize != kGiftPackRecordSize) return;
    std::vector<LiBaoStatus>& kept = Player::currentPlayer()->getLiBaoStatusList();
    for (const NetCmd_GiftPackStatus::Record& rec : push.records) {
        LiBaoStatus status;
        std::memcpy(status.bytes, rec.bytes, sizeof status.bytes);
        kept.push_back(status);
    }
}

void PlayerPushes::onTableChatReply(MsgParam& param) {
    if (param.status == kChatRefused) {
        TipPanel::showTipPanel(UICtr::getMLWById(kChatRefusedText).c_str(), nullptr, nullptr, TipPanelType_OK);
    }
}

void PlayerPushes::onLhlbStateReply(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_LhlbStateReply reply;
    if (!readMessage(param, reply)) return;
    if (auto* lobby = ctr_.find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->setLHLBBtnVisible(reply.show == 1);
}
