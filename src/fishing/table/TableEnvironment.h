#pragma once
// The table's buttons and boxes fitted to the room kind it is entered with. The ordinary rooms
// (1-4 and 13) offer the shop, chat, auto-fire and the four item buttons, the shot allowance bar,
// the crab bounty and the treasure by their server switches, and no match boxes. A match room
// offers what its room row allows (shooting kind 1 keeps the shop, auto-fire and treasure; the
// row's items their buttons), names the match and shows the match boxes; without a row nothing
// changes. In every room the conch and item-menu buttons sit at the bottom centre by my seat.
class GameFishingLayer;

class TableEnvironment {
public:
    explicit TableEnvironment(GameFishingLayer& table) : table_(table) {}

    void apply(int roomType);

private:
    void showOrdinaryRoom();
    void showMatchRoom();
    void placeItemButtons();

    GameFishingLayer& table_;
};
