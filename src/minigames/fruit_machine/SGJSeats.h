#pragma once
// The six seats of the fruit-machine table as the round shows them: the column of seat frames at
// the right, the players of the entry snapshot, the gold of a betting start, the seats that sit a
// draw out, the winnings counted up lamp by lamp and after the double-up, and the settlement's
// results. The table frame keeps the frames; the part places them and fills them, and of the
// table it needs the frame of a seat and my seat.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "net/msg/SGJMsgs.h"

namespace eng {
class Node;
}

class Player;

namespace sgj {

class SGJPlayerFrame;

// What the seats need of the table.
class SGJSeatsHost {
public:
    // The frame of seat 1..6, else null.
    virtual SGJPlayerFrame* seatFrame(int seat) const = 0;
    virtual int mySeat() const = 0;

protected:
    ~SGJSeatsHost() = default;
};

using SeatIds = std::array<uint32_t, kSeatCount>;

class SGJSeats {
public:
    explicit SGJSeats(SGJSeatsHost& host) : host_(host) {}

    // The frame of `seat`, made in its place in the column on `table`.
    static SGJPlayerFrame* makeFrame(int seat, eng::Node* table);

    // Every seat empty, none dimmed.
    void emptyAll();
    // My seat shows the current player.
    void seatMe();
    // The snapshot's players (and, while betting, their bets).
    void seatSnapshot(const std::vector<SGJSeatRecord>& seats, bool betting);
    // A betting start: every seat's gold, none dimmed.
    void takeBettingGold(const std::array<uint32_t, kSeatCount>& gold);
    // A draw starts: seats with bets show their win plate at 0, the others are dimmed.
    void startDraw();
    // The winnings of a landed lamp on the seats whose player the draw names.
    void showLampWins(const SGJLamp& lamp, const SeatIds& userIds);
    // My winnings at `lamp` (the kitten's multiplied prize).
    void showMyLampWin(const SGJLamp& lamp);
    // The winnings the double-up starts from.
    void showDoubleUpWins(const std::array<uint32_t, kSeatCount>& wins);
    // The settlement's results on the seats whose player they name (brought over the dimming);
    // whether any matched.
    bool settle(const std::vector<SGJSettleEntry>& entries);
    // Every seat back to its gold plate; back under the dimming.
    void showGoldPlates();
    void restoreOrder();
    // The seats the draw names, with what their win plates show.
    std::vector<std::pair<uint32_t, int>> roundWins(const SeatIds& userIds) const;

private:
    static Player* playerOf(const BettingPlayerBlock& rec);
    // Whether the frame `f` holds the player `userId`.
    bool holds(SGJPlayerFrame* f, uint32_t userId) const;

    SGJSeatsHost& host_;
};

} // namespace sgj
