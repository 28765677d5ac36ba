#pragma once
// The records of the fishing table on the hall server: the seat cannons' requests, the replies
// and pushes the table reads. One struct per message id (and per shape, where one id carries two
// shapes by its status), each declaring its fields once in wire order (net/Wire.h). Every seat
// byte is checked to lie in 1..4.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// --- requests ------------------------------------------------------------------------------------

struct NetCmd_Shot {
    static constexpr uint16_t kId = HallMsg::Shot;
    // Shot kinds that are not the cannon's own kind.
    static constexpr uint8_t kKindLockedFish = 51; // a bullet at a fish locked by the tracking item
    static constexpr uint8_t kKindDrillBlast = 26; // the drill's explosion
    // The energy releases: the electromagnetic beams, the laser beam, the hurricane.
    static constexpr uint8_t kKindElectroRelease = 102;
    static constexpr uint8_t kKindLaserRelease = 103;
    static constexpr uint8_t kKindHurricaneRelease = 104;
    uint32_t level = 0; // gold cost of the shot, or the item's charm value for item shots
    uint8_t kind = 0;   // the cannon kind, or one of the kinds above
    uint32_t bulletId = 0;
    int32_t target = 0; // a barrel angle in whole degrees, a fish id, or x * 10000 + y of a point
    uint8_t itemLevel = 0;

    template <class V>
    void fields(V& v) {
        v.u32(level);
        v.u8(kind);
        v.u32(bulletId);
        v.i32(target);
        v.u8(itemLevel);
    }
};

// My hit report: the count first, then the bullet, then the fish ids.
struct NetCmd_HitFish {
    static constexpr uint16_t kId = HallMsg::HitFish;
    uint32_t bulletId = 0;
    std::vector<uint32_t> fishIds;

    template <class V>
    void fields(V& v) {
        v.list16(fishIds, [this](auto& w) { w.u32(bulletId); });
    }
};

struct NetCmd_ChangeCannonLevel {
    static constexpr uint16_t kId = HallMsg::ChangeCannonLevel;
    uint32_t level = 0;

    template <class V>
    void fields(V& v) {
        v.u32(level);
    }
};

struct NetCmd_ChangeCannonType {
    static constexpr uint16_t kId = HallMsg::ChangeCannonType;
    uint16_t cannon = 0; // a cannon kind, or the item id of a skill item

    template <class V>
    void fields(V& v) {
        v.u16(cannon);
    }
};

struct NetCmd_LeaveTable : wire::Empty {
    static constexpr uint16_t kId = HallMsg::LeaveTable;
};

struct NetCmd_CheckBulletNum : wire::Empty {
    static constexpr uint16_t kId = HallMsg::CheckBulletNum;
};

// 0 or fewer shots left: the day's shots are used up.
struct NetCmd_CheckBulletNumReply {
    static constexpr uint16_t kId = HallMsg::CheckBulletNum;
    int32_t shotsLeft = 0;
    int32_t shotsAllowed = 0;

    template <class V>
    void fields(V& v) {
        v.i32(shotsLeft);
        v.i32(shotsAllowed);
    }
};

// A chat line said at the table: a typed text (kind 1, masked, at most 60 bytes) or an emoticon
// (kind 11, its number in decimal). The text goes without a terminating zero, after its length.
struct NetCmd_TableChat {
    static constexpr uint16_t kId = HallMsg::SendTableChat;
    static constexpr uint16_t kKindText = 1;
    static constexpr uint16_t kKindFace = 11;
    static constexpr size_t kMaxText = 60;
    uint16_t kind = kKindText;
    std::vector<uint8_t> text;

    template <class V>
    void fields(V& v) {
        v.u16(kind);
        v.blob32(text);
    }
};

struct NetCmd_MatchRanking {
    static constexpr uint16_t kId = HallMsg::MatchRanking;
    uint8_t roomType = 0;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
    }
};

// --- replies and pushes --------------------------------------------------------------------------

// 44004 with status 0: the acknowledgement of one of my shots.
struct NetCmd_ShotReply {
    static constexpr uint16_t kId = HallMsg::Shot;
    int32_t shotValue = 0; // gold after the shot, or the remaining count in counted rooms
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint32_t bulletId = 0;
    uint8_t energy = 0;

    template <class V>
    void fields(V& v) {
        v.i32(shotValue);
        v.u16(levelRatio);
        v.u16(level);
        v.u32(bulletId);
        v.skip(1);
        v.u8(energy);
    }
};

// 44004 with status 9167 or 9169: the cannon to return to (`extra` is its energy percentage).
struct NetCmd_ShotCannonRecord {
    static constexpr uint16_t kId = HallMsg::Shot;
    uint16_t cannonType = 0;
    uint8_t extra = 0;
    uint16_t itemLevel = 0;

    template <class V>
    void fields(V& v) {
        v.u16(cannonType);
        v.u8(extra);
        v.u16(itemLevel);
    }
};

