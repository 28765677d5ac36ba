// The player's private messages (44120): none.
#include "support/DevScript.h"

#include "net/msg/SocialMsgs.h"


namespace fh_test::fake {

DevServers::Outcome DevServers::privateMessages(DevServers&, const Received& r) {
    return {wire::frameOf(NetCmd_PrivateMessagesReply(), r.userId), "44120 no private messages"};
}

namespace dev {

DevServers::Script socialScript() {
    return {{
                DevServers::answer<NetCmd_PrivateMessages>(Side::Hall, "private messages", &DevServers::privateMessages),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
