#pragma once
// The records of the hall game server outside the fishing table's own play: the hall login,
// room entry, the player-model replies and the small requests several screens share. One struct
// per message id, each declaring its fields once in wire order (net/Wire.h). A request that is
// the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wire {
// The bytes of a text field up to their first zero.
inline std::string textToZero(const std::vector<uint8_t>& bytes) {
    std::string s(bytes.begin(), bytes.end());
    return s.substr(0, s.find('\0'));
}
} // namespace wire

// --- the hall session's login (40102) -----------------------------------------------------------

struct NetCmd_OnlineLogin {
    static constexpr uint16_t kId = HallMsg::Login;
    uint8_t sessionKey[16] = {};
    std::string deviceId;
    uint16_t channelId = 0;
    uint8_t mark97 = 0;       // 0 for the hall
    uint8_t screenClass = 0;  // 1: 1080 wide, 2: 1200 wide, 3: otherwise
    uint8_t mark99 = 2;       // 2 for the hall
    uint32_t version = 0;     // a * 2^20 + b * 2^10 + c of the version name a.b.c
    std::string mac, adid;

    template <class V>
    void fields(V& v) {
        v.bytes(sessionKey);
        v.text(deviceId, 64);
        v.skip(1);
        v.u16(channelId);
        v.u8(mark97);
        v.u8(screenClass);
        v.u8(mark99);
        v.u32(version);
        v.text(mac, 32);
        v.text(adid, 32);
    }
};

struct NetCmd_OnlineLoginReply {
    static constexpr uint16_t kId = HallMsg::Login;
    std::string nickName;
    int8_t sexCode = 0;
    std::string city;
    int8_t userType = 0;
    uint32_t birthday = 0, gold = 0, diamonds = 0, flowers = 0;
    uint16_t flowerPrice = 0;
    uint32_t eggs = 0;
    uint16_t eggPrice = 0, levelRatio = 0, level = 0;
    int8_t ownAvatar = 0;
    uint16_t loginDays = 0;
    int8_t dailyGifts = 0;
    uint32_t registerTime = 0, lastLoginTime = 0;
    uint16_t lineId = 0;
    uint32_t newbeeRoom = 0, beginnerRoom = 0, middleRoom = 0, expertRoom = 0;
    uint16_t friendRequests = 0, unreadMessages = 0;
    uint32_t recharge = 0, vipRoom = 0, vipReliefGold = 0;
    uint8_t guideDue = 0;
    uint16_t giftPacksPending = 0;
    int8_t reviewState = 0, realNameDone = 0;
    uint8_t rejoinValue = 0;

    template <class V>
    void fields(V& v) {
        v.text(nickName, 32);
        v.i8(sexCode);
        v.text(city, 32);
        v.i8(userType);
        v.u32(birthday);
        v.u32(gold);
        v.u32(diamonds);
        v.u32(flowers);
        v.u16(flowerPrice);
        v.u32(eggs);
        v.u16(eggPrice);
        v.u16(levelRatio);
        v.u16(level);
        v.i8(ownAvatar);
        v.u16(loginDays);
        v.i8(dailyGifts);
        v.u32(registerTime);
        v.u32(lastLoginTime);
        v.u16(lineId);
        v.u32(newbeeRoom);
        v.u32(beginnerRoom);
        v.u32(middleRoom);
        v.u32(expertRoom);
        v.u16(friendRequests);
        v.skip(2);
        v.u16(unreadMessages);
        v.u32(recharge);
        v.u32(vipRoom);
        v.u32(vipReliefGold);
        v.u8(guideDue);
        v.u16(giftPacksPending);
        v.i8(reviewState);
        v.i8(realNameDone);
        v.u8(rejoinValue);
    }
};

// --- room entry (44063, 44002, 44046) and the player's own info (44010) -------------------------

struct NetCmd_EnterRoom {
    static constexpr uint16_t kId = HallMsg::EnterRoom;
    uint16_t roomKind = 0;  // 1 newbee, 2 beginner, 3 middle, 4 expert, 5 VIP; 0: the server chooses

