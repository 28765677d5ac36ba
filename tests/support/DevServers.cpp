#include "support/DevServers.h"

#include <algorithm>
#include <iterator>

#include "data/CannonTypes.h"
#include "engine/base/Clock.h"
#include "net/Wire.h"
#include "net/msg/HallMsgs.h"
#include "net/msg/AvatarIds.h"
#include "net/msg/CrabMsgs.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/TableMsgs.h"
#include "support/Records.h"

#include <cstring>

namespace fh_test::fake {

namespace {

// A request as its record reads it (fields a short request lacks stay at their defaults).
template <class Record>
Record requestOf(const Received& r) {
    Record rec;
    wire::readBody(r.payload.data(), r.payload.size(), rec);
    return rec;
}

// The whole frame of a request record, header included.
template <class Record>
size_t requestSize() {
    return NetCmdHead::kSize + wire::bodySize(Record());
}

// --- the room road: entry, join, the table snapshot, shots and catches ---------------------------

// The room the dev servers seat the player in, at table 1, server seat 3 (bottom left).
constexpr uint32_t kDevRoomId = 1;
constexpr uint32_t kDevTableId = 1;
// A second player already seated at server seat 4 when the player arrives.
constexpr uint32_t kDevNeighbourId = 20002;

DevServers::Outcome enterRoom(DevServers&, const Received&) {
    NetCmd_EnterRoomReply reply;
    reply.roomId = kDevRoomId;
    reply.tableId = kDevTableId;
    return {wire::frameOf(reply), "44063 room " + std::to_string(kDevRoomId) + " table " + std::to_string(kDevTableId)};
}

DevServers::Outcome joinTable(DevServers&, const Received& r) {
    const auto join = requestOf<NetCmd_JoinTable>(r);
    NetCmd_JoinTableReply reply;
    reply.bulletsLeft = 10000;
    reply.bulletLimit = 10000;
    return {wire::frameOf(reply), "44002 joined room " + std::to_string(join.roomId) + " table " +
                                      std::to_string(join.tableId)};
}

DevServers::Outcome tableSnapshot(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    NetCmd_TableSnapshotReply reply;
    reply.roomId = kDevRoomId;
    reply.mySeat = 3;
    reply.cannonLevel = 10;
    reply.tableId = static_cast<uint16_t>(kDevTableId);
    reply.itemLevel = 1;
    if (p.tableCannon != 0) {
        reply.cannonType = p.tableCannon;
        reply.itemLevel = p.tableItemLevel;
        reply.extra = p.tableEnergy;
        s.room().energy = p.tableEnergy;
    }
    NetCmd_TableSnapshotReply::Seat neighbour;
    neighbour.seat = 4;
    neighbour.userId = kDevNeighbourId;
    neighbour.sexCode = 1;
    neighbour.ownAvatar = 1;  // its picture lies on the head-picture server
    neighbour.gold = 50000;
    neighbour.cannonLevel = 10;
    neighbour.itemLevel = 1;
    neighbour.level = 3;
    neighbour.levelRatio = 10;
    neighbour.nickName = "neighbour";
    reply.seats.push_back(neighbour);
    reply.alive = {0, 0};  // no scene fish alive
    return {wire::frameOf(reply), "44046 seated user " + std::to_string(p.userId) + " at seat 3 beside user " +
                                      std::to_string(kDevNeighbourId) + " at seat 4"};
}

DevServers::Outcome shot(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = requestOf<NetCmd_Shot>(r);
    p.gold = p.gold > request.level ? p.gold - request.level : 0;
    NetCmd_ShotReply reply;
    reply.shotValue = static_cast<int32_t>(p.gold);
    reply.levelRatio = p.levelRatio;
    reply.level = p.level;
    reply.bulletId = request.bulletId;
    std::string note = "44004 shot for " + std::to_string(request.level) + ", gold " + std::to_string(p.gold);
    // The energy cannons' shots charge the gauge; a release empties it.
    uint8_t& energy = s.room().energy;
    const int kind = request.kind;
    if (kind == CANNON_ELECTRO || kind == CANNON_LASER || kind == CANNON_HURRICANE) {
        energy = static_cast<uint8_t>(std::min(100, energy + 20));
        note += ", energy " + std::to_string(energy);
    } else if (kind >= 102 && kind <= 104) {
        energy = 0;
        note += ", energy released (kind " + std::to_string(kind) + ")";
    }
    reply.energy = energy;
    return {wire::frameOf(reply), note};
}

// Every fish hit is caught, each paying 10 times the shot (none while the room lets every hit miss).
DevServers::Outcome hitFish(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto hit = requestOf<NetCmd_HitFish>(r);
    const size_t n = s.room().playerCatches ? hit.fishIds.size() : 0;
    p.gold += static_cast<uint32_t>(100 * n);
    std::vector<uint32_t>& swimming = s.room().swimming;
    NetCmd_HitFishReply reply;
    reply.gold = p.gold;
    reply.levelRatio = p.levelRatio;
    reply.level = p.level;
    reply.bulletId = hit.bulletId;
    reply.shotLevel = 10;
    reply.itemLevel = 1;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t fish = hit.fishIds[i];
        swimming.erase(std::remove(swimming.begin(), swimming.end(), fish), swimming.end());
        reply.caught.push_back({fish, 10});
    }
    return {wire::frameOf(reply), "44005 caught " + std::to_string(n) + " fish, gold " + std::to_string(p.gold)};
}

// Leaving the table is not answered; the log says the player left.
DevServers::Outcome leaveTable(DevServers&, const Received& r) {
    return {{}, "44003 user " + std::to_string(r.userId) + " left the table (nothing is answered)"};
}

// My cannon's level and cannon are taken as asked.
DevServers::Outcome cannonLevel(DevServers&, const Received& r) {
    const auto asked = requestOf<NetCmd_ChangeCannonLevel>(r);
    return {wire::frameOf(asked), "44006 cannon level " + std::to_string(asked.level)};
}

DevServers::Outcome cannonSwitch(DevServers&, const Received& r) {
    const auto asked = requestOf<NetCmd_ChangeCannonType>(r);
    NetCmd_ChangeCannonTypeReply reply;
    reply.cannonType = asked.cannon;
    reply.itemLevel = 1;
    return {wire::frameOf(reply), "44057 cannon " + std::to_string(asked.cannon)};
}

// Every item is used; the golden conch (item 203) calls two new fish.
constexpr uint32_t kDevConchItem = 203;

// The lobby's and the table's periodic requests: the broadcasts newer than the one asked about
// (the closing id: the newest of them), and a bullet check that leaves the player all the shots
// allowed.
constexpr uint32_t kDevShotsAllowed = 1000;

DevServers::Outcome broadcasts(DevServers& s, const Received& r) {
    NetCmd_GlobalMsgListReply reply;
    const uint32_t asked = requestOf<NetCmd_GlobalMsgList>(r).newestId;
    reply.closing = asked;
    for (const DevPlayer::News& n : s.player().news) {
        if (n.id <= asked) continue;
        reply.broadcasts.push_back({n.kind, std::vector<uint8_t>(n.text.begin(), n.text.end())});
        reply.closing = std::max(reply.closing, n.id);
    }
    if (reply.broadcasts.empty()) return {wire::frameOf(reply), "44053 no broadcasts after " + std::to_string(asked)};
    return {wire::frameOf(reply), "44053 " + std::to_string(reply.broadcasts.size()) + " broadcasts after " +
                                      std::to_string(asked) + ", newest " + std::to_string(reply.closing)};
}

DevServers::Outcome bulletCheck(DevServers&, const Received&) {
    NetCmd_CheckBulletNumReply reply;
    reply.shotsLeft = kDevShotsAllowed;
    reply.shotsAllowed = kDevShotsAllowed;
    return {wire::frameOf(reply), "44097 " + std::to_string(kDevShotsAllowed) + " shots left"};
}

// Four fish that swim in from the left edge over 20 s, each on its own line across the screen.
constexpr int kWaveFish = 4;
constexpr size_t kSwimmingKept = 64;

DevServers::Outcome fishWave(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    NetCmd_AddFish wave;
    std::string ids;
    for (int i = 0; i < kWaveFish; ++i) {
        NetCmd_AddFish::Fish f;
        f.fishId = room.nextFishId++;
        f.fishType = static_cast<uint8_t>(1 + f.fishId % 4);
        f.delayMs = static_cast<int16_t>(300 * i);
        const int16_t y = static_cast<int16_t>(120 + 140 * i);
        f.startX = -100;
        f.startY = y;
        f.p1x = 400;
        f.p1y = static_cast<int16_t>(y + 80);
        f.p2x = 800;
        f.p2y = static_cast<int16_t>(y - 80);
        f.p3x = 1380;
        f.p3y = y;
        f.durationMs = 20000;
        wave.fish.push_back(f);
        room.swimming.push_back(f.fishId);
        ids += (i ? "," : "") + std::to_string(f.fishId);
    }
    // Fish nobody caught have swum away long since.
    if (room.swimming.size() > kSwimmingKept) {
        room.swimming.erase(room.swimming.begin(), room.swimming.end() - kSwimmingKept);
    }
    return {wire::frameOf(wave), "45006 fish " + ids};
}

DevServers::Outcome neighbourShot(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    const uint32_t bullet = ++room.neighbourBullet;
    room.neighbourGold = room.neighbourGold > 10 ? room.neighbourGold - 10 : 0;
    NetCmd_OtherShot push;
    push.seat = 4;
    push.bulletId = bullet;
    push.cannonLevel = 10;
    push.shotValue = 10;
    push.levelRatio = 10;
    push.level = 3;
    return {wire::frameOf(push), "45001 user " + std::to_string(kDevNeighbourId) + " shot bullet " + std::to_string(bullet)};
}

// The neighbour catches the oldest fish still swimming.
DevServers::Outcome neighbourCatch(DevServers& s, const Received&) {
    DevServers::Room& room = s.room();
    if (room.swimming.empty()) return {{}, "45002 nothing to catch"};
    const uint32_t fish = room.swimming.front();
    room.swimming.erase(room.swimming.begin());
    room.neighbourGold += 100;
    NetCmd_OtherCatch push;
    push.seat = 4;
    push.gold = room.neighbourGold;
    push.levelRatio = 10;
    push.level = 3;
    push.bulletId = room.neighbourBullet;
    push.shotLevel = 10;
    push.itemLevel = 1;
    push.caught.push_back({fish, 10});
    return {wire::frameOf(push), "45002 user " + std::to_string(kDevNeighbourId) + " caught fish " + std::to_string(fish) +
                                     ", gold " + std::to_string(room.neighbourGold)};
}

// --- the shop: store purchases, purchases with diamonds and item uses --------------------------------

// A reply that is its status alone.
DevServers::Outcome statusOnly(uint16_t id, const Received& r, uint32_t status, const std::string& note) {
    return {wire::frameOf(id, wire::Empty(), r.userId, status), note};
}

NetCmd_BackpackListReply::Item* backpackEntry(DevPlayer& p, uint32_t itemId) {
    for (NetCmd_BackpackListReply::Item& item : p.backpack) {
        if (item.itemId == itemId) return &item;
    }
    return nullptr;
}

DevServers::Outcome preOrder(DevServers& s, const Received& r) {
    const auto request = requestOf<NetCmd_PreOrder>(r);
    NetCmd_PreOrderReply reply;
    reply.productId = request.productId;
    reply.orderNumber = s.player().nextOrder++;
    s.openOrders().emplace_back(reply.orderNumber, reply.productId);
    return {wire::frameOf(reply, r.userId),
            "44083 order " + std::to_string(reply.orderNumber) + " for product " + std::to_string(reply.productId)};
}

DevServers::Outcome verifyReceipt(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    NetCmd_VerifyReceipt request;
    if (!wire::readBody(r.payload.data(), r.payload.size(), request)) {
        return statusOnly(HallMsg::VerifyReceipt, r, 1, "44084 unreadable receipt: status 1");
    }
    NetCmd_VerifyReceiptReply reply;
    reply.result = p.receiptResult;
    reply.orderNumber = request.orderNumber;
    std::string note = "44084 order " + std::to_string(request.orderNumber) + ": result " + std::to_string(p.receiptResult);
    auto& orders = s.openOrders();
    const auto order = std::find_if(orders.begin(), orders.end(),
                                    [&](const std::pair<uint32_t, uint32_t>& o) { return o.first == request.orderNumber; });
    if (reply.result == 0 && order != orders.end()) {
        for (const DevPlayer::Product& product : p.products) {
            if (product.id != order->second) continue;
            p.gold += product.gold;
            p.diamonds += product.diamonds;
            p.recharge += product.priceFen;
            note += ", credited " + std::to_string(product.gold) + " gold and " + std::to_string(product.diamonds) +
                    " diamonds";
        }
        orders.erase(order);
    }
    return {wire::frameOf(reply, r.userId), note};
}

DevServers::Outcome moneyPush(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    NetCmd_MoneyRefresh money;
    money.gold = p.gold;
    money.rechargeFen = p.recharge;
    money.diamonds = p.diamonds;
    return {wire::frameOf(money, p.userId), "45010 gold " + std::to_string(p.gold) + ", diamonds " +
                                                std::to_string(p.diamonds) + ", recharge " + std::to_string(p.recharge)};
}

DevServers::Outcome buyItemByDiamond(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = requestOf<NetCmd_BuyItemByDiamond>(r);
    uint32_t price = 0;
    for (const auto& item : p.itemPrices) {
        if (item.first == request.itemId) price = item.second;
    }
    const std::string what = "item " + std::to_string(request.itemId) + " x" + std::to_string(request.count);
    if (price == 0 || request.count == 0) return statusOnly(HallMsg::BuyItemByDiamond, r, 1, "44074 " + what + " not sold");
    const uint64_t cost = static_cast<uint64_t>(price) * request.count;
    if (cost > p.diamonds) {
        return statusOnly(HallMsg::BuyItemByDiamond, r, 9124, "44074 " + what + ": too few diamonds (9124)");
    }
    p.diamonds -= static_cast<uint32_t>(cost);
    if (NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId)) {
        entry->count += static_cast<int32_t>(request.count);
    } else {
        p.backpack.push_back({request.itemId, 0, static_cast<int32_t>(request.count), 1, 1});
    }
    NetCmd_BuyItemByDiamondReply reply;
    reply.itemId = request.itemId;
    reply.count = request.count;
    reply.diamonds = p.diamonds;
    return {wire::frameOf(reply, r.userId),
            "44074 bought " + what + " for " + std::to_string(cost) + " diamonds, " + std::to_string(p.diamonds) + " left"};
}

