#pragma once
// The login-server records that the title screen and the UI controller build and read: the quick
// login 112 with its device tail, and the fixed-size requests and replies of the road to the hall.
// Packed little-endian structs laid out exactly as on the wire.
#include <cstdint>
#include <string>

#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"

#pragma pack(push, 1)

// The device tail shared by the account login 103 and the quick login 112.
struct LoginDeviceInfo {
    char deviceName[32];  // at most the first 15 bytes of the name, the rest zero
    uint16_t zero1;
    uint16_t zero2;
    uint8_t reserved;
    uint8_t platform;     // 2
    uint32_t version;     // a * 2^20 + b * 2^10 + c
    char mac[32];
    char adid[32];
    char serial[32];
    char imei[32];
    char imsi[32];
    char product[32];
    char hardware[16];
    char device[16];
    char brand[16];
    char bootloader[16];
    char board[16];
    char lineNumber[16];
    char deviceIdText[16];
    char subscriberId[16];
    uint8_t tail[215];
};

// Quick login by device (112), 755 bytes.
struct NetCmd_QuickLogin {
    static constexpr uint16_t kId = 112;
    NetCmdHead head;
    char deviceId[64];
    uint16_t clientType;  // 118
    uint16_t one;         // 1
    char mac[32];
    char adid[32];
    char serial[32];
    LoginDeviceInfo device;
};

// A request of one byte after the header: the hall address (110, the screen class), a game
// server's address (116, the game id), the lottery progress (44078, 1), the new-player gift offer
// (44109, 0), a mini-game room entry (the room type).
struct NetCmd_ByteRequest {
    NetCmdHead head;
    uint8_t value;
};

#pragma pack(pop)

static_assert(sizeof(LoginDeviceInfo) == 577, "the device tail is 577 bytes");
static_assert(sizeof(NetCmd_QuickLogin) == 755, "the quick login is 755 bytes");
static_assert(sizeof(NetCmd_ByteRequest) == 15, "a one-byte request is 15 bytes");

// Message ids of the road from the title screen to the lobby.
enum LoginMessageId : uint16_t {
    NetCmd_AccountLogin = 103,
    NetCmd_GetOnlineAddr = 110,
    NetCmd_QuickLoginId = 112,
    NetCmd_GetGameAddr = 116,
    NetCmd_UploadHeadImage = 4402,
    NetCmd_BackpackList = 44100,
    NetCmd_LotteryProgress = 44078,
    NetCmd_SignInState = 44107,
    NetCmd_NewPlayerGiftOffer = 44109,
    NetCmd_LhlbState = 44116,
};

// Copies the start of `text` into a zero-padded field of `size` bytes, at most `limit` of them.
void copyLoginText(char* field, size_t size, const std::string& text, size_t limit = SIZE_MAX);

// The replies 103 and 112 (the 112 reply carries the guest flag before the key).
struct LoginReply {
    uint32_t result = 0;
    int8_t guest = 0;
    uint8_t sessionKey[16] = {};
    bool parse(PayloadReader& r, bool withGuestFlag);
};

// The address replies: 110 (hall) and 116 (a mini-game, with its game id first).
struct AddressReply {
    int8_t gameId = 1;
    std::string address;
    uint16_t port = 0;
    std::string domain;
    bool parse(PayloadReader& r, bool withGameId);
};

// The hall login reply (40102).
struct HallLoginReply {
    static constexpr int kId = 40102;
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
    bool parse(PayloadReader& r);
};

// A mini-game login reply (44150, 44200, 44300, 44400).
struct GameLoginReply {
    std::string nickName;
    int8_t sexCode = 0;
    std::string city;
    int8_t userType = 0;
    uint32_t birthday = 0, gold = 0, diamonds = 0;
    uint16_t levelRatio = 0, level = 0;
    int8_t ownAvatar = 0;
    uint32_t recharge = 0;
    bool parse(PayloadReader& r);
};
