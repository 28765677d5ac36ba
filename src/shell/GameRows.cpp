#include "shell/GameRows.h"

#include <iterator>

#include "data/MiniGameRoomCfg.h"
#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "net/msg/BlackJackIds.h"
#include "net/msg/FQZSIds.h"
#include "net/msg/HallIds.h"
#include "net/msg/SGJIds.h"
#include "net/msg/SLWHIds.h"
#include "platform/JniHelpRira.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

template <class Session>
OnlineSession* sessionOf() {
    return Session::getInstance();
}

OnlineSession* hallSession() { return COnlineServer::sharedOnlineServer(); }

template <class List>
const BettingRoomCfg* roomOf(int type) {
    return List::getConfigByType(type);
}

template <class Session>
void logInMiniGame(int userId, const char* key, const std::string& device, int channel, int screen, int version,
                   const std::string& token) {
    Session::getInstance()->loginOnlineServer(userId, key, device, channel, screen, version, token, false);
}

// The controller as the session's login delegate (of the game's own interface) and connection
// delegate; taken away only where it is the one set.
template <class Session, class LoginDelg>
void wireMiniGame(UICtr& ctr, bool on) {
    Session* session = Session::getInstance();
    LoginDelg* loginSide = &ctr;
    if (on) {
        session->setLoginDelg(loginSide);
        session->setConnectDelg(&ctr);
        return;
    }
    if (session->getLoginDelg() == loginSide) session->setLoginDelg(nullptr);
    if (session->getConnectDelg() == static_cast<CDrenakServerDelg*>(&ctr)) session->setConnectDelg(nullptr);
}

void wireHall(UICtr& ctr, bool on) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    if (on) {
        hall->setOnlineDelg(&ctr);
    } else if (hall->getOnlineDelg() == &ctr) {
        hall->setOnlineDelg(nullptr);
    }
}