// The crab game: a rope the player owns is used up, one not owned costs its price in diamonds
// (20, 50 or 80 by its group); a pull of at least 20 % catches the crab, a weaker one lets it go.
DevServers::Outcome catchCrab(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto report = requestOf<NetCmd_CatchCrab>(r);
    const std::string what = "crab " + std::to_string(report.crabItemId) + " on rope " + std::to_string(report.ropeId) +
                             " pulled " + std::to_string(report.percent) + "%";
    if (report.ropeId < 801 || report.ropeId > 810) return statusOnly(HallMsg::CatchCrab, r, 1, "44102 " + what + ": no rope");
    NetCmd_BackpackListReply::Item* rope = backpackEntry(p, report.ropeId);
    const uint32_t price = report.ropeId <= 803 ? 20 : (report.ropeId <= 806 ? 50 : 80);
    if ((!rope || rope->count < 1) && p.diamonds < price) {
        return statusOnly(HallMsg::CatchCrab, r, 9124, "44102 " + what + ": too few diamonds (9124)");
    }
    if (rope && rope->count > 0) {
        --rope->count;
    } else {
        p.diamonds -= price;
    }
    NetCmd_CatchCrabReply reply;
    reply.ropeId = report.ropeId;
    reply.result = report.percent >= 20 ? NetCmd_CatchCrabReply::kCaught : 0;
    reply.ropeCount = rope ? static_cast<uint32_t>(std::max(rope->count, 0)) : 0;
    reply.diamonds = p.diamonds;
    return {wire::frameOf(reply, r.userId), "44102 " + what + ": " + (reply.result == 1 ? "caught" : "escaped") + ", " +
                                                std::to_string(p.diamonds) + " diamonds left"};
}

