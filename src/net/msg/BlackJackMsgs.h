#pragma once
// The records of the blackjack server: its session's login (44150) and the login's reply, in the
// form the four mini-game sessions share (MiniGameMsgs.h, with the room entry 44151); the table's
// requests (44152 to 44157), the replies to them and to the room entry, and the table's pushes
// (45100 to 45108).
//
// Seats are the server's, 1 to 5: a seat outside that range refuses the whole message (the
// settlement rows excepted, whose bad seats the table skips). Card values are rank x 10 + suit,
// 160 and 170 the jokers, 200 a face-down card, 0 no card; gold and stakes are signed.
#include "net/msg/BlackJackIds.h"
#include "net/msg/MiniGameMsgs.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_BlackJackLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = BlackJackMsg::Login;
};

struct NetCmd_BlackJackLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = BlackJackMsg::Login;
};

// The seats of a blackjack table.
constexpr uint8_t kBlackJackSeats = 5;

// The first 48 bytes of a seat record: who sits there.
struct BJ_SeatPlayer {
    uint8_t seat = 1;
    uint32_t userId = 0;
    uint8_t sex = 0;
    uint8_t ownAvatar = 0;
    int32_t gold = 0;
    uint8_t userType = 0;
    uint16_t level = 0;
    uint16_t levelRatio = 0;
    std::string nickName;

    template <class V>
    void fields(V& v) {
        v.seatOf(seat, kBlackJackSeats);
        v.u32(userId);
        v.u8(sex);
        v.u8(ownAvatar);
        v.i32(gold);
        v.u8(userType);
        v.u16(level);
        v.u16(levelRatio);
        v.text(nickName, 32);
    }
};

// A whole seat record (71 bytes): the player, both hands with their finished flags (1 stood), the
// bid (1 grabbed the banker role) and whether the seat plays this round.
struct BJ_UserInfo {
    BJ_SeatPlayer player;
    uint8_t firstDone = 0;
    uint8_t firstCards[5] = {};
    uint8_t secondDone = 0;
    uint8_t secondCards[5] = {};
    uint8_t bid = 0;
    uint8_t inRound = 0;

    template <class V>
    void fields(V& v) {
        v.record(player);
        v.u8(firstDone);
        v.bytes(firstCards);
        v.skip(5);
        v.u8(secondDone);
        v.bytes(secondCards);
        v.skip(4);
        v.u8(bid);
        v.u8(inRound);
    }
};

// The own hands after the seat records of the enter reply (25 bytes); seat 0 means no block.
struct BJ_SelfHand {
    uint8_t seat = 0;
    uint8_t firstDone = 0;
    uint8_t firstCards[5] = {};
    uint8_t secondDone = 0;
    uint8_t secondCards[5] = {};
    uint8_t bid = 0;
    uint8_t inRound = 0;

    template <class V>
    void fields(V& v) {
        v.u8(seat);
        v.skip(1);
        v.u8(firstDone);
        v.bytes(firstCards);
        v.skip(5);
        v.u8(secondDone);
        v.bytes(secondCards);
        v.skip(4);
        v.u8(bid);
        v.u8(inRound);
    }
};

// One row of the settlement (31 bytes): a seat's cards, outcome codes (1 draw, 3 lose, any other
// win) and the gold won or lost. The seat is read as it comes; a row of a bad seat is skipped.
struct BJ_SettleInfo {
    int8_t seat = 0;
    uint8_t firstCards[5] = {};
    uint8_t firstOutcome = 0;
    int32_t amount = 0;
    uint8_t secondCards[5] = {};
    uint8_t secondOutcome = 0;

    template <class V>
    void fields(V& v) {
        v.skip(2);
        v.i8(seat);
        v.skip(5);
        v.bytes(firstCards);
        v.u8(firstOutcome);
        v.i32(amount);
        v.skip(1);
        v.bytes(secondCards);
        v.u8(secondOutcome);
        v.skip(6);
    }
};

