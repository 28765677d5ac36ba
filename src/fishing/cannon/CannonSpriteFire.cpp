// Firing of the local seat: the firing timer, the checks of one shot, the bullets of each cannon
// kind, the shot record, and the kinds that hit at once (tracking bolt, vortex cone, bomb).
#include "fishing/cannon/CannonSprite.h"

#include "data/CUtility.h"
#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine//actions/ActionEase.h"
#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPi314 = 3.14f;
// For the limits of the vortex cone, which are compared with angles from atan2. Placing and flying
// bullets use the 3.14 above.
constexpr float kPi = 3.14159265358979f;

bool isNormalRoom(int kind) { return (kind >= 1 && kind <= 4) || kind == 13; }

bool dailyBulletLimitOn() {
    const SCConfig* sw = SCList::getConfigByName("isOpenBulletLimit");
    return sw && sw->scValue == "1";
}

int64_t now() { return static_cast<int64_t>(CUtility::getMillisecend()); }

} // namespace

// Frames 0 and 1, then four rounds of 2 to 5, then 6 and 7: 20 frames at 0.05 seconds, one second
// in all.
eng::Animation* CannonSprite::vortexBulletAnimation() {
    std::vector<std::string> names{"wlp_bullet_0.png", "wlp_bullet_1.png"};
    for (int round = 0; round < 4; ++round) {
        for (int i = 2; i <= 5; ++i) names.push_back(CannonArt::name("wlp_bullet_%d.png", i));
    }
    names.push_back("wlp_bullet_6.png");
    names.push_back("wlp_bullet_7.png");
    return CannonArt::animation(names, 0.05f);
}

// --- placement -------------------------------------------------------------------------------

float CannonSprite::muzzleDistance(bool replay) const {
    // A table row can hold the marker kAtBarrelTop instead of a distance. The height of the
    // present barrel picture is then used, or 0 without a barrel.
    const float d = replay ? kind().replayMuzzle : kind().muzzle;
    if (d != CannonTypeRow::kAtBarrelTop) return d;
    return m_CannonBarrel ? m_CannonBarrel->getContentSize().height : 0;
}

// Sets the bullet's angle and its start point separately: rotation is clockwise from up,
// directionDeg counter-clockwise from the right. With rotation 0, direction 90 and distance 100
// the bullet starts 100 above the lifted muzzle point. A turned seat adds half a turn and negates
// the lift, so the same shot starts 100 below.
void CannonSprite::placeBullet(BulletSprite* bullet, float rotation, float distance, float directionDeg) const {
    float h = (m_CannonBarrel ? m_CannonBarrel->getPositionY() : 0) + kind().muzzleLift;
    if (isTurnedSeat()) {
        rotation += 180;
        directionDeg -= 180;
        h = -h;
    }
    const float a = directionDeg * kPi314 / 180;
    bullet->setRotation(rotation);
    bullet->setPosition(getPositionX() + distance * std::cos(a), getPositionY() + h + distance * std::sin(a));
}

BulletSprite* CannonSprite::makeBullet(float rotation, float distance, float directionDeg) const {
    BulletSprite* bullet = BulletSprite::createBullet(level, m_TypeByPos, m_BarrelNum, cannonType, m_Cannonlevel);
    if (bullet) placeBullet(bullet, rotation, distance, directionDeg);
    return bullet;
}

// Takes the course from the bullet's rotation, so placeBullet() must have run before. Without an
// effect layer the bullet is neither added nor flown.
void CannonSprite::flyStraight(BulletSprite* bullet, float seconds, bool intoMap) {
    eng::Node* layer = effectLayer();
    if (!layer) return;
    const float a = (90 - bullet->getRotation()) * kPi314 / 180;
    layer->addChild(bullet, 5);
    // Bullets in this map count towards the limit that shot() checks, and the id is the key, so it
    // has to be final by now.
    if (intoMap) bullets.insert(bullet->getID(), bullet);
    // The distance is fixed, so the seconds decide the speed. changeBulletDirection() later stops
    // this move by its tag and starts one of the same kind.
    eng::Action* move = eng::MoveBy::create(seconds, eng::Vec2(kBulletSpeed * std::cos(a), kBulletSpeed * std::sin(a)));
    move->setTag(BulletSprite::kFlightTag);
    bullet->runAction(move);
}

