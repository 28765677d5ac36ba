#pragma once
// The records of the blackjack server: its session's login (44150) and the login's reply, in the form
// the four mini-game sessions share (MiniGameMsgs.h).
#include "net/msg/BlackJackIds.h"
#include "net/msg/MiniGameMsgs.h"

#include <cstdint>

struct NetCmd_BlackJackLogin : NetCmd_GameLogin {
    static constexpr uint16_t kId = BlackJackMsg::Login;
};

struct NetCmd_BlackJackLoginReply : NetCmd_GameLoginReply {
    static constexpr uint16_t kId = BlackJackMsg::Login;
};

namespace wire {
using BlackJackRecords = Records<NetCmd_BlackJackLogin, NetCmd_BlackJackLoginReply>;
} // namespace wire
