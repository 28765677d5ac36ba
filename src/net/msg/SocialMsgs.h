#pragma once
// The records of the social side on the hall server: player cards, friends and their gold,
// friend requests, the private messages of the mailbox, the rankings, sharing and gift codes.
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// 42000, a push: the friend requests waiting for an answer.
struct NetCmd_FriendApplyCount {
    static constexpr uint16_t kId = HallMsg::FriendApplyCount;
    uint32_t count = 0;

    template <class V>
    void fields(V& v) {
        v.u32(count);
    }
};

// --- the player card (44014 reply, 44020) -------------------------------------------------------

// 44014's reply: one player's public details.
struct NetCmd_GetPlayerInfoReply {
    static constexpr uint16_t kId = HallMsg::GetPlayerInfo;
    static constexpr size_t kSignatureBytes = 199;
    uint32_t userId = 0;
    std::string nickName;
    int8_t sex = 0;
    std::string city; // the city table's id as decimal text
    int8_t userType = 0;
    uint32_t birthday = 0; // yyyymmdd, 0 when not set
    uint32_t gold = 0;
    uint32_t flowers = 0;
    uint32_t eggs = 0;
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    int8_t hasHeadPicture = 0;
    int8_t isMyFriend = 0;
    uint32_t charm = 0;
    uint32_t badges = 0; // six decimal digits, one per badge
    std::string signature;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.text(nickName, 32);
        v.i8(sex);
        v.text(city, 32);
        v.i8(userType);
        v.u32(birthday);
        v.u32(gold);
        v.skip(4);
        v.u32(flowers);
        v.u32(eggs);
        v.u16(levelRatio);
        v.u16(level);
        v.i8(hasHeadPicture);
        v.i8(isMyFriend);
        v.u32(charm);
        v.u32(badges);
        v.skip(4);
        v.text16(signature, kSignatureBytes);
    }
};

// 19 bytes: ends the friendship with that player. The reply is a status.
struct NetCmd_DeleteFriend {
    static constexpr uint16_t kId = HallMsg::DeleteFriend;
    uint32_t userId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.skip(1);
    }
};

// --- the composers (44018, 44047) ---------------------------------------------------------------

// A friend request with its note. The reply is a status.
struct NetCmd_FriendApply {
    static constexpr uint16_t kId = HallMsg::FriendApply;
    uint32_t userId = 0;
    std::string note;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.text16(note, 0xFFFF);
    }
};

// A private message with an optional gift (item 0 and count 0 without). The reply is a status.
struct NetCmd_PrivateMessage {
    static constexpr uint16_t kId = HallMsg::PrivateMessage;
    uint32_t toUserId = 0;
    std::string fromName;
    uint8_t hasHeadPicture = 0;
    uint8_t sexCode = 0;
    uint16_t itemId = 0;
    uint32_t count = 0;
    std::string text;

    template <class V>
    void fields(V& v) {
        v.u32(toUserId);
        v.text(fromName, 32);
        v.u8(hasHeadPicture);
        v.u8(sexCode);
        v.u16(itemId);
        v.u32(count);
        v.skip(12);
        v.text16(text, 0xFFFF);
    }
};

// --- the mailbox (44120, 44035, 44036, 44048) and the message view (44034, 44121) ----------------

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

// One private message; sender 50000 is the system.
struct FriendPrivateMessage {
    static constexpr uint32_t kSystemSender = 50000;
    static constexpr size_t kTextBytes = 1023;
    uint32_t id = 0;
    uint16_t itemIds[3] = {};
    uint32_t counts[3] = {};
    uint32_t charm = 0;      // what the addressee gains with the attachment
    uint8_t attachState = 0; // 1 not yet claimed, 2 claimed
    uint32_t sendTime = 0;
    uint32_t senderId = 0;
    std::string senderName;
    uint8_t senderHasHeadPicture = 0;
    uint8_t senderSexCode = 0;
    uint8_t status = 0; // 1 unread, 2 read
    std::string text;

    bool hasUnclaimedAttachment() const { return itemIds[0] != 0 && attachState != 2; }

    template <class V>
    void fields(V& v) {
        v.u32(id);
        for (uint16_t& item : itemIds) v.u16(item);
        for (uint32_t& n : counts) v.u32(n);
        v.u32(charm);
        v.u8(attachState);
        v.skip(7);
        v.u32(sendTime);
        v.u32(senderId);
        v.text(senderName, 32);
        v.u8(senderHasHeadPicture);
        v.u8(senderSexCode);
        v.u8(status);
        v.text16(text, kTextBytes);
    }
};

