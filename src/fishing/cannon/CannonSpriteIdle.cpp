// The special cannons as small animated machines: the idle loop and recoil of each cannon family
// as its row gives them (with the bomb cannon's reload), the energy gauge the energy cannons carry,
// and the laser cannon's glow while its beam fires.
#include "fishing/cannon/CannonSprite.h"

#include "data/NewRoomConfig.h"
#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "engine/services/Armature.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const eng::Color3B kLaserRed(237, 65, 64);
const eng::Color3B kWhite(255, 255, 255);

// The frames pattern % first..last at `delay`, once or for ever, as the element's only action.
void play(eng::Node* node, const char* pattern, int first, int last, float delay, bool forever) {
    if (!node) return;
    node->stopAllActions();
    eng::Animation* anim = CannonArt::animation(pattern, first, last, delay);
    eng::ActionInterval* action = forever ? CannonArt::playForever(anim) : CannonArt::playOnce(anim);
    if (action) node->runAction(action);
}

void tintAfter(eng::Node* node, float delay, const eng::Color3B& to) {
    if (node)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::TintTo::create(0.3f, to), nullptr));
}

} // namespace

// --- the energy gauge ----------------------------------------------------------------------------

void CannonSprite::buildEnergyGauge(const char* barPicture) {
    if (!gauge_.buildBar(barPicture)) return;
    m_CannonEnergyPer = std::min(m_CannonEnergyPer, 100);
    gauge_.placeLine(static_cast<float>(m_CannonEnergyPer));
    // The gauge fills; the energy button stays as the cannon's node left it.
    eng::Menu* menu = gauge_.menu();
    const bool buttonShown = menu && menu->isVisible();
    setCannonEnergyPro(static_cast<float>(m_CannonEnergyPer), false);
    if (menu) menu->setVisible(buttonShown);
}

bool CannonSprite::GaugeHost::mayShowEnergyButton() const {
    CannonTableDelegate* t = table();
    return t && t->currentRoomBelongToRoomType() == 1;
}

// --- idle and recoil ------------------------------------------------------------------------------

void CannonSprite::playIdle(float) {
    const CannonFamily scheduledFor = pendingIdle;
    pendingIdle = CannonFamily::NONE;
    if (scheduledFor != CannonFamily::NONE && scheduledFor != family()) return;
    idle();
}

void CannonSprite::idle() {
    const CannonTypeRow& row = kind();
    // The tracking ends: the fish it followed loses its mark and is no longer the goal.
    if (row.idleEndsTracking && m_GoalFish) {
        if (eng::Sprite* mark = m_GoalFish->getGenzhongS()) {
            mark->setVisible(false);
            m_GoalFish = nullptr;
        }
    }
    motion_.play(row.idleLoop, m_Cannonlevel);
    if (row.gaugeBar && m_CannonBarrel) buildEnergyGauge(row.gaugeBar);
}

void CannonSprite::cannonShake() {
    const CannonTypeRow& row = kind();
    motion_.play(row.recoil, m_Cannonlevel);
    // The reload follows the recoil's five frames.
    if (row.reloadsAfterRecoil) scheduleOnce([this](float) { reloadBomb(); }, 5 * 0.03f, "bombReload");
}

void CannonSprite::reloadBomb() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat() || cannonType != CANNON_BOMB) return;
    idle();
    const float wait = std::max(0.0f, static_cast<float>(m_ZDPShotInterval) - 0.2f);
    // The wait runs on the cannon: the step below may rebuild the barrel.
    scheduleOnce(
        [this](float) {
            if (cannonType != CANNON_BOMB) return;
            m_IsAcceptTouchLogic = true;
            CannonTableDelegate* open = table();
            if (open && open->getRoomType() == 23 && m_RemainBulletByIconNum > 0) {
                const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(23, 1);
                const int fired = row ? row->ShootNum - m_RemainBulletByIconNum : -1;
                if (row && m_Cannonlevel != fired + 1 && isLocalSeat()) {
                    if (auto* upgrade = dynamic_cast<eng::ArmatureDisplay*>(upgradeArmature)) {
                        upgrade->setVisible(true);
                        upgrade->play("", 1);
                    }
                    cannonSwithInBackpackByItemIdAndLevel(CannonTypes::itemOfType(cannonType), m_Cannonlevel + 1);
                }
            }
            if (m_CannonBarrel) {
                if (eng::Node* fire = m_CannonBarrel->getChildByTag(kMuzzleFireTag)) fire->setVisible(true);
            }
        },
        wait, "bombLoaded");
}

