// The gift panels' requests: a sign-in of a day (44108), a spin of the prize wheel (44106), the
// top-up offer's relief gold (44015) and the new-player pack's query and collection (44109).
#include "support/DevScript.h"

#include "net/msg/GiftMsgs.h"
#include "net/msg/RewardMsgs.h"

#include <string>

namespace fh_test::fake {

namespace {

using dev::Outcome;
using dev::readRequest;

constexpr uint32_t kDayTaken = 9171;
constexpr uint32_t kNoSpinLeft = 9170;
// The slot every spin wins; the wheel stops with the slot before it under the pointer, whose
// prize the answer carries (the wheel's prizes are 1000 gold times slot + 1).
constexpr uint8_t kSlot = 3;

// Marks the day signed (31: the cumulative prize taken) and answers with the count after it; a
// day signed before is refused.
Outcome signIn(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const NetCmd_SignIn ask = readRequest<NetCmd_SignIn>(r);
    const size_t day = ask.day;
    if (day < 1 || day > 31)
        return dev::statusOnly(HallMsg::SignIn, r, 1, "44108 day " + std::to_string(day) + " refused");
    if (day == 31) {
        if (p.signInPrizeTaken) return dev::statusOnly(HallMsg::SignIn, r, kDayTaken, "44108 prize taken before");
        p.signInPrizeTaken = 1;
    } else {
        if (p.signedDays.size() < day) p.signedDays.resize(day, 0);
        if (p.signedDays[day - 1]) return dev::statusOnly(HallMsg::SignIn, r, kDayTaken, "44108 day signed before");
        p.signedDays[day - 1] = 1;
    }
    int count = 0;
    for (uint8_t d : p.signedDays) count += d ? 1 : 0;
    NetCmd_SignInReply reply;
    reply.day = ask.day;
    reply.signedDays = static_cast<uint8_t>(count);
    return {wire::frameOf(reply, r.userId),
            "44108 day " + std::to_string(day) + " signed, " + std::to_string(count) + " signed"};
}

// One spin a day: the gold of the slot under the pointer; the next free spin an hour later.
Outcome wheelSpin(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    if (p.wheelSeconds != 0) return dev::statusOnly(HallMsg::WheelSpin, r, kNoSpinLeft, "44106 no spin left");
    p.wheelSeconds = 3600;
    NetCmd_WheelSpinReply reply;
    reply.slot = kSlot;
    reply.itemId = 102;
    reply.count = 1000u * ((kSlot + 7u) % 8u + 1u);
    p.gold += reply.count;
    reply.diamondsAfter = p.diamonds;
    return {wire::frameOf(reply, r.userId),
            "44106 slot " + std::to_string(kSlot) + ": " + std::to_string(reply.count) + " gold"};
}

// The relief gold once it is due, then again an hour later; before that the seconds still to wait.
Outcome reliefGold(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    NetCmd_GetFreeGoldReply reply;
    if (p.reliefSeconds == 0) {
        reply.granted = p.reliefGold;
        p.gold += p.reliefGold;
        p.reliefSeconds = 3600;
    }
    reply.secondsToNext = p.reliefSeconds;
    reply.goldAfter = p.gold;
    return {wire::frameOf(reply, r.userId),
            reply.granted ? "44015 relief gold " + std::to_string(reply.granted) + ", gold " + std::to_string(p.gold)
                          : "44015 relief gold in " + std::to_string(reply.secondsToNext) + " s"};
}

// The new-player pack 958 (pack 3): for sale, or its collection with the days left; a collection
// takes one day and answers with the lobby's show of today's part. No pack: no answer.
Outcome starterPack(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const NetCmd_NewPlayerGiftOffer ask = readRequest<NetCmd_NewPlayerGiftOffer>(r);
    if (p.starterPackDays < 0) return {Bytes(), "no new-player pack"};
    NetCmd_NewPlayerGiftOfferReply reply;
    reply.giftId = 958;
    if (ask.action == 1 && p.starterPackDays > 0) {
        --p.starterPackDays;
        reply.kind = 1;
        reply.state = 1;
        reply.firstFlag = static_cast<uint8_t>(p.starterPackDays + 1);
        reply.secondFlag = 1;
        return {wire::frameOf(reply, r.userId),
                "44109 pack 958 collected, " + std::to_string(p.starterPackDays) + " days left"};
    }
    reply.state = p.starterPackDays == 0 ? 0 : 1;
    reply.firstFlag = static_cast<uint8_t>(p.starterPackDays);
    return {wire::frameOf(reply, r.userId),
            p.starterPackDays == 0 ? std::string("44109 pack 958 for sale")
                                   : "44109 pack 958, " + std::to_string(p.starterPackDays) + " days to collect"};
}

} // namespace

namespace dev {

DevServers::Script giftsScript() {
    return {{
                DevServers::answer<NetCmd_SignIn>(Side::Hall, "sign-in", &signIn),
                DevServers::answer<NetCmd_WheelSpin>(Side::Hall, "prize wheel spin", &wheelSpin),
                DevServers::answer<NetCmd_ReliefGold>(Side::Hall, "relief gold", &reliefGold),
                DevServers::answer<NetCmd_NewPlayerGiftOffer>(Side::Hall, "new-player pack", &starterPack),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