// 44120's reply: the total and the records of this batch.
struct NetCmd_PrivateMessagesReply {
    static constexpr uint16_t kId = HallMsg::PrivateMessages;
    int32_t total = 0;
    std::vector<FriendPrivateMessage> messages;

    template <class V>
    void fields(V& v) {
        v.i32(total);
        v.listI8(messages);
    }
};

// 14 bytes each: every held message read; every read message without a claim waiting deleted.
struct NetCmd_PrivateMessagesAllRead : wire::Empty {
    static constexpr uint16_t kId = HallMsg::PrivateMessagesAllRead;
};
struct NetCmd_PrivateMessagesDeleteRead : wire::Empty {
    static constexpr uint16_t kId = HallMsg::PrivateMessagesDeleteRead;
};

// 44048: one message read; the reply names it again.
struct NetCmd_PrivateMessageRead {
    static constexpr uint16_t kId = HallMsg::PrivateMessageRead;
    uint32_t messageId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(messageId);
    }
};

// 44034: one message deleted; any reply body means done.
struct NetCmd_DeletePrivateMessage {
    static constexpr uint16_t kId = HallMsg::DeletePrivateMessage;
    uint32_t messageId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(messageId);
    }
};

// 44121: the attachment of one message claimed.
struct NetCmd_ClaimAttachment {
    static constexpr uint16_t kId = HallMsg::ClaimAttachment;
    uint32_t messageId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(messageId);
    }
};

// Its reply: what the claim brought.
struct NetCmd_ClaimAttachmentReply {
    static constexpr uint16_t kId = HallMsg::ClaimAttachment;
    uint16_t itemIds[3] = {};
    uint32_t counts[3] = {};
    uint32_t charm = 0;

    template <class V>
    void fields(V& v) {
        for (uint16_t& item : itemIds) v.u16(item);
        for (uint32_t& n : counts) v.u32(n);
        v.u32(charm);
    }
};

// --- the friends window (44075 reply, 44021, 44091, 44019) ---------------------------------------

// One friend of the friend list (63 bytes of each record).
struct FriendItem {
    uint32_t recordId = 0;
    uint32_t userId = 0;
    std::string nickName;
    uint8_t sexCode = 0;
    uint8_t level = 0;
    uint8_t hasHeadPicture = 0;
    uint32_t charm = 0;
    uint32_t gold = 0;
    uint32_t waitingGold = 0; // gold this friend sent that waits to be collected
    uint8_t giftsToday = 0;   // 11 once the daily limit is reached
    uint8_t askFlags = 0;     // bit value 2: this friend asked me; any other bit: I may ask
    uint8_t badges[6] = {};   // "dj_ygb", "dj_hzz", "dj_hjx", "info_haixing", "dj_lmy", "dj_qcsh"

    template <class V>
    void fields(V& v) {
        v.u32(recordId);
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(level);
        v.u8(hasHeadPicture);
        v.u32(charm);
        v.u32(gold);
        v.u32(waitingGold);
        v.u8(giftsToday);
        v.u8(askFlags);
        v.bytes(badges);
    }
};

// 44075's reply: the total and the records of this batch, each at least a FriendItem.
struct NetCmd_FriendListReply {
    static constexpr uint16_t kId = HallMsg::FriendList;
    uint32_t total = 0;
    std::vector<FriendItem> friends;

    template <class V>
    void fields(V& v) {
        v.u32(total);
        v.stridedList8(friends);
    }
};

// 44021: the friend requests after those already held.
struct NetCmd_FriendApplyList {
    static constexpr uint16_t kId = HallMsg::FriendApplyList;
    uint32_t lowestHeld = 0;
    uint32_t highestHeld = 0;

    template <class V>
    void fields(V& v) {
        v.u32(lowestHeld);
        v.u32(highestHeld);
    }
};

// One friend request: its head and its note.
struct FriendApplyItem {
    static constexpr size_t kNoteBytes = 299;
    uint32_t recordId = 0;
    uint32_t userId = 0;
    std::string nickName;
    uint8_t sexCode = 0;
    uint8_t hasHeadPicture = 0;
    std::string note;

    template <class V>
    void fields(V& v) {
        v.u32(recordId);
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(hasHeadPicture);
        v.skip(4);
        v.text16(note, kNoteBytes);
    }
};

struct NetCmd_FriendApplyListReply {
    static constexpr uint16_t kId = HallMsg::FriendApplyList;
    uint32_t pending = 0;
    std::vector<FriendApplyItem> applies;

    template <class V>
    void fields(V& v) {
        v.u32(pending);
        v.listI8(applies);
    }
};

