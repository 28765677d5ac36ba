#pragma once
// The records of the hall session itself: its login (40102) with the player's profile in the
// reply, and the pushes that end a game session (any game session; neither body nor status is
// read).
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_OnlineLogin {
    static constexpr uint16_t kId = HallMsg::Login;
    uint8_t sessionKey[16] = {};
    std::string deviceId;
    uint16_t channelId = 0;
    uint8_t mark97 = 0;      // 0 for the hall
    uint8_t screenClass = 0; // 1: 1080 wide, 2: 1200 wide, 3: otherwise
    uint8_t mark99 = 2;      // 2 for the hall
    uint32_t version = 0;    // a * 2^20 + b * 2^10 + c of the version name a.b.c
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

struct NetCmd_KickedOut : wire::Empty {
    static constexpr uint16_t kId = HallMsg::KickedOut;
};

struct NetCmd_ServerClosed : wire::Empty {
    static constexpr uint16_t kId = HallMsg::ServerClosed;
};

namespace wire {
using HallSessionRecords = Records<NetCmd_OnlineLogin, NetCmd_OnlineLoginReply, NetCmd_KickedOut, NetCmd_ServerClosed>;
} // namespace wire
