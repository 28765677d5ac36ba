#pragma once
// The records the three betting games (forest party, birds and beasts, fruit machine) share: the
// player block of a seat, the seat and bet messages every table handles under its own game's ids
// (each game's header names them), the room chat (44204, 45155) and the rankings the hall keeps
// for them (44502, 44503, 44506).
//
// A bet vector holds one bet per bet target of the game (15 forest party, 12 birds and beasts, 8
// fruit machine): a game's record sizes it in its constructor, so that a reader reads exactly
// that many.
#include "net/Wire.h"
#include "net/msg/BettingIds.h"
#include "net/msg/HallIds.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The seat record of the betting games (47 bytes).
struct BettingPlayerBlock {
    uint32_t userId = 0;
    uint8_t sex = 0;
    uint8_t hasHeadPicture = 0;
    uint32_t gold = 0;
    uint8_t vipLevel = 0;
    uint16_t level = 0;
    uint16_t levelRatio = 0;
    std::string nickName;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.u8(sex);
        v.u8(hasHeadPicture);
        v.u32(gold);
        v.u8(vipLevel);
        v.u16(level);
        v.u16(levelRatio);
        v.text(nickName, 32);
    }
};

// The six seats of a betting table; a message naming another seat is dropped by its reader.
constexpr int kBettingSeats = 6;

// One bet per bet target, as many as the game has.
struct BettingBets {
    std::vector<uint32_t> bets;

    BettingBets() = default;
    explicit BettingBets(size_t targets) : bets(targets, 0) {}

    template <class V>
    void fields(V& v) {
        for (uint32_t& b : bets) v.u32(b);
    }
};

// The player's bet vector (request) and the server's view of it (reply).
struct BettingOwnBets : BettingBets {
    using BettingBets::BettingBets;
};

struct BettingOwnBetsReply {
    uint8_t flag = 0;
    BettingBets bets;
    uint32_t gold = 0;

    BettingOwnBetsReply() = default;
    explicit BettingOwnBetsReply(size_t targets) : bets(targets) {}

    template <class V>
    void fields(V& v) {
        v.u8(flag);
        v.record(bets);
        v.u32(gold);
    }
};

// The push that takes the player off the table: the gold left.
struct BettingLeavePush {
    uint32_t gold = 0;

    template <class V>
    void fields(V& v) {
        v.u32(gold);
    }
};

// A seat is taken or changed hands.
struct BettingSeatSits {
    uint8_t seat = 0;
    BettingPlayerBlock player;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.record(player);
    }
};

// A seat is left.
struct BettingSeatLeaves {
    uint8_t seat = 0;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
    }
};

// The countdown of a room status, in milliseconds.
struct BettingCountdown {
    uint8_t status = 0;
    uint32_t milliseconds = 0;

    template <class V>
    void fields(V& v) {
        v.u8(status);
        v.u32(milliseconds);
    }
};

// Another seat's bets and gold.
struct BettingOtherBets {
    uint8_t seat = 0;
    BettingBets bets;
    uint32_t gold = 0;

    BettingOtherBets() = default;
    explicit BettingOtherBets(size_t targets) : bets(targets) {}

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.u8(seat);
        v.record(bets);
        v.u32(gold);
    }
};

// --- the room chat -------------------------------------------------------------------------------

// The player's line (kind 3); the text is at most kMaxChatOut bytes.
struct NetCmd_BettingChat {
    static constexpr uint16_t kId = BettingMsg::Chat;
    static constexpr uint16_t kKind = 3;
    static constexpr size_t kMaxChatOut = 230;
    uint16_t kind = kKind;
    std::vector<uint8_t> text;

    template <class V>
    void fields(V& v) {
        v.u16(kind);
        v.blob32(text);
    }
};

// The reply to the player's line. The text length is the server's: only the bytes that arrived
// are taken.
struct NetCmd_BettingChatReply {
    static constexpr uint16_t kId = BettingMsg::Chat;
    uint16_t kind = 0;
    uint32_t length = 0;
    std::vector<uint8_t> rest;

