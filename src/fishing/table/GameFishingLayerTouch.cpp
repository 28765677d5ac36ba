// The player's touches on the table: aiming my cannon, starting and stopping its firing timer, the
// lock-on pick of a touched fish, items that wait for a target point, and the table's small aids
// around my seat: the gold top-up button that follows the price of a shot, the seat arrow, the
// sight, the crit badge, the item column, the side menu's return and the auto-fire switch.
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/TableItemButton.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/LobbyScreen.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cmath>
#include <string>

namespace {

bool isType(CannonSprite* c, CANNOT_TYPE t) { return c->getCannonType() == t; }

const CannonTypeRow& kindOf(CannonSprite* c) { return CannonTypes::row(c->getCannonType()); }

// The one-shot skill items fire when the touch ends.
bool firesOnTouchEnd(CannonSprite* c) { return kindOf(c).group == CannonGroup::SKILL_SHOT; }

bool intervalPassed(int64_t since) {
    return eng::Clock::nowMillis() - since >= static_cast<int64_t>(UICtr::getBulletTimInterval() * 1000);
}

bool isRelease(NEXTSHOT_BULEET_TYPE t) { return t >= 1 && t <= 3; }

// Rooms that never offer the gold top-up.
bool noTopUpRoom(int room) { return room == 22 || room == 23 || (room >= 61 && room <= 64); }

eng::Sprite* makeSprite(const char* name) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(name);
    return s ? s : eng::Sprite::create();
}

// The item ids of the room's item column, in the room row's order.
bool isColumnItem(int id) { return id >= 204 && id <= 217; }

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

bool GameFishingLayer::isOnItemButton(const eng::Vec2& p) const {
    for (eng::Node* button : {static_cast<eng::Node*>(HjhlBtn), static_cast<eng::Node*>(JmzbBtn),
                              static_cast<eng::Node*>(ZmzxBtn)}) {
        if (!button || !button->getParent()) continue;
        const eng::Vec2 inParent = button->getParent()->convertToNodeSpace(convertToWorldSpace(p));
        if (button->getBoundingBox().containsPoint(inParent)) return true;
    }
    return false;
}

void GameFishingLayer::openRechargeTip() {
    // The recharge offer panel (layer key 30) belongs to the rewards screens, which have no panel
    // class here yet; the table only stops firing.
    eng::log("GameFishingLayer: not enough gold for a shot; recharge offer (layer %d)", UILK_RechargeTipPanel);
}

