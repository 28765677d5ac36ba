// The fruit machine's records against bodies typed by hand from their layouts: the entry
// snapshot with one seat, and the shared betting records the table reads under the fruit
// machine's ids with its eight bet targets (my bets, a seat taken, another seat's bets).
#include "net/msg/BettingMsgs.h"
#include "net/msg/SGJMsgs.h"
#include "support/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fh_test {
namespace {

using Bytes = std::vector<uint8_t>;

void le16(Bytes& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void le32(Bytes& b, uint32_t v) {
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}
// A seat's player block from the user id on: sex, head flag, gold, VIP level, level, level
// progress and the 32-byte nickname.
void player(Bytes& b, uint32_t userId, uint32_t gold, uint8_t vip, const std::string& name) {
    le32(b, userId);
    b.insert(b.end(), {2, 1});
    le32(b, gold);
    b.push_back(vip);
    le16(b, 7);
    le16(b, 60);
    Bytes text(32, 0);
    std::copy(name.begin(), name.end(), text.begin());
    b.insert(b.end(), text.begin(), text.end());
}

BettingPlayerBlock block(uint32_t userId, uint32_t gold, uint8_t vip, const std::string& name) {
    BettingPlayerBlock p;
    p.userId = userId;
    p.sex = 2;
    p.hasHeadPicture = 1;
    p.gold = gold;
    p.vipLevel = vip;
    p.level = 7;
    p.levelRatio = 60;
    p.nickName = name;
    return p;
}

TEST(SGJRecords, TheSnapshotsSeatIsItsSeatThePlayerBlockAndItsBets) {
    NetCmd_SGJEnterReply snap;
    snap.roomType = 2;
    snap.mySeat = 3;
    snap.status = 4;
    snap.remainMillis = 9000;
    snap.litCell = 7;
    snap.history = {1, 29};
    SGJSeatRecord seat;
    seat.seat = 3;
    seat.player = block(20002, 80000, 5, "Ana");
    seat.bets = {10, 0, 0, 0, 0, 0, 0, 500};
    snap.seats = {seat};

    Bytes body = {2, 0, 0, 0, 0, 0, 0, 3};
    le16(body, 4);
    le32(body, 9000);
    body.insert(body.end(), {7, 2, 1, 29, 1}); // lit cell, two history pictures, one seat
    le16(body, 80);
    body.push_back(3);
    player(body, 20002, 80000, 5, "Ana");
    for (uint32_t b : {10u, 0u, 0u, 0u, 0u, 0u, 0u, 500u}) le32(body, b);
    ASSERT_EQ(body.size(), 19u + 2 + 80);
    EXPECT_EQ(bodyOf(snap), body);
}

TEST(SGJRecords, TheSharedBettingRecordsCarryTheFruitMachinesEightBets) {
    BettingOwnBets mine(sgj::kBetCount);
    mine.bets = {20, 0, 0, 0, 0, 0, 0, 0};
    Bytes bets;
    for (uint32_t b : mine.bets) le32(bets, b);
    EXPECT_EQ(wire::frameOf(SGJMsg::OwnBets, mine).size(), 46u);
    EXPECT_EQ(bodyOf(mine), bets);

    BettingSeatSits sits;
    sits.seat = 4;
    sits.player = block(40004, 5000, 0, "Bo");
    Bytes sat = {4};
    player(sat, 40004, 5000, 0, "Bo");
    EXPECT_EQ(sat.size(), 48u);
    EXPECT_EQ(bodyOf(sits), sat);

    BettingOtherBets other(sgj::kBetCount);
    other.seat = 2;
    other.bets.bets[1] = 300;
    other.gold = 79700;
    Bytes pushed(4, 0);
    pushed.push_back(2);
    for (uint32_t b : {0u, 300u, 0u, 0u, 0u, 0u, 0u, 0u}) le32(pushed, b);
    le32(pushed, 79700);
    EXPECT_EQ(bodyOf(other), pushed);
}

} // namespace
} // namespace fh_test