    template <class V>
    void fields(V& v) {
        v.u16(roomKind);
        v.skip(2);
    }
};

struct NetCmd_EnterRoomReply {
    static constexpr uint16_t kId = HallMsg::EnterRoom;
    uint32_t roomId = 0;
    uint32_t tableId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.u32(tableId);
    }
};

struct NetCmd_JoinTable {
    static constexpr uint16_t kId = HallMsg::JoinTable;
    uint32_t roomId = 0;
    uint32_t tableId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.u32(tableId);
    }
};

struct NetCmd_JoinTableReply {
    static constexpr uint16_t kId = HallMsg::JoinTable;
    uint32_t bulletsLeft = 0;
    uint32_t bulletLimit = 0;

    template <class V>
    void fields(V& v) {
        v.u32(bulletsLeft);
        v.u32(bulletLimit);
    }
};

// In a match room the join request carries one byte instead (46007: join the match, or 0).
struct NetCmd_JoinMatch {
    static constexpr uint16_t kId = HallMsg::JoinMatch;
    uint8_t value = 0;

    template <class V>
    void fields(V& v) {
        v.u8(value);
    }
};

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
        int8_t sex = 0;        // 0 secret, 1 male, 2 female
        std::string liveCity;  // a city id as decimal text, "0", or a free region text
        int8_t userType = 0;
        int32_t birthday = 0;  // yyyymmdd, 0 none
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
    int32_t presentStatus = 0;  // six decimal digits flagging the gift badges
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

// --- the account panels: profile, registration, password, real name, head picture ------------

// 44011: the profile's changes. The reply is the header alone (9008: the nickname is refused).
struct NetCmd_ChangeMyInfo {
    static constexpr uint16_t kId = HallMsg::ChangeMyInfo;
    std::string nickName;
    uint8_t sex = 0;       // 1 male, 2 female, 0 secret
    std::string regionId;  // the chosen city row's id as decimal text, empty when none matches
    int32_t birthday = 0;  // yyyymmdd, 0 none
    std::vector<uint8_t> signature;

    template <class V>
    void fields(V& v) {
        v.text(nickName, 32);
        v.u8(sex);
        v.text(regionId, 32);
        v.i32(birthday);
        v.list16(signature);
    }
};

// 44012: a guest account gets a name and a password (its MD5 hex digest). The reply is the header
// alone: 9003 the name is taken, 9009 it is not allowed.
struct NetCmd_SupplementRegister {
    static constexpr uint16_t kId = HallMsg::SupplementRegister;
    std::string account;
    std::string passwordDigest;

    template <class V>
    void fields(V& v) {
        v.text(account, 64);
        v.text(passwordDigest, 32);
    }
};

// 44013: the old and the new password's MD5 hex digests. The reply is the header alone: 5003 the
// old password is wrong.
struct NetCmd_ChangePassword {
    static constexpr uint16_t kId = HallMsg::ChangePassword;
    std::string oldDigest;
    std::string newDigest;

    template <class V>
    void fields(V& v) {
        v.text(oldDigest, 32);
        v.text(newDigest, 32);
    }
};

// 44096: the real-name check: the picture code as typed, the name and the identity-card number.
// The reply is the header alone: 9151 the name, 9152 the number is not valid, 9153 the account is
// checked already.
struct NetCmd_RealNameCheck {
    static constexpr uint16_t kId = HallMsg::RealNameCheck;
    std::string code;
    std::string realName;
    std::string idNumber;

    template <class V>
    void fields(V& v) {
        v.text(code, 10);
        v.text(realName, 32);
        v.text(idNumber, 20);
    }
};

// 44050: the new head picture is on the avatar server; the reply is the header alone.
struct NetCmd_HeadIconUploaded : wire::Empty {
    static constexpr uint16_t kId = HallMsg::HeadIconUploaded;
};

struct NetCmd_TableSnapshot : wire::Empty {
    static constexpr uint16_t kId = HallMsg::TableSnapshot;
};

