#pragma once
// Message ids of the login server.
#include <cstdint>

namespace LoginMsg {
constexpr uint16_t AccountLogin = 103;
constexpr uint16_t GetOnlineAddr = 110;
constexpr uint16_t QuickLogin = 112;
constexpr uint16_t GetGameAddr = 116;
// A bare status that either server may send to the open account forms (the hall sends it too).
constexpr uint16_t StatusNotice = 202;
} // namespace LoginMsg
