// The login flow: the login server's replies, the session logins and their outcomes, connection
// errors and the chains of panels due after login and after a table.
#include "shell/LoginFlow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "data/CUtility.h"
#include "data/GiftConfig.h"
#include "data/ItemConfig.h"
#include "data/NewbieGiftCfg.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/SocketCtr.h"
#include "net/msg/HallSessionMsgs.h"
#include "net/msg/LoginMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/AccountLoginScreen.h"
#include "shell/GameRows.h"
#include "shell/LayerRegistry.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/ProfileScreen.h"
#include "shell/StarterPackScreen.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const char* const kBannedText = "对不起，您的账号已被封，请联系客服。";
const char* const kWrongPasswordText = "对不起，您的账号或密码有误，请检查后再试。";
const char* const kTooManyTriesText = "对不起，密码错误次数过多，请稍后再试。";
const char* const kMaintainText = "对不起，服务器正在维护，请稍后再试。";
const char* const kDataErrText = "对不起，网络数据发生异常，请稍后再试。";
const char* const kConnectFailedText = "网络连接失败,请检查网络然后重试！";
const char* const kAvatarFailedText = "连接头像服务器失败，请检查网络后重试！";
const char* const kAvatarTimeoutText = "连接头像服务器超时，请检查网络然后重试！";
const char* const kOldClientHallText = "对不起，您的游戏版本过旧，无法正常游戏，点击【确定】下载最新版本";
const char* const kOldClientGameText = "对不起，您的游戏版本过旧，无法正常游戏，点击确定下载最新版本。";
const char* const kRegisterTipText = "您现在使用的是临时账号，为免数据丢失，建议您立即注册账号。";
const char* const kKickedOutText = "对不起，您的账号在其它设备登录了，您已被迫下线。";
const char* const kServerClosedText = "对不起，您的网络连接已断开，请重新登录。";

void setDigit(std::string& text, size_t position) {
    if (position < text.size()) text[position] = '0';
}

TitleLayer* titleLayer(const UICtr& ctr) { return ctr.find<TitleLayer>(UILK_TitleLayer); }

// Closes every game session but `keep` (null closes them all), in game order.
void closeGameSessionsExcept(const OnlineSession* keep) {
    for (const GameRow& game : games::all()) {
        OnlineSession* session = game.session();
        if (session != keep) session->closeConnect();
    }
}

// Closes the login server and the game sessions; without `all`, the sessions whose rows keep
// them open through a maintenance message stay as they are.
void closeConnections(bool all) {
    CLoginServer::sharedLoginServer()->closeConnect();
    for (const GameRow& game : games::all())
        if (all || !game.keptOnMaintenance) game.session()->closeConnect();
}

} // namespace

// --- login-server replies ------------------------------------------------------------------------

void LoginFlow::reportLoginStatus(int id, uint32_t status) {
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    const bool address = id == LoginMsg::GetOnlineAddr || id == LoginMsg::GetGameAddr;
    char line[96];
    std::snprintf(line, sizeof line, "UICtr: login server refused %d with status %u", id, status);
    UICtr::MyLog(line);
    switch (status) {
    case 5001:
    case 100000: TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK); break;
    case 5002:
        if (!address) TipPanel::showTipPanel(kBannedText, nullptr, nullptr, TipPanelType_OK);
        break;
    case 5003:
    case 5005:
        if (id == LoginMsg::AccountLogin) TipPanel::showTipPanel(kWrongPasswordText, nullptr, nullptr, TipPanelType_OK);
        break;
    case 5009:
        if (id == LoginMsg::AccountLogin) TipPanel::showTipPanel(kTooManyTriesText, nullptr, nullptr, TipPanelType_OK);
        break;
    case 10002:
        if (address) tipServerIsMaintain();
        break;
    default: break;
    }
}

namespace {
// Only the quick login tells whether the account is a guest's.
int guestOf(const NetCmd_QuickLoginReply& reply) { return reply.guest; }
int guestOf(const NetCmd_AccountLoginReply&) { return 0; }
} // namespace

void LoginFlow::onAccountLoginReply(MsgParam& param) {
    NetCmd_AccountLoginReply reply;
    onLoginReply(param, reply);
}

void LoginFlow::onQuickLoginReply(MsgParam& param) {
    NetCmd_QuickLoginReply reply;
    onLoginReply(param, reply);
}