// 16 bytes: the players fishing now, by sex (0 all, 1 boys, 2 girls) and city (1 same city).
struct NetCmd_OnlinePlayers {
    static constexpr uint16_t kId = HallMsg::OnlinePlayers;
    uint8_t sex = 0;
    uint8_t city = 0;

    template <class V>
    void fields(V& v) {
        v.u8(sex);
        v.u8(city);
    }
};

struct OnlinePlayerInfo {
    uint32_t userId = 0;
    std::string nickName;
    uint8_t sex = 0;
    uint8_t level = 0;
    uint8_t hasHeadPicture = 0;
    uint8_t userType = 0;
    uint32_t gold = 0;
    uint32_t charm = 0;
    uint32_t sameCity = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sex);
        v.u8(level);
        v.u8(hasHeadPicture);
        v.u8(userType);
        v.u32(gold);
        v.u32(charm);
        v.u32(sameCity);
    }
};

struct NetCmd_OnlinePlayersReply {
    static constexpr uint16_t kId = HallMsg::OnlinePlayers;
    std::vector<OnlinePlayerInfo> players;

    template <class V>
    void fields(V& v) {
        v.list8(players);
    }
};

// 19 bytes: agrees to (1) or refuses (0) one friend request; the reply names the applicant.
struct NetCmd_AnswerFriendApply {
    static constexpr uint16_t kId = HallMsg::AnswerFriendApply;
    uint32_t userId = 0;
    uint8_t agree = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.u8(agree);
    }
};
struct NetCmd_AnswerFriendApplyReply {
    static constexpr uint16_t kId = HallMsg::AnswerFriendApply;
    uint32_t userId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
    }
};

// --- a friend row's gold (44026, 44025, 44076) --------------------------------------------------

// 18 bytes each: the friend's user id.
struct NetCmd_GiveFriendGold {
    static constexpr uint16_t kId = HallMsg::GiveFriendGold;
    uint32_t friendId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(friendId);
    }
};
struct NetCmd_CollectFriendGold {
    static constexpr uint16_t kId = HallMsg::CollectFriendGold;
    uint32_t friendId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(friendId);
    }
};
struct NetCmd_AskFriendGold {
    static constexpr uint16_t kId = HallMsg::AskFriendGold;
    uint32_t friendId = 0;

    template <class V>
    void fields(V& v) {
        v.u32(friendId);
    }
};

// The reply body of a collect, and of an ask that brought gold at once.
struct NetCmd_FriendGoldReply {
    static constexpr uint16_t kId = HallMsg::CollectFriendGold;
    uint32_t received = 0;
    uint32_t newGold = 0;

    template <class V>
    void fields(V& v) {
        v.u32(received);
        v.u32(newGold);
    }
};

// --- the rankings (44087, 44088, 44089) ---------------------------------------------------------

// 16 bytes: one list, by day (1 today, 2 yesterday) and tab (1..5).
struct NetCmd_RankList {
    static constexpr uint16_t kId = HallMsg::RankList;
    uint8_t day = 1;
    uint8_t tab = 1;

    template <class V>
    void fields(V& v) {
        v.u8(day);
        v.u8(tab);
    }
};

// One ranked player, 48 bytes; also the row of the own entry.
struct PlayerItemInfo {
    uint32_t userId = 0;
    std::string nickName; // a name that fills all 32 bytes has no terminator
    uint8_t sexCode = 0;  // the combined sex and VIP code
    uint8_t hasHeadPicture = 0;
    uint32_t value = 0; // the number of the tab's value column
    uint8_t tab = 0;
    uint8_t state = 0; // the row's right end (RankGoldsCell::Status)
    uint32_t votes = 0;

    template <class V>
    void fields(V& v) {
        v.u32(userId);
        v.text(nickName, 32);
        v.u8(sexCode);
        v.u8(hasHeadPicture);
        v.u32(value);
        v.u8(tab);
        v.u8(state);
        v.u32(votes);
    }
};

// 44087's reply: the own place in the list, then the ranked rows, rank 1 first.
struct NetCmd_RankListReply {
    static constexpr uint16_t kId = HallMsg::RankList;
    uint8_t day = 0;
    uint8_t tab = 0;
    uint32_t ownRank = 0; // 0: not ranked
    uint8_t ownState = 0;
    uint32_t ownValue = 0;
    uint8_t votesLeft = 0; // of this tab; today's lists only
    uint32_t votesReceived = 0;
    std::vector<PlayerItemInfo> rows;

    template <class V>
    void fields(V& v) {
        v.u8(day);
        v.u8(tab);
        v.u32(ownRank);
        v.u8(ownState);
        v.u32(ownValue);
        v.u8(votesLeft);
        v.u32(votesReceived);
        v.list32(rows);
    }
};

