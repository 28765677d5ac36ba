#pragma once
// The table's side of the forest party's bet board (key 102): the board placed low in the table's
// middle and registered, the touches the table hands its cells (a cell under a touch that begins is
// held; any touch that ends inside the board releases every cell) and the repeat and clear buttons
// as the own seat allows them.
#include <vector>

namespace eng {
class Node;
class Touch;
} // namespace eng

namespace betting {
class PlayerFrame;
}

namespace slwh {

class SLWHXiaZhuPanel;

class ForestBetting {
public:
    // The board on `table`, registered and active.
    SLWHXiaZhuPanel* build(eng::Node& table);
    // The touches of the table (`began` or ended); false when the table does not take touches now.
    bool touches(const eng::Node& table, const std::vector<eng::Touch*>& touches, bool began);
    // Repeat and clear follow the own seat's bets, and only while betting.
    void enableOwnButtons(bool betting, const betting::PlayerFrame* mine);

    SLWHXiaZhuPanel* board() const { return board_; }

private:
    SLWHXiaZhuPanel* board_ = nullptr;
};

} // namespace slwh