// The bounty panel's ticker: three catches of other players.
DevServers::Outcome crabCatches(DevServers&, const Received& r) {
    NetCmd_CatchCrabRecordsReply reply;
    const struct {
        uint32_t user;
        uint8_t sex;
        const char* name;
        uint16_t room;
        uint16_t item;
    } rows[] = {{20002, 1, "dev20002", 2, 505}, {20003, 12, "dev20003", 3, 509}, {20004, 2, "dev20004", 4, 514}};
    for (const auto& row : rows) {
        CatchCrabPlayerInfo info;
        info.userId = row.user;
        info.sexCode = row.sex;
        info.nickName = row.name;
        info.room = row.room;
        info.itemId = row.item;
        reply.records.push_back(info);
    }
    return {wire::frameOf(reply, r.userId), "44117 three catches"};
}

DevServers::Outcome useItem(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = requestOf<NetCmd_UseItem>(r);
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    if (!entry || entry->count < 1) {
        return statusOnly(HallMsg::UseItem, r, 9144, "44073 item " + std::to_string(request.itemId) + " not owned (9144)");
    }
    --entry->count;
    NetCmd_UseItemReply reply;
    reply.itemId = request.itemId;
    std::string note = "44073 used item " + std::to_string(request.itemId) + ", " + std::to_string(entry->count) + " left";
    if (request.itemId == kDevConchItem) {
        // The conch calls two fish into the room.
        DevServers::Room& room = s.room();
        CallFishList called;
        for (int k = 0; k < 2; ++k) {
            CallFishList::Fish f;
            f.fishId = static_cast<int32_t>(room.nextFishId++);
            f.fishType = static_cast<uint16_t>(1 + f.fishId % 4);
            room.swimming.push_back(static_cast<uint32_t>(f.fishId));
            called.fish.push_back(f);
        }
        reply.data = fh_test::bodyOf(called);
        note += ", the conch calls fish " + std::to_string(called.fish[0].fishId) + "," +
                std::to_string(called.fish[1].fishId);
    }
    return {wire::frameOf(reply, r.userId), note};
}