// Flies to where the fish is at launch; a fish that swims on is not followed. On arrival the local
// seat's bullet goes to gzBulletStop(), which reports the hit, while a replayed one just shows its
// net.
void CannonSprite::flyToGoalFish(BulletSprite* bullet, bool replay) {
    eng::Node* layer = effectLayer();
    if (!layer || !m_GoalFish) return;
    layer->addChild(bullet, 5);
    const eng::Vec2 target = m_GoalFish->getPosition();
    // The flight covers a fifth of kBulletSpeed each second, so the time grows with the distance
    // and the speed stays the same.
    const float seconds = bullet->getPosition().distance(target) * 5 / kBulletSpeed;
    eng::Action* flight = eng::Sequence::create(eng::MoveTo::create(seconds, target),
                                                eng::CallFunc::create([this, bullet, replay] {
                                                    if (replay)
                                                        bullet->showNet(0);
                                                    else
                                                        gzBulletStop(bullet);
                                                }),
                                                nullptr);
    flight->setTag(BulletSprite::kFlightTag);
    bullet->runAction(flight);
    if (!replay) m_GoalFish->setKillBulletType(bullet->getBarrelNum());
}

// The tail copies the bullet's place and angle and then flies on its own, 12000 in 7.5 seconds or
// 1600 a second. It is not tied to the bullet, so each bounce adds a new one.
void CannonSprite::addDrillTail(BulletSprite* bullet, bool withSound) {
    eng::Node* layer = effectLayer();
    if (!layer) return;
    if (eng::Sprite* tail = CannonArt::sprite("Ztp_tw_0.png")) {
        const float a = (90 - bullet->getRotation()) * kPi314 / 180;
        // Anchored at its top centre, so the stretched picture trails behind the bullet's point.
        tail->setAnchorPoint(eng::Vec2(0.5f, 1));
        tail->setScaleY(6);
        tail->setRotation(bullet->getRotation());
        tail->setPosition(bullet->getPosition());
        layer->addChild(tail, 4);
        if (eng::ActionInterval* loop = CannonArt::playForever(
                CannonArt::animation({"Ztp_tw_0.png", "Ztp_tw_1.png", "Ztp_tw_2.png"}, 0.05f))) {
            tail->runAction(loop);
        }
        // The tail leaves the screen with its move and goes with it.
        tail->runAction(
            eng::Sequence::create(eng::MoveBy::create(7.5f, eng::Vec2(12000 * std::cos(a), 12000 * std::sin(a))),
                                  eng::RemoveSelf::create(), nullptr));
    }
    if (withSound) {
        // The old loop is stopped first, because its id is about to be overwritten and could not
        // be stopped afterwards.
        CannonArt::stopEffect(static_cast<unsigned>(m_EffectId));
        m_EffectId = static_cast<int>(CannonArt::playEffect("skill_drill.mp3", true));
    }
}

// For CANNON_COMBO, extraBullets() launches the first bullet too and does its own test for a lock,
// so shot() must not send it to the fish before that.
bool CannonSprite::flightLocksOn() const {
    return cannonType != CANNON_COMBO && kind().group != CannonGroup::SKILL_SHOT;
}

// The aim angle yields one barrel number, so of several bullets fired together at most one flies
// to the fish and the others go straight.
bool CannonSprite::lockedBarrel(int barrel) const {
    return m_IsJihuoGZItem && m_GoalFish && getBulletPosByCannonAngle(aimAngle) == barrel;
}

// Changes the interval of a running timer and does not start one. During the first shot of
// startShot(), which comes before the timer is set, this may do nothing.
void CannonSprite::rescheduleShot(float interval) {
    if (isScheduled(&CannonSprite::shot)) schedule(&CannonSprite::shot, interval);
}

// --- firing ----------------------------------------------------------------------------------

