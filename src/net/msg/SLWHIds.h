#pragma once
// Message ids of the forest-party server; its room chat (44204, 45155) is BettingIds.h's, shared by the
// three betting games.
#include <cstdint>

namespace SLWHMsg {
constexpr uint16_t Login = 44200;
constexpr uint16_t EnterRoom = 44201;
constexpr uint16_t Leave = 44202;
constexpr uint16_t Bets = 44203;
constexpr uint16_t SitDown = 45150;
constexpr uint16_t StandUp = 45151;
constexpr uint16_t RoundState = 45152;
constexpr uint16_t Countdown = 45153;
constexpr uint16_t SeatBets = 45154;
} // namespace SLWHMsg