DevServers::Outcome equipCannonLevel(DevServers&, const Received& r) {
    const auto request = requestOf<NetCmd_EquipCannonLevel>(r);
    return statusOnly(HallMsg::EquipCannonLevel, r, 0,
                      "44101 item " + std::to_string(request.itemId) + " at level " + std::to_string(request.level));
}

DevServers::Outcome realPrizeClaim(DevServers& s, const Received& r) {
    const auto request = requestOf<NetCmd_RealPrizeClaim>(r);
    if (NetCmd_BackpackListReply::Item* entry = backpackEntry(s.player(), request.itemId)) {
        if (entry->count > 0) --entry->count;
    }
    return statusOnly(HallMsg::RealPrizeClaim, r, 0, "44122 prize of item " + std::to_string(request.itemId) + " claimed");
}

// The player's chat line is taken; nothing comes back but the status.
DevServers::Outcome chatLine(DevServers&, const Received& r) {
    NetCmd_TableChat line;
    if (!wire::readBody(r.payload.data(), r.payload.size(), line)) return {{}, "44009 a broken chat line"};
    return {wire::frameOf(HallMsg::SendTableChat, wire::Empty()),
            "44009 chat line of kind " + std::to_string(line.kind) + ", " + std::to_string(line.text.size()) + " bytes"};
}

// A hall-wide broadcast while the player is at the table: the neighbour's big catch.
DevServers::Outcome broadcastPush(DevServers&, const Received&) {
    const std::string text = "1,dev" + std::to_string(kDevNeighbourId) + ",2,15,800";
    NetCmd_GlobalMsgListReply push;
    push.broadcasts.push_back({1, std::vector<uint8_t>(text.begin(), text.end())});
    push.closing = 1;
    return {wire::frameOf(push), "44053 broadcast \"" + text + "\""};
}

// The neighbour says something, then sends an emoticon.
DevServers::Outcome neighbourChat(uint16_t kind, const std::string& text) {
    NetCmd_TableChatPush push;
    push.seat = 4;
    push.kind = kind;
    push.text.assign(text.begin(), text.end());
    return {wire::frameOf(push), "45009 user " + std::to_string(kDevNeighbourId) + " says \"" + text + "\""};
}
DevServers::Outcome neighbourLine(DevServers&, const Received&) { return neighbourChat(NetCmd_TableChat::kKindText, "hello"); }
DevServers::Outcome neighbourFace(DevServers&, const Received&) { return neighbourChat(NetCmd_TableChat::kKindFace, "3"); }
// --- the special cannons: renewals, upgrades and the bomb cannon -----------------------------------

// The renewal options every timed cannon has (diamonds, days), the diamonds an upgrade costs per
// level reached, the fragments (item 411) that make the bomb cannon (item 13).
constexpr uint32_t kDevRenewPrice[3] = {50, 100, 300};
constexpr uint8_t kDevRenewDays[3] = {3, 7, 30};
constexpr uint32_t kDevUpgradeDiamondsPerLevel = 100;
constexpr uint32_t kDevFragmentItem = 411;
constexpr int32_t kDevFragmentsForBomb = 50;

DevServers::Outcome renewItem(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = requestOf<NetCmd_RenewItem>(r);
    const std::string what = "item " + std::to_string(request.itemId);
    NetCmd_RenewItemReply reply;
    reply.itemId = request.itemId;
    if (request.option == 0) {
        NetCmd_RenewItemReply::Prices row;
        for (int i = 0; i < 3; ++i) {
            row.price[i] = kDevRenewPrice[i];
            row.days[i] = kDevRenewDays[i];
        }
        reply.rows.push_back(row);
        return {wire::frameOf(reply, r.userId), "44081 prices of " + what};
    }
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    if (!entry || request.option > 3) return statusOnly(HallMsg::RenewItem, r, 1, "44081 " + what + " not renewable");
    const uint32_t price = kDevRenewPrice[request.option - 1];
    if (price > p.diamonds) return statusOnly(HallMsg::RenewItem, r, 9124, "44081 " + what + ": too few diamonds (9124)");
    p.diamonds -= price;
    entry->time += kDevRenewDays[request.option - 1] * 86400;
    reply.kind = request.option;
    return {wire::frameOf(reply, r.userId), "44081 " + what + " renewed by " + std::to_string(kDevRenewDays[request.option - 1]) +
                                                " days for " + std::to_string(price) + " diamonds"};
}

