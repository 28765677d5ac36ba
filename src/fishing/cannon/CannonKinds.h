#pragma once
// The cannon kinds of a seat, the barrel art they show and the fixed maps between cannon kinds
// and backpack cannon items.
//
// CANNOT_TYPE is one plain integer enumeration; the player model and the fish only declare it.
// The groups: the normal cannon; owned special cannons with level buttons and an item level;
// special cannons without level buttons, most held for 60 seconds; item and crab cannons that end
// after their shot or after 60 seconds. 50 to 58 are the crab-catching launchers.
#include "fishing/fish/FishKinds.h"

enum CANNOT_TYPE : int {
    CANNON_NORMAL = 0,
    CANNON_SCATTER_CRAB = 1,
    CANNON_ICE_TIMED = 2,
    CANNON_SAKURA_TIMED = 3,
    CANNON_SAKURA = 4,
    CANNON_SCATTER = 5,
    CANNON_ICE = 6,
    CANNON_TRACKING_FIXED = 7,
    CANNON_TRACKING = 8,
    CANNON_ELECTRO_TIMED = 9,
    CANNON_ELECTRO = 10,
    CANNON_LASER_TIMED = 13,
    CANNON_LASER = 14,
    CANNON_LASER_BEAM = 15,  // the laser cannon while its energy beam fires
    CANNON_COMBO_TIMED = 16,
    CANNON_COMBO = 17,
    CANNON_HURRICANE_TIMED = 18,
    CANNON_HURRICANE = 19,
    CANNON_DRILL = 20,
    CANNON_DRILL_CRAB = 21,
    CANNON_FIRE = 22,
    CANNON_FIRE_CRAB = 23,
    CANNON_VORTEX = 24,
    CANNON_VORTEX_CRAB = 25,
    CANNON_BOMB = 27,
    CANNON_CRAB_LAUNCHER_FIRST = 50,
    CANNON_CRAB_LAUNCHER_LAST = 58,
};

// The barrel art of a cannon: 2 and 3 are the normal cannon's two or three barrels, the others the
// special barrels. On a bullet (and on a fish it hit) the same value is the bullet kind.
enum BarrelNum : int {
    BARREL_NONE = 0,
    BARREL_ONE = 1,
    BARREL_TWO = 2,
    BARREL_THREE = 3,
    BARREL_SCATTER = 4,
    BARREL_SAKURA = 5,
    BARREL_ICE = 6,
    BARREL_TRACKING = 8,
    BARREL_ELECTRO = 9,
    BARREL_LASER = 10,
    BARREL_LASER_BEAM = 11,
    BARREL_COMBO = 12,
    BARREL_HURRICANE = 13,
    BARREL_FIRE = 14,
    BARREL_DRILL = 15,
    BARREL_VORTEX = 16,
    BARREL_BOMB = 18,
};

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
    static int getCannonIdByCannonType(int type);
    // Cannon kind of a backpack item (cannon items, crab items and the alloy drill items); 0 for
    // any other item.
    static int getCannonTypeByCannonId(int itemId);
    // The barrel art of a special cannon kind; BARREL_NONE for the normal cannon (whose barrels
    // follow its level) and for kinds without a barrel of their own.
    static BarrelNum barrelOfType(int type);
    // Seconds between two touch shots: the global parameter "bulletTimeInterval" in milliseconds
    // (0.33 s when the parameter is missing).
    static float getBulletTimInterval();
};