const GameRow kRows[] = {
    // game, name, session, login and room-entry ids
    {GAME_ID_HALL, "hall", &hallSession, HallMsg::Login, 0,
     // keys: room choice, table, chat, ranking
     0, 0, 0, 0,
     // entry: betting, fresh room choice, room table
     false, false, nullptr,
     // station: digit, tag, tile pictures and label, analytics, store key, pack, its errors, loader
     0, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
     // back-key rules, told of life, ends on background, on foreground, purchase base, kept on maintenance
     false, false, false, false, 0, false,
     // login, wiring
     nullptr, &wireHall},
    {GAME_ID_BLACKJACK, "blackjack", &sessionOf<BlackJackOnline>, BlackJackMsg::Login, BlackJackMsg::EnterRoom,
     UILK_BJChooseRoomPanel, UILK_BlackJackGameLayer, UILK_BJTalkPanel, 0,
     // entry: betting, fresh room choice, room table
     false, true, nullptr,
     // station: digit, tag, tile pictures and label, analytics, store key, pack, its errors, loader
     '1', 888, "sg_jqqdIcon.png", "bjGameIconInQZYZ.png", "font_jijiangtuichu.png", -1, 100, nullptr,
     "is_down_BlackJack", "bj/", "zip_bj_android_jianti.zip", &JavaPackListener::onBJResUnZIP, 1009, "21点资源下载失败",
     "scheduleLoadBJRes",
     // back-key rules, told of life, ends on background, on foreground, purchase base, kept on maintenance
     false, false, false, false, 0, false,
     // login, wiring
     &logInMiniGame<BlackJackOnline>, &wireMiniGame<BlackJackOnline, BlackJackOnlineDelg>},
    {GAME_ID_SLWH, "forest party", &sessionOf<SLWHOnline>, SLWHMsg::Login, SLWHMsg::EnterRoom, UILK_SLWHChooseRoomPanel,
     UILK_SLWHGameLayer, UILK_SLWHTalkPanel, UILK_SLWHRankPanel,
     // entry: betting, fresh room choice, room table
     true, false, &roomOf<SLWHRoomList>,
     // station: digit, tag, tile pictures and label, analytics, store key, pack, its errors, loader
     '2', 887, "sg_slwhIcon.png", "sg_slwhIcon.png", "sg_font_slwh.png", 111, 60, "驿站-森林舞会", "is_down_SLWH",
     "slwh/", "zip_slwh_android_jianti_1128_1538.zip", &JavaPackListener::onSLWHResUnZIP, 1010, "森林舞会资源下载失败",
     "scheduleLoadSLWHRes",
     // back-key rules, told of life, ends on background, on foreground, purchase base, kept on maintenance
     true, true, true, true, 41, false,
     // login, wiring
     &logInMiniGame<SLWHOnline>, &wireMiniGame<SLWHOnline, SLWHOnlineDelg>},
    {GAME_ID_FQZS, "birds and beasts", &sessionOf<FQZSOnline>, FQZSMsg::Login, FQZSMsg::EnterRoom,
     UILK_FQZSChooseRoomPanel, UILK_FQZSGameLayer, UILK_FQZSTalkPanel, UILK_FQZSRankPanel,
     // entry: betting, fresh room choice, room table
     true, false, &roomOf<FQZSRoomList>,
     // station: digit, tag, tile pictures and label, analytics, store key, pack, its errors, loader
     '3', 886, "sg_fqzsIcon.png", "sg_fqzsIcon.png", nullptr, 0, 0, "驿站-飞禽走兽", "is_down_FQZS", "fqzs/",
     "zip_fqzs_android_jianti_1128_1538.zip", &JavaPackListener::onFQZSResUnZIP, 1015, "飞禽走兽资源下载失败",
     "scheduleLoadFQZSRes",
     // back-key rules, told of life, ends on background, on foreground, purchase base, kept on maintenance
     true, true, false, true, 46, false,
     // login, wiring
     &logInMiniGame<FQZSOnline>, &wireMiniGame<FQZSOnline, FQZSOnlineDelg>},
    {GAME_ID_SGJ, "fruit machine", &sessionOf<SGJOnline>, SGJMsg::Login, SGJMsg::EnterRoom, UILK_SGJChooseRoomPanel,
     UILK_SGJGameLayer, UILK_SGJTalkPanel, UILK_SGJRankPanel,
     // entry: betting, fresh room choice, room table
     true, false, &roomOf<SGJRoomList>,
     // station: digit, tag, tile pictures and label, analytics, store key, pack, its errors, loader
     '4', 885, "sg_sgjIcon.png", "sg_sgjIcon.png", nullptr, 0, 0, "驿站-水果机", "is_down_SGJ", "sgj/",
     "zip_sgj_android_jianti_1128_1538.zip", &JavaPackListener::onSGJResUnZIP, 1016, "水果机资源下载失败",
     "scheduleLoadSGJRes",
     // back-key rules, told of life, ends on background, on foreground, purchase base, kept on maintenance
     true, true, false, false, 51, true,
     // login, wiring
     &logInMiniGame<SGJOnline>, &wireMiniGame<SGJOnline, SGJOnlineDelg>},
};

constexpr size_t kRowCount = std::size(kRows);

GameLoader& loaderSlot(size_t index) {
    static GameLoader loaders[kRowCount];
    return loaders[index];
}

} // namespace

namespace games {

Range all() { return {std::begin(kRows), std::end(kRows)}; }
Range miniGames() { return {std::begin(kRows) + 1, std::end(kRows)}; }

const GameRow* byGame(int game) {
    for (const GameRow& row : kRows)
        if (row.game == game) return &row;
    return nullptr;
}

const GameRow* bySession(const CDrenakServer* session) {
    if (!session) return nullptr;
    for (const GameRow& row : kRows)
        if (row.session() == session) return &row;
    return nullptr;
}

const GameRow* byEnterId(int id) {
    if (id == 0) return nullptr;
    for (const GameRow& row : kRows)
        if (row.enterId == id) return &row;
    return nullptr;
}

const GameRow* byPack(const std::string& packName) {
    for (const GameRow& row : kRows)
        if (row.packName && packName == row.packName) return &row;
    return nullptr;
}

OnlineSession* sessionOf(int game) {
    const GameRow* row = byGame(game);
    return row ? row->session() : nullptr;
}

CDrenakServer* connectionOf(int game) { return sessionOf(game); }

OnlineSession* sessionOfCurrentGame() { return sessionOf(UICtr::shareUICtr()->getGameId()); }

void setLoader(GAME_ID game, GameLoader loader) {
    for (size_t i = 0; i < kRowCount; ++i)
        if (kRows[i].game == game) loaderSlot(i) = std::move(loader);
}

const GameLoader& loaderOf(int game) {
    for (size_t i = 0; i < kRowCount; ++i)
        if (kRows[i].game == game) return loaderSlot(i);
    static const GameLoader kNone;
    return kNone;
}

} // namespace games
