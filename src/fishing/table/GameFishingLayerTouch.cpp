// The player's touches on the table: aiming my cannon, starting and stopping its firing timer, the
// lock-on pick of a touched fish, and the gold top-up button that follows the price of a shot.
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

namespace {

bool isType(CannonSprite* c, CANNOT_TYPE t) { return c->getCannonType() == t; }

bool intervalPassed(int64_t since) {
    return eng::Clock::nowMillis() - since >= static_cast<int64_t>(UICtr::getBulletTimInterval() * 1000);
}

} // namespace

int GameFishingLayer::myShotCost() const {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    return c ? c->shotCost(true) : 0;
}

void GameFishingLayer::updateCannonDirection(eng::Touch* touch) {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c || !touch) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    c->updateBarrelDirection(p - c->getPosition());
    if (eng::Node* beam = getChildByTag(CannonSprite::kVortexBeamTag)) {
        if (c->getCannonBarrel()) beam->setRotation(c->getCannonBarrel()->getRotation() - 90);
    }
}

void GameFishingLayer::startShot(float) {
    startPending = false;
    if (CannonSprite* c = getCannonByPos(m_MyPostion)) c->startShot(UICtr::getBulletTimInterval());
}

bool GameFishingLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Size screen = getTableScreenSize();
    if (!active_ || !shootingEnabled) return false;
    if (p.x < 0 || p.y < 0 || p.x > screen.width || p.y > screen.height) return false;
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c || !c->isHavePlayer()) return false;
    if (c->getCtMenuIsExist()) c->cancelChooseCAnnon();

    if (SightingIcon->isVisible()) {
        sightPoint = p;
        SightingIcon->setPosition(p);
        return true;
    }
    updateCannonDirection(touch);
    if (m_BulletTpye >= 1 && m_BulletTpye <= 3) return true;  // the release happens on touch end
    if (m_BulletTpye == 5) return false;
    const bool bomb = isType(c, CANNON_BOMB);
    if (!c->getIsAcceptTouchLogic()) {
        if (bomb) {
            updateCannonDirection(touch);
            c->setGLTouchPos(p);
        }
        return false;
    }

    // The room's gold ceiling sends a rich player to a higher room.
    const int room = m_RoomType;
    if (((room >= 1 && room <= 4) || room == 13) && !isType(c, CANNON_SCATTER) && !isType(c, CANNON_FIRE)) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomId, getOnLineId());
        if (row && row->BusrtCoins >= 1 && Player::currentPlayer()->getGameGold() > row->BusrtCoins) {
            TipPanel::showTipPanel(UICtr::getMLWById(7016).c_str(), nullptr, nullptr, static_cast<TipPanelType>(2));
            c->endShot();
            return false;
        }
    }

    // Rate: a touch inside the firing interval starts firing once the interval is over.
    const int64_t now = eng::Clock::nowMillis();
    const bool roomForBullets = static_cast<int>(c->getBullets().size()) < UICtr::getBulletMaxCount();
    if (!(roomForBullets && intervalPassed(lastTouchShotTime))) {
        if (!intervalPassed(lastTouchShotTime)) {
            if (bomb) c->setGLTouchPos(p);
            scheduleOnce([this](float dt) { startShot(dt); }, UICtr::getBulletTimInterval(), "startShot");
            startPending = true;
        }
        return true;
    }

    // Not enough gold for one shot in a gold room: the top-up is offered instead.
    if (Player::currentPlayer()->getGameGold() < myShotCost() && !isType(c, CANNON_DRILL) && !isType(c, CANNON_FIRE) &&
        !isType(c, CANNON_VORTEX)) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
        if (row && row->ShootType == 1) {
            c->endShot();
            return true;
        }
    }

    if (isType(c, CANNON_DRILL) || isType(c, CANNON_VORTEX)) return true;  // these fire on touch end

    if (c->getBarrelNum() == BARREL_TRACKING || c->getIsJihuoGZItem()) {
        lockOnTouch(c, p);
        return true;
    }
    if (bomb) c->setGLTouchPos(p);
    if (!m_IsAutoShotting) {
        lastTouchShotTime = now;
        c->startShot(UICtr::getBulletTimInterval());
    }
    return true;
}

