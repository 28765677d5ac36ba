#pragma once
// What the UI controller remembers for the run and the screens read and write: the session
// properties (virtual getter and setter pairs, data/Property.h), the session key of the latest
// login, the addresses of the hall and the mini-game servers, the VIP relief gold and the shared
// text buffer. Plain state: nothing here acts on it.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/Property.h"
#include "shell/GameId.h"

class SessionState {
public:
    static constexpr int kTextBufferSize = 100;
    static constexpr size_t kSessionKeySize = 16;

    virtual ~SessionState() = default;

    // A buffer that screens fill with a short formatted text (snprintf, kTextBufferSize) and hand
    // to a label at once.
    char* getTextBuffer() { return textBuffer_; }

    // The session key of the latest login reply (never logged).
    const uint8_t* getSessionKey() const { return sessionKey_; }
    void setSessionKey(const uint8_t* key) { std::memcpy(sessionKey_, key, kSessionKeySize); }

    // The hall's domain name, used on IPv6 networks (OnlineIp holds the numeric address).
    const std::string& getOnlineDomain() const { return onlineDomain_; }
    void setOnlineDomain(const std::string& domain) { onlineDomain_ = domain; }

    // The addresses of the mini-game servers, from the login server's address reply.
    struct GameServerAddress {
        std::string ip;
        std::string domain;
        int port = 0;
    };
    // One per mini-game, by game id (the hall's is OnlineIp); null for any other game.
    GameServerAddress* getMiniGameServer(GAME_ID game) {
        const int at = static_cast<int>(game) - GAME_ID_BLACKJACK;
        return at >= 0 && at < kMiniGameCount ? &miniGameServers_[static_cast<size_t>(at)] : nullptr;
    }

    int getVipReliefGold() const { return vipReliefGold_; }
    void setVipReliefGold(int gold) { vipReliefGold_ = gold; }

    FH_PROPERTY_BY_REF(bool, IsInGameLayer, false)
    FH_PROPERTY_BY_REF(int, GameRoomId, -1)
    FH_PROPERTY_BY_REF(int, GameTableId, -1)
    FH_PROPERTY_BY_REF(int, OnLineId, 0)
    FH_PROPERTY_BY_REF(int, ReLoginActServerTime, 0)
    FH_PROPERTY_BY_REF(int, FlowerPrice, 0)
    FH_PROPERTY_BY_REF(int, EggPrice, 0)
    FH_PROPERTY_BY_REF(std::string, OnlineIp, std::string())
    FH_PROPERTY_BY_REF(int, OnlinePort, 0)
    FH_PROPERTY_BY_REF(bool, IsInNeiWang, false)
    FH_PROPERTY_BY_REF(int, MaxRGMId, 0)
    FH_PROPERTY_BY_REF(bool, IsGotMRDLP, false)
    FH_PROPERTY_BY_REF(bool, IsGotVipMRDLP, false)
    FH_PROPERTY_BY_REF(int, ContLoginDays, 0)
    FH_PROPERTY_BY_REF(bool, IsAppInView, false)
    FH_PROPERTY_BY_REF(int64_t, IsBuying, 0)
    FH_PROPERTY_BY_REF(bool, IsRegisterTipAppear, false)
    FH_PROPERTY_BY_REF(bool, IsGetQzlbAppear, false)
    FH_PROPERTY_BY_REF(bool, IsGetHpylAppear, false)
    FH_PROPERTY_BY_REF(int, PlayerUid, 0)
    FH_PROPERTY_BY_REF(int, UndealLibaoNum, 0)
    FH_PROPERTY_BY_REF(std::string, IsPanelAppear, std::string())
    FH_PROPERTY_BY_REF(std::string, IsLeaveRoomPanelAppear, std::string())
    FH_PROPERTY_BY_REF(bool, IsRecPropMsg, false)
    FH_PROPERTY_BY_REF(bool, IsGoGameByBackpack, false)
    FH_PROPERTY_BY_REF(int64_t, InGameRoomTime, 0)
    FH_PROPERTY_BY_REF(bool, IsLeaveFishGameRoom, false)
    FH_PROPERTY_BY_REF(int, IsLoadGLRes, 0)
    FH_PROPERTY_BY_REF(bool, OnWindowFocusChanged, false)
    FH_PROPERTY_BY_REF(GAME_ID, GameId, GAME_ID_HALL)
    FH_PROPERTY_BY_REF(GAME_ID, ConnectGameId, GAME_ID_HALL)

private:
    uint8_t sessionKey_[kSessionKeySize] = {};
    char textBuffer_[kTextBufferSize] = {};
    std::string onlineDomain_;
    static constexpr int kMiniGameCount = GAME_ID_LAST - GAME_ID_HALL;
    std::array<GameServerAddress, kMiniGameCount> miniGameServers_;
    int vipReliefGold_ = 0;
};