void CannonSprite::startShot(float interval) {
    // Picks the interval for the cannon's way of firing, checks the daily limit, fires once at
    // once and then sets the timer for the shots that follow.
    const CannonFiring firing = kind().firing;
    if (firing == CannonFiring::EVERY_UPGRADE_INTERVAL) {
        // Rows are keyed by item and level together: item 5 at level 3 is row 503. If the row is
        // missing, the interval passed in is kept.
        const int id = 100 * CannonTypes::itemOfType(cannonType) + m_Cannonlevel;
        if (const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(id)) {
            interval = row->EffectType;
        } else {
            eng::log("cannon upgrade row %d missing: the cannon keeps its interval", id);
        }
    } else if (firing == CannonFiring::EVERY_HALF_INTERVAL) {
        interval /= 2;
    }
    CannonTableDelegate* t = table();
    if (t) t->setIsLSLZPCacShot(false);
    const int room = roomType();
    // A count of 0 still passes this test. shot() lowers the count before its own test and refuses
    // there.
    if (dailyBulletLimitOn() && t && t->isTableActive() && room != 11 && room != 12 && t->getBulletNum() < 0) {
        t->showTipPanel("您今日的弹药已消耗殆尽，请明日再来！", 0, {});
        return;
    }
    if (firing == CannonFiring::ONCE_HOLDING_TOUCH) m_IsAcceptTouchLogic = false;
    shot(0);
    switch (firing) {
    case CannonFiring::BOMB_TIMER: {
        // With a touch point the timer runs at the bomb's interval. Without one it fires blanks
        // every 0.33 seconds, so that a point set later is picked up soon.
        const bool aimed = m_GLTouchPos != ERROR_GL_TOUCH_POINT;
        schedule(&CannonSprite::shot, aimed ? static_cast<float>(m_ZDPShotInterval) : 0.33f);
        break;
    }
    case CannonFiring::ONCE:
    // These kinds are done with the single shot above and get no timer.
    case CannonFiring::ONCE_HOLDING_TOUCH: break;
    default: schedule(&CannonSprite::shot, interval); break;
    }
}

