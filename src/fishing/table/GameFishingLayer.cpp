#include "fishing/table/GameFishingLayer.h"

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cstdio>

namespace {

eng::Sprite* makeSprite(const char* name) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(name);
    return s ? s : eng::Sprite::create();
}

eng::Label* makeLabel(const std::string& text, float size) {
    return eng::Label::createWithSystemFont(text, "Helvetica", size);
}

} // namespace

GameFishingLayer* GameFishingLayer::create() { return eng::createNode<GameFishingLayer>(); }

GameFishingLayer::~GameFishingLayer() {
    clearFishVector();
    if (FishTableDelegate::getOpenTable() == this) FishTableDelegate::setOpenTable(nullptr);
    if (active_) COnlineServer::sharedOnlineServer()->removeMessageDelegate(this);
}

bool GameFishingLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size size = getTableScreenSize();
    const float W = size.width;
    const float H = size.height;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(size);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);

    m_LastShotTime = eng::Clock::nowMillis();
    tableCenter = eng::Vec2(W / 2, H / 2);
    UICtr::shareUICtr()->setInGameRoomTime(0);
    Player::currentPlayer()->setIsHurtBoss(false);

    // Seats: cannons hidden until a player sits down, each with its pulsing empty-seat marker.
    const bool narrow = static_cast<int>(W) == 1080;
    for (int seat = 1; seat <= 4; ++seat) {
        const bool top = seat <= 2;
        const bool left = seat % 2 == 1;
        float x = left ? 265 : W - 265;
        if (narrow) x = left ? W / 4 - 40 : 3 * W / 4 + 40;
        CannonSprite* cannon = CannonSprite::createCannon(static_cast<PlayerPos>(seat), 2, BARREL_TWO, CANNON_NORMAL, 1, 0);
        if (!cannon) return false;
        cannon->setAnchorPoint({0.5f, 0});
        cannon->setPosition(x, top ? H : 0);
        if (narrow) cannon->setScale(0.85f);
        addChild(cannon, 7);
        cannon->setCannonStaticLAndName();
        cannon->setVisible(false);
        seatCannons[seat - 1] = cannon;

        eng::Sprite* marker = makeSprite("waitJoin.png");
        marker->setAnchorPoint({0.5f, top ? 1.0f : 0.0f});
        marker->setPosition(x, top ? H - 10 : 10);
        addChild(marker, 7);
        marker->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1, 210), eng::FadeTo::create(1, 100), nullptr)));
        waitJoinS[seat - 1] = marker;
    }

    // The phone-status box with the clock and the ping.
    PhoneInfoBg = makeSprite("telphoneInfoBg.png");
    PhoneInfoBg->setAnchorPoint({0.5f, 0});
    PhoneInfoBg->setPosition(W / 2, H - 64 + 10);
    addChild(PhoneInfoBg, 8);
    TimeL = makeLabel("", 22);
    TimeL->setTextColor(eng::Color4B(108, 213, 59, 255));
    TimeL->setAnchorPoint({0, 0.5f});
    TimeL->setPosition(8, 38);
    PhoneInfoBg->addChild(TimeL, 3);
    PingS = makeSprite("ping_green.png");
    PingS->setScale(0.15f);
    PingS->setPosition(35, 15);
    PhoneInfoBg->addChild(PingS);
    PingL = makeLabel("ping 0", 16);
    PingL->setTextColor(eng::Color4B(0, 255, 0, 255));
    PingL->setAnchorPoint({0, 0.5f});
    PingL->setPosition(55, 18);
    PhoneInfoBg->addChild(PingL);

    // The gold top-up button, placed at the local seat when the player sits down.
    BcjbBtn = makeSprite("buchongjinbiIcon.png");
    BcjbBtn->setScale(0.8f);
    BcjbBtn->setPosition(265, narrow ? 150 : 165);
    BcjbBtn->setVisible(false);
    addChild(BcjbBtn, 9);

    BaojiS = makeSprite("baojiFontIcon.png");
    BaojiS->setAnchorPoint({0.5f, 0});
    BaojiS->setVisible(false);
    addChild(BaojiS, 7);

    LeftGameTipBg = makeSprite("leftGameTipBg.png");
    LeftGameTipBg->setPosition(W / 2, H / 2);
    LeftGameTipBg->setVisible(false);
    if (narrow) LeftGameTipBg->setScale(0.85f);
    addChild(LeftGameTipBg, 8);
    LeftGameNumA = makeLabel("60", 30);
    LeftGameNumA->setPosition(619, 30);
    LeftGameTipBg->addChild(LeftGameNumA);

    CountdownL = makeLabel("", 30);
    CountdownL->setPosition(265, 100);
    addChild(CountdownL, 8);

    StartS = makeSprite("font_match_start.png");
    StartS->setPosition(W / 2, H / 2);
    StartS->setScale(0);
    addChild(StartS, 8);
    SightingIcon = makeSprite("byfish_hd_zhunx_0.png");
    SightingIcon->setPosition(W / 2, H / 2);
    SightingIcon->setScale(0);
    SightingIcon->setVisible(false);
    addChild(SightingIcon, 7);

    LuckyBoxBtn = makeSprite("LuckyBox_haishadao.png");
    LuckyBoxBtn->setPosition(W - 52, 620);
    addChild(LuckyBoxBtn, 9);

    for (int seat = 1; seat <= 4; ++seat) rankList.push_back({static_cast<PlayerPos>(seat), false, 0, 0});
    return true;
}

