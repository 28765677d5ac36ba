#pragma once
// The records of the rewards on the hall server: the lottery's progress, the sign-in, the new
// player's gift, free gold, the VIP login, online-time, share, good-review and month-login rewards,
// the prize wheel, the share state and the gift packs.
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_LotteryProgress {
    static constexpr uint16_t kId = HallMsg::LotteryProgress;
    uint8_t lotteryId = 1;

    template <class V>
    void fields(V& v) {
        v.u8(lotteryId);
    }
};

struct NetCmd_LotteryProgressReply {
    static constexpr uint16_t kId = HallMsg::LotteryProgress;
    uint8_t lotteryId = 0;
    uint16_t fishCounter = 0;
    uint32_t goldCounter = 0;

    template <class V>
    void fields(V& v) {
        v.u8(lotteryId);
        v.u16(fishCounter);
        v.u32(goldCounter);
    }
};

struct NetCmd_SignInState : wire::Empty {
    static constexpr uint16_t kId = HallMsg::SignInState;
};

struct NetCmd_SignInStateReply {
    static constexpr uint16_t kId = HallMsg::SignInState;
    uint8_t group = 0;
    uint8_t signedDays = 0;
    uint8_t today = 0;         // 1-based
    uint8_t dayFlags[30] = {}; // day 1 first: 1 signed, 0 not
    uint8_t prizeClaimed = 0;  // 1: the cumulative prize was claimed

    template <class V>
    void fields(V& v) {
        v.u8(group);
        v.u8(signedDays);
        v.u8(today);
        v.bytes(dayFlags);
        v.u8(prizeClaimed);
    }

    // The state byte of day `day` (0 not signed), the byte at body offset 2 + day: day 0 is the
    // day number itself, day 31 the prize byte; -1 for a day past the record.
    int stateOfDay(int day) const {
        if (day == 0) return today;
        if (day >= 1 && day <= 30) return dayFlags[day - 1];
        if (day == 31) return prizeClaimed;
        return -1;
    }
};

// 44109: action 0 asks about the new-player pack, 1 collects today's part of the pack bought.
struct NetCmd_NewPlayerGiftOffer {
    static constexpr uint16_t kId = HallMsg::NewPlayerGiftOffer;
    uint8_t action = 0;

    template <class V>
    void fields(V& v) {
        v.u8(action);
    }
};

// What the new-player pack query found: the offer panel (kind 0) or the lobby's gift show (any
// other kind), in state 0 or 1, for a pack whose new-player gift row is `giftId` - 955.
struct NetCmd_NewPlayerGiftOfferReply {
    static constexpr uint16_t kId = HallMsg::NewPlayerGiftOffer;
    uint8_t kind = 0;
    uint8_t state = 0;
    uint32_t giftId = 0;
    uint8_t firstFlag = 0;
    uint8_t secondFlag = 0;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u8(state);
        v.u32(giftId);
        v.u8(firstFlag);
        v.u8(secondFlag);
    }
};

struct NetCmd_LhlbState : wire::Empty {
    static constexpr uint16_t kId = HallMsg::LhlbState;
};

// 44116: whether the lobby shows its launch gift-pack button (1).
struct NetCmd_LhlbStateReply {
    static constexpr uint16_t kId = HallMsg::LhlbState;
    uint8_t show = 0;

    template <class V>
    void fields(V& v) {
        v.u8(show);
    }
};

// The reply to the free-gold request of the top-up offer.
struct NetCmd_GetFreeGoldReply {
    static constexpr uint16_t kId = HallMsg::ReliefGold;
    uint32_t granted = 0;       // gold granted now; 0: not claimable yet
    uint32_t secondsToNext = 0; // until the next claim
    uint32_t goldAfter = 0;     // the gold balance after the grant

    template <class V>
    void fields(V& v) {
        v.u32(granted);
        v.u32(secondsToNext);
        v.skip(4);
        v.u32(goldAfter);
    }
};
using NetCmd_GetFreeGold = NetCmd_GetFreeGoldReply;

// A reward of gold: what was won and the gold balance after it.
struct GoldRewardRecord {
    uint32_t goldWon = 0;
    uint32_t goldAfter = 0;

    template <class V>
    void fields(V& v) {
        v.u32(goldWon);
        v.u32(goldAfter);
    }
};

// The free-gold centre's reward states. A status byte is 0 while that reward can be claimed.
struct NetCmd_VipLoginRewardReply : GoldRewardRecord {
    static constexpr uint16_t kId = HallMsg::VipLoginReward;
};

