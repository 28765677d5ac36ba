#pragma once
// Message ids of the blackjack server.
#include <cstdint>

namespace BlackJackMsg {
constexpr uint16_t Login = 44150;
// Requests of the table and their replies.
constexpr uint16_t EnterRoom = 44151;
constexpr uint16_t LeaveRoom = 44152;
constexpr uint16_t Bid = 44153;
constexpr uint16_t Split = 44154;
constexpr uint16_t Double = 44155;
constexpr uint16_t Hit = 44156;
constexpr uint16_t Stand = 44157;
// Pushes to everyone at the table.
constexpr uint16_t SeatPlayer = 45100;
constexpr uint16_t SeatLeft = 45101;
constexpr uint16_t RoomStatus = 45102;
constexpr uint16_t Clock = 45103;
constexpr uint16_t SeatSplit = 45104;
constexpr uint16_t SeatDouble = 45105;
constexpr uint16_t SeatHit = 45106;
constexpr uint16_t SeatStand = 45107;
constexpr uint16_t SeatBid = 45108;
} // namespace BlackJackMsg
