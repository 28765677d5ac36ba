// The lobby's ticker: the broadcasts (44053) newer than the one asked about, asked for by the lobby
// and the table alike.
#include "support/DevScript.h"

#include "net/msg/LobbyMsgs.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

using dev::readRequest;

namespace {

DevServers::Outcome broadcasts(DevServers& s, const Received& r) {
    NetCmd_GlobalMsgListReply reply;
    const uint32_t asked = readRequest<NetCmd_GlobalMsgList>(r).newestId;
    reply.closing = asked;
    for (const DevPlayer::News& n : s.player().news) {
        if (n.id <= asked) continue;
        reply.broadcasts.push_back({n.kind, std::vector<uint8_t>(n.text.begin(), n.text.end())});
        reply.closing = std::max(reply.closing, n.id);
    }
    if (reply.broadcasts.empty()) return {wire::frameOf(reply), "44053 no broadcasts after " + std::to_string(asked)};
    return {wire::frameOf(reply), "44053 " + std::to_string(reply.broadcasts.size()) + " broadcasts after " +
                                      std::to_string(asked) + ", newest " + std::to_string(reply.closing)};
}

} // namespace

namespace dev {

DevServers::Script lobbyScript() {
    return {{
                DevServers::answer<NetCmd_GlobalMsgList>(Side::Hall, "broadcasts", &broadcasts),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
