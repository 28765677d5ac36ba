// The fishing table's life cycle: opening and closing, its timers and periodic requests, the idle
// rule, the ways of leaving, the return from the background and the match hooks.
#include "fishing/table/GameFishingLayer.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/CrabScreen.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MatchHallScreen.h"
#include "shell/RoomScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdlib>
#include <string>

namespace {

// The tag of the laser skill's aim line on the table.
constexpr int kLaserAimLineTag = 1001;

// Only the exact text "1" counts as on. The named row must exist, as its value is read without a
// test.
bool switchIsOne(const char* name) { return SCList::getConfigByName(name)->scValue == "1"; }

// Does nothing when no panel of this kind is under the key. With onlyWhenActive set, a panel that
// exists but is already closed is left alone.
void deactivateKey(int key, bool onlyWhenActive) {
    UICtr* ctr = UICtr::shareUICtr();
    auto* panel = ctr->find<DRBasePanelDelegate>(key);
    if (panel && (!onlyWhenActive || panel->isActivate())) panel->deactivate();
}

void activateLobby() {
    if (auto* lobby = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) {
        lobby->activate();
    }
}

// The timers the table starts when it opens (and the idle countdown), stopped when it closes.
const char* const kTimers[] = {"updateGame",         "checkCrash",       "updateNowTime",      "updateBatteryLevel",
                               "updateGetGlobalMsg", "updateShowMsgTip", "checkLeftGame",      "updateLeftGameTL",
                               "updateAddPaoPao",    "updateBaojiSPos",  "sendCheckBulletNum", "watchHall"};

// The hall session can carry a shot: connected, and not waiting for the answer to its login.
bool hallSessionUp() {
    const COnlineServer* hall = COnlineServer::sharedOnlineServer();
    return hall->isConnected() && !hall->isLoginAwaited();
}

} // namespace

// Opens the table in numbered steps. The active flag is set at the start because updateGame and
// updateNowTime do nothing without it, and the first clock update runs within this call.
void GameFishingLayer::activate() {
    // 1.
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setInGameRoomTime(eng::Clock::nowMillis());
    active_ = true;
    setVisible(true);
    ctr->setIsInGameLayer(true);
    m_IsBcjbing = false;
    FishTableDelegate::setOpenTable(this);

    // 2. The touch listener (made again after every close).
    if (!touchListener) {
        touchListener = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
        // A touch that onTouchBegan accepts goes to no listener below the table.
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        touchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(),
                                                                                                   this);
    }

    // 3.
    hallMessages_.add();
    COnlineServer::sharedOnlineServer()->setIsAutoRelogin(true);

    // 4. The timers; the clock, the battery and the broadcast request also run at once.
    schedule([this](float dt) { updateGame(dt); }, 0.02f, "updateGame");
    schedule([this](float dt) { checkCrash(dt); }, 0.05f, "checkCrash");
    updateNowTime(0);
    schedule([this](float dt) { updateNowTime(dt); }, 5.0f, "updateNowTime");
    updateBatteryLevel(0);
    schedule([this](float dt) { updateBatteryLevel(dt); }, 60.0f, "updateBatteryLevel");
    updateGetGlobalMsg(0);
    schedule([this](float dt) { updateGetGlobalMsg(dt); }, 120.0f, "updateGetGlobalMsg");
    schedule([this](float dt) { updateShowMsgTip(dt); }, 15.0f, "updateShowMsgTip");
    // The idle rule holds only for rooms of class 1; in the others no timer checks for a player
    // who has stopped shooting.
    if (currentRoomBelongToRoomType() == 1) schedule([this](float dt) { checkLeftGame(dt); }, 1.0f, "checkLeftGame");
    schedule([this](float dt) { sendCheckBulletNum(dt); }, 60.0f, "sendCheckBulletNum");
    schedule([this](float dt) { updateAddPaoPao(dt); }, 0.5f, "updateAddPaoPao");
    schedule([this](float dt) { updateBaojiSPos(dt); }, 0.1f, "updateBaojiSPos");
    // The watch starts from the present state. A session that is not up yet is not taken as lost,
    // and -1 means that no outage is being timed.
    hallSeenUp_ = hallSessionUp();
    hallDownSince_ = -1;
    hallLossTold_ = false;
    schedule([this](float dt) { watchHall(dt); }, 0.25f, "watchHall");

    // 5.-6. Network icon, background and music.
    checkNetStatus();
    // The same numbering as in a scene change, except that scene 0, no scene yet, gets background
    // 1: scene 5 gives 5, scene 7 gives 2, scene 0 gives 1.
    backgroundIndex = m_SceneID % 5;
    if (backgroundIndex == 0) backgroundIndex = m_SceneID != 0 ? 5 : 1;
    changeLayerBg();
    ctr->playBackgroundMusic("bg_03.mp3", true);

    // 7. Only my cannon shows its level; my own avatar is not a button.
    CannonSprite* mine = getMyCannon();
    for (CannonSprite* c : seatCannons) {
        if (c) c->setCannonLevelVisible(c == mine);
    }
    if (mine) mine->setHeadItemEnable(false);
    pointMyCannon();
    changeHaidaoshaItemStatus();

    // 8. The item buttons; precise aim is not offered to cannon type 27.
    itemMenu_.showOnOpen(!(mine && static_cast<int>(mine->getCannonType()) == 27));
    // A match room keeps hidden the item buttons its rule row does not allow.
    if (currentRoomBelongToRoomType() != 1) environment_.showAllowedItems();
    // Hidden for every room first; step 9 brings it back only in ordinary rooms whose switch is
    // on.
    statusBox_.showRemainingShotsBar(false);

    // 9. The ordinary rooms: the daily shot allowance and the switches of its bar and the crab entry.
    if ((m_RoomType >= 1 && m_RoomType <= 4) || m_RoomType == 13) {
        Player* me = Player::currentPlayer();
        m_BulletNum = me->getRemainBulletNum();
        maxBulletNum = me->getMaxBulletNum();
        updateBulletNum();
        if (switchIsOne("isOpenBulletLimit")) statusBox_.showRemainingShotsBar(true);
        if (switchIsOne("isOpenCatchCrab")) menus_.showCrabEntry();
    }

    // 10. Entered from the backpack's crab item: the crab screen covers the table.
    if (ctr->getIsGoGameByBackpack() && m_RoomType != 11 && m_RoomType != 12) openCrabScreen();

    // 11.
    ctr->setIsGoGameByBackpack(false);
    createSSDWMenu();
}

