// Room entry: the room entry reply (44063) leads to the join request (44002); its reply opens the
// loading screen (key 6), which loads the table's textures and sounds and then asks for the table
// snapshot (44046) through afterLoadGLS. The snapshot builds the fishing table (layer key 5) with
// my seat, the other players and the scene's fish already swimming.
#include "shell/UICtr.h"

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "net/COnlineServer.h"
#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/LoginRecords.h"
#include "shell/Selectors.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"

#include <cstring>

namespace {

constexpr uint16_t kEnterRoom = 44063;
constexpr uint16_t kJoinTable = 44002;
constexpr uint16_t kTableSnapshot = 44046;
constexpr uint16_t kRefreshMyInfo = 44010;
constexpr uint16_t kMatchJoin = 46007;

const char* const kJoinFailedText = "加入房间失败，请重新选择。";
const char* const kGoldShortText = "金币不足，请补充金币！";
const char* const kBurstText = "爆机，请去更高级的房间游戏！";
const char* const kRoomFullText = "对不起，这个房间满了，请换个其它的房间。";

#pragma pack(push, 1)
// Packed so that the struct's bytes are the message itself: the 14 bytes of the head and two
// 4-byte ids make the 22 asserted below. Without the packing, padding could shift the ids.
struct NetCmd_JoinTable {
    NetCmdHead head;
    uint32_t roomId;
    uint32_t tableId;
};
#pragma pack(pop)
static_assert(sizeof(NetCmd_JoinTable) == 22, "the join request is 22 bytes");

struct NetCmd_EnterRoomReply {
    static constexpr int kId = kEnterRoom;
    uint32_t roomId = 0;
    uint32_t tableId = 0;
    bool parse(PayloadReader& r) {
        roomId = r.u32();
        tableId = r.u32();
        return r.ok();
    }
};

struct NetCmd_JoinTableReply {
    static constexpr int kId = kJoinTable;
    uint32_t bulletsLeft = 0;
    uint32_t bulletLimit = 0;
    bool parse(PayloadReader& r) {
        bulletsLeft = r.u32();
        bulletLimit = r.u32();
        return r.ok();
    }
};

// 44010: the player's own info record; the room entry reads three of its fields.
struct NetCmd_RefreshMyInfo {
    static constexpr int kId = kRefreshMyInfo;
    int userType = 0;
    uint32_t gold = 0;
    uint32_t diamonds = 0;
    bool parse(PayloadReader& r) {
        // The offsets follow from the skips: the user type is at byte 129, gold at 129 + 1 + 4 =
        // 134 and diamonds at 138, so a record needs at least 142 bytes to be accepted.
        r.skip(129);
        userType = static_cast<int8_t>(r.u8());
        r.skip(4);
        gold = r.u32();
        diamonds = r.u32();
        return r.ok();
    }
};

struct NetCmd_TableSnapshot {
    static constexpr int kId = kTableSnapshot;
    struct Seat {
        int seat;
        uint32_t userId;
        int sexCode;
        int ownAvatar;
        uint32_t gold;
        int userType;
        uint32_t cannonLevel;
        int cannonType;
        int itemLevel;
        int level;
        int levelRatio;
        std::string nickName;
    };
    uint32_t roomId = 0;
    int mySeat = 0;
    uint16_t sceneId = 0;
    uint32_t elapsedMs = 0;
    uint32_t cannonLevel = 0;
    int cannonType = 0;
    uint16_t tableId = 0;
    int itemLevel = 0;
    int extra = 0;
    std::vector<Seat> seats;
    // The alive fish list that follows the seats (u16 count, u16 ids); checked by its reader.
    std::vector<uint8_t> alive;

