// The fruit-machine session server (its login is the station's): the room entry (44401) with the table's
// snapshot, my bets (44403) and the double-up guess (44404); after the entry it runs the round on
// a timer of 40 s: betting for 15 s, the draw for 15 s, the double-up for 6 s and the settlement
// for 4 s (45402 with statuses 0, 2, 3 and 4). Every round draws the same: the lamp lands on cell 7
// (an apple, 5 times the stake), so that a player who bet on the apple wins and is offered the
// double-up. A guess of big wins (the number 10 is drawn): the stake doubles.
#include "support/DevScript.h"

#include "net/msg/BettingMsgs.h"
#include "net/msg/SGJMsgs.h"

#include <algorithm>

#include <string>

namespace fh_test::fake {

namespace {

using dev::readRequest;

constexpr uint8_t kMySeat = 1;
constexpr uint8_t kLampCell = 7;
constexpr int kApple = 0;
constexpr int kAppleOdds = 5;

// The player's bets of the running round and the winnings at stake, kept between the requests.
struct FruitRound {
    sgj::BetVector bets{};
    int32_t winnings = 0;
    int draws = 0; // since the room entry
};
FruitRound& round() {
    static FruitRound r;
    return r;
}

BettingPlayerBlock playerOf(const DevPlayer& p) {
    BettingPlayerBlock b;
    b.userId = p.userId;
    b.sex = 1;
    b.gold = p.gold;
    b.level = p.level;
    b.levelRatio = p.levelRatio;
    b.nickName = p.nickName;
    return b;
}

// The neighbour at seat 2, who bets on the orange.
constexpr uint8_t kNeighbourSeat = 2;
BettingPlayerBlock neighbour() {
    BettingPlayerBlock b;
    b.userId = 20002;
    b.sex = 2;
    b.gold = 80000;
    b.vipLevel = 3;
    b.level = 9;
    b.nickName = "dev20002";
    return b;
}

DevServers::Outcome enter(DevServers& s, const Received& r) {
    const auto ask = readRequest<NetCmd_SGJEnterRoom>(r);
    round() = FruitRound();
    NetCmd_SGJEnterReply snap;
    snap.roomType = ask.roomType;
    snap.mySeat = kMySeat;
    snap.status = NetCmd_SGJRoomStatus::kSettlement;
    snap.remainMillis = 1000;
    snap.litCell = 0;
    snap.history = {1, 12, 29, 22};
    SGJSeatRecord me;
    me.seat = kMySeat;
    me.player = playerOf(s.player());
    SGJSeatRecord other;
    other.seat = kNeighbourSeat;
    other.player = neighbour();
    snap.seats = {me, other};
    return {wire::frameOf(snap, r.userId), "44401 room " + std::to_string(ask.roomType) + ": seat 1, round ends"};
}

DevServers::Outcome bets(DevServers& s, const Received& r) {
    BettingOwnBets req(sgj::kBetCount);
    wire::readBody(r.payload.data(), r.payload.size(), req);
    std::copy(req.bets.begin(), req.bets.end(), round().bets.begin());
    uint32_t total = 0;
    for (uint32_t b : req.bets) total += b;
    BettingOwnBetsReply reply(sgj::kBetCount);
    reply.flag = 0;
    reply.bets.bets = req.bets;
    reply.gold = s.player().gold - total;
    return {wire::frameOf(SGJMsg::OwnBets, reply, r.userId), "44403 bets of " + std::to_string(total)};
}

DevServers::Outcome doubleUp(DevServers&, const Received& r) {
    const auto guess = readRequest<NetCmd_SGJDoubleUp>(r);
    NetCmd_SGJDoubleUpReply reply;
    reply.number = 10;
    const bool won = guess.choice == NetCmd_SGJDoubleUp::kBig;
    reply.winnings = won ? static_cast<int32_t>(guess.stake) * 2 : 0;
    round().winnings = reply.winnings;
    return {wire::frameOf(reply, r.userId),
            "44404 stake " + std::to_string(guess.stake) + (won ? " doubled" : " lost")};
}

Bytes statusFrame(uint16_t status, uint32_t millis, const std::vector<uint8_t>& rest, uint32_t user) {
    NetCmd_SGJRoomStatus msg;
    msg.status = status;
    msg.remainMillis = millis;
    msg.rest = rest;
    return wire::frameOf(msg, user);
}

template <class Part>
std::vector<uint8_t> partBytes(const Part& part) {
    std::vector<uint8_t> frame = wire::frameOf(uint16_t{0}, part);
    return std::vector<uint8_t>(frame.begin() + NetCmdHead::kSize, frame.end());
}

DevServers::Outcome betting(DevServers& s, const Received& r) {
    round().bets = {};
    SGJBettingStart part;
    part.litCell = kLampCell;
    part.gold = {s.player().gold, neighbour().gold, 0, 0, 0, 0};
    return {statusFrame(NetCmd_SGJRoomStatus::kBetting, 15000, partBytes(part), r.userId), "45402 betting, 15 s"};
}

DevServers::Outcome draw(DevServers& s, const Received& r) {
    SGJDrawResult part;
    // Every second draw is the big three (kind 3): the apple, then three more lamps.
    const bool special = round().draws++ % 2 == 1;
    part.kind = special ? 3 : 0;
    part.myBets = round().bets;
    part.userIds = {s.player().userId, neighbour().userId, 0, 0, 0, 0};
    part.mainLamp.cell = kLampCell;
    round().winnings = static_cast<int32_t>(round().bets[kApple]) * kAppleOdds;
    part.mainLamp.wins = {round().winnings, 0, 0, 0, 0, 0};
    if (special) {
        for (uint8_t cell : {19, 22, 10}) {
            SGJLamp lamp;
            lamp.cell = cell;
            lamp.wins = part.mainLamp.wins;
            const std::vector<uint8_t> bytes = partBytes(lamp);
            part.moreLamps.insert(part.moreLamps.end(), bytes.begin(), bytes.end());
        }
    }
    return {statusFrame(NetCmd_SGJRoomStatus::kDraw, 15000, partBytes(part), r.userId),
            std::string(special ? "45402 draw of the big three" : "45402 draw") + ": cell 7, " +
                std::to_string(round().winnings) + " won"};
}

DevServers::Outcome doubleUpStart(DevServers&, const Received& r) {
    SGJDoubleUpStart part;
    part.wins = {static_cast<uint32_t>(round().winnings), 0, 0, 0, 0, 0};
    return {statusFrame(NetCmd_SGJRoomStatus::kDoubleUp, 6000, partBytes(part), r.userId), "45402 double-up, 6 s"};
}

DevServers::Outcome settlement(DevServers& s, const Received& r) {
    uint32_t staked = 0;
    for (uint32_t b : round().bets) staked += b;
    const int32_t win = round().winnings - static_cast<int32_t>(staked);
    DevPlayer& p = s.player();
    p.gold = static_cast<uint32_t>(static_cast<int64_t>(p.gold) + win);
    SGJSettleEntry mine;
    mine.seat = kMySeat;
    mine.userId = p.userId;
    mine.win = win;
    mine.gold = p.gold;
    mine.tickets = staked > 0 ? 2 : 0;
    mine.experience = staked > 0 ? 10 : 0;
    std::vector<uint8_t> rest = {1, 0, 21, 0};
    const std::vector<uint8_t> entry = partBytes(mine);
    rest.insert(rest.end(), entry.begin(), entry.end());
    return {statusFrame(NetCmd_SGJRoomStatus::kSettlement, 4000, rest, r.userId),
            "45402 settlement: " + std::to_string(win)};
}

constexpr int64_t kRound = 40000;

} // namespace

namespace dev {

DevServers::Script fruitScript() {
    return {{
                DevServers::answer<NetCmd_SGJEnterRoom>(Side::FruitMachine, "fruit room entry", &enter),
                {Side::FruitMachine, SGJMsg::OwnBets,
                 NetCmdHead::kSize + wire::bodySize(BettingOwnBets(sgj::kBetCount)), "fruit bets", &bets},
                DevServers::answer<NetCmd_SGJDoubleUp>(Side::FruitMachine, "fruit double-up", &doubleUp),
            },
            {
                {Side::FruitMachine, SGJMsg::EnterRoom, 1, 1000, kRound, "fruit betting", &betting},
                {Side::FruitMachine, SGJMsg::EnterRoom, 1, 16000, kRound, "fruit draw", &draw},
                {Side::FruitMachine, SGJMsg::EnterRoom, 1, 31000, kRound, "fruit double-up", &doubleUpStart},
                {Side::FruitMachine, SGJMsg::EnterRoom, 1, 37000, kRound, "fruit settlement", &settlement},
            }};
}

} // namespace dev

} // namespace fh_test::fake
