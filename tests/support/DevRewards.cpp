// The rewards the lobby shows: the lottery's progress (44078), the sign-in state (44107), the prize
// wheel (44105) and the share state (44112); the treasure draw (44079) with the materials pushed at
// the table (45015); the exchange orders (44082) and their records (44060).
#include "support/DevScript.h"

#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace fh_test::fake {

using dev::readRequest;

// The counters come from the player whatever lottery is asked for; the requested id is only echoed
// back, so a request for any id gets the same progress.
DevServers::Outcome DevServers::lotteryProgress(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_LotteryProgressReply reply;
    reply.lotteryId = readRequest<NetCmd_LotteryProgress>(r).lotteryId;
    reply.fishCounter = p.lotteryFish;
    reply.goldCounter = p.lotteryGold;
    return {wire::frameOf(reply, r.userId), "44078 lottery " + std::to_string(reply.lotteryId) + ": fish " +
                                                std::to_string(p.lotteryFish) + ", gold " +
                                                std::to_string(p.lotteryGold)};
}

// Builds the day flags and their total from the player's list of signed days, so the flags and the
// count in one reply agree.
DevServers::Outcome DevServers::signInState(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_SignInStateReply reply;
    reply.group = p.signInGroup;
    reply.today = p.signInToday;
    reply.prizeClaimed = p.signInPrizeTaken;
    int signedCount = 0;
    // Stops at the shorter of the player's list and the reply's array: a longer list is cut and
    // days past its end keep the reply's defaults. The sizeof bound counts bytes, so it equals the
    // number of flags only while a flag is one byte wide.
    for (size_t d = 0; d < p.signedDays.size() && d < sizeof reply.dayFlags; ++d) {
        // Any nonzero entry becomes 1, because the flags are summed for the total: days {1, 0, 2}
        // give flags 1, 0, 1 and a count of 2, not 3.
        reply.dayFlags[d] = p.signedDays[d] ? 1 : 0;
        signedCount += reply.dayFlags[d];
    }
    reply.signedDays = static_cast<uint8_t>(signedCount);
    return {wire::frameOf(reply, r.userId), "44107 group " + std::to_string(p.signInGroup) + ", today day " +
                                                std::to_string(p.signInToday) + ", " + std::to_string(signedCount) +
                                                " signed"};
}

// The wheel's eight prizes: gold in rising amounts.
DevServers::Outcome DevServers::wheelState(DevServers& s, const Received& r) {
    NetCmd_WheelStateReply reply;
    reply.secondsToNextSpin = s.player().wheelSeconds;
    for (uint32_t i = 0; i < 8; ++i) {
        reply.itemIds[i] = 102;
        // Slot 0 carries 1000 and slot 7 carries 8000.
        reply.counts[i] = 1000 * (i + 1);
    }
    return {wire::frameOf(reply, r.userId),
            "44105 " + (reply.noSpinLeft() ? "next free spin in " + std::to_string(reply.secondsToNextSpin) + " s"
                                           : std::string("a free spin waits"))};
}

DevServers::Outcome DevServers::shareState(DevServers& s, const Received& r) {
    Rece_GetShareState reply;
    // The copy's length is set by the player's three counters, so the reply's array must hold at
    // least as many.
    std::copy(std::begin(s.player().shareCounters), std::end(s.player().shareCounters), reply.counters);
    return {wire::frameOf(reply, r.userId), "44112 share rewards waiting " + std::to_string(reply.counters[2])};
}