// --- seats and coordinates ---------------------------------------------------------------------

eng::Size GameFishingLayer::getTableScreenSize() const {
    eng::Size s = UICtr::shareUICtr()->getMyScreenSize();
    if (s.width <= 0 || s.height <= 0) s = eng::Size(1280, 720);
    return s;
}

int GameFishingLayer::getOnLineId() const { return UICtr::shareUICtr()->getOnLineId(); }

int GameFishingLayer::currentRoomBelongToRoomType() const {
    const int t = m_RoomType;
    if ((t >= 1 && t <= 4) || t == 13) return 1;
    if ((t >= 21 && t <= 24) || (t >= 31 && t <= 34)) return 2;
    return 3;
}

void GameFishingLayer::setServerPostion(int serverSeat) {
    if (serverSeat < 1 || serverSeat > 4) {
        eng::log("GameFishingLayer: server seat %d ignored", serverSeat);
        return;
    }
    serverSeat_ = serverSeat;
    m_MyPostion = static_cast<PlayerPos>(getGamePosByServerPos(serverSeat));
}

eng::Vec2 GameFishingLayer::changePosByPos(const eng::Vec2& p) const {
    if (!isTableTurned()) return p;
    const eng::Size s = getTableScreenSize();
    return eng::Vec2(s.width - p.x, s.height - p.y);
}

WallSide GameFishingLayer::isRectOutWall(const eng::Vec2& p) const {
    const eng::Size s = getTableScreenSize();
    const bool left = p.x < 0;
    const bool right = p.x > s.width;
    const bool bottom = p.y < 0;
    const bool top = p.y > s.height;
    if (top && left) return WALL_TOP_LEFT;
    if (top && right) return WALL_TOP_RIGHT;
    if (bottom && left) return WALL_BOTTOM_LEFT;
    if (bottom && right) return WALL_BOTTOM_RIGHT;
    if (top) return WALL_TOP;
    if (left) return WALL_LEFT;
    if (bottom) return WALL_BOTTOM;
    if (right) return WALL_RIGHT;
    return WALL_INSIDE;
}

eng::Sprite* GameFishingLayer::getWaitJoinMarker(int screenSeat) const {
    return screenSeat >= 1 && screenSeat <= 4 ? waitJoinS[screenSeat - 1] : nullptr;
}

void GameFishingLayer::playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel,
                                    int extra) {
    CountdownL->setString("");
    const int screenSeat = getGamePosByServerPos(serverSeat);
    CannonSprite* cannon = getCannonByPos(screenSeat);
    if (!cannon) return;
    cannon->setPlayer(player);
    cannon->showPlayerInfo();
    if (!player) {
        cannon->setVisible(false);
        waitJoinS[screenSeat - 1]->setVisible(true);
        return;
    }
    cannon->setLevel(cannonLevel);
    cannon->setVisible(true);
    waitJoinS[screenSeat - 1]->setVisible(false);
    cannon->setCannonType(type, itemLevel, false, extra);
    cannon->setCannonEnvironmentByRoomType(m_RoomType);
    cannon->forceStopGoldsStatistic();
    if (player->getUserId() != Player::currentPlayer()->getUserId()) {
        UICtr::playEffect("cannon_change_kind.mp3", false, false);
        return;
    }
    const float W = getTableScreenSize().width;
    const bool narrow = static_cast<int>(W) == 1080;
    const bool mineLeft = m_MyPostion == static_cast<PlayerPos>(3);
    BcjbBtn->setPositionX(mineLeft ? (narrow ? 225 : 265) : (narrow ? 845 : 1015));
    CountdownL->setPositionX(BcjbBtn->getPositionX());
}