void CannonSprite::shot(float) {
    // One shot, as a row of checks from the connection to the barrel's angle, followed by launch,
    // record and effects. Some failed checks stop the timer; others skip this shot and let the
    // timer try again.
    if (!m_CannonBarrel) return;
    CannonTableDelegate* t = table();
    if (t && !t->isHallConnected()) {
        unschedule(&CannonSprite::shot);
        t->closeTuoguan();
        return;
    }
    if (!checkIsCanShot()) {
        unschedule(&CannonSprite::shot);
        if (t && t->isTableActive()) t->closeTuoguan();
        eng::log("金币不足，不能打炮！！！");
        return;
    }
    // Skips the shot but leaves the timer running, so firing resumes once bullets have left the
    // map. At exactly kBulletMaxCount a shot still goes out.
    if (static_cast<int>(bullets.size()) > kBulletMaxCount) return;

    // The room's gold ceiling.
    const int room = roomType();
    if (t && isNormalRoom(room) && kind().group != CannonGroup::SKILL_TIMED) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(t->getRoomId(), t->getOnLineId());
        const int gold = m_Player ? m_Player->getGameGold() : 0;
        // A ceiling of 0 or less counts as none, and gold equal to the ceiling still fires.
        if (row && row->BusrtCoins > 0 && gold > row->BusrtCoins) {
            unschedule(&CannonSprite::shot);
            // The callback asks for the open table again instead of keeping t, since the table may
            // have changed by the time the panel is answered.
            t->showTipPanel(t->getMLWById(7016), 2, [] {
                if (CannonTableDelegate* open = CannonTableDelegate::getOpenTable()) open->chooseTRFromGL();
            });
            return;
        }
    }

    // The daily bullet limit counts the shot even when a later check skips it.
    if (dailyBulletLimitOn() && t && t->isTableActive()) {
        t->setBulletNum(t->getBulletNum() - 1);
        // The count is lowered first: 1 becomes 0 and fires, 0 becomes -1 and is refused.
        if (t->getBulletNum() < 0) {
            t->setIsAutoShotting(false);
            t->closeTuoguan();
            t->showTipPanel(t->getMLWById(8001), 0, {});
            return;
        }
        t->updateBulletNum();
    }
    if (t && !t->getIsShotEnabled()) {
        t->closeTuoguan();
        return;
    }
    // The tracking cannon launches no bullet, so it leaves before one is created.
    if (family() == CannonFamily::TRACKING) {
        trackingShot(false);
        return;
    }

    // The tracking item aims the barrel at its fish while the fish is on the screen.
    if (m_IsJihuoGZItem) {
        const bool autoFire = t && t->getIsAutoShotting();
        // Aiming comes before the barrel's angle is read below, so this very shot already uses the
        // new angle.
        if (m_GoalFish && CannonArt::isOnScreen(m_GoalFish->getPosition())) {
            updateBarrelDirection(m_GoalFish->getPosition() - getPosition());
            m_ZmzxFishId = m_GoalFish->getFishID();
            m_GoalFish->beGenzhongByItem(m_TypeByPos);
        } else if (m_GoalFish) {
            // The fish has left the screen. Automatic fire goes on without a target; otherwise the
            // timer stops, though the present shot is still carried through.
            if (!autoFire) endShot();
            if (eng::Sprite* mark = m_GoalFish->getGenzhongSByItem()) mark->setVisible(false);
            m_GoalFish = nullptr;
        } else if (!autoFire) {
            endShot();
        }
        // endShot() removes the barrel of a drill cannon, so the pointer tested at the top may be
        // null by now.
        if (!m_CannonBarrel) return;
    }

    const float r = m_CannonBarrel->getRotation();
    // The barrel fires up to 90 degrees to either side. The fraction is dropped first, so 90.9
    // still passes.
    if (std::abs(static_cast<int>(r)) > 90) return;

    BulletSprite* first = BulletSprite::createBullet(level, m_TypeByPos, m_BarrelNum, cannonType, m_Cannonlevel);
    if (!first) return;

    // A cannon the player does not own falls back to the normal cannon in the normal rooms.
    if (cannonType != CANNON_SAKURA && !playerIsHaveCannonFromType(cannonType) && t &&
        t->currentRoomBelongToRoomType() == 1) {
        t->showTipPanel("炮台切换异常！", 0, {});
        if (t->isTableActive()) {
            CannonMessages::sendChangeCannonType(CANNON_NORMAL);
            if (CannonSprite* mine = t->getCannonByPos(static_cast<int>(t->getMyPostion()))) {
                mine->setCannonType(CANNON_NORMAL, 1, true, 0);
            }
        }
        return;
    }

    // The bullet leaves along the barrel: rotation r and direction 90 - r describe the same line
    // in the two angle systems.
    placeBullet(first, r, muzzleDistance(false), 90 - r);

    bool firstLaunched = false;
    // A locked first bullet goes to the fish whatever its family. firstLaunched then keeps
    // extraBullets() from moving or launching it a second time.
    if (lockedBarrel(1) && flightLocksOn()) {
        if (cannonType == CANNON_BOMB && m_GLTouchPos != ERROR_GL_TOUCH_POINT && m_IsAcceptTouchLogic) {
            bombShot(first, true, false);
        } else {
            flyToGoalFish(first, false);
        }
        firstLaunched = true;
    } else {
        switch (family()) {
        case CannonFamily::VORTEX: vortexShot(first, r); break;
        case CannonFamily::BOMB:
            if (m_GLTouchPos != ERROR_GL_TOUCH_POINT && m_IsAcceptTouchLogic) {
                bombShot(first, false, false);
                break;
            }
            // No place to throw the bomb at yet: the timer keeps trying every 0.33 seconds, and
            // the return comes before the record is sent.
            rescheduleShot(0.33f);
            return;
        // Not launched here, because its place depends on the cannon's level, which extraBullets()
        // works out.
        case CannonFamily::COMBO: break;
        case CannonFamily::DRILL:
            if (skillItemId >= 537 && skillItemId <= 553 && t && t->currentRoomBelongToRoomType() == 1) {
                COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(skillItemId);
            }
            if (t) t->closeJiNengScreenEffect();
            flyStraight(first, kind().flightSeconds, true);
            addDrillTail(first, true);
            break;
        default: flyStraight(first, kind().flightSeconds, true); break;
        }
    }
    extraBullets(first, r, firstLaunched, false, 0);

    updatePlayerAboutShotParameter(-1);

    // The vortex and the bomb sent their records with their own hits.
    if (family() != CannonFamily::VORTEX && family() != CannonFamily::BOMB) {
        // For a shot at a locked fish the record carries the fish's id in the field that otherwise
        // holds the angle, and the kind tells the two apart.
        const bool locked = m_IsJihuoGZItem && m_GoalFish;
        CannonMessages::sendShot(static_cast<uint32_t>(first->getLevel()),
                                 locked ? NetCmd_Shot::kKindLockedFish : static_cast<uint8_t>(cannonType),
                                 first->getID(), locked ? m_GoalFish->getFishID() : static_cast<int32_t>(r),
                                 static_cast<uint8_t>(m_Cannonlevel));
    }
    if (t) t->setLastShotTime(now());
    // bombShot() has already played the fire and the shake.
    if (cannonType == CANNON_BOMB) return;
    cannonFire();
    if (cannonType != CANNON_LASER_BEAM) cannonShake();
}

