// The UI controller's registry: the one scene, the layer map, the screen geometry and its place
// among the delegates of the six connections.
#include "shell/UICtr.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "net/CLoginServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/HallIds.h"
#include "platform/PlatformAPI.h"
#include "data/Settings.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"

namespace {

UICtr* g_uiCtr = nullptr;

} // namespace

UICtr::UICtr() = default;

UICtr* UICtr::shareUICtr() {
    if (!g_uiCtr) {
        static bool resetHooked = false;
        if (!resetHooked) {
            // The controller is a node of the engine it was made in: it goes with that engine.
            eng::Director::addResetHook([] { UICtr::destroyInstance(); });
            resetHooked = true;
        }
        g_uiCtr = new UICtr();
        g_uiCtr->init();
    }
    return g_uiCtr;
}

void UICtr::destroyInstance() {
    UICtr* ctr = g_uiCtr;
    if (!ctr) return;
    // Screens that close during the teardown still reach this controller.
    ctr->teardown();
    g_uiCtr = nullptr;
    ctr->release();
}

bool UICtr::init() {
    return eng::Node::init();
}

UICtr::~UICtr() { teardown(); }

void UICtr::teardown() {
    // Close and remove every registered screen, then forget them.
    layers_.closeAll();
    loadingCircle_.reset();
    if (wired_) {
        wired_ = false;
        CLoginServer* login = CLoginServer::sharedLoginServer();
        login->removeMessageDelegate(this);
        if (login->getLoginDelegate() == this) login->setLoginDelegate(nullptr);
        COnlineServer* hall = COnlineServer::sharedOnlineServer();
        hall->removeMessageDelegate(this);
        if (hall->getOnlineDelg() == this) hall->setOnlineDelg(nullptr);
        auto unwire = [this](auto* session, auto* loginSide) {
            session->removeMessageDelegate(this);
            if (session->getLoginDelg() == loginSide) session->setLoginDelg(nullptr);
            if (session->getConnectDelg() == static_cast<CDrenakServerDelg*>(this)) session->setConnectDelg(nullptr);
        };
        unwire(BlackJackOnline::getInstance(), static_cast<BlackJackOnlineDelg*>(this));
        unwire(SLWHOnline::getInstance(), static_cast<SLWHOnlineDelg*>(this));
        unwire(FQZSOnline::getInstance(), static_cast<FQZSOnlineDelg*>(this));
        unwire(SGJOnline::getInstance(), static_cast<SGJOnlineDelg*>(this));
    }
    if (!tornDown_) {
        tornDown_ = true;
        PlatformAPI::removeNoRubbish();
    }
    scene_.reset();
}

// --- connections ------------------------------------------------------------------------------

void UICtr::wireConnections() {
    CLoginServer* login = CLoginServer::sharedLoginServer();
    login->addMessageDelegate(this);
    login->setLoginDelegate(this);

    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->addMessageDelegate(this);
    hall->setOnlineDelg(this);

    auto wire = [this](auto* session, auto* loginSide) {
        session->addMessageDelegate(this);
        session->setLoginDelg(loginSide);
        session->setConnectDelg(this);
    };
    wire(BlackJackOnline::getInstance(), static_cast<BlackJackOnlineDelg*>(this));
    wire(SLWHOnline::getInstance(), static_cast<SLWHOnlineDelg*>(this));
    wire(FQZSOnline::getInstance(), static_cast<FQZSOnlineDelg*>(this));
    wire(SGJOnline::getInstance(), static_cast<SGJOnlineDelg*>(this));
    wired_ = true;
}

UICtr::MsgSource UICtr::sourceOf(const CDrenakServer* server) {
    if (server == CLoginServer::sharedLoginServer()) return MsgSource::Login;
    if (server == COnlineServer::sharedOnlineServer()) return MsgSource::Hall;
    if (server == BlackJackOnline::getInstance()) return MsgSource::BlackJack;
    if (server == SLWHOnline::getInstance()) return MsgSource::SLWH;
    if (server == FQZSOnline::getInstance()) return MsgSource::FQZS;
    if (server == SGJOnline::getInstance()) return MsgSource::SGJ;
    return MsgSource::Avatar;
}

bool UICtr::onMessage(int id, MsgParam& param) {
    switch (sourceOf(param.server)) {
    case MsgSource::Login: return onLoginServerMessage(id, param);
    case MsgSource::Avatar: return onAvatarMessage(id, param);
    case MsgSource::Hall: return onHallMessage(id, param);
    case MsgSource::BlackJack: return onMiniGameMessage(GAME_ID_BLACKJACK, id, param);
    case MsgSource::SLWH: return onMiniGameMessage(GAME_ID_SLWH, id, param);
    case MsgSource::FQZS: return onMiniGameMessage(GAME_ID_FQZS, id, param);
    case MsgSource::SGJ: return onMiniGameMessage(GAME_ID_SGJ, id, param);
    }
    return false;
}