namespace {

// The draw's prize: 50 lottery tickets and 2000 gold; the materials are spent.
DevServers::Outcome luckyDraw(DevServers& s, const Received& r) {
    // The chest number goes into the log line only; the prizes are the same whichever chest is
    // named.
    const uint8_t chest = readRequest<NetCmd_LuckyDraw>(r).chestIndex;
    NetCmd_LuckyDrawReply reply;
    reply.kind = NetCmd_LuckyDrawReply::kDrawKind;
    reply.prizes = {{101, 50}, {102, 2000}};
    DevPlayer& p = s.player();
    // Both materials drop to zero on the player itself, so a later treasureProgress push reports 0
    // until something raises them again.
    p.treasureStars = 0;
    p.treasureSand = 0;
    for (NetCmd_BackpackListReply::Item& item : p.backpack) {
        if (item.itemId == 101) item.count += 50;
    }
    return {wire::frameOf(reply, r.userId), "44079 chest " + std::to_string(chest) + ": 50 tickets and 2000 gold"};
}

// Runs when the push falls due, not when the snapshot is answered, so it sends the materials as
// they stand at that moment. The stars travel in the record's fish field and the sand in its gold
// field; the request that triggered the push supplies the user id for the frame.
DevServers::Outcome treasureProgress(DevServers& s, const Received& r) {
    NetCmd_TreasureProgress push;
    push.fish = s.player().treasureStars;
    push.gold = s.player().treasureSand;
    return {wire::frameOf(push, r.userId),
            "45015 stars " + std::to_string(push.fish) + ", sand " + std::to_string(push.gold)};
}

// The orders handed out, as the records list them: every order is exchanged at once.
std::vector<DHJLItem>& orders() {
    // One list for the whole process: all DevServers instances share it, so records and order
    // numbers carry on from one instance to the next.
    static std::vector<DHJLItem> list;
    return list;
}

DevServers::Outcome exchangeOrder(DevServers& s, const Received& r) {
    const NetCmd_ExchangeOrder order = readRequest<NetCmd_ExchangeOrder>(r);
    // Points into the player's own backpack, so the subtraction below lasts beyond this reply;
    // null when there is no ticket entry, which is reported as 0 tickets.
    NetCmd_BackpackListReply::Item* tickets = dev::backpackEntry(s.player(), 101);
    NetCmd_ExchangeOrderReply reply;
    // The count is checked first because it must not be taken below zero. With the default 500
    // tickets the first order leaves 490.
    if (tickets && tickets->count >= 10) tickets->count -= 10;
    reply.tickets = tickets ? tickets->count : 0;
    DHJLItem record;
    // The number is taken before the record is appended: the first order gets 9000, the second
    // 9001.
    record.orderNo = static_cast<int32_t>(9000 + orders().size());
    record.orderTime = 1700000000;
    record.state = 1;
    record.exchangeId = order.exchangeId;
    // Without a contact the first 11 characters of the address stand in; a shorter address is
    // taken whole and an empty one gives an empty contact.
    record.contact = order.contact.empty() ? order.address.substr(0, 11) : order.contact;
    orders().push_back(record);
    return {wire::frameOf(reply, r.userId), "44082 prize " + std::to_string(order.exchangeId) + " to \"" +
                                                record.contact + "\": " + std::to_string(reply.tickets) +
                                                " tickets left"};
}

DevServers::Outcome exchangeRecords(DevServers&, const Received& r) {
    NetCmd_ExchangeRecordsReply reply;
    reply.items = orders();
    // Cuts the reply's copy, not the shared list. Orders are appended, so the oldest 255 stay: of
    // 300 orders the newest 45 are left out, and the log gives the number after the cut.
    if (reply.items.size() > 255) reply.items.resize(255);
    return {wire::frameOf(reply, r.userId), "44060 " + std::to_string(reply.items.size()) + " orders"};
}

} // namespace

namespace dev {

// The first list holds the answers, each taking only requests of its record's exact size; the
// second holds one push, made once, 1000 ms after every answered table snapshot, with no repeat.
DevServers::Script rewardsScript() {
    return {{
                DevServers::answer<NetCmd_LotteryProgress>(Side::Hall, "lottery progress",
                                                           &DevServers::lotteryProgress),
                DevServers::answer<NetCmd_SignInState>(Side::Hall, "sign-in state", &DevServers::signInState),
                DevServers::answer<NetCmd_WheelState>(Side::Hall, "prize wheel state", &DevServers::wheelState),
                DevServers::answer<NetCmd_GetShareState>(Side::Hall, "share state", &DevServers::shareState),
                DevServers::answer<NetCmd_LuckyDraw>(Side::Hall, "treasure draw", &luckyDraw),
                DevServers::answer<NetCmd_ExchangeOrder>(Side::Hall, "exchange order", &exchangeOrder),
                DevServers::answer<NetCmd_ExchangeRecords>(Side::Hall, "exchange records", &exchangeRecords),
            },
            {
                {Side::Hall, HallMsg::TableSnapshot, 1, 1000, 0, "treasure materials", &treasureProgress},
            }};
}

} // namespace dev

} // namespace fh_test::fake
