#pragma once
// The records the four mini-game sessions share: their login (44150 blackjack, 44200 forest
// party, 44300 birds and beasts, 44400 fruit machine) and its reply, sent under the session's own
// id, and the room entry (44151, 44201, 44301, 44401) that the UI controller sends once the session
// is logged in.
#include "net/Wire.h"
#include "net/msg/BlackJackIds.h"
#include "net/msg/FQZSIds.h"
#include "net/msg/SGJIds.h"
#include "net/msg/SLWHIds.h"

#include <cstdint>
#include <string>

struct NetCmd_GameLogin {
    uint8_t sessionKey[16] = {};
    std::string deviceId;
    uint16_t channelId = 0;
    uint8_t mark97 = 1; // 1 for the mini-games
    uint8_t screenClass = 0;
    uint8_t mark99 = 1; // 1 for the mini-games
    uint32_t version = 0;
    std::string pushToken; // empty on this platform

    template <class V>
    void fields(V& v) {
        v.bytes(sessionKey);
        v.text(deviceId, 64);
        v.skip(1);
        v.u16(channelId);
        v.u8(mark97);
        v.u8(screenClass);
        v.u8(mark99);
        v.u32(version);
        v.text(pushToken, 64);
    }
};

struct NetCmd_GameLoginReply {
    std::string nickName;
    int8_t sexCode = 0;
    std::string city;
    int8_t userType = 0;
    uint32_t birthday = 0, gold = 0, diamonds = 0;
    uint16_t levelRatio = 0, level = 0;
    int8_t ownAvatar = 0;
    uint32_t recharge = 0;

    template <class V>
    void fields(V& v) {
        v.text(nickName, 32);
        v.i8(sexCode);
        v.text(city, 32);
        v.i8(userType);
        v.u32(birthday);
        v.u32(gold);
        v.u32(diamonds);
        v.u16(levelRatio);
        v.u16(level);
        v.i8(ownAvatar);
        v.u32(recharge);
    }
};

// The room entry: the room type the player picked on the game's room choice (or, when a table
// logs in again, the open table's room type).
struct NetCmd_EnterGameRoom {
    uint8_t roomType = 0;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
    }
};

struct NetCmd_BlackJackEnterRoom : NetCmd_EnterGameRoom {
    static constexpr uint16_t kId = BlackJackMsg::EnterRoom;
};
struct NetCmd_SLWHEnterRoom : NetCmd_EnterGameRoom {
    static constexpr uint16_t kId = SLWHMsg::EnterRoom;
};
struct NetCmd_FQZSEnterRoom : NetCmd_EnterGameRoom {
    static constexpr uint16_t kId = FQZSMsg::EnterRoom;
};
struct NetCmd_SGJEnterRoom : NetCmd_EnterGameRoom {
    static constexpr uint16_t kId = SGJMsg::EnterRoom;
};

// What the UI controller reads of a betting game's room-entry reply before the table reads it
// whole: the room type and my seat. The blackjack reply is the table's alone.
struct NetCmd_EnterGameRoomHead {
    uint8_t roomType = 0;
    uint8_t seat = 0;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.skip(6);
        v.u8(seat);
    }
};

namespace wire {
using MiniGameRecords =
    Records<NetCmd_GameLogin, NetCmd_GameLoginReply, NetCmd_EnterGameRoom, NetCmd_BlackJackEnterRoom,
            NetCmd_SLWHEnterRoom, NetCmd_FQZSEnterRoom, NetCmd_SGJEnterRoom, NetCmd_EnterGameRoomHead>;
} // namespace wire
