// The UI controller: the one scene and its permanent content, the screen geometry, its place among
// the delegates of the six connections with the message hub that routes to its parts, and the
// small services it keeps itself.
#include "shell/UICtr.h"
#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "shell/GameRows.h"
#include "shell/SceneZ.h"

#include <sys/stat.h>

#include <vector>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "net/CLoginServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/AvatarIds.h"
#include "net/msg/HallIds.h"
#include "net/msg/LoginIds.h"
#include "net/msg/PlayerMsgs.h"
#include "platform/DJZipArchive.h"
#include "platform/JniHelpRira.h"
#include "platform/MiniGamePack.h"
#include "platform/PlatformAPI.h"
#include "shell/AppLifeScreen.h"
#include "shell/BackpackScreen.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerCardScreen.h"
#include "shell/ProfileScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UILayerKey.h"

namespace {

UICtr* g_uiCtr = nullptr;

// One band of side pictures beyond an edge of the content box.
eng::Sprite* makeSideBand(bool flipped) {
    eng::Sprite* left = MediaKit::createSpriteByName("sceneSide_l.png");
    if (!left) return nullptr;
    if (eng::Sprite* right = MediaKit::createSpriteByName("sceneSide_r.png")) {
        right->setAnchorPoint(eng::Vec2(0, 0));
        right->setPosition(999, 0);
        if (flipped) right->setFlippedY(true);
        left->addChild(right);
    }
    if (flipped) left->setFlippedY(true);
    return left;
}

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

bool UICtr::init() { return eng::Node::init(); }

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
        for (const GameRow& game : games::all()) {
            game.session()->removeMessageDelegate(this);
            game.wire(*this, false);
        }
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

    for (const GameRow& game : games::all()) {
        game.session()->addMessageDelegate(this);
        game.wire(*this, true);
    }
    wired_ = true;
}

namespace {

// Which connection delivered a message. Any connection other than the six is the title screen's
// avatar connection, the only other one the controller is registered with.
enum class MsgSource { Login, Hall, MiniGame, Avatar };

MsgSource sourceOf(const CDrenakServer* server) {
    if (server == CLoginServer::sharedLoginServer()) return MsgSource::Login;
    if (const GameRow* game = games::bySession(server))
        return game->game == GAME_ID_HALL ? MsgSource::Hall : MsgSource::MiniGame;
    return MsgSource::Avatar;
}

} // namespace

