#include "shell/PurchaseCode.h"

#include <cstring>

#include "shell/GameRows.h"
#include "shell/LayerRegistry.h"
#include "shell/RoomScreen.h"
#include "shell/UILayerKey.h"

namespace {

// The purchase code parts: the client number of a channel and the item number of a shop id.
struct Number {
    int key;
    int number;
};
const Number kClientNumbers[] = {{2, 1},    {31, 2},   {32, 3},   {33, 4},  {118, 11},
                                 {125, 12}, {123, 13}, {126, 14}, {510, 21}};

struct ItemNumber {
    const char* itemId;
    int number;
};
const ItemNumber kItemNumbers[] = {
    {"1", 0},    {"2", 11},   {"3", 12},   {"4", 3},    {"5", 4},    {"6", 13},   {"7", 14},   {"8", 15},   {"10", 31},
    {"11", 32},  {"12", 23},  {"13", 24},  {"14", 33},  {"15", 34},  {"16", 35},  {"101", 41}, {"102", 42}, {"103", 43},
    {"104", 44}, {"105", 45}, {"106", 51}, {"107", 52}, {"108", 53}, {"109", 54}, {"110", 55},
};

// Position numbers of a fishing table's room types: with the shop open, with the top-up offer
// open, with neither.
struct RoomPosition {
    int roomType;
    int withShop, withRechargeTip, alone;
};
const RoomPosition kRoomPositions[] = {
    {1, 11, 31, 21},  {2, 12, 32, 22},  {3, 13, 33, 23},  {4, 14, 34, 24},
    {13, 15, 35, 25}, {11, 16, 36, 26}, {12, 17, 37, 27},
};

// A betting game's room type 1..4 as a position number from `base`; 0 for any other type.
int bettingPosition(int roomType, int base) { return roomType >= 1 && roomType <= 4 ? base + roomType - 1 : 0; }

} // namespace

int PurchaseCode::payModeNumber(const char* payMode) { return payMode && std::strcmp(payMode, "GPPAY") == 0 ? 2 : 0; }

int PurchaseCode::code(int channelId, const char* payMode, const char* itemId, int position) {
    int client = 0;
    for (const Number& n : kClientNumbers)
        if (n.key == channelId) client = n.number;
    int item = 0;
    if (itemId) {
        for (const ItemNumber& n : kItemNumbers)
            if (std::strcmp(n.itemId, itemId) == 0) item = n.number;
    }
    return client * 1000000 + payModeNumber(payMode) * 10000 + position * 100 + item;
}

int PurchaseCode::position(const LayerRegistry& layers) {
    if (layers.isActive(UILK_CatchCrabLayer)) return 5;
    if (layers.isActive(UILK_GameFishingLayer)) {
        auto* table = dynamic_cast<RoomScreen*>(layers.at(UILK_GameFishingLayer));
        const int roomType = table ? table->getRoomType() : 0;
        for (const RoomPosition& r : kRoomPositions) {
            if (r.roomType != roomType) continue;
            if (layers.isActive(UILK_ShopPanel)) return r.withShop;
            if (layers.isActive(UILK_RechargeTipPanel)) return r.withRechargeTip;
            return r.alone;
        }
        return roomType;
    }
    // The mini-game tables with a first position number, in game order.
    for (const GameRow& row : games::miniGames()) {
        if (row.purchaseBase == 0 || !layers.isActive(row.tableKey)) continue;
        auto* game = dynamic_cast<RoomScreen*>(layers.at(row.tableKey));
        return game ? bettingPosition(game->getRoomType(), row.purchaseBase) : 0;
    }
    if (layers.isActive(UILK_ShopPanel)) return 1;
    if (layers.isActive(UILK_PlayBackpackPanel)) return 2;
    if (layers.isActive(UILK_MonthlyGiftPanel)) return 3;
    if (layers.isActive(UILK_QzlbPanel)) return 4;
    return 0;
}