// Adds the side bullets of the scatter and combo families; others get none. Combo levels 4 to 6
// fire two bullets, 7 to 10 three, and other levels one. Barrel numbers go from 1 for the first
// bullet upwards and decide which one follows a locked fish.
void CannonSprite::extraBullets(BulletSprite* first, float r, bool firstLaunched, bool replay, int replayBulletId) {
    // A bullet that could not be created is passed over, and the rest of the salvo still flies.
    auto launch = [this, replay](BulletSprite* b, int barrel) {
        if (!b) return;
        if (lockedBarrel(barrel))
            flyToGoalFish(b, replay);
        else
            flyStraight(b, kind().flightSeconds, true);
    };
    const float d = muzzleDistance(replay);
    if (family() == CannonFamily::SCATTER) {
        // Each side bullet is turned by 30 degrees but starts 50 degrees off the barrel's line. At
        // r 0 the left one has rotation -30 and starts 87 away in direction 140, the right one has
        // 30 and direction 40.
        BulletSprite* left = makeBullet(r - 30, 87, 90 - r + 50);
        BulletSprite* right = makeBullet(r + 30, 87, 90 - r - 50);
        for (BulletSprite* b : {left, right}) {
            if (b) b->setAnchorPoint(eng::Vec2(0.5f, 0));
        }
        if (replay) {
            // A replayed salvo numbers its bullets on from the given id: 40 makes the left one 41
            // and the right one 42. This has to happen before the launch, which files the bullet
            // under its id.
            if (left) left->setID(static_cast<unsigned>(replayBulletId + 1));
            if (right) right->setID(static_cast<unsigned>(replayBulletId + 2));
        }
        launch(left, 2);
        launch(right, 3);
        return;
    }
    if (family() != CannonFamily::COMBO) return;
    if (cannonType == CANNON_COMBO) first->setAnchorPoint(eng::Vec2(0.5f, 0));
    if (m_Cannonlevel >= 4 && m_Cannonlevel <= 6) {
        BulletSprite* right = makeBullet(r + 10, d, 90 - r - 50);
        // shot() placed the first bullet on the barrel's line. For a pair it moves to the left
        // half, unless it is already on its way to the fish.
        if (!firstLaunched) placeBullet(first, r - 10, d, 90 - r + 50);
        for (BulletSprite* b : {first, right}) {
            if (b) b->setAnchorPoint(eng::Vec2(0.5f, 0));
        }
        if (!firstLaunched) launch(first, 1);
        launch(right, 2);
    } else if (m_Cannonlevel >= 7 && m_Cannonlevel <= 10) {
        BulletSprite* left = makeBullet(r - 30, d, 90 - r + 60);
        BulletSprite* right = makeBullet(r + 30, d, 90 - r - 60);
        if (left) left->setAnchorPoint(eng::Vec2(0.25f, 0));
        if (right) right->setAnchorPoint(eng::Vec2(0.75f, 0));
        if (!firstLaunched) launch(first, 1);
        launch(left, 2);
        launch(right, 3);
    } else if (!firstLaunched) {
        launch(first, 1);
    }
}

// Hits the target fish directly, with a bolt drawn in place of a bullet. A replay shows the fish's
// reaction and the bolt but changes no gold and sends nothing.
void CannonSprite::trackingShot(bool replay) {
    FishSprite* fish = m_GoalFish;
    if (!fish) {
        endShot();
        return;
    }
    fish->beGenzhong(m_TypeByPos);
    // A fish off the screen ends the firing. The local seat also drops the target and hides its
    // mark, while a replay leaves the target as it is.
    if (!CannonArt::isOnScreen(fish->getPosition())) {
        endShot();
        if (replay) return;
        if (eng::Sprite* mark = fish->getGenzhongS()) mark->setVisible(false);
        m_GoalFish = nullptr;
        return;
    }
    if (replay) {
        fish->beShotAni(m_Cannonlevel);
        drawTrackingBolt(fish);
        return;
    }
    // The shot's price is the bullet level, taken off the shown gold at once: 1000 at level 50
    // becomes 950.
    updateGold((m_Player ? m_Player->getGameGold() : 0) - level);
    CannonMessages::sendShot(static_cast<uint32_t>(level), static_cast<uint8_t>(cannonType),
                             BulletSprite::getNewBulletId(), fish->getFishID(), static_cast<uint8_t>(m_Cannonlevel));
    fish->beShotAni(m_Cannonlevel);
    drawTrackingBolt(fish);
    if (CannonTableDelegate* t = table()) t->setLastShotTime(now());
    cannonFire();
    cannonShake();
}

