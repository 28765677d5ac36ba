#pragma once
// The records of the player model on the hall server: the player's own info (44010), the
// backpack (44100), the money push (45010), another player's info and the item requests several
// screens share (use, buy with diamonds).
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_GetMyInfo : wire::Empty {
    static constexpr uint16_t kId = HallMsg::GetMyInfo;
};

// 44010: the player's own info record. Room entry reads its head alone (up to the diamonds: the
// user type, gold and diamonds); the profile reads it all. The signature comes with its byte count.
struct NetCmd_GetMyInfoReply {
    static constexpr uint16_t kId = HallMsg::GetMyInfo;
    struct Head {
        std::string account;
        std::string nickName;
        int8_t sex = 0;       // 0 secret, 1 male, 2 female
        std::string liveCity; // a city id as decimal text, "0", or a free region text
        int8_t userType = 0;
        int32_t birthday = 0; // yyyymmdd, 0 none
        uint32_t gold = 0;
        uint32_t diamonds = 0;

        template <class V>
        void fields(V& v) {
            v.text(account, 64);
            v.text(nickName, 32);
            v.i8(sex);
            v.text(liveCity, 32);
            v.i8(userType);
            v.i32(birthday);
            v.u32(gold);
            v.u32(diamonds);
        }
    } head;
    int32_t flowers = 0, eggs = 0;
    uint16_t levelRatio = 0, level = 0;
    int8_t headIconSet = 0, guest = 0;
    int32_t charm = 0;
    int32_t presentStatus = 0; // six decimal digits flagging the gift badges
    std::vector<uint8_t> signature;

    template <class V>
    void fields(V& v) {
        v.record(head);
        v.i32(flowers);
        v.i32(eggs);
        v.u16(levelRatio);
        v.u16(level);
        v.i8(headIconSet);
        v.i8(guest);
        v.i32(charm);
        v.i32(presentStatus);
        v.skip(4);
        v.list16(signature);
    }
};

struct NetCmd_BackpackList : wire::Empty {
    static constexpr uint16_t kId = HallMsg::BackpackList;
};

// 12 bytes not read, a signed record count, 4 bytes not read, the records. A count past the
// bytes received keeps the whole records that are there.
struct NetCmd_BackpackListReply {
    static constexpr uint16_t kId = HallMsg::BackpackList;
    struct Item {
        uint32_t itemId = 0;
        int32_t time = 0;
        int32_t count = 0;
        int8_t maxLevel = 0;
        int8_t useLevel = 0;

        template <class V>
        void fields(V& v) {
            v.u32(itemId);
            v.i32(time);
            v.i32(count);
            v.i8(maxLevel);
            v.i8(useLevel);
            v.skip(2);
        }
    };
    std::vector<Item> items;

    template <class V>
    void fields(V& v) {
        v.skip(12);
        v.listI8(
            items, [](auto& w) { w.skip(4); }, wire::ListMode::KeepWhole);
    }
};

// 45010, a push after every change of the player's money.
struct NetCmd_MoneyRefresh {
    static constexpr uint16_t kId = HallMsg::MoneyRefresh;
    uint32_t gold = 0;
    uint32_t rechargeFen = 0; // the cumulative recharge, in fen
    uint32_t diamonds = 0;

    template <class V>
    void fields(V& v) {
        v.u32(gold);
        v.u32(rechargeFen);
        v.u32(diamonds);
    }
};
using NetCmd_WealthRefresh = NetCmd_MoneyRefresh;
using NetCmd_WealthUpdate = NetCmd_MoneyRefresh;

struct NetCmd_GetPlayerInfo {
    static constexpr uint16_t kId = HallMsg::GetPlayerInfo;
    uint32_t playerId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(playerId);
    }
};

struct NetCmd_UseItem {
    static constexpr uint16_t kId = HallMsg::UseItem;
    uint32_t itemId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
    }
};

struct NetCmd_BuyItemByDiamond {
    static constexpr uint16_t kId = HallMsg::BuyItemByDiamond;
    uint32_t itemId = 0;
    uint32_t count = 0;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.u32(count);
    }
};

// Every purchase with diamonds is answered with the items bought and the diamonds left.
struct NetCmd_BuyItemByDiamondReply {
    static constexpr uint16_t kId = HallMsg::BuyItemByDiamond;
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t diamonds = 0;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.u32(count);
        v.u32(diamonds);
    }
};

namespace wire {
using PlayerRecords =
    Records<NetCmd_GetMyInfo, NetCmd_GetMyInfoReply, NetCmd_BackpackList, NetCmd_BackpackListReply, NetCmd_MoneyRefresh,
            NetCmd_GetPlayerInfo, NetCmd_UseItem, NetCmd_BuyItemByDiamond, NetCmd_BuyItemByDiamondReply>;
} // namespace wire
