#pragma once
// The crab-catching screen (layer key 73): its back button closes it and shows the fishing table.
// Every way into the crab game goes through the openers below: the table entered from the
// backpack, the backpack's crab button, the bounty panel's go-catch button; the table's crab
// button and the crab broadcast open the bounty panel.

namespace eng {
class Ref;
}

class CrabScreen {
public:
    virtual void backBtnTouched(eng::Ref* sender) = 0;
    // Writes the player's diamonds into the screen's diamond label.
    virtual void updateDiamondL(int diamonds) { (void)diamonds; }

    // Hides the fishing table and opens the crab game over a room of that type: the first time
    // the crab screen's sprite sheet "sg_1.plist" is loaded before the screen is built (under key
    // 73, never removed); every time it is given the room type and activated. Null when the
    // screen cannot be built.
    static CrabScreen* openOverTable(int roomType);
    // The same over the fishing table's own room (type 1 without a table).
    static CrabScreen* openOverTable();
    // Opens the crab bounty panel (key 74), built once and then shown again.
    static void openBounty();

protected:
    ~CrabScreen() = default;
};
