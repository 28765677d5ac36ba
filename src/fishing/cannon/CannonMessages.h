#pragma once
// The requests a seat cannon sends on the hall connection: its shots (44004), its level (44006)
// and cannon changes (44057), and the hit reports (44005) of the shots that hit at once. The
// fixed records are packed little-endian structs exactly as on the wire; the hit report has a
// variable list and is built with the packet builder. Every request carries the local player's
// user id and expects a reply.
#include "net/NetCmdHead.h"

#include <cstdint>
#include <vector>

#pragma pack(push, 1)

struct NetCmd_Shot {
    static constexpr uint16_t kId = 44004;
    // Shot kinds that are not the cannon's own kind.
    static constexpr uint8_t kKindLockedFish = 51;  // a bullet at a fish locked by the tracking item
    static constexpr uint8_t kKindDrillBlast = 26;  // the drill's explosion
    NetCmdHead head;
    uint32_t level;      // gold cost of the shot, or the item's charm value for item shots
    uint8_t kind;        // the cannon kind, or one of the kinds above
    uint32_t bulletId;
    int32_t target;      // a barrel angle in whole degrees, a fish id, or x * 10000 + y of a point
    uint8_t itemLevel;
};

struct NetCmd_ChangeCannonLevel {
    static constexpr uint16_t kId = 44006;
    NetCmdHead head;
    uint32_t level;
};

struct NetCmd_ChangeCannonType {
    static constexpr uint16_t kId = 44057;
    NetCmdHead head;
    uint16_t cannon;  // a cannon kind, or the item id of a skill item
};

#pragma pack(pop)

static_assert(sizeof(NetCmd_Shot) == 28, "the shot record is 28 bytes");
static_assert(sizeof(NetCmd_ChangeCannonLevel) == 18, "the level record is 18 bytes");
static_assert(sizeof(NetCmd_ChangeCannonType) == 16, "the cannon change record is 16 bytes");

class CannonMessages {
public:
    static constexpr uint16_t kHitFishId = 44005;

    // Tells the open table about the shot (for its ping measurement), then sends it.
    static void sendShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target, uint8_t itemLevel);
    static void sendChangeCannonLevel(int level);
    static void sendChangeCannonType(int cannon);
    // NetCmd_HitFish: u16 count, u32 bullet id, then the fish ids. A list too long for the packet
    // builder is not sent (one log line).
    static void sendHitFish(uint32_t bulletId, const std::vector<uint32_t>& fishIds);

    // The frames as they go out (for the senders above and for tests).
    static NetCmd_Shot makeShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target, uint8_t itemLevel);
    static NetCmd_ChangeCannonLevel makeChangeCannonLevel(int level);
    static NetCmd_ChangeCannonType makeChangeCannonType(int cannon);

private:
    static uint32_t localUserId();
};
