#pragma once
// The records of the gift packs and offers on the hall server: the monthly gift packs (44080),
// the sign-in itself (44108), the prize wheel's spin (44106) and the relief gold of the top-up
// offer (44015). The sign-in and wheel state queries and the new-player pack's query live with
// the other rewards (RewardMsgs.h).
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>

// 44080: kind 0 asks about one pack, kind 1 claims today's share of it.
struct NetCmd_MonthlyGift {
    static constexpr uint16_t kId = HallMsg::MonthlyGift;
    uint8_t kind = 0;
    uint32_t giftId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u32(giftId);
    }
};

// The answer: the kind and pack asked about, the days left (0: not owned) and whether today's
// share was claimed.
struct NetCmd_MonthlyGiftReply {
    static constexpr uint16_t kId = HallMsg::MonthlyGift;
    uint8_t kind = 0;
    uint32_t giftId = 0;
    uint8_t daysLeft = 0;
    uint8_t claimedToday = 0;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u32(giftId);
        v.u8(daysLeft);
        v.u8(claimedToday);
    }
};

// 44108: signs today or makes up a missed day; the server tells them apart by the day (1..31,
// 31 the cumulative prize).
struct NetCmd_SignIn {
    static constexpr uint16_t kId = HallMsg::SignIn;
    uint8_t group = 0;
    uint8_t day = 0;

    template <class V>
    void fields(V& v) {
        v.u8(group);
        v.u8(day);
    }
};

struct NetCmd_SignInReply {
    static constexpr uint16_t kId = HallMsg::SignIn;
    uint8_t day = 0;        // the day just signed
    uint8_t signedDays = 0; // the count after it

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u8(day);
        v.u8(signedDays);
    }
};

// 44106: one spin of the prize wheel.
struct NetCmd_WheelSpin : wire::Empty {
    static constexpr uint16_t kId = HallMsg::WheelSpin;
};

struct NetCmd_WheelSpinReply {
    static constexpr uint16_t kId = HallMsg::WheelSpin;
    uint8_t slot = 0;
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t diamondsAfter = 0;

    template <class V>
    void fields(V& v) {
        v.u8(slot);
        v.u32(itemId);
        v.u32(count);
        v.u32(diamondsAfter);
    }
};

// 44015's request: the device id (cut or zero-padded to 64 bytes) and the client version. The
// reply is NetCmd_GetFreeGoldReply.
struct NetCmd_ReliefGold {
    static constexpr uint16_t kId = HallMsg::ReliefGold;
    std::string deviceId;
    uint32_t version = 0;

    template <class V>
    void fields(V& v) {
        v.text(deviceId, 64);
        v.u32(version);
    }
};

namespace wire {
using GiftRecords = Records<NetCmd_MonthlyGift, NetCmd_MonthlyGiftReply, NetCmd_SignIn, NetCmd_SignInReply,
                            NetCmd_WheelSpin, NetCmd_WheelSpinReply, NetCmd_ReliefGold>;
} // namespace wire
