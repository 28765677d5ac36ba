#pragma once
// The six seats of the forest-party table: their frames' look and places (1..3 down the left edge,
// 4..6 down the right), the seats a snapshot fills, the own seat as the bet board changes it, the
// settlement each seat shows after a result, and the button that slides every seat off the screen
// and back. The frames themselves are the table frame's (betting::GameLayer); this part places and
// fills them.
#include <vector>

#include "net/SLWHRound.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace betting {
class PlayerFrame;
struct GameValues;
} // namespace betting

namespace slwh {

// What the seats need of their table.
class ForestSeatsHost {
public:
    // The frame of seat 1..6, or null.
    virtual betting::PlayerFrame* seatFrame(int seat) const = 0;
    virtual int ownSeat() const = 0;

protected:
    ~ForestSeatsHost() = default;
};

class ForestSeats {
public:
    explicit ForestSeats(ForestSeatsHost& host) : host_(host) {}

    // The frame of `seat` in the forest party's look, placed on `table`.
    betting::PlayerFrame* makeFrame(eng::Node& table, const betting::GameValues& game, int seat);
    // The button's icon, which shows whether the seats are hidden.
    void setHideIcon(eng::Sprite* icon) { hideIcon_ = icon; }
    // The seats of a snapshot: the own row keeps the local player (its gold the server's), every
    // other row a player of its own; the bets are read only while betting.
    void fill(const std::vector<SLWHSeat>& seats, bool betting);
    // Every seat slides off the screen, or back, in 0.2 s.
    void toggleHidden(float tableWidth);
    bool hidden() const { return hidden_; }
    // The seats of the result's rows show their win over the grey layer (hidden seats come back
    // for it); the own seat plays its win or loss. Whether any seat shows one.
    bool showSettlement(const SLWHResult& result, float tableWidth);
    // The show is over: hidden seats go back off the screen.
    void afterSettlement(float tableWidth);
    // Every seat at its place in the table's order.
    void lower();

    void ownGolds(int gold);
    // The own seat shows `gold` and records `bet` as its bet on cell `index`.
    void ownBet(int gold, int bet, int index);
    void ownBetEntry(int bet, int index);
    void ownRepeat();
    void ownClear();

private:
    betting::PlayerFrame* own() const { return host_.seatFrame(host_.ownSeat()); }

    ForestSeatsHost& host_;
    bool hidden_ = false;
    eng::Sprite* hideIcon_ = nullptr;
};

} // namespace slwh