struct NetCmd_OnlineTimeRewardReply {
    static constexpr uint16_t kId = HallMsg::OnlineTimeReward;
    uint8_t answers = 0;       // 0 a query, else the box claimed (100 the VIP reward)
    uint8_t boxStates[7] = {}; // the boxes of 5 minutes to 5 hours online
    uint8_t vipState = 0;      // the VIP special reward
    uint32_t secondsOnline = 0;
    uint32_t boxGold = 0;
    uint32_t vipGold = 0;

    template <class V>
    void fields(V& v) {
        v.u8(answers);
        v.bytes(boxStates);
        v.u8(vipState);
        v.u32(secondsOnline);
        v.u32(boxGold);
        v.u32(vipGold);
    }
};

// The shares rewarded today, as (kind, count) pairs: 1 friend interactions, 2 shares, 3 others'
// uses of the player's gift codes.
struct NetCmd_ShareReportReply {
    static constexpr uint16_t kId = HallMsg::ShareReport;
    struct Pair {
        uint8_t kind = 0;
        uint8_t value = 0;

        template <class V>
        void fields(V& v) {
            v.u8(kind);
            v.u8(value);
        }
    };
    std::vector<Pair> pairs;

    template <class V>
    void fields(V& v) {
        v.skip(9);
        v.list8(pairs);
    }
};

struct NetCmd_GoodReviewReward : wire::Empty {
    static constexpr uint16_t kId = HallMsg::GoodReviewReward;
};
using NetCmd_ReviewReward = NetCmd_GoodReviewReward;

struct NetCmd_GoodReviewRewardReply : GoldRewardRecord {
    static constexpr uint16_t kId = HallMsg::GoodReviewReward;
};

struct NetCmd_MonthLoginBoxesReply {
    static constexpr uint16_t kId = HallMsg::MonthLoginBoxes;
    uint8_t claimed = 0;       // the box claimed, 0 for a query
    uint8_t daysLogged = 0;    // this month
    uint8_t boxStates[5] = {}; // 0 claimable, 1 claimed, 2 not yet due
    uint32_t goldWon = 0;
    uint32_t goldAfter = 0;

    template <class V>
    void fields(V& v) {
        v.u8(claimed);
        v.u8(daysLogged);
        v.bytes(boxStates);
        v.u32(goldWon);
        v.u32(goldAfter);
    }
};

// 44105: the prize wheel's state. The word after the spins done is the seconds until the next
// spin: 0 means a spin waits now, any other value means none is left until then. The lobby counts
// it down on its wheel button; the wheel refuses to spin while it is running.
struct NetCmd_WheelState : wire::Empty {
    static constexpr uint16_t kId = HallMsg::WheelState;
};
using NetCmd_ZhuanLunState = NetCmd_WheelState;

struct NetCmd_WheelStateReply {
    static constexpr uint16_t kId = HallMsg::WheelState;
    uint8_t spinsDone = 0;
    uint32_t secondsToNextSpin = 0;
    uint32_t nextSpinDiamonds = 0; // 0: free
    uint32_t itemIds[8] = {};
    uint32_t counts[8] = {};

    bool noSpinLeft() const { return secondsToNextSpin != 0; }

    template <class V>
    void fields(V& v) {
        v.u8(spinsDone);
        v.skip(1);
        v.u32(secondsToNextSpin);
        v.skip(4);
        v.u32(nextSpinDiamonds);
        for (uint32_t& id : itemIds) v.u32(id);
        for (uint32_t& n : counts) v.u32(n);
    }
};

// 44112: the share and gift-code state.
struct NetCmd_GetShareState {
    static constexpr uint16_t kId = HallMsg::GetShareState;
    uint8_t one = 1;

    template <class V>
    void fields(V& v) {
        v.u8(one);
    }
};
using NetCmd_ShareState = NetCmd_GetShareState;

struct Rece_GetShareState {
    static constexpr uint16_t kId = HallMsg::GetShareState;
    uint8_t first = 0;
    uint32_t counters[3] = {}; // the third: share rewards waiting

    template <class V>
    void fields(V& v) {
        v.u8(first);
        for (uint32_t& n : counters) v.u32(n);
    }
};

// 45016: gift-pack statuses, kept as they came. Only a record size of 4 is taken.
struct NetCmd_GiftPackStatus {
    static constexpr uint16_t kId = HallMsg::GiftPackStatus;
    struct Record {
        uint8_t bytes[4] = {};

