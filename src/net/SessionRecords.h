#pragma once
// The records the game-server sessions send themselves: the two login records and the small
// requests that several screens share. Packed, little-endian, exactly as on the wire.
#include "net/NetCmdHead.h"

#include <cstdint>

#pragma pack(push, 1)

// Hall login (40102).
struct NetCmd_OnlineLogin {
    NetCmdHead head;
    uint8_t sessionKey[16];
    char deviceId[64];
    uint8_t reserved;     // 0
    uint16_t channelId;
    uint8_t mark97;       // 0 for the hall
    uint8_t screenClass;  // 1: 1080 wide, 2: 1200 wide, 3: otherwise
    uint8_t mark99;       // 2 for the hall
    uint32_t version;     // a * 2^20 + b * 2^10 + c of the version name a.b.c
    char mac[32];
    char adid[32];
};

// Mini-game login (44150 blackjack, 44200 forest party, 44300 birds and beasts, 44400 fruit).
struct NetCmd_GameLogin {
    NetCmdHead head;
    uint8_t sessionKey[16];
    char deviceId[64];
    uint8_t reserved;     // 0
    uint16_t channelId;
    uint8_t mark97;       // 1 for the mini-games
    uint8_t screenClass;
    uint8_t mark99;       // 1 for the mini-games
    uint32_t version;
    char pushToken[64];   // empty on this platform
};

struct NetCmd_GetPlayerInfo {
    static constexpr uint16_t kId = 44014;
    NetCmdHead head;
    uint32_t playerId;
};

struct NetCmd_UseItem {
    static constexpr uint16_t kId = 44073;
    NetCmdHead head;
    uint32_t itemId;
};

struct NetCmd_BuyItemByDiamond {
    static constexpr uint16_t kId = 44074;
    NetCmdHead head;
    uint32_t itemId;
    uint32_t count;
};

#pragma pack(pop)

static_assert(sizeof(NetCmd_OnlineLogin) == 168, "hall login record is 168 bytes");
static_assert(sizeof(NetCmd_GameLogin) == 168, "mini-game login record is 168 bytes");
static_assert(sizeof(NetCmd_GetPlayerInfo) == 18, "44014 is 18 bytes");
static_assert(sizeof(NetCmd_UseItem) == 18, "44073 is 18 bytes");
static_assert(sizeof(NetCmd_BuyItemByDiamond) == 22, "44074 is 22 bytes");
