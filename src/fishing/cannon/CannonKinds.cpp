/*
 * Fixed lookups between cannon types, backpack item ids and barrel art, plus one timing value read
 * from the global parameters. The two id maps are not full inverses: several types share the
 * fallback id 2, and whole ranges of ids fold into one type. Nothing here keeps state, so calls
 * may come in any order.
 */
#include "fishing/cannon/CannonKinds.h"

#include "data/GlobalParamConfig.h"
#include "engine/base/Log.h"

// Types without a case give id 2, so a round trip can change the type: CANNON_SCATTER gives 2, and
// 2 maps back to CANNON_SAKURA.
int CannonKinds::getCannonIdByCannonType(int type) {
    switch (type) {
    case CANNON_ICE: return 3;
    case CANNON_ELECTRO: return 5;
    case CANNON_LASER: return 7;
    case CANNON_COMBO: return 9;
    case CANNON_HURRICANE: return 8;
    case CANNON_BOMB: return 13;
    default: return 2;
    }
}

int CannonKinds::getCannonTypeByCannonId(int itemId) {
    switch (itemId) {
    case 2: return CANNON_SAKURA;
    case 3: return CANNON_ICE;
    case 5: return CANNON_ELECTRO;
    case 7: return CANNON_LASER;
    case 8: return CANNON_HURRICANE;
    case 9: return CANNON_COMBO;
    case 13: return CANNON_BOMB;
    case 204: return 50;
    case 217: return 58;
    default: break;
    }
    // Six ids map in order onto types 52 to 57, so 213 gives 54.
    if (itemId >= 211 && itemId <= 216) return 52 + (itemId - 211);
    // The four ranges leave one id between neighbours: 518, 536 and 554 fall through to
    // CANNON_NORMAL.
    if (itemId >= 501 && itemId <= 517) return CANNON_SCATTER;
    if (itemId >= 519 && itemId <= 535) return CANNON_FIRE;
    if (itemId >= 537 && itemId <= 553) return CANNON_DRILL;
    if (itemId >= 555 && itemId <= 571) return CANNON_VORTEX;
    return CANNON_NORMAL;
}

BarrelNum CannonKinds::barrelOfType(int type) {
    switch (type) {
    case CANNON_SCATTER_CRAB:
    case CANNON_SCATTER: return BARREL_SCATTER;
    case CANNON_ICE_TIMED:
    case CANNON_ICE: return BARREL_ICE;
    case CANNON_SAKURA_TIMED:
    case CANNON_SAKURA: return BARREL_SAKURA;
    case CANNON_TRACKING_FIXED:
    case CANNON_TRACKING: return BARREL_TRACKING;
    case CANNON_ELECTRO_TIMED:
    case CANNON_ELECTRO: return BARREL_ELECTRO;
    case CANNON_LASER_TIMED:
    case CANNON_LASER: return BARREL_LASER;
    case CANNON_COMBO_TIMED:
    case CANNON_COMBO: return BARREL_COMBO;
    case CANNON_HURRICANE_TIMED:
    case CANNON_HURRICANE: return BARREL_HURRICANE;
    case CANNON_DRILL:
    case CANNON_DRILL_CRAB: return BARREL_DRILL;
    case CANNON_FIRE:
    case CANNON_FIRE_CRAB: return BARREL_FIRE;
    case CANNON_VORTEX:
    case CANNON_VORTEX_CRAB: return BARREL_VORTEX;
    case CANNON_BOMB: return BARREL_BOMB;
    default: return BARREL_NONE;
    }
}

float CannonKinds::getBulletTimInterval() {
    const GlobalParamConfig* row = GlobalParamList::getConfigByName("bulletTimeInterval");
    if (!row) {
        eng::log("global parameter bulletTimeInterval missing");
        return 0.33f;
    }
    // The cast comes before the division to keep the fraction: 250 gives 0.25.
    return static_cast<float>(row->paramValue) / 1000.0f;
}
