// The player's touches on the table: aiming my cannon, starting and stopping its firing timer, the
// lock-on pick of a touched fish, items that wait for a target point, and the rules that follow the
// price of a shot (the gold top-up button) and the replies to my shots (the network-quality tip).
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/TableItemButton.h"
#include "net/COnlineServer.h"
#include "shell/LobbyScreen.h"
#include "shell/RechargeOfferScreen.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

bool isType(CannonSprite* c, CANNOT_TYPE t) { return c->getCannonType() == t; }

const CannonTypeRow& kindOf(CannonSprite* c) { return CannonTypes::row(c->getCannonType()); }

// The one-shot skill items fire when the touch ends.
bool firesOnTouchEnd(CannonSprite* c) { return kindOf(c).group == CannonGroup::SKILL_SHOT; }

// The interval is given in seconds and the clock in milliseconds, hence the factor of 1000. With
// an interval of 0.25, a stamp 249 ms old is still inside it and one 250 ms old has passed.
bool intervalPassed(int64_t since) {
    return eng::Clock::nowMillis() - since >= static_cast<int64_t>(UICtr::getBulletTimInterval() * 1000);
}

// Values 1 to 3 mean an energy release is waiting for the finger to lift. onTouchEnded then sets
// 5, which is outside this range, so the same release cannot run twice.
bool isRelease(NEXTSHOT_BULEET_TYPE t) { return t >= 1 && t <= 3; }

// Rooms that never offer the gold top-up.
bool noTopUpRoom(int room) { return room == 22 || room == 23 || (room >= 61 && room <= 64); }

} // namespace

// Without a cannon the cost is 0, so the "gold below cost" tests of the callers fail for a player
// with no gold and no top-up is offered.
int GameFishingLayer::myShotCost() const {
    CannonSprite* c = getMyCannon();
    return c ? c->shotCost(true) : 0;
}

// The touch is brought into the layer's own space and the cannon's position subtracted, so the
// barrel gets a direction and not a point. The vortex beam is a child of the layer and does not
// turn with the barrel, so its rotation is copied here, 90 degrees less than the barrel's.
void GameFishingLayer::updateCannonDirection(eng::Touch* touch) {
    CannonSprite* c = getMyCannon();
    if (!c || !touch) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    c->updateBarrelDirection(p - c->getPosition());
    if (eng::Node* beam = getChildByTag(CannonSprite::kVortexBeamTag)) {
        if (c->getCannonBarrel()) beam->setRotation(c->getCannonBarrel()->getRotation() - 90);
    }
}

// Runs from the timer that onTouchBegan sets. The pending mark is cleared first, or the next
// onTouchMoved would start the cannon a second time.
void GameFishingLayer::startShot(float) {
    startPending = false;
    if (CannonSprite* c = getMyCannon()) c->startShot(UICtr::getBulletTimInterval());
}

void GameFishingLayer::openRechargeTip() {
    // The top-up offer in its gold-pack form; the caller stops the cannon.
    UICtr::shareUICtr()->openPanel<RechargeOfferScreen>(UILK_RechargeTipPanel,
                                                        [](RechargeOfferScreen* offer) { offer->setRechargeType(0); });
}

