// The road into a mini-game: the login server names each mini-game's server (116: game 2
// blackjack, 3 forest party, 4 birds and beasts, 5 fruit machine, each the session server the dev
// servers host for it), and each mini-game session takes its login (44150, 44200, 44300, 44400)
// with the user id and the session key just handed out, answering with the player's profile.
// What each game answers after that (its room entry and its table) is the game's own script.
#include "support/DevScript.h"

#include "net/msg/BlackJackMsgs.h"
#include "net/msg/FQZSMsgs.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/SGJMsgs.h"
#include "net/msg/SLWHMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

namespace {

using dev::Outcome;
using dev::readRequest;
using dev::Side;

const struct {
    int gameId;
    Side side;
} kGames[] = {{2, Side::BlackJack}, {3, Side::ForestParty}, {4, Side::BirdsBeasts}, {5, Side::FruitMachine}};

Outcome gameAddress(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_GetGameAddr>(r);
    for (const auto& g : kGames) {
        if (g.gameId != request.gameId) continue;
        NetCmd_GetGameAddrReply reply;
        reply.gameId = static_cast<int8_t>(g.gameId);
        reply.server.address = s.options().hallAddress;
        reply.server.domain = s.options().hallAddress;
        reply.server.port = static_cast<uint16_t>(s.port(g.side));
        return {wire::frameOf(reply, r.userId), "116 game " + std::to_string(g.gameId) + " (" +
                                                    DevServers::sideName(g.side) + ") at " + reply.server.address +
                                                    ":" + std::to_string(reply.server.port)};
    }
    return dev::statusOnly(LoginMsg::GetGameAddr, r, 5001,
                           "116 status 5001: no game " + std::to_string(request.gameId));
}

// A mini-game login, accepted only with the user id and the session key just handed out.
template <class Login, class Reply>
Outcome gameLogin(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    const auto login = readRequest<Login>(r);
    const bool keyMatches = s.loginsAccepted() > 0 &&
                            std::equal(s.sessionKey().begin(), s.sessionKey().end(), login.sessionKey);
    if (r.userId != p.userId || !keyMatches) {
        return dev::statusOnly(Login::kId, r, 5001,
                               std::to_string(Login::kId) + " status 5001: not the user or session key handed out");
    }
    Reply reply;
    reply.nickName = p.nickName;
    reply.sexCode = p.sexCode;
    reply.city = p.city;
    reply.userType = p.userType;
    reply.birthday = p.birthday;
    reply.gold = p.gold;
    reply.diamonds = p.diamonds;
    reply.levelRatio = p.levelRatio;
    reply.level = p.level;
    reply.ownAvatar = p.ownAvatar;
    reply.recharge = p.recharge;
    return {wire::frameOf(reply, p.userId), std::to_string(Login::kId) + " user " + std::to_string(p.userId) +
                                                " logged in, gold " + std::to_string(p.gold)};
}

} // namespace

namespace dev {

DevServers::Script stationScript() {
    return {{
                DevServers::answer<NetCmd_GetGameAddr>(Side::Login, "mini-game address", &gameAddress),
                DevServers::answer<NetCmd_BlackJackLogin>(
                    Side::BlackJack, "blackjack login", &gameLogin<NetCmd_BlackJackLogin, NetCmd_BlackJackLoginReply>),
                DevServers::answer<NetCmd_SLWHLogin>(Side::ForestParty, "forest-party login",
                                                     &gameLogin<NetCmd_SLWHLogin, NetCmd_SLWHLoginReply>),
                DevServers::answer<NetCmd_FQZSLogin>(Side::BirdsBeasts, "birds-and-beasts login",
                                                     &gameLogin<NetCmd_FQZSLogin, NetCmd_FQZSLoginReply>),
                DevServers::answer<NetCmd_SGJLogin>(Side::FruitMachine, "fruit-machine login",
                                                    &gameLogin<NetCmd_SGJLogin, NetCmd_SGJLoginReply>),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