// Its reply: the table as it stands. The seat records carry their own size (at least 71 bytes; a
// negative count refuses the reply); the own hands follow them.
struct NetCmd_BJEnterRoomReply {
    static constexpr uint16_t kId = BlackJackMsg::EnterRoom;
    uint8_t roomType = 0;
    uint8_t mySeat = 1;
    int32_t baseStake = 0;
    uint8_t bankerSeat = 0; // 1..5, anything else: no banker
    int32_t tableGold = 0;
    uint16_t status = 0;
    uint32_t msLeft = 0;
    std::vector<BJ_UserInfo> seats;
    BJ_SelfHand self;

    template <class V>
    void fields(V& v) {
        v.u8(roomType);
        v.skip(6);
        v.seatOf(mySeat, kBlackJackSeats);
        v.i32(baseStake);
        v.u8(bankerSeat);
        v.i32(tableGold);
        v.u16(status);
        v.u32(msLeft);
        v.stridedListI8(seats);
        v.record(self);
    }
};

// 44152: leave the table.
struct NetCmd_BJLeaveRoom : wire::Empty {
    static constexpr uint16_t kId = BlackJackMsg::LeaveRoom;
};

// Its reply: the own gold when the payload holds it.
struct NetCmd_BJLeaveRoomReply {
    static constexpr uint16_t kId = BlackJackMsg::LeaveRoom;
    uint32_t gold = 0;
    bool hasGold = false;

    template <class V>
    void fields(V& v) {
        v.tailU32(gold, hasGold);
    }
};

// 44153: the bid, 1 grab the banker role, 2 pass; the reply carries the choice back.
struct NetCmd_BJBid {
    static constexpr uint16_t kId = BlackJackMsg::Bid;
    static constexpr uint8_t kGrab = 1;
    static constexpr uint8_t kPass = 2;
    uint8_t choice = kGrab;

    template <class V>
    void fields(V& v) {
        v.u8(choice);
    }
};

struct NetCmd_BJBidReply : NetCmd_BJBid {};

// 44154 split and 44155 double: the header alone.
struct NetCmd_BJSplit : wire::Empty {
    static constexpr uint16_t kId = BlackJackMsg::Split;
};

struct NetCmd_BJDouble : wire::Empty {
    static constexpr uint16_t kId = BlackJackMsg::Double;
};

// 44156 hit and 44157 stand: the hand, 1 the single or first hand, 2 the second hand of a split.
struct NetCmd_BJHit {
    static constexpr uint16_t kId = BlackJackMsg::Hit;
    uint8_t hand = 1;

    template <class V>
    void fields(V& v) {
        v.u8(hand);
    }
};

struct NetCmd_BJStand {
    static constexpr uint16_t kId = BlackJackMsg::Stand;
    uint8_t hand = 1;

    template <class V>
    void fields(V& v) {
        v.u8(hand);
    }
};

// The own hands and gold after a split, a double or a hit.
struct BJ_OwnHands {
    uint8_t firstCards[5] = {};
    uint8_t secondCards[5] = {};
    int32_t gold = 0;

    template <class V>
    void fields(V& v) {
        v.bytes(firstCards);
        v.bytes(secondCards);
        v.i32(gold);
    }
};

struct NetCmd_BJSplitReply : BJ_OwnHands {
    static constexpr uint16_t kId = BlackJackMsg::Split;
};

struct NetCmd_BJDoubleReply : BJ_OwnHands {
    static constexpr uint16_t kId = BlackJackMsg::Double;
};

struct NetCmd_BJHitReply : BJ_OwnHands {
    static constexpr uint16_t kId = BlackJackMsg::Hit;
};

// The stand reply names the hand; the table reads no more than that a body came.
struct NetCmd_BJStandReply : NetCmd_BJStand {};

// 45100: a player sat down (or a seat's player changed).
struct NetCmd_BJSeatPlayer : BJ_SeatPlayer {
    static constexpr uint16_t kId = BlackJackMsg::SeatPlayer;
};

// 45101: a seat was left.
struct NetCmd_BJSeatLeft {
    static constexpr uint16_t kId = BlackJackMsg::SeatLeft;
    uint8_t seat = 1;

    template <class V>
    void fields(V& v) {
        v.seatOf(seat, kBlackJackSeats);
    }
};

