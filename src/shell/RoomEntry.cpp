// Room entry, from the room entry reply to a built fishing table.
#include "shell/RoomEntry.h"

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/Selectors.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstring>
#include <string>

namespace {

const char* const kJoinFailedText = "加入房间失败，请重新选择。";
const char* const kGoldShortText = "金币不足，请补充金币！";
const char* const kBurstText = "爆机，请去更高级的房间游戏！";
const char* const kRoomFullText = "对不起，这个房间满了，请换个其它的房间。";

COnlineServer* hall() { return COnlineServer::sharedOnlineServer(); }

// The snapshot wait runs on the loading screen that shows it, or on the title screen, the one node
// that always exists.
constexpr const char* kSnapshotWaitKey = "snapshotWait";
// Listed in order of preference: afterLoadGLS starts the wait on the first of these that is
// registered, while stopSnapshotWait clears the key on both, because the host found when stopping
// need not be the one that took the timer.
constexpr int kSnapshotWaitHosts[] = {UILK_LoadingToGameLayer, UILK_TitleLayer};

DRBasePanelDelegate* panelUnder(const UICtr& ctr, int key) { return ctr.find<DRBasePanelDelegate>(key); }

void activatePanel(const UICtr& ctr, int key) {
    if (DRBasePanelDelegate* p = panelUnder(ctr, key)) p->activate();
}

void deactivatePanel(const UICtr& ctr, int key) {
    // A panel that is not registered, or not active, is left alone, so callers can ask for a close
    // without knowing the panel's state.
    if (DRBasePanelDelegate* p = panelUnder(ctr, key)) {
        if (p->isActivate()) p->deactivate();
    }
}

TableScreen* registeredTable(const UICtr& ctr) { return ctr.find<TableScreen>(UILK_GameFishingLayer); }

// A join or snapshot refused at a registered table: the table closes and the lobby comes back.
void backToLobby(UICtr& ctr, TableScreen* table) {
    if (table->isActivate()) table->deactivate();
    ctr.playBackgroundMusic("music_chooseRoom.mp3", true);
    activatePanel(ctr, UILK_ChooseRoomLayer);
}

// The refusals that the join and the snapshot explain alike: too little gold (the message leads
// to the shop) and too much for the room (my gold is asked for again). False for any other status.
bool explainGoldRefusal(UICtr& ctr, uint32_t status) {
    switch (status) {
    case 9113:
        TipPanel::showTipPanel(kGoldShortText, &ctr, callfuncO_selector(&UICtr::tipGoldNoEnough),
                               TipPanelType_OKAtOnce);
        return true;
    case 9114:
        TipPanel::showTipPanel(kBurstText, nullptr, nullptr, TipPanelType_OK);
        // The answer arrives in onMyInfoReply, which stores the gold and has the lobby redraw.
        hall()->sendOnlineRecord(NetCmd_GetMyInfo());
        return true;
    default: return false;
    }
}

} // namespace

// The refreshed gold, diamonds and user type of the current player, shown by the lobby.
void RoomEntry::onMyInfoReply(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_GetMyInfoReply::Head info;
    // Nothing is stored unless the head was read, so a broken reply leaves the player's old
    // figures in place.
    if (!readMessage(param, info, NetCmd_GetMyInfoReply::kId)) return;
    Player* me = Player::currentPlayer();
    me->setGameGold(static_cast<int>(info.gold));
    me->setDimondNum(static_cast<int>(info.diamonds));
    me->setUserType(info.userType);
    // The player is updated even when no lobby is registered; only the redraw and the gold check
    // depend on it.
    if (auto* lobby = ctr_.find<LobbyScreen>(UILK_ChooseRoomLayer)) {
        lobby->updateView();
        lobby->confirmRSByGolds();
    }
}