// The sessions' login outcomes go to the login flow: each game's interface names its session class
// (their names are part of the interfaces), and the flow knows the game by the session's row.
void UICtr::onOnlineLoginOuttime(COnlineServer* server) { login_.onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(BlackJackOnline* server) { login_.onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(SLWHOnline* server) { login_.onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(FQZSOnline* server) { login_.onConnectOuttime(server); }
void UICtr::onOnlineLoginOuttime(SGJOnline* server) { login_.onConnectOuttime(server); }
void UICtr::onOnlineLoginSuccess(COnlineServer* s, MsgParam& reply) { login_.onOnlineLoginSuccess(s, reply); }
void UICtr::onOnlineLoginSuccess(BlackJackOnline* s, MsgParam& reply) { login_.onMiniGameLoginSuccess(s, reply); }
void UICtr::onOnlineLoginSuccess(SLWHOnline* s, MsgParam& reply) { login_.onMiniGameLoginSuccess(s, reply); }
void UICtr::onOnlineLoginSuccess(FQZSOnline* s, MsgParam& reply) { login_.onMiniGameLoginSuccess(s, reply); }
void UICtr::onOnlineLoginSuccess(SGJOnline* s, MsgParam& reply) { login_.onMiniGameLoginSuccess(s, reply); }
void UICtr::onOnlineLoginFailed(COnlineServer* s, int status) { login_.onOnlineLoginFailed(s, status); }
void UICtr::onOnlineLoginFailed(BlackJackOnline* s, int status) { login_.onMiniGameLoginFailed(s, status); }
void UICtr::onOnlineLoginFailed(SLWHOnline* s, int status) { login_.onMiniGameLoginFailed(s, status); }
void UICtr::onOnlineLoginFailed(FQZSOnline* s, int status) { login_.onMiniGameLoginFailed(s, status); }
void UICtr::onOnlineLoginFailed(SGJOnline* s, int status) { login_.onMiniGameLoginFailed(s, status); }

bool UICtr::onMessage(int id, MsgParam& param) {
    switch (sourceOf(param.server)) {
    case MsgSource::Login: return onLoginServerMessage(id, param);
    case MsgSource::Hall: return onHallMessage(id, param);
    case MsgSource::MiniGame: return onMiniGameMessage(id, param);
    case MsgSource::Avatar: return onAvatarMessage(id, param);
    }
    return false;
}

bool UICtr::onLoginServerMessage(int id, MsgParam& param) {
    using Route = MessageRoute<UICtr>;
    static const Route kRoutes[] = {
        {LoginMsg::AccountLogin, Route::inPart<&UICtr::login_, &LoginFlow::onAccountLoginReply>},
        {LoginMsg::QuickLogin, Route::inPart<&UICtr::login_, &LoginFlow::onQuickLoginReply>},
        {LoginMsg::GetOnlineAddr, Route::inPart<&UICtr::login_, &LoginFlow::onHallAddressReply>},
        {LoginMsg::GetGameAddr, Route::inPart<&UICtr::login_, &LoginFlow::onGameAddressReply>},
    };
    return routeMessage(*this, kRoutes, id, param);
}

bool UICtr::onHallMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<UICtr>;
    static const Route kRoutes[] = {
        {HallMsg::EnterRoom, Route::inPart<&UICtr::room_, &RoomEntry::onEnterRoomReply>},
        {HallMsg::JoinTable, Route::inPart<&UICtr::room_, &RoomEntry::onJoinTableReply>},
        {HallMsg::TableSnapshot, Route::inPart<&UICtr::room_, &RoomEntry::onTableSnapshotReply>},
        {HallMsg::KickedOut, Route::inPart<&UICtr::login_, &LoginFlow::onKickedOut>},
        {HallMsg::ServerClosed, Route::inPart<&UICtr::login_, &LoginFlow::onServerClosed>},
        // Left to the backpack panel while it is open.
        Route::deciding(HallMsg::BackpackList, Route::inPart<&UICtr::pushes_, &PlayerPushes::onBackpackListReply>),
        // Left to the fishing table and the lucky draw while they are open.
        Route::deciding(HallMsg::LotteryProgress,
                        Route::inPart<&UICtr::pushes_, &PlayerPushes::onLotteryProgressReply>),
        {HallMsg::GiftPackStatus, Route::inPart<&UICtr::pushes_, &PlayerPushes::onGiftPackStatus>},
        {HallMsg::ShopStatus, Route::inPart<&UICtr::pushes_, &PlayerPushes::onShopStatusReply>},
        {HallMsg::SendTableChat, Route::inPart<&UICtr::pushes_, &PlayerPushes::onTableChatReply>},
        {HallMsg::LhlbState, Route::inPart<&UICtr::pushes_, &PlayerPushes::onLhlbStateReply>},
        Route::replyIn<&UICtr::login_, &LoginFlow::onNewPlayerGiftOfferReply>(HallMsg::NewPlayerGiftOffer),
        // The profile and the rankings read the player's own info too.
        {HallMsg::GetMyInfo, Route::inPart<&UICtr::room_, &RoomEntry::onMyInfoReply>, Route::kPassOn},
    };
    return routeMessage(*this, kRoutes, id, param);
}

bool UICtr::onMiniGameMessage(int id, MsgParam& param) {
    // Each game's room-entry reply, from whichever session; the entry checks that it is its own.
    if (const GameRow* game = games::byEnterId(id); game && game->game != GAME_ID_HALL) {
        miniGames_.onEnterReply(id, param);
        return true;
    }
    using Route = MessageRoute<UICtr>;
    static const Route kRoutes[] = {
        {HallMsg::KickedOut, Route::inPart<&UICtr::login_, &LoginFlow::onKickedOut>},
        {HallMsg::ServerClosed, Route::inPart<&UICtr::login_, &LoginFlow::onServerClosed>},
        Route::deciding(HallMsg::BackpackList, Route::inPart<&UICtr::pushes_, &PlayerPushes::onBackpackListReply>),
        // The shop asks its first-purchase states on the session of the game it opened in.
        {HallMsg::ShopStatus, Route::inPart<&UICtr::pushes_, &PlayerPushes::onShopStatusReply>},
    };
    return routeMessage(*this, kRoutes, id, param);
}

bool UICtr::onAvatarMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<UICtr>;
    static const Route kRoutes[] = {
        Route::replyIn<&UICtr::login_, &LoginFlow::onAvatarUploadReply>(AvatarMsg::UploadHeadImage),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// --- the avatar ------------------------------------------------------------------------------------

LoadingCircleLayer* UICtr::getProfileSpinner() const {
    auto* profile = find<ProfileScreen>(UILK_MyInfoLayer);
    return profile ? profile->getLoadingLayer() : nullptr;
}

void UICtr::clipPic(eng::Texture2D*) {
    if (LoadingCircleLayer* spinner = getProfileSpinner()) spinner->activateWithTip("头像上传...");
    if (auto* title = find<TitleLayer>(UILK_TitleLayer)) {
        title->scheduleOnce([title](float dt) { title->checkUploadHI(dt); }, 1.5f, "checkUploadHI");
    }
}

void UICtr::OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        MyLog("OnBHICompleted failed");
        return;
    }
    auto* card = find<PlayerCardScreen>(UILK_PlayerInfoPanel_2);
    if (!card) return;
    const Player* shown = card->getShownPlayer();
    const eng::HttpRequest* request = response->getHttpRequest();
    // The request's tag holds the user id of the player whose picture it asked for.
    if (!shown || !request || request->getTag() != std::to_string(shown->getUserId())) return;
    card->OnBHICompleted(client, response);
}

// --- the scene and the layer map -----------------------------------------------------------------

eng::Scene* UICtr::getUIScene() {
    if (!scene_) scene_ = eng::Scene::create();
    return scene_.get();
}

void UICtr::deactivateAllLayer() {
    // Closing everything never runs the message box's close callback.
    if (auto* box = find<TipPanel>(UILK_TipPanel)) box->setCloseCallBack(nullptr);
    const bool outer = closingAll_;
    closingAll_ = true;
    layers_.deactivateAll(getUIScene());
    closingAll_ = outer;
}

void UICtr::justShowTitleLayer(eng::Ref*) {
    deactivateAllLayer();
    if (auto* title = find<DRBasePanelDelegate>(UILK_TitleLayer)) title->activate();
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

int UICtr::getScreenClass() const {
    const float width = getMyScreenSize().width;
    return width == 1080 ? 1 : width == 1200 ? 2 : 3;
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

LoadingCircleLayer* UICtr::getLoadingCircleLayer() {
    if (!loadingCircle_) {
        LoadingCircleLayer* spinner = LoadingCircleLayer::createWithSize(getMyScreenSize(), eng::Color4B(0, 0, 0, 125));
        if (!spinner) return nullptr;
        loadingCircle_ = spinner;
        getUIScene()->addChild(spinner, SceneZ::kOverPanels);
        spinner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        spinner->setPosition(win.width / 2, win.height / 2);
        spinner->deactivate();
    }
    return loadingCircle_.get();
}

// --- start-up and life cycle --------------------------------------------------------------------

eng::Scene* UICtr::initScene() {
    setScreenSize();
    eng::Scene* scene = getUIScene();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();

    const std::string avatars = writable + "hi/";
    if (!files->isDirectoryExist(avatars)) {
        ::mkdir(avatars.c_str(), 0777);
    }
    PlatformAPI::setStorePath(avatars);

    for (const char* sheet : {"ui_1.plist", "ui_6.plist", "ui_3.plist", "wbfl_1.plist", "wbfl_2.plist", "wbfl_3.plist",
                              "wbfl_0.plist", "ui_7.plist", "ui_4.plist"}) {
        const std::string path = writable + sheet;
        if (files->isFileExist(path)) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
        } else {
            MyLog((std::string("UICtr::initScene: sheet ") + sheet + " is missing").c_str());
        }
    }

    openPanel(UILK_LoadingToGameLayer);

    eng::Layer* frame = eng::Layer::create();
    const eng::Size size = getMyScreenSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    frame->setIgnoreAnchorPointForPosition(false);
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    frame->setContentSize(size);
    frame->setPosition(win.width / 2, win.height / 2);
    if (eng::Sprite* upper = makeSideBand(false)) {
        upper->setAnchorPoint(eng::Vec2(0.5f, 0));
        upper->setPosition(size.width / 2 - 140, size.height);
        frame->addChild(upper);
    }
    if (eng::Sprite* lower = makeSideBand(true)) {
        lower->setAnchorPoint(eng::Vec2(0.5f, 1));
        lower->setPosition(size.width / 2 - 140, 0);
        frame->addChild(lower);
    }
    insertLayerToScene(UILK_ScreenFrameLayer, frame, SceneZ::kOverPanels);

    wireConnections();

    eng::UserDefault* store = eng::UserDefault::getInstance();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(store->getFloatForKey("musicVol", 1.0f));
    audio->setEffectsVolume(store->getFloatForKey("effectVol", 0.8f));
    store->flush();
    MyLog("UICtr::initScene: the scene is ready, the loading screen waits for the update check");
    return scene;
}

namespace {

// The open game screens that are told of the background and the return from it: the fishing
// table first, then the mini-game tables whose rows ask for it, in game order; the first whose key
// is registered ends the round unless it lets the next ones be told too.
struct LifeRow {
    int key;
    bool endsOnBackground;
    bool endsOnForeground;
};

const std::vector<LifeRow>& lifeScreens() {
    static const std::vector<LifeRow> rows = [] {
        std::vector<LifeRow> out = {{UILK_GameFishingLayer, true, true}};
        for (const GameRow& game : games::miniGames())
            if (game.toldOfLife) out.push_back({game.tableKey, game.endsOnBackground, game.endsOnForeground});
        return out;
    }();
    return rows;
}

// Tells the game screens, then the matchmaking room when no game screen ended the round.
void tellLifeScreens(const UICtr& ctr, bool background) {
    if (ctr.getIsInGameLayer()) {
        for (const LifeRow& row : lifeScreens()) {
            auto* screen = ctr.find<AppLifeScreen>(row.key);
            if (!screen) continue;
            background ? screen->onAppEnterBg() : screen->onAppEnterFg();
            if (background ? row.endsOnBackground : row.endsOnForeground) return;
        }
    }
    if (auto* room = ctr.find<AppLifeScreen>(UILK_QMSaiShiMatchPlayerPanel))
        background ? room->onAppEnterBg() : room->onAppEnterFg();
}

} // namespace

void UICtr::onAppEnterBg() {
    // A purchase under way: the shop is asked for its result before anything else.
    if (getIsBuying() != 0) {
        if (auto* shop = find<ShopScreen>(UILK_ShopPanel)) shop->getRechargeFeedback(0);
    }
    tellLifeScreens(*this, true);
}

void UICtr::onAppEnterFg() {
    if (!getOnWindowFocusChanged()) return;
    setOnWindowFocusChanged(false);
    tellLifeScreens(*this, false);
    // Back from the store page, the free-gold centre asks for its good-review reward.
    if (auto* centre = find<AppLifeScreen>(UILK_FreeGoldPanel)) centre->onAppEnterFg();
}

// --- small utilities -----------------------------------------------------------------------------

int UICtr::getRandomInt(int n) {
    if (n <= 0) {
        eng::log("UICtr::getRandomInt: no range (%d)", n);
        return 0;
    }
    return static_cast<int>(eng::Random::next() % static_cast<uint32_t>(n));
}

void UICtr::MyLog(const char* text) {
    if (text) eng::log("%s", text);
}

bool UICtr::isLocalHaveFile(const char* name) {
    if (!name || !*name) return false;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(files->getWritablePath() + name);
}

bool UICtr::unZIPFile(const char* path, bool withPassword) {
    if (!path || !*path) return false;
    return DJZipArchive::unzipToWritablePath(path, withPassword);
}

void UICtr::onZIPLoaded(const std::string& fileName) {
    // The name comes from the Java layer: only the packs of the games' rows are joined to the folder.
    const GameRow* game = games::byPack(fileName);
    if (!game) {
        MyLog("UICtr::onZIPLoaded: not a mini-game pack; nothing unpacked");
        return;
    }
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    // The pack unpacks off the frame thread; the station hears of it when it is in place (or that
    // it failed, no writable folder included).
    MiniGamePack::unpackInBackground(folder + fileName, folder, fileName,
                                     [fileName](bool ok) { UICtr::shareUICtr()->onZIPUnpacked(fileName, ok); });
}

void UICtr::onZIPUnpacked(const std::string& fileName, bool unpacked) {
    const GameRow* game = games::byPack(fileName);
    auto* station = find<JavaPackListener>(UILK_TolvaneYiZhanPanel);
    if (!unpacked) {
        MyLog(("UICtr::onZIPLoaded: the pack " + fileName + " could not be unpacked").c_str());
        if (station) station->onPackFailed(fileName);
        return;
    }
    if (station && game) (station->*game->packReady)();
}

std::string UICtr::getHttpServerStr() const {
    return Settings::shared()->getString("update.httpServer", "http://127.0.0.1:8090/rira/");
}

std::string UICtr::getSmallGameDataURL() const {
    return Settings::shared()->getString("update.smallGameDataUrl", "http://127.0.0.1:8090/sg/");
}

void UICtr::checkServerStatus() {
    const std::string value = SCList::getConfigByName("IsServerDown")->scValue;
    if (value.empty() || value == "空") return;
    TipPanel::showTipPanel(value.c_str(), nullptr, nullptr, TipPanelType_OK);
}

// --- message-box callbacks -----------------------------------------------------------------------

void UICtr::tipGoldNoEnough(eng::Ref*) {
    if (auto* shop = openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscJBCZTouched();
}

void UICtr::tipDiamondNoEnough(eng::Ref*) {
    if (auto* shop = openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscZSCZTouched();
}

void UICtr::tipVipLevelNoEnough(eng::Ref*) { openPanel(UILK_VipLayer); }

void UICtr::openPlayerBackpack(eng::Ref*) {
    auto* backpack = openPanel<BackpackScreen>(UILK_PlayBackpackPanel);
    if (!backpack) return;
    backpack->setGNPBtnAndXHPBtnIsVisible(true);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
}

void UICtr::openTXLBPanel(eng::Ref*) { openPanel(UILK_MonthlyGiftPanel); }

void UICtr::TipRechargeFailed(eng::Ref*) {
    const std::string text = std::string("充值失败？不会充值？\n请添加官方微信") +
                             SCList::getConfigByName("KFWX")->scValue + "获取帮助！";
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
}
