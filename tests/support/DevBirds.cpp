// The birds-and-beasts game session: the room entry (44301) seats the player at seat 2 beside a
// neighbour at seat 5 and starts timed rounds: 15 s of betting (45302 status 0; the neighbour's
// bets arrive 5 s in, 45304), then the draw (45302 status 2) for 50 s. The draws take turns: a
// plain round (one result), then a shark round (the gold shark, then a second cell, with a
// jackpot). The player's bet vectors (44303) are kept and settled at the draw; chat lines (44204)
// come back as the player's own. On the hall, the betting games' rankings (44502, 44503, 44506).
#include "support/DevScript.h"

#include "net/msg/BettingMsgs.h"
#include "net/msg/FQZSMsgs.h"

#include <map>
#include <string>

namespace fh_test::fake {

namespace {

using dev::Outcome;
using dev::readRequest;
using dev::Side;

// Both the timers in birdsScript and the milliseconds sent to the client come from these values,
// so the client's clock and the server's phases stay in step. One round is 15000 + 50000 = 65000
// ms.
constexpr int64_t kBettingMs = 15000;
constexpr int64_t kDrawMs = 50000;
constexpr int64_t kRoundMs = kBettingMs + kDrawMs;
constexpr uint8_t kSeat = 2;
constexpr uint8_t kNeighbourSeat = 5;
constexpr uint32_t kNeighbour = 20005;
// The odds of each bet slot (the gold shark's is the server's: kSharkOdds).
constexpr uint32_t kSharkOdds = 40;
// Indexed by the slot that slotOfCell returns. No ring cell maps to slots 1 and 2, the bets on a
// whole group; draw pays those with its own factor of 2, so a change to these two entries has to
// be made there as well.
constexpr int kOdds[12] = {kSharkOdds, 2, 2, 36, 24, 12, 6, 4, 24, 12, 6, 4};

// The draws, in turn: a plain round and a shark round.
struct Draw {
    // Ring cells in the order they are drawn. The list must not be empty, because draw reads the
    // first and the last element without a check.
    std::vector<uint8_t> cells;
    uint32_t jackpot;
};
// Cell 3 pays slot 8, a beast. In the second draw cell 0 pays slot 0, the gold shark, and cell 12
// pays slot 11, again a beast.
const Draw kDraws[] = {{{3}, 0}, {{0, 12}, 5000}};

// What a birds-and-beasts session remembers between its messages.
struct Round {
    // The cell where the last draw ended; the next betting phase is announced with it.
    uint8_t light = 0;
    // Counts the draws since the room entry; whether it is even or odd picks the entry of kDraws.
    int drawn = 0;
    std::vector<uint32_t> bets = std::vector<uint32_t>(12, 0);
    std::vector<uint8_t> history = {5, 9, 16, 22};
};
// The state is keyed by the server's address, so two servers in one process don't share a round.
// The first call creates a default round, and the reference stays valid because a std::map doesn't
// move its elements.
Round& roundOf(const DevServers& s) {
    static std::map<const DevServers*, Round> rounds;
    return rounds[&s];
}

// The slot a ring cell pays on, and its group (birds 1, beasts 2, none -1).
int slotOfCell(int cell) {
    static const int kinds[28] = {0, 8, 8, 8, 3, 9, 9, 0, 10, 10, 3, 11, 11, 11,
                                  0, 7, 7, 7, 3, 6, 6, 0, 5,  5,  3, 4,  4,  4};
    // The remainder keeps the index inside the table: cell 28 reads the same slot as cell 0.
    return kinds[cell % 28];
}
// The group number is also the index of the slot that holds the bet on that group, and draw uses
// it so. Slots 0 and 3 belong to no group and give -1.
int groupOf(int slot) { return slot >= 4 && slot <= 7 ? 1 : (slot >= 8 ? 2 : -1); }

BettingPlayerBlock blockOf(uint32_t user, const std::string& name, uint32_t gold, uint8_t sex) {
    BettingPlayerBlock b;
    b.userId = user;
    b.sex = sex;
    b.gold = gold;
    b.level = 5;
    b.nickName = name;
    return b;
}

Outcome enter(DevServers& s, const Received& r) {
    const auto ask = readRequest<NetCmd_FQZSEnterRoom>(r);
    Round& round = roundOf(s);
    // The reset comes before light and history are copied into the reply, so each entry starts
    // from the defaults: no bets, the plain round next and the four-cell history.
    round = Round();
    const DevPlayer& p = s.player();
    NetCmd_FQZSEnterReply reply;
    reply.roomType = ask.roomType;
    reply.seat = kSeat;
    reply.status = 0;
    reply.milliseconds = static_cast<uint32_t>(kBettingMs);
    reply.sharkOdds = kSharkOdds;
    reply.light = round.light;
    reply.history = round.history;
    FQZSSeatEntry mine;
    mine.seat = kSeat;
    mine.player = blockOf(p.userId, p.nickName, p.gold, 1);
    FQZSSeatEntry neighbour;
    neighbour.seat = kNeighbourSeat;
    neighbour.player = blockOf(kNeighbour, "dev20005", 80000, 2);
    reply.players = {mine, neighbour};
    return {wire::frameOf(reply, p.userId),
            "44301 room " + std::to_string(ask.roomType) + ": seat 2, betting for 15 s"};
}

// The stake is only previewed here: the reply shows the gold less the bets, while the stored gold
// stays as it is until draw settles. With 1000 gold and bets of 300 the client sees 700 and the
// server still holds 1000.
Outcome ownBets(DevServers& s, const Received& r) {
    const auto bets = readRequest<NetCmd_FQZSOwnBets>(r);
    // The new vector replaces the former one instead of adding to it. The draw indexes it up to
    // slot 11, so it counts on twelve entries.
    roundOf(s).bets = bets.bets;
    uint32_t sum = 0;
    for (uint32_t b : bets.bets) sum += b;
    NetCmd_FQZSOwnBetsReply reply;
    reply.bets = bets;
    // The gold is unsigned; taking off at most what the player has gives 0 instead of wrapping
    // when the bets exceed it.
    reply.gold = s.player().gold - std::min(sum, s.player().gold);
    return {wire::frameOf(reply, s.player().userId), "44303 bets of " + std::to_string(sum) + " taken"};
}

Outcome betting(DevServers& s, const Received&) {
    Round& round = roundOf(s);
    // Bets count for one round only; without this the last round's stakes would be settled again
    // at the next draw.
    round.bets.assign(12, 0);
    NetCmd_FQZSState state;
    state.status = NetCmd_FQZSState::kBetting;
    state.milliseconds = static_cast<uint32_t>(kBettingMs);
    state.sharkOdds = kSharkOdds;
    state.light = round.light;
    return {wire::frameOf(state, s.player().userId), "45302 betting for 15 s"};
}

// The 500 on slot 8 and 200 on slot 1 are repeated in draw, in the table totals and in the
// neighbour's result of -700. Change them together.
Outcome neighbourBets(DevServers& s, const Received&) {
    NetCmd_FQZSOtherBets bets;
    bets.seat = kNeighbourSeat;
    bets.bets.bets[8] = 500;
    bets.bets.bets[1] = 200;
    bets.gold = 80000 - 700;
    return {wire::frameOf(bets, s.player().userId), "45304 the neighbour bets 700"};
}

// Settles the kept bets against the next scripted draw. With 100 on slot 8 and 50 on slot 2, the
// plain round's cell 3 pays 100 * 24 for the slot and 50 * 2 for the beasts, 2500 in all; less the
// 150 staked, the player wins 2350.
Outcome draw(DevServers& s, const Received&) {
    Round& round = roundOf(s);
    DevPlayer& p = s.player();
    const Draw& d = kDraws[round.drawn++ % 2];
    NetCmd_FQZSState state;
    state.status = NetCmd_FQZSState::kDrawing;
    state.milliseconds = static_cast<uint32_t>(kDrawMs);
    state.ownBets.bets = round.bets;
    state.totals.bets = round.bets;
    state.totals.bets[8] += 500;
    state.totals.bets[1] += 200;
    // Signed 64-bit sums, since a lost round makes the win negative and a bet times its odds can
    // exceed 32 bits.
    int64_t staked = 0, won = 0;
    for (uint32_t b : round.bets) staked += b;
    for (size_t i = 0; i < d.cells.size(); ++i) {
        FQZSResult result;
        result.index = d.cells[i];
        result.jackpot = i == 0 ? d.jackpot : 0;
        state.results.push_back(result);
        const int slot = slotOfCell(d.cells[i]);
        won += static_cast<int64_t>(round.bets[static_cast<size_t>(slot)]) * kOdds[slot];
        // Slots without a group return -1 and must be skipped here, or the value would be used as
        // an index.
        if (groupOf(slot) > 0) won += static_cast<int64_t>(round.bets[static_cast<size_t>(groupOf(slot))]) * 2;
    }
    const int64_t win = won - staked;
    // The stake was never taken from the stored gold, so adding the net win charges it exactly
    // once. A loss larger than the gold leaves 0.
    p.gold = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(p.gold) + win));
    FQZSPlayerResult mine;
    mine.seat = kSeat;
    mine.userId = p.userId;
    mine.win = static_cast<int32_t>(win);
    mine.gold = p.gold;
    mine.tickets = staked > 0 ? 2 : 0;
    mine.experience = staked > 0 ? 10 : 0;
    FQZSPlayerResult neighbour;
    neighbour.seat = kNeighbourSeat;
    neighbour.userId = kNeighbour;
    neighbour.win = -700;
    neighbour.gold = 80000 - 700;
    state.players = {mine, neighbour};
    round.light = d.cells.back();
    round.history.push_back(d.cells[0]);
    if (d.cells.size() > 1) round.history.push_back(d.cells[1]);
    if (round.history.size() > 20) round.history.erase(round.history.begin());
    return {wire::frameOf(state, p.userId), "45302 draw: cell " + std::to_string(d.cells[0]) +
                                                (d.cells.size() > 1 ? " then " + std::to_string(d.cells[1]) : "") +
                                                ", the player wins " + std::to_string(win)};
}

