// Wall bounces of a seat's bullets and the drill bullet's explosion after its last bounce.
#include "fishing/cannon/CannonSprite.h"

#include "data/ItemConfig.h"
#include "engine//actions/ColorActions.h"
#include "engine/actions/Action.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishShell.h"
#include "fishing/fish/FishSprite.h"

#include <cmath>

namespace {

// flyStraight in the firing code converts with the same 3.14, so a course is computed alike before
// and after a bounce.
constexpr float kPi314 = 3.14f;
// The drill's shake of the table.
constexpr int kDrillShakeTag = 819;
// The drill's pending explosion on the bullet.
constexpr int kDrillBlastTag = 820;

} // namespace

// Mirrors the bullet's heading at the wall, puts the bullet back inside the screen and starts a
// new flight along the new heading. Example: a bullet with rotation 30 (up and right) that meets
// the top wall leaves with 180 - 30 = 150, down and right.
void CannonSprite::changeBulletDirection(BulletSprite* bullet, WallSide side) {
    if (!bullet || side < WALL_TOP || side > WALL_BOTTOM_RIGHT) return;
    // Counted before the drill's limit is tested below, so the current bounce is included in that
    // test.
    bullet->setCrashWallTime(bullet->getCrashWallTime() + 1);
    const eng::Size screen = CannonArt::screenSize();
    // Ten full turns leave the direction as it is, but the rotation stored at the end is not
    // reduced to one turn: 30 off the top wall becomes 180 - 3630 = -3450, the same direction as
    // 150.
    float R = bullet->getRotation() + 3600;
    float x = bullet->getPositionX();
    float y = bullet->getPositionY();
    switch (side) {
    case WALL_TOP:
        R = 180 - R;
        y = screen.height;
        break;
    case WALL_BOTTOM:
        R = 180 - R;
        y = 0;
        break;
    case WALL_LEFT:
        // A side wall flips left and right: 30 becomes -30, up and left. The coordinate along the
        // wall is kept and the other is set to the wall itself.
        R = -R;
        x = 0;
        break;
    case WALL_RIGHT:
        R = -R;
        x = screen.width;
        break;
    case WALL_TOP_LEFT:
        // In a corner both components of the heading reverse, so half a turn sends the bullet back
        // the way it came.
        R += 180;
        x = 0;
        y = screen.height;
        break;
    case WALL_TOP_RIGHT:
        R += 180;
        x = screen.width;
        y = screen.height;
        break;
    case WALL_BOTTOM_LEFT:
        R += 180;
        x = 0;
        y = 0;
        break;
    case WALL_BOTTOM_RIGHT:
        R += 180;
        x = screen.width;
        y = 0;
        break;
    default: return;
    }
    // Rotation runs clockwise from straight up, while cos and sin need an angle counter-clockwise
    // from the right. Rotation 0 gives 90 degrees, and 150 gives -60.
    const float a = (90 - R) * kPi314 / 180;
    const float c = std::cos(a), s = std::sin(a);
    const CANNOT_TYPE type = bullet->getCannonType();
    // Distance from the wall at which the new flight starts, measured along the new heading and
    // not at right angles to the wall. Leaving the top wall at -60 degrees, 30 puts the bullet
    // about 26 below the edge.
    float push = 30;
    const bool drill = CannonTypes::familyOf(type) == CannonFamily::DRILL;
    if (type == CANNON_HURRICANE)
        push = bullet->getCrashRect().size.height;
    else if (drill)
        push = 50;

    // Every bullet, the laser beam's too, leaves the wall from inside the screen: a bullet left
    // beyond the edge would be bounced again on every check and pile up moves.
    bullet->stopActionByTag(BulletSprite::kFlightTag);
    bullet->setPosition(x + push * c, y + push * s);

    // True from the drill's 21st bounce on. It stays true at later bounces, so armDrillBlast()
    // decides below whether the blast is started.
    const bool spent = drill && bullet->getCrashWallTime() > 20;
    if (drill) {
        shakeTableForDrill();
        if (spent) {
            if (bullet->armDrillBlast()) {
                // The spin lasts 3 seconds and the blast comes after 2, so the body is still
                // turning when it goes off. The red flash takes one second a cycle and has no end
                // of its own.
                auto spinAndFlash = [](eng::Node* node) {
                    if (!node) return;
                    node->runAction(eng::RotateBy::create(3, 720));
                    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
                        eng::TintTo::create(0.5f, 255, 0, 0), eng::TintTo::create(0.5f, 255, 255, 255), nullptr)));
                };
                eng::Node* body = bullet->getChildByTag(BulletSprite::kBodyTag);
                spinAndFlash(body);
                if (body) spinAndFlash(body->getChildByTag(BulletSprite::kBodyTag));
                // The delay runs as an action of the bullet itself, so the bullet pointer in the
                // callback is the node that is running it.
                eng::Action* blast =
                    eng::Sequence::create(eng::DelayTime::create(2),
                                          eng::CallFunc::create([this, bullet] { drillExplosion(bullet); }), nullptr);
                blast->setTag(kDrillBlastTag);
                bullet->runAction(blast);
            }
        } else {
            addDrillTail(bullet, false);
            CannonArt::playEffect("crash_drill.mp3");
        }
    }

    bullet->setRotation(R);
    // The move below covers a fixed distance, so the seconds set the speed. A spent drill gets 8
    // seconds, well beyond the 2 until its blast.
    const float seconds = spent ? 8.0f : CannonTypes::row(type).flightSeconds;
    eng::Action* move = eng::MoveBy::create(seconds, eng::Vec2(kBulletSpeed * c, kBulletSpeed * s));
    // The next bounce finds the flight by this tag and stops it. Two moves running together would
    // add up.
    move->setTag(BulletSprite::kFlightTag);
    bullet->runAction(move);
}

