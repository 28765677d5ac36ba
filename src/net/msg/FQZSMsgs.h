#pragma once
// The records of the birds-and-beasts server: its session's login (44300) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h).
#include "net/msg/FQZSIds.h"
#include "net/msg/MiniGameMsgs.h"

#include <cstdint>

struct NetCmd_FQZSLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = FQZSMsg::Login;
};

struct NetCmd_FQZSLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = FQZSMsg::Login;
};

namespace wire {
using FQZSRecords = Records<NetCmd_FQZSLogin, NetCmd_FQZSLoginReply>;
} // namespace wire
