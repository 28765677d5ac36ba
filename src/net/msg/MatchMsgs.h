#pragma once
// The records of the timed matches on the hall server: the match lists, reserving, joining and the
// join result that seats the players, matchmaking for the versus matches with its seat pushes, the
// entry-condition push, and the table's match pushes (state, clock, ranking).
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); the join
// request itself is NetCmd_JoinMatch of RoomMsgs.h.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry condition or entry cost: kind 102 gold, 103 diamonds, 104 trophies.
struct BS_ConditionItem {
    static constexpr int32_t kGold = 102;
    static constexpr int32_t kDiamonds = 103;
    static constexpr int32_t kTrophies = 104;
    int32_t kind = 0;
    int32_t amount = 0;

    template <class V>
    void fields(V& v) {
        v.i32(kind);
        v.i32(amount);
    }
};

// --- the match hall ------------------------------------------------------------------------------

// 46004: the matches of one list: 2 ranked field, 3 gold field, 6 quick (versus) matches.
struct NetCmd_MatchList {
    static constexpr uint16_t kId = HallMsg::MatchList;
    uint8_t listType = 0;

    template <class V>
    void fields(V& v) {
        v.u8(listType);
    }
};

// One match of a list; phase 0 is not listed, 1 before the start, 2 open, 3 running, 4 over.
struct MatchListRecord {
    uint8_t matchId = 0;
    uint8_t phase = 0;
    uint8_t reserved = 0;
    uint8_t joined = 0;
    int32_t leftSeconds = 0;
    int32_t infoTotal = 0;
    int32_t infoValue = 0;
    int32_t entriesUsed = 0;
    int32_t entryLimit = 0; // below 1: no count shown
    std::vector<BS_ConditionItem> conditions;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
        v.u8(phase);
        v.u8(reserved);
        v.u8(joined);
        v.i32(leftSeconds);
        v.i32(infoTotal);
        v.i32(infoValue);
        v.i32(entriesUsed);
        v.i32(entryLimit);
        v.list8(conditions);
    }
};

struct NetCmd_MatchListReply {
    static constexpr uint16_t kId = HallMsg::MatchList;
    uint8_t listType = 0;
    std::vector<MatchListRecord> matches;

    template <class V>
    void fields(V& v) {
        v.u8(listType);
        v.list8(matches);
    }
};

// 46005: the detail of one match.
struct NetCmd_GetMatchDetail {
    static constexpr uint16_t kId = HallMsg::GetMatchDetail;
    uint8_t matchId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
    }
};

// One leading player of a match's detail; the records come at the size the reply gives.
struct BS_TopPlayerItem {
    int32_t time = 0; // seconds since 1970: when a versus match was won
    int32_t userId = 0;
    std::string nickName; // 32 bytes on the wire
    uint8_t sexCode = 0;
    uint8_t vipLevel = 0;
    uint8_t ownHead = 0;
    int32_t score = 0;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.i32(time);
        v.i32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(vipLevel);
        v.u8(ownHead);
        v.i32(score);
    }
};

// 46005 reply: the match's phase, my reservation and entry, my rank and score, the entries used
// of the limit (-1 unlimited), the entry conditions and the leading players.
struct NetCmd_GetMatchDetailReply {
    static constexpr uint16_t kId = HallMsg::GetMatchDetail;
    uint8_t matchId = 0;
    uint8_t phase = 0;
    uint8_t reserved = 0;
    uint8_t joined = 0;
    int32_t rankValue = 0; // the second number of my rank line
    int32_t myRank = 0;
    int32_t myScore = 0;
    int32_t entriesUsed = 0;
    int32_t entryLimit = -1;
    std::vector<BS_ConditionItem> conditions;
    std::vector<BS_TopPlayerItem> topPlayers;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
        v.u8(phase);
        v.u8(reserved);
        v.u8(joined);
        v.skip(4);
        v.i32(rankValue);
        v.i32(myRank);
        v.i32(myScore);
        v.i32(entriesUsed);
        v.i32(entryLimit);
        v.list8(conditions);
        v.stridedList16(topPlayers);
    }
};

// 46006: reserve a match before its start; the reply is its status.
struct NetCmd_ReserveMatch {
    static constexpr uint16_t kId = HallMsg::ReserveMatch;
    uint8_t matchId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
    }
};