DevServers::Outcome upgradeCannon(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = requestOf<NetCmd_UpgradeCannon>(r);
    const std::string what = "item " + std::to_string(request.itemId);
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    const int last = request.itemId == 2 ? 7 : 10;
    if (!entry || entry->maxLevel != request.level || entry->maxLevel >= last) {
        return statusOnly(HallMsg::UpgradeCannon, r, 1, "44086 " + what + " at level " + std::to_string(request.level) +
                                                            " cannot be upgraded");
    }
    const uint32_t cost = kDevUpgradeDiamondsPerLevel * static_cast<uint32_t>(entry->maxLevel + 1);
    if (cost > p.diamonds) return statusOnly(HallMsg::UpgradeCannon, r, 9124, "44086 " + what + ": too few diamonds (9124)");
    p.diamonds -= cost;
    ++entry->maxLevel;
    NetCmd_UpgradeCannonReply reply;
    reply.diamondsSpent = cost;
    reply.itemId = request.itemId;
    reply.newLevel = static_cast<uint8_t>(entry->maxLevel);
    return {wire::frameOf(reply, r.userId), "44086 " + what + " upgraded to level " + std::to_string(reply.newLevel) +
                                                " for " + std::to_string(cost) + " diamonds"};
}

DevServers::Outcome bombCannonUpgrade(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    NetCmd_BackpackListReply::Item* fragments = backpackEntry(p, kDevFragmentItem);
    if (!fragments || fragments->count < kDevFragmentsForBomb) {
        return statusOnly(HallMsg::BombCannonUpgrade, r, 9174, "44115 too few fragments (9174)");
    }
    fragments->count -= kDevFragmentsForBomb;
    if (NetCmd_BackpackListReply::Item* bomb = backpackEntry(p, 13)) {
        ++bomb->count;
    } else {
        p.backpack.push_back({13, 0, 1, 1, 1});
    }
    return statusOnly(HallMsg::BombCannonUpgrade, r, 0, "44115 the bomb cannon made from fragments");
}

// The player's new head picture is on the avatar server: from now on the player has one.
DevServers::Outcome headPictureUploaded(DevServers&, const Received& r) {
    return statusOnly(HallMsg::HeadIconUploaded, r, 0, "44050 the new head picture is the player's");
}

} // namespace

// Pushes that follow answers: a wave of fish every 4 s from half a second after the snapshot, the
// neighbour's shot after every third shot of the player and a catch after every sixth; after the
// snapshot also a broadcast (2 s), the neighbour's chat line (3 s) and emoticon (5 s).
const std::vector<DevServers::Push>& DevServers::pushes() {
    static const std::vector<Push> table = {
        {Side::Hall, HallMsg::TableSnapshot, 1, 500, 4000, "fish wave", &fishWave},
        {Side::Hall, HallMsg::Shot, 3, 300, 0, "neighbour's shot", &neighbourShot},
        {Side::Hall, HallMsg::Shot, 6, 600, 0, "neighbour's catch", &neighbourCatch},
        {Side::Hall, HallMsg::VerifyReceipt, 1, 100, 0, "money", &moneyPush},
        {Side::Hall, HallMsg::TableSnapshot, 1, 2000, 0, "broadcast", &broadcastPush},
        {Side::Hall, HallMsg::TableSnapshot, 1, 3000, 0, "neighbour's chat line", &neighbourLine},
        {Side::Hall, HallMsg::TableSnapshot, 1, 5000, 0, "neighbour's emoticon", &neighbourFace},
        {Side::Hall, HallMsg::UpgradeCannon, 1, 100, 0, "money", &moneyPush},
        {Side::Hall, HallMsg::RenewItem, 1, 100, 0, "money", &moneyPush},
    };
    return table;
}

