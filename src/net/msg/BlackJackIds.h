#pragma once
// Message ids of the blackjack server.
#include <cstdint>

namespace BlackJackMsg {
constexpr uint16_t Login = 44150;
constexpr uint16_t EnterRoom = 44151;
} // namespace BlackJackMsg