bool UICtr::onAvatarMessage(int, MsgParam&) { return false; }
bool UICtr::onHallMessage(int id, MsgParam& param) {
    using Route = MessageRoute<UICtr>;
    static const Route kRoutes[] = {
        {HallMsg::EnterRoom, &UICtr::onEnterRoomReply},
        {HallMsg::JoinTable, &UICtr::onJoinTableReply},
        {HallMsg::TableSnapshot, &UICtr::onTableSnapshotReply},
        // The profile and the rankings read the player's own info too.
        {HallMsg::GetMyInfo, &UICtr::onMyInfoReply, Route::kPassOn},
        // Left to the backpack panel while it is open.
        Route::deciding(HallMsg::BackpackList, &UICtr::onBackpackListReply),
        {HallMsg::ShopStatus, &UICtr::onShopStatusReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

bool UICtr::onMiniGameMessage(GAME_ID, int id, MsgParam& param) {
    using Route = MessageRoute<UICtr>;
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::BackpackList, &UICtr::onBackpackListReply),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void UICtr::onMessageOuttime(CDrenakServer* server) {
    CLoginServer* login = CLoginServer::sharedLoginServer();
    if (server == login) {
        // The login server's own handling moves on to its next host.
        login->closeConnect();
        login->onConnectOuttime(server);
        return;
    }
    onConnectOuttime(server);
}

void UICtr::onOnlineLoginOuttime(COnlineServer* server) { onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(BlackJackOnline* server) { onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(SLWHOnline* server) { onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(FQZSOnline* server) { onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(SGJOnline* server) { onConnectOuttime(server); }

void UICtr::getNetErr() {
    CLoginServer::sharedLoginServer()->closeConnect();
    COnlineServer::sharedOnlineServer()->closeConnect();
    BlackJackOnline::getInstance()->closeConnect();
    SLWHOnline::getInstance()->closeConnect();
    FQZSOnline::getInstance()->closeConnect();
    SGJOnline::getInstance()->closeConnect();
    if (LoadingLayer* blocker = LoadingLayer::shareLoadingLayer()) blocker->deactivate();
    if (LoadingCircleLayer* spinner = getLoadingCircleLayer()) spinner->deactivate();
    TipPanel::showTipPanel(TipPanel::kDisconnectText, this, callfuncO_selector(&UICtr::justShowTitleLayer),
                           TipPanelType_OK);
}

// --- the scene and the layer map -----------------------------------------------------------------

eng::Scene* UICtr::getUIScene() {
    if (!scene_) scene_ = eng::Scene::create();
    return scene_.get();
}

void UICtr::insertLayerToMap(int key, eng::Node* node) { layers_.insert(key, node); }

void UICtr::insertLayerToScene(int key, eng::Node* node, int z) { layers_.insertToScene(key, node, z, getUIScene()); }

eng::Node* UICtr::getLayerByKey(int key) const { return layers_.at(key); }

void UICtr::deleteLayerFromMapByKey(int key) { layers_.erase(key); }

bool UICtr::isLayerActive(int key) const { return layers_.isActive(key); }

eng::Node* UICtr::panelAt(int key) { return layers_.panelAt(key, getUIScene()); }

eng::Node* UICtr::openPanel(int key) { return layers_.openPanel(key, getUIScene()); }

void UICtr::deactivateAllLayer() {
    // Closing everything never runs the message box's close callback.
    if (auto* box = dynamic_cast<TipPanel*>(getLayerByKey(UILK_TipPanel))) box->setCloseCallBack(nullptr);
    layers_.deactivateAll(getUIScene());
}

void UICtr::justShowTitleLayer(eng::Ref*) {
    deactivateAllLayer();
    if (auto* title = dynamic_cast<DRBasePanelDelegate*>(getLayerByKey(UILK_TitleLayer))) title->activate();
}

// --- screen geometry -----------------------------------------------------------------------------

void UICtr::setScreenSize() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        eng::log("UICtr::setScreenSize: no frame size");
        return;
    }
    const float width = frame.width / frame.height <= kNarrowScreenRatio ? 1080.f : 1280.f;
    const float height = 720.f;
    screenSize_ = eng::Size(width, height);
    const float rw = frame.width / width;
    const float rh = frame.height / height;
    const float f = rw > rh ? rw / rh : rh / rw;
    director->setDesignResolutionSize(width * f, height * f, eng::ResolutionPolicy::NO_BORDER);
}

void UICtr::setScreenOffset(const eng::Vec2& position, float seconds) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (seconds <= 0) {
        scene->setPosition(position);
        return;
    }
    scene->stopActionByTag(kScreenOffsetActionTag);
    eng::Action* move = eng::MoveTo::create(seconds, position);
    move->setTag(kScreenOffsetActionTag);
    scene->runAction(move);
}

void UICtr::hideNode(eng::Node* node) {
    if (node) node->setVisible(false);
}

void UICtr::showNode(eng::Node* node) {
    if (node) node->setVisible(true);
}

void UICtr::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

void UICtr::downloadLastClient(eng::Ref*) {
    PlatformAPI::openUrl(Settings::shared()->getString("shell.newestClientUrl", "http://127.0.0.1:8090/client/"));
}

void UICtr::endGame(eng::Ref*) { eng::Director::getInstance()->end(); }

UICtr::GameServerAddress* UICtr::getMiniGameServer(GAME_ID game) {
    switch (game) {
    case GAME_ID_BLACKJACK: return &miniGameServers_[0];
    case GAME_ID_SLWH: return &miniGameServers_[1];
    case GAME_ID_FQZS: return &miniGameServers_[2];
    case GAME_ID_SGJ: return &miniGameServers_[3];
    default: return nullptr;
    }
}

LoadingCircleLayer* UICtr::getLoadingCircleLayer() {
    if (!loadingCircle_) {
        LoadingCircleLayer* spinner = LoadingCircleLayer::createWithSize(getMyScreenSize(), eng::Color4B(0, 0, 0, 125));
        if (!spinner) return nullptr;
        loadingCircle_ = spinner;
        getUIScene()->addChild(spinner, 3);
        spinner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        spinner->setPosition(win.width / 2, win.height / 2);
        spinner->deactivate();
    }
    return loadingCircle_.get();
}
