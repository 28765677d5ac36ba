#pragma once
// Message ids of the fruit-machine server.
#include <cstdint>

namespace SGJMsg {
constexpr uint16_t Login = 44400;
constexpr uint16_t EnterRoom = 44401;
} // namespace SGJMsg
