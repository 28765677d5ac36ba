#pragma once
// The room entry request of the hall session (44063): the player asks for a seat in a room kind.
// It always follows the backpack list request (44100, the header alone) on the same connection.
#include <cstdint>

#include "net/NetCmdHead.h"

#pragma pack(push, 1)
struct NetCmd_EnterRoom {
    static constexpr uint16_t kId = 44063;
    NetCmdHead head;
    uint16_t roomKind;  // 1 newbee, 2 beginner, 3 middle, 4 expert, 5 VIP; 0: the server chooses
    uint16_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(NetCmd_EnterRoom) == 18, "the room entry request is 18 bytes");
