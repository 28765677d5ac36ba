// Replay of other players' shots: the same bullets as a local shot, without checks, charges or
// records (the server has accounted for the shot already).
#include "fishing/cannon/CannonSprite.h"

#include "data/CUtility.h"
#include "engine//actions/CompositeActions.h"
#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/graphics/Animation.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/fish/FishSprite.h"

// The barrel is turned first because otherShot reads the bullet's direction from the barrel's
// rotation.
void CannonSprite::showShot(float angle, int bulletId, CANNOT_TYPE) {
    const bool turns = family() != CannonFamily::TRACKING && family() != CannonFamily::BOMB;
    // With the tracking item active and a goal fish set, the sent angle is ignored: otherShot aims
    // at the fish instead.
    if (turns && !(m_IsJihuoGZItem && m_GoalFish)) {
        if (m_CannonBarrel) m_CannonBarrel->setRotation(angle);
        turnBarrelParts(angle);
    }
    otherShot(bulletId);
    scheduleIdle(0.45f, true);
}

void CannonSprite::otherShot(int bulletId) {
    const int64_t now = static_cast<int64_t>(CUtility::getMillisecend());
    if (now - lastReplayTime < kReplayMinGapMs) return; // also when the clock went back
    if (static_cast<int>(bullets.size()) > kReplayMaxCount) return;
    // Set after both checks, so a dropped replay does not delay the next one: the gap counts from
    // the last shot let through.
    lastReplayTime = now;

    if (family() == CannonFamily::TRACKING) {
        trackingShot(true);
        return;
    }
    // The tracking item steers the barrel, but not the one-shot skill items.
    if (m_IsJihuoGZItem && kind().group != CannonGroup::SKILL_SHOT) {
        if (!m_GoalFish) {
            endShot();
            return;
        }
        m_GoalFish->beGenzhongByItem(m_TypeByPos);
        // A goal that has left the screen ends the shot before a bullet is created.
        if (!CannonArt::isOnScreen(m_GoalFish->getPosition())) {
            endShot();
            return;
        }
        // Changes the barrel's rotation, so it has to come before the rotation is read for the
        // bullet.
        updateBarrelDirection(m_GoalFish->getPosition() - getPosition());
    }
    // The barrel can be gone: a drill shot removes it below, and updateZTPShotsShow does so at
    // zero.
    if (!m_CannonBarrel) return;

    const float r = m_CannonBarrel->getRotation();
    BulletSprite* bullet = BulletSprite::createBullet(level, m_TypeByPos, m_BarrelNum, cannonType, m_Cannonlevel);
    if (!bullet) return;
    bullet->setID(static_cast<unsigned int>(bulletId));
    // 90 - r turns the barrel's rotation, measured from upright, into an angle measured from the x
    // axis: 30 becomes 60. It reverses the conversion in updateBarrelDirection.
    placeBullet(bullet, r, muzzleDistance(true), 90 - r);

    bool launched = false;
    // A locked goal takes precedence over the family's own flight, except for bombs, which go to a
    // touched point.
    if (lockedBarrel(1) && flightLocksOn() && family() != CannonFamily::BOMB) {
        flyToGoalFish(bullet, true);
        launched = true;
    } else {
        switch (family()) {
        case CannonFamily::VORTEX: {
            eng::Node* layer = effectLayer();
            if (!layer) break;
            bullet->setAnchorPoint(eng::Vec2(0.5f, 0));
            layer->addChild(bullet, 5);
            eng::Vector<eng::FiniteTimeAction*> steps;
            if (eng::FiniteTimeAction* play = CannonArt::playOnce(vortexBulletAnimation())) steps.pushBack(play);
            // Added even when there is no animation to play, so the bullet is still handed back.
            steps.pushBack(eng::CallFunc::create([this, bullet] { returnFromItemShotOfOtherSeat(bullet); }));
            eng::Action* run = eng::Sequence::create(steps);
            run->setTag(BulletSprite::kFlightTag);
            bullet->runAction(run);
            break;
        }
        case CannonFamily::BOMB:
            if (m_GLTouchPos != ERROR_GL_TOUCH_POINT) bombShot(bullet, false, true);
            break;
        case CannonFamily::COMBO: break;
        case CannonFamily::DRILL:
            flyStraight(bullet, kind().flightSeconds, true);
            addDrillTail(bullet, false);
            break;
        default: flyStraight(bullet, kind().flightSeconds, true); break;
        }
    }
    // launched tells it whether the first bullet is already flying to the goal fish.
    extraBullets(bullet, r, launched, true, bulletId);

    cannonFire();
    cannonShake();
    // Comes last because the steps above still work with the barrel. Until a new one is built, the
    // barrel check makes further replays return early.
    if (family() == CannonFamily::DRILL && m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
}
