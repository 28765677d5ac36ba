#pragma once
// The records of the forest-party server: its session's login (44200) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h).
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/SLWHIds.h"

#include <cstdint>

struct NetCmd_SLWHLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = SLWHMsg::Login;
};

struct NetCmd_SLWHLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = SLWHMsg::Login;
};

namespace wire {
using SLWHRecords = Records<NetCmd_SLWHLogin, NetCmd_SLWHLoginReply>;
} // namespace wire
