#pragma once
// What a seat frame asks of its game's bet board when a seat's bets change: whether the board is
// up, the chips that fly to a bet target, the board's sums and its clearing. Birds and beasts and
// the forest party have a board of their own (layer keys 202 and 102); the fruit machine's table
// (key 301) is its own board.
namespace betting {

class BetBoard {
public:
    // The board shows (the forest party's: raised; the fruit machine's: its total-bet box shows).
    virtual bool isBoardUp() const = 0;
    // Whether seat frames add a seat's changed bets to the board's sums just now.
    virtual bool takesSeatBets() const { return isBoardUp(); }
    virtual void throwChoumaByValue(int seat, int amount, int index) = 0;
    virtual void addYaFen(int seat, int amount, int index) = 0;
    // The player's bets leave the board.
    virtual void qingling() = 0;

protected:
    ~BetBoard() = default;
};

} // namespace betting
