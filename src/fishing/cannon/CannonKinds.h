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
