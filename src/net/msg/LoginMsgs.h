#pragma once
// The records of the login server and of the avatar server, one struct per message id, each
// declaring its fields once in wire order (net/Wire.h).
#include "net/Wire.h"
#include "net/msg/AvatarIds.h"
#include "net/msg/LoginIds.h"

#include <cstdint>
#include <string>
#include <vector>

// The device tail shared by the account login 103 and the quick login 112 (577 bytes).
struct LoginDeviceInfo {
    std::string deviceName; // at most the first 15 bytes of the name; the field is 32
    uint8_t platform = 2;
    uint32_t version = 0; // a * 2^20 + b * 2^10 + c
    std::string mac, adid, serial, imei, imsi, product;
    std::string hardware, device, brand, bootloader, board, lineNumber, deviceIdText, subscriberId;

    template <class V>
    void fields(V& v) {
        v.text(deviceName, 32);
        v.skip(5); // two zero u16 and a reserved byte
        v.u8(platform);
        v.u32(version);
        v.text(mac, 32);
        v.text(adid, 32);
        v.text(serial, 32);
        v.text(imei, 32);
        v.text(imsi, 32);
        v.text(product, 32);
        v.text(hardware, 16);
        v.text(device, 16);
        v.text(brand, 16);
        v.text(bootloader, 16);
        v.text(board, 16);
        v.text(lineNumber, 16);
        v.text(deviceIdText, 16);
        v.text(subscriberId, 16);
        v.skip(215);
    }
};

// Quick login by device (112), 755 bytes with its header.
struct NetCmd_QuickLogin {
    static constexpr uint16_t kId = LoginMsg::QuickLogin;
    std::string deviceId;
    uint16_t clientType = 118;
    uint16_t one = 1;
    std::string mac, adid, serial;
    LoginDeviceInfo device;

    template <class V>
    void fields(V& v) {
        v.text(deviceId, 64);
        v.u16(clientType);
        v.u16(one);
        v.text(mac, 32);
        v.text(adid, 32);
        v.text(serial, 32);
        v.record(device);
    }
};

// Account login (103), 755 bytes with its header: the account as typed, the device id, the
// password's digest as the login server compares it (the MD5 hex of the MD5 hex of the password,
// 32 characters without a terminating zero), then the same device tail as the quick login.
struct NetCmd_AccountLogin {
    static constexpr uint16_t kId = LoginMsg::AccountLogin;
    std::string account;
    std::string deviceId;
    std::string passwordDigest;
    uint16_t channelId = 118;
    uint16_t one = 1;
    LoginDeviceInfo device;

    template <class V>
    void fields(V& v) {
        v.text(account, 64);
        v.text(deviceId, 64);
        v.text(passwordDigest, 32);
        v.u16(channelId);
        v.u16(one);
        v.record(device);
    }
};

// The login replies: 103 (account) and 112 (quick, with the guest flag before the key).
struct NetCmd_AccountLoginReply {
    static constexpr uint16_t kId = LoginMsg::AccountLogin;
    uint32_t result = 0;
    uint8_t sessionKey[16] = {};

    template <class V>
    void fields(V& v) {
        v.u32(result);
        v.bytes(sessionKey);
    }
};

struct NetCmd_QuickLoginReply {
    static constexpr uint16_t kId = LoginMsg::QuickLogin;
    uint32_t result = 0;
    int8_t guest = 0;
    uint8_t sessionKey[16] = {};

    template <class V>
    void fields(V& v) {
        v.u32(result);
        v.i8(guest);
        v.bytes(sessionKey);
    }
};

// The hall's address (110): asked with the screen class.
struct NetCmd_GetOnlineAddr {
    static constexpr uint16_t kId = LoginMsg::GetOnlineAddr;
    uint8_t screenClass = 0; // 1: 1080 wide, 2: 1200 wide, 3: otherwise

    template <class V>
    void fields(V& v) {
        v.u8(screenClass);
    }
};

// The numeric address, the port and the domain name that runs to the end of the payload.
struct ServerAddress {
    std::string address;
    uint16_t port = 0;
    std::string domain;

    template <class V>
    void fields(V& v) {
        v.text(address, 16);
        v.u16(port);
        v.restText(domain);
    }
};

struct NetCmd_GetOnlineAddrReply {
    static constexpr uint16_t kId = LoginMsg::GetOnlineAddr;
    ServerAddress server;

    template <class V>
    void fields(V& v) {
        v.record(server);
    }
};

// A mini-game server's address (116): asked with the game id, answered with it first.
struct NetCmd_GetGameAddr {
    static constexpr uint16_t kId = LoginMsg::GetGameAddr;
    uint8_t gameId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(gameId);
    }
};

struct NetCmd_GetGameAddrReply {
    static constexpr uint16_t kId = LoginMsg::GetGameAddr;
    int8_t gameId = 0;
    ServerAddress server;

    template <class V>
    void fields(V& v) {
        v.i8(gameId);
        v.record(server);
    }
};

// The avatar upload (4402): the small and the large picture, each with its byte count.
struct NetCmd_UploadHeadImage {
    static constexpr uint16_t kId = AvatarMsg::UploadHeadImage;
    std::vector<uint8_t> smallPicture;
    std::vector<uint8_t> largePicture;

    template <class V>
    void fields(V& v) {
        v.blob32(smallPicture);
        v.blob32(largePicture);
    }
};

namespace wire {
using LoginRecords = Records<NetCmd_QuickLogin, NetCmd_AccountLoginReply, NetCmd_QuickLoginReply, NetCmd_GetOnlineAddr,
                             NetCmd_GetOnlineAddrReply, NetCmd_GetGameAddr, NetCmd_GetGameAddrReply,
                             NetCmd_UploadHeadImage, NetCmd_AccountLogin, LoginDeviceInfo, ServerAddress>;
} // namespace wire