// The script table. Rows are matched by server and id; the request sizes are those the client
// sends (0: any size).
const std::vector<DevServers::Answer>& DevServers::answers() {
    static const std::vector<Answer> table = {
        {Side::Login, LoginMsg::QuickLogin, requestSize<NetCmd_QuickLogin>(), "quick login", &DevServers::quickLogin},
        {Side::Login, LoginMsg::AccountLogin, requestSize<NetCmd_AccountLogin>(), "account login",
         &DevServers::accountLogin},
        {Side::Login, LoginMsg::GetOnlineAddr, requestSize<NetCmd_GetOnlineAddr>(), "hall address",
         &DevServers::hallAddress},
        {Side::Hall, HallMsg::Login, requestSize<NetCmd_OnlineLogin>(), "hall login", &DevServers::hallLogin},
        {Side::Hall, HallMsg::BackpackList, requestSize<NetCmd_BackpackList>(), "backpack list", &DevServers::backpackList},
        {Side::Hall, HallMsg::ShopStatus, requestSize<NetCmd_ShopStatus>(), "shop states", &DevServers::shopStates},
        {Side::Hall, HallMsg::LotteryProgress, requestSize<NetCmd_LotteryProgress>(), "lottery progress",
         &DevServers::lotteryProgress},
        {Side::Hall, HallMsg::SignInState, requestSize<NetCmd_SignInState>(), "sign-in state", &DevServers::signInState},
        {Side::Hall, HallMsg::WheelState, requestSize<NetCmd_WheelState>(), "prize wheel state", &DevServers::wheelState},
        {Side::Hall, HallMsg::GetShareState, requestSize<NetCmd_GetShareState>(), "share state", &DevServers::shareState},
        {Side::Hall, HallMsg::GetMyInfo, requestSize<NetCmd_GetMyInfo>(), "own info", &DevServers::myInfo},
        {Side::Hall, HallMsg::PrivateMessages, requestSize<NetCmd_PrivateMessages>(), "private messages",
         &DevServers::privateMessages},
        {Side::Hall, HallMsg::EnterRoom, 0, "room entry", &enterRoom},
        {Side::Hall, HallMsg::JoinTable, requestSize<NetCmd_JoinTable>(), "join table", &joinTable},
        {Side::Hall, HallMsg::TableSnapshot, requestSize<NetCmd_TableSnapshot>(), "table snapshot", &tableSnapshot},
        {Side::Hall, HallMsg::Shot, 0, "shot", &shot},
        {Side::Hall, HallMsg::HitFish, 0, "hit fish", &hitFish},
        {Side::Hall, HallMsg::LeaveTable, requestSize<NetCmd_LeaveTable>(), "leave table", &leaveTable},
        {Side::Hall, HallMsg::GlobalMsgList, requestSize<NetCmd_GlobalMsgList>(), "broadcasts", &broadcasts},
        {Side::Hall, HallMsg::CheckBulletNum, requestSize<NetCmd_CheckBulletNum>(), "bullet count check", &bulletCheck},
        {Side::Avatar, AvatarMsg::UploadHeadImage, 0, "avatar upload", &DevServers::avatarUpload},
        {Side::Hall, HallMsg::HeadIconUploaded, requestSize<NetCmd_HeadIconUploaded>(), "head picture uploaded",
         &headPictureUploaded},
        {Side::Hall, HallMsg::ChangeCannonLevel, requestSize<NetCmd_ChangeCannonLevel>(), "cannon level", &cannonLevel},
        {Side::Hall, HallMsg::ChangeCannonType, requestSize<NetCmd_ChangeCannonType>(), "cannon switch", &cannonSwitch},
        {Side::Hall, HallMsg::PreOrder, requestSize<NetCmd_PreOrder>(), "pre-order", &preOrder},
        {Side::Hall, HallMsg::VerifyReceipt, 0, "receipt check", &verifyReceipt},
        {Side::Hall, HallMsg::BuyItemByDiamond, requestSize<NetCmd_BuyItemByDiamond>(), "buy with diamonds",
         &buyItemByDiamond},
        {Side::Hall, HallMsg::UseItem, requestSize<NetCmd_UseItem>(), "item use", &useItem},
        {Side::Hall, HallMsg::CatchCrab, requestSize<NetCmd_CatchCrab>(), "crab report", &catchCrab},
        {Side::Hall, HallMsg::CatchCrabRecords, requestSize<NetCmd_CatchCrabRecords>(), "crab catches", &crabCatches},
        {Side::Hall, HallMsg::EquipCannonLevel, requestSize<NetCmd_EquipCannonLevel>(), "equip cannon level",
         &equipCannonLevel},
        {Side::Hall, HallMsg::RealPrizeClaim, requestSize<NetCmd_RealPrizeClaim>(), "real-prize claim", &realPrizeClaim},
        {Side::Hall, HallMsg::SendTableChat, 0, "chat line", &chatLine},
        {Side::Hall, HallMsg::RenewItem, requestSize<NetCmd_RenewItem>(), "cannon renewal", &renewItem},
        {Side::Hall, HallMsg::UpgradeCannon, requestSize<NetCmd_UpgradeCannon>(), "cannon upgrade", &upgradeCannon},
        {Side::Hall, HallMsg::BombCannonUpgrade, requestSize<NetCmd_BombCannonUpgrade>(), "bomb cannon", &bombCannonUpgrade},
        {Side::Hall, HallMsg::SupplementRegister, requestSize<NetCmd_SupplementRegister>(), "registration",
         &DevServers::registration},
        {Side::Hall, HallMsg::ChangePassword, requestSize<NetCmd_ChangePassword>(), "password change",
         &DevServers::passwordChange},
        {Side::Hall, HallMsg::RealNameCheck, requestSize<NetCmd_RealNameCheck>(), "real-name check",
         &DevServers::realNameCheck},
        {Side::Hall, HallMsg::ChangeMyInfo, 0, "profile change", &DevServers::profileChange},
    };
    return table;
}

DevServers::Outcome DevServers::answerTo(Side side, DevServers& s, const Received& request) {
    for (const Answer& row : answers()) {
        if (row.side == side && row.id == request.id) return row.make(s, request);
    }
    return {};
}

void DevPlayer::seatWithEnergyCannon(int type) {
    tableCannon = static_cast<int8_t>(type);
    tableItemLevel = 7;
    tableEnergy = 40;
    backpack.push_back({static_cast<uint32_t>(CannonTypes::itemOfType(type)), 86400, 1, 10, 7});
}

DevServers::DevServers(DevServersOptions options)
    : options_(std::move(options)),
      login_(options_.loginPort),
      hall_(options_.hallPort),
      avatar_(options_.avatarPort),
      pushTriggers_(pushes().size(), 0),
      pushGeneration_(pushes().size(), 0) {
    for (const Answer& answer : answers()) {
        const Answer* row = &answer;
        server(answer.side).on(answer.id).reply([this, row](const Received& r) {
            const std::string head = std::string(sideName(row->side)) + ": " + std::to_string(r.id) + " " +
                                     row->what + " (" + std::to_string(r.length) + " bytes)";
            if (row->requestSize != 0 && r.length != row->requestSize) {
                say(head + " not answered: " + std::to_string(row->requestSize) + " bytes expected");
                return Bytes();
            }
            Outcome outcome = row->make(*this, r);
            say(head + " -> " + outcome.note);
            const std::vector<Push>& rows = pushes();
            for (size_t k = 0; k < rows.size(); ++k) {
                if (rows[k].side != row->side || rows[k].after != row->id) continue;
                if (++pushTriggers_[k] % rows[k].every != 0) continue;
                schedule(&rows[k], r, rows[k].delayMs, ++pushGeneration_[k]);
            }
            return outcome.bytes;
        });
    }
    for (Side side : {Side::Login, Side::Hall, Side::Avatar}) {
        server(side).onAny().reply([this, side](const Received& r) {
            say(std::string(sideName(side)) + ": " + std::to_string(r.id) + " (" + std::to_string(r.length) +
                " bytes) not answered");
            return Bytes();
        });
    }
}