    bool parse(PayloadReader& r) {
        roomId = r.u32();
        mySeat = static_cast<int8_t>(r.u8());
        sceneId = r.u16();
        elapsedMs = r.u32();
        cannonLevel = r.u32();
        cannonType = static_cast<int8_t>(r.u8());
        tableId = r.u16();
        itemLevel = r.u8();
        extra = r.u8();
        // A seat takes 57 bytes on the wire: 25 for the numbers, including the 3 skipped ones, and
        // 32 for the name. A field added to or dropped from the loop must change this number too.
        const size_t n = r.checkCount(static_cast<int8_t>(r.u8()), 57);
        for (size_t i = 0; i < n; ++i) {
            Seat s;
            s.seat = static_cast<int8_t>(r.u8());
            s.userId = r.u32();
            s.sexCode = static_cast<int8_t>(r.u8());
            s.ownAvatar = static_cast<int8_t>(r.u8());
            s.gold = r.u32();
            s.userType = static_cast<int8_t>(r.u8());
            s.cannonLevel = r.u32();
            s.cannonType = static_cast<int8_t>(r.u8());
            s.itemLevel = r.u8();
            r.skip(3);
            s.level = r.i16();
            s.levelRatio = r.i16();
            s.nickName = r.text(32);
            // Seats outside 1..4 are not ours to show: the whole snapshot is refused.
            if (s.seat < 1 || s.seat > 4) r.fail();
            seats.push_back(std::move(s));
        }
        if (mySeat < 1 || mySeat > 4) r.fail();
        // The loop does not stop at a refused seat; the failure is collected here, before the
        // remaining length is used to size the alive list.
        if (!r.ok()) return false;
        alive.resize(r.remaining());
        if (!alive.empty()) r.bytes(alive.data(), alive.size());
        return r.ok();
    }
};

// Sends a request that has no body, so the length given to fill and to the send is the head's
// alone. The head is zeroed first so that bytes fill leaves alone do not go out as stack contents.
void sendHeaderOnly(uint16_t id) {
    NetCmdHead head;
    std::memset(&head, 0, sizeof head);
    head.fill(id, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), NetCmdHead::kSize);
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&head), NetCmdHead::kSize, true);
}

// Null both for a key without a layer and for a layer that is no panel, which lets the two helpers
// below be called without knowing what is registered.
DRBasePanelDelegate* panelAt(int key) { return dynamic_cast<DRBasePanelDelegate*>(UICtr::shareUICtr()->getLayerByKey(key)); }

void activatePanel(int key) {
    if (DRBasePanelDelegate* p = panelAt(key)) p->activate();
}

void deactivatePanel(int key) {
    if (DRBasePanelDelegate* p = panelAt(key)) {
        if (p->isActivate()) p->deactivate();
    }
}

// Null means that this is a first entry with no fishing table yet; the reply handlers choose their
// path by it. A table that is registered may still be inactive, so callers test isActivate
// separately.
TableScreen* registeredTable() {
    return dynamic_cast<TableScreen*>(UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer));
}

// The refreshed gold, diamonds and user type of the current player, shown by the lobby.
void refreshMyInfo(const MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_RefreshMyInfo info;
    // The record is read in full before the first setter runs, so a short one leaves gold,
    // diamonds and user type as they were.
    if (!readMessage(param, info)) return;
    Player* me = Player::currentPlayer();
    me->setGameGold(static_cast<int>(info.gold));
    me->setDimondNum(static_cast<int>(info.diamonds));
    me->setUserType(info.userType);
    // The lobby is refreshed after the model has been set, and only if it exists; the model is
    // updated either way.
    if (auto* lobby = dynamic_cast<LobbyScreen*>(UICtr::shareUICtr()->getLayerByKey(UILK_ChooseRoomLayer))) {
        lobby->updateView();
        lobby->confirmRSByGolds();
    }
}

} // namespace

// True ends the handling of the message here, false leaves it open to other readers. A new case
// must return false if another screen needs the same reply.
bool UICtr::onRoomMessage(int id, MsgParam& param) {
    switch (id) {
    case kEnterRoom: onEnterRoomReply(param); return true;
    case kJoinTable: onJoinTableReply(param); return true;
    case kTableSnapshot: onTableSnapshotReply(param); return true;
    case kRefreshMyInfo: refreshMyInfo(param); return false;  // the profile and rankings read it too
    default: return false;
    }
}