// 47008: a match's phase, entries left (-1 unlimited) and entry conditions changed.
struct NetCmd_MatchEntryConditions {
    static constexpr uint16_t kId = HallMsg::MatchEntryConditions;
    uint8_t matchId = 0;
    uint8_t phase = 0;
    int32_t entriesLeft = -1;
    std::vector<BS_ConditionItem> conditions;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
        v.u8(phase);
        v.i32(entriesLeft);
        v.list8(conditions);
    }
};

// --- joining -------------------------------------------------------------------------------------

// One player seated at a match table. `gold` is the one value at record offset 15: the match
// panels read it as the player's gold, the table as the seat's shot parameter.
struct MatchSeatRecord {
    uint8_t seat = 0; // server seat; one outside 1..4 is not seated
    uint32_t userId = 0;
    uint8_t sexCode = 0;
    uint8_t ownHead = 0;
    uint8_t vipLevel = 0;
    uint32_t cannonLevel = 0;
    uint8_t cannonType = 0;
    uint8_t itemLevel = 0;
    uint8_t extra = 0;
    uint32_t gold = 0;
    uint32_t matchScore = 0;
    int16_t level = 0;
    int16_t levelRatio = 0;
    std::string nickName; // 32 bytes on the wire

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.u32(userId);
        v.u8(sexCode);
        v.u8(ownHead);
        v.u8(vipLevel);
        v.u32(cannonLevel);
        v.u8(cannonType);
        v.u8(itemLevel);
        v.u8(extra);
        v.u32(gold);
        v.u32(matchScore);
        v.i16(level);
        v.i16(levelRatio);
        v.text(nickName, 32);
    }
};

// The body of a successful join (46007) and of a formed versus match (47006): the match table's
// room type, my seat and cannon, the fees paid and the players seated. The seat records come at
// the size the body names, at least a whole MatchSeatRecord (59 bytes), else the body is refused.
struct MatchJoinBody {
    uint8_t roomType = 0;
    uint16_t matchState = 0; // 1: the match is on
    uint32_t remainingMs = 0;
    uint8_t mySeat = 0;
    uint32_t shotParameter = 0;
    uint32_t cannonLevel = 0;
    uint8_t cannonType = 0;
    uint8_t itemLevel = 0;
    uint8_t energy = 0;
    uint32_t matchScore = 0;
    std::vector<BS_ConditionItem> fees;
    std::vector<MatchSeatRecord> seats;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.u16(matchState);
        v.u32(remainingMs);
        v.u8(mySeat);
        v.u32(shotParameter);
        v.u32(cannonLevel);
        v.u8(cannonType);
        v.u8(itemLevel);
        v.u8(energy);
        v.u32(matchScore);
        v.list8(fees);
        v.stridedList8(seats);
    }
};

struct NetCmd_JoinMatchReply : MatchJoinBody {
    static constexpr uint16_t kId = HallMsg::JoinMatch;
};

struct NetCmd_MatchFormed : MatchJoinBody {
    static constexpr uint16_t kId = HallMsg::MatchFormed;
};

// --- matchmaking (versus matches) ----------------------------------------------------------------

struct NetCmd_EnterMatching {
    static constexpr uint16_t kId = HallMsg::EnterMatching;
    uint8_t matchId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
    }
};

struct NetCmd_CancelMatching : wire::Empty {
    static constexpr uint16_t kId = HallMsg::CancelMatching;
};

// One player of the matchmaking room.
struct MatchingSeatRecord {
    uint8_t seat = 0; // 1..4; another seat is not shown
    uint32_t userId = 0;
    std::string nickName; // 32 bytes on the wire
    uint8_t sexCode = 0;
    uint8_t vipLevel = 0;
    uint8_t ownHead = 0;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(vipLevel);
        v.u8(ownHead);
    }
};

// 46008 reply: the matching countdown, my seat and the players already there.
struct NetCmd_EnterMatchingReply {
    static constexpr uint16_t kId = HallMsg::EnterMatching;
    uint8_t matchId = 0;
    uint32_t remainingMs = 0;
    uint8_t mySeat = 0;
    std::vector<MatchingSeatRecord> seats;

