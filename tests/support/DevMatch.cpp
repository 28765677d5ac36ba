// The match road: the match lists (46004: a ranked match open for entries, a gold match before its
// start and a quick match), reserving (46006), joining a ranked or gold match (46007, the player at
// seat 3 beside a rival at seat 4, the fee paid in gold), matchmaking for a quick match (46008, one
// rival waiting; a second comes 1 s later, 47004, and the match forms 2.5 s after the entry, 47006,
// followed within half a second by four sit-downs, a cannon change and a leave for the table),
// cancelling (46009, logged only) and the rank query (46010). After a join the match starts (47007
// phase 1 at 1 s), its clock is set again (47002 at 5 s) and it ends (47007 phase 2 at 15 s) with the
// live state: score 4200, best 4000, rank 2 of 8, risen, entries left 3 at the same fee. A match's
// detail (46005) holds my rank and score, one entry used of five (unlimited for the quick matches)
// and three leading players; a quick match formed by matchmaking starts 4 s after the entry and
// ends at 16 s with me first and the rival second.
#include "support/DevScript.h"

#include "net/msg/MatchMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "support/Records.h"

#include <string>

namespace fh_test::fake {

namespace {

using dev::readRequest;

constexpr uint32_t kDevRivalId = 20002;
constexpr uint32_t kDevSecondRivalId = 20003;
constexpr int32_t kDevFee = 1000;
// The match's length: the room rule row's entry time (60 s), so the join plays the start show.
constexpr uint32_t kDevMatchMs = 60000;

// The match joined last, for the pushes that follow it.
uint8_t& joinedMatch() {
    static uint8_t id = 21;
    return id;
}

MatchListRecord listed(uint8_t id, uint8_t phase, int32_t leftSeconds) {
    MatchListRecord r;
    r.matchId = id;
    r.phase = phase;
    r.leftSeconds = leftSeconds;
    r.infoTotal = 8;
    r.infoValue = 3;
    r.entryLimit = 5;
    r.conditions.push_back({BS_ConditionItem::kGold, kDevFee});
    return r;
}

DevServers::Outcome matchList(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_MatchList>(r);
    NetCmd_MatchListReply reply;
    reply.listType = request.listType;
    if (request.listType == 2) reply.matches.push_back(listed(21, 2, 1800));
    if (request.listType == 3) reply.matches.push_back(listed(31, 1, 3600));
    if (request.listType == 6) reply.matches.push_back(listed(61, 2, 600));
    return {wire::frameOf(reply, r.userId), "46004 list " + std::to_string(request.listType) + ": " +
                                                std::to_string(reply.matches.size()) + " match(es)"};
}

BS_TopPlayerItem leader(int32_t userId, const std::string& nick, int32_t score) {
    BS_TopPlayerItem t;
    t.time = 1700000000 + userId % 1000 * 60;
    t.userId = userId;
    t.nickName = nick;
    t.sexCode = 1;
    t.vipLevel = static_cast<uint8_t>(userId % 13);
    t.score = score;
    return t;
}

DevServers::Outcome matchDetail(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_GetMatchDetail>(r);
    NetCmd_GetMatchDetailReply reply;
    reply.matchId = request.matchId;
    const bool quick = request.matchId > 60;
    reply.phase = request.matchId >= 31 && request.matchId <= 40 ? 1 : 2;
    reply.rankValue = 8;
    reply.myRank = 3;
    reply.myScore = 4200;
    reply.entriesUsed = quick ? 0 : 1;
    reply.entryLimit = quick ? -1 : 5;
    reply.conditions.push_back({BS_ConditionItem::kGold, kDevFee});
    reply.topPlayers = {leader(kDevRivalId, "rival", 9800), leader(kDevSecondRivalId, "second rival", 7600),
                        leader(20004, "third rival", 5100)};
    return {wire::frameOf(reply, r.userId), "46005 detail of match " + std::to_string(request.matchId) + ": phase " +
                                                std::to_string(reply.phase) + ", three leaders"};
}

DevServers::Outcome reserveMatch(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_ReserveMatch>(r);
    // The reservation's answer carries the match (an empty success confirms nothing).
    NetCmd_ReserveMatch reply;
    reply.matchId = request.matchId;
    return {wire::frameOf(reply, r.userId), "46006 reserved match " + std::to_string(request.matchId)};
}

MatchSeatRecord seatOf(uint8_t seat, uint32_t userId, const std::string& nick, uint32_t gold) {
    MatchSeatRecord s;
    s.seat = seat;
    s.userId = userId;
    s.sexCode = 1;
    s.cannonLevel = 10;
    s.itemLevel = 1;
    s.gold = gold;
    s.level = 3;
    s.levelRatio = 10;
    s.nickName = nick;
    return s;
}

MatchJoinBody joinBody(DevServers& s, uint8_t matchId) {
    DevPlayer& p = s.player();
    p.gold = p.gold > static_cast<uint32_t>(kDevFee) ? p.gold - kDevFee : 0;
    MatchJoinBody body;
    body.roomType = matchId;
    body.matchState = 1;
    body.remainingMs = kDevMatchMs;
    body.mySeat = 3;
    body.shotParameter = p.gold;
    body.cannonLevel = 10;
    body.itemLevel = 1;
    body.fees.push_back({BS_ConditionItem::kGold, kDevFee});
    body.seats.push_back(seatOf(3, p.userId, p.nickName, p.gold));
    body.seats.push_back(seatOf(4, kDevRivalId, "rival", 50000));
    return body;
}

DevServers::Outcome joinMatch(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_JoinMatch>(r);
    joinedMatch() = request.value;
    NetCmd_JoinMatchReply reply;
    static_cast<MatchJoinBody&>(reply) = joinBody(s, request.value);
    return {wire::frameOf(reply, r.userId), "46007 joined match " + std::to_string(request.value) + " at seat 3 for " +
                                                std::to_string(kDevFee) + " gold"};
}

MatchingSeatRecord waiting(uint8_t seat, uint32_t userId, const std::string& nick) {
    MatchingSeatRecord w;
    w.seat = seat;
    w.userId = userId;
    w.nickName = nick;
    w.vipLevel = 2;
    return w;
}

DevServers::Outcome enterMatching(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_EnterMatching>(r);
    joinedMatch() = request.matchId;
    NetCmd_EnterMatchingReply reply;
    reply.matchId = request.matchId;
    reply.remainingMs = 30000;
    reply.mySeat = 3;
    reply.seats.push_back(waiting(1, kDevRivalId, "rival"));
    return {wire::frameOf(reply, r.userId),
            "46008 matching for match " + std::to_string(request.matchId) + ": seat 3, one rival waiting"};
}

DevServers::Outcome cancelMatching(DevServers&, const Received& r) {
    return {{}, "46009 user " + std::to_string(r.userId) + " stopped matching (nothing is answered)"};
}

DevServers::Outcome matchRanking(DevServers&, const Received&) {
    NetCmd_MatchRankingReply reply;
    reply.rank = 2;
    reply.total = 8;
    return {wire::frameOf(reply), "46010 rank 2/8"};
}

DevServers::Outcome secondRival(DevServers&, const Received&) {
    NetCmd_MatchingPlayerIn in;
    static_cast<MatchingSeatRecord&>(in) = waiting(2, kDevSecondRivalId, "second rival");
    return {wire::frameOf(in), "47004 user " + std::to_string(kDevSecondRivalId) + " sits at seat 2"};
}

DevServers::Outcome matchFormed(DevServers& s, const Received&) {
    NetCmd_MatchFormed formed;
    static_cast<MatchJoinBody&>(formed) = joinBody(s, joinedMatch());
    return {wire::frameOf(formed, s.player().userId), "47006 match " + std::to_string(joinedMatch()) + " formed"};
}

// The table's messages that come while the formed match's table loads: four sit-downs (seats 1,
// 2, 4, then 2 again), a cannon change at seat 4 and a leave of seat 1.
NetCmd_PlayerSitDown sitDown(int8_t seat, uint32_t userId, const std::string& nick) {
    NetCmd_PlayerSitDown push;
    push.seat = seat;
    push.userId = userId;
    push.gold = 30000;
    push.level = 2;
    push.nickName = nick;
    return push;
}
DevServers::Outcome sitDown1(DevServers&, const Received&) {
    return {wire::frameOf(sitDown(1, kDevRivalId, "rival")), "45003 user 20002 sits at seat 1"};
}
DevServers::Outcome sitDown2(DevServers&, const Received&) {
    return {wire::frameOf(sitDown(2, kDevSecondRivalId, "second rival")), "45003 user 20003 sits at seat 2"};
}
DevServers::Outcome sitDown4(DevServers&, const Received&) {
    return {wire::frameOf(sitDown(4, 20004, "third rival")), "45003 user 20004 sits at seat 4"};
}
DevServers::Outcome sitDown2Again(DevServers&, const Received&) {
    return {wire::frameOf(sitDown(2, 20005, "fourth rival")), "45003 user 20005 sits at seat 2"};
}
DevServers::Outcome cannonAt4(DevServers&, const Received&) {
    NetCmd_OtherCannonChange push;
    push.seat = 4;
    push.kind = 2;
    return {wire::frameOf(push), "45013 seat 4 switches to cannon 2"};
}
DevServers::Outcome leaveOf1(DevServers&, const Received&) {
    NetCmd_PlayerLeave push;
    push.seat = 1;
    push.userId = kDevRivalId;
    return {wire::frameOf(push), "45004 user 20002 leaves seat 1"};
}

NetCmd_MatchState statePush(uint16_t kind, uint32_t timeMs, const BS_New_State_2& state) {
    const std::vector<uint8_t> record = bodyOf(state);
    NetCmd_MatchState push;
    push.kind = kind;
    push.timeMs = timeMs;
    push.statePhase = state.phase;
    push.rest.assign(record.begin() + 5, record.end());
    return push;
}

DevServers::Outcome matchStart(DevServers&, const Received&) {
    BS_New_State_2 state;
    state.timeMs = kDevMatchMs - 1000;
    state.phase = 2;
    return {wire::frameOf(statePush(NetCmd_MatchState::kStart, state.timeMs, state)), "47007 the match starts"};
}

DevServers::Outcome matchClock(DevServers&, const Received&) {
    NetCmd_MatchTime push;
    push.flag = 1;
    push.remainingMs = kDevMatchMs - 5000;
    return {wire::frameOf(push), "47002 " + std::to_string(push.remainingMs / 1000) + " s left"};
}

DevServers::Outcome matchEnd(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    BS_New_State_2 state;
    state.phase = 2;
    state.entriesLeft = 3;
    state.participants = 8;
    state.conditions.push_back({BS_ConditionItem::kGold, kDevFee});
    MatchStatePlayer me;
    me.userId = p.userId;
    me.nickName = p.nickName;
    me.score = 4200;
    me.rank = 2;
    me.bestScore = 4000;
    me.rankChange = 2;
    state.players.push_back(me);
    return {wire::frameOf(statePush(NetCmd_MatchState::kEnd, 0, state)),
            "47007 match " + std::to_string(joinedMatch()) + " over: score 4200, rank 2/8"};
}

// The end of a formed quick match: I am first, the rival second; entries stay open.
DevServers::Outcome versusEnd(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    BS_New_State_2 state;
    state.phase = 2;
    state.entriesLeft = -1;
    state.participants = 4;
    state.conditions.push_back({BS_ConditionItem::kGold, kDevFee});
    MatchStatePlayer me;
    me.userId = p.userId;
    me.nickName = p.nickName;
    me.score = 3600;
    me.rank = 1;
    MatchStatePlayer rival;
    rival.userId = kDevRivalId;
    rival.nickName = "rival";
    rival.vipLevel = 2;
    rival.score = 2100;
    rival.rank = 2;
    state.players = {me, rival};
    return {wire::frameOf(statePush(NetCmd_MatchState::kEnd, 0, state)),
            "47007 quick match " + std::to_string(joinedMatch()) + " over: first 3600, second 2100"};
}

} // namespace

namespace dev {

DevServers::Script matchScript() {
    return {{
                DevServers::answer<NetCmd_MatchList>(Side::Hall, "match list", &matchList),
                DevServers::answer<NetCmd_GetMatchDetail>(Side::Hall, "match detail", &matchDetail),
                DevServers::answer<NetCmd_ReserveMatch>(Side::Hall, "reserve match", &reserveMatch),
                DevServers::answer<NetCmd_JoinMatch>(Side::Hall, "join match", &joinMatch),
                DevServers::answer<NetCmd_EnterMatching>(Side::Hall, "enter matching", &enterMatching),
                DevServers::answer<NetCmd_CancelMatching>(Side::Hall, "cancel matching", &cancelMatching),
                DevServers::answer<NetCmd_MatchRanking>(Side::Hall, "match ranking", &matchRanking),
            },
            {
                {Side::Hall, HallMsg::EnterMatching, 1, 1000, 0, "second rival", &secondRival},
                {Side::Hall, HallMsg::EnterMatching, 1, 2500, 0, "match formed", &matchFormed},
                {Side::Hall, HallMsg::EnterMatching, 1, 2550, 0, "sit-down 1", &sitDown1},
                {Side::Hall, HallMsg::EnterMatching, 1, 2600, 0, "sit-down 2", &sitDown2},
                {Side::Hall, HallMsg::EnterMatching, 1, 2650, 0, "sit-down 4", &sitDown4},
                {Side::Hall, HallMsg::EnterMatching, 1, 2700, 0, "sit-down 2 again", &sitDown2Again},
                {Side::Hall, HallMsg::EnterMatching, 1, 2750, 0, "cannon change", &cannonAt4},
                {Side::Hall, HallMsg::EnterMatching, 1, 2800, 0, "leave", &leaveOf1},
                {Side::Hall, HallMsg::EnterMatching, 1, 4000, 0, "quick match start", &matchStart},
                {Side::Hall, HallMsg::EnterMatching, 1, 16000, 0, "quick match end", &versusEnd},
                {Side::Hall, HallMsg::JoinMatch, 1, 1000, 0, "match start", &matchStart},
                {Side::Hall, HallMsg::JoinMatch, 1, 5000, 0, "match clock", &matchClock},
                {Side::Hall, HallMsg::JoinMatch, 1, 15000, 0, "match end", &matchEnd},
            }};
}

} // namespace dev

} // namespace fh_test::fake