void UICtr::onEnterRoomReply(MsgParam& param) {
    if (param.status != 0) {
        TipPanel::showTipPanel("系统繁忙，请重新选择房间！", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (param.payloadLen <= 0) return;
    NetCmd_EnterRoomReply reply;
    if (!readMessage(param, reply)) return;
    // Both ids must be stored before joinGameLayer runs: it takes no ids and reads them back
    // through the getters.
    setGameRoomId(static_cast<int>(reply.roomId));
    setGameTableId(static_cast<int>(reply.tableId));
    joinGameLayer(0);
}

// Takes one of two ways. At a table whose room type is not 1, value 0 goes back to the lobby and
// another value is sent to the server in a 46007 request. In the remaining cases, a missing table
// included, value is ignored and the stored room and table ids go out as a join request.
void UICtr::joinGameLayer(int value) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    TableScreen* table = registeredTable();
    if (table && table->currentRoomBelongToRoomType() != 1) {
        if (value == 0) {
            activatePanel(UILK_ChooseRoomLayer);
            table->leftGameLayer();
        } else {
            NetCmd_ByteRequest rec;
            std::memset(&rec, 0, sizeof rec);
            rec.head.fill(kMatchJoin, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), sizeof rec);
            // Only the low byte is sent, so value has to lie in 1..255 here; 256 would arrive as
            // 0.
            rec.value = static_cast<uint8_t>(value);
            hall->sendOnlineMsg(reinterpret_cast<const char*>(&rec), sizeof rec, true);
        }
        return;
    }
    NetCmd_JoinTable rec;
    std::memset(&rec, 0, sizeof rec);
    rec.head.fill(kJoinTable, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), sizeof rec);
    rec.roomId = static_cast<uint32_t>(getGameRoomId());
    rec.tableId = static_cast<uint32_t>(getGameTableId());
    hall->sendOnlineMsg(reinterpret_cast<const char*>(&rec), sizeof rec, true);
    sendHeaderOnly(NetCmd_BackpackList);
    // Opens the gate for the snapshot: onTableSnapshotReply drops one that comes while this flag
    // is down.
    roomJoinAsked_ = true;
}

// A refusal brings an existing table's player back to the lobby and shows a tip for the status. An
// acceptance leads to one request for the snapshot: by the loading screen on a first entry or when
// it is already active, otherwise straight through afterLoadGLS.
void UICtr::onJoinTableReply(MsgParam& param) {
    TableScreen* table = registeredTable();
    if (param.status != 0) {
        const uint32_t status = param.status;
        if (table) {
            if (table->isActivate()) table->deactivate();
            playBackgroundMusic("music_chooseRoom.mp3", true);
            activatePanel(UILK_ChooseRoomLayer);
        }
        // After a refusal no snapshot is awaited, so one that still arrives is dropped.
        roomJoinAsked_ = false;
        switch (status) {
        case 9113:
            TipPanel::showTipPanel(kGoldShortText, this, callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
            break;
        case 9114:
            TipPanel::showTipPanel(kBurstText, nullptr, nullptr, TipPanelType_OK);
            // The answer comes back as 44010 through onRoomMessage, where refreshMyInfo renews the
            // gold and the lobby's view.
            sendHeaderOnly(kRefreshMyInfo);
            break;
        case 9101: TipPanel::showTipPanel(kRoomFullText, nullptr, nullptr, TipPanelType_OK); break;
        case 9154: TipPanel::showTipPanel("您今日的弹药已消耗殆尽，请明日再来", nullptr, nullptr, TipPanelType_OK); break;
        case 9156:
            if (table) {
                TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK);
            } else {
                TipPanel::showTPNew(getMLWById(1051).c_str(), [](eng::Ref*) {}, TipPanelType_OK);
                setIsGoGameByBackpack(false);
            }
            break;
        default: TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK); break;
        }
        return;
    }
    // An accepted reply may have no body: the bullet counts then keep their old values and the
    // entry goes on.
    if (param.payloadLen > 0) {
        // A body too short for the two bullet counts is a broken reply: dropped.
        NetCmd_JoinTableReply reply;
        if (!readMessage(param, reply)) return;
        Player::currentPlayer()->setRemainBulletNum(static_cast<int>(reply.bulletsLeft));
        Player::currentPlayer()->setMaxBulletNum(static_cast<int>(reply.bulletLimit));
    }
    // Comes after the body has been read, so a dropped reply leaves the lobby standing.
    deactivatePanel(UILK_ChooseRoomLayer);
    if (!table) {
        // The loading screen loads the table's resources and then asks for the snapshot.
        auto* loading = dynamic_cast<LoadingToGameLayer*>(getLayerByKey(UILK_LoadingToGameLayer));
        if (!loading) {
            MyLog("UICtr: no loading screen, the table snapshot is asked for at once");
            afterLoadGLS();
            return;
        }
        loading->activate();
        loading->startLoadGameLayer();
        return;
    }
    if (isLayerActive(UILK_LoadingToGameLayer)) return;  // the loader asks for the snapshot itself
    afterLoadGLS();
    deactivatePanel(UILK_LoadingToGameLayer);
}

void UICtr::afterLoadGLS() {
    // Raised again before the request, so that the answer passes the check in onTableSnapshotReply
    // even if the flag was lowered since the join.
    roomJoinAsked_ = true;
    sendHeaderOnly(kTableSnapshot);
}

