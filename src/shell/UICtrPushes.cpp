// Replies that refresh the local player model after login: the backpack list (44100), which
// rebuilds the backpack and the cannon types the player may fire, and the shop purchase states
// (44085) that the backpack list asks for.
#include "shell/UICtr.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "net/COnlineServer.h"
#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/LoginRecords.h"
#include "shell/UILayerKey.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kShopStatus = 44085;
constexpr uint32_t kLastCannonItem = 100;
constexpr uint32_t kPrizeTickets = 101;
constexpr uint32_t kTrophies = 104;
// The item type that marks an item row as a cannon the player owns.
constexpr int kOwnedCannonItemType = 14;

// One backpack entry as the reply carries it (16 bytes).
struct BackpackRecord {
    uint32_t itemId = 0;
    int time = 0;
    int count = 0;
    int maxLevel = 0;
    int useLevel = 0;
};

// The backpack list: 12 bytes not read, a signed record count, 4 bytes not read, the records. A
// count past the bytes received keeps only the whole records that are there.
struct NetCmd_BackpackListReply {
    static constexpr int kId = NetCmd_BackpackList;
    static constexpr size_t kRecordSize = 16;
    int announced = 0;
    std::vector<BackpackRecord> records;
    bool parse(PayloadReader& r) {
        r.skip(12);
        announced = static_cast<int8_t>(r.u8());
        r.skip(4);
        if (!r.ok()) return false;
        size_t n = announced > 0 ? static_cast<size_t>(announced) : 0;
        const size_t present = r.remaining() / kRecordSize;
        if (n > present) {
            eng::log("UICtr: backpack list announces %d records, %zu arrived whole", announced, present);
            n = present;
        }
        for (size_t i = 0; i < n; ++i) {
            BackpackRecord rec;
            rec.itemId = r.u32();
            rec.time = r.i32();
            rec.count = r.i32();
            rec.maxLevel = static_cast<int8_t>(r.u8());
            rec.useLevel = static_cast<int8_t>(r.u8());
            r.skip(2);
            records.push_back(rec);
        }
        return r.ok();
    }
};

// The shop states: two decimal texts, the gold shop's in a 32-byte field at 0 and the diamond
// shop's from 32 on (to its first zero byte or the end of the body, at most 32 bytes).
struct NetCmd_ShopStatusReply {
    static constexpr int kId = kShopStatus;
    std::string goldShop;
    std::string diamondShop;
    bool parse(PayloadReader& r) {
        goldShop = r.text(32);
        const size_t rest = r.remaining() < 32 ? r.remaining() : 32;
        diamondShop = r.text(rest);
        return r.ok();
    }
};

// A decimal text read by its leading digits (an optional sign first); no digits read as 0, and
// a number past the 64-bit range stops at its end.
int64_t leadingNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

void sendShopStatusRequest() {
    NetCmdHead head;
    std::memset(&head, 0, sizeof head);
    head.fill(kShopStatus, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), NetCmdHead::kSize);
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&head), NetCmdHead::kSize, true);
}

} // namespace

int UICtr::cannonTypeOfBackpackItem(uint32_t itemId) {
    static const struct {
        uint32_t itemId;
        int cannonType;
    } kGranted[] = {{1, 5}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 14}, {8, 19}, {9, 17}, {13, 27}};
    for (const auto& g : kGranted) {
        if (g.itemId == itemId) return g.cannonType;
    }
    return 0;
}

bool UICtr::onPlayerRefreshMessage(int id, MsgParam& param, bool fromHall) {
    switch (id) {
    case NetCmd_BackpackList: return onBackpackListReply(param);
    case kShopStatus:
        if (!fromHall) return false;
        onShopStatusReply(param);
        return true;
    default: return false;
    }
}

bool UICtr::onBackpackListReply(MsgParam& param) {
    if (param.status != 0) return true;
    if (param.payloadLen <= 0) {
        if (LoadingCircleLayer* spinner = getLoadingCircleLayer()) spinner->deactivate();
        return true;
    }
    // The open backpack panel reads the list itself.
    if (isLayerActive(UILK_PlayBackpackPanel)) return false;
    NetCmd_BackpackListReply reply;
    if (!readMessage(param, reply)) return true;

    Player* me = Player::currentPlayer();
    std::vector<int>& cannons = me->getCannonTypeList();
    cannons.clear();
    cannons.push_back(0);
    if (me->getUseItemCannonType() != 0) cannons.push_back(me->getUseItemCannonType());
    me->clearBackpack();

    for (const BackpackRecord& rec : reply.records) {
        if (rec.itemId <= kLastCannonItem) {
            if (const int type = cannonTypeOfBackpackItem(rec.itemId)) cannons.push_back(type);
            ItemConfig* row = ItemList::getItemById(static_cast<int>(rec.itemId));
            if (!row) continue;  // granted a cannon, but no item row to keep in the backpack
            row->ItemType = kOwnedCannonItemType;
            me->addBackpackNewsToVec(static_cast<int>(rec.itemId), rec.count, rec.time, rec.maxLevel, rec.useLevel);
        } else if (rec.itemId == kPrizeTickets) {
            me->setJiangquanNum(rec.count);
            if (auto* lobby = dynamic_cast<LobbyScreen*>(getLayerByKey(UILK_ChooseRoomLayer))) lobby->updateView();
        } else if (rec.itemId == kTrophies) {
            // The match panels (keys 510 and 511) that show the trophies are not built yet.
            me->setJiangBeiNum(rec.count);
        } else {
            me->addBackpackNewsToVec(static_cast<int>(rec.itemId), rec.count, rec.time, rec.maxLevel, rec.useLevel);
        }
    }
    insertCannonIdToVecByTxt();
    setIsRecPropMsg(true);
    sendShopStatusRequest();
    return true;
}

void UICtr::onShopStatusReply(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_ShopStatusReply reply;
    if (!readMessage(param, reply)) return;
    Player* me = Player::currentPlayer();
    me->setHaveJinBShopStatus(leadingNumber(reply.goldShop));
    me->setHaveDimondShopStatus(leadingNumber(reply.diamondShop));
    // The shop's own spinner and gold and diamond view, and the top-up offer's first-purchase
    // mark, refresh here once those panels carry them.
}