// The snapshot of the table joined: my seat and cannon, the other players (57 bytes each; a
// seat outside 1..4 refuses the whole snapshot), then the scene's alive-fish list.
struct NetCmd_TableSnapshotReply {
    static constexpr uint16_t kId = HallMsg::TableSnapshot;
    struct Seat {
        int8_t seat = 1;
        uint32_t userId = 0;
        int8_t sexCode = 0;
        int8_t ownAvatar = 0;
        uint32_t gold = 0;
        int8_t userType = 0;
        uint32_t cannonLevel = 0;
        int8_t cannonType = 0;
        uint8_t itemLevel = 0;
        int16_t level = 0;
        int16_t levelRatio = 0;
        std::string nickName;

        template <class V>
        void fields(V& v) {
            v.seat(seat);
            v.u32(userId);
            v.i8(sexCode);
            v.i8(ownAvatar);
            v.u32(gold);
            v.i8(userType);
            v.u32(cannonLevel);
            v.i8(cannonType);
            v.u8(itemLevel);
            v.skip(3);
            v.i16(level);
            v.i16(levelRatio);
            v.text(nickName, 32);
        }
    };
    uint32_t roomId = 0;
    int8_t mySeat = 1;
    uint16_t sceneId = 0;
    uint32_t elapsedMs = 0;
    uint32_t cannonLevel = 0;
    int8_t cannonType = 0;
    uint16_t tableId = 0;
    uint8_t itemLevel = 0;
    uint8_t extra = 0;
    std::vector<Seat> seats;
    // The alive-fish list (an AliveFishList) as it came: read by the table when it places the
    // scene's fish.
    std::vector<uint8_t> alive;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
        v.seat(mySeat);
        v.u16(sceneId);
        v.u32(elapsedMs);
        v.u32(cannonLevel);
        v.i8(cannonType);
        v.u16(tableId);
        v.u8(itemLevel);
        v.u8(extra);
        v.listI8(seats);
        v.restBytes(alive);
    }
};

// The ids of the scene's fish still swimming, at the end of the snapshot.
struct AliveFishList {
    std::vector<uint16_t> fishIds;

    template <class V>
    void fields(V& v) {
        v.list16(fishIds);
    }
};

// --- the player model's replies ----------------------------------------------------------------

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
        v.listI8(items, [](auto& w) { w.skip(4); }, wire::ListMode::KeepWhole);
    }
};

struct NetCmd_ShopStatus : wire::Empty {
    static constexpr uint16_t kId = HallMsg::ShopStatus;
};

// Two decimal texts: the gold shop's in a 32-byte field, the diamond shop's after it (to its
// first zero byte or the end of the body, at most 32 bytes).
struct NetCmd_ShopStatusReply {
    static constexpr uint16_t kId = HallMsg::ShopStatus;
    std::string goldShop;
    std::string diamondShop;

    template <class V>
    void fields(V& v) {
        v.text(goldShop, 32);
        v.textUpTo(diamondShop, 32);
    }
};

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
    uint8_t today = 0;      // 1-based
    uint8_t dayFlags[30] = {};  // day 1 first: 1 signed, 0 not
    uint8_t prizeClaimed = 0;   // 1: the cumulative prize was claimed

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

struct NetCmd_NewPlayerGiftOffer {
    static constexpr uint16_t kId = HallMsg::NewPlayerGiftOffer;
    uint8_t zero = 0;