// 44057, read whatever the status: the cannon the server holds for me, in the shot's error record.
struct NetCmd_ChangeCannonTypeReply : NetCmd_ShotCannonRecord {
    static constexpr uint16_t kId = HallMsg::ChangeCannonType;
};

// 44006's reply carries the request's one field: NetCmd_ChangeCannonLevel.

// 45005: another seat's cannon level.
struct NetCmd_OtherCannonLevel {
    static constexpr uint16_t kId = HallMsg::OtherCannonLevel;
    int8_t seat = 1;
    uint32_t level = 0;

    template <class V>
    void fields(V& v) {
        v.seat(seat);
        v.u32(level);
    }
};

// 45009: a chat line of a seat at the table, in the request's kinds. The four bytes before the
// text (7..10) are not read: the text runs from byte 11 to its first zero or the payload's end.
struct NetCmd_TableChatPush {
    static constexpr uint16_t kId = HallMsg::TableChat;
    int8_t seat = 1;
    uint16_t kind = NetCmd_TableChat::kKindText;
    std::vector<uint8_t> text;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.seat(seat);
        v.u16(kind);
        v.skip(4);
        v.restBytes(text);
    }
    std::string textToZero() const { return wire::textToZero(text); }
};

// 45015: the progress towards the treasure chests.
struct NetCmd_TreasureProgress {
    static constexpr uint16_t kId = HallMsg::TreasureProgress;
    uint16_t fish = 0; // treasure fish caught
    uint32_t gold = 0; // treasure gold won

    template <class V>
    void fields(V& v) {
        v.u16(fish);
        v.u32(gold);
    }
};

// 45012: the server sends a table's players back to the hall.
struct NetCmd_ForceLeaveTable {
    static constexpr uint16_t kId = HallMsg::ForceLeaveTable;
    uint32_t tableId = 0;
    uint32_t roomId = 0;

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u32(tableId);
        v.u32(roomId);
    }
};

// 45013: another seat switched its cannon or used an item. The kind is a cannon kind, a skill or
// crab item, or one of the two below; the conch data follows only the conch.
struct NetCmd_OtherCannonChange {
    static constexpr uint16_t kId = HallMsg::OtherCannonType;
    static constexpr uint16_t kKindFreezeBomb = 100;
    static constexpr uint16_t kKindConch = 101;
    int8_t seat = 1;
    uint16_t kind = 0;
    uint8_t itemLevel = 0;
    uint8_t energy = 0;
    std::vector<uint8_t> conch; // CallFishList's bytes

    template <class V>
    void fields(V& v) {
        v.seat(seat);
        v.u16(kind);
        v.u8(itemLevel);
        v.u8(energy);
        v.skip(6);
        v.restBytes(conch);
    }
};

// 44073: the item I used, and what the item brings (the golden conch its CallFishList's bytes).
struct NetCmd_UseItemReply {
    static constexpr uint16_t kId = HallMsg::UseItem;
    uint32_t itemId = 0;
    std::vector<uint8_t> data;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.restBytes(data);
    }
};

// 45003: a player sits down.
struct NetCmd_PlayerSitDown {
    static constexpr uint16_t kId = HallMsg::PlayerSitDown;
    int8_t seat = 1;
    uint32_t userId = 0;
    int8_t sexCode = 0;
    int8_t hasHeadIcon = 0;
    uint32_t gold = 0;
    int8_t userType = 0;
    uint32_t cannonLevel = 0;
    uint16_t level = 0;
    uint16_t levelRatio = 0;
    std::string nickName;
    uint32_t matchScore = 0;

    template <class V>
    void fields(V& v) {
        v.seat(seat);
        v.u32(userId);
        v.i8(sexCode);
        v.i8(hasHeadIcon);
        v.u32(gold);
        v.i8(userType);
        v.u32(cannonLevel);
        v.u16(level);
        v.u16(levelRatio);
        v.text(nickName, 32);
        v.u32(matchScore);
    }
};

// 45004: a player leaves.
struct NetCmd_PlayerLeave {
    static constexpr uint16_t kId = HallMsg::PlayerLeave;
    int8_t seat = 1;
    uint32_t userId = 0;

    template <class V>
    void fields(V& v) {
        v.seat(seat);
        v.u32(userId);
    }
};

// 45001: another seat's shot.
struct NetCmd_OtherShot {
    static constexpr uint16_t kId = HallMsg::OtherShot;
    int8_t seat = 1;
    uint32_t bulletId = 0;
    uint32_t cannonLevel = 0;
    int8_t kind = 0;
    uint32_t target = 0;
    uint32_t shotValue = 0;
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint8_t itemLevel = 0;
    uint8_t energy = 0;

    template <class V>
    void fields(V& v) {
        v.seat(seat);
        v.u32(bulletId);
        v.u32(cannonLevel);
        v.i8(kind);
        v.u32(target);
        v.u32(shotValue);
        v.u16(levelRatio);
        v.u16(level);
        v.u8(itemLevel);
        v.u8(energy);
    }
};