    template <class V>
    void fields(V& v) {
        v.u16(kind);
        v.u32(length);
        v.restBytes(rest);
    }
};

// Another player's line.
struct NetCmd_BettingChatPush {
    static constexpr uint16_t kId = BettingMsg::ChatPush;
    uint8_t seat = 0;
    uint32_t length = 0;
    std::vector<uint8_t> rest;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.u8(seat);
        v.skip(2);
        v.u32(length);
        v.restBytes(rest);
    }
};

// --- the rankings (on the hall) ------------------------------------------------------------------

// One ranking row (55 bytes as read; the reply gives the row size).
struct SGRankItem {
    int32_t rank = 0; // 0: an unused row
    int32_t prizeId = 0;
    int32_t prizeNum = 0;
    int32_t userId = 0;
    std::string nickName;
    uint8_t sex = 0;
    uint8_t vipLevel = 0;
    uint8_t isSetHeadIcon = 0;
    int32_t score = 0;

    template <class V>
    void fields(V& v) {
        v.i32(rank);
        v.i32(prizeId);
        v.i32(prizeNum);
        v.i32(userId);
        v.text(nickName, 32);
        v.u8(sex);
        v.u8(vipLevel);
        v.u8(isSetHeadIcon);
        v.i32(score);
    }
};

struct NetCmd_SGRankList {
    static constexpr uint16_t kId = HallMsg::SGRankList;
    uint8_t gameId = 0;
    uint8_t tab = 1;
    uint8_t period = 2;

    template <class V>
    void fields(V& v) {
        v.u8(gameId);
        v.u8(tab);
        v.u8(period);
    }
};

struct NetCmd_SGRankListReply {
    static constexpr uint16_t kId = HallMsg::SGRankList;
    uint8_t tab = 0;
    uint8_t period = 0;
    int32_t ownRank = 0; // 0: not ranked
    int32_t ownScore = 0;
    uint8_t claimed = 0;
    std::vector<SGRankItem> rows;

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u8(tab);
        v.u8(period);
        v.i32(ownRank);
        v.i32(ownScore);
        v.u8(claimed);
        v.stridedList16(rows);
    }
};

struct NetCmd_SGRankPrize {
    static constexpr uint16_t kId = HallMsg::SGRankPrize;
    uint8_t gameId = 0;
    uint8_t period = 0;

    template <class V>
    void fields(V& v) {
        v.u8(gameId);
        v.u8(period);
    }
};

struct NetCmd_SGRankPrizeReply {
    static constexpr uint16_t kId = HallMsg::SGRankPrize;
    uint8_t period = 0;
    int32_t ownRank = 0;
    int32_t prizeId = 0;
    int32_t prizeCount = 0;

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u8(period);
        v.i32(ownRank);
        v.i32(prizeId);
        v.i32(prizeCount);
    }
};

struct NetCmd_SGRankCountdown {
    static constexpr uint16_t kId = HallMsg::SGRankCountdown;
    uint8_t tab = 0;

    template <class V>
    void fields(V& v) {
        v.u8(tab);
    }
};

struct NetCmd_SGRankCountdownReply {
    static constexpr uint16_t kId = HallMsg::SGRankCountdown;
    uint8_t tab = 0;
    int32_t seconds = 0;

    template <class V>
    void fields(V& v) {
        v.u8(tab);
        v.i32(seconds);
    }
};

namespace wire {
using BettingRecords =
    Records<BettingPlayerBlock, BettingBets, BettingOwnBets, BettingOwnBetsReply, BettingLeavePush, BettingSeatSits,
            BettingSeatLeaves, BettingCountdown, BettingOtherBets, NetCmd_BettingChat, NetCmd_BettingChatReply,
            NetCmd_BettingChatPush, SGRankItem, NetCmd_SGRankList, NetCmd_SGRankListReply, NetCmd_SGRankPrize,
            NetCmd_SGRankPrizeReply, NetCmd_SGRankCountdown, NetCmd_SGRankCountdownReply>;
} // namespace wire
