// The login server: quick login (112) and account login (103) hand out the user id and a new
// session key; the hall address (110) names the hall server, a mini-game address (116) the
// development server of that game.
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

namespace {

// A mini-game server's address (116): the development server of that game.
DevServers::Outcome gameAddress(DevServers& s, const Received& r) {
    const auto request = dev::readRequest<NetCmd_GetGameAddr>(r);
    const struct {
        uint8_t game;
        DevServers::Side side;
    } games[] = {{2, dev::Side::BlackJack},
                 {3, dev::Side::ForestParty},
                 {4, dev::Side::BirdsBeasts},
                 {5, dev::Side::FruitMachine}};
    for (const auto& g : games) {
        if (g.game != request.gameId) continue;
        NetCmd_GetGameAddrReply reply;
        reply.gameId = static_cast<int8_t>(g.game);
        reply.server.address = s.options().hallAddress;
        reply.server.port = static_cast<uint16_t>(s.port(g.side));
        reply.server.domain = s.options().hallAddress;
        return {wire::frameOf(reply, r.userId), std::string("116 ") + DevServers::sideName(g.side) + " at " +
                                                    reply.server.address + ":" + std::to_string(reply.server.port)};
    }
    return dev::statusOnly(LoginMsg::GetGameAddr, r, 1, "116 no game " + std::to_string(request.gameId));
}

} // namespace

namespace dev {

DevServers::Script loginScript() {
    return {{
                DevServers::answer<NetCmd_QuickLogin>(Side::Login, "quick login", &DevServers::quickLogin),
                DevServers::answer<NetCmd_AccountLogin>(Side::Login, "account login", &DevServers::accountLogin),
                DevServers::answer<NetCmd_GetOnlineAddr>(Side::Login, "hall address", &DevServers::hallAddress),
                DevServers::answer<NetCmd_GetGameAddr>(Side::Login, "mini-game address", &gameAddress),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