// Only hides the table: it stays active and its timers run on, while onAddFish ignores spawn
// pushes until it is visible again.
void GameFishingLayer::openCrabScreen() {
    setVisible(false);
    CrabScreen::openOverTable(m_RoomType);
}

// Undoes activate: the touch listener, timers, hall messages and the open-table entry go, then the
// node leaves the scene and the layer map. It sends nothing to the server; leftGameLayer does that
// after it.
void GameFishingLayer::deactivate() {
    eng::UserDefault::getInstance()->flush();
    if (touchListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
        touchListener.reset();
    }
    if (soundId != 0) eng::AudioEngine::getInstance()->stopEffect(soundId);
    menus_.stopTopUpSpinner();
    // Stops the ranking requests, whose timer has no entry in kTimers.
    queryRankingInMatchByState(false);
    for (const char* key : kTimers) unschedule(key);
    unschedule("startShot");
    firingTouchHeld_ = false;
    active_ = false;
    hallMessages_.remove();
    COnlineServer::sharedOnlineServer()->setIsAutoReconnect(false);
    setVisible(false);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsInGameLayer(false);
    // Cleared only if it still names this table, so that closing an old table can't unregister a
    // newer one. The layer map is treated the same way below.
    if (FishTableDelegate::getOpenTable() == this) FishTableDelegate::setOpenTable(nullptr);
    retain(); // the map and the scene may hold the last references, and callers may still be inside
              // one of the table's own callbacks: it goes with the frame's pool
    removeFromParent();
    if (ctr->getLayerByKey(kLayerKey) == this) ctr->deleteLayerFromMapByKey(kLayerKey);
    if (LoadingCircleLayer* shared = ctr->getLoadingCircleLayer()) shared->deactivate();
    // With true, a panel is closed only if it is open; the backpack panel is told to close in
    // either case.
    deactivateKey(UILK_RechargeTipPanel, true);
    deactivateKey(UILK_PlayBackpackPanel, false);
    deactivateKey(UILK_CatchCrabLayer, true);
    deactivateKey(UILK_CrabXuanShangPanel, true);
    // Gives back the reference taken above, but only when the frame's pool is emptied, so the
    // table outlives the callback that closed it.
    autorelease();
}

