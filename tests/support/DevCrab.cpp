// The crab game: the report of an attempt (44102) and the bounty panel's ticker of other players'
// catches (44117).
#include "support/DevScript.h"

#include "net/msg/CrabMsgs.h"
#include "net/msg/PlayerMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

namespace {

using dev::backpackEntry;
using dev::readRequest;
using dev::statusOnly;

// A rope the player owns is used up, one not owned costs its price in diamonds (20, 50 or 80 by
// its group); a pull of at least 20 % catches the crab, a weaker one lets it go.
DevServers::Outcome catchCrab(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto report = readRequest<NetCmd_CatchCrab>(r);
    const std::string what = "crab " + std::to_string(report.crabItemId) + " on rope " + std::to_string(report.ropeId) +
                             " pulled " + std::to_string(report.percent) + "%";
    if (report.ropeId < 801 || report.ropeId > 810)
        return statusOnly(HallMsg::CatchCrab, r, 1, "44102 " + what + ": no rope");
    NetCmd_BackpackListReply::Item* rope = backpackEntry(p, report.ropeId);
    const uint32_t price = report.ropeId <= 803 ? 20 : (report.ropeId <= 806 ? 50 : 80);
    if ((!rope || rope->count < 1) && p.diamonds < price) {
        return statusOnly(HallMsg::CatchCrab, r, 9124, "44102 " + what + ": too few diamonds (9124)");
    }
    if (rope && rope->count > 0) {
        --rope->count;
    } else {
        p.diamonds -= price;
    }
    NetCmd_CatchCrabReply reply;
    reply.ropeId = report.ropeId;
    reply.result = report.percent >= 20 ? NetCmd_CatchCrabReply::kCaught : 0;
    reply.ropeCount = rope ? static_cast<uint32_t>(std::max(rope->count, 0)) : 0;
    reply.diamonds = p.diamonds;
    return {wire::frameOf(reply, r.userId), "44102 " + what + ": " + (reply.result == 1 ? "caught" : "escaped") + ", " +
                                                std::to_string(p.diamonds) + " diamonds left"};
}

// The bounty panel's ticker: three catches of other players.
DevServers::Outcome crabCatches(DevServers&, const Received& r) {
    NetCmd_CatchCrabRecordsReply reply;
    const struct {
        uint32_t user;
        uint8_t sex;
        const char* name;
        uint16_t room;
        uint16_t item;
    } rows[] = {{20002, 1, "dev20002", 2, 505}, {20003, 12, "dev20003", 3, 509}, {20004, 2, "dev20004", 4, 514}};
    for (const auto& row : rows) {
        CatchCrabPlayerInfo info;
        info.userId = row.user;
        info.sexCode = row.sex;
        info.nickName = row.name;
        info.room = row.room;
        info.itemId = row.item;
        reply.records.push_back(info);
    }
    return {wire::frameOf(reply, r.userId), "44117 three catches"};
}

} // namespace

namespace dev {

DevServers::Script crabScript() {
    return {{
                DevServers::answer<NetCmd_CatchCrab>(Side::Hall, "crab report", &catchCrab),
                DevServers::answer<NetCmd_CatchCrabRecords>(Side::Hall, "crab catches", &crabCatches),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