void GameFishingLayer::lockOnTouch(CannonSprite* c, const eng::Vec2& p) {
    FishSprite* picked = nullptr;
    bool newGoal = false;
    for (ssize_t i = static_cast<ssize_t>(fishVector.size()) - 1; i >= 0; --i) {
        FishSprite* f = fishVector.at(i);
        if (!f->isVisible()) continue;
        if (eng::Sprite* m = f->getGenzhongS()) m->setVisible(false);
        if (eng::Sprite* m = f->getGenzhongSByItem()) m->setVisible(false);
        if (!picked && f->isContainsPoint(p)) {
            picked = f;
            newGoal = f != c->getGoalFish();
            if (newGoal) c->setGoalFish(f);
        }
    }
    const bool bomb = isType(c, CANNON_BOMB);
    if (newGoal) {
        lastTouchShotTime = eng::Clock::nowMillis();
        if (bomb) c->setGLTouchPos(p);
        c->startShot(UICtr::getBulletTimInterval());
        return;
    }
    c->setGoalFish(nullptr);
    if (!m_IsAutoShotting) c->endShot();
    else if (bomb) c->setGLTouchPos(p);
}

void GameFishingLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    unschedule("startShot");
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    updateCannonDirection(touch);
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c || !c->getIsAcceptTouchLogic()) return;
    if (SightingIcon->isVisible()) {
        sightPoint = p;
        SightingIcon->setPosition(p);
        return;
    }
    const bool bomb = isType(c, CANNON_BOMB);
    if (m_IsAutoShotting) {
        if (bomb) c->setGLTouchPos(p);
        return;
    }
    const bool timedKind = isType(c, CANNON_ICE) || isType(c, CANNON_ELECTRO) || isType(c, CANNON_LASER) ||
                           isType(c, CANNON_COMBO) || isType(c, CANNON_HURRICANE);
    if (timedKind && currentRoomBelongToRoomType() == 1) {
        const int itemId = UICtr::getCannonIdByCannonType(c->getCannonType());
        if (Player::currentPlayer()->getItemTimeFromBackpackById(itemId) < 1) c->endShot();
        return;
    }
    const bool release = m_BulletTpye >= 1 && m_BulletTpye <= 3;
    if (startPending && !release && !isType(c, CANNON_DRILL) && !isType(c, CANNON_VORTEX) &&
        intervalPassed(lastTouchShotTime)) {
        startPending = false;
        lastTouchShotTime = eng::Clock::nowMillis();
        if (bomb) c->setGLTouchPos(p);
        c->startShot(UICtr::getBulletTimInterval());
    }
}

void GameFishingLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c) return;
    if (m_BulletTpye >= 1 && m_BulletTpye <= 3 && shootingEnabled) {
        m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
        updateCannonDirection(touch);
    }
    if (isType(c, CANNON_VORTEX) && shootingEnabled) m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
    if (isType(c, CANNON_VORTEX) || isType(c, CANNON_DRILL)) {
        lastTouchShotTime = eng::Clock::nowMillis();
        c->startShot(UICtr::getBulletTimInterval());
    }
    unschedule("startShot");
    startPending = false;
    if (c->getIsAcceptTouchLogic()) {
        updateCannonDirection(touch);
        const bool keepFiring =
            m_IsAutoShotting || c->getBarrelNum() == BARREL_TRACKING || c->getIsJihuoGZItem() || m_RoomType == 22;
        if (!keepFiring) c->endShot();
    } else if (isType(c, CANNON_BOMB)) {
        c->endShot();
    }
}

void GameFishingLayer::updateBcjbBtnVisible() {
    const int room = m_RoomType;
    if (room == 22 || room == 23 || (room >= 61 && room <= 64)) return;
    const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
    const bool short_ = row && row->ShootType == 1 && Player::currentPlayer()->getGameGold() < myShotCost();
    BcjbBtn->setVisible(short_);
    setTuoguanEnable(!short_);
}
