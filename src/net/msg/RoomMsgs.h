#pragma once
// The records of the way into a room on the hall server: room entry (44063), joining a table or a
// match (44002), the joined table's snapshot (44046) and a room's table list (44001).
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_EnterRoom {
    static constexpr uint16_t kId = HallMsg::EnterRoom;
    uint16_t roomKind = 0; // 1 newbee, 2 beginner, 3 middle, 4 expert, 5 VIP; 0: the server chooses

    template <class V>
    void fields(V& v) {
        v.u16(roomKind);
        v.skip(2);
    }
};

struct NetCmd_EnterRoomReply {
    static constexpr uint16_t kId = HallMsg::EnterRoom;
    uint32_t roomId = 0;
    uint32_t tableId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.u32(tableId);
    }
};

struct NetCmd_JoinTable {
    static constexpr uint16_t kId = HallMsg::JoinTable;
    uint32_t roomId = 0;
    uint32_t tableId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.u32(tableId);
    }
};

struct NetCmd_JoinTableReply {
    static constexpr uint16_t kId = HallMsg::JoinTable;
    uint32_t bulletsLeft = 0;
    uint32_t bulletLimit = 0;

    template <class V>
    void fields(V& v) {
        v.u32(bulletsLeft);
        v.u32(bulletLimit);
    }
};

// In a match room the join request carries one byte instead (46007: join the match, or 0).
struct NetCmd_JoinMatch {
    static constexpr uint16_t kId = HallMsg::JoinMatch;
    uint8_t value = 0;

    template <class V>
    void fields(V& v) {
        v.u8(value);
    }
};

struct NetCmd_TableSnapshot : wire::Empty {
    static constexpr uint16_t kId = HallMsg::TableSnapshot;
};

// The snapshot of the table joined: my seat and cannon, the other players (57 bytes each; a
// seat outside 1..4 refuses the whole snapshot), then the scene's alive-fish list.
struct NetCmd_TableSnapshotReply {
    static constexpr uint16_t kId = HallMsg::TableSnapshot;
    struct Seat {
        int8_t seat = 1;
        uint32_t userId = 0;
        int8_t sexCode = 0;
        int8_t ownAvatar = 0;
        uint32_t gold = 0;
        int8_t userType = 0;
        uint32_t cannonLevel = 0;
        int8_t cannonType = 0;
        uint8_t itemLevel = 0;
        int16_t level = 0;
        int16_t levelRatio = 0;
        std::string nickName;

        template <class V>
        void fields(V& v) {
            v.seat(seat);
            v.u32(userId);
            v.i8(sexCode);
            v.i8(ownAvatar);
            v.u32(gold);
            v.i8(userType);
            v.u32(cannonLevel);
            v.i8(cannonType);
            v.u8(itemLevel);
            v.skip(3);
            v.i16(level);
            v.i16(levelRatio);
            v.text(nickName, 32);
        }
    };
    uint32_t roomId = 0;
    int8_t mySeat = 1;
    uint16_t sceneId = 0;
    uint32_t elapsedMs = 0;
    uint32_t cannonLevel = 0;
    int8_t cannonType = 0;
    uint16_t tableId = 0;
    uint8_t itemLevel = 0;
    uint8_t extra = 0;
    std::vector<Seat> seats;
    // The alive-fish list (an AliveFishList) as it came: read by the table when it places the
    // scene's fish.
    std::vector<uint8_t> alive;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.seat(mySeat);
        v.u16(sceneId);
        v.u32(elapsedMs);
        v.u32(cannonLevel);
        v.i8(cannonType);
        v.u16(tableId);
        v.u8(itemLevel);
        v.u8(extra);
        v.listI8(seats);
        v.restBytes(alive);
    }
};

// The ids of the scene's fish still swimming, at the end of the snapshot.
struct AliveFishList {
    std::vector<uint16_t> fishIds;

    template <class V>
    void fields(V& v) {
        v.list16(fishIds);
    }
};

struct NetCmd_TableList {
    static constexpr uint16_t kId = HallMsg::TableList;
    uint32_t roomId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
    }
};

// The room's tables, each with its seat entries (a user id, 0 for an empty seat, and a look code
// of the player's picture and sex). A table may list more than four entries; seats 1 to 4 are the
// first four.
struct NetCmd_TableListReply {
    static constexpr uint16_t kId = HallMsg::TableList;
    struct Seat {
        int32_t userId = 0;
        uint8_t look = 0;

        template <class V>
        void fields(V& v) {
            v.i32(userId);
            v.u8(look);
        }
    };
    struct Table {
        int32_t tableId = 0;
        std::vector<Seat> seats;

        template <class V>
        void fields(V& v) {
            v.i32(tableId);
            v.listI16(seats);
        }
    };
    int32_t roomId = 0;
    std::vector<Table> tables;

    template <class V>
    void fields(V& v) {
        v.i32(roomId);
        v.listI16(tables);
    }
};

namespace wire {
using RoomRecords =
    Records<NetCmd_EnterRoom, NetCmd_EnterRoomReply, NetCmd_JoinTable, NetCmd_JoinTableReply, NetCmd_JoinMatch,
            NetCmd_TableSnapshot, NetCmd_TableSnapshotReply, AliveFishList, NetCmd_TableList, NetCmd_TableListReply>;
} // namespace wire
