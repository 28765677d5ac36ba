#pragma once
// Message ids of the fruit-machine server. Requests and their replies share an id.
#include <cstdint>

namespace SGJMsg {
constexpr uint16_t Login = 44400;
// The room entry (request and the table's snapshot), the server's leave push, my bets and the
// double-up guess.
constexpr uint16_t EnterRoom = 44401;
constexpr uint16_t Leave = 44402;
constexpr uint16_t OwnBets = 44403;
constexpr uint16_t DoubleUp = 44404;
// The table's pushes: a player sits down, a seat is left, the round's status, the countdown, a
// seat's bets, a seat's double-up winnings.
constexpr uint16_t SeatSits = 45400;
constexpr uint16_t SeatLeaves = 45401;
constexpr uint16_t State = 45402;
constexpr uint16_t Countdown = 45403;
constexpr uint16_t OtherBets = 45404;
constexpr uint16_t SeatDoubleUp = 45405;
} // namespace SGJMsg