// --- the laser cannon's beam ---------------------------------------------------------------------

void CannonSprite::setLeisheShotByEnergy(SHOT_STATUE state) {
    if (cannonType != CANNON_LASER || !m_CannonBarrel) return;
    eng::Sprite* barrel = m_CannonBarrel;
    eng::Sprite* glow = slot(11);
    if (state == SHOT_STATUE_BEAM_START) {
        play(barrel, "lsp_g1_2_%d.png", 0, 4, 0.1f, false);
        if (glow) {
            glow->stopAllActions();
            eng::ActionInterval* flash = CannonArt::playOnce(CannonArt::animation("lsp_g9_%d.png", 0, 2, 0.1f));
            eng::FiniteTimeAction* tint = eng::TintTo::create(0.3f, kLaserRed);
            glow->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.25f),
                flash ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(flash, tint, nullptr)) : tint, nullptr));
        }
        tintAfter(barrel, 0.1f, kLaserRed);
        tintAfter(slot(2), 0.2f, kLaserRed);
        tintAfter(slot(9), 0.15f, kLaserRed);
        tintAfter(slot(10), 0.25f, kLaserRed);
        return;
    }
    if (eng::Node* particles = barrel->getChildByTag(kLaserParticlesTag)) {
        particles->runAction(
            eng::Sequence::create(eng::TintTo::create(0.1f, 0, 0, 0), eng::RemoveSelf::create(), nullptr));
    }
    play(barrel, "lsp_g1_2_%d.png", 4, 0, 0.1f, false);
    tintAfter(barrel, 0.25f, kWhite);
    if (glow) {
        glow->stopAllActions();
        eng::ActionInterval* flash = CannonArt::playOnce(CannonArt::animation("lsp_g9_%d.png", 2, 0, 0.1f));
        eng::FiniteTimeAction* tint = eng::TintTo::create(0.3f, kWhite);
        glow->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.25f),
            flash ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(flash, tint, nullptr)) : tint, nullptr));
    }
    for (int n : {2, 9, 10}) tintAfter(slot(n), 0.25f, kWhite);
    // The end steps run on the cannon, so that a missing glow or barrel picture cannot hold them.
    scheduleOnce([this](float) { laserBeamEndA(); }, 0.25f + 0.3f, "laserEndA");
    scheduleOnce([this](float) { laserBeamEndB(); }, 0.25f + 0.3f + 0.4f, "laserEndB");
}

void CannonSprite::laserBeamEndA() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat()) return;
    const bool counted = t->getRoomType() == 22;
    if (counted && m_RemainBulletByIconNum > 0) {
        t->setBulletTpye(NEXTSHOT_LASER_SKILL);
    } else {
        t->setBulletTpye(NEXTSHOT_ORDINARY);
        if (counted) t->setIsCrashCheckOn(false);
    }
}

void CannonSprite::laserBeamEndB() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat()) return;
    if (t->isTableActive() && t->getIsAutoShotStats()) {
        t->closeTuoguan();
        t->tuoguanBtnTouched(nullptr);
    }
    const bool counted = t->getRoomType() == 22;
    if (counted) {
        t->setTuoGuanZMZXisVisible(false, false);
    } else {
        t->setTuoGuanZMZXisVisible(true, true);
        setCannonLevelVisible(true);
    }
    // A counted room whose shots are all fired keeps its collision check off.
    if (!counted || m_RemainBulletByIconNum > 0) t->setIsCrashCheckOn(true);
    m_IsAcceptTouchLogic = true;
}