bool GameFishingLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    hideMainBtn();
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Size screen = getTableScreenSize();
    if (!active_ || !shootingEnabled) return false;
    if (isOnItemButton(p)) return false;
    if (p.x < 0 || p.y < 0 || p.x > screen.width || p.y > screen.height) return false;
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c || !c->isHavePlayer()) return false;
    if (c->getCtMenuIsExist()) c->cancelChooseCAnnon();
    ssdwMenuBeTouched(true);

    if (SightingIcon && SightingIcon->isVisible()) {
        sightPoint = p;
        SightingIcon->setPosition(p);
        return true;
    }
    updateCannonDirection(touch);
    if (isRelease(m_BulletTpye)) return true;  // the release happens on touch end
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
    if (((room >= 1 && room <= 4) || room == 13) && kindOf(c).group != CannonGroup::SKILL_TIMED) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomId, getOnLineId());
        if (row && row->BusrtCoins >= 1 && Player::currentPlayer()->getGameGold() > row->BusrtCoins) {
            auto* lobby = dynamic_cast<LobbyScreen*>(UICtr::shareUICtr()->getLayerByKey(UILK_ChooseRoomLayer));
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
    const bool roomForBullets = static_cast<int>(c->getBullets().size()) < UICtr::getBulletMaxCount();
    if (!(roomForBullets && intervalPassed(lastTouchShotTime))) {
        if (!intervalPassed(lastTouchShotTime)) {
            if (bomb) c->setGLTouchPos(p);
            scheduleOnce([this](float dt) { startShot(dt); }, UICtr::getBulletTimInterval(), "startShot");
            startPending = true;
        }
        return true;
    }

    // Not enough gold for one shot in a gold room: the top-up is offered instead and nothing fires.
    if (Player::currentPlayer()->getGameGold() < myShotCost() && !kindOf(c).needsNoGold) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
        if (row && row->ShootType == 1) {
            if (!m_IsBcjbing && ShopBtn && ShopBtn->isVisible() && !noTopUpRoom(room)) {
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
    if (SightingIcon && SightingIcon->isVisible()) {
        sightPoint = p;
        SightingIcon->setPosition(p);
        return;
    }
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

bool GameFishingLayer::useWaitingItem(CannonSprite* c, const eng::Vec2& p) {
    const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
    if (!row || !SsdwMenu) return false;
    TableItemButton* chosen = nullptr;
    for (int id : row->AllowItem) {
        if (!isColumnItem(id)) continue;
        auto* button = dynamic_cast<TableItemButton*>(SsdwMenu->getChildByTag(id));
        if (button && button->getIsBeTouched()) {
            chosen = button;
            break;
        }
    }
    if (!chosen) return false;
    const int itemId = chosen->getItemId();
    c->setItemUseTouch(p);
    chosen->beTouched();
    if (SsdwCdPT) {
        // The column button rests while the used item cools down.
        if (SsdwBtn) SsdwBtn->setEnabled(false);
        SsdwCdPT->setVisible(true);
        SsdwCdPT->stopAllActions();
        SsdwCdPT->runAction(eng::Sequence::create(eng::ProgressFromTo::create(TableItemButton::kCooldown, 100, 0),
                                                  eng::CallFunc::create([this] {
                                                      if (SsdwBtn) SsdwBtn->setEnabled(true);
                                                      SsdwCdPT->setVisible(false);
                                                  }),
                                                  nullptr));
    }
    setSightingIconVisible(false, true);
    m_IsHJDTBeUse = false;
    COnlineServer::sharedOnlineServer()->sendMsg_UseItemMsg(itemId);
    ssdwMenuBeTouched(true);
    m_LastShotTime = eng::Clock::nowMillis();
    return true;
}

void GameFishingLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (m_IsHJDTBeUse && useWaitingItem(c, p)) return;
    if (isRelease(m_BulletTpye) && shootingEnabled) {
        m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
        updateCannonDirection(touch);
        freeTheCannonEnergy(static_cast<int>(m_MyPostion), static_cast<int>(c->getCannonType()), c->getCannonlevel(),
                            p);
    }
    if (isType(c, CANNON_VORTEX) && shootingEnabled) m_BulletTpye = static_cast<NEXTSHOT_BULEET_TYPE>(5);
    if (firesOnTouchEnd(c)) {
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
    if (noTopUpRoom(m_RoomType)) return;
    const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
    const bool short_ = row && row->ShootType == 1 && Player::currentPlayer()->getGameGold() < myShotCost();
    if (BcjbBtn) BcjbBtn->setVisible(short_);
    setTuoguanEnable(!short_);
}

void GameFishingLayer::updateBulletNum() {
    if (m_BulletNum < 0) return;
    if (RemainBulletL) RemainBulletL->setString(std::to_string(m_BulletNum));
    if (!RemainBulletPT) return;
    if (maxBulletNum == 0) {
        eng::log("GameFishingLayer: the room's maximum shots is 0; the shots bar keeps its fill");
        return;
    }
    RemainBulletPT->setPercentage(static_cast<float>(static_cast<double>(m_BulletNum) / maxBulletNum * 100));
}

// --- the seat arrow, the sight and the crit badge -------------------------------------------------

void GameFishingLayer::pointMyCannon() {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c) return;
    if (seatArrow) seatArrow->removeFromParent();
    seatArrow = makeSprite("redDownArrow.png");
    seatArrow->setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* caption = makeSprite("font_bw_ndpt.png");
    caption->setPosition(115, 250);
    seatArrow->addChild(caption);
    seatArrow->setPosition(c->getPosition() + eng::Vec2(0, 55));
    addChild(seatArrow, 9);
    seatArrow->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.8f), eng::ScaleTo::create(0.3f, 1.0f), nullptr), 10));
    eng::Sprite* arrow = seatArrow;
    seatArrow->runAction(eng::Sequence::create(eng::DelayTime::create(m_RoomType == 22 ? 2.0f : 5.0f),
                                               eng::CallFunc::create([this, arrow] {
                                                   if (seatArrow == arrow) seatArrow = nullptr;
                                                   arrow->removeFromParent();
                                               }),
                                               nullptr));
}

