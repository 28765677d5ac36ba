#pragma once
// The records of the birds-and-beasts server: its session's login (44300) and the login's reply, in
// the form the four mini-game sessions share (MiniGameMsgs.h); the shared betting messages under
// this game's ids with its 12 bet targets (BettingMsgs.h); the room-entry snapshot (44301) and the
// state push of a round (45302).
#include "net/msg/BettingMsgs.h"
#include "net/msg/FQZSIds.h"
#include "net/msg/MiniGameMsgs.h"

#include <cstdint>
#include <vector>

struct NetCmd_FQZSLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = FQZSMsg::Login;
};

struct NetCmd_FQZSLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = FQZSMsg::Login;
};

// The bet targets of the game, in the order of every bet vector.
constexpr size_t kFQZSBets = 12;

struct NetCmd_FQZSOwnBets : BettingOwnBets {
    static constexpr uint16_t kId = FQZSMsg::OwnBets;
    NetCmd_FQZSOwnBets() : BettingOwnBets(kFQZSBets) {}
};

struct NetCmd_FQZSOwnBetsReply : BettingOwnBetsReply {
    static constexpr uint16_t kId = FQZSMsg::OwnBets;
    NetCmd_FQZSOwnBetsReply() : BettingOwnBetsReply(kFQZSBets) {}
};

struct NetCmd_FQZSLeave : BettingLeavePush {
    static constexpr uint16_t kId = FQZSMsg::Leave;
};

struct NetCmd_FQZSSeatSits : BettingSeatSits {
    static constexpr uint16_t kId = FQZSMsg::SeatSits;
};

struct NetCmd_FQZSSeatLeaves : BettingSeatLeaves {
    static constexpr uint16_t kId = FQZSMsg::SeatLeaves;
};

struct NetCmd_FQZSCountdown : BettingCountdown {
    static constexpr uint16_t kId = FQZSMsg::Countdown;
};

struct NetCmd_FQZSOtherBets : BettingOtherBets {
    static constexpr uint16_t kId = FQZSMsg::OtherBets;
    NetCmd_FQZSOtherBets() : BettingOtherBets(kFQZSBets) {}
};

// One seat of the room-entry snapshot: the seat, its player and its bets of the running round.
struct FQZSSeatEntry {
    // Built by a constructor of its own: value-initialising the aggregate makes the optimiser
    // warn that the nickname may be used before it is set.
    FQZSSeatEntry() : bets(kFQZSBets) {}

    uint8_t seat = 0;
    BettingPlayerBlock player;
    BettingBets bets;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.record(player);
        v.record(bets);
    }
};

// 44301's reply: the table as the player finds it.
struct NetCmd_FQZSEnterReply {
    static constexpr uint16_t kId = FQZSMsg::EnterRoom;
    uint8_t roomType = 0;
    uint8_t seat = 0;
    uint16_t status = 0;
    uint32_t milliseconds = 0;
    uint16_t sharkOdds = 0;
    uint8_t light = 0;
    std::vector<uint8_t> history; // ring indexes, oldest first
    std::vector<FQZSSeatEntry> players;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.skip(6);
        v.u8(seat);
        v.u16(status);
        v.u32(milliseconds);
        v.u16(sharkOdds);
        v.u8(light);
        v.list8(history);
        v.stridedList8(players);
    }
};

// One stop of the light: the ring cell and the jackpot it brings.
struct FQZSResult {
    uint8_t index = 0;
    uint32_t jackpot = 0;

    template <class V>
    void fields(V& v) {
        v.u8(index);
        v.u32(jackpot);
    }
};

// One seat's outcome of a round.
struct FQZSPlayerResult {
    uint8_t seat = 0;
    uint32_t userId = 0;
    int32_t win = 0; // negative for a loss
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

// 45302: a new room status. Betting (0) brings the gold shark's odds and the light; the draw (2)
// the round's bets, its results (two when a shark was drawn) and every seat's outcome.
struct NetCmd_FQZSState {
    static constexpr uint16_t kId = FQZSMsg::State;
    static constexpr uint16_t kBetting = 0;
    static constexpr uint16_t kDrawing = 2;
    uint16_t status = 0;
    uint32_t milliseconds = 0;
    uint16_t sharkOdds = 0;
    uint8_t light = 0;
    BettingBets ownBets{kFQZSBets};
    BettingBets totals{kFQZSBets};
    std::vector<FQZSResult> results;
    std::vector<FQZSPlayerResult> players;

    template <class V>
    void fields(V& v) {
        v.u16(status);
        v.u32(milliseconds);
        if (status == kBetting) {
            v.u16(sharkOdds);
            v.u8(light);
        } else if (status == kDrawing) {
            v.record(ownBets);
            v.record(totals);
            v.stridedList16(results);
            v.stridedList16(players);
        }
    }
};

namespace wire {
using FQZSRecords =
    Records<NetCmd_FQZSLogin, NetCmd_FQZSLoginReply, NetCmd_FQZSOwnBets, NetCmd_FQZSOwnBetsReply, NetCmd_FQZSLeave,
            NetCmd_FQZSSeatSits, NetCmd_FQZSSeatLeaves, NetCmd_FQZSCountdown, NetCmd_FQZSOtherBets, FQZSSeatEntry,
            NetCmd_FQZSEnterReply, FQZSResult, FQZSPlayerResult, NetCmd_FQZSState>;
} // namespace wire
