// The login server: quick login (112) and account login (103) hand out the user id and a new
// session key; the hall address (110) names the hall server.
#include "support/DevScript.h"

#include "net/msg/LoginMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

// A new key for every login, so that a hall login with the key of an earlier one is refused.
void DevServers::handOutSessionKey() {
    ++logins_;
    uint32_t x = options_.player.userId * 2654435761u + static_cast<uint32_t>(logins_) * 40503u + 1u;
    for (uint8_t& b : sessionKey_) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
}

DevServers::Outcome DevServers::quickLogin(DevServers& s, const Received&) {
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    NetCmd_QuickLoginReply reply;
    reply.guest = static_cast<int8_t>(p.guest);
    std::copy(s.sessionKey_.begin(), s.sessionKey_.end(), reply.sessionKey);
    return {wire::frameOf(reply, p.userId),
            "112 user " + std::to_string(p.userId) + (p.guest ? " (guest)" : "") + ", new session key"};
}

DevServers::Outcome DevServers::accountLogin(DevServers& s, const Received& r) {
    // Any account and password are accepted. The log names the account, never the digest.
    NetCmd_AccountLogin request;
    wire::readBody(r.payload.data(), r.payload.size(), request);
    const std::string& account = request.account;
    s.handOutSessionKey();
    const DevPlayer& p = s.player();
    NetCmd_AccountLoginReply reply;
    std::copy(s.sessionKey_.begin(), s.sessionKey_.end(), reply.sessionKey);
    return {wire::frameOf(reply, p.userId),
            "103 account \"" + account + "\" is user " + std::to_string(p.userId) + ", new session key"};
}

DevServers::Outcome DevServers::hallAddress(DevServers& s, const Received& r) {
    NetCmd_GetOnlineAddrReply reply;
    reply.server.address = s.options_.hallAddress;
    reply.server.port = static_cast<uint16_t>(s.hallPort());
    reply.server.domain = s.options_.hallAddress;
    return {wire::frameOf(reply, r.userId), "110 hall at " + reply.server.address + ":" + std::to_string(s.hallPort())};
}

namespace dev {

DevServers::Script loginScript() {
    return {{
                DevServers::answer<NetCmd_QuickLogin>(Side::Login, "quick login", &DevServers::quickLogin),
                DevServers::answer<NetCmd_AccountLogin>(Side::Login, "account login", &DevServers::accountLogin),
                DevServers::answer<NetCmd_GetOnlineAddr>(Side::Login, "hall address", &DevServers::hallAddress),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
