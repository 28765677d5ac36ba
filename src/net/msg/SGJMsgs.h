#pragma once
// The records of the fruit-machine server: its session's login (44400) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h); the table's snapshot at entry (44401), the
// double-up guess (44404), the round's status (45402) and a seat's double-up winnings (45405). The
// leave push (44402), my bets and their reply (44403, kBetCount bets), a player sitting down (45400),
// a seat left (45401), the countdown (45403) and another seat's bets (45404) are the shared betting
// records (BettingMsgs.h) under this game's ids, which the table frame reads. Seats (1..6) and ring
// cells (0..23) are read as they come; the table checks them before it uses them.
#include "net/msg/BettingMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/SGJIds.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_SGJLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = SGJMsg::Login;
};

struct NetCmd_SGJLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = SGJMsg::Login;
};

namespace sgj {
// Bet targets of the fruit machine: apple, orange, pawpaw, bell, melon, star, seven, bar.
constexpr size_t kBetCount = 8;
constexpr size_t kSeatCount = 6;
using BetVector = std::array<uint32_t, kBetCount>;
} // namespace sgj

// A seat of the entry snapshot: the seat, its player (the shared betting player block, as a seat
// taken reads it) and that seat's bets of the running round (80 bytes; the snapshot gives the
// record size, the rest of a longer record is skipped).
struct SGJSeatRecord {
    uint8_t seat = 0;
    BettingPlayerBlock player;
    sgj::BetVector bets{};

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.record(player);
        for (uint32_t& b : bets) v.u32(b);
    }
};

// 44401 reply: the table's snapshot. Byte 0 is the room type (read by the UI controller), bytes
// 1..6 are not read, then my seat, the room status and its remaining milliseconds, the lit cell,
// the result history (cell 0..23, or 23 + prize kind) and the seats.
struct NetCmd_SGJEnterReply {
    static constexpr uint16_t kId = SGJMsg::EnterRoom;
    uint8_t roomType = 0;
    uint8_t mySeat = 0;
    uint16_t status = 0;
    uint32_t remainMillis = 0;
    uint8_t litCell = 0;
    std::vector<uint8_t> history;
    std::vector<SGJSeatRecord> seats;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.skip(6);
        v.u8(mySeat);
        v.u16(status);
        v.u32(remainMillis);
        v.u8(litCell);
        v.list8(history);
        v.stridedList8(seats);
    }
};

// 44404 request, 19 bytes: the guess (0 small "1~6", 1 big "8~13") and the stake.
struct NetCmd_SGJDoubleUp {
    static constexpr uint16_t kId = SGJMsg::DoubleUp;
    static constexpr uint8_t kSmall = 0;
    static constexpr uint8_t kBig = 1;
    uint8_t choice = kSmall;
    uint32_t stake = 0;

    template <class V>
    void fields(V& v) {
        v.u8(choice);
        v.u32(stake);
    }
};

// Its reply: the drawn number (1..13) and my new winnings.
struct NetCmd_SGJDoubleUpReply {
    static constexpr uint16_t kId = SGJMsg::DoubleUp;
    uint8_t number = 0;
    int32_t winnings = 0;

    template <class V>
    void fields(V& v) {
        v.u8(number);
        v.i32(winnings);
    }
};

// 45402: the round's status and its remaining milliseconds, then the section of that status (the
// records below, read from `rest`).
struct NetCmd_SGJRoomStatus {
    static constexpr uint16_t kId = SGJMsg::State;
    static constexpr uint16_t kBetting = 0;
    static constexpr uint16_t kDraw = 2;
    static constexpr uint16_t kDoubleUp = 3;
    static constexpr uint16_t kSettlement = 4;
    uint16_t status = 0;
    uint32_t remainMillis = 0;
    std::vector<uint8_t> rest;

    template <class V>
    void fields(V& v) {
        v.u16(status);
        v.u32(remainMillis);
        v.restBytes(rest);
    }
};

// Status 0, betting: the lit cell and the gold of seats 1..6.
struct SGJBettingStart {
    uint8_t litCell = 0;
    std::array<uint32_t, sgj::kSeatCount> gold{};

    template <class V>
    void fields(V& v) {
        v.u8(litCell);
        for (uint32_t& g : gold) v.u32(g);
    }
};