void RoomEntry::onEnterRoomReply(MsgParam& param) {
    if (param.status != 0) {
        TipPanel::showTipPanel("系统繁忙，请重新选择房间！", nullptr, nullptr, TipPanelType_OK);
        ctr_.lobbyShown(); // the lobby stays
        return;
    }
    if (param.payloadLen <= 0) return;
    NetCmd_EnterRoomReply reply;
    if (!readMessage(param, reply)) return;
    // Both ids have to be stored before joinGameLayer runs, as it takes no ids and reads them back
    // from ctr_ for the join request.
    ctr_.setGameRoomId(static_cast<int>(reply.roomId));
    ctr_.setGameTableId(static_cast<int>(reply.tableId));
    joinGameLayer(0);
}

// Takes one of two paths. A registered table whose room kind is not 1 is a match table, where
// value decides between leaving (0) and sending the match join. Otherwise value plays no part, and
// a table join goes out with the ids stored by onEnterRoomReply.
void RoomEntry::joinGameLayer(int value) {
    TableScreen* table = registeredTable(ctr_);
    if (table && table->currentRoomBelongToRoomType() != 1) {
        if (value == 0) {
            activatePanel(ctr_, UILK_ChooseRoomLayer);
            table->leftGameLayer();
        } else {
            NetCmd_JoinMatch join;
            join.value = static_cast<uint8_t>(value);
            hall()->sendOnlineRecord(join);
        }
        return;
    }
    NetCmd_JoinTable join;
    join.roomId = static_cast<uint32_t>(ctr_.getGameRoomId());
    join.tableId = static_cast<uint32_t>(ctr_.getGameTableId());
    hall()->sendOnlineRecord(join);
    hall()->sendOnlineRecord(NetCmd_BackpackList());
    // Raised as soon as the join is sent, not only with the snapshot request, so that onHallLost
    // also brings the lobby back while the join reply is still awaited. No timer runs yet;
    // afterLoadGLS starts it.
    roomJoinAsked_ = true;
}

// Handles a refusal first, then takes one of three ways to the snapshot. Without a table the
// loading screen starts and calls afterLoadGLS when it is done; without a loading screen the
// snapshot is asked for at once; with a registered table it is asked for here, unless an active
// loader is going to do it.
void RoomEntry::onJoinTableReply(MsgParam& param) {
    TableScreen* table = registeredTable(ctr_);
    if (param.status != 0) {
        const uint32_t status = param.status;
        if (table) backToLobby(ctr_, table);
        // With the flag down, a snapshot that still arrives is dropped by onTableSnapshotReply,
        // and losing the hall no longer triggers a second return to the lobby.
        roomJoinAsked_ = false;
        if (explainGoldRefusal(ctr_, status)) return;
        switch (status) {
        case 9101: TipPanel::showTipPanel(kRoomFullText, nullptr, nullptr, TipPanelType_OK); break;
        case 9154:
            TipPanel::showTipPanel("您今日的弹药已消耗殆尽，请明日再来", nullptr, nullptr, TipPanelType_OK);
            break;
        case 9156:
            // The same status has two texts: at a registered table it is an ordinary failed join,
            // without one it shows text 1051 and also ends the entry marked as coming from the
            // backpack.
            if (table) {
                TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK);
            } else {
                TipPanel::showTPNew(
                    UICtr::getMLWById(1051).c_str(), [](eng::Ref*) {}, TipPanelType_OK);
                ctr_.setIsGoGameByBackpack(false);
            }
            break;
        default: TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK); break;
        }
        return;
    }
    // A successful reply without a body is accepted too; the bullet counts then stay as they were.
    if (param.payloadLen > 0) {
        // A body too short for the two bullet counts is a broken reply: dropped.
        NetCmd_JoinTableReply reply;
        if (!readMessage(param, reply)) return;
        Player::currentPlayer()->setRemainBulletNum(static_cast<int>(reply.bulletsLeft));
        Player::currentPlayer()->setMaxBulletNum(static_cast<int>(reply.bulletLimit));
    }
    deactivatePanel(ctr_, UILK_ChooseRoomLayer);
    if (!table) {
        // The loading screen loads the table's resources and then asks for the snapshot.
        auto* loading = ctr_.find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
        if (!loading) {
            UICtr::MyLog("UICtr: no loading screen, the table snapshot is asked for at once");
            afterLoadGLS();
            return;
        }
        loading->activate();
        loading->startLoadGameLayer();
        return;
    }
    // Asking here as well would send the request twice.
    if (ctr_.isLayerActive(UILK_LoadingToGameLayer)) return; // the loader asks for the snapshot itself
    afterLoadGLS();
    deactivatePanel(ctr_, UILK_LoadingToGameLayer);
}

