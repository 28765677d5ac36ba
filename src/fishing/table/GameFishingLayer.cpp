#include "fishing/table/GameFishingLayer.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/HelpPanel.h"
#include "fishing/table/TableItemButton.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdio>

namespace {

// My side of the table, by my screen seat (3: my cannon at the left, 4: at the right).
struct SideLayout {
    float panelRotation, panelX, panelY;  // the side panel
    float menuRotation, menuX, menuY;     // its button menu
    float arrowRotation;
    bool columnAtRight;      // the arrow, shop, chat and auto-fire buttons at W - 45, else at 45
    float bcjbX, bcjbXNarrow;  // the top-up button and the countdown label
    bool itemsAtLeft;        // lock-on, precise-aim, treasure and crab buttons at the left edge
};

SideLayout layoutFor(int mySeat, float W) {
    if (mySeat == 3) return {180, W + 100, 577, 180, 100, 425, 0, true, 265, 225, true};
    return {0, -100, 152, 0, 0, 0, 180, false, 1015, 845, false};
}

} // namespace

GameFishingLayer* GameFishingLayer::create() { return eng::createNode<GameFishingLayer>(); }

GameFishingLayer::~GameFishingLayer() {
    clearFishVector();
    if (FishTableDelegate::getOpenTable() == this) FishTableDelegate::setOpenTable(nullptr);
    if (active_) COnlineServer::sharedOnlineServer()->removeMessageDelegate(this);
}

// --- seats and coordinates ---------------------------------------------------------------------

eng::Size GameFishingLayer::getTableScreenSize() const {
    eng::Size s = UICtr::shareUICtr()->getMyScreenSize();
    if (s.width <= 0 || s.height <= 0) s = eng::Size(1280, 720);
    return s;
}

int GameFishingLayer::getOnLineId() const { return UICtr::shareUICtr()->getOnLineId(); }

int GameFishingLayer::currentRoomBelongToRoomType() const { return roomClassOf(m_RoomType); }

void GameFishingLayer::setServerPostion(int serverSeat) {
    if (serverSeat < 1 || serverSeat > 4) {
        eng::log("GameFishingLayer: server seat %d ignored", serverSeat);
        return;
    }
    serverSeat_ = serverSeat;
    m_MyPostion = static_cast<PlayerPos>(getGamePosByServerPos(serverSeat));
}

eng::Vec2 GameFishingLayer::changePosByPos(const eng::Vec2& p) {
    auto* table = dynamic_cast<GameFishingLayer*>(UICtr::shareUICtr()->getLayerByKey(kLayerKey));
    if (!table || !table->isTableTurned()) return p;
    const eng::Size s = table->getTableScreenSize();
    return eng::Vec2(s.width - p.x, s.height - p.y);
}

WallSide GameFishingLayer::isRectOutWall(const eng::Vec2& p) const {
    // Inclusive: a point on an edge is already beyond it.
    const eng::Size s = getTableScreenSize();
    if (p.x <= 0) return p.y >= s.height ? WALL_TOP_LEFT : p.y <= 0 ? WALL_BOTTOM_LEFT : WALL_LEFT;
    if (p.x >= s.width) return p.y >= s.height ? WALL_TOP_RIGHT : p.y <= 0 ? WALL_BOTTOM_RIGHT : WALL_RIGHT;
    if (p.y <= 0) return WALL_BOTTOM;
    if (p.y >= s.height) return WALL_TOP;
    return WALL_INSIDE;
}

void GameFishingLayer::setTuoguanEnable(bool enabled) {
    tuoguanEnabled = enabled;
    if (TuoguanBtn) TuoguanBtn->setEnabled(enabled);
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
    if (serverSeat == serverSeat_ && currentRoomBelongToRoomType() == 1) cannon->changeCannonBtnTouched(nullptr);
    layOutMySide();
    updateBcjbBtnVisible();
    if (BcjbLoading) BcjbLoading->setPosition(BcjbBtn->getPosition());
}

void GameFishingLayer::layOutMySide() {
    const float W = getTableScreenSize().width;
    const bool narrow = static_cast<int>(W) == 1080;
    const SideLayout l = layoutFor(static_cast<int>(m_MyPostion), W);
    SidePanelBg->setRotation(l.panelRotation);
    SidePanelBg->setPosition(l.panelX, l.panelY);
    SideMenu->setRotation(l.menuRotation);
    SideMenu->setPosition(l.menuX, l.menuY);
    SideArrowBtn->setRotation(l.arrowRotation);
    const float columnX = l.columnAtRight ? W - 45 : 45;
    for (eng::Node* n : {static_cast<eng::Node*>(SideArrowBtn), static_cast<eng::Node*>(ShopBtn),
                         static_cast<eng::Node*>(TalkBtn), static_cast<eng::Node*>(TuoguanBtn)}) {
        n->setPositionX(columnX);
    }
    for (eng::MenuItemSprite* b : sideButtons) b->setPositionX(50);
    BcjbBtn->setPositionX(narrow ? l.bcjbXNarrow : l.bcjbX);
    CountdownL->setPositionX(BcjbBtn->getPositionX());
    const float edgeX = l.itemsAtLeft ? 50 : W - 50;
    if (JmzbBtn) JmzbBtn->setPosition(edgeX, 300);
    if (ZmzxBtn) ZmzxBtn->setPosition(edgeX, 200);
    const float boxX = l.itemsAtLeft ? 52 : W - 52;
    LuckyBoxBtn->setPosition(boxX, 540);
    CrabBtn->setPosition(boxX, 430);
    if (l.itemsAtLeft) LuckyBoxTipBg->setPosition(60, LuckyBoxBtn->getContentSize().height - 20);
}