void GameFishingLayer::hideAllCannons() {
    for (int i = 0; i < 4; ++i) {
        seatCannons[i]->setVisible(false);
        waitJoinS[i]->setVisible(true);
    }
}

void GameFishingLayer::updatePlayerRankByScore(int screenSeat, int score) {
    if (rankList.size() != 4 || m_RoomType < 61 || m_RoomType > 64) return;
    for (auto& e : rankList) {
        if (static_cast<int>(e.seat) == screenSeat) e.score = score;
        CannonSprite* c = getCannonByPos(e.seat);
        e.hasPlayer = c && c->isHavePlayer();
    }
    std::stable_sort(rankList.begin(), rankList.end(), [](const Pos_Rank& a, const Pos_Rank& b) { return a.score > b.score; });
    for (size_t i = 0; i < rankList.size(); ++i) {
        rankList[i].rank = (i > 0 && rankList[i].score == rankList[i - 1].score) ? rankList[i - 1].rank : static_cast<int>(i + 1);
    }
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const Pos_Rank& a, const Pos_Rank& b) { return a.hasPlayer && !b.hasPlayer; });
    for (const auto& e : rankList) {
        if (CannonSprite* c = getCannonByPos(e.seat)) c->setRankingInDKSRoom(e.rank);
    }
}

// --- life cycle ----------------------------------------------------------------------------------

void GameFishingLayer::activate() {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setInGameRoomTime(eng::Clock::nowMillis());
    active_ = true;
    setVisible(true);
    ctr->setIsInGameLayer(true);
    m_IsBcjbing = false;
    FishTableDelegate::setOpenTable(this);

    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->addMessageDelegate(this);
    hall->setIsAutoRelogin(true);

    schedule([this](float dt) { updateGame(dt); }, 0.02f, "updateGame");
    schedule([this](float dt) { checkCrash(dt); }, 0.05f, "checkCrash");
    updateNowTime(0);
    schedule([this](float dt) { updateNowTime(dt); }, 5.0f, "updateNowTime");
    updateGetGlobalMsg(0);
    schedule([this](float dt) { updateGetGlobalMsg(dt); }, 120.0f, "updateGetGlobalMsg");
    if (currentRoomBelongToRoomType() == 1) schedule([this](float dt) { checkLeftGame(dt); }, 1.0f, "checkLeftGame");
    schedule([this](float dt) { sendCheckBulletNum(dt); }, 60.0f, "sendCheckBulletNum");

    if (CannonSprite* mine = getCannonByPos(m_MyPostion)) mine->setHeadItemEnable(false);
    if (!touchListener) {
        touchListener = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        touchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    }
    UICtr::shareUICtr()->playBackgroundMusic("bg_03.mp3", true);
}

void GameFishingLayer::deactivate() {
    for (const char* key : {"updateGame", "checkCrash", "updateNowTime", "updateGetGlobalMsg", "checkLeftGame",
                            "updateLeftGameTL", "sendCheckBulletNum", "schduleQueryRanking"}) {
        unschedule(key);
    }
    active_ = false;
    unschedule("startShot");
    if (touchListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
        touchListener.reset();
    }
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->removeMessageDelegate(this);
    hall->setIsAutoReconnect(false);
    setVisible(false);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsInGameLayer(false);
    if (FishTableDelegate::getOpenTable() == this) FishTableDelegate::setOpenTable(nullptr);
    retain();  // the map and the scene may hold the last references
    removeFromParent();
    if (ctr->getLayerByKey(kLayerKey) == this) ctr->deleteLayerFromMapByKey(kLayerKey);
    autorelease();
}

void GameFishingLayer::updateNowTime(float) {
    if (!active_) return;
    const std::tm t = eng::Clock::localTime();
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour % 100, t.tm_min % 100);
    TimeL->setString(text);
}