template <class Reply>
void LoginFlow::onLoginReply(MsgParam& param, Reply& reply) {
    const int id = Reply::kId;
    ctr_.setReLoginActServerTime(0);
    // refusal by hand: a login status reports its own way
    if (param.status != 0) {
        reportLoginStatus(id, param.status);
        return;
    }
    LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer();
    if (param.payloadLen <= 0) {
        if (spinner) spinner->deactivate();
        return;
    }
    if (!readMessage(param, reply)) {
        if (spinner) spinner->deactivate();
        return;
    }
    // A refused login names no player of this device: its result is shown and nothing of its
    // header is kept.
    if (reply.result != 0) {
        if (spinner) spinner->deactivate();
        char line[96];
        std::snprintf(line, sizeof line, "UICtr: login %d refused with result %u", id,
                      static_cast<unsigned>(reply.result));
        UICtr::MyLog(line);
        TipPanel::showTPWithErrNo(static_cast<int>(reply.result), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    const int userId = static_cast<int>(param.userId);
    Player* player = Player::currentPlayer();
    player->setUserId(userId);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (id == LoginMsg::QuickLogin) store->setIntegerForKey("TipNewsUserId", userId);
    store->setIntegerForKey("UserId", userId);
    store->flush();
    ctr_.setIsGetQzlbAppear(false);
    if (ctr_.getPlayerUid() != 0 && ctr_.getPlayerUid() != userId) {
        ctr_.setIsRegisterTipAppear(false);
        ctr_.setIsGetHpylAppear(false);
        ctr_.setPlayerUid(userId);
        // The rankings panel keeps its time stamps itself and clears them when it is made.
    } else if (ctr_.getPlayerUid() == 0) {
        ctr_.setPlayerUid(userId);
    }
    player->setIsGuest(guestOf(reply));
    ctr_.setSessionKey(reply.sessionKey);
    char line[96];
    std::snprintf(line, sizeof line, "UICtr: logged in as user %d; asking for the hall address", userId);
    UICtr::MyLog(line);

    NetCmd_GetOnlineAddr request;
    request.screenClass = static_cast<uint8_t>(ctr_.getScreenClass());
    CLoginServer::sharedLoginServer()->sendRecord(request, param.userId);
}

template <class Reply>
bool LoginFlow::readAddressReply(MsgParam& param, Reply& reply) {
    CLoginServer::sharedLoginServer()->closeConnect();
    LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer();
    // refusal by hand: a login status reports its own way
    if (param.status != 0) {
        reportLoginStatus(Reply::kId, param.status);
        return false;
    }
    if (param.payloadLen <= 0 || !readMessage(param, reply)) {
        if (spinner) spinner->deactivate();
        return false;
    }
    return true;
}

void LoginFlow::onHallAddressReply(MsgParam& param) {
    NetCmd_GetOnlineAddrReply reply;
    if (!readAddressReply(param, reply)) return;
    const ServerAddress& hallAddress = reply.server;
    ctr_.setOnlineIp(hallAddress.address);
    ctr_.setOnlinePort(hallAddress.port);
    ctr_.setOnlineDomain(hallAddress.domain);
    char line[128];
    std::snprintf(line, sizeof line, "UICtr: connecting the hall at %s port %d", hallAddress.address.c_str(),
                  hallAddress.port);
    UICtr::MyLog(line);
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    if (SocketCtr::getIPVersion() == 4) {
        hall->connect(hallAddress.address.c_str(), hallAddress.port, false);
    } else {
        hall->connectByDomainName(hallAddress.domain.c_str(), hallAddress.port, false);
    }
}

void LoginFlow::onGameAddressReply(MsgParam& param) {
    NetCmd_GetGameAddrReply reply;
    if (!readAddressReply(param, reply)) return;
    const GAME_ID game = static_cast<GAME_ID>(reply.gameId);
    SessionState::GameServerAddress* entry = ctr_.getMiniGameServer(game);
    if (!entry) return;
    entry->ip = reply.server.address;
    entry->port = reply.server.port;
    entry->domain = reply.server.domain;
    connectGameOnline(game);
}

// --- connections and session logins --------------------------------------------------------------

void LoginFlow::onConnectSuccess(CDrenakServer* server) {
    if (const GameRow* game = games::bySession(server)) {
        if (game->game == GAME_ID_HALL) UICtr::MyLog("UICtr: the hall is connected; logging in (40102)");
        return loginOnlineServer(game->game);
    }
    CLoginServer* login = CLoginServer::sharedLoginServer();
    if (server == login) {
        if (eng::Node* account = ctr_.getLayerByKey(UILK_AccountLoginPanel)) {
            // The account login panel sends its own record (103) while it is shown.
            if (!account->isVisible()) return;
            UICtr::MyLog("UICtr: the login server is connected for the account login");
            if (auto* panel = dynamic_cast<AccountLoginScreen*>(account)) panel->sendAccountLoginMsg();
            return;
        }
        // The game is the one whose room choice is open, in game order.
        for (const GameRow& game : games::miniGames()) {
            if (!ctr_.isLayerActive(game.roomsKey)) continue;
            NetCmd_GetGameAddr request;
            request.gameId = static_cast<uint8_t>(game.game);
            login->sendRecord(request, static_cast<uint32_t>(Player::currentPlayer()->getUserId()));
            return;
        }
        if (TitleLayer* title = titleLayer(ctr_)) title->sendQuickLoginMsg();
        return;
    }
    TitleLayer* title = titleLayer(ctr_);
    if (title && server == title->getHiNetwork()) {
        server->addMessageDelegate(&ctr_);
        std::vector<uint8_t> small, large;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string base = files->getWritablePath();
        if (!files->readFile(base + "hi/test_100_100.png", small) ||
            !files->readFile(base + "hi/test_180_240.png", large)) {
            // A picture that cannot be read is not sent as an empty one.
            UICtr::MyLog("UICtr: the avatar pictures cannot be read; nothing is uploaded");
            title->resetHINetwork();
            return;
        }
        NetCmd_UploadHeadImage upload;
        upload.smallPicture = std::move(small);
        upload.largePicture = std::move(large);
        if (wire::bodySize(upload) + NetCmdHead::kSize > static_cast<size_t>(NetCmdHead::kMaxFrame)) {
            UICtr::MyLog("UICtr: the avatar pictures are too large for one frame");
            title->resetHINetwork();
            return;
        }
        server->sendRecord(upload, static_cast<uint32_t>(Player::currentPlayer()->getUserId()));
    }
}

void LoginFlow::loginOnlineServer(GAME_ID game) {
    ctr_.setGameId(game);
    const int screen = ctr_.getScreenClass();
    const int userId = Player::currentPlayer()->getUserId();
    const char* key = reinterpret_cast<const char*>(ctr_.getSessionKey());
    const std::string device = PlatformAPI::GetUDID();
    const int version = PlatformAPI::GetVersion();
    if (game == GAME_ID_HALL) {
        COnlineServer::sharedOnlineServer()->loginOnlineServer(userId, key, device, 118, screen, version,
                                                               PlatformAPI::getMacString(),
                                                               PlatformAPI::getADIDString(),
                                                               PlatformAPI::getSerialString(), false);
        return;
    }
    // The mini-game sessions log in alike, with the push token.
    const GameRow* row = games::byGame(game);
    if (row && row->logIn) row->logIn(userId, key, device, 118, screen, version, PlatformAPI::getApnToken());
}

void LoginFlow::connectGameOnline(GAME_ID game) {
    ctr_.setConnectGameId(game);
    OnlineSession* session = nullptr;
    std::string ip, domain;
    int port = 0;
    if (game == GAME_ID_HALL) {
        session = COnlineServer::sharedOnlineServer();
        ip = ctr_.getOnlineIp();
        domain = ctr_.getOnlineDomain();
        port = ctr_.getOnlinePort();
    } else if (SessionState::GameServerAddress* entry = ctr_.getMiniGameServer(game)) {
        session = games::sessionOf(game);
        ip = entry->ip;
        domain = entry->domain;
        port = entry->port;
    }
    if (!session) return;
    if (SocketCtr::getIPVersion() == 6) {
        session->connectByDomainName(domain.c_str(), port, false);
    } else {
        session->connect(ip.c_str(), port, false);
    }
}

void LoginFlow::removeLastPlayerDirtyData() {
    Player* p = Player::currentPlayer();
    p->setJiangquanNum(0);
    p->setJiangBeiNum(0);
    p->setMeiliNum(0);
    p->setPresentStatus(0);
    p->setHaveJinBShopStatus(0);
    p->setHaveDimondShopStatus(0);
    p->setJinxingFishNum(0);
    p->setJinxingGoldNum(0);
    p->setDayOfDYLB(0);
    p->setHbpTime(0);
    p->setIsRecDYLB(0);
    p->setGameTipIndex(0);
    p->setBoxIndex(0);
    p->setMrzxtime(0);
    p->setIsOpenDYLB(true);
    p->clearBackpack();
    p->getLiBaoStatusList().clear();
    p->setIsJinxingFishCondition(false);
    p->setIsJinxingGoldCondition(false);
    p->setUseItemCannonType(0);
}

namespace {
// The player fields that the hall and every mini-game login reply carry alike.
template <typename Reply>
void fillPlayerFromLogin(Player* p, const Reply& reply) {
    p->setNickName(reply.nickName);
    p->setSexByNew(reply.sexCode);
    p->setLiveCity(reply.city);
    p->setUserType(reply.userType);
    p->setBirthday(static_cast<int>(reply.birthday));
    p->setGameGold(static_cast<int>(reply.gold));
    p->setDimondNum(static_cast<int>(reply.diamonds));
    p->setLevelRatio(reply.levelRatio);
    p->setLevel(reply.level);
    p->setIsSetHeadIcon(reply.ownAvatar);
    p->setRechargeCom(static_cast<int>(reply.recharge));
}
} // namespace

void LoginFlow::onOnlineLoginSuccess(COnlineServer* server, MsgParam& param) {
    NetCmd_OnlineLoginReply reply;
    if (!readMessage(param, reply)) return;
    ctr_.setGameId(GAME_ID_HALL);
    ctr_.setIsLeaveFishGameRoom(false);
    closeGameSessionsExcept(server);
    if (ctr_.getIsInGameLayer()) {
        // A reconnection while a table is open (after a lost connection or a return from the
        // background): the table is joined again, and its snapshot seats everyone anew.
        char line[96];
        std::snprintf(line, sizeof line, "UICtr: the hall logged in again at a table; joining it again (%d)",
                      reply.rejoinValue);
        UICtr::MyLog(line);
        ctr_.joinGameLayer(reply.rejoinValue);
        return;
    }
    ctr_.playBackgroundMusic("music_chooseRoom.mp3", true);
    removeLastPlayerDirtyData();

    Player* p = Player::currentPlayer();
    fillPlayerFromLogin(p, reply);
    p->setFlowers(static_cast<int>(reply.flowers));
    ctr_.setFlowerPrice(reply.flowerPrice);
    p->setEggs(static_cast<int>(reply.eggs));
    ctr_.setEggPrice(reply.eggPrice);
    p->setContinueDay(reply.loginDays);
    p->setRegisterTS(static_cast<long>(reply.registerTime));
    p->setLastLoginTime(static_cast<long>(reply.lastLoginTime));
    p->setIsHavePangXieItem(false);
    p->setUseCannonType(static_cast<CANNOT_TYPE>(0));
    ctr_.setVipReliefGold(static_cast<int>(reply.vipReliefGold));
    ctr_.setIsRecPropMsg(false);
    ctr_.setOnLineId(reply.lineId);

    auto* lobby = ctr_.find<LobbyScreen>(UILK_ChooseRoomLayer);
    if (lobby) {
        lobby->loadRoomView(0, reply.newbeeRoom, reply.lineId);
        lobby->loadRoomView(1, reply.beginnerRoom, reply.lineId);
        lobby->loadRoomView(2, reply.middleRoom, reply.lineId);
        lobby->loadRoomView(3, reply.expertRoom, reply.lineId);
        lobby->loadRoomView(4, reply.vipRoom, reply.lineId);
        lobby->updateHeadItem();
        lobby->updateFriendApplyNum(reply.friendRequests);
        lobby->setUndelFriPriMsgNum(reply.unreadMessages);
        lobby->updateNewMsgNum();
        lobby->updateLibaoNum(reply.giftPacksPending);
    }
    if (reply.reviewState != 0) {
        p->setIsHaoPing(reply.reviewState);
    } else if (!ctr_.getIsGetHpylAppear()) {
        p->setIsHaoPing(0);
    }
    ctr_.setUndealLibaoNum(reply.giftPacksPending);
    if (lobby) {
        lobby->stopChestCountdown();
        lobby->resetChest();
        lobby->activate();
    }
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    if (auto* title = ctr_.find<DRBasePanelDelegate>(UILK_TitleLayer)) title->deactivate();
    UICtr::MyLog("UICtr: the hall login is accepted; the lobby is open");

    // Back on the hall from an open mini-game table: the table closes and its room choice shows.
    for (const GameRow& g : games::miniGames()) {
        if (!ctr_.isLayerActive(g.tableKey)) continue;
        ctr_.find<DRBasePanelDelegate>(g.tableKey)->deactivate();
        if (auto* rooms = ctr_.find<DRBasePanelDelegate>(g.roomsKey)) {
            rooms->activate();
        } else if (g.freshRooms) {
            // A room choice that leaves the map when the table opens is built anew.
            ctr_.openNewPanel(g.roomsKey);
        }
        return;
    }
    eng::Node* accountPanel = ctr_.getLayerByKey(UILK_AccountLoginPanel);
    if (auto* account = dynamic_cast<AccountLoginScreen*>(accountPanel)) account->loginSuccess();
    if (auto* account = dynamic_cast<DRBasePanelDelegate*>(accountPanel)) account->deactivate();

    ctr_.setContLoginDays(reply.loginDays > 7 ? 7 : reply.loginDays);
    ctr_.setIsGotMRDLP(reply.dailyGifts == 1 || reply.dailyGifts == 3);
    ctr_.setIsGotVipMRDLP(reply.dailyGifts == 2 || reply.dailyGifts == 3);

    std::string due = "010000";
    if (SCList::getConfigByName("isOpenQZLB")->scValue == "1") {
        due[0] = '1';
        ctr_.setIsGetQzlbAppear(true);
    }
    if (reply.guideDue == 1) due[2] = '1';
    if (reply.vipReliefGold != 0) due[3] = '1';
    const bool registerTipWasShown = ctr_.getIsRegisterTipAppear();
    if (p->getIsGuest() != 0 && !registerTipWasShown) {
        due[4] = '1';
        ctr_.setIsRegisterTipAppear(true);
    }
    p->setIsRealNameCheak(reply.realNameDone);
    if (reply.realNameDone == 0 && !registerTipWasShown) due[5] = '1';
    ctr_.setIsPanelAppear(due);

    const int packs[][2] = {{951, 3}, {952, 5}, {953, 7}, {954, 8}, {955, 9}};
    for (GiftConfig* gift : *GiftList::getInstance()) {
        if (!gift || gift->ForSale != 0) continue;
        for (const auto& pack : packs) {
            if (gift->GiftID != pack[0]) continue;
            if (ItemConfig* item = ItemList::getItemById(pack[1])) item->ItemType = 0;
        }
    }

    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->sendOnlineRecord(NetCmd_BackpackList());
    hall->sendOnlineRecord(NetCmd_LotteryProgress());
    PlatformAPI::setTDGAccount(p->getUserId(), p->getLevel());
    // The hall found again by a room tap: the room entry goes out after this reply and the table
    // follows, so the panels wait for the lobby to show again.
    chainWaitsForLobby_ = server->isPendingFrame(NetCmd_EnterRoom::kId);
    if (chainWaitsForLobby_) {
        UICtr::MyLog("UICtr: a room entry waits; the panels after login wait for the lobby");
    } else {
        openPanelFromPriority();
    }
    if (SCList::getConfigByName("isOpenLHLB")->scValue == "1") hall->sendOnlineRecord(NetCmd_LhlbState());
    checkPlayerByHttp();
}

// A mini-game session that logged in is the only game session left open. An open betting table
// that logged in again asks to enter again; otherwise, while the game's room choice is open, the
// reply fills the player and the room entry goes out with the room type picked there.
void LoginFlow::onMiniGameLoginSuccess(OnlineSession* session, MsgParam& param) {
    closeGameSessionsExcept(session);
    const GameRow* game = games::bySession(session);
    if (!game || game->game == GAME_ID_HALL) return;
    if (game->betting && ctr_.getIsInGameLayer()) {
        ctr_.miniGameEntry().reenterTable(*game);
        return;
    }
    if (!ctr_.isLayerActive(game->roomsKey)) return;
    NetCmd_GameLoginReply reply;
    if (!readMessage(param, reply, session->getLoginMessageId())) return;
    removeLastPlayerDirtyData();
    fillPlayerFromLogin(Player::currentPlayer(), reply);
    ctr_.miniGameEntry().sendEnterRequest(*game);
}

void LoginFlow::failOnlineLogin(OnlineSession* session, bool hall, int status) {
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    session->closeConnect();
    char line[80];
    std::snprintf(line, sizeof line, "UICtr: session login refused with status %d", status);
    UICtr::MyLog(line);
    switch (status) {
    case 9005:
        TipPanel::showTipPanel(hall ? kOldClientHallText : kOldClientGameText, &ctr_,
                               callfuncO_selector(&UICtr::downloadLastClient), TipPanelType_OK);
        break;
    case 9004: getNetErr(); break;
    case 9165: {
        // The hall's own text comes from the language table; without it the box would open
        // empty, so the status is shown the generic way.
        const std::string text = hall ? UICtr::getMLWById(1507) : std::string();
        if (!text.empty()) {
            TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
            break;
        }
        TipPanel::showTPWithErrNo(status, nullptr, nullptr, TipPanelType_OK);
        break;
    }
    default: TipPanel::showTPWithErrNo(status, nullptr, nullptr, TipPanelType_OK); break;
    }
}

void LoginFlow::onOnlineLoginFailed(COnlineServer* s, int status) { failOnlineLogin(s, true, status); }
void LoginFlow::onMiniGameLoginFailed(OnlineSession* s, int status) { failOnlineLogin(s, false, status); }

// --- the regional-player check -------------------------------------------------------------------

void LoginFlow::checkPlayerByHttp() {
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(Settings::shared()->getString("shell.regionCheckUrl", "http://127.0.0.1:8090/ig/f.php"));
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setResponseCallback(&ctr_, [](eng::HttpClient* c, eng::HttpResponse* r) { responseByCheck(c, r); });
    eng::HttpClient::getInstance()->send(request);
}

void LoginFlow::responseByCheck(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    const std::vector<char>* data = response->getResponseData();
    if (!data) return;
    const std::string expected = Settings::shared()->getString("shell.regionCheckText", "");
    if (!expected.empty() && std::string(data->begin(), data->end()) == expected) {
        Player::currentPlayer()->setIsYueNanPlayer(true);
    }
}

// --- connection errors ---------------------------------------------------------------------------

void LoginFlow::closeAllAndTip(const char* text, bool all) {
    closeConnections(all);
    if (LoadingLayer* blocker = ctr_.find<LoadingLayer>(UILK_LoadingLayer)) blocker->deactivate();
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    UICtr::MyLog((std::string("UICtr: ") + text).c_str());
    TipPanel::showTipPanel(text, &ctr_, callfuncO_selector(&UICtr::justShowTitleLayer), TipPanelType_OK);
}

void LoginFlow::getNetErr() {
    closeConnections(true);
    // The touch blocker is made (hidden) when there is none yet.
    if (LoadingLayer* blocker = LoadingLayer::shareLoadingLayer()) blocker->deactivate();
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    TipPanel::showTipPanel(TipPanel::kDisconnectText, &ctr_, callfuncO_selector(&UICtr::justShowTitleLayer),
                           TipPanelType_OK);
}

// --- the session-ending pushes and the avatar upload's reply -------------------------------------

void LoginFlow::onKickedOut(MsgParam&) {
    UICtr::MyLog("UICtr: the account logged in on another device; back to the title");
    // The login server's connection stays as it is.
    closeGameSessionsExcept(nullptr);
    ctr_.justShowTitleLayer(nullptr);
    TipPanel::showTipPanel(kKickedOutText, nullptr, nullptr, TipPanelType_OK);
}

void LoginFlow::onServerClosed(MsgParam&) {
    UICtr::MyLog("UICtr: the server closed the session");
    closeGameSessionsExcept(nullptr);
    TipPanel::showTipPanel(kServerClosedText, &ctr_, callfuncO_selector(&UICtr::justShowTitleLayer), TipPanelType_OK);
}

void LoginFlow::onAvatarUploadReply() {
    UICtr::MyLog("UICtr: the avatar is uploaded");
    if (TitleLayer* title = titleLayer(ctr_)) title->resetHINetwork();
    if (auto* profile = ctr_.find<ProfileScreen>(UILK_MyInfoLayer)) profile->uploadHISuccess();
}

void LoginFlow::tipServerIsMaintain() { closeAllAndTip(kMaintainText, false); }

void LoginFlow::tipServerDataErr() {
    ctr_.setReLoginActServerTime(0);
    closeAllAndTip(kDataErrText, false);
}

void LoginFlow::onMessageOuttime(CDrenakServer* server) {
    CLoginServer* login = CLoginServer::sharedLoginServer();
    if (server == login) {
        // The login server's own handling moves on to its next host.
        login->closeConnect();
        login->onConnectOuttime(server);
        return;
    }
    onConnectOuttime(server);
}

// The common start of a failed and a timed-out connection: the spinner and the connection close;
// the title screen's avatar connection shows `avatarText` and starts afresh. True when it was
// the avatar connection, which ends the handling.
bool LoginFlow::closeBrokenConnection(CDrenakServer* server, const char* avatarText) {
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    server->closeConnect();
    TitleLayer* title = titleLayer(ctr_);
    if (!title || server != title->getHiNetwork()) return false;
    TipPanel::showTipPanel(avatarText, nullptr, nullptr, TipPanelType_OK);
    title->resetHINetwork();
    if (LoadingCircleLayer* profileSpinner = ctr_.getProfileSpinner()) profileSpinner->deactivate();
    return true;
}

void LoginFlow::onConnectFailed(CDrenakServer* server) {
    if (closeBrokenConnection(server, kAvatarFailedText)) return;
    if (ctr_.getIsInGameLayer()) {
        getNetErr();
        return;
    }
    closeAllAndTip(kConnectFailedText, true);
}

void LoginFlow::onConnectOuttime(CDrenakServer* server) {
    if (closeBrokenConnection(server, kAvatarTimeoutText)) return;
    closeAllAndTip(LoadingCircleLayer::kTimeOutText, true);
}

void LoginFlow::onConnectLost(CDrenakServer* server, E_ConnectLostReason reason) {
    if (reason == CONNECT_LOST_FLOOD) {
        // A game server flooding the connection: with auto-reconnect on, the session opens it again
        // and logs in behind the reconnect spinner (the login closes it); otherwise the player is
        // told and goes back to the title.
        UICtr::MyLog("UICtr: a game connection was cut for a flood of frames");
        if (server->getIsAutoReconnect()) {
            if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer())
                spinner->activateWithTip(LoadingCircleLayer::kReconnectText);
        } else {
            getNetErr();
        }
        return;
    }
    if (server != COnlineServer::sharedOnlineServer()) return;
    ctr_.roomEntry().onHallLost();
    if (ctr_.isLayerActive(UILK_ShopPanel)) getNetErr();
}

// --- panels due after login ----------------------------------------------------------------------

namespace {

// Whether digit `position` (0..5) of a six-digit text of panels due, read as a number, is 1.
bool isDue(int n, int position) {
    static const int kPlaces[] = {100000, 10000, 1000, 100, 10, 1};
    return n >= 0 && (n / kPlaces[position]) % 10 == 1;
}

} // namespace

bool LoginFlow::openChainPanel(int key) {
    // The chain must not register or show a panel it cannot build.
    if (!ctr_.getLayerByKey(key) && !LayerRegistry::entryOf(key)) return false;
    // The panel of the due position is open already (a message box closed over it ran the chain
    // again): it stays as it is and hands the chain on when it closes.
    if (ctr_.isLayerActive(key)) return true;
    return ctr_.openPanel(key) != nullptr;
}

void LoginFlow::moveChainOn(std::string& due, size_t position) {
    setDigit(due, position);
    ctr_.setIsPanelAppear(due);
    openPanelFromPriority();
}

void LoginFlow::chainPanelClosed(size_t position) {
    // Closed with everything on the way back to the title: the chain ends here.
    if (ctr_.isClosingAll()) return;
    std::string due = ctr_.getIsPanelAppear();
    if (!ctr_.isLayerActive(UILK_ChooseRoomLayer)) {
        // Closed while the lobby is hidden: the panel has been seen, and the rest of the chain
        // waits for the lobby to show again.
        setDigit(due, position);
        ctr_.setIsPanelAppear(due);
        chainWaitsForLobby_ = true;
        return;
    }
    moveChainOn(due, position);
}

void LoginFlow::openPanelFromPriority() {
    // Positions 2, 3, 5: a panel that hands the chain on when it closes (its digit cleared, this
    // called again); position 4: the register message box, which does the same; positions 1 and
    // 0: the sign-in state and the starter offer are asked for, and their digits cleared at once.
    // A position whose panel has no screen to open goes on to the next at once.
    std::string due = ctr_.getIsPanelAppear();
    const int n = std::atoi(due.c_str());
    if (isDue(n, 2)) {
        if (!openChainPanel(UILK_NewPlayerLeadPanel)) moveChainOn(due, 2);
        return;
    }
    if (isDue(n, 3)) {
        if (!openChainPanel(UILK_SuperVipFreeGoldPanel)) moveChainOn(due, 3);
        return;
    }
    if (isDue(n, 4)) {
        TipPanel::showTipPanel(kRegisterTipText, nullptr, nullptr, TipPanelType_Register);
        return;
    }
    if (isDue(n, 5)) {
        if (!openChainPanel(UILK_RealNameAuthentication)) moveChainOn(due, 5);
        return;
    }
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    if (isDue(n, 1)) {
        hall->sendOnlineRecord(NetCmd_SignInState());
        setDigit(due, 1);
        ctr_.setIsPanelAppear(due);
        // The sign-in calendar that the reply opens hands the chain on when it closes; without
        // one the chain goes on now.
        if (!ctr_.getLayerByKey(UILK_QiHangQianDaoPanel) && !LayerRegistry::entryOf(UILK_QiHangQianDaoPanel))
            openPanelFromPriority();
        return;
    }
    if (isDue(n, 0)) {
        hall->sendOnlineRecord(NetCmd_NewPlayerGiftOffer());
        setDigit(due, 0);
        ctr_.setIsPanelAppear(due);
    }
}

void LoginFlow::starterOfferDone() {
    if (ctr_.getIsLeaveFishGameRoom()) {
        std::string due = ctr_.getIsLeaveRoomPanelAppear();
        setDigit(due, 0);
        ctr_.setIsLeaveRoomPanelAppear(due);
        leaveGameAppearPanel();
        return;
    }
    std::string due = ctr_.getIsPanelAppear();
    moveChainOn(due, 0);
}

namespace {

// The new-player packs' ids count from this one: pack 956 is pack type 1 and gift row 1.
constexpr uint32_t kFirstPackId = 955;
// Owning a special cannon of these items means the offer is not for the player.
constexpr int kFirstOfferCannon = 3;
constexpr int kLastOfferCannon = 12;
constexpr float kShowDelay = 0.5f;

// Runs `show` on the open lobby half a second from now; nothing when the lobby is not open.
void showOnLobby(UICtr& ctr, const std::function<void(LobbyScreen*)>& show) {
    auto* lobby = ctr.find<LobbyScreen>(UILK_ChooseRoomLayer);
    if (!lobby || !lobby->isActivate()) return;
    lobby->runAction(eng::Sequence::create(eng::DelayTime::create(kShowDelay),
                                           eng::CallFunc::create([lobby, show] { show(lobby); }), nullptr));
}

bool ownsAnOfferCannon() {
    const Player* me = Player::currentPlayer();
    for (int id = kFirstOfferCannon; id <= kLastOfferCannon; ++id) {
        if (me->getItemMaxLevelFromBackpackById(id) != 0) return true;
    }
    return false;
}

} // namespace

void LoginFlow::onNewPlayerGiftOfferReply(const MsgParam& param) {
    if (param.payloadLen <= 0) return;
    NetCmd_NewPlayerGiftOfferReply reply;
    if (!readMessage(param, reply)) return;
    const int gift = static_cast<int>(reply.giftId - kFirstPackId);
    if (reply.state != 0 && reply.state != 1) return;
    if (reply.kind != 0) {
        if (reply.state == 0) {
            showOnLobby(ctr_, [gift](LobbyScreen* lobby) { lobby->showBuyNewPlayerGift(gift); });
            return;
        }
        if (reply.firstFlag == 0 || reply.secondFlag == 0) {
            starterOfferDone();
            return;
        }
        const NewbieGiftCfg* row = NewbieGift::getNBGiftById(gift);
        if (!row) {
            eng::log("UICtr: the new-player gift %d has no row; the panels due go on", gift);
            starterOfferDone();
            return;
        }
        // Item by item with its count; the counts a row lacks end the list there.
        std::vector<int> items, counts;
        for (size_t i = 0; i < row->ItemIDs.size() && i < row->ItemNums.size(); ++i) {
            items.push_back(row->ItemIDs[i]);
            counts.push_back(row->ItemNums[i]);
        }
        showOnLobby(ctr_, [items, counts](LobbyScreen* lobby) { lobby->showGetNewPlayerGift(items, counts); });
        return;
    }
    // The offer panel: shown once, and not to a player who owns one of its cannons already. It
    // hands the chain on when it closes.
    const bool offer = reply.state == 0 ? !ownsAnOfferCannon() : reply.secondFlag == 0 && reply.firstFlag != 0;
    if (!offer && reply.state == 1) {
        starterOfferDone();
        return;
    }
    if (!offer || ctr_.getLayerByKey(UILK_QzlbPanel)) return;
    const int mode = reply.state == 0 ? 0 : 1;
    const int days = mode == 1 ? reply.firstFlag : 0;
    const int giftId = static_cast<int>(reply.giftId);
    if (!ctr_.openPanel<StarterPackScreen>(UILK_QzlbPanel,
                                           [=](StarterPackScreen* pack) { pack->setOffer(mode, giftId, days); }))
        eng::log("UICtr: no new-player pack offer %d to show", reply.giftId);
}

void LoginFlow::onLobbyShown() {
    if (!chainWaitsForLobby_ || !ctr_.isLayerActive(UILK_ChooseRoomLayer)) return;
    if (COnlineServer::sharedOnlineServer()->isPendingFrame(NetCmd_EnterRoom::kId)) return;
    chainWaitsForLobby_ = false;
    openPanelFromPriority();
}

void LoginFlow::leaveGameAppearPanel() {
    std::string due = ctr_.getIsLeaveRoomPanelAppear();
    const int m = std::atoi(due.c_str());
    if (m % 100 >= 10 && m % 100 <= 19) {
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_NewPlayerGiftOffer());
        setDigit(due, 0);
        ctr_.setIsLeaveRoomPanelAppear(due);
        return;
    }
    if (m % 10 == 1) {
        checkGoodReview();
        setDigit(due, 1);
        ctr_.setIsLeaveRoomPanelAppear(due);
        ctr_.setIsLeaveFishGameRoom(false);
    }
}

void LoginFlow::checkGoodReview() {
    Player* p = Player::currentPlayer();
    if (p->getIsHaoPing() != 0) return;
    bool offer = p->getIsHurtBoss();
    if (!offer) {
        // Ten minutes at the table, then a 30 % chance.
        const int64_t atTable = static_cast<int64_t>(CUtility::getMillisecend()) - ctr_.getInGameRoomTime();
        offer = atTable > kGoodReviewTableMs && UICtr::getRandomInt(10) < 3;
    }
    // The panel is opened when there is one to open; the chain does not wait for it.
    if (offer) ctr_.openPanel(UILK_HpylPanel);
}