void DevServers::schedule(const Push* row, const Received& trigger, int64_t delayMs, int generation) {
    timers_.push_back({row, eng::Clock::nowMillis() + delayMs, trigger, generation});
}

void DevServers::runDuePushes() {
    const std::vector<Push>& rows = pushes();
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        const size_t k = static_cast<size_t>(it->row - rows.data());
        if ((it->row->repeatMs > 0 && pushGeneration_[k] != it->generation) || server(it->row->side).openClients() == 0) {
            it = timers_.erase(it);  // started afresh by a later trigger, or nobody to push to
        } else if (eng::Clock::nowMillis() >= it->dueMs) {
            due.push_back(*it);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Timer& t : due) {
        Outcome outcome = t.row->make(*this, t.trigger);
        say(std::string(sideName(t.row->side)) + ": push " + t.row->what + " -> " + outcome.note);
        if (!outcome.bytes.empty()) server(t.row->side).send(outcome.bytes);
        if (t.row->repeatMs > 0) schedule(t.row, t.trigger, t.row->repeatMs, t.generation);
    }
}

void DevServers::poll(int waitMs) {
    runDuePushes();
    login_.poll(waitMs);
    hall_.poll(0);
    avatar_.poll(0);
}

void DevServers::say(const std::string& line) const {
    if (options_.log) options_.log(line);
}

// A new key for every login, so that a hall login with the key of an earlier one is refused.
void DevServers::handOutSessionKey() {
    ++logins_;
    uint32_t x = options_.player.userId * 2654435761u + static_cast<uint32_t>(logins_) * 40503u + 1u;
    for (uint8_t& b : sessionKey_) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
}

// --- the login server ------------------------------------------------------------------------------

DevServers::Outcome DevServers::quickLogin(DevServers& s, const Received&) {
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    NetCmd_QuickLoginReply reply;
    reply.guest = static_cast<int8_t>(p.guest);
    std::copy(s.sessionKey_.begin(), s.sessionKey_.end(), reply.sessionKey);
    return {wire::frameOf(reply, p.userId),
            "112 user " + std::to_string(p.userId) + (p.guest ? " (guest)" : "") + ", new session key"};
}

DevServers::Outcome DevServers::accountLogin(DevServers& s, const Received& r) {
    // Any account and password are accepted. The log names the account, never the digest.
    NetCmd_AccountLogin request;
    wire::readBody(r.payload.data(), r.payload.size(), request);
    const std::string& account = request.account;
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    NetCmd_AccountLoginReply reply;
    std::copy(s.sessionKey_.begin(), s.sessionKey_.end(), reply.sessionKey);
    return {wire::frameOf(reply, p.userId),
            "103 account \"" + account + "\" is user " + std::to_string(p.userId) + ", new session key"};
}

DevServers::Outcome DevServers::hallAddress(DevServers& s, const Received& r) {
    NetCmd_GetOnlineAddrReply reply;
    reply.server.address = s.options_.hallAddress;
    reply.server.port = static_cast<uint16_t>(s.hallPort());
    reply.server.domain = s.options_.hallAddress;
    return {wire::frameOf(reply, r.userId),
            "110 hall at " + reply.server.address + ":" + std::to_string(s.hallPort())};
}

// --- the hall server -------------------------------------------------------------------------------

DevServers::Outcome DevServers::hallLogin(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    const auto login = requestOf<NetCmd_OnlineLogin>(r);
    const bool keyMatches = s.logins_ > 0 && std::equal(s.sessionKey_.begin(), s.sessionKey_.end(), login.sessionKey);
    if (r.userId != p.userId || !keyMatches) {
        return {wire::frameOf(HallMsg::Login, wire::Empty(), r.userId, 5001),
                std::string("40102 status 5001: ") + (r.userId != p.userId ? "unknown user " + std::to_string(r.userId)
                                                                           : std::string("not the session key handed out"))};
    }
    const NetCmd_OnlineLoginReply& reply = p;
    return {wire::frameOf(reply, p.userId), "40102 user " + std::to_string(p.userId) + " \"" + p.nickName +
                                                "\" logged in, gold " + std::to_string(p.gold)};
}

DevServers::Outcome DevServers::backpackList(DevServers& s, const Received& r) {
    const std::vector<NetCmd_BackpackListReply::Item>& items = s.player().backpack;
    const size_t n = std::min<size_t>(items.size(), 127);  // the count is one signed byte
    NetCmd_BackpackListReply reply;
    reply.items.assign(items.begin(), items.begin() + static_cast<long>(n));
    return {wire::frameOf(reply, r.userId), "44100 with " + std::to_string(n) + " items"};
}

DevServers::Outcome DevServers::shopStates(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_ShopStatusReply reply;
    reply.goldShop = std::to_string(p.goldShopState);
    reply.diamondShop = std::to_string(p.diamondShopState);
    return {wire::frameOf(reply, r.userId), "44085 gold shop " + reply.goldShop + ", diamond shop " + reply.diamondShop};
}

DevServers::Outcome DevServers::lotteryProgress(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_LotteryProgressReply reply;
    reply.lotteryId = requestOf<NetCmd_LotteryProgress>(r).lotteryId;
    reply.fishCounter = p.lotteryFish;
    reply.goldCounter = p.lotteryGold;
    return {wire::frameOf(reply, r.userId), "44078 lottery " + std::to_string(reply.lotteryId) + ": fish " +
                                                std::to_string(p.lotteryFish) + ", gold " + std::to_string(p.lotteryGold)};
}