// Restarts the shake at each bounce of the drill without letting the table drift from its place.
void CannonSprite::shakeTableForDrill() {
    CannonTableDelegate* t = table();
    if (!t) return;
    eng::Node* layer = t->getTableNode();
    // A shake still running keeps the position the table rests at.
    if (!layer->getActionByTag(kDrillShakeTag)) tableRestPosition = layer->getPosition();
    // Must come after the test for a running shake. Stopped first, the shake would not be found,
    // and a shifted position would be saved as the resting one.
    layer->stopActionByTag(kDrillShakeTag);
    eng::Action* shake = eng::Sequence::create(FishShell::getShakeAction(5, 0.05f, 2),
                                               eng::Place::create(tableRestPosition), nullptr);
    shake->setTag(kDrillShakeTag);
    layer->runAction(shake);
}

// Ends the drill's flight. For the local seat's bullet it reports the blast and the fish it hit;
// for another seat's bullet it skips the reports and goes on to the cannon state, the net and the
// sounds.
void CannonSprite::drillExplosion(BulletSprite* bullet) {
    // The call comes from an action of the bullet. This reference keeps the bullet valid until the
    // method returns, even if showNet() takes it off the table.
    eng::RefPtr<BulletSprite> keep(bullet);
    CannonTableDelegate* t = table();
    if (t && bullet->getPlayerPos() == static_cast<int>(t->getMyPostion())) {
        // The blast is reported as a shot of its own, and this new id ties the list of hit fish to
        // it.
        const unsigned int id = BulletSprite::getNewBulletId();
        const ItemConfig* item = ItemList::getItemById(skillItemId);
        if (!item) eng::log("item %d missing: drill explosion sent with level 0", skillItemId);
        CannonMessages::sendShot(item ? static_cast<uint32_t>(item->CharmValue) : 0, NetCmd_Shot::kKindDrillBlast, id,
                                 0, 1);
        std::vector<uint32_t> hit;
        for (FishSprite* fish : t->getFishVector()) {
            // Measured between the two positions, not the outlines. A fish at exactly 300 is not
            // hit.
            if (fish->getPosition().distance(bullet->getPosition()) >= 300) continue;
            hit.push_back(static_cast<uint32_t>(fish->getFishID()));
            fish->beShotAni(1);
        }
        CannonMessages::sendHitFish(id, hit);
        if (t->currentRoomBelongToRoomType() == 1) {
            if (CannonSprite* mine = t->getCannonByPos(static_cast<int>(t->getMyPostion())))
                mine->afterZuanTouPaoShot();
        }
        // The banner appears once no drill shots remain. It grows from nothing to 1.2 and settles
        // at 1 within 0.4 seconds.
        if (t->getRoomType() == 64 && m_RemainZTPShotNum <= 0) {
            if (eng::Sprite* banner = t->getStartS()) {
                CannonArt::show(banner, "font_match_waiteOther.png");
                banner->setScale(0);
                banner->setOpacity(255);
                banner->setVisible(true);
                banner->runAction(
                    eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1), nullptr));
            }
        }
    }
    // While shots remain, the seat is given the skill item's cannon again. This stands outside the
    // local seat's block, so it applies to other seats too.
    if (m_RemainZTPShotNum > 0) {
        setCannonType(static_cast<CANNOT_TYPE>(CannonTypes::typeOfItem(skillItemId)), 1, true, 0);
        setCannonLevelIsSwitch(false);
    }
    staticGoldsEnd();
    bullet->showNet(0);
    CannonArt::playEffect("throw_drill.mp3");
    // Stops the looping sound that addDrillTail() started at launch. Bounces add their tail
    // without sound, so this id still belongs to that loop.
    CannonArt::stopEffect(static_cast<unsigned>(m_EffectId));
}