void GameFishingLayer::hideAllCannons() {
    for (int i = 0; i < 4; ++i) {
        seatCannons[i]->setVisible(false);
        waitJoinS[i]->setVisible(true);
    }
}

void GameFishingLayer::endMyShot() {
    if (CannonSprite* mine = getCannonByPos(m_MyPostion)) mine->endShot();
}

void GameFishingLayer::updatePlayerRankByScore(int screenSeat, int score) {
    if (rankList.size() != 4 || m_RoomType < 61 || m_RoomType > 64) return;
    for (auto& e : rankList) {
        if (static_cast<int>(e.seat) == screenSeat) e.score = score;
        CannonSprite* c = getCannonByPos(e.seat);
        e.hasPlayer = c && c->isHavePlayer();
    }
    std::stable_sort(rankList.begin(), rankList.end(), sortByScore);
    for (size_t i = 0; i < rankList.size(); ++i) {
        rankList[i].rank = (i > 0 && rankList[i].score == rankList[i - 1].score) ? rankList[i - 1].rank : static_cast<int>(i + 1);
    }
    std::stable_sort(rankList.begin(), rankList.end(), sortByPlayer);
    for (const auto& e : rankList) {
        if (CannonSprite* c = getCannonByPos(e.seat)) c->setRankingInDKSRoom(e.rank);
    }
}

// --- fish and bullets ----------------------------------------------------------------------------

void GameFishingLayer::removeBullet(BulletSprite* bullet) {
    if (!bullet) return;
    bullet->retain();
    // Bullet ids are only unique within a seat: only the bullet's own seat forgets it.
    if (CannonSprite* c = getCannonByPos(bullet->getPlayerPos())) c->getBullets().erase(bullet->getID());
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


void GameFishingLayer::sideArrowTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const float W = getTableScreenSize().width;
    const float x = SideArrowBtn->getPositionX();
    float to = 0;
    if (x == 45 || x == 100) {
        to = -7;
    } else if (x == W - 45 || x == W - 100) {
        to = W + 7;
    } else {
        return;
    }
    sidePanelIn = true;
    SidePanelBg->runAction(eng::MoveTo::create(0.3f, eng::Vec2(to, SidePanelBg->getPositionY())));
    SideArrowBtn->stopAllActions();
    SideArrowBtn->setVisible(false);
}

void GameFishingLayer::helpBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    hideMainBtn();
    // Built anew each time and not entered in the layer map.
    if (HelpPanel* help = HelpPanel::create()) {
        UICtr::shareUICtr()->getUIScene()->addChild(help, 2);
        help->activate();
    }
}

void GameFishingLayer::infoBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    hideMainBtn();
    UICtr::shareUICtr()->openPanel<PlayerCardScreen>(
        UILK_PlayerInfoPanel_2, [](PlayerCardScreen* card) { card->setShownPlayer(Player::currentPlayer()); });
}

void GameFishingLayer::setBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    hideMainBtn();
    UICtr::shareUICtr()->openPanel(UILK_SetPanel);
}

void GameFishingLayer::backBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    if (currentRoomBelongToRoomType() == 1) {
        onBackMenuTouched();
        return;
    }
    TipPanel::showTipPanel("返回游戏大厅？", this, callfuncO_selector(&GameFishingLayer::leftGameTouched),
                           static_cast<TipPanelType>(1));
}

void GameFishingLayer::shopBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    if (!UICtr::shareUICtr()->openPanel(UILK_ShopPanel)) return;
    PlatformAPI::TDSDEvent("渔场-商城");
}

void GameFishingLayer::talkBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    UICtr::shareUICtr()->openPanel(UILK_TalkPanel);
    PlatformAPI::TDSDEvent("渔场-聊天");
}

void GameFishingLayer::autoFireBtnTouched(eng::Ref* sender) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    tuoguanBtnTouched(sender);
}

void GameFishingLayer::bcjbBtnTouched(eng::Ref*) {
    if (m_IsBcjbing) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    // The shop entry of the room's top-up pack.
    const char* product = "6";
    if (m_RoomType == 1) product = "4";
    else if (m_RoomType == 2) product = "5";
    else if (m_RoomType == 13) product = "7";
    BcjbBtn->setVisible(false);
    if (BcjbLoading) BcjbLoading->activateWithTip("正在购买...");
    if (auto* shop = UICtr::shareUICtr()->panelAt<ShopScreen>(UILK_ShopPanel)) shop->buyProduct(product);
}

void GameFishingLayer::luckyBoxBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->playBackgroundMusic("hdsBgm.mp3", true);
    ctr->openPanel(UILK_LuckyDrawPanel);
    PlatformAPI::TDSDEvent("渔场-古玩鲨秘密");
}

void GameFishingLayer::crabBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ssdwMenuBeTouched(true);
    if (SCList::getConfigByName("isOpenCatchCrab")->scValue != "1") return;
    UICtr::shareUICtr()->openPanel(UILK_CrabXuanShangPanel);
    PlatformAPI::TDSDEvent("渔场-螃蟹悬赏令");
}

void GameFishingLayer::closeTuoguan() { autoFireOff(); }

void GameFishingLayer::tuoguanBtnTouched(eng::Ref*) { autoFireTouched(); }

void GameFishingLayer::setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) {
    showAutoFireAndPreciseAim(autoFire, preciseAim);
}

void GameFishingLayer::setSightingIconVisible(bool visible, bool pulsing) { runSightingIcon(visible, pulsing); }

void GameFishingLayer::showdcpZMZX(BulletSprite*, FishSprite*) {}

void GameFishingLayer::showTipPanel(const std::string& text, int type, std::function<void()>) {
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, static_cast<TipPanelType>(type));
}

std::string GameFishingLayer::getMLWById(int id) { return UICtr::getMLWById(id); }
