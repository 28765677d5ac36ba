#pragma once
// Message ids of the forest-party server.
#include <cstdint>

namespace SLWHMsg {
constexpr uint16_t Login = 44200;
constexpr uint16_t EnterRoom = 44201;
} // namespace SLWHMsg