Outcome chat(DevServers& s, const Received& r) {
    const auto line = readRequest<NetCmd_BettingChat>(r);
    NetCmd_BettingChatReply reply;
    reply.kind = line.kind;
    // The length counts bytes, not characters, and has to agree with the text that follows it.
    reply.length = static_cast<uint32_t>(line.text.size());
    reply.rest = line.text;
    return {wire::frameOf(reply, s.player().userId),
            "44204 chat line of " + std::to_string(line.text.size()) + " bytes"};
}

Outcome rankList(DevServers& s, const Received& r) {
    const auto ask = readRequest<NetCmd_SGRankList>(r);
    NetCmd_SGRankListReply reply;
    reply.tab = ask.tab;
    reply.period = ask.period;
    reply.ownRank = 4;
    reply.ownScore = 1200;
    for (int rank = 1; rank <= 5; ++rank) {
        SGRankItem row;
        row.rank = rank;
        row.prizeId = 102;
        // Rank 4 gets 10000 / 4 = 2500, the amount that rankPrize reports for the player.
        row.prizeNum = 10000 / rank;
        // The fourth row carries the player's own id and name, so that the list agrees with
        // ownRank above.
        row.userId = rank == 4 ? static_cast<int32_t>(s.player().userId) : 30000 + rank;
        row.nickName = rank == 4 ? s.player().nickName : "rank" + std::to_string(rank);
        row.sex = static_cast<uint8_t>(rank % 2 + 1);
        row.vipLevel = static_cast<uint8_t>(rank == 1 ? 11 : 0);
        row.score = 5000 - 900 * rank;
        reply.rows.push_back(row);
    }
    return {wire::frameOf(reply, s.player().userId),
            "44502 game " + std::to_string(ask.gameId) + " tab " + std::to_string(ask.tab) + ": five rows"};
}

