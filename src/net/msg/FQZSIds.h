#pragma once
// Message ids of the birds-and-beasts server.
#include <cstdint>

namespace FQZSMsg {
constexpr uint16_t Login = 44300;
constexpr uint16_t EnterRoom = 44301;
constexpr uint16_t Leave = 44302;   // push: the player was taken off the table
constexpr uint16_t OwnBets = 44303; // the player's bet vector and its reply
constexpr uint16_t SeatSits = 45300;
constexpr uint16_t SeatLeaves = 45301;
constexpr uint16_t State = 45302;
constexpr uint16_t Countdown = 45303;
constexpr uint16_t OtherBets = 45304;
} // namespace FQZSMsg
