#pragma once
// The vocabulary of the blackjack table: client positions and the phases of a round.
namespace BJ {

// A seat as the table shows it: 4 is always the own seat (bottom left), then clockwise 5 (left),
// 1 (top left), 2 (top right), 3 (right). 0 is no seat.
enum class PlayerPos : int { None = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4, P5 = 5 };
constexpr int kSeats = 5;

inline int toInt(PlayerPos pos) { return static_cast<int>(pos); }
// The position of a number, None outside 1..5.
inline PlayerPos posOf(int n) { return n >= 1 && n <= kSeats ? static_cast<PlayerPos>(n) : PlayerPos::None; }

} // namespace BJ

// The phase of a round, as the server numbers it.
enum BJRoomStatus : int {
    BJRS_Waiting = 0,
    BJRS_Starting = 1,
    BJRS_Bidding = 2,
    BJRS_BankerDecided = 3,
    BJRS_Dealing = 4,
    BJRS_PlayersTurn = 5,
    BJRS_BankersTurn = 6,
    BJRS_Settlement = 7,
};