// One lamp of a draw (25 bytes): its cell and every seat's winnings counted up to it.
struct SGJLamp {
    uint8_t cell = 0;
    std::array<int32_t, sgj::kSeatCount> wins{};

    template <class V>
    void fields(V& v) {
        v.u8(cell);
        for (int32_t& w : wins) v.i32(w);
    }
};

// Status 2, the draw: the prize kind (0 an ordinary draw), the kitten's multiplier, my bets, the
// user ids of seats 1..6 and the lamps (at least the main one, at most ten are read).
struct SGJDrawResult {
    static constexpr size_t kMaxLamps = 10;
    static constexpr uint8_t kRingCells = 24;
    uint8_t kind = 0;
    uint8_t multiplier = 0;
    sgj::BetVector myBets{};
    std::array<uint32_t, sgj::kSeatCount> userIds{};
    SGJLamp mainLamp;
    std::vector<uint8_t> moreLamps;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u8(multiplier);
        v.skip(3);
        for (uint32_t& b : myBets) v.u32(b);
        for (uint32_t& u : userIds) v.u32(u);
        v.skip(4);
        v.record(mainLamp);
        v.restBytes(moreLamps);
    }

    // Every whole lamp of the record, the main one first, at most kMaxLamps, up to the first
    // whose cell is outside the ring of 24.
    std::vector<SGJLamp> lamps() const {
        std::vector<SGJLamp> out;
        if (mainLamp.cell >= kRingCells) return out;
        out.push_back(mainLamp);
        const size_t whole = moreLamps.size() / 25;
        for (size_t i = 0; i < whole && out.size() < kMaxLamps; ++i) {
            SGJLamp lamp;
            wire::readBody(moreLamps.data() + 25 * i, 25, lamp);
            if (lamp.cell >= kRingCells) break;
            out.push_back(lamp);
        }
        return out;
    }
};

// Status 3, the double-up: the winnings of seats 1..6.
struct SGJDoubleUpStart {
    std::array<uint32_t, sgj::kSeatCount> wins{};

    template <class V>
    void fields(V& v) {
        for (uint32_t& w : wins) v.u32(w);
    }
};

// One seat's result of a round (21 bytes).
struct SGJSettleEntry {
    uint8_t seat = 0;
    uint32_t userId = 0;
    int32_t win = 0;
    uint32_t gold = 0;
    uint32_t tickets = 0;
    uint32_t experience = 0;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.u32(userId);
        v.i32(win);
        v.u32(gold);
        v.u32(tickets);
        v.u32(experience);
    }
};

// Status 4, the settlement: a u16 count and a u16 entry size, then the entries (at least 21
// bytes each; a longer entry's rest is skipped).
struct SGJSettlement {
    uint16_t count = 0;
    uint16_t entrySize = 21;
    std::vector<uint8_t> raw;

    template <class V>
    void fields(V& v) {
        v.u16(count);
        v.u16(entrySize);
        v.restBytes(raw);
    }

    // The entries; false when the size is below an entry's or the count more than the bytes hold.
    bool entries(std::vector<SGJSettleEntry>& out) const {
        out.clear();
        if (count == 0) return true;
        if (entrySize < 21 || static_cast<size_t>(count) * entrySize > raw.size()) return false;
        out.resize(count);
        for (size_t i = 0; i < count; ++i) wire::readBody(raw.data() + i * entrySize, entrySize, out[i]);
        return true;
    }
};

// 45405: a seat's new winnings after its double-up guess.
struct NetCmd_SGJSeatDoubleUp {
    static constexpr uint16_t kId = SGJMsg::SeatDoubleUp;
    uint32_t userId = 0;
    uint8_t seat = 0;
    int32_t winnings = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.u8(seat);
        v.i32(winnings);
    }
};

namespace wire {
using SGJRecords = Records<NetCmd_SGJLogin, NetCmd_SGJLoginReply, SGJSeatRecord, NetCmd_SGJEnterReply,
                           NetCmd_SGJDoubleUp, NetCmd_SGJDoubleUpReply, NetCmd_SGJRoomStatus, SGJBettingStart, SGJLamp,
                           SGJDrawResult, SGJDoubleUpStart, SGJSettleEntry, SGJSettlement, NetCmd_SGJSeatDoubleUp>;
} // namespace wire