void CannonSprite::drawTrackingBolt(FishSprite* fish) {
    eng::Node* layer = effectLayer();
    eng::Sprite* bolt = layer ? CannonArt::sprite("shandian_5.png") : nullptr;
    if (!bolt) return;
    const float barrelY = m_CannonBarrel ? m_CannonBarrel->getPositionY() : 0;
    // The bolt starts at the height of the barrel's base, which lies on the other side of the
    // position for a turned seat.
    const eng::Vec2 p(getPositionX(), getPositionY() + (isTurnedSeat() ? -barrelY : barrelY));
    const eng::Vec2 f = fish->getPosition();
    bolt->setAnchorPoint(eng::Vec2(0.4f, 0.03f));
    bolt->setPosition(p);
    const float h = bolt->getContentSize().height;
    // The anchor sits 3 percent up the picture, so 97 percent of it reaches towards the fish. For
    // a height of 200 and a distance of 388 the scale is 388 / 194 = 2.
    if (h > 0) bolt->setScaleY(p.distance(f) / (h * 0.97f));
    bolt->setRotation(90 - std::atan2(f.y - p.y, f.x - p.x) * 180 / kPi314);
    layer->addChild(bolt, 5);
    // Six frames share one firing interval, so a bolt is gone about when the next one is due.
    eng::FiniteTimeAction* play = CannonArt::playOnce(
        CannonArt::animation("shandian_%d.png", 0, 5, CannonTypes::firingInterval() / 6));
    // Without an animation the bolt is removed at once; otherwise it would stay on the table.
    bolt->runAction(play ? static_cast<eng::Action*>(eng::Sequence::create(play, eng::RemoveSelf::create(), nullptr))
                         : eng::RemoveSelf::create());
}

// Reports the shot, works out and reports the hits at once, and then plays the animation, whose
// last step gives the seat its former cannon back.
void CannonSprite::vortexShot(BulletSprite* bullet, float r) {
    CannonTableDelegate* t = table();
    if (skillItemId >= 555 && skillItemId <= 571) COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(skillItemId);
    if (t) t->closeJiNengScreenEffect();
    // Shot and hit list share this new id, not the id of the bullet sprite.
    const unsigned int id = BulletSprite::getNewBulletId();
    const ItemConfig* item = ItemList::getItemById(skillItemId);
    if (!item) eng::log("item %d missing: vortex shot sent with level 0", skillItemId);
    CannonMessages::sendShot(item ? static_cast<uint32_t>(item->CharmValue) : 0, CANNON_VORTEX, id,
                             static_cast<int32_t>(r), 1);

    eng::Node* layer = effectLayer();
    if (!layer) return;
    bullet->setAnchorPoint(eng::Vec2(0.561f, 0));
    layer->addChild(bullet, 7);
    m_IsAcceptTouchLogic = false;

    // The cone of 40 degrees around the vortex's direction hits at once (angles are not wrapped).
    std::vector<uint32_t> hit;
    if (t) {
        const float rho = bullet->getRotation();
        // For a bullet that points straight up, rotation 0, the cone spans 70 to 110 degrees.
        // Distance plays no part.
        const float lo = (90 - rho - 20) * kPi / 180;
        const float hi = (90 - rho + 20) * kPi / 180;
        const eng::Vec2 b = bullet->getPosition();
        for (FishSprite* fish : t->getFishVector()) {
            // A fish is tested as a line through its middle, half its height to each end along its
            // heading. One end inside the cone is enough.
            const float h = fish->getCrashRect().size.height / 2;
            const float beta = (90 - fish->getRotation()) * kPi314 / 180;
            const eng::Vec2 half(h * std::cos(beta), h * std::sin(beta));
            bool inside = false;
            for (const eng::Vec2& end : {fish->getPosition() + half, fish->getPosition() - half}) {
                const float theta = std::atan2(end.y - b.y, end.x - b.x);
                if (lo < theta && theta < hi) inside = true;
            }
            if (!inside) continue;
            hit.push_back(static_cast<uint32_t>(fish->getFishID()));
            fish->setKillBulletType(BARREL_VORTEX);
            fish->beShotAni(1);
        }
    }
    CannonMessages::sendHitFish(id, hit);

    eng::FiniteTimeAction* play = CannonArt::playOnce(vortexBulletAnimation());
    eng::Vector<eng::FiniteTimeAction*> steps;
    steps.pushBack(eng::CallFunc::create([this] {
        CannonTableDelegate* open = table();
        eng::Node* beam = open ? open->getTableNode()->getChildByTag(kVortexBeamTag) : nullptr;
        if (!beam) return;
        if (m_CannonBarrel) beam->setRotation(m_CannonBarrel->getRotation() - 90);
        beam->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 0), eng::RemoveSelf::create(), nullptr));
    }));
    // The beam fades during the first 0.5 seconds. Another 0.3 pass before the one-second
    // animation, so the cannon returns after about 1.8.
    steps.pushBack(eng::DelayTime::create(0.5f));
    steps.pushBack(eng::DelayTime::create(0.3f));
    eng::FiniteTimeAction* sound = eng::CallFunc::create([] { CannonArt::playEffect("skill_vortex.mp3"); });
    // If the animation is missing the sound stands alone, and the sequence still reaches the step
    // that returns the cannon.
    steps.pushBack(play ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(play, sound, nullptr)) : sound);
    steps.pushBack(eng::CallFunc::create([this, bullet] { returnFromItemShot(bullet); }));
    eng::Action* run = eng::Sequence::create(steps);
    run->setTag(BulletSprite::kFlightTag);
    bullet->runAction(run);
}

