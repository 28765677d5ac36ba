#pragma once
// Message ids of the birds-and-beasts server.
#include <cstdint>

namespace FQZSMsg {
constexpr uint16_t Login = 44300;
constexpr uint16_t EnterRoom = 44301;
} // namespace FQZSMsg
