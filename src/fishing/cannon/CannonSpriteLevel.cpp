// The seat cannon's level (the bullet size and the gold one shot costs), its barrels, what a shot
// costs, when the seat may fire, and the aim of the barrel.
#include "fishing/cannon/CannonSprite.h"

#include "data/CannonUpgradeConfig.h"
#include "data/MatchCfg.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine//actions/CompositeActions.h"
#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

// roomRow finds these kinds by the table's own room id and online id. Other kinds are looked up by
// the kind itself.
bool isNormalRoom(int kind) { return (kind >= 1 && kind <= 4) || kind == 13; }

// Position of the first match, or -1. chooseLevel depends on -1 being distinct from position 0,
// because a level the room does not list has no neighbour to step to.
int indexOf(const std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

int CannonSprite::roomType() const {
    CannonTableDelegate* t = table();
    // Without a table the kind is 0. The switches on the kind have no case for 0, so they take
    // their default branch.
    return t ? t->getRoomType() : 0;
}

// May return null, with no table or no matching row, so callers test the result before reading
// CannonSize.
const NewRoomConfig* CannonSprite::roomRow() const {
    CannonTableDelegate* t = table();
    if (!t) return nullptr;
    const int kind = t->getRoomType();
    if (isNormalRoom(kind)) return NewRoomList::getConfigByRoomIdOnlineId(t->getRoomId(), t->getOnLineId());
    // The kind doubles as the room id here: kind 61 is looked up as room 61, online id 1.
    return NewRoomList::getConfigByRoomIdOnlineId(kind, 1);
}

// Returns 0 when there is no list to measure against, which setLevel takes as "leave the barrel
// alone".
int CannonSprite::barrelsForLevel(int lvl) const {
    const NewRoomConfig* row = roomRow();
    if (!row || row->CannonSize.empty()) return 0;
    // The last entry is the yardstick, so the list has to end with its largest level. If it ends
    // with 1000, the limit is 700: level 800 gets three barrels and 600 gets two.
    return static_cast<float>(lvl) >= 0.7f * static_cast<float>(row->CannonSize.back()) ? 3 : 2;
}

void CannonSprite::addBtnTouched(eng::Ref*) { chooseLevel(true); }

void CannonSprite::minusBtnTouched(eng::Ref*) { chooseLevel(false); }

// Steps through the room's list as a ring, so the first and last sizes are neighbours. The sound
// comes before the checks and plays even if the level cannot change.
void CannonSprite::chooseLevel(bool up) {
    CannonArt::playEffect("cannon_change_size.mp3");
    if (!table()) return;
    const NewRoomConfig* row = roomRow();
    if (!row) return;
    const std::vector<int>& sizes = row->CannonSize;
    if (sizes.empty()) {
        eng::log("room %d allows no cannon level", row->RoomId);
        return;
    }
    const int n = static_cast<int>(sizes.size());
    const int at = indexOf(sizes, level);
    const bool budgetRoom = roomType() == 61 || roomType() == 62;
    int chosen;
    if (up) {
        // With sizes 10, 20, 50, going up from 20 gives 50 and from 50 gives 10. A level outside
        // the list also starts again at the first size.
        chosen = (at < 0 || at + 1 >= n) ? sizes.front() : sizes[at + 1];
        // In kinds 61 and 62 a step up that the bullet gold cannot pay for goes to the first size:
        // with 30 left, 20 steps to 10 and not to 50.
        if (budgetRoom && m_RemainBulletNum < chosen) chosen = sizes.front();
    } else {
        // Position 0 and an unknown level (-1) both wrap to the end. The budget is checked for
        // this case alone, because a plain step down moves to an earlier entry. With sizes 10, 20,
        // 50 and 30 left, going down from 10 wraps to 50 and the search then settles on 20.
        const bool wraps = at <= 0;
        chosen = wraps ? sizes.back() : sizes[at - 1];
        if (budgetRoom && wraps && m_RemainBulletNum < chosen) {
            // The largest level the remaining bullet gold still pays for (the last one if none).
            int best = -1;
            for (int s : sizes) {
                if (s <= m_RemainBulletNum && s > best) best = s;
            }
            chosen = best >= 0 ? best : sizes.back();
        }
    }
    level = chosen;
    // Kept equal to level, or setLevelBeforeCannonSwitch would later undo the player's choice.
    levelBeforeSkill = chosen;
    if (cannonType == CANNON_NORMAL) {
        updateBarrelNum(static_cast<float>(chosen) >= 0.7f * static_cast<float>(sizes.back()) ? BARREL_THREE
                                                                                              : BARREL_TWO);
    }
    if (levelLabel) levelLabel->setString(std::to_string(level));
    sendLevelChangeMsg(level);
}

// Takes the level as given: it is neither looked up in the room's list nor sent on.
// levelBeforeSkill keeps its old value, so setLevelBeforeCannonSwitch can return to it.
void CannonSprite::setLevel(int lvl) {
    level = lvl;
    if (levelLabel) levelLabel->setString(std::to_string(level));
    const NewRoomConfig* row = roomRow();
    if (!isNormalRoom(roomType()) && (!row || cannonType != CANNON_NORMAL)) return;
    const int barrels = barrelsForLevel(level);
    if (barrels) updateBarrelNum(barrels == 3 ? BARREL_THREE : BARREL_TWO);
}

void CannonSprite::sendLevelChangeMsg(int lvl) { CannonMessages::sendChangeCannonLevel(lvl); }

// Goes back to levelBeforeSkill if the current room lists that level. Nothing is sent when the
// level already matches.
void CannonSprite::setLevelBeforeCannonSwitch() {
    if (!table()) return;
    const int kind = roomType();
    const std::vector<int>* allowed = nullptr;
    // These two kinds take their permitted levels from the match configuration and not from a room
    // row.
    if (kind == 11 || kind == 12) {
        if (const MatchCfg* match = MatchList::getConfigById(kind)) allowed = &match->GunNums;
    } else if (const NewRoomConfig* row = roomRow()) {
        allowed = &row->CannonSize;
    }
    if (!allowed || indexOf(*allowed, levelBeforeSkill) < 0 || levelBeforeSkill == level) return;
    level = levelBeforeSkill;
    sendLevelChangeMsg(level);
}

void CannonSprite::updateBarrelNum(BarrelNum barrels) {
    if (cannonType != CANNON_NORMAL || (barrels != BARREL_TWO && barrels != BARREL_THREE)) return;
    // The barrel is rebuilt as a new node, so its rotation is carried over; otherwise a level
    // change would lose the current aim.
    const float rotation = m_CannonBarrel ? m_CannonBarrel->getRotation() : 0.0f;
    if (m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
    buildNormalBarrel(barrels, rotation);
}

// The point is relative to the seat, as otherShot passes it. aimAngle keeps the raw aim, while the
// barrel gets the shifted and limited copy in a.
void CannonSprite::updateBarrelDirection(const eng::Vec2& point) {
    const CannonFamily f = family();
    if (f == CannonFamily::TRACKING || !m_CannonBarrel) return;
    float y0 = m_CannonBarrel->getPositionY();
    if (f == CannonFamily::SCATTER) y0 -= 55;
    const bool turned = isTurnedSeat();
    if (turned) y0 = -y0;
    // 0 degrees is straight up and positive angles lean right: a point 100 right of and 100 above
    // the pivot gives 90 - 45 = 45.
    aimAngle = 90 - std::atan2(point.y - y0, point.x) * 180 / 3.14f;
    // A turned seat faces down, so half a turn is taken off: a point straight below gives about
    // 180, which becomes 0.
    if (turned) aimAngle -= 180;

    float a = aimAngle;
    const bool combo = f == CannonFamily::COMBO;
    if (f == CannonFamily::SCATTER) {
        // Beyond 55 degrees to either side the barrel turns 35 less than the aim, then stays
        // within 55: an aim of 70 gives 35, and 100 gives 65, cut to 55.
        if (a < -55)
            a += 35;
        else if (a > 55)
            a -= 35;
        if (a > 235)
            a = 235;
        else if (a > 55 && a < 145)
            a = 55;
        else if (a < -55)
            a = -55;
        else if (a > 145 && a < 235)
            a = -55;
    } else if (combo && m_Cannonlevel >= 4 && m_Cannonlevel <= 6) {
        // The barrel leans 10 degrees less than the aim and stops at 80: 30 gives 20, and 100
        // gives 90, cut to 80.
        if (a <= 0)
            a += 10;
        else
            a -= 10;
        if (a > 80 && a <= 160)
            a = 80;
        else if (a < -80)
            a = -80;
        else if (a > 160 && a < 270)
            a = -80;
    } else if (combo && m_Cannonlevel >= 7 && m_Cannonlevel <= 10) {
        if (a < -60)
            a += 30;
        else if (a > 60)
            a -= 30;
        if (a > 60 && a <= 160)
            a = 60;
        else if (a < -60)
            a = -60;
        else if (a > 160 && a < 270)
            a = -60;
    } else {
        // The aim can point behind the seat. It then snaps to the nearer side: 120 becomes 90 and
        // 200 becomes -90.
        if (a > 270)
            a = 270;
        else if (a > 90 && a < 180)
            a = 90;
        else if (a < -90)
            a = -90;
        else if (a > 180 && a < 270)
            a = -90;
    }
    m_CannonBarrel->setRotation(a);
    turnBarrelParts(a);
}

// Returns 1 for the middle, 2 for the negative side and 3 for the positive side. For the 55 limit,
// -70 gives 2, 55 gives 1 and 80 gives 3; beyond 90 either way the result is 0.
int CannonSprite::getBulletPosByCannonAngle(float angle) const {
    auto threeWays = [angle](float side) {
        if (angle >= -90 && angle < -side) return 2;
        if (angle >= -side && angle <= side) return 1;
        if (angle > side && angle <= 90) return 3;
        return 0;
    };
    if (family() == CannonFamily::SCATTER) return threeWays(55);
    if (family() == CannonFamily::COMBO) {
        if (m_Cannonlevel >= 4 && m_Cannonlevel <= 6) return angle >= 0 ? 2 : 1;
        if (m_Cannonlevel >= 7 && m_Cannonlevel <= 10) return threeWays(60);
    }
    return 1;
}

// Level times a factor: level 50 with a combo cannon of item level 5 costs 100. The scatter factor
// is optional because checkIsCanShot asks for the price with it, while
// updatePlayerAboutShotParameter deducts without it.
int CannonSprite::shotCost(bool withScatterFactor) const {
    int factor = 1;
    if (cannonType == CANNON_COMBO) {
        if (m_Cannonlevel >= 4 && m_Cannonlevel <= 6)
            factor = 2;
        else if (m_Cannonlevel >= 7 && m_Cannonlevel <= 10)
            factor = 3;
    } else if (cannonType == CANNON_SCATTER && withScatterFactor) {
        factor = 3;
    } else if (cannonType == CANNON_BOMB) {
        // Upgrade rows are keyed by item and level together: item 7 at level 3 would be row 703.
        const int id = 100 * CannonTypes::itemOfType(CANNON_BOMB) + m_Cannonlevel;
        if (const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(id)) {
            factor = row->MaxHit;
        } else {
            eng::log("cannon upgrade row %d missing: bomb shot priced at its level", id);
        }
    }
    // The level is the server's: its product with the factor may not fit an int.
    return saturateToInt(int64_t{level} * factor);
}

// Rooms with their own ammunition look at that counter and never reach the gold test.
bool CannonSprite::checkIsCanShot() const {
    switch (roomType()) {
    case 22:
    case 23: return m_RemainBulletByIconNum >= 1;
    case 61:
    case 62: return m_RemainBulletNum >= level;
    case 63: return m_RemainShotNum >= 1;
    case 64: return m_RemainZTPShotNum >= 1;
    default: break;
    }
    if (kind().needsNoGold) return true;
    const int gold = m_Player ? m_Player->getGameGold() : 0;
    return gold >= shotCost(true);
}

void CannonSprite::updatePlayerAboutShotParameter(int value) {
    // -1 means "one shot taken"; another value is the new amount itself. In kind 63 with 12 shots
    // left, -1 shows 11 and 30 shows 30.
    const bool oneShot = value == -1;
    switch (roomType()) {
    case 22:
    // Not limited to zero here: updateBulletNumIcon stores 0 for a negative count and returns
    // before it would schedule the end of the match again.
    case 23: updateBulletNumIcon(oneShot ? m_RemainBulletByIconNum - 1 : value); return;
    case 61:
    case 62:
        updateBulletNumLabel(
            std::max(0, oneShot ? saturateToInt(int64_t{m_RemainBulletNum} - shotCost(false)) : value));
        return;
    case 63: updateShotsNumLabel(std::max(0, oneShot ? m_RemainShotNum - 1 : value)); return;
    case 64: updateZTPShotsShow(std::max(0, oneShot ? m_RemainZTPShotNum - 1 : value)); return;
    default: break;
    }
    if (kind().costsNoGold) return;
    const int gold = m_Player ? m_Player->getGameGold() : 0;
    // A negative result is fine here, because updateGold raises it to zero.
    updateGold(oneShot ? saturateToInt(int64_t{gold} - shotCost(false)) : value);
}

void CannonSprite::cannonFire() {
    // Other seats stay silent, since otherShot calls this for replayed shots too. The muzzle flash
    // below is shown for every seat with a normal cannon.
    if (table() && isLocalSeat()) {
        const int k = eng::Random::range(1, 3);
        if (const char* sound = kind().fireSound) CannonArt::playEffect(CannonArt::name(sound, k));
    }
    if (cannonType == CANNON_NORMAL) motion_.muzzleFlash(m_BarrelNum == BARREL_THREE);
}

void CannonSprite::setCannonLevelVisible(bool visible) {
    if (levelMenu) levelMenu->setVisible(visible);
}

void CannonSprite::setCannonLevelIsSwitch(bool levelButtonsOnly) {
    if (!isLocalSeat()) return;
    if (!levelButtonsOnly) {
        if (levelMenu) levelMenu->setVisible(false);
        return;
    }
    if (levelMenu) levelMenu->setVisible(true);
    m_IsCannonSwitch = false;
}
