// The hall session: its login (40102, only with the user id and the session key just handed out),
// the backpack (44100) and the player's own info (44010).
#include "support/DevScript.h"

#include "net/msg/HallSessionMsgs.h"
#include "net/msg/PlayerMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

using dev::readRequest;

// Succeeds only after a quick or account login, since those call handOutSessionKey; each such call
// replaces the key, so with two logins in a row only the second key is accepted here.
DevServers::Outcome DevServers::hallLogin(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    const auto login = readRequest<NetCmd_OnlineLogin>(r);
    // Without the logins_ check, a request made before the first login could match whatever the
    // key array holds initially.
    const bool keyMatches = s.logins_ > 0 && std::equal(s.sessionKey_.begin(), s.sessionKey_.end(), login.sessionKey);
    if (r.userId != p.userId || !keyMatches) {
        // The refusal has an empty body and carries 5001 as its status. If both user and key are
        // wrong, the log names the user only.
        return {wire::frameOf(HallMsg::Login, wire::Empty(), r.userId, 5001),
                std::string("40102 status 5001: ") + (r.userId != p.userId
                                                          ? "unknown user " + std::to_string(r.userId)
                                                          : std::string("not the session key handed out"))};
    }
    // The player record itself serves as the reply, so the client gets its state as of this login.
    const NetCmd_OnlineLoginReply& reply = p;
    return {wire::frameOf(reply, p.userId), "40102 user " + std::to_string(p.userId) + " \"" + p.nickName +
                                                "\" logged in, gold " + std::to_string(p.gold)};
}

DevServers::Outcome DevServers::backpackList(DevServers& s, const Received& r) {
    const std::vector<NetCmd_BackpackListReply::Item>& items = s.player().backpack;
    // With 130 items the first 127 are sent and the rest are left out; the log gives the number
    // sent.
    const size_t n = std::min<size_t>(items.size(), 127); // the count is one signed byte
    NetCmd_BackpackListReply reply;
    reply.items.assign(items.begin(), items.begin() + static_cast<long>(n));
    return {wire::frameOf(reply, r.userId), "44100 with " + std::to_string(n) + " items"};
}

// Reads the same player record that the gift, match and fruit handlers change, so gold won or
// spent there shows in the next answer.
DevServers::Outcome DevServers::myInfo(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_GetMyInfoReply reply;
    reply.head.nickName = p.nickName;
    reply.head.sex = p.sexCode;
    reply.head.liveCity = p.city;
    reply.head.userType = p.userType;
    reply.head.birthday = static_cast<int32_t>(p.birthday);
    reply.head.gold = p.gold;
    reply.head.diamonds = p.diamonds;
    reply.flowers = static_cast<int32_t>(p.flowers);
    reply.eggs = static_cast<int32_t>(p.eggs);
    reply.levelRatio = p.levelRatio;
    reply.level = p.level;
    reply.guest = static_cast<int8_t>(p.guest);
    reply.signature.assign(p.signature.begin(), p.signature.end());
    return {wire::frameOf(reply, r.userId),
            "44010 gold " + std::to_string(p.gold) + ", diamonds " + std::to_string(p.diamonds)};
}

namespace dev {

// The second list is empty: the hall session pushes nothing on a timer and only answers requests.
DevServers::Script hallScript() {
    return {{
                DevServers::answer<NetCmd_OnlineLogin>(Side::Hall, "hall login", &DevServers::hallLogin),
                DevServers::answer<NetCmd_BackpackList>(Side::Hall, "backpack list", &DevServers::backpackList),
                DevServers::answer<NetCmd_GetMyInfo>(Side::Hall, "own info", &DevServers::myInfo),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
