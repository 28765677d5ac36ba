#pragma once
// What the lobby asks the hall and what it reads back while it is open: the requests of its
// opening (the prize wheel's and the share state, the broadcasts, at once and every 120 s) and one
// ordered table of the replies and pushes that keep its header, its badges and the free-gold
// button up to date. It acts only on messages of the hall session.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/MsgParam.h"

class ChooseRoomLayer;
struct NetCmd_MoneyRefresh;
struct NetCmd_SignInStateReply;
struct Rece_GetShareState;
struct NetCmd_GoodReviewRewardReply;

class LobbyMessages {
public:
    // The ticker keeps at most this many broadcast texts after a reply.
    static constexpr size_t kMaxQueuedBroadcasts = 50;
    // Broadcast kinds the lobby's ticker shows.
    static constexpr uint32_t kFirstShownKind = 1;
    static constexpr uint32_t kLastShownKind = 7;
    // Shares allowed a day when the switch "WXshareCount" is empty, and the rewards left when the
    // server reports no share at all.
    static constexpr int kDefaultShareCount = 5;
    static constexpr int kUnsharedRewards = 20;

    explicit LobbyMessages(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    LobbyMessages(const LobbyMessages&) = delete;
    LobbyMessages& operator=(const LobbyMessages&) = delete;

    // True when the message is consumed.
    bool onMessage(int id, MsgParam& param);

    // A text of "0"/"1" flags (the panels due after login or after a table) with one character
    // cleared; a text too short for it stays as it is.
    static std::string withFlagCleared(std::string flags, size_t index);

    void sendWheelState();
    void sendShareState();
    void sendBroadcastRequest();

private:
    // The reply routes' handlers, handed the record of a reply with status 0.
    void onMoneyRefresh(const NetCmd_MoneyRefresh& money);
    void onSignInState(const NetCmd_SignInStateReply& reply);
    void onShareState(const Rece_GetShareState& state);
    void onGoodReviewReward(const NetCmd_GoodReviewRewardReply& reply);
    bool refusesGoodReview(uint32_t status);
    // The other routes' handlers, each returning whether it consumed the message.
    bool onFriendApplyCount(MsgParam& param);
    bool onFreeGold(MsgParam& param);
    bool onMonthLoginBoxes(MsgParam& param);
    bool onShareReport(MsgParam& param);
    bool onOnlineTimeReward(MsgParam& param);
    bool onVipLoginReward(MsgParam& param);
    bool onBroadcasts(MsgParam& param);
    bool onWheelState(MsgParam& param);
    // The free-gold centre reads the reward states itself while it is open.
    bool freeGoldCentreReads() const;

    ChooseRoomLayer& lobby_;
};