void GameFishingLayer::runSightingIcon(bool show, bool centred) {
    if (!SightingIcon) return;
    SightingIcon->stopAllActions();
    if (show) {
        SightingIcon->setVisible(true);
        SightingIcon->setPosition(centred ? eng::Vec2(getContentSize().width / 2, getContentSize().height / 2)
                                          : sightPoint);
        SightingIcon->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.2f), eng::ScaleTo::create(0.7f, 0.75f),
                                  eng::ScaleTo::create(0.7f, 1.1f), eng::ScaleTo::create(0.7f, 0.8f), nullptr)));
        return;
    }
    SightingIcon->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 0.9f), eng::ScaleTo::create(0.05f, 1.1f),
                                                  eng::ScaleTo::create(0.2f, 0.0f), eng::Hide::create(), nullptr));
}

void GameFishingLayer::updateBaojiSPos(float) {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c || !BaojiS) return;
    const float jx = static_cast<float>(eng::Random::next() % 14);
    const float jy = static_cast<float>(eng::Random::next() % 14);
    BaojiS->setPosition(c->getPosition() + eng::Vec2(-7, 83) + eng::Vec2(jx, jy));
}

void GameFishingLayer::changeHaidaoshaItemStatus() {
    const Player* me = Player::currentPlayer();
    const bool on = me->getIsJinxingFishCondition() && me->getIsJinxingGoldCondition();
    if (LuckyBoxBackS) LuckyBoxBackS->setVisible(on);
    if (LuckyBoxFlashS) LuckyBoxFlashS->setVisible(on);
}

// --- the side menu and the item column ------------------------------------------------------------

void GameFishingLayer::hideMainBtn() {
    if (!SidePanelBg || !SideArrowBtn) return;
    const float W = getTableScreenSize().width;
    const float x = SidePanelBg->getPositionX();
    float panelTo = 0;
    float arrowTo = 0;
    if (x == -7) {
        panelTo = -110, arrowTo = 45;
    } else if (x == W + 7) {
        panelTo = W + 110, arrowTo = W - 45;
    } else {
        return;
    }
    sidePanelIn = false;
    SidePanelBg->runAction(eng::MoveTo::create(0.3f, eng::Vec2(panelTo, SidePanelBg->getPositionY())));
    SideArrowBtn->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.3f, eng::Vec2(arrowTo, SideArrowBtn->getPositionY())), eng::CallFunc::create([this] {
            SideArrowBtn->setVisible(true);
            if (ShopBtn) ShopBtn->setVisible(m_IsSCisVisible);
            if (TalkBtn) TalkBtn->setVisible(true);
            if (TuoguanBtn) TuoguanBtn->setVisible(m_IsTGisVisible);
        }),
        nullptr));
}

void GameFishingLayer::ssdwMenuBeTouched(bool closeOnly) {
    const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomType, 1);
    if (!row || !SsdwMenu) return;
    const double W = getTableScreenSize().width;
    const eng::Vec2 home(static_cast<float>(W / 2 + 50), 40);
    int k = 0;
    for (int id : row->AllowItem) {
        if (!isColumnItem(id)) continue;
        eng::Node* button = SsdwMenu->getChildByTag(id);
        if (!button) continue;
        ++k;
        if (button->isVisible()) {
            button->runAction(eng::Sequence::create(eng::MoveTo::create(0.1f, home), eng::Hide::create(), nullptr));
        } else if (closeOnly) {
            break;
        } else {
            button->setVisible(true);
            const double y = 0.88 * button->getContentSize().height * k + 40 + 8 * k;
            button->runAction(eng::MoveTo::create(0.1f, eng::Vec2(home.x, static_cast<float>(y))));
        }
    }
}

void GameFishingLayer::onSSDWBeTouched() {
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (!c) return;
    c->onSSDWXuNeng();
    c->updateZS(Player::currentPlayer()->getDimondNum());
}

void GameFishingLayer::setSSDWIconByItemId(int itemId) {
    if (!HjdtIcon) {
        // The drill item's icon sits on my cannon; made when an item first names it.
        CannonSprite* c = getCannonByPos(m_MyPostion);
        if (!c) return;
        HjdtIcon = makeSprite("item_ssdw_zidan.png");
        c->addChild(HjdtIcon, 5);
    }
    static const char* const kDrillFrames[] = {"hejindantou_6.png", "hejindantou_5.png", "hejindantou_4.png",
                                               "hejindantou_3.png", "hejindantou_2.png", "hejindantou_1.png",
                                               "hejindantou_0.png"};
    HjdtIcon->setScale(0.4f);
    HjdtIcon->setRotation(-30);
    const char* frame = nullptr;
    if (itemId == 204) {
        HjdtIcon->setScale(0.65f);
        HjdtIcon->setRotation(0);
        frame = "item_ssdw_zidan.png";
    } else if (itemId >= 211 && itemId <= 217) {
        frame = kDrillFrames[itemId - 211];
    }
    if (frame) {
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(frame)) HjdtIcon->setSpriteFrame(f);
    }
}