// 23 bytes: a vote for the player of a row, with the row's votes as the panel holds them. No
// reply is read.
struct NetCmd_RankVote {
    static constexpr uint16_t kId = HallMsg::RankVote;
    uint8_t tab = 0;
    uint32_t userId = 0;
    uint32_t votes = 0;

    template <class V>
    void fields(V& v) {
        v.u8(tab);
        v.u32(userId);
        v.u32(votes);
    }
};

// 15 bytes: yesterday's prize of a tab.
struct NetCmd_RankPrize {
    static constexpr uint16_t kId = HallMsg::RankPrize;
    uint8_t tab = 0;

    template <class V>
    void fields(V& v) {
        v.u8(tab);
    }
};
struct NetCmd_RankPrizeReply {
    static constexpr uint16_t kId = HallMsg::RankPrize;
    uint32_t gold = 0;
    uint32_t goldAfter = 0;

    template <class V>
    void fields(V& v) {
        v.u32(gold);
        v.u32(goldAfter);
    }
};

// --- sharing and gift codes (44110, 44113, 44123) -----------------------------------------------

// 15 bytes each: the number of the share link; the share reward.
struct NetCmd_GetShareLink {
    static constexpr uint16_t kId = HallMsg::GetShareLink;
    uint8_t one = 1;

    template <class V>
    void fields(V& v) {
        v.u8(one);
    }
};
struct NetCmd_GetShareLinkReply {
    static constexpr uint16_t kId = HallMsg::GetShareLink;
    uint32_t number = 0; // appended to the share link

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u32(number);
    }
};

struct NetCmd_ClaimShareReward {
    static constexpr uint16_t kId = HallMsg::ClaimShareReward;
    uint8_t one = 1;

    template <class V>
    void fields(V& v) {
        v.u8(one);
    }
};
struct NetCmd_ClaimShareRewardReply {
    static constexpr uint16_t kId = HallMsg::ClaimShareReward;
    uint32_t counter2 = 0; // the share state's second counter after the claim
    uint32_t gold = 0;     // paid out

    template <class V>
    void fields(V& v) {
        v.skip(1);
        v.u32(counter2);
        v.u32(gold);
    }
};

// 24 bytes: a gift code, its first 10 bytes zero-padded.
struct NetCmd_RedeemGiftCode {
    static constexpr uint16_t kId = HallMsg::RedeemGiftCode;
    static constexpr size_t kCodeBytes = 10;
    std::string code;

    template <class V>
    void fields(V& v) {
        v.text(code, kCodeBytes);
    }
};

struct GiftCodeItem {
    uint32_t itemId = 0;
    uint32_t count = 0;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.u32(count);
    }
};
// Its reply: the items the code brought. A count past the body keeps the whole records there.
struct NetCmd_RedeemGiftCodeReply {
    static constexpr uint16_t kId = HallMsg::RedeemGiftCode;
    std::vector<GiftCodeItem> items;

    template <class V>
    void fields(V& v) {
        v.list32(items, wire::NoFields(), wire::ListMode::KeepWhole);
    }
};

namespace wire {
using SocialRecords =
    Records<NetCmd_FriendApplyCount, NetCmd_GetPlayerInfoReply, NetCmd_DeleteFriend, NetCmd_FriendApply,
            NetCmd_PrivateMessage, NetCmd_PrivateMessages, NetCmd_PrivateMessagesReply, NetCmd_PrivateMessagesAllRead,
            NetCmd_PrivateMessagesDeleteRead, NetCmd_PrivateMessageRead, NetCmd_DeletePrivateMessage,
            NetCmd_ClaimAttachment, NetCmd_ClaimAttachmentReply, NetCmd_FriendListReply, NetCmd_FriendApplyList,
            NetCmd_FriendApplyListReply, NetCmd_OnlinePlayers, NetCmd_OnlinePlayersReply, NetCmd_AnswerFriendApply,
            NetCmd_AnswerFriendApplyReply, NetCmd_GiveFriendGold, NetCmd_CollectFriendGold, NetCmd_AskFriendGold,
            NetCmd_FriendGoldReply, FriendPrivateMessage, FriendItem, FriendApplyItem, OnlinePlayerInfo,
            NetCmd_RankList, PlayerItemInfo, NetCmd_RankListReply, NetCmd_RankVote, NetCmd_RankPrize,
            NetCmd_RankPrizeReply, NetCmd_GetShareLink, NetCmd_GetShareLinkReply, NetCmd_ClaimShareReward,
            NetCmd_ClaimShareRewardReply, NetCmd_RedeemGiftCode, GiftCodeItem, NetCmd_RedeemGiftCodeReply>;
} // namespace wire
