#pragma once
// The records of the forest-party server: its session's login (44200) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h), and the table's own messages: the snapshot that
// answers the room entry (44201; the request is MiniGameMsgs.h's), the own bets (44203, 74 bytes) and the round state
// (45152). The seat, bet, countdown, leave and chat messages the three betting tables share are BettingMsgs.h's.
//
// The snapshot's seat rows and the round result come at record sizes the server names; they are
// kept here as bytes and split by net/SLWHRound.h, which checks every count and size against the
// bytes received.
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/SLWHIds.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_SLWHLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = SLWHMsg::Login;
};

struct NetCmd_SLWHLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = SLWHMsg::Login;
};

// The table's bet targets: twelve animal-and-colour cells (colour x 4 + animal), then banker, player
// and tie.
constexpr int kSLWHBetCount = 15;
// The places of the ring: 24 figures over 24 arrows.
constexpr int kSLWHRingSize = 24;

using SLWHBetVector = std::array<uint32_t, kSLWHBetCount>;

template <class V>
void slwhBets(V& v, SLWHBetVector& bets) {
    for (uint32_t& b : bets) v.u32(b);
}

// One earlier result of the history, 5 bytes.
struct SLWHHistoryEntry {
    uint8_t kind = 0;      // special kind 0..5
    uint8_t lampCount = 0; // kind 5: the results of that round
    uint8_t side = 0;      // 0 banker, 1 player, 2 tie
    uint8_t colour = 0;    // 0 red, 1 green, 2 yellow, 3 grey
    uint8_t animal = 0;    // 0..7

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u8(lampCount);
        v.u8(side);
        v.u8(colour);
        v.u8(animal);
    }
};

// A seated player, 48 bytes: the seat (1..6) and the player block of the betting games. The whole
// body of 45150; the first 48 bytes of a snapshot's seat row.
struct SLWHSeatRow {
    static constexpr uint16_t kId = SLWHMsg::SitDown;
    static constexpr size_t kSize = 48;
    uint8_t seat = 0;
    uint32_t userId = 0;
    uint8_t sex = 0;
    uint8_t headPicture = 0;
    uint32_t gold = 0;
    uint8_t vipLevel = 0;
    uint16_t level = 0;
    uint16_t levelRatio = 0;
    std::string nickName;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.u32(userId);
        v.u8(sex);
        v.u8(headPicture);
        v.u32(gold);
        v.u8(vipLevel);
        v.u16(level);
        v.u16(levelRatio);
        v.text(nickName, 32);
    }
};

// The seat's fifteen bets that follow the player block in a snapshot's seat row (bytes 48..107).
struct SLWHSeatRowBets {
    static constexpr size_t kSize = 4 * kSLWHBetCount;
    SLWHBetVector bets{};

    template <class V>
    void fields(V& v) {
        slwhBets(v, bets);
    }
};

// 44201 reply: the table snapshot.
struct NetCmd_SLWHEnterReply {
    static constexpr uint16_t kId = SLWHMsg::EnterRoom;
    uint8_t roomType = 0;
    uint8_t mySeat = 0;
    uint16_t roomStatus = 0;
    uint32_t remainMs = 0;
    uint8_t arrowColours[kSLWHRingSize] = {};
    std::array<uint16_t, kSLWHBetCount> odds{};
    uint8_t currentFigure = 0;
    uint8_t pointerArrow = 0;
    std::vector<SLWHHistoryEntry> history;
    uint8_t seatCount = 0;
    uint16_t seatRowSize = 0;
    std::vector<uint8_t> seatRows; // seatCount rows of seatRowSize bytes (and whatever follows)

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.skip(6);
        v.u8(mySeat);
        v.u16(roomStatus);
        v.u32(remainMs);
        v.bytes(arrowColours);
        for (uint16_t& o : odds) v.u16(o);
        v.skip(5);
        v.u8(currentFigure);
        v.u8(pointerArrow);
        v.skip(2);
        v.listI8(history);
        v.u8(seatCount);
        v.u16(seatRowSize);
        v.restBytes(seatRows);
    }
};

// 44203 request, 74 bytes: the local seat's fifteen bet totals in bet-index order.
struct NetCmd_SLWHBets {
    static constexpr uint16_t kId = SLWHMsg::Bets;
    SLWHBetVector bets{};

    template <class V>
    void fields(V& v) {
        slwhBets(v, bets);
    }
};

// 45152: the round state. The room status and the time left, then what the status carries: the
// betting state (status 0) or the result (status 2).
struct NetCmd_SLWHRoundState {
    static constexpr uint16_t kId = SLWHMsg::RoundState;
    static constexpr uint16_t kBetting = 0;
    static constexpr uint16_t kResult = 2;
    uint16_t roomStatus = 0;
    uint32_t remainMs = 0;
    std::vector<uint8_t> rest;

    template <class V>
    void fields(V& v) {
        v.u16(roomStatus);
        v.u32(remainMs);
        v.restBytes(rest);
    }
};

// What a 45152 of status 0 carries after the time left.
struct SLWHBettingState {
    uint8_t arrowColours[kSLWHRingSize] = {};
    std::array<uint16_t, kSLWHBetCount> odds{};
    uint8_t currentFigure = 0;
    uint8_t pointerArrow = 0;

    template <class V>
    void fields(V& v) {
        v.bytes(arrowColours);
        for (uint16_t& o : odds) v.u16(o);
        v.u8(currentFigure);
        v.u8(pointerArrow);
    }
};

// One result of a round: the winning figure, the arrow under which it stops, its animal and colour.
struct SLWHResultEntry {
    static constexpr size_t kSize = 4;
    uint8_t figure = 0;
    uint8_t arrow = 0;
    uint8_t animal = 0;
    uint8_t colour = 0;

    template <class V>
    void fields(V& v) {
        v.u8(figure);
        v.u8(arrow);
        v.u8(animal);
        v.u8(colour);
    }
};

// One seat's settlement of a round, 21 bytes.
struct SLWHSettleRow {
    static constexpr size_t kSize = 21;
    uint8_t seat = 0;
    uint32_t userId = 0;
    int32_t win = 0;
    uint32_t gold = 0;
    int32_t tickets = 0;
    int32_t experience = 0;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.u32(userId);
        v.i32(win);
        v.u32(gold);
        v.i32(tickets);
        v.i32(experience);
    }
};

namespace wire {
using SLWHRecords = Records<NetCmd_SLWHLogin, NetCmd_SLWHLoginReply, SLWHHistoryEntry, SLWHSeatRow, SLWHSeatRowBets,
                            NetCmd_SLWHEnterReply, NetCmd_SLWHBets, NetCmd_SLWHRoundState, SLWHBettingState,
                            SLWHResultEntry, SLWHSettleRow>;
} // namespace wire