DevServers::Outcome DevServers::signInState(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_SignInStateReply reply;
    reply.group = p.signInGroup;
    reply.today = p.signInToday;
    reply.prizeClaimed = p.signInPrizeTaken;
    int signedCount = 0;
    for (size_t d = 0; d < p.signedDays.size() && d < sizeof reply.dayFlags; ++d) {
        reply.dayFlags[d] = p.signedDays[d] ? 1 : 0;
        signedCount += reply.dayFlags[d];
    }
    reply.signedDays = static_cast<uint8_t>(signedCount);
    return {wire::frameOf(reply, r.userId), "44107 group " + std::to_string(p.signInGroup) + ", today day " +
                                                std::to_string(p.signInToday) + ", " + std::to_string(signedCount) +
                                                " signed"};
}

// --- the avatar server ------------------------------------------------------------------------------

DevServers::Outcome DevServers::avatarUpload(DevServers&, const Received& r) {
    NetCmd_UploadHeadImage upload;
    if (!wire::readBody(r.payload.data(), r.payload.size(), upload) || wire::bodySize(upload) != r.payload.size()) {
        return {wire::frameOf(AvatarMsg::UploadHeadImage, wire::Empty(), r.userId, 5001),
                "4402 status 5001: the pictures do not read whole"};
    }
    return {wire::frameOf(AvatarMsg::UploadHeadImage, wire::Empty(), r.userId),
            "4402 user " + std::to_string(r.userId) + ": small picture " + std::to_string(upload.smallPicture.size()) +
                " bytes, large picture " + std::to_string(upload.largePicture.size()) + " bytes"};
}

} // namespace fh_test::fake

namespace fh_test::fake {

// The wheel's eight prizes: gold in rising amounts.
DevServers::Outcome DevServers::wheelState(DevServers& s, const Received& r) {
    NetCmd_WheelStateReply reply;
    reply.noSpinLeft = s.player().wheelSeconds;
    for (uint32_t i = 0; i < 8; ++i) {
        reply.itemIds[i] = 102;
        reply.counts[i] = 1000 * (i + 1);
    }
    return {wire::frameOf(reply, r.userId),
            "44105 " + (reply.noSpinLeft ? "next free spin in " + std::to_string(reply.noSpinLeft) + " s"
                                         : std::string("a free spin waits"))};
}

DevServers::Outcome DevServers::shareState(DevServers& s, const Received& r) {
    Rece_GetShareState reply;
    std::copy(std::begin(s.player().shareCounters), std::end(s.player().shareCounters), reply.counters);
    return {wire::frameOf(reply, r.userId), "44112 share rewards waiting " + std::to_string(reply.counters[2])};
}

DevServers::Outcome DevServers::myInfo(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_GetMyInfoReply reply;
    reply.head.nickName = p.nickName;
    reply.head.sex = p.sexCode;
    reply.head.liveCity = p.city;
    reply.head.userType = p.userType;
    reply.head.birthday = static_cast<int32_t>(p.birthday);
    reply.head.gold = p.gold;
    reply.head.diamonds = p.diamonds;
    reply.flowers = static_cast<int32_t>(p.flowers);
    reply.eggs = static_cast<int32_t>(p.eggs);
    reply.levelRatio = p.levelRatio;
    reply.level = p.level;
    reply.guest = static_cast<int8_t>(p.guest);
    reply.signature.assign(p.signature.begin(), p.signature.end());
    return {wire::frameOf(reply, r.userId), "44010 gold " + std::to_string(p.gold) + ", diamonds " +
                                                std::to_string(p.diamonds)};
}

DevServers::Outcome DevServers::privateMessages(DevServers&, const Received& r) {
    return {wire::frameOf(NetCmd_PrivateMessagesReply(), r.userId), "44120 no private messages"};
}

// The account forms' requests: every one is accepted (the reply is the header alone). The log
// names accounts and nicknames, never a digest.
DevServers::Outcome DevServers::registration(DevServers& s, const Received& r) {
    NetCmd_SupplementRegister request;
    wire::readBody(r.payload.data(), r.payload.size(), request);
    s.player().guest = 0;
    return {wire::frameOf(HallMsg::SupplementRegister, wire::Empty(), r.userId),
            "44012 the guest is now account \"" + request.account + "\""};
}

DevServers::Outcome DevServers::passwordChange(DevServers&, const Received& r) {
    return {wire::frameOf(HallMsg::ChangePassword, wire::Empty(), r.userId), "44013 password changed"};
}

DevServers::Outcome DevServers::realNameCheck(DevServers& s, const Received& r) {
    s.player().realNameDone = 1;
    return {wire::frameOf(HallMsg::RealNameCheck, wire::Empty(), r.userId), "44096 real name checked"};
}

DevServers::Outcome DevServers::profileChange(DevServers& s, const Received& r) {
    NetCmd_ChangeMyInfo request;
    if (!wire::readBody(r.payload.data(), r.payload.size(), request)) return {{}, "a broken profile change"};
    DevPlayer& p = s.player();
    p.nickName = request.nickName;
    p.sexCode = static_cast<int8_t>(request.sex);
    p.birthday = static_cast<uint32_t>(request.birthday);
    p.signature.assign(request.signature.begin(), request.signature.end());
    return {wire::frameOf(HallMsg::ChangeMyInfo, wire::Empty(), r.userId),
            "44011 nickname \"" + request.nickName + "\", " + std::to_string(request.signature.size()) +
                " signature bytes"};
}

} // namespace fh_test::fake