    template <class V>
    void fields(V& v) {
        v.u8(zero);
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

// --- pushes that end the session (any game session; neither body nor status is read) -----------

struct NetCmd_KickedOut : wire::Empty {
    static constexpr uint16_t kId = HallMsg::KickedOut;
};

struct NetCmd_ServerClosed : wire::Empty {
    static constexpr uint16_t kId = HallMsg::ServerClosed;
};

// --- the lobby's requests and the replies and pushes it reads ------------------------------------

// 45010, a push after every change of the player's money.
struct NetCmd_MoneyRefresh {
    static constexpr uint16_t kId = HallMsg::MoneyRefresh;
    uint32_t gold = 0;
    uint32_t rechargeFen = 0;  // the cumulative recharge, in fen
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

// 44053: the broadcasts after the newest one already received (UICtr's highest broadcast id),
// asked for by the lobby and by the fishing table.
struct NetCmd_GlobalMsgList {
    static constexpr uint16_t kId = HallMsg::GlobalMsgList;
    uint32_t newestId = 0;  // the id of the newest broadcast already received

    template <class V>
    void fields(V& v) {
        v.u32(newestId);
    }
};
using NetCmd_GetGlobalMsg = NetCmd_GlobalMsgList;

// Its reply: the broadcasts, oldest first. Each record is 4 leading bytes, a text length of one
// byte (0..127; a longer one refuses the reply) and the text without a terminating zero. The u32
// that follows a record's text (the next record's leading bytes, or one closing u32 when the server
// sends it) is the newest broadcast id received.
struct NetCmd_GlobalMsgListReply {
    static constexpr uint16_t kId = HallMsg::GlobalMsgList;
    static constexpr size_t kMaxText = 127;
    struct Broadcast {
        uint32_t kind = 0;  // 1..7 are shown in the lobby's ticker
        std::vector<uint8_t> text;

        template <class V>
        void fields(V& v) {
            v.u32(kind);
            v.list8(text);
            v.require(text.size() <= kMaxText);
        }
        std::string textToZero() const { return wire::textToZero(text); }
    };
    std::vector<Broadcast> broadcasts;
    uint32_t closing = 0;
    bool hasClosing = true;

    template <class V>
    void fields(V& v) {
        v.listI8(broadcasts);
        v.tailU32(closing, hasClosing);
    }

    // The u32 that follows the text of broadcast `i` (0 after the last when none came).
    uint32_t idAfter(size_t i) const {
        if (i + 1 < broadcasts.size()) return broadcasts[i + 1].kind;
        return hasClosing ? closing : 0;
    }
};

// 42000, a push: the friend requests waiting for an answer.
struct NetCmd_FriendApplyCount {
    static constexpr uint16_t kId = HallMsg::FriendApplyCount;
    uint32_t count = 0;

    template <class V>
    void fields(V& v) {
        v.u32(count);
    }
};

// The reply to the free-gold request of the top-up offer.
struct NetCmd_GetFreeGoldReply {
    static constexpr uint16_t kId = HallMsg::ReliefGold;
    uint32_t granted = 0;        // gold granted now; 0: not claimable yet
    uint32_t secondsToNext = 0;  // until the next claim
    uint32_t goldAfter = 0;      // the gold balance after the grant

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
    uint8_t answers = 0;        // 0 a query, else the box claimed (100 the VIP reward)
    uint8_t boxStates[7] = {};  // the boxes of 5 minutes to 5 hours online
    uint8_t vipState = 0;       // the VIP special reward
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
    uint8_t claimed = 0;      // the box claimed, 0 for a query
    uint8_t daysLogged = 0;   // this month
    uint8_t boxStates[5] = {};  // 0 claimable, 1 claimed, 2 not yet due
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

// 44105: the prize wheel's state. The lobby reads the word after the spins done as the seconds
// until the next free spin (0: a spin is free now).
struct NetCmd_WheelState : wire::Empty {
    static constexpr uint16_t kId = HallMsg::WheelState;
};
using NetCmd_ZhuanLunState = NetCmd_WheelState;

struct NetCmd_WheelStateReply {
    static constexpr uint16_t kId = HallMsg::WheelState;
    uint8_t spinsDone = 0;
    uint32_t noSpinLeft = 0;
    uint32_t nextSpinDiamonds = 0;  // 0: free
    uint32_t itemIds[8] = {};
    uint32_t counts[8] = {};

    template <class V>
    void fields(V& v) {
        v.u8(spinsDone);
        v.skip(1);
        v.u32(noSpinLeft);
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
    uint32_t counters[3] = {};  // the third: share rewards waiting

    template <class V>
    void fields(V& v) {
        v.u8(first);
        for (uint32_t& n : counters) v.u32(n);
    }
};

// 44120: the mailbox's private messages after those already held (none: both ids 0).
struct NetCmd_PrivateMessages {
    static constexpr uint16_t kId = HallMsg::PrivateMessages;
    uint32_t lowestHeld = 0;
    uint32_t highestHeld = 0;

    template <class V>
    void fields(V& v) {
        v.u32(lowestHeld);
        v.u32(highestHeld);
    }
};

// Its reply's head: the total and the count of the records that follow (read by the mailbox).
struct NetCmd_PrivateMessagesReply {
    static constexpr uint16_t kId = HallMsg::PrivateMessages;
    int32_t total = 0;
    int8_t count = 0;

    template <class V>
    void fields(V& v) {
        v.i32(total);
        v.i8(count);
    }
};

// --- the UI controller's pushes and replies of the gift packs, the lottery and the chat -----------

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

// 44116: whether the lobby shows its launch gift-pack button (1).
struct NetCmd_LhlbStateReply {
    static constexpr uint16_t kId = HallMsg::LhlbState;
    uint8_t show = 0;

    template <class V>
    void fields(V& v) {
        v.u8(show);
    }
};

// --- small requests several screens share --------------------------------------------------------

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

// --- the table list of a room (44001) -------------------------------------------------------------

struct NetCmd_TableList {
    static constexpr uint16_t kId = HallMsg::TableList;
    uint32_t roomId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(roomId);
    }
};

// The room's tables, each with its seat entries (a user id, 0 for an empty seat, and a look code
// of the player's picture and sex). A table may list more than four entries; seats 1 to 4 are the
// first four.
struct NetCmd_TableListReply {
    static constexpr uint16_t kId = HallMsg::TableList;
    struct Seat {
        int32_t userId = 0;
        uint8_t look = 0;

        template <class V>
        void fields(V& v) {
            v.i32(userId);
            v.u8(look);
        }
    };
    struct Table {
        int32_t tableId = 0;
        std::vector<Seat> seats;

        template <class V>
        void fields(V& v) {
            v.i32(tableId);
            v.listI16(seats);
        }
    };
    int32_t roomId = 0;
    std::vector<Table> tables;

    template <class V>
    void fields(V& v) {
        v.i32(roomId);
        v.listI16(tables);
    }
};

namespace wire {
using HallRecords =
    Records<NetCmd_OnlineLogin, NetCmd_OnlineLoginReply, NetCmd_EnterRoom, NetCmd_EnterRoomReply, NetCmd_JoinTable,
            NetCmd_JoinTableReply, NetCmd_JoinMatch, NetCmd_GetMyInfo, NetCmd_GetMyInfoReply, NetCmd_TableSnapshot,
            NetCmd_TableSnapshotReply, AliveFishList, NetCmd_BackpackList, NetCmd_BackpackListReply, NetCmd_ShopStatus,
            NetCmd_ShopStatusReply, NetCmd_LotteryProgress, NetCmd_LotteryProgressReply, NetCmd_SignInState,
            NetCmd_SignInStateReply, NetCmd_NewPlayerGiftOffer, NetCmd_LhlbState, NetCmd_GetPlayerInfo, NetCmd_UseItem,
            NetCmd_BuyItemByDiamond, NetCmd_BuyItemByDiamondReply, NetCmd_KickedOut, NetCmd_ServerClosed, NetCmd_MoneyRefresh,
            NetCmd_FriendApplyCount, NetCmd_GetFreeGoldReply, NetCmd_VipLoginRewardReply, NetCmd_OnlineTimeRewardReply,
            NetCmd_ShareReportReply, NetCmd_GoodReviewReward, NetCmd_GoodReviewRewardReply, NetCmd_MonthLoginBoxesReply,
            NetCmd_WheelState, NetCmd_WheelStateReply, NetCmd_GetShareState, Rece_GetShareState,
            NetCmd_PrivateMessages, NetCmd_PrivateMessagesReply, NetCmd_GiftPackStatus, NetCmd_LhlbStateReply,
            NetCmd_GlobalMsgList, NetCmd_GlobalMsgListReply, NetCmd_TableList, NetCmd_TableListReply,
            NetCmd_NewPlayerGiftOfferReply, NetCmd_ChangeMyInfo, NetCmd_SupplementRegister, NetCmd_ChangePassword,
            NetCmd_RealNameCheck, NetCmd_HeadIconUploaded>;
} // namespace wire
