// The forest-party session (its login is the station's script): the room entry (44201) with a snapshot in the
// betting phase (the player at seat 1, a neighbour at seat 4), after which the server plays timed
// rounds: 20 s of betting, then a result (45152 of status 2) and, 65 s after the last betting
// began, the next betting phase (45152 of status 0). The results take turns: a plain one, a lamp
// run of two, a three-colour win; each names a figure and an arrow, and the next betting phase
// starts with that figure at that arrow. The player's bets (44203) are kept and paid at odds 2 on
// the first result's cell.
#include "support/DevScript.h"

#include "net/SLWHRound.h"
#include "net/msg/SLWHMsgs.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace fh_test::fake {

namespace {

using dev::readRequest;

constexpr uint32_t kDevNeighbourId = 20003;
constexpr int64_t kBettingMs = 20000;
// Measured from one betting phase to the next, so the result phase lasts 65000 - 20000 = 45000 ms.
constexpr int64_t kRoundMs = 65000;

// The figure and the arrow carry over from one round to the next: result moves them on, and
// betting announces them. The bets live only until the next betting phase.
struct ForestRound {
    int round = 0;
    uint8_t current = 0; // the figure at the pointer
    uint8_t arrow = 3;   // the arrow under the pointer
    SLWHBetVector bets{};
};

// One state per server, found by its address and created with defaults on first use.
ForestRound& roundOf(const DevServers& s) {
    static std::map<const DevServers*, ForestRound> rounds;
    return rounds[&s];
}

// The three colours repeat around the ring and shift by one each round: 0, 1, 2 in round 0 and 1,
// 2, 0 in round 1.
void colours(uint8_t* out, int round) {
    for (int i = 0; i < kSLWHRingSize; ++i) out[i] = static_cast<uint8_t>((i + round) % 3);
}

void odds(std::array<uint16_t, kSLWHBetCount>& out) {
    // The first twelve entries follow the order that result uses for its cells, colour * 4 +
    // animal. The table is only shown to the client; result pays a fixed factor of 2.
    const uint16_t table[kSLWHBetCount] = {46, 23, 13, 8, 40, 20, 11, 7, 25, 12, 8, 5, 2, 2, 8};
    for (int i = 0; i < kSLWHBetCount; ++i) out[static_cast<size_t>(i)] = table[i];
}

SLWHSeat seat(uint8_t number, uint32_t user, const std::string& name, uint32_t gold) {
    SLWHSeat s;
    s.row.seat = number;
    s.row.userId = user;
    s.row.sex = 1;
    s.row.gold = gold;
    s.row.nickName = name;
    return s;
}

DevServers::Outcome enter(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_SLWHEnterRoom>(r);
    ForestRound& round = roundOf(s);
    // A new entry starts again at round 0, which is why the colours below are asked for that
    // round.
    round = ForestRound();
    NetCmd_SLWHEnterReply reply;
    reply.roomType = request.roomType;
    reply.mySeat = 1;
    reply.roomStatus = 0;
    reply.remainMs = kBettingMs;
    colours(reply.arrowColours, 0);
    odds(reply.odds);
    reply.currentFigure = round.current;
    reply.pointerArrow = round.arrow;
    for (uint8_t i = 0; i < 6; ++i) {
        SLWHHistoryEntry e;
        // Six past results, plain ones except for a kind 5 at the third place and a kind 1 at the
        // fifth.
        e.kind = i == 2 ? 5 : (i == 4 ? 1 : 0);
        e.lampCount = 3;
        e.side = i % 3;
        e.colour = i % 3;
        e.animal = i % 8;
        reply.history.push_back(e);
    }
    // The row size given covers both the seat row and its bets part.
    slwhWriteSeats({seat(1, r.userId, s.player().nickName, s.player().gold),
                    seat(4, kDevNeighbourId, "dev20003", 64000)},
                   SLWHSeatRow::kSize + SLWHSeatRowBets::kSize, reply);
    return {wire::frameOf(reply, r.userId),
            "44201 room " + std::to_string(request.roomType) + ": betting, the player at seat 1"};
}

DevServers::Outcome bets(DevServers& s, const Received& r) {
    ForestRound& round = roundOf(s);
    // A new message replaces the earlier bets as a whole. No frame is sent back; the stakes show
    // up again in the result.
    round.bets = readRequest<NetCmd_SLWHBets>(r).bets;
    uint64_t total = 0;
    for (uint32_t b : round.bets) total += b;
    return {Bytes(), "44203 bets kept, " + std::to_string(total) + " in all"};
}

DevServers::Outcome betting(DevServers& s, const Received& trigger) {
    ForestRound& round = roundOf(s);
    NetCmd_SLWHRoundState state;
    state.roomStatus = NetCmd_SLWHRoundState::kBetting;
    state.remainMs = kBettingMs;
    SLWHBettingState b;
    // The round counter was raised by the result before, so this phase gets colours shifted by
    // one.
    colours(b.arrowColours, round.round);
    odds(b.odds);
    b.currentFigure = round.current;
    b.pointerArrow = round.arrow;
    // A frame is built only to serialise the betting state; its head, with the message id 0, is
    // cut off and the body becomes the tail of the round state.
    const Bytes body = wire::frameOf(uint16_t{0}, b);
    state.rest.assign(body.begin() + NetCmdHead::kSize, body.end());
    // Without this the old stakes would be charged again at the next result.
    round.bets = SLWHBetVector{};
    return {wire::frameOf(state, trigger.userId),
            "45152 betting: figure " + std::to_string(round.current) + " at arrow " + std::to_string(round.arrow)};
}

DevServers::Outcome result(DevServers& s, const Received& trigger) {
    ForestRound& round = roundOf(s);
    DevPlayer& p = s.player();
    // The old count picks this result, and the raised one is used by the next betting phase.
    const int n = round.round++;
    SLWHResult res;
    const uint8_t kinds[3] = {0, 5, 2};
    res.kind = kinds[n % 3];
    res.side = static_cast<uint8_t>(n % 3);
    res.jackpot = 52000;
    // The lamp run, kind 5, has two entries; the other kinds have one.
    const int results = res.kind == 5 ? 2 : 1;
    for (int i = 0; i < results; ++i) {
        SLWHResultEntry e;
        // The entries of a run are all reckoned from the figure and arrow before the result, not
        // from each other. In the first round the steps are 5 for the figure and 11 for the arrow;
        // in the second they are 12 and 16, then 19 and 21.
        e.figure = static_cast<uint8_t>((round.current + 5 + 7 * (n + i)) % kSLWHRingSize);
        e.arrow = static_cast<uint8_t>((round.arrow + 11 + 5 * (n + i)) % kSLWHRingSize);
        e.animal = static_cast<uint8_t>(e.figure % 4);
        e.colour = static_cast<uint8_t>((n + i) % 3);
        res.entries.push_back(e);
    }
    const SLWHResultEntry& first = res.entries.front();
    // Colours 0 to 2 and animals 0 to 3 give cells 0 to 11, so the last three bets can't be hit
    // here.
    const size_t cell = static_cast<size_t>(first.colour * 4 + first.animal);
    int64_t staked = 0;
    for (uint32_t b : round.bets) staked += b;
    const int64_t won = 2 * static_cast<int64_t>(round.bets[cell]);
    // Stakes are taken only now. With 100 on the winning cell and 50 elsewhere the change is 200 -
    // 150 = 50; a loss beyond the gold leaves 0.
    p.gold = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(p.gold) - staked + won));
    SLWHSettleRow mine;
    mine.seat = 1;
    mine.userId = trigger.userId;
    mine.win = static_cast<int32_t>(won - staked);
    mine.gold = p.gold;
    mine.experience = 5;
    SLWHSettleRow neighbour;
    neighbour.seat = 4;
    neighbour.userId = kDevNeighbourId;
    neighbour.win = n % 2 == 0 ? 300 : -200;
    neighbour.gold = 64000;
    res.settlements = {mine, neighbour};
    res.myBets = round.bets;
    res.tableBets = round.bets;
    const SLWHResultEntry& last = res.entries.back();
    // Set after the entries are computed, since they start from the old position. The next betting
    // phase begins where the last entry ended.
    round.current = last.figure;
    round.arrow = last.arrow;
    NetCmd_SLWHRoundState state;
    state.roomStatus = NetCmd_SLWHRoundState::kResult;
    state.remainMs = static_cast<uint32_t>(kRoundMs - kBettingMs);
    state.rest = res.write();
    return {wire::frameOf(state, trigger.userId),
            "45152 result of kind " + std::to_string(res.kind) + ": figure " + std::to_string(last.figure) +
                " at arrow " + std::to_string(last.arrow) + ", the player wins " + std::to_string(mine.win)};
}

} // namespace

namespace dev {

// The entry reply covers the first betting phase, so the timers give a result at 20 s, betting at
// 65 s and the next result at 85 s.
DevServers::Script forestScript() {
    return {{
                DevServers::answer<NetCmd_SLWHEnterRoom>(Side::ForestParty, "forest room entry", &enter),
                DevServers::answer<NetCmd_SLWHBets>(Side::ForestParty, "forest bets", &bets),
            },
            {
                {Side::ForestParty, SLWHMsg::EnterRoom, 1, kBettingMs, kRoundMs, "forest result", &result},
                {Side::ForestParty, SLWHMsg::EnterRoom, 1, kRoundMs, kRoundMs, "forest betting", &betting},
            }};
}

} // namespace dev

} // namespace fh_test::fake
