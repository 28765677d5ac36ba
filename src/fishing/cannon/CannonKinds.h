#pragma once
// The enumerations the cannons share. The cannon kinds, their barrel art and the maps between
// kinds and backpack items are the rows of the data layer's cannon table (CannonTypes).
#include "data/CannonTypes.h"
#include "fishing/fish/FishKinds.h"

// The firing state of the laser cannon's energy beam.
enum SHOT_STATUE : int {
    SHOT_STATUE_BEAM_START = 0,
    SHOT_STATUE_BEAM_END = 1,
};

// The slide of a net shown in the backpack's cannon preview.
enum EFFECT_MOVE_DIREECTION : int {
    EFFECT_MOVE_NONE = 0,
    EFFECT_MOVE_RIGHT = 1,
    EFFECT_MOVE_LEFT = 2,
};

class CannonKinds {
public:
    // Backpack cannon item of a cannon kind: 6 -> 3, 10 -> 5, 14 -> 7, 17 -> 9, 19 -> 8,
    // 27 -> 13, any other -> 2.
    static int getCannonIdByCannonType(int type) { return CannonTypes::itemOfType(type); }
    // Cannon kind of a backpack item (cannon items, crab items and the alloy drill items); 0 for
    // any other item.
    static int getCannonTypeByCannonId(int itemId) { return CannonTypes::typeOfItem(itemId); }
    // The barrel art of a special cannon kind; BARREL_NONE for the normal cannon (whose barrels
    // follow its level) and for kinds without a barrel of their own.
    static BarrelNum barrelOfType(int type) { return CannonTypes::row(type).barrel; }
    // Seconds between two touch shots: the global parameter "bulletTimeInterval" in milliseconds
    // (0.33 s when the parameter is missing).
    static float getBulletTimInterval() { return CannonTypes::firingInterval(); }
};