    template <class V>
    void fields(V& v) {
        v.u8(matchId);
        v.u32(remainingMs);
        v.u8(mySeat);
        v.stridedList8(seats);
    }
};

struct NetCmd_MatchingPlayerIn : MatchingSeatRecord {
    static constexpr uint16_t kId = HallMsg::MatchingPlayerIn;
};

struct NetCmd_MatchingPlayerOut {
    static constexpr uint16_t kId = HallMsg::MatchingPlayerOut;
    uint32_t remainingMs = 0;
    uint8_t seat = 0;

    template <class V>
    void fields(V& v) {
        v.u32(remainingMs);
        v.u8(seat);
    }
};

// --- the match table -----------------------------------------------------------------------------

// One player of the live match state.
struct MatchStatePlayer {
    uint32_t userId = 0;
    std::string nickName; // 32 bytes on the wire
    uint8_t sexCode = 0;
    uint8_t vipLevel = 0;
    uint8_t ownHead = 0;
    int32_t score = 0;
    int32_t rank = 0;
    uint32_t bestScore = 0;
    uint8_t rankChange = 0; // 2: the rank rose

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(vipLevel);
        v.u8(ownHead);
        v.skip(1);
        v.i32(score);
        v.i32(rank);
        v.u32(bestScore);
        v.u8(rankChange);
    }
};

// The live match state, as the end of a match hands it to the result panels.
struct BS_New_State_2 {
    uint32_t timeMs = 0;
    uint8_t phase = 0; // 2: entries open
    int32_t entriesLeft = -1;
    int32_t participants = 0;
    std::vector<BS_ConditionItem> conditions;
    std::vector<MatchStatePlayer> players;

    template <class V>
    void fields(V& v) {
        v.u32(timeMs);
        v.u8(phase);
        v.i32(entriesLeft);
        v.i32(participants);
        v.list8(conditions);
        v.stridedList8(players);
    }
};

// 47007: the match's phase (0 waiting for the others, 1 start, 2 end) with the time and the state
// phase the table reads; the rest of the state follows for the result panels (BS_New_State_2
// read from body offset 2).
struct NetCmd_MatchState {
    static constexpr uint16_t kId = HallMsg::MatchState;
    static constexpr uint16_t kWaiting = 0;
    static constexpr uint16_t kStart = 1;
    static constexpr uint16_t kEnd = 2;
    uint16_t kind = 0;
    uint32_t timeMs = 0;
    uint8_t statePhase = 0;
    std::vector<uint8_t> rest;

    template <class V>
    void fields(V& v) {
        v.u16(kind);
        v.u32(timeMs);
        v.u8(statePhase);
        v.restBytes(rest);
    }
};

// 47002: the match clock (flag 1: the time follows).
struct NetCmd_MatchTime {
    static constexpr uint16_t kId = HallMsg::MatchTime;
    uint8_t flag = 0;
    uint32_t remainingMs = 0;

    template <class V>
    void fields(V& v) {
        v.u8(flag);
        v.u32(remainingMs);
    }
};

// 46010 reply: my rank among the players of the match.
struct NetCmd_MatchRankingReply {
    static constexpr uint16_t kId = HallMsg::MatchRanking;
    int32_t rank = 0;
    int32_t total = 0;

    template <class V>
    void fields(V& v) {
        v.i32(rank);
        v.i32(total);
    }
};

namespace wire {
using MatchRecords =
    Records<BS_ConditionItem, NetCmd_MatchList, MatchListRecord, NetCmd_MatchListReply, NetCmd_GetMatchDetail,
            BS_TopPlayerItem, NetCmd_GetMatchDetailReply, NetCmd_ReserveMatch, NetCmd_MatchEntryConditions,
            MatchSeatRecord, MatchJoinBody, NetCmd_JoinMatchReply, NetCmd_MatchFormed, NetCmd_EnterMatching,
            NetCmd_CancelMatching, MatchingSeatRecord, NetCmd_EnterMatchingReply, NetCmd_MatchingPlayerIn,
            NetCmd_MatchingPlayerOut, MatchStatePlayer, BS_New_State_2, NetCmd_MatchState, NetCmd_MatchTime,
            NetCmd_MatchRankingReply>;
}
