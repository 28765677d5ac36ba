#pragma once
// The records of the fruit-machine server: its session's login (44400) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h).
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/SGJIds.h"

#include <cstdint>

struct NetCmd_SGJLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = SGJMsg::Login;
};

struct NetCmd_SGJLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = SGJMsg::Login;
};

namespace wire {
using SGJRecords = Records<NetCmd_SGJLogin, NetCmd_SGJLoginReply>;
} // namespace wire