void RoomEntry::afterLoadGLS() {
    // Raised here as well as in joinGameLayer, because onTableSnapshotReply ignores a successful
    // snapshot while the flag is down.
    roomJoinAsked_ = true;
    hall()->sendOnlineRecord(NetCmd_TableSnapshot());
    for (int key : kSnapshotWaitHosts) {
        if (eng::Node* host = ctr_.getLayerByKey(key)) {
            // A one-shot timer of 30 seconds. The callback holds a plain pointer to this
            // RoomEntry, which therefore has to outlive the wait.
            host->scheduleOnce([this](float) { snapshotFailed("did not come"); }, kSnapshotWaitSeconds,
                               kSnapshotWaitKey);
            // One timer is enough, so the title screen is used only when no loading screen is
            // registered.
            break;
        }
    }
}

void RoomEntry::stopSnapshotWait() {
    for (int key : kSnapshotWaitHosts) {
        if (eng::Node* host = ctr_.getLayerByKey(key)) host->unschedule(kSnapshotWaitKey);
    }
}

void RoomEntry::onHallLost() {
    // With the flag down nothing is pending, and losing the hall changes no screen here.
    if (roomJoinAsked_) snapshotFailed("cannot come: the hall is lost");
}

// The common end of a time-out, a lost hall and a cut snapshot. The text in why completes the log
// sentence, as in "the table snapshot did not come; back to the lobby".
void RoomEntry::snapshotFailed(const char* why) {
    stopSnapshotWait();
    // Several causes can report the same failure. The first call lowers the flag, so a later one
    // stops here and the player sees one message.
    if (!roomJoinAsked_) return;
    roomJoinAsked_ = false;
    UICtr::MyLog((std::string("UICtr: the table snapshot ") + why + "; back to the lobby").c_str());
    if (TableScreen* table = registeredTable(ctr_)) {
        backToLobby(ctr_, table);
    } else {
        activatePanel(ctr_, UILK_ChooseRoomLayer);
    }
    deactivatePanel(ctr_, UILK_LoadingToGameLayer);
    if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
    TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK);
}