// The catch record of the 44005 reply and the 45002 push: the same layout, except that 45002's
// first byte is the catching seat (1..4) and 44005's is not read.
struct CatchRecord {
    struct Caught {
        uint32_t fishId = 0;
        int16_t ratio = 0;

        template <class V>
        void fields(V& v) {
            v.u32(fishId);
            v.i16(ratio);
        }
    };
    struct Drop {
        uint32_t fishId = 0;
        uint32_t itemId = 0;
        uint16_t count = 0;

        template <class V>
        void fields(V& v) {
            v.u32(fishId);
            v.u32(itemId);
            v.u16(count);
        }
    };
    int8_t seat = 1; // 45002 only
    uint32_t gold = 0;
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint32_t bulletId = 0;
    uint32_t shotLevel = 0;
    int8_t kind = 0;
    uint8_t itemLevel = 0;
    std::vector<Caught> caught; // a negative count is none
    std::vector<Drop> drops;
    int32_t score = 0;

    explicit CatchRecord(bool withSeat = false) : withSeat_(withSeat) {}
    bool hasSeat() const { return withSeat_; }

    template <class V>
    void fields(V& v) {
        if (withSeat_) {
            v.seat(seat);
        } else {
            v.skip(1);
        }
        v.u32(gold);
        v.u16(levelRatio);
        v.u16(level);
        v.u32(bulletId);
        v.u32(shotLevel);
        v.i8(kind);
        v.u8(itemLevel);
        v.skip(3);
        v.listI16(caught);
        v.list16(drops);
        v.i32(score);
    }

private:
    bool withSeat_;
};

struct NetCmd_HitFishReply : CatchRecord {
    static constexpr uint16_t kId = HallMsg::HitFish;
    NetCmd_HitFishReply() : CatchRecord(false) {}
};

struct NetCmd_OtherCatch : CatchRecord {
    static constexpr uint16_t kId = HallMsg::OtherCatch;
    NetCmd_OtherCatch() : CatchRecord(true) {}
};

// 45006: newly spawned fish, 32 bytes each.
struct NetCmd_AddFish {
    static constexpr uint16_t kId = HallMsg::AddFish;
    struct Fish {
        uint32_t fishId = 0;
        uint8_t fishType = 0;
        uint8_t attachType = 0;
        int16_t delayMs = 0;
        int16_t startX = 0, startY = 0;
        int16_t p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0;
        int16_t lineId = 0;
        uint16_t durationMs = 0;

        template <class V>
        void fields(V& v) {
            v.u32(fishId);
            v.u8(fishType);
            v.u8(attachType);
            v.i16(delayMs);
            v.i16(startX);
            v.i16(startY);
            v.i16(p1x);
            v.i16(p1y);
            v.i16(p2x);
            v.i16(p2y);
            v.i16(p3x);
            v.i16(p3y);
            v.i16(lineId);
            v.skip(4);
            v.u16(durationMs);
        }
    };
    std::vector<Fish> fish; // a negative count is none

    template <class V>
    void fields(V& v) {
        v.listI16(fish);
    }
};

// 45007: the scene changes.
struct NetCmd_SwitchScene {
    static constexpr uint16_t kId = HallMsg::SwitchScene;
    uint16_t sceneId = 0;

    template <class V>
    void fields(V& v) {
        v.u16(sceneId);
    }
};

// The fish a golden conch calls (its data in 45013 and 44073): a byte count, a u16 record size,
// then records of at least a fish id, its type and its attach type (the rest of each record not
// read). A record size below 8 or records past the bytes refuse the whole list.
struct CallFishList {
    struct Fish {
        int32_t fishId = 0;
        uint16_t fishType = 0;
        uint16_t attachType = 0;

        template <class V>
        void fields(V& v) {
            v.i32(fishId);
            v.u16(fishType);
            v.u16(attachType);
        }
    };
    std::vector<Fish> fish;

    template <class V>
    void fields(V& v) {
        v.stridedList8(fish);
    }
};

namespace wire {
using TableRecords =
    Records<NetCmd_Shot, NetCmd_HitFish, NetCmd_ChangeCannonLevel, NetCmd_ChangeCannonType, NetCmd_LeaveTable,
            NetCmd_CheckBulletNum, NetCmd_CheckBulletNumReply, NetCmd_MatchRanking, NetCmd_ShotReply,
            NetCmd_ShotCannonRecord, NetCmd_PlayerSitDown, NetCmd_PlayerLeave, NetCmd_OtherShot, NetCmd_HitFishReply,
            NetCmd_OtherCatch, NetCmd_AddFish, NetCmd_SwitchScene, CallFishList, NetCmd_ChangeCannonTypeReply,
            NetCmd_OtherCannonLevel, NetCmd_OtherCannonChange, NetCmd_UseItemReply, NetCmd_TableChat,
            NetCmd_TableChatPush, NetCmd_TreasureProgress, NetCmd_ForceLeaveTable, CatchRecord>;
} // namespace wire
