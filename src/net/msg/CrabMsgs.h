#pragma once
// The records of the crab game on the hall game server: the report of a hooked crab (44102) with
// its reply, and the bounty panel's list of recent catches (44117). One struct per message id,
// each declaring its fields once in wire order (net/Wire.h).
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// 27 bytes: the crab counter at sending time (the id of the newest crab made), the rope fired,
// the hooked crab's item and the pull bar's percentage.
struct NetCmd_CatchCrab {
    static constexpr uint16_t kId = HallMsg::CatchCrab;
    uint32_t crabCounter = 0;
    uint32_t ropeId = 0;
    uint32_t crabItemId = 0;
    uint8_t percent = 0; // 0..100

    template <class V>
    void fields(V& v) {
        v.u32(crabCounter);
        v.u32(ropeId);
        v.u32(crabItemId);
        v.u8(percent);
    }
};

// Its reply: the rope, four bytes not read, the result (1 caught, anything else escaped), the
// player's count of that rope and the player's diamonds. The server decides and charges.
struct NetCmd_CatchCrabReply {
    static constexpr uint16_t kId = HallMsg::CatchCrab;
    static constexpr uint8_t kCaught = 1;
    uint32_t ropeId = 0;
    uint8_t result = 0;
    uint32_t ropeCount = 0;
    uint32_t diamonds = 0;

    template <class V>
    void fields(V& v) {
        v.u32(ropeId);
        v.skip(4);
        v.u8(result);
        v.u32(ropeCount);
        v.u32(diamonds);
    }
};

// One catch of the bounty ticker, 42 bytes: the catcher, the combined sex code (sex and VIP
// level), whether they set a head picture, the nickname, the fishing room 1..5 and the crab item.
struct CatchCrabPlayerInfo {
    static constexpr size_t kNameField = 32;
    uint32_t userId = 0;
    uint8_t sexCode = 0;
    uint8_t hasHeadPicture = 0;
    std::string nickName;
    uint16_t room = 0;
    uint16_t itemId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.u8(sexCode);
        v.u8(hasHeadPicture);
        v.text(nickName, kNameField);
        v.u16(room);
        v.u16(itemId);
    }
};

// 44117: the header alone asks for the recent catches.
struct NetCmd_CatchCrabRecords : wire::Empty {
    static constexpr uint16_t kId = HallMsg::CatchCrabRecords;
};

// Its reply: one byte not read, a u32 count, then that many 42-byte records. A count that the
// bytes received cannot hold refuses the reply before anything is sized by it.
struct NetCmd_CatchCrabRecordsReply {
    static constexpr uint16_t kId = HallMsg::CatchCrabRecords;
    std::vector<CatchCrabPlayerInfo> records;

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.list32(records);
    }
};

namespace wire {
using CrabRecords = Records<NetCmd_CatchCrab, NetCmd_CatchCrabReply, NetCmd_CatchCrabRecords,
                            NetCmd_CatchCrabRecordsReply, CatchCrabPlayerInfo>;
} // namespace wire