// --- timers --------------------------------------------------------------------------------------

void GameFishingLayer::updateNowTime(float) {
    if (active_) statusBox_.showClock();
}

void GameFishingLayer::updateBatteryLevel(float) { statusBox_.showBattery(); }

void GameFishingLayer::checkNetStatus() { statusBox_.showNetwork(); }

void GameFishingLayer::updateBaojiSPos(float) { catchShows_.jitterBaoji(); }

void GameFishingLayer::updateGetGlobalMsg(float) {
    NetCmd_GlobalMsgList request;
    request.newestId = static_cast<uint32_t>(UICtr::shareUICtr()->getMaxRGMId());
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

void GameFishingLayer::sendCheckBulletNum(float) {
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CheckBulletNum());
}

void GameFishingLayer::schduleQueryRanking(float) {
    NetCmd_MatchRanking request;
    request.roomType = static_cast<uint8_t>(m_RoomType);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

void GameFishingLayer::updateShowMsgTip(float) { news_.showNext(); }

void GameFishingLayer::stopBulletCheck() { unschedule("sendCheckBulletNum"); }

void GameFishingLayer::reconnectOnline(float) { COnlineServer::sharedOnlineServer()->setIsAutoRelogin(true); }

// --- the hall connection ---------------------------------------------------------------------------

bool GameFishingLayer::isHallConnected() const { return !hallSeenUp_ || hallSessionUp(); }

// Runs four times a second and turns the session's state into three events: lost, still lost after
// the reply timeout, and back. An outage is timed from the first run that sees it, so its start
// can be up to 0.25 s late.
void GameFishingLayer::watchHall(float) {
    if (hallSessionUp()) {
        // Read before the fields are reset, as the start time of the outage is what tells a return
        // from a session that was up all along.
        const bool back = hallDownSince_ >= 0;
        if (back) UICtr::MyLog("GameFishingLayer: the hall connection is back; shots go out again");
        hallSeenUp_ = true;
        hallDownSince_ = -1;
        hallLossTold_ = false;
        // Comes after the reset, so firing resumes with the outage already closed.
        if (back) resumeHeldFiring();
        return;
    }
    if (!hallSeenUp_) return; // not up since the table opened: nothing was lost
    const int64_t now = eng::Clock::nowMillis();
    if (hallDownSince_ < 0) {
        hallDownSince_ = now;
        UICtr::MyLog("GameFishingLayer: the hall connection is down; no shot goes out until it is back");
        return;
    }
    // The player is told once per outage, and only when it has lasted longer than the timeout; a
    // shorter break passes with log lines alone.
    if (hallLossTold_ || now - hallDownSince_ <= CDrenakServer::kReplyTimeoutMs) return;
    hallLossTold_ = true;
    UICtr::MyLog("GameFishingLayer: the hall connection did not come back");
    UICtr::shareUICtr()->getNetErr();
}

void GameFishingLayer::resetLayerFromBuy(float) {
    if (LoadingCircleLayer* shared = UICtr::shareUICtr()->getLoadingCircleLayer()) shared->deactivate();
    clearFishVector();
}

// --- the idle rule -------------------------------------------------------------------------------

void GameFishingLayer::checkLeftGame(float) {
    const int64_t idle = eng::Clock::nowMillis() - m_LastShotTime;
    if (idle > 60000) {
        if (UICtr::shareUICtr()->isLayerActive(UILK_ShopPanel)) return;
        if (!LeftGameTipBg->isVisible()) showLeftGameTip();
    } else if (LeftGameTipBg->isVisible()) {
        unschedule("updateLeftGameTL");
        LeftGameTipBg->setVisible(false);
    }
}

// Stops both timers but leaves the tip and its number as they are, so that resumeLeaveChecks can
// go on from the same second.
void GameFishingLayer::pauseLeaveChecks() {
    unschedule("checkLeftGame");
    unschedule("updateLeftGameTL");
}

void GameFishingLayer::resumeLeaveChecks() {
    schedule([this](float dt) { checkLeftGame(dt); }, 1.0f, "checkLeftGame");
    if (LeftGameTipBg && LeftGameTipBg->isVisible()) resumeLeftGameCountdown();
}

// The countdown starts at 60 on top of the idle minute, so a player who doesn't shoot has about
// two minutes before the table closes.
void GameFishingLayer::showLeftGameTip() {
    LeftGameTipBg->setVisible(true);
    LeftGameNumA->setString("60");
    resumeLeftGameCountdown();
}

// The label itself holds the count, which lets a paused countdown go on from the number shown.
// Each tick reads it, takes one off and writes it back, never below 0.
void GameFishingLayer::resumeLeftGameCountdown() {
    const int shown = std::atoi(LeftGameNumA->getString().c_str());
    schedule(
        [this](float) {
            const int left = std::atoi(LeftGameNumA->getString().c_str()) - 1;
            LeftGameNumA->setString(std::to_string(left < 0 ? 0 : left));
            if (left <= 0) {
                // Stopped before returnToHall, which closes the table and may drop its references.
                unschedule("updateLeftGameTL");
                deactivateKey(UILK_GameOverPanel, false);
                returnToHall(this);
            }
        },
        1.0f, static_cast<unsigned>(shown > 1 ? shown - 1 : 0), 1.0f, "updateLeftGameTL");
}

// --- leaving -------------------------------------------------------------------------------------

void GameFishingLayer::leftGameLayer() {
    // deactivate takes the table out of the scene and the layer map; this reference keeps it valid
    // for the leave message at the end.
    eng::RefPtr<GameFishingLayer> keep(this);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // With a lucky draw panel on the map, that panel is closed and the music is left as it is;
    // otherwise the lobby's music starts.
    if (!ctr->getLayerByKey(UILK_LuckyDrawPanel)) {
        ctr->playBackgroundMusic("music_chooseRoom.mp3", true);
    } else {
        deactivateKey(UILK_LuckyDrawPanel, true);
    }
    deactivateKey(UILK_TalkPanel, true);
    sendLeaveTable();
}

// The lobby is opened first, so something is on screen when the table goes. A null or already
// closed table is accepted, and then only the lobby opens and no leave message is sent.
void GameFishingLayer::returnToHall(GameFishingLayer* table) {
    UICtr::shareUICtr()->setIsLeaveFishGameRoom(true);
    activateLobby();
    if (table && table->isActivate()) table->leftGameLayer();
}

void GameFishingLayer::onBackMenuTouched() {
    TipPanel::showTipPanel("返回游戏大厅？", this, callfuncO_selector(&GameFishingLayer::deactivateByTip),
                           static_cast<TipPanelType>(1));
}

void GameFishingLayer::deactivateByTip(eng::Ref*) {
    // deactivateAllLayer may close this table too, and the method still needs it for the leave
    // message.
    eng::RefPtr<GameFishingLayer> keep(this);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->deactivateAllLayer();
    ctr->playBackgroundMusic("music_chooseRoom.mp3", true);
    // Must follow deactivateAllLayer, which would otherwise close the lobby again.
    activateLobby();
    sendLeaveTable();
}

void GameFishingLayer::leftGameTouched(eng::Ref*) {
    eng::RefPtr<GameFishingLayer> keep(this);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsLeaveFishGameRoom(true);
    activateLobby();
    // Taken before the table closes, as the choice of the next screen below depends on it.
    const int roomClass = currentRoomBelongToRoomType();
    if (ctr->isLayerActive(kLayerKey)) {
        if (auto* open = ctr->find<GameFishingLayer>(kLayerKey)) open->leftGameLayer();
    }
    // Class 1 rooms end at the lobby; the match rooms go on to the match hall. There, class 2
    // picks node 1 with 21 and the other classes pick node 2 with 61.
    if (roomClass == 1) return;
    eng::Node* hall = ctr->panelAt(UILK_NBisaiPanel);
    auto* matches = dynamic_cast<MatchHallScreen*>(hall);
    if (!matches) return;
    if (roomClass == 2) {
        matches->showCurrentNode(1, 21);
    } else {
        matches->showCurrentNode(2, 61);
    }
    // Scheduled on the hall and not on the table, whose own timers would go with it when it leaves
    // the scene.
    hall->scheduleOnce([](float) { UICtr::shareUICtr()->openPanel(UILK_NBisaiPanel); }, 0.3f, "activateFromTable");
    PlatformAPI::TDSDEvent(roomClass == 2 ? "(排位赛)进入" : "(对抗赛)进入");
}

// --- the background and the return from it ------------------------------------------------------

void GameFishingLayer::onAppEnterBg() {
    clearFishVector();
    COnlineServer::sharedOnlineServer()->closeConnect();
    CountdownL->stopAllActions();
    CountdownL->setString("");
    m_BulletTpye = NEXTSHOT_ORDINARY;
    setTuoGuanZMZXisVisible(true, true);
    if (eng::Node* aimLine = getChildByTag(kLaserAimLineTag)) {
        aimLine->stopAllActions();
        aimLine->removeFromParent();
    }
    Player::currentPlayer()->setUseItemCannonType(0);
}

void GameFishingLayer::endTopUpWait() {
    menus_.stopTopUpSpinner();
    updateBcjbBtnVisible();
}

// Sorts the return into two cases, a purchase or an ordinary absence, then resets the same things
// for both: automatic shooting, the main buttons and the menu.
void GameFishingLayer::onAppEnterFg() {
    const int64_t now = eng::Clock::nowMillis();
    m_WaitSitDownTime = now;
    UICtr* ctr = UICtr::shareUICtr();
    LoadingCircleLayer* shared = ctr->getLoadingCircleLayer();
    if (ctr->getIsBuying() != 0) {
        // Back from a purchase: only a long absence rebuilds the scene.
        if (now - ctr->getIsBuying() > 15000) {
            if (shared) shared->activateWithTip("正在恢复游戏场景...");
            scheduleOnce([this](float dt) { resetLayerFromBuy(dt); }, 1.5f, "resetLayerFromBuy");
        }
    } else {
        if (shared) shared->activateWithTip(LoadingCircleLayer::kReconnectText);
        clearFishVector();
        COnlineServer::sharedOnlineServer()->setIsAutoRelogin(true);
    }
    // Cleared only after both reads above, so that the next return counts as an ordinary one
    // unless a new purchase begins.
    ctr->setIsBuying(0);
    closeTuoguan();
    m_IsAutoShotStats = false;
    hideMainBtn();
    ssdwMenuBeTouched(true);
}

// --- match hooks -----------------------------------------------------------------------------------

// The clock's box counts down: a tick at once and then one a second, as many as there are seconds.
void GameFishingLayer::setMatchTime(int seconds, bool hideClock) {
    matchBar_.setMatchTime(seconds, hideClock);
    eng::Node* clock = matchBar_.getMatchTimeBg();
    // Without this, a second call would leave the earlier countdown running, and the clock would
    // lose two seconds in each.
    clock->stopAllActions();
    // Read back after setMatchTime has stored it. Zero or less starts no countdown, and shooting
    // is left as it was.
    const int ticks = matchBar_.getMatchSeconds();
    if (ticks <= 0) return;
    clock->runAction(eng::Repeat::create(eng::Sequence::create(eng::CallFunc::create([this] { updateMatchTime(); }),
                                                               eng::DelayTime::create(1.0f), nullptr),
                                         static_cast<unsigned>(ticks)));
}

void GameFishingLayer::updateMatchTime(float) {
    // The match is over when the clock runs out: no more shots.
    if (!matchBar_.countDown()) shootingEnabled = false;
}

// Allows shooting again, which updateMatchTime takes away when the clock runs out.
void GameFishingLayer::startMatchRunning() {
    shootingEnabled = true;
    matchBar_.getMatchTimeBg()->setVisible(true);
}

void GameFishingLayer::openMatchResult(DRBasePanelDelegate* panel) {
    if (panel) panel->activate();
}

// Starts or stops the regular ranking requests. Room types 61 to 64 show no rank, so there the
// label is hidden and the timer stopped whatever is asked. Elsewhere the label shows in both
// states.
void GameFishingLayer::queryRankingInMatchByState(bool on) {
    if (m_RoomType >= 61 && m_RoomType <= 64) {
        unschedule("schduleQueryRanking");
        matchBar_.showRankLabel(false);
        return;
    }
    matchBar_.showRankLabel(true);
    if (on) {
        // Asked at once, as the timer's first run comes only after 3 s.
        schduleQueryRanking(0);
        schedule([this](float dt) { schduleQueryRanking(dt); }, 3.0f, "schduleQueryRanking");
    } else {
        unschedule("schduleQueryRanking");
    }
}