// Returning true keeps the touch for the move and end handlers, so several branches return true
// without firing: a waiting release, a skill shot and a touch that came too early are finished
// there. The checks on the table and the cannon come first because everything after them uses the
// cannon.
bool GameFishingLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    hideMainBtn();
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Size screen = getTableScreenSize();
    if (!active_ || !shootingEnabled || !isHallConnected()) return false;
    if (itemMenu_.isOnItemButton(p)) return false;
    if (p.x < 0 || p.y < 0 || p.x > screen.width || p.y > screen.height) return false;
    CannonSprite* c = getMyCannon();
    if (!c || !c->isHavePlayer()) return false;
    if (c->getCtMenuIsExist()) c->cancelChooseCAnnon();
    ssdwMenuBeTouched(true);

    // While the sight is visible the touch only moves it. The barrel is not turned and nothing
    // fires; the item itself is used in onTouchEnded.
    if (aims_.moveSight(p)) return true;
    updateCannonDirection(touch);
    if (isRelease(m_BulletTpye)) return true; // the release happens on touch end
    // The value 5 is set by onTouchEnded after a release or with the vortex cannon, and new
    // touches are turned away for as long as it stands.
    if (m_BulletTpye == 5) return false;
    const bool bomb = isType(c, CANNON_BOMB);
    if (!c->getIsAcceptTouchLogic()) {
        // The bomb cannon takes the new target point even though the touch itself is refused.
        if (bomb) {
            updateCannonDirection(touch);
            c->setGLTouchPos(p);
        }
        return false;
    }

    // The room's gold ceiling sends a rich player to a higher room.
    const int room = m_RoomType;
    if (((room >= 1 && room <= 4) || room == 13) && kindOf(c).group != CannonGroup::SKILL_TIMED) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomId, getOnLineId());
        // A BusrtCoins below 1 means no ceiling. The ceiling itself is still allowed: with 5000
        // set, a player holding 5000 fires and one holding 5001 gets the tip.
        if (row && row->BusrtCoins >= 1 && Player::currentPlayer()->getGameGold() > row->BusrtCoins) {
            auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer);
            TipPanel::showTipPanel(UICtr::getMLWById(7016).c_str(), lobby,
                                   lobby ? callfuncO_selector(&LobbyScreen::chooseTRFromGL) : nullptr,
                                   TipPanelType_OKConfirmed);
            c->endShot();
            eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned>(c->getEffectId()));
            return false;
        }
    }

    // Rate: a touch inside the firing interval starts firing once the interval is over.
    const int64_t now = eng::Clock::nowMillis();
    // Two things hold a shot back, too many bullets in flight or a touch inside the interval, but
    // only the second one plans a later start. With the bullet limit reached and the interval
    // over, the touch is kept and nothing is scheduled.
    const bool roomForBullets = static_cast<int>(c->getBullets().size()) < UICtr::getBulletMaxCount();
    if (!(roomForBullets && intervalPassed(lastTouchShotTime))) {
        if (!intervalPassed(lastTouchShotTime)) {
            if (bomb) c->setGLTouchPos(p);
            // The delay is a whole interval counted from this touch, not the rest of the running
            // one: with 0.25 s and a touch 0.1 s after the last stamp, firing starts 0.35 s after
            // that stamp. The name is what lets onTouchMoved and onTouchEnded cancel it.
            scheduleOnce([this](float dt) { startShot(dt); }, UICtr::getBulletTimInterval(), "startShot");
            startPending = true;
            // A skill shot fires when the finger lifts, so it must not count as held fire that
            // resumeHeldFiring could start again.
            firingTouchHeld_ = !firesOnTouchEnd(c);
        }
        return true;
    }

    // Not enough gold for one shot in a gold room: the top-up is offered instead and nothing fires.
    if (Player::currentPlayer()->getGameGold() < myShotCost() && !kindOf(c).needsNoGold) {
        const NewRoomConfig* row = getRoomTypeRow();
        if (row && row->ShootType == 1) {
            if (!m_IsBcjbing && getShopBtn() && getShopBtn()->isVisible() && !noTopUpRoom(room)) {
                openRechargeTip();
                c->endShot();
            }
            return true;
        }
    }

    if (firesOnTouchEnd(c)) return true;

    if (c->getBarrelNum() == BARREL_TRACKING || c->getIsJihuoGZItem()) {
        lockOnTouch(c, p);
        return true;
    }
    if (bomb) c->setGLTouchPos(p);
    // During auto fire the cannon is already shooting, so the touch has only turned the barrel
    // and, for the bomb, moved its target.
    if (!m_IsAutoShotting) {
        lastTouchShotTime = now;
        c->startShot(UICtr::getBulletTimInterval());
        firingTouchHeld_ = true;
    }
    return true;
}

// Starts the cannon again for a finger that is still down. The held flag is set in onTouchBegan
// and cleared in onTouchEnded, but the table, the cannon or the bullet kind may have changed in
// between, so the conditions for firing are tested afresh. Auto fire is left out because it needs
// no finger.
void GameFishingLayer::resumeHeldFiring() {
    if (!firingTouchHeld_ || !active_ || !shootingEnabled || !isHallConnected() || m_IsAutoShotting) return;
    CannonSprite* c = getMyCannon();
    if (!c || !c->isHavePlayer() || !c->getIsAcceptTouchLogic() || isRelease(m_BulletTpye) || firesOnTouchEnd(c))
        return;
    if (c->getBarrelNum() == BARREL_TRACKING || c->getIsJihuoGZItem()) return; // the lock-on fires by itself
    UICtr::MyLog("GameFishingLayer: the held touch fires again");
    lastTouchShotTime = eng::Clock::nowMillis();
    c->startShot(UICtr::getBulletTimInterval());
}

void GameFishingLayer::lockOnTouch(CannonSprite* c, const eng::Vec2& p) {
    FishSprite* picked = nullptr;
    bool newGoal = false;
    // Going from the back of the list makes the later fish win where several overlap. The loop
    // does not stop at the pick, because the lock marks of the remaining visible fish still have
    // to be hidden.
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
    // Reached when the touch hit no fish or the fish already locked, so a second touch on the same
    // target lets it go. Auto fire goes on without a target.
    c->setGoalFish(nullptr);
    if (!m_IsAutoShotting)
        c->endShot();
    else if (bomb)
        c->setGLTouchPos(p);
}

void GameFishingLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A move cancels the delayed start but leaves startPending set. The last branch of this method
    // then starts the cannon itself, on the first move after the interval is over.
    unschedule("startShot");
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    updateCannonDirection(touch);
    CannonSprite* c = getMyCannon();
    if (!c || !c->getIsAcceptTouchLogic()) return;
    if (aims_.moveSight(p)) return;
    const bool bomb = isType(c, CANNON_BOMB);
    if (m_IsAutoShotting) {
        if (bomb) c->setGLTouchPos(p);
        return;
    }
    // The timed special cannons of ordinary rooms stop when their item time has run out.
    if (kindOf(c).itemExpires && currentRoomBelongToRoomType() == 1) {
        const int itemId = UICtr::getCannonIdByCannonType(c->getCannonType());
        if (Player::currentPlayer()->getItemTimeFromBackpackById(itemId) < 1) c->endShot();
        return;
    }
    if (startPending && !isRelease(m_BulletTpye) && !firesOnTouchEnd(c) && intervalPassed(lastTouchShotTime)) {
        startPending = false;
        lastTouchShotTime = eng::Clock::nowMillis();
        if (bomb) c->setGLTouchPos(p);
        c->startShot(UICtr::getBulletTimInterval());
    }
}

// Returns false when no item waits for a point, and onTouchEnded then treats the touch as an
// ordinary one. The target point is stored in the cannon before the message goes out, so it is in
// place when the server answers.
bool GameFishingLayer::useWaitingItem(CannonSprite* c, const eng::Vec2& p) {
    TableItemButton* chosen = itemMenu_.waitingItem();
    if (!chosen) return false;
    const int itemId = chosen->getItemId();
    c->setItemUseTouch(p);
    chosen->beTouched();
    itemMenu_.restAfterUse();
    setSightingIconVisible(false, true);
    m_IsHJDTBeUse = false;
    COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(itemId);
    ssdwMenuBeTouched(true);
    m_LastShotTime = eng::Clock::nowMillis();
    return true;
}

void GameFishingLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    CannonSprite* c = getMyCannon();
    if (!c) {
        firingTouchHeld_ = false;
        return;
    }
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (m_IsHJDTBeUse && useWaitingItem(c, p)) return;
    if (isRelease(m_BulletTpye) && shootingEnabled) {
        // The state changes before the release is sent, so another touch end finds no release
        // waiting.
        m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
        updateCannonDirection(touch);
        freeTheCannonEnergy(static_cast<int>(m_MyPostion), static_cast<int>(c->getCannonType()), c->getCannonlevel(),
                            p);
    }
    if (isType(c, CANNON_VORTEX) && shootingEnabled) m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
    // The skill shot that onTouchBegan held back is fired here, and the stamp makes the next touch
    // wait out the interval.
    if (firesOnTouchEnd(c)) {
        lastTouchShotTime = eng::Clock::nowMillis();
        c->startShot(UICtr::getBulletTimInterval());
    }
    // A finger lifted before the delayed start comes due cancels it, so a quick second tap does
    // not leave the cannon firing on its own.
    unschedule("startShot");
    startPending = false;
    firingTouchHeld_ = false;
    if (c->getIsAcceptTouchLogic()) {
        updateCannonDirection(touch);
        // These cases fire without a finger on the screen, so lifting it must not stop them.
        const bool keepFiring = m_IsAutoShotting || c->getBarrelNum() == BARREL_TRACKING || c->getIsJihuoGZItem() ||
                                m_RoomType == 22;
        if (!keepFiring) c->endShot();
    } else if (isType(c, CANNON_BOMB)) {
        c->endShot();
    }
}

void GameFishingLayer::updateBcjbBtnVisible() {
    if (noTopUpRoom(m_RoomType)) return;
    const NewRoomConfig* row = getRoomTypeRow();
    // The call is made with false as well as true, so the button goes away again once the gold
    // covers a shot.
    menus_.showTopUp(row && row->ShootType == 1 && Player::currentPlayer()->getGameGold() < myShotCost());
}

// --- network quality ------------------------------------------------------------------------------

void GameFishingLayer::checkShotDelay(float) {
    const char* tip = statusBox_.takeNetworkTip();
    if (!tip || !BigTipL) return;
    BigTipL->setString(tip);
    // An earlier tip may still be fading. Its actions are stopped and full opacity restored, so
    // the new text gets its own 8 seconds and 1 second of fading.
    BigTipL->stopAllActions();
    BigTipL->setOpacity(255);
    BigTipL->runAction(eng::Sequence::create(eng::DelayTime::create(8), eng::FadeOut::create(1), nullptr));
}