        template <class V>
        void fields(V& v) {
            v.bytes(bytes);
        }
    };
    uint16_t recordSize = 0;
    std::vector<Record> records;

    template <class V>
    void fields(V& v) {
        v.list8(records, [this](auto& w) { w.u16(recordSize); });
    }
};

// --- the lucky draw -------------------------------------------------------------------------------

// 44079: a draw on the chest of lottery row index + 1.
struct NetCmd_LuckyDraw {
    static constexpr uint16_t kId = HallMsg::LuckyDraw;
    uint8_t chestIndex = 0; // 0..4

    template <class V>
    void fields(V& v) {
        v.u8(chestIndex);
    }
};

// The prizes the server drew; they are credited only for the kind kDrawKind.
struct NetCmd_LuckyDrawReply {
    static constexpr uint16_t kId = HallMsg::LuckyDraw;
    static constexpr uint16_t kDrawKind = 8;
    struct Prize {
        uint32_t itemId = 0;
        uint32_t count = 0;

        template <class V>
        void fields(V& v) {
            v.u32(itemId);
            v.u32(count);
        }
    };
    uint16_t kind = 0;
    std::vector<Prize> prizes;

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.list8(prizes, [this](auto& w) { w.u16(kind); });
    }
};

// --- the exchange shop ----------------------------------------------------------------------------

// 44062: three remaining-stock counts.
struct NetCmd_ExchangeStock {
    static constexpr uint16_t kId = HallMsg::ExchangeStock;
    uint8_t counts[3] = {};

    template <class V>
    void fields(V& v) {
        v.bytes(counts);
    }
};

// 44082: an order of one prize with the contact data its type needs; every text is cut to its
// field and zero-padded.
struct NetCmd_ExchangeOrder {
    static constexpr uint16_t kId = HallMsg::ExchangeOrder;
    static constexpr size_t kContactBytes = 11;
    static constexpr size_t kNameBytes = 15;
    static constexpr size_t kAddressBytes = 120;
    uint16_t exchangeId = 0;
    std::string contact; // the mobile number, the QQ number or the contact phone
    std::string name;    // the recipient of goods by post
    std::string address; // the postal address or the e-mail address

    template <class V>
    void fields(V& v) {
        v.u16(exchangeId);
        v.text(contact, kContactBytes);
        v.text(name, kNameBytes);
        v.text(address, kAddressBytes);
    }
};

// The player's lottery tickets after the order.
struct NetCmd_ExchangeOrderReply {
    static constexpr uint16_t kId = HallMsg::ExchangeOrder;
    int32_t tickets = 0;

    template <class V>
    void fields(V& v) {
        v.i32(tickets);
    }
};

// 44060: the player's past orders.
struct NetCmd_ExchangeRecords : wire::Empty {
    static constexpr uint16_t kId = HallMsg::ExchangeRecords;
};

// One past order.
struct DHJLItem {
    int32_t orderNo = 0;
    uint32_t orderTime = 0; // seconds since 1970, UTC
    uint8_t state = 0;      // 0 in processing, 1 exchanged, 2 failed
    uint16_t exchangeId = 0;
    std::string contact; // up to 11 bytes, to the first zero

    template <class V>
    void fields(V& v) {
        v.i32(orderNo);
        v.u32(orderTime);
        v.u8(state);
        v.u16(exchangeId);
        v.text(contact, 11);
        v.skip(4);
    }
};

struct NetCmd_ExchangeRecordsReply {
    static constexpr uint16_t kId = HallMsg::ExchangeRecords;
    std::vector<DHJLItem> items;

    template <class V>
    void fields(V& v) {
        v.skip(12);
        v.list8(items);
    }
};

// --- the free-gold centre -------------------------------------------------------------------------

// 44054: claims today's login reward; the reply carries the new gold total.
struct NetCmd_DailyLoginClaim : wire::Empty {
    static constexpr uint16_t kId = HallMsg::DailyLoginClaim;
};

struct NetCmd_DailyLoginClaimReply {
    static constexpr uint16_t kId = HallMsg::DailyLoginClaim;
    uint32_t goldAfter = 0;

    template <class V>
    void fields(V& v) {
        v.skip(4);
        v.u32(goldAfter);
    }
};

