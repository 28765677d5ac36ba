// The room road and the table: room entry (44063), joining (44002) and the snapshot (44046), after
// which the hall plays the table: a wave of fish (45006) every few seconds, shots (44004, charging
// an energy cannon's gauge) and hits (44005, every fish caught), the cannon's level and cannon as
// asked (44006, 44057), the bullet check (44097), the neighbour's shot (45001) and catch (45002)
// after some of the player's shots, a broadcast (44053) and the neighbour's chat line and emoticon
// (45009) after the snapshot, and the player's chat lines (44009). Leaving (44003) is logged only.
#include "support/DevScript.h"

#include "data/CannonTypes.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

namespace {

using dev::readRequest;

// The room the dev servers seat the player in, at table 1, server seat 3 (bottom left).
constexpr uint32_t kDevRoomId = 1;
constexpr uint32_t kDevTableId = 1;
// A second player already seated at server seat 4 when the player arrives.
constexpr uint32_t kDevNeighbourId = 20002;

// The table's periodic bullet check leaves the player all the shots allowed.
constexpr uint32_t kDevShotsAllowed = 1000;

// Four fish that swim in from the left edge over 20 s, each on its own line across the screen.
constexpr int kWaveFish = 4;
constexpr size_t kSwimmingKept = 64;

DevServers::Outcome enterRoom(DevServers&, const Received&) {
    NetCmd_EnterRoomReply reply;
    reply.roomId = kDevRoomId;
    reply.tableId = kDevTableId;
    return {wire::frameOf(reply), "44063 room " + std::to_string(kDevRoomId) + " table " + std::to_string(kDevTableId)};
}

DevServers::Outcome joinTable(DevServers&, const Received& r) {
    const auto join = readRequest<NetCmd_JoinTable>(r);
    NetCmd_JoinTableReply reply;
    reply.bulletsLeft = 10000;
    reply.bulletLimit = 10000;
    return {wire::frameOf(reply),
            "44002 joined room " + std::to_string(join.roomId) + " table " + std::to_string(join.tableId)};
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
    neighbour.ownAvatar = 1; // its picture lies on the head-picture server
    neighbour.gold = 50000;
    neighbour.cannonLevel = 10;
    neighbour.itemLevel = 1;
    neighbour.level = 3;
    neighbour.levelRatio = 10;
    neighbour.nickName = "neighbour";
    reply.seats.push_back(neighbour);
    reply.alive = {0, 0}; // no scene fish alive
    return {wire::frameOf(reply), "44046 seated user " + std::to_string(p.userId) + " at seat 3 beside user " +
                                      std::to_string(kDevNeighbourId) + " at seat 4"};
}

DevServers::Outcome shot(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = readRequest<NetCmd_Shot>(r);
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
    const auto hit = readRequest<NetCmd_HitFish>(r);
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
    const auto asked = readRequest<NetCmd_ChangeCannonLevel>(r);
    return {wire::frameOf(asked), "44006 cannon level " + std::to_string(asked.level)};
}

DevServers::Outcome cannonSwitch(DevServers&, const Received& r) {
    const auto asked = readRequest<NetCmd_ChangeCannonType>(r);
    NetCmd_ChangeCannonTypeReply reply;
    reply.cannonType = asked.cannon;
    reply.itemLevel = 1;
    return {wire::frameOf(reply), "44057 cannon " + std::to_string(asked.cannon)};
}

DevServers::Outcome bulletCheck(DevServers&, const Received&) {
    NetCmd_CheckBulletNumReply reply;
    reply.shotsLeft = kDevShotsAllowed;
    reply.shotsAllowed = kDevShotsAllowed;
    return {wire::frameOf(reply), "44097 " + std::to_string(kDevShotsAllowed) + " shots left"};
}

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
    return {wire::frameOf(push),
            "45001 user " + std::to_string(kDevNeighbourId) + " shot bullet " + std::to_string(bullet)};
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
    return {wire::frameOf(push), "45002 user " + std::to_string(kDevNeighbourId) + " caught fish " +
                                     std::to_string(fish) + ", gold " + std::to_string(room.neighbourGold)};
}

// The player's chat line is taken; nothing comes back but the status.
DevServers::Outcome chatLine(DevServers&, const Received& r) {
    NetCmd_TableChat line;
    if (!wire::readBody(r.payload.data(), r.payload.size(), line)) return {{}, "44009 a broken chat line"};
    return {wire::frameOf(HallMsg::SendTableChat, wire::Empty()), "44009 chat line of kind " +
                                                                      std::to_string(line.kind) + ", " +
                                                                      std::to_string(line.text.size()) + " bytes"};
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
DevServers::Outcome neighbourLine(DevServers&, const Received&) {
    return neighbourChat(NetCmd_TableChat::kKindText, "hello");
}
DevServers::Outcome neighbourFace(DevServers&, const Received&) {
    return neighbourChat(NetCmd_TableChat::kKindFace, "3");
}
// --- the special cannons: renewals, upgrades and the bomb cannon -----------------------------------

} // namespace

void DevPlayer::seatWithEnergyCannon(int type) {
    tableCannon = static_cast<int8_t>(type);
    tableItemLevel = 7;
    tableEnergy = 40;
    backpack.push_back({static_cast<uint32_t>(CannonTypes::itemOfType(type)), 86400, 1, 10, 7});
}

namespace dev {

DevServers::Script tableScript() {
    return {{
                DevServers::answer<NetCmd_EnterRoom>(Side::Hall, "room entry", &enterRoom, Sized::Any),
                DevServers::answer<NetCmd_JoinTable>(Side::Hall, "join table", &joinTable),
                DevServers::answer<NetCmd_TableSnapshot>(Side::Hall, "table snapshot", &tableSnapshot),
                DevServers::answer<NetCmd_Shot>(Side::Hall, "shot", &shot, Sized::Any),
                DevServers::answer<NetCmd_HitFish>(Side::Hall, "hit fish", &hitFish, Sized::Any),
                DevServers::answer<NetCmd_LeaveTable>(Side::Hall, "leave table", &leaveTable),
                DevServers::answer<NetCmd_CheckBulletNum>(Side::Hall, "bullet count check", &bulletCheck),
                DevServers::answer<NetCmd_ChangeCannonLevel>(Side::Hall, "cannon level", &cannonLevel),
                DevServers::answer<NetCmd_ChangeCannonType>(Side::Hall, "cannon switch", &cannonSwitch),
                DevServers::answer<NetCmd_TableChat>(Side::Hall, "chat line", &chatLine, Sized::Any),
            },
            {
                // A wave of fish every 4 s from half a second after the snapshot, the neighbour's shot
                // after every third shot of the player and a catch after every sixth; after the
                // snapshot also a broadcast (2 s), the neighbour's chat line (3 s) and emoticon (5 s).
                {Side::Hall, HallMsg::TableSnapshot, 1, 500, 4000, "fish wave", &fishWave},
                {Side::Hall, HallMsg::Shot, 3, 300, 0, "neighbour's shot", &neighbourShot},
                {Side::Hall, HallMsg::Shot, 6, 600, 0, "neighbour's catch", &neighbourCatch},
                {Side::Hall, HallMsg::TableSnapshot, 1, 2000, 0, "broadcast", &broadcastPush},
                {Side::Hall, HallMsg::TableSnapshot, 1, 3000, 0, "neighbour's chat line", &neighbourLine},
                {Side::Hall, HallMsg::TableSnapshot, 1, 5000, 0, "neighbour's emoticon", &neighbourFace},
            }};
}

} // namespace dev

} // namespace fh_test::fake