// Undoes the skill for the local seat: cannon type, item level and bullet level go back to the
// saved values, and the changes are sent. Touches are accepted again.
void CannonSprite::returnFromItemShot(BulletSprite* bullet) {
    eng::RefPtr<BulletSprite> keep(bullet);
    // Must come before the switch: endShot() looks at the current family, and after the switch
    // that would be the former cannon's.
    endShot();
    m_IsAcceptTouchLogic = true;
    switchAndSend(typeBeforeSkill, itemLevelBeforeSkill);
    setLevel(levelBeforeSkill);
    sendLevelChangeMsg(levelBeforeSkill);
    bullet->showNet(0);
    CannonTableDelegate* t = table();
    if (t && t->isTableActive()) {
        // Automatic fire resumes last, once the old cannon and level are in place.
        restartAutoFire();
        t->setTuoGuanZMZXisVisible(true, zmzxVisibleBeforeSkill);
        t->setBulletTpye(NEXTSHOT_ORDINARY);
    }
}

// The same return for another player's seat. It restores the saved values without sending messages
// or touching the local seat's controls.
void CannonSprite::returnFromItemShotOfOtherSeat(BulletSprite* bullet) {
    eng::RefPtr<BulletSprite> keep(bullet);
    endShot();
    level = levelBeforeSkill;
    setCannonType(typeBeforeSkill, itemLevelBeforeSkill, true, 0);
    bullet->showNet(0);
}

// Throws the bomb in one second to the touched point or the locked fish. The local seat also
// reports the shot, resets its timer and plays the effects; a replay does the flight alone.
void CannonSprite::bombShot(BulletSprite* bullet, bool locked, bool replay) {
    eng::Node* layer = effectLayer();
    if (!replay) {
        // The target point is packed into one number, x times 10000 plus y: (512, 300) becomes
        // 5120300. This can be unpacked as long as y stays between 0 and 9999.
        CannonMessages::sendShot(static_cast<uint32_t>(level), CANNON_BOMB, bullet->getID(),
                                 static_cast<int32_t>(m_GLTouchPos.x) * 10000 + static_cast<int32_t>(m_GLTouchPos.y),
                                 static_cast<uint8_t>(m_Cannonlevel));
        // Replaces the short waiting interval, if a timer runs. With touches switched off next,
        // shot() throws no further bomb until they are accepted again.
        rescheduleShot(static_cast<float>(m_ZDPShotInterval));
        m_IsAcceptTouchLogic = false;
        if (m_CannonBarrel) {
            if (eng::Node* fire = m_CannonBarrel->getChildByTag(kMuzzleFireTag)) fire->setVisible(false);
        }
    }
    if (layer) {
        // The bomb starts tiny, swells to 2.5 in 0.4 seconds and shrinks to 0.2 in 0.6. Together
        // that is the one second of the move, so it lands at its smallest.
        bullet->setScale(0.1f);
        eng::FiniteTimeAction* move;
        if (locked && m_GoalFish) {
            move = eng::MoveTo::create(1, m_GoalFish->getPosition());
        } else {
            const float a = (90 - bullet->getRotation()) * kPi314 / 180;
            // The length comes from the touch point but the direction from the bullet's rotation,
            // so the bomb flies along the barrel's line.
            const float d = bullet->getPosition().distance(m_GLTouchPos);
            move = eng::MoveBy::create(1, eng::Vec2(d * std::cos(a), d * std::sin(a)));
        }
        eng::FiniteTimeAction* grow = eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(0.4f, 2.5f), 2),
                                                            eng::EaseIn::create(eng::ScaleTo::create(0.6f, 0.2f), 2),
                                                            nullptr);
        eng::FiniteTimeAction* end = eng::CallFunc::create([this, bullet, replay] {
            if (replay) {
                eng::RefPtr<BulletSprite> keep(bullet);
                endShot();
                bullet->showNet(0);
            } else {
                bombExplosion(bullet);
            }
        });
        eng::Action* run = eng::Sequence::create(eng::Spawn::create(move, grow, nullptr), end, nullptr);
        run->setTag(BulletSprite::kFlightTag);
        layer->addChild(bullet, locked ? 5 : 7);
        bullet->runAction(run);
    }
    if (!replay) {
        cannonShake();
        cannonFire();
    }
}