// 44065: claims the VIP login reward (its reply is NetCmd_VipLoginRewardReply).
struct NetCmd_VipLoginReward : wire::Empty {
    static constexpr uint16_t kId = HallMsg::VipLoginReward;
};

// 44066: 0 asks for the online-time states, 1..7 claims that box, 100 the VIP special reward.
struct NetCmd_OnlineTimeReward {
    static constexpr uint16_t kId = HallMsg::OnlineTimeReward;
    uint8_t which = 0;

    template <class V>
    void fields(V& v) {
        v.u8(which);
    }
};

// 44067: asks for a gift code to share (1 friend interaction, 3 mood share).
struct NetCmd_ShareGiftCode {
    static constexpr uint16_t kId = HallMsg::ShareGiftCode;
    uint8_t kind = 0;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
    }
};

struct NetCmd_ShareGiftCodeReply {
    static constexpr uint16_t kId = HallMsg::ShareGiftCode;
    uint32_t code = 0;

    template <class V>
    void fields(V& v) {
        v.u32(code);
    }
};

// 44068: 0 asks for the shares rewarded today; otherwise reports a share of that scene.
struct NetCmd_ShareReport {
    static constexpr uint16_t kId = HallMsg::ShareReport;
    uint8_t scene = 0;

    template <class V>
    void fields(V& v) {
        v.u8(scene);
    }
};

// An amount of gold (kind 0) or lottery tickets (kind 1).
struct FreeGoldAmount {
    uint8_t kind = 0;
    uint32_t amount = 0;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u32(amount);
    }
};

// 44069: exchanges a gift code.
struct NetCmd_GiftCodeExchange {
    static constexpr uint16_t kId = HallMsg::GiftCodeExchange;
    uint32_t code = 0;

    template <class V>
    void fields(V& v) {
        v.u32(code);
    }
};

struct NetCmd_GiftCodeExchangeReply {
    static constexpr uint16_t kId = HallMsg::GiftCodeExchange;
    std::vector<FreeGoldAmount> amounts;

    template <class V>
    void fields(V& v) {
        v.list8(amounts);
    }
};

// 44070: claims the rewards of the player's gift codes that others used.
struct NetCmd_UsedCodeReward : wire::Empty {
    static constexpr uint16_t kId = HallMsg::UsedCodeReward;
};

struct NetCmd_UsedCodeRewardReply : FreeGoldAmount {
    static constexpr uint16_t kId = HallMsg::UsedCodeReward;
};

// 44072: 0 asks for the month's login state, 1..5 claims that month box.
struct NetCmd_MonthLoginBoxes {
    static constexpr uint16_t kId = HallMsg::MonthLoginBoxes;
    uint8_t box = 0;

    template <class V>
    void fields(V& v) {
        v.u8(box);
    }
};

namespace wire {
using RewardRecords =
    Records<NetCmd_LotteryProgress, NetCmd_LotteryProgressReply, NetCmd_SignInState, NetCmd_SignInStateReply,
            NetCmd_NewPlayerGiftOffer, NetCmd_NewPlayerGiftOfferReply, NetCmd_LhlbState, NetCmd_LhlbStateReply,
            NetCmd_GetFreeGoldReply, GoldRewardRecord, NetCmd_VipLoginRewardReply, NetCmd_OnlineTimeRewardReply,
            NetCmd_ShareReportReply, NetCmd_GoodReviewReward, NetCmd_GoodReviewRewardReply, NetCmd_MonthLoginBoxesReply,
            NetCmd_WheelState, NetCmd_WheelStateReply, NetCmd_GetShareState, Rece_GetShareState, NetCmd_GiftPackStatus,
            NetCmd_LuckyDraw, NetCmd_LuckyDrawReply, NetCmd_ExchangeStock, NetCmd_ExchangeOrder,
            NetCmd_ExchangeOrderReply, NetCmd_ExchangeRecords, DHJLItem, NetCmd_ExchangeRecordsReply,
            NetCmd_DailyLoginClaim, NetCmd_DailyLoginClaimReply, NetCmd_VipLoginReward, NetCmd_OnlineTimeReward,
            NetCmd_ShareGiftCode, NetCmd_ShareGiftCodeReply, NetCmd_ShareReport, FreeGoldAmount,
            NetCmd_GiftCodeExchange, NetCmd_GiftCodeExchangeReply, NetCmd_UsedCodeReward, NetCmd_UsedCodeRewardReply,
            NetCmd_MonthLoginBoxes>;
} // namespace wire