void GameFishingLayer::updateItemCount() {
    for (TableItemButton* button : {HjhlBtn, JmzbBtn, ZmzxBtn}) {
        if (button) button->updateCount();
    }
}

// --- auto-fire ------------------------------------------------------------------------------------

void GameFishingLayer::setAutoFirePictures(const char* picture) {
    if (!TuoguanBtn) return;
    eng::Sprite* normal = makeSprite(picture);
    eng::Sprite* selected = makeSprite(picture);
    selected->setScale(1.2f);
    selected->setPositionX(selected->getPositionX() - selected->getContentSize().width / 10);
    TuoguanBtn->setNormalImage(normal);
    TuoguanBtn->setSelectedImage(selected);
}

void GameFishingLayer::autoFireTouched() {
    if (Player::currentPlayer()->getUserType() < 1) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return;
    }
    CannonSprite* c = getCannonByPos(m_MyPostion);
    if (c && c->getCtMenuIsExist()) c->cancelChooseCAnnon();
    if (m_IsAutoShotting) {
        m_IsAutoShotting = false;
        if (c) c->endShot();
        setAutoFirePictures("tuoguanIcon.png");
        if (TuoguanCircleS) TuoguanCircleS->setVisible(false);
    } else {
        m_IsAutoShotting = true;
        if (c) {
            const bool aimedBomb = isType(c, CANNON_BOMB) && c->getGLTouchPos() != CannonSprite::ERROR_GL_TOUCH_POINT;
            c->startShot(aimedBomb ? static_cast<float>(c->getZDPShotInterval()) : 0.33f);
        }
        setAutoFirePictures("qxtgIcon.png");
        if (TuoguanCircleS) TuoguanCircleS->setVisible(true);
    }
    m_IsAutoShotStats = m_IsAutoShotting;
    PlatformAPI::TDSDEvent("渔场-托管");
}

void GameFishingLayer::autoFireOff() {
    if (!TuoguanBtn || !TuoguanBtn->isVisible()) return;
    m_IsAutoShotting = false;
    if (CannonSprite* c = getCannonByPos(m_MyPostion)) c->endShot();
    setAutoFirePictures("tuoguanIcon.png");
    if (TuoguanCircleS) TuoguanCircleS->setVisible(false);
}

void GameFishingLayer::showAutoFireAndPreciseAim(bool autoFire, bool preciseAim) {
    m_IsTGisVisible = autoFire;
    if (TuoguanBtn) TuoguanBtn->setVisible(autoFire);
    if (ZmzxBtn) {
        ZmzxBtn->setVisible(preciseAim);
        ZmzxBtn->resetEnable();
    }
}

// --- network quality ------------------------------------------------------------------------------

void GameFishingLayer::checkShotDelay(float) {
    const int64_t now = eng::Clock::nowMillis() % 1000000000;
    int answered = 0;
    int lost = 0;
    int64_t total = 0;
    for (int i = 0; i < kShotRing; ++i) {
        // An empty slot (no shot recorded since the last check) is neither answered nor lost.
        const bool recorded = pingSendTimes[i] != 0 || pingBulletIds[i] != 0;
        if (recorded && pingReplyTimes[i] != 0) {
            ++answered;
            total += pingReplyTimes[i] - pingSendTimes[i];
        } else if (recorded && now - pingSendTimes[i] > 6000) {
            ++lost;
        }
        pingBulletIds[i] = 0;
        pingSendTimes[i] = 0;
        pingReplyTimes[i] = 0;
    }
    const char* tip = nullptr;
    if (lost >= 10) {
        tip = "您的网络貌似出了点问题...";
    } else if (answered > 10 && (lost >= 2 || total / answered > 199)) {
        tip = "您的网络有点慢，请在更加流畅的网络下进行游戏";
    }
    if (!tip || !BigTipL) return;
    BigTipL->setString(tip);
    BigTipL->stopAllActions();
    BigTipL->setOpacity(255);
    BigTipL->runAction(eng::Sequence::create(eng::DelayTime::create(8), eng::FadeOut::create(1), nullptr));
}
