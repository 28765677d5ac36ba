// The UI controller's game tables: cannon ids and types, the purchase code, and the shortcuts
// that message boxes use to open the shop, the VIP panel and the gift packs.
#include <algorithm>
#include <cstring>

#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Cannon item ids and the cannon types they stand for; ranges map every id in them to one type,
// runs map id first + k to type + k.
struct CannonIds {
    int firstId, lastId;
    int type;
    bool run;
};
const CannonIds kCannonIds[] = {
    {2, 2, 4, false},     {3, 3, 6, false},     {5, 5, 10, false},    {7, 7, 14, false},
    {8, 8, 19, false},    {9, 9, 17, false},    {13, 13, 27, false},  {204, 204, 50, false},
    {211, 217, 52, true}, {501, 517, 5, false}, {519, 535, 22, false}, {537, 553, 20, false},
    {555, 571, 24, false},
};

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

float UICtr::getBulletTimInterval() {
    const GlobalParamConfig* row = GlobalParamList::getConfigByName("bulletTimeInterval");
    if (!row) {
        // The cannons' usual firing interval.
        eng::log("UICtr::getBulletTimInterval: no parameter bulletTimeInterval, 0.33 s used");
        return 0.33f;
    }
    return static_cast<float>(row->paramValue / 1000.0);
}

CANNOT_TYPE UICtr::getCannonTypeByCannonId(int itemId) {
    for (const CannonIds& c : kCannonIds) {
        if (itemId >= c.firstId && itemId <= c.lastId) {
            return static_cast<CANNOT_TYPE>(c.run ? c.type + (itemId - c.firstId) : c.type);
        }
    }
    return static_cast<CANNOT_TYPE>(0);
}

int UICtr::getCannonIdByCannonType(int cannonType) {
    // The single-id rows of the table, read the other way round.
    for (const CannonIds& c : kCannonIds) {
        if (c.firstId > 13) break;
        if (c.type == cannonType) return c.firstId;
    }
    return 2;
}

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