// Serves a first entry, where the table is built, filled and then activated, and a repeated one,
// where the standing table is emptied of cannons and filled again. A failed status lowers the flag
// and returns to the lobby on both ways.
void UICtr::onTableSnapshotReply(MsgParam& param) {
    TableScreen* table = registeredTable();
    if (param.status != 0) {
        const uint32_t status = param.status;
        roomJoinAsked_ = false;
        if (table) {
            if (table->isActivate()) table->deactivate();
            playBackgroundMusic("music_chooseRoom.mp3", true);
            activatePanel(UILK_ChooseRoomLayer);
        } else {
            // Undoes the step of onJoinTableReply on a first entry, which had closed the lobby and
            // put up the loading screen.
            activatePanel(UILK_ChooseRoomLayer);
            deactivatePanel(UILK_LoadingToGameLayer);
        }
        switch (status) {
        case 9113:
            TipPanel::showTipPanel(kGoldShortText, this, callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
            break;
        case 9114:
            TipPanel::showTipPanel(kBurstText, nullptr, nullptr, TipPanelType_OK);
            sendHeaderOnly(kRefreshMyInfo);
            break;
        case 9101: TipPanel::showTipPanel(table ? kRoomFullText : kJoinFailedText, nullptr, nullptr, TipPanelType_OK); break;
        default: TipPanel::showTipPanel(kJoinFailedText, nullptr, nullptr, TipPanelType_OK); break;
        }
        return;
    }
    if (param.payloadLen <= 0) return;
    if (!roomJoinAsked_) {
        MyLog("UICtr: table snapshot without a join request dropped");
        return;
    }
    NetCmd_TableSnapshot snap;
    if (!readMessage(param, snap)) return;
    // One join admits one snapshot, so a repeated one is dropped above. The flag falls only after
    // a successful read: an unreadable snapshot leaves it up and a later one can still be taken.
    roomJoinAsked_ = false;

    // Remembered now because table is filled in below and can no longer tell a first entry from a
    // repeated one.
    const bool existing = table != nullptr;
    if (!existing) {
        table = panelAt<TableScreen>(UILK_GameFishingLayer);
        if (!table) {
            MyLog("UICtr: the fishing table could not be built");
            return;
        }
    }
    table->setRoomId(static_cast<int>(snap.roomId));
    table->setServerPostion(snap.mySeat);
    table->setSceneID(snap.sceneId);
    table->setTableId(snap.tableId);
    // Only ids 1 to 4 and 13 double as a room type. With room id 7, for example, the table keeps
    // the type it had, and the environment below is chosen by that.
    if ((snap.roomId >= 1 && snap.roomId <= 4) || snap.roomId == 13) table->setRoomType(static_cast<int>(snap.roomId));
    // Cannons from the previous stay go before the seats are filled, otherwise a player who has
    // left could remain on show.
    if (existing) table->hideAllCannons();
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(table->getRoomType()));

    Player* me = Player::currentPlayer();
    // My seat uses the shared player model, while the other seats get new Player objects below.
    // The extra value is one for the whole table and goes to each seat alike.
    table->playerComeIn(me, snap.mySeat, static_cast<int>(snap.cannonLevel), static_cast<CANNOT_TYPE>(snap.cannonType),
                        snap.itemLevel, snap.extra);
    me->setUseCannonType(static_cast<CANNOT_TYPE>(snap.cannonType));
    for (const NetCmd_TableSnapshot::Seat& s : snap.seats) {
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
    // A new table is shown only after its seats are filled. A standing one needs no activation,
    // but its waiting spinner and my shot are ended.
    if (!existing) {
        table->activate();
    } else {
        if (LoadingCircleLayer* spinner = getLoadingCircleLayer()) spinner->deactivate();
        table->endMyShot();
    }
    if (table->getSceneID() != 0) {
        // The time in milliseconds to cover the screen width plus 512 at 350 a second. With a
        // width of 1238 it is 1750 * 1000 / 350 = 5000, so an elapsed time of 12000 gives 7000 and
        // one of 3000 gives -2000. The subtraction is done in double because an unsigned one would
        // wrap instead of going negative.
        const double lead = (getMyScreenSize().width + 512.0) * 1000.0 / 350.0;
        // The server's 32-bit count can pass what an int holds: such a scene has long run.
        const int elapsed = saturateToInt(static_cast<double>(snap.elapsedMs) - lead);
        table->addSceneFish(elapsed, snap.alive.data(), snap.alive.size());
    }
    deactivatePanel(UILK_LoadingToGameLayer);
}
