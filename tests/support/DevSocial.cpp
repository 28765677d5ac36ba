// The social side of the hall: player cards (44014: the player, the friends and the ranked
// players), friends (44075) and their gold (44026 give, 44025 collect, 44076 ask), friend requests
// (44018, 44021, 44019), deletions (44020), private messages (44047) and the mailbox (44120 paged by
// the ids held, 44048 read, 44035, 44036, 44034 delete, 44121 claim); the rankings (44087 twelve
// ranked players a list, 44088 votes while the tab has some left, 44089 yesterday's prize once),
// the share link and reward (44110, 44113), gift codes (44123: "FISH2026" gives 5000 gold and 20
// tickets, "USED" was taken, the player's own id is refused, anything else is unknown) and the
// review reward (44071, once).
#include "support/DevScript.h"

#include "net/msg/RewardMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/SocialMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

namespace {

using dev::readRequest;
using dev::statusOnly;

// The first gift of the day to a friend; giveGold adds 500 for each gift already given.
constexpr uint32_t kDevGiftGold = 10000;

// Derives a friend's figures from the record number, so each friend differs but stays the same
// from run to run. Record 1 gets level 4, charm 41 and 20100 gold; the level wraps with record %
// 20 and stays within 3 to 22. Only the waiting gold is chosen by the caller.
FriendItem devFriend(uint32_t record, uint32_t id, const char* name, uint8_t sex, uint32_t waiting) {
    FriendItem f;
    f.recordId = record;
    f.userId = id;
    f.nickName = name;
    f.sexCode = sex;
    f.level = static_cast<uint8_t>(3 + record % 20);
    f.charm = 40 + record;
    f.gold = 20000 + record * 100;
    f.waitingGold = waiting;
    f.askFlags = 1;
    f.badges[5] = 1;
    return f;
}

// The records after those held (both ids 0: from the start), at most ten.
template <class Rec, class IdOf>
std::vector<Rec> pageAfter(const std::vector<Rec>& all, uint32_t highestHeld, IdOf idOf) {
    // The list is walked in its own order and isn't sorted, so ids must rise along it: a smaller
    // id placed behind a larger one would be skipped once the larger one is held.
    std::vector<Rec> out;
    for (const Rec& rec : all) {
        // Zero means nothing is held yet, so ids should start above it. With ids 1 to 25, holding
        // 0 gives 1 to 10, holding 10 gives 11 to 20, holding 20 gives 21 to 25, and holding 25
        // gives an empty page.
        if (highestHeld != 0 && idOf(rec) <= highestHeld) continue;
        out.push_back(rec);
        if (out.size() == 10) break;
    }
    return out;
}

// Searches by user id, not by record id, and returns null for someone who isn't a friend. The
// pointer leads into the player's own list, so changes through it last; deleting a friend can
// leave it dangling.
FriendItem* friendOf(DevPlayer& p, uint32_t id) {
    for (FriendItem& f : p.friends) {
        if (f.userId == id) return &f;
    }
    return nullptr;
}

// Like friendOf, but for the mailbox: null if no mail has the id, otherwise a pointer that is good
// until mails are erased or added.
FriendPrivateMessage* mailOf(DevPlayer& p, uint32_t id) {
    for (FriendPrivateMessage& m : p.mails) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

// Pages by record id, with the request's second value as the highest one held. The total counts
// the whole list and not the page, so the client can tell whether more is to come.
DevServers::Outcome friendList(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_FriendList>(r);
    NetCmd_FriendListReply reply;
    reply.total = static_cast<uint32_t>(s.player().friends.size());
    reply.friends = pageAfter(s.player().friends, request.second, [](const FriendItem& f) { return f.recordId; });
    return {wire::frameOf(reply, r.userId),
            "44075 " + std::to_string(reply.friends.size()) + " friends after " + std::to_string(request.second)};
}

// Looks for the id in three places in turn: the player, the friends, then the fixed range of
// ranked players. The first match fills the card, and fields that a branch doesn't set keep the
// reply's defaults. An id found nowhere is answered with status 5005.
DevServers::Outcome playerInfo(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_GetPlayerInfo>(r);
    DevPlayer& p = s.player();
    NetCmd_GetPlayerInfoReply reply;
    if (request.playerId == p.userId) {
        reply.userId = p.userId;
        reply.nickName = p.nickName;
        reply.sex = 1;
        reply.gold = p.gold;
        reply.birthday = p.birthday;
        reply.signature = p.signature;
    } else if (const FriendItem* f = friendOf(p, request.playerId)) {
        reply.userId = f->userId;
        reply.nickName = f->nickName;
        // Only the last decimal digit of the stored code goes on the card, so a code of 2 stays 2
        // and one of 12 would also give 2.
        reply.sex = static_cast<int8_t>(f->sexCode % 10);
        reply.userType = 2;
        reply.gold = f->gold;
        reply.birthday = 19950612;
        reply.level = f->level;
        reply.charm = f->charm;
        reply.isMyFriend = 1;
        reply.badges = 101001;
        reply.signature = "每天都来捕鱼";
    } else if (request.playerId >= 30001 && request.playerId <= 30012) {
        // A player of the rankings.
        reply.userId = request.playerId;
        // The number in the name is the place in the ranking: id 30001 gets 1, id 30012 gets 12.
        reply.nickName = "排行" + std::to_string(request.playerId - 30000);
        reply.sex = static_cast<int8_t>(1 + request.playerId % 2);
        // The same formula as the row values in rankList, so a card agrees with the list: 900000
        // for 30001 down to 350000 for 30012. The range tested above matches kRankedPlayers and
        // has to change along with it.
        reply.gold = 900000 - 50000 * (request.playerId - 30001);
        reply.level = 20;
        reply.signature = "今天也要上榜";
    } else {
        return statusOnly(HallMsg::GetPlayerInfo, r, 5005, "44014 no player " + std::to_string(request.playerId));
    }
    return {wire::frameOf(reply, r.userId), "44014 card of " + std::to_string(reply.userId)};
}

// Counts a gift to a friend. The amount appears only in the note; no balance changes, neither the
// player's nor the friend's.
DevServers::Outcome giveGold(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_GiveFriendGold>(r);
    FriendItem* f = friendOf(s.player(), request.friendId);
    if (!f) return statusOnly(HallMsg::GiveFriendGold, r, 9117, "44026 not a friend: 9117");
    // The counter is tested before it is raised, so values 0 to 10 pass: eleven gifts go through
    // and the twelfth is refused.
    if (f->giftsToday > 10) return statusOnly(HallMsg::GiveFriendGold, r, 9121, "44026 daily limit: 9121");
    // Uses the count before this gift: the first gives 10000, the second 10500, the eleventh
    // 15000.
    const uint32_t gold = kDevGiftGold + 500u * f->giftsToday;
    ++f->giftsToday;
    return statusOnly(HallMsg::GiveFriendGold, r, 0,
                      "44026 gave " + std::to_string(gold) + " gold to " + std::to_string(f->userId));
}

// Moves a friend's waiting gold to the player. Someone who isn't a friend and a friend with
// nothing waiting get the same status, 9123.
DevServers::Outcome collectGold(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_CollectFriendGold>(r);
    DevPlayer& p = s.player();
    FriendItem* f = friendOf(p, request.friendId);
    if (!f || f->waitingGold == 0) return statusOnly(HallMsg::CollectFriendGold, r, 9123, "44025 nothing waits: 9123");
    NetCmd_FriendGoldReply reply;
    // The amount is copied into the reply before waitingGold is cleared, and the new balance is
    // read after the addition. Clearing it makes a second collection fail with 9123.
    reply.received = f->waitingGold;
    p.gold += f->waitingGold;
    reply.newGold = p.gold;
    f->waitingGold = 0;
    return {wire::frameOf(HallMsg::CollectFriendGold, reply, r.userId),
            "44025 collected " + std::to_string(reply.received)};
}

// Only checks that the person is a friend; the request itself isn't remembered.
DevServers::Outcome askGold(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_AskFriendGold>(r);
    if (!friendOf(s.player(), request.friendId))
        return statusOnly(HallMsg::AskFriendGold, r, 9117, "44076 not a friend");
    return statusOnly(HallMsg::AskFriendGold, r, 0, "44076 asked " + std::to_string(request.friendId));
}

// The reverse of the check in askGold: here an existing friend is the refused case. A request to
// anyone else succeeds but leaves the friend list as it is.
DevServers::Outcome friendApply(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_FriendApply>(r);
    if (friendOf(s.player(), request.userId)) return statusOnly(HallMsg::FriendApply, r, 9112, "44018 already friends");
    return statusOnly(HallMsg::FriendApply, r, 0, "44018 request to " + std::to_string(request.userId));
}

// The reply keeps its default contents, so the list is the same whatever friendApply was sent
// before.
DevServers::Outcome applyList(DevServers&, const Received& r) {
    NetCmd_FriendApplyListReply reply;
    return {wire::frameOf(reply, r.userId), "44021 no friend requests"};
}

// Sends the user id back as the reply. The answer doesn't change the friend list.
DevServers::Outcome answerApply(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_AnswerFriendApply>(r);
    return {wire::frameOf(NetCmd_AnswerFriendApplyReply{request.userId}, r.userId),
            "44019 answered " + std::to_string(request.userId)};
}

// Removes the friend from the player's list, so later friend lists, cards and gold requests treat
// the id as a stranger. Deleting the same id again gives 9117.
DevServers::Outcome deleteFriend(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_DeleteFriend>(r);
    auto& friends = s.player().friends;
    const auto it = std::find_if(friends.begin(), friends.end(),
                                 [&](const FriendItem& f) { return f.userId == request.userId; });
    if (it == friends.end()) return statusOnly(HallMsg::DeleteFriend, r, 9117, "44020 not a friend: 9117");
    friends.erase(it);
    return statusOnly(HallMsg::DeleteFriend, r, 0, "44020 deleted " + std::to_string(request.userId));
}

// Acknowledges the message without storing it; the mailbox holds only what was put in the player's
// mails.
DevServers::Outcome privateMessage(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_PrivateMessage>(r);
    return statusOnly(HallMsg::PrivateMessage, r, 0, "44047 message to " + std::to_string(request.toUserId));
}

// Marks one mail as read and returns the request itself as the reply. An unknown id changes
// nothing and gets the same reply.
DevServers::Outcome messageRead(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_PrivateMessageRead>(r);
    FriendPrivateMessage* m = mailOf(s.player(), request.messageId);
    // Status 2 is what deleteRead looks for; the mails from devMails start at 1.
    if (m) m->status = 2;
    return {wire::frameOf(request, r.userId), "44048 read " + std::to_string(request.messageId)};
}

// Sets the same status as messageRead on every mail, so a deleteRead after it keeps only mails
// with an unclaimed attachment.
DevServers::Outcome allRead(DevServers& s, const Received& r) {
    for (FriendPrivateMessage& m : s.player().mails) m.status = 2;
    return statusOnly(HallMsg::PrivateMessagesAllRead, r, 0, "44035 all read");
}

DevServers::Outcome deleteRead(DevServers& s, const Received& r) {
    auto& mails = s.player().mails;
    mails.erase(std::remove_if(mails.begin(), mails.end(),
                               [](const FriendPrivateMessage& m) {
                                   // Being read isn't enough: a mail whose attachment is still
                                   // unclaimed stays, so that clearing the mailbox doesn't lose
                                   // its items.
                                   return m.status == 2 && !m.hasUnclaimedAttachment();
                               }),
                mails.end());
    return statusOnly(HallMsg::PrivateMessagesDeleteRead, r, 0, "44036 read mail deleted");
}

// Deletes the named mail whatever its state, even with an unclaimed attachment, unlike deleteRead.
// An unknown id leaves the mailbox as it was, and the reply is the request sent back either way.
DevServers::Outcome deleteMessage(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_DeletePrivateMessage>(r);
    auto& mails = s.player().mails;
    mails.erase(std::remove_if(mails.begin(), mails.end(),
                               [&](const FriendPrivateMessage& m) { return m.id == request.messageId; }),
                mails.end());
    return {wire::frameOf(request, r.userId), "44034 deleted " + std::to_string(request.messageId)};
}

// Hands out a mail's attachment once. The items, counts and charm are reported in the reply but
// not added to the backpack or to the player.
DevServers::Outcome claim(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_ClaimAttachment>(r);
    DevPlayer& p = s.player();
    FriendPrivateMessage* m = mailOf(p, request.messageId);
    // The first slot decides whether there is an attachment, so items have to be filled in from
    // slot 0. A missing mail gets the same status, and the null test must come first because the
    // second test reads the mail.
    if (!m || m->itemIds[0] == 0) return statusOnly(HallMsg::ClaimAttachment, r, 9136, "44121 no attachment: 9136");
    // State 2 means claimed and is set just below, so a second claim of the same mail ends here
    // with 9137.
    if (m->attachState == 2) return statusOnly(HallMsg::ClaimAttachment, r, 9137, "44121 claimed before: 9137");
    m->attachState = 2;
    NetCmd_ClaimAttachmentReply reply;
    for (int i = 0; i < 3; ++i) {
        reply.itemIds[i] = m->itemIds[i];
        reply.counts[i] = m->counts[i];
    }
    reply.charm = m->charm;
    return {wire::frameOf(reply, r.userId),
            "44121 claimed " + std::to_string(request.messageId) + ": +" + std::to_string(reply.charm) + " charm"};
}

// --- rankings, sharing, gift codes, the review reward -------------------------------------------

constexpr uint32_t kRankedPlayers = 12;
constexpr uint32_t kRankPrizeGold = 5000;
// Paid for each unit waiting in shareCounters[2], not for each claim.
constexpr uint32_t kSharePrizeGold = 1000;
constexpr uint32_t kReviewGold = 8000;
const char* const kDevGiftCode = "FISH2026";
const char* const kUsedGiftCode = "USED";

// Returns the votes cast for a player, adding an entry at zero when there is none. The reference
// leads into rankVotes and should be used at once, as a later call may append. Votes are kept by
// user id alone, so a vote shows in every tab of today's lists.
uint32_t& votesOf(DevPlayer& p, uint32_t userId) {
    for (auto& [id, votes] : p.rankVotes) {
        if (id == userId) return votes;
    }
    p.rankVotes.emplace_back(userId, 0);
    return p.rankVotes.back().second;
}

// Twelve players 30001.. by falling value; today they can be voted for, yesterday not. The
// player stands fifth; yesterday's first tab has its prize ready until it is claimed.
DevServers::Outcome rankList(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_RankList>(r);
    // Day 1 is today and day 2 yesterday. The limit on the tab also protects the lookup of
    // rankVotesLeft below, where tabs 1 to 5 become indexes 0 to 4.
    if (request.day < 1 || request.day > 2 || request.tab < 1 || request.tab > 5)
        return statusOnly(HallMsg::RankList, r, 1, "44087 no such list");
    DevPlayer& p = s.player();
    const bool today = request.day == 1;
    NetCmd_RankListReply reply;
    reply.day = request.day;
    reply.tab = request.tab;
    reply.ownRank = 5;
    reply.ownValue = p.gold;
    reply.votesLeft = today ? p.rankVotesLeft[request.tab - 1] : 0;
    // State 2 announces a prize that can be claimed: only for yesterday, only in tab 1, and only
    // until rankPrize sets the flag. Every other list has state 0.
    reply.ownState = today ? 0 : (request.tab == 1 && !p.rankPrizeTaken[0] ? 2 : 0);
    reply.votesReceived = 7;
    static const char* const kNames[] = {"深海王者", "金枪鱼", "浪里白条", "珊瑚礁", "海风",   "渔夫老王",
                                         "小鲸鱼",   "大白鲨", "海星星",   "章鱼哥", "老船长", "蓝鲸"};
    // kNames needs at least kRankedPlayers entries, since the row number indexes it directly.
    for (uint32_t i = 0; i < kRankedPlayers; ++i) {
        PlayerItemInfo row;
        row.userId = 30001 + i;
        row.nickName = kNames[i];
        // Every third row gets a larger code, the others 1 or 2. Rows 0, 3, 6 and 9 give 11, 20,
        // 29 and 38; row 1 gives 2 and row 2 gives 1.
        row.sexCode = static_cast<uint8_t>(i % 3 == 0 ? 3 * (i % 12 + 1) + 7 + 1 : 1 + i % 2);
        row.value = 900000 - 50000 * i;
        row.tab = request.tab;
        row.state = today ? 5 : 0;
        // A fixed base falls from 20 in the first row to 9 in the last, and today the votes from
        // rankVote come on top. After two votes for 30003 its row shows 18 + 2 = 20, while
        // yesterday's row stays at 18.
        row.votes = 20 - i + (today ? votesOf(p, row.userId) : 0);
        reply.rows.push_back(row);
    }
    return {wire::frameOf(reply, r.userId), "44087 day " + std::to_string(request.day) + " tab " +
                                                std::to_string(request.tab) + ", " + std::to_string(reply.votesLeft) +
                                                " votes left"};
}

// Sends no reply frame in either case; the outcome carries a note only. A client sees the effect
// when it next asks for today's list, through the row's votes and the votes left.
DevServers::Outcome rankVote(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_RankVote>(r);
    DevPlayer& p = s.player();
    // The range is tested before the array is read, so a tab outside 1 to 5 never becomes an
    // index. The zero test keeps the counter from being lowered past zero.
    if (request.tab < 1 || request.tab > 5 || p.rankVotesLeft[request.tab - 1] == 0)
        return {{}, "44088 no vote left, not counted"};
    --p.rankVotesLeft[request.tab - 1];
    ++votesOf(p, request.userId);
    return {{},
            "44088 vote for " + std::to_string(request.userId) + ", " +
                std::to_string(p.rankVotesLeft[request.tab - 1]) + " left"};
}

// Pays the prize that rankList announces with state 2. Flag 0 belongs to tab 1, the only tab with
// a prize, and setting it both refuses a second claim and clears the state in the list.
DevServers::Outcome rankPrize(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_RankPrize>(r);
    DevPlayer& p = s.player();
    if (request.tab != 1 || p.rankPrizeTaken[0]) return statusOnly(HallMsg::RankPrize, r, 1, "44089 no prize");
    p.rankPrizeTaken[0] = true;
    p.gold += kRankPrizeGold;
    // Built after the gold is added, so its second value is the new balance.
    return {wire::frameOf(NetCmd_RankPrizeReply{kRankPrizeGold, p.gold}, r.userId),
            "44089 prize " + std::to_string(kRankPrizeGold)};
}

// The link number is the id of the user who asked, taken from the received message.
DevServers::Outcome shareLink(DevServers&, const Received& r) {
    NetCmd_GetShareLinkReply reply;
    reply.number = r.userId;
    return {wire::frameOf(reply, r.userId), "44110 share link number " + std::to_string(reply.number)};
}

// Pays for all waiting shares at once and moves them from shareCounters[2] to shareCounters[1].
// With 4 in the first and 3 waiting, the reply has 3000 gold and a counter of 7, and nothing is
// left waiting.
DevServers::Outcome claimShare(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    if (p.shareCounters[2] == 0) return statusOnly(HallMsg::ClaimShareReward, r, 9173, "44113 nothing to claim: 9173");
    NetCmd_ClaimShareRewardReply reply;
    // The reward must be worked out before the waiting counter is cleared below.
    reply.gold = p.shareCounters[2] * kSharePrizeGold;
    p.shareCounters[1] += p.shareCounters[2];
    p.shareCounters[2] = 0;
    reply.counter2 = p.shareCounters[1];
    p.gold += reply.gold;
    return {wire::frameOf(reply, r.userId), "44113 share reward " + std::to_string(reply.gold)};
}

// The checks run from the special codes to the general one, as the last comparison would otherwise
// answer the taken code and the player's own id as unknown. Comparisons are exact, including upper
// and lower case.
DevServers::Outcome redeemCode(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_RedeemGiftCode>(r);
    DevPlayer& p = s.player();
    if (request.code == kUsedGiftCode) return statusOnly(HallMsg::RedeemGiftCode, r, 9134, "44123 kind taken: 9134");
    if (request.code == std::to_string(p.userId)) return statusOnly(HallMsg::RedeemGiftCode, r, 9150, "44123 own code");
    if (request.code != kDevGiftCode) return statusOnly(HallMsg::RedeemGiftCode, r, 9129, "44123 unknown code");
    NetCmd_RedeemGiftCodeReply reply;
    // Pairs of item id and count: 102 stands for the 5000 gold, 101 for the 20 tickets. Only the
    // gold is also added to the player here, and no use of the code is recorded, so it can be
    // redeemed again.
    reply.items = {{102, 5000}, {101, 20}};
    p.gold += 5000;
    return {wire::frameOf(reply, r.userId), "44123 code " + request.code + ": 5000 gold, 20 tickets"};
}

// The flag is set along with the payment, so the next request gets 9132. goldAfter is read after
// the addition and is the new balance.
DevServers::Outcome reviewReward(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    if (p.reviewRewardTaken) return statusOnly(HallMsg::GoodReviewReward, r, 9132, "44071 taken before: 9132");
    p.reviewRewardTaken = true;
    p.gold += kReviewGold;
    NetCmd_GoodReviewRewardReply reply;
    reply.goldWon = kReviewGold;
    reply.goldAfter = p.gold;
    return {wire::frameOf(reply, r.userId), "44071 review reward " + std::to_string(kReviewGold)};
}

} // namespace

// Record ids rise from 1, as pageAfter needs. Only 20001 has gold waiting, so collecting from it
// works once with 5000, while the other two give the 9123 answer from the start.
std::vector<FriendItem> DevPlayer::devFriends() {
    return {devFriend(1, 20001, "海风", 2, 5000), devFriend(2, 20002, "渔夫老王", 1, 0),
            devFriend(3, 20003, "小鲸鱼", 2, 0)};
}

// Two mails with rising ids, as the paging needs: one from the system with an attachment to claim,
// one from a friend with only text. Between them they reach both the successful claim and the
// refusal for want of an attachment.
std::vector<FriendPrivateMessage> DevPlayer::devMails() {
    FriendPrivateMessage system;
    system.id = 101;
    // Slot 0 has to be filled, as claim takes a zero there for no attachment.
    system.itemIds[0] = 421;
    system.counts[0] = 3;
    system.itemIds[1] = 301;
    system.counts[1] = 2;
    system.charm = 20;
    system.attachState = 1;
    system.sendTime = 1700000000;
    system.senderId = FriendPrivateMessage::kSystemSender;
    system.senderName = "系统";
    system.status = 1;
    system.text = "欢迎来到捕鱼大厅，送你三颗珍珠和两朵玫瑰。";
    FriendPrivateMessage player;
    player.id = 102;
    player.sendTime = 1700003600;
    // The id, name and sex code are those of the first friend in devFriends, so the sender's card
    // can be opened through playerInfo.
    player.senderId = 20001;
    player.senderName = "海风";
    player.senderSexCode = 2;
    player.status = 1;
    player.text = "一起去深海场吧！";
    return {system, player};
}

// Pages by mail id in the way friendList pages by record id. The total is the size of the whole
// mailbox, so it falls when mails are deleted.
DevServers::Outcome DevServers::privateMessages(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_PrivateMessages>(r);
    NetCmd_PrivateMessagesReply reply;
    reply.total = static_cast<int32_t>(s.player().mails.size());
    reply.messages = pageAfter(s.player().mails, request.highestHeld,
                               [](const FriendPrivateMessage& m) { return m.id; });
    return {wire::frameOf(reply, r.userId), "44120 " + std::to_string(reply.messages.size()) +
                                                " private messages after " + std::to_string(request.highestHeld)};
}

namespace dev {

// Ties each social request to its handler. The second list is empty, so no money push follows here
// as it does in shopScript; collected gold, the ranking prize and the review reward report the new
// balance in their own replies.
DevServers::Script socialScript() {
    return {{
                DevServers::answer<NetCmd_PrivateMessages>(Side::Hall, "private messages",
                                                           &DevServers::privateMessages),
                DevServers::answer<NetCmd_FriendList>(Side::Hall, "friend list", &friendList),
                DevServers::answer<NetCmd_GetPlayerInfo>(Side::Hall, "player card", &playerInfo),
                DevServers::answer<NetCmd_GiveFriendGold>(Side::Hall, "friend gold give", &giveGold),
                DevServers::answer<NetCmd_CollectFriendGold>(Side::Hall, "friend gold collect", &collectGold),
                DevServers::answer<NetCmd_AskFriendGold>(Side::Hall, "friend gold ask", &askGold),
                DevServers::answer<NetCmd_FriendApply>(Side::Hall, "friend request", &friendApply, Sized::Any),
                DevServers::answer<NetCmd_FriendApplyList>(Side::Hall, "friend requests", &applyList),
                DevServers::answer<NetCmd_AnswerFriendApply>(Side::Hall, "friend request answer", &answerApply),
                DevServers::answer<NetCmd_DeleteFriend>(Side::Hall, "friend deletion", &deleteFriend),
                DevServers::answer<NetCmd_PrivateMessage>(Side::Hall, "private message", &privateMessage, Sized::Any),
                DevServers::answer<NetCmd_PrivateMessageRead>(Side::Hall, "mail read", &messageRead),
                DevServers::answer<NetCmd_PrivateMessagesAllRead>(Side::Hall, "mail all read", &allRead),
                DevServers::answer<NetCmd_PrivateMessagesDeleteRead>(Side::Hall, "read mail deleted", &deleteRead),
                DevServers::answer<NetCmd_DeletePrivateMessage>(Side::Hall, "mail deleted", &deleteMessage),
                DevServers::answer<NetCmd_ClaimAttachment>(Side::Hall, "mail claim", &claim),
                DevServers::answer<NetCmd_RankList>(Side::Hall, "ranking list", &rankList),
                DevServers::answer<NetCmd_RankVote>(Side::Hall, "ranking vote", &rankVote),
                DevServers::answer<NetCmd_RankPrize>(Side::Hall, "ranking prize", &rankPrize),
                DevServers::answer<NetCmd_GetShareLink>(Side::Hall, "share link", &shareLink),
                DevServers::answer<NetCmd_ClaimShareReward>(Side::Hall, "share reward", &claimShare),
                DevServers::answer<NetCmd_RedeemGiftCode>(Side::Hall, "gift code", &redeemCode),
                DevServers::answer<NetCmd_GoodReviewReward>(Side::Hall, "review reward", &reviewReward),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