void GameFishingLayer::updateGetGlobalMsg(float) {
    sendWithWord(kGetGlobalMsg, static_cast<uint32_t>(UICtr::shareUICtr()->getMaxRGMId()), 4);
}

void GameFishingLayer::sendCheckBulletNum(float) { sendPlain(kCheckBulletNum); }

void GameFishingLayer::schduleQueryRanking(float) {
    sendWithWord(kQueryMatchRanking, static_cast<uint32_t>(m_RoomType) & 0xFF, 1);
}

void GameFishingLayer::checkLeftGame(float) {
    const int64_t idle = eng::Clock::nowMillis() - m_LastShotTime;
    if (idle > 60000) {
        if (UICtr::shareUICtr()->isLayerActive(8)) return;
        if (!LeftGameTipBg->isVisible()) showLeftGameTip();
    } else if (LeftGameTipBg->isVisible()) {
        unschedule("updateLeftGameTL");
        LeftGameTipBg->setVisible(false);
    }
}

void GameFishingLayer::showLeftGameTip() {
    LeftGameTipBg->setVisible(true);
    LeftGameNumA->setString("60");
    schedule(
        [this](float) {
            const int left = std::atoi(LeftGameNumA->getString().c_str()) - 1;
            LeftGameNumA->setString(std::to_string(left < 0 ? 0 : left));
            if (left <= 0) {
                UICtr::shareUICtr()->setIsLeaveFishGameRoom(true);
                leftGameLayer();
            }
        },
        1.0f, 59, 1.0f, "updateLeftGameTL");
}

void GameFishingLayer::leftGameLayer() {
    retain();
    deactivate();
    UICtr::shareUICtr()->playBackgroundMusic("music_chooseRoom.mp3", true);
    sendPlain(kLeaveTable);
    release();
}

void GameFishingLayer::onAppEnterFg() {
    m_WaitSitDownTime = eng::Clock::nowMillis();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getIsBuying() != 0) {
        if (eng::Clock::nowMillis() - ctr->getIsBuying() > 15000) {
            scheduleOnce([this](float) { clearFishVector(); }, 1.5f, "resetLayerFromBuy");
        }
    } else {
        clearFishVector();
        COnlineServer::sharedOnlineServer()->setIsAutoRelogin(true);
    }
    ctr->setIsBuying(0);
    closeTuoguan();
    m_IsAutoShotStats = false;
}

// --- fish and bullets ----------------------------------------------------------------------------

void GameFishingLayer::removeBullet(BulletSprite* bullet) {
    if (!bullet) return;
    bullet->retain();
    for (CannonSprite* c : seatCannons) {
        if (c) c->getBullets().erase(bullet->getID());
    }
    bullet->removeFromParent();
    bullet->release();
}

void GameFishingLayer::onCannonShot(unsigned bulletId, int64_t sendTime) {
    const int slot = m_ShotBulletNum % kShotRing;
    pingBulletIds[slot] = bulletId;
    pingSendTimes[slot] = sendTime;
    pingReplyTimes[slot] = 0;
    ++m_ShotBulletNum;
}

// --- buttons -------------------------------------------------------------------------------------

void GameFishingLayer::closeTuoguan() {
    m_IsAutoShotting = false;
    if (CannonSprite* mine = getCannonByPos(m_MyPostion)) mine->endShot();
}

void GameFishingLayer::tuoguanBtnTouched(eng::Ref*) {
    if (m_IsAutoShotting) {
        closeTuoguan();
        return;
    }
    if (!tuoguanEnabled) return;
    m_IsAutoShotting = true;
    m_IsAutoShotStats = true;
    if (CannonSprite* mine = getCannonByPos(m_MyPostion)) mine->startShot(0.33f);
}

void GameFishingLayer::setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) {
    m_IsTGisVisible = autoFire;
    m_IsSCisVisible = preciseAim;
}

void GameFishingLayer::setSightingIconVisible(bool visible, bool) { SightingIcon->setVisible(visible); }

void GameFishingLayer::showdcpZMZX(BulletSprite*, FishSprite*) {}

void GameFishingLayer::showTipPanel(const std::string& text, int type, std::function<void()>) {
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, static_cast<TipPanelType>(type));
}

std::string GameFishingLayer::getMLWById(int id) { return UICtr::getMLWById(id); }
