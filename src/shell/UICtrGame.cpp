// The UI controller's game tables: cannon ids and types, the purchase code, and the shortcuts
// that message boxes use to open the shop, the VIP panel and the gift packs.
#include <algorithm>
#include <cstring>

#include "data/CannonTypes.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/scene/Scene.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// The purchase code parts: the client number of a channel and the item number of a shop id.
struct Number {
    int key;
    int number;
};
const Number kClientNumbers[] = {{2, 1}, {31, 2}, {32, 3}, {33, 4}, {118, 11}, {125, 12}, {123, 13}, {126, 14}, {510, 21}};

struct ItemNumber {
    const char* itemId;
    int number;
};
const ItemNumber kItemNumbers[] = {
    {"1", 0},    {"2", 11},   {"3", 12},   {"4", 3},    {"5", 4},    {"6", 13},   {"7", 14},   {"8", 15},
    {"10", 31},  {"11", 32},  {"12", 23},  {"13", 24},  {"14", 33},  {"15", 34},  {"16", 35},  {"101", 41},
    {"102", 42}, {"103", 43}, {"104", 44}, {"105", 45}, {"106", 51}, {"107", 52}, {"108", 53}, {"109", 54},
    {"110", 55},
};

// Position numbers of a fishing table's room types: with the shop open, with the top-up offer
// open, with neither.
struct RoomPosition {
    int roomType;
    int withShop, withRechargeTip, alone;
};
const RoomPosition kRoomPositions[] = {
    {1, 11, 31, 21}, {2, 12, 32, 22}, {3, 13, 33, 23}, {4, 14, 34, 24},
    {13, 15, 35, 25}, {11, 16, 36, 26}, {12, 17, 37, 27},
};

// A betting game's room type 1..4 as a position number from `base`; 0 for any other type.
int bettingPosition(int roomType, int base) { return roomType >= 1 && roomType <= 4 ? base + roomType - 1 : 0; }

} // namespace

// --- game constants and the cannon list ----------------------------------------------------------

int UICtr::getBulletSpeed() { return CannonTypes::kBulletSpeed; }

int UICtr::getBulletMaxCount() { return CannonTypes::kBulletCap; }

float UICtr::getBulletTimInterval() { return CannonTypes::firingInterval(); }

CANNOT_TYPE UICtr::getCannonTypeByCannonId(int itemId) { return static_cast<CANNOT_TYPE>(CannonTypes::typeOfItem(itemId)); }

int UICtr::getCannonIdByCannonType(int cannonType) { return CannonTypes::itemOfType(cannonType); }

void UICtr::insertCannonIdToVecByTxt() {
    cannonIds_.clear();
    cannonIds_.push_back(0);
    Player* player = Player::currentPlayer();
    if (player->getUserType() > 0) {
        cannonIds_.push_back(getCannonTypeByCannonId(2));
        cannonIds_.push_back(getCannonTypeByCannonId(13));
    }
    for (int id = 3; id <= 99; ++id) {
        const ItemConfig* item = ItemList::getItemById(id);
        if (!item) break;
        if (item->ItemType == 14) cannonIds_.push_back(getCannonTypeByCannonId(id));
    }
    for (int type : player->getCannonTypeList()) cannonIds_.push_back(type);
    std::sort(cannonIds_.begin(), cannonIds_.end());
    cannonIds_.erase(std::unique(cannonIds_.begin(), cannonIds_.end()), cannonIds_.end());
}

// --- purchases -----------------------------------------------------------------------------------

int UICtr::getRechargeNumByGmMode(const char* payMode) { return payMode && std::strcmp(payMode, "GPPAY") == 0 ? 2 : 0; }

int UICtr::getPreTradingNum(int channelId, const char* payMode, const char* itemId) {
    int client = 0;
    for (const Number& n : kClientNumbers)
        if (n.key == channelId) client = n.number;
    int item = 0;
    if (itemId) {
        for (const ItemNumber& n : kItemNumbers)
            if (std::strcmp(n.itemId, itemId) == 0) item = n.number;
    }
    return client * 1000000 + getRechargeNumByGmMode(payMode) * 10000 + getGmPosNum() * 100 + item;
}

int UICtr::getGmPosNum() {
    if (isLayerActive(UILK_CatchCrabLayer)) return 5;
    if (isLayerActive(UILK_GameFishingLayer)) {
        auto* table = dynamic_cast<RoomScreen*>(getLayerByKey(UILK_GameFishingLayer));
        const int roomType = table ? table->getRoomType() : 0;
        for (const RoomPosition& r : kRoomPositions) {
            if (r.roomType != roomType) continue;
            if (isLayerActive(UILK_ShopPanel)) return r.withShop;
            if (isLayerActive(UILK_RechargeTipPanel)) return r.withRechargeTip;
            return r.alone;
        }
        return roomType;
    }
    // The betting tables by their first position number.
    const struct {
        int key, base;
    } bettingTables[] = {{UILK_SLWHGameLayer, 41}, {UILK_FQZSGameLayer, 46}, {UILK_SGJGameLayer, 51}};
    for (const auto& b : bettingTables) {
        if (!isLayerActive(b.key)) continue;
        auto* game = dynamic_cast<RoomScreen*>(getLayerByKey(b.key));
        return game ? bettingPosition(game->getRoomType(), b.base) : 0;
    }
    if (isLayerActive(UILK_ShopPanel)) return 1;
    if (isLayerActive(UILK_PlayBackpackPanel)) return 2;
    if (isLayerActive(UILK_MonthlyGiftPanel)) return 3;
    if (isLayerActive(UILK_QzlbPanel)) return 4;
    return 0;
}

// --- shortcuts used as message-box callbacks -----------------------------------------------------

void UICtr::tipGoldNoEnough(eng::Ref*) {
    if (auto* shop = openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscJBCZTouched();
}

void UICtr::tipDiamondNoEnough(eng::Ref*) {
    if (auto* shop = openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscZSCZTouched();
}

void UICtr::tipVipLevelNoEnough(eng::Ref*) { openPanel(UILK_VipLayer); }

void UICtr::openTXLBPanel(eng::Ref*) { openPanel(UILK_MonthlyGiftPanel); }

void UICtr::TipRechargeFailed(eng::Ref*) {
    const std::string text =
        std::string("充值失败？不会充值？\n请添加官方微信") + SCList::getConfigByName("KFWX")->scValue + "获取帮助！";
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
}