// Refusals are dealt with before the join flag is looked at. A successful snapshot must pass the
// flag and be read whole; then the table is found or built, the seats are filled, the table is
// started and the scene's fish are added.
void RoomEntry::onTableSnapshotReply(MsgParam& param) {
    TableScreen* table = registeredTable(ctr_);
    if (param.status != 0) {
        const uint32_t status = param.status;
        stopSnapshotWait();
        roomJoinAsked_ = false;
        if (table) {
            backToLobby(ctr_, table);
        } else {
            activatePanel(ctr_, UILK_ChooseRoomLayer);
            deactivatePanel(ctr_, UILK_LoadingToGameLayer);
        }
        if (explainGoldRefusal(ctr_, status)) return;
        // The room-full text is kept for a player who has a registered table; without one, 9101
        // shows the general join-failed text.
        const bool roomFull = status == 9101 && table;
        TipPanel::showTipPanel(roomFull ? kRoomFullText : kJoinFailedText, nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (!roomJoinAsked_) {
        UICtr::MyLog("UICtr: table snapshot without a join request dropped");
        return;
    }
    // An empty or cut snapshot seats nobody, and no second one follows it.
    NetCmd_TableSnapshotReply snap;
    if (param.payloadLen <= 0 || !readMessage(param, snap)) {
        // The flag must still be up at this point, because snapshotFailed does nothing beyond
        // stopping the timer once it is down.
        snapshotFailed("came cut short");
        return;
    }
    stopSnapshotWait();
    roomJoinAsked_ = false;

    // Remembered now because table is filled in below, after which a new table could no longer be
    // told from a reused one.
    const bool existing = table != nullptr;
    if (!existing) {
        table = ctr_.panelAt<TableScreen>(UILK_GameFishingLayer);
        if (!table) {
            UICtr::MyLog("UICtr: the fishing table could not be built");
            return;
        }
    }
    table->setRoomId(static_cast<int>(snap.roomId));
    table->setServerPostion(snap.mySeat);
    table->setSceneID(snap.sceneId);
    table->setTableId(snap.tableId);
    // For these rooms the id doubles as the room type: room 3 sets type 3, while room 7 leaves the
    // table's type unchanged. This comes before setRoomEnvironmentByRoomType, which is given the
    // type read back from the table.
    if ((snap.roomId >= 1 && snap.roomId <= 4) || snap.roomId == 13) table->setRoomType(static_cast<int>(snap.roomId));
    // A reused table may still show cannons from before, so they are hidden before the seats are
    // filled again.
    if (existing) table->hideAllCannons();
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(table->getRoomType()));

    Player* me = Player::currentPlayer();
    table->playerComeIn(me, snap.mySeat, static_cast<int>(snap.cannonLevel), static_cast<CANNOT_TYPE>(snap.cannonType),
                        snap.itemLevel, snap.extra);
    me->setUseCannonType(static_cast<CANNOT_TYPE>(snap.cannonType));
    // Each seat gets a new Player filled from its entry. The extra value belongs to the whole
    // snapshot, so everyone, me included, is seated with the same one.
    for (const NetCmd_TableSnapshotReply::Seat& s : snap.seats) {
        Player* p = Player::create();
        p->setUserId(static_cast<int>(s.userId));
        p->setSexByNew(s.sexCode);
        p->setIsSetHeadIcon(s.ownAvatar);
        p->setGameGold(static_cast<int>(s.gold));
        p->setUserType(s.userType);
        p->setLevel(s.level);
        p->setLevelRatio(s.levelRatio);
        p->setNickName(s.nickName);
        table->playerComeIn(p, s.seat, static_cast<int>(s.cannonLevel), static_cast<CANNOT_TYPE>(s.cannonType),
                            s.itemLevel, snap.extra);
    }
    // A new table is activated only after its seats are filled. A reused one is not activated
    // again; its spinner is closed, my shot is ended and held firing resumes.
    if (!existing) {
        table->activate();
    } else {
        if (LoadingCircleLayer* spinner = ctr_.getLoadingCircleLayer()) spinner->deactivate();
        table->endMyShot();
        table->resumeHeldFiring();
    }
    if (table->getSceneID() != 0) {
        // The lead is in milliseconds and grows with the screen: a width of 1280 gives 1792 * 1000
        // / 350 = 5120. A count of 20000 then becomes 14880, and a count of 3000 becomes -2120.
        // Subtracting as double keeps such a result negative instead of wrapping round.
        const double lead = (ctr_.getMyScreenSize().width + 512.0) * 1000.0 / 350.0;
        // The server's 32-bit count can pass what an int holds: such a scene has long run.
        const int elapsed = saturateToInt(static_cast<double>(snap.elapsedMs) - lead);
        table->addSceneFish(elapsed, snap.alive.data(), snap.alive.size());
    }
    // Closed last, so the loading screen goes only once the table behind it is filled.
    deactivatePanel(ctr_, UILK_LoadingToGameLayer);
}