// Hits fish less than 150 from m_GLTouchPos, not from the bullet. The point is read at landing, a
// second after the throw, so it has to stay unchanged until then. The hits go out under the id
// that bombShot() reported, even when the list is empty.
void CannonSprite::bombExplosion(BulletSprite* bullet) {
    eng::RefPtr<BulletSprite> keep(bullet);
    std::vector<uint32_t> hit;
    if (CannonTableDelegate* t = table()) {
        for (FishSprite* fish : t->getFishVector()) {
            if (fish->getPosition().distance(m_GLTouchPos) >= 150) continue;
            hit.push_back(static_cast<uint32_t>(fish->getFishID()));
            fish->setKillBulletType(BARREL_BOMB);
            fish->beShotAni(1);
        }
    }
    CannonMessages::sendHitFish(bullet->getID(), hit);
    bullet->showNet(0);
}

// Ends the flight to a locked fish. The target may have been dropped on the way; then the net is
// shown and no hit is reported.
void CannonSprite::gzBulletStop(BulletSprite* bullet) {
    if (!bullet) return;
    eng::RefPtr<BulletSprite> keep(bullet);
    // Read before showNet(), so the id reported is the one the shot was sent with.
    const unsigned int id = bullet->getID();
    bullet->showNet(0);
    if (!m_GoalFish) return;
    if (family() != CannonFamily::ELECTRO) {
        m_GoalFish->beShotAni(m_Cannonlevel);
        CannonMessages::sendHitFish(id, {static_cast<uint32_t>(m_GoalFish->getFishID())});
        return;
    }
    CannonTableDelegate* t = table();
    // An electromagnetic hit sends no message from here. The table's effect takes over, and only
    // while the table is active.
    if (t && t->isTableActive()) {
        t->showdcpZMZX(bullet, m_GoalFish);
        m_GoalFish->beDCPShot();
    }
}

// --- stopping --------------------------------------------------------------------------------

void CannonSprite::scheduleIdle(float delay, bool replay) {
    // The cannon's table row decides whether it goes idle after a shot or a replay. The previous
    // timer is cancelled first, so the delay counts from the latest call, and the family is noted
    // for when it fires.
    if (replay ? kind().idleAfterReplay : kind().idleAfterShot) {
        pendingIdle = family();
        unschedule(&CannonSprite::playIdle);
        scheduleOnce(&CannonSprite::playIdle, delay);
    }
}

// Stops the firing timer and brings the barrel to rest in the way of its family. It can be called
// when no shot is running, and several methods here do so before they change the cannon.
void CannonSprite::endShot() {
    unschedule(&CannonSprite::shot);
    // The tracking cannon goes idle at once, the others after 0.15 seconds if their table row
    // allows it.
    if (family() == CannonFamily::TRACKING) {
        idle();
    } else {
        scheduleIdle(0.15f, false);
    }
    if (family() == CannonFamily::VORTEX) {
        motion_.setIdleSpeed(1);
        if (m_CannonBarrel) {
            // The firing animation is stopped first, or it and the idle loop would both set the
            // barrel's picture.
            m_CannonBarrel->stopAllActions();
            if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(
                    {"wlp_ps_daiJi_0.png", "wlp_ps_daiJi_2.png", "wlp_ps_daiJi_4.png", "wlp_ps_daiJi_6.png",
                     "wlp_ps_daiJi_8.png", "wlp_ps_daiJi_10.png", "wlp_ps_daiJi_12.png"},
                    0.06f))) {
                m_CannonBarrel->runAction(loop);
            }
        }
    }
    // The drill's barrel is removed while shooting is enabled on the table. Code that calls
    // endShot() must test m_CannonBarrel again before using it, as shot() does.
    if (family() == CannonFamily::DRILL) {
        CannonTableDelegate* t = table();
        if (t && t->getIsShotEnabled() && m_CannonBarrel) {
            m_CannonBarrel->removeFromParent();
            m_CannonBarrel = nullptr;
        }
    }
}