Outcome rankCountdown(DevServers& s, const Received& r) {
    const auto ask = readRequest<NetCmd_SGRankCountdown>(r);
    NetCmd_SGRankCountdownReply reply;
    reply.tab = ask.tab;
    reply.seconds = 0;
    return {wire::frameOf(reply, s.player().userId), "44506 tab " + std::to_string(ask.tab) + ": no countdown"};
}

Outcome rankPrize(DevServers& s, const Received& r) {
    const auto ask = readRequest<NetCmd_SGRankPrize>(r);
    NetCmd_SGRankPrizeReply reply;
    reply.period = ask.period;
    reply.ownRank = 4;
    reply.prizeId = 102;
    reply.prizeCount = 2500;
    return {wire::frameOf(reply, s.player().userId), "44503 prize of rank 4"};
}

} // namespace

namespace dev {

// The entry reply itself opens the first betting phase, so the betting timer first fires after a
// full round. Counted from the entry, the neighbour bets at 5 s, the draw comes at 15 s and
// betting at 65 s; then the same order repeats with 70, 80 and 130 s.
DevServers::Script birdsScript() {
    return {{
                DevServers::answer<NetCmd_FQZSEnterRoom>(Side::BirdsBeasts, "birds-and-beasts room entry", &enter),
                DevServers::answer<NetCmd_FQZSOwnBets>(Side::BirdsBeasts, "birds-and-beasts bets", &ownBets),
                DevServers::answer<NetCmd_BettingChat>(Side::BirdsBeasts, "birds-and-beasts chat", &chat,
                                                       DevServers::Sized::Any),
                DevServers::answer<NetCmd_SGRankList>(Side::Hall, "betting ranking", &rankList),
                DevServers::answer<NetCmd_SGRankCountdown>(Side::Hall, "betting ranking countdown", &rankCountdown),
                DevServers::answer<NetCmd_SGRankPrize>(Side::Hall, "betting ranking prize", &rankPrize),
            },
            {
                {Side::BirdsBeasts, FQZSMsg::EnterRoom, 1, kBettingMs, kRoundMs, "birds-and-beasts draw", &draw},
                {Side::BirdsBeasts, FQZSMsg::EnterRoom, 1, kRoundMs, kRoundMs, "birds-and-beasts betting", &betting},
                {Side::BirdsBeasts, FQZSMsg::EnterRoom, 1, 5000, kRoundMs, "the neighbour's bets", &neighbourBets},
            }};
}

} // namespace dev

} // namespace fh_test::fake
