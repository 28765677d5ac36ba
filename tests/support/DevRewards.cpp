// The rewards the lobby shows: the lottery's progress (44078), the sign-in state (44107), the prize
// wheel (44105) and the share state (44112).
#include "support/DevScript.h"

#include "net/msg/RewardMsgs.h"


#include <algorithm>
#include <iterator>
#include <string>

namespace fh_test::fake {

using dev::readRequest;

DevServers::Outcome DevServers::lotteryProgress(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_LotteryProgressReply reply;
    reply.lotteryId = readRequest<NetCmd_LotteryProgress>(r).lotteryId;
    reply.fishCounter = p.lotteryFish;
    reply.goldCounter = p.lotteryGold;
    return {wire::frameOf(reply, r.userId), "44078 lottery " + std::to_string(reply.lotteryId) + ": fish " +
                                                std::to_string(p.lotteryFish) + ", gold " + std::to_string(p.lotteryGold)};
}

DevServers::Outcome DevServers::signInState(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_SignInStateReply reply;
    reply.group = p.signInGroup;
    reply.today = p.signInToday;
    reply.prizeClaimed = p.signInPrizeTaken;
    int signedCount = 0;
    for (size_t d = 0; d < p.signedDays.size() && d < sizeof reply.dayFlags; ++d) {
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
    reply.noSpinLeft = s.player().wheelSeconds;
    for (uint32_t i = 0; i < 8; ++i) {
        reply.itemIds[i] = 102;
        reply.counts[i] = 1000 * (i + 1);
    }
    return {wire::frameOf(reply, r.userId),
            "44105 " + (reply.noSpinLeft ? "next free spin in " + std::to_string(reply.noSpinLeft) + " s"
                                         : std::string("a free spin waits"))};
}

DevServers::Outcome DevServers::shareState(DevServers& s, const Received& r) {
    Rece_GetShareState reply;
    std::copy(std::begin(s.player().shareCounters), std::end(s.player().shareCounters), reply.counters);
    return {wire::frameOf(reply, r.userId), "44112 share rewards waiting " + std::to_string(reply.counters[2])};
}

namespace dev {

DevServers::Script rewardsScript() {
    return {{
                DevServers::answer<NetCmd_LotteryProgress>(Side::Hall, "lottery progress", &DevServers::lotteryProgress),
                DevServers::answer<NetCmd_SignInState>(Side::Hall, "sign-in state", &DevServers::signInState),
                DevServers::answer<NetCmd_WheelState>(Side::Hall, "prize wheel state", &DevServers::wheelState),
                DevServers::answer<NetCmd_GetShareState>(Side::Hall, "share state", &DevServers::shareState),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
