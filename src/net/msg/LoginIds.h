#pragma once
// Message ids of the login server.
#include <cstdint>

namespace LoginMsg {
constexpr uint16_t AccountLogin = 103;
constexpr uint16_t GetOnlineAddr = 110;
constexpr uint16_t QuickLogin = 112;
constexpr uint16_t GetGameAddr = 116;
} // namespace LoginMsg