// 45102: the round's phase, and what the phase brings: the time left (1 about to start, 2 banker
// bidding, 5 players' turns, 6 banker's turn), the banker and who grabbed (3), the first cards by
// server seat and the own second card (4), the settlement rows (7).
struct NetCmd_BJRoomStatus {
    static constexpr uint16_t kId = BlackJackMsg::RoomStatus;
    enum : uint16_t {
        kWaiting = 0,
        kStarting = 1,
        kBidding = 2,
        kBankerDecided = 3,
        kDealing = 4,
        kPlayersTurn = 5,
        kBankersTurn = 6,
        kSettlement = 7,
    };
    uint16_t status = kWaiting;
    uint32_t msLeft = 0;
    uint8_t bankerSeat = 1;
    uint8_t grabbed[5] = {};
    uint8_t firstCards[5] = {};
    uint8_t ownSecondCard = 0;
    std::vector<BJ_SettleInfo> rows;

    template <class V>
    void fields(V& v) {
        v.u16(status);
        switch (status) {
        case kStarting:
        case kBidding:
        case kPlayersTurn:
        case kBankersTurn: v.u32(msLeft); break;
        case kBankerDecided:
            v.seatOf(bankerSeat, kBlackJackSeats);
            v.bytes(grabbed);
            break;
        case kDealing:
            v.bytes(firstCards);
            v.u8(ownSecondCard);
            break;
        case kSettlement: v.list16(rows); break;
        default: break;
        }
    }
};

// 45103: the clock of a phase.
struct NetCmd_BJClock {
    static constexpr uint16_t kId = BlackJackMsg::Clock;
    uint8_t status = 0;
    uint32_t msLeft = 0;

    template <class V>
    void fields(V& v) {
        v.u8(status);
        v.u32(msLeft);
    }
};

// What 45104 to 45107 say of one seat's hands (30 bytes).
struct BJ_SeatHands {
    uint8_t seat = 1;
    uint8_t firstDone = 0;
    uint8_t firstCards[5] = {};
    uint8_t secondDone = 0;
    uint8_t secondCards[5] = {};
    int32_t gold = 0;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.seatOf(seat, kBlackJackSeats);
        v.u8(firstDone);
        v.bytes(firstCards);
        v.skip(5);
        v.u8(secondDone);
        v.bytes(secondCards);
        v.skip(4);
        v.i32(gold);
    }
};

struct NetCmd_BJSeatSplit : BJ_SeatHands {
    static constexpr uint16_t kId = BlackJackMsg::SeatSplit;
};

struct NetCmd_BJSeatDouble : BJ_SeatHands {
    static constexpr uint16_t kId = BlackJackMsg::SeatDouble;
};

struct NetCmd_BJSeatHit : BJ_SeatHands {
    static constexpr uint16_t kId = BlackJackMsg::SeatHit;
};

struct NetCmd_BJSeatStand : BJ_SeatHands {
    static constexpr uint16_t kId = BlackJackMsg::SeatStand;
};

// 45108: a seat's bid.
struct NetCmd_BJSeatBid {
    static constexpr uint16_t kId = BlackJackMsg::SeatBid;
    uint8_t seat = 1;
    uint8_t choice = NetCmd_BJBid::kGrab;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.seatOf(seat, kBlackJackSeats);
        v.u8(choice);
    }
};

namespace wire {
using BlackJackRecords =
    Records<NetCmd_BlackJackLogin, NetCmd_BlackJackLoginReply, BJ_SeatPlayer, BJ_UserInfo, BJ_SelfHand, BJ_SettleInfo,
            NetCmd_BJEnterRoomReply, NetCmd_BJLeaveRoom, NetCmd_BJLeaveRoomReply, NetCmd_BJBid, NetCmd_BJBidReply,
            NetCmd_BJSplit, NetCmd_BJDouble, NetCmd_BJHit, NetCmd_BJStand, BJ_OwnHands, NetCmd_BJSplitReply,
            NetCmd_BJDoubleReply, NetCmd_BJHitReply, NetCmd_BJStandReply, NetCmd_BJSeatPlayer, NetCmd_BJSeatLeft,
            NetCmd_BJRoomStatus, NetCmd_BJClock, BJ_SeatHands, NetCmd_BJSeatSplit, NetCmd_BJSeatDouble,
            NetCmd_BJSeatHit, NetCmd_BJSeatStand, NetCmd_BJSeatBid>;
} // namespace wire
