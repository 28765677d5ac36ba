// Room entry: the room entry reply (44063) leads to the join request (44002); its reply opens the
// loading screen, which loads the table's sounds step by step and then asks for the table
// snapshot (44046). The snapshot builds the fishing table (layer key 5) with my seat, the other
// players and the scene's fish already swimming.
#include "shell/UICtr.h"

#include "data/Player.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoginRecords.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"

#include <cstring>

namespace {

constexpr uint16_t kEnterRoom = 44063;
constexpr uint16_t kJoinTable = 44002;
constexpr uint16_t kTableSnapshot = 44046;
constexpr uint16_t kRefreshMyInfo = 44010;
constexpr uint16_t kMatchJoin = 46007;
constexpr int kLoadFirstStep = 15;
constexpr int kLoadLastStep = 81;

const char* const kJoinFailedText = "加入房间失败，请重新选择。";
const char* const kGoldShortText = "金币不足，请补充金币！";
const char* const kBurstText = "爆机，请去更高级的房间游戏！";
const char* const kRoomFullText = "对不起，这个房间满了，请换个其它的房间。";

#pragma pack(push, 1)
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
        if (!r.ok()) return false;
        alive.resize(r.remaining());
        if (!alive.empty()) r.bytes(alive.data(), alive.size());
        return r.ok();
    }
};

void sendHeaderOnly(uint16_t id) {
    NetCmdHead head;
    std::memset(&head, 0, sizeof head);
    head.fill(id, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), NetCmdHead::kSize);
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&head), NetCmdHead::kSize, true);
}

DRBasePanelDelegate* panelAt(int key) { return dynamic_cast<DRBasePanelDelegate*>(UICtr::shareUICtr()->getLayerByKey(key)); }

void activatePanel(int key) {
    if (DRBasePanelDelegate* p = panelAt(key)) p->activate();
}

void deactivatePanel(int key) {
    if (DRBasePanelDelegate* p = panelAt(key)) {
        if (p->isActivate()) p->deactivate();
    }
}

GameFishingLayer* registeredTable() {
    return dynamic_cast<GameFishingLayer*>(UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer));
}

// The sounds preloaded by join step; steps without an entry (20, 78 to 81) load nothing.
void preloadStep(int step) {
    static const char* const from15[] = {"fish18.ogg", "fish19.ogg", "fish20.ogg", "FlyCoin0.ogg", "hit_bow_2.ogg"};
    static const char* const from21[] = {"coinBomb.ogg", "net_1.ogg", "warningBoss.ogg", "ssdw_xuneng.ogg",
                                         "effect_face_1.ogg", "dongdongdong.ogg"};
    static const char* const from27[] = {"fish6.ogg", "fish1.ogg", "fish7.ogg", "fish8.ogg", "fish9.ogg",
                                         "fish10.ogg", "fish11.ogg", "fish12.ogg", "fish13.ogg", "fish14.ogg",
                                         "fish15.ogg", "fish16.ogg", "fish17.ogg"};
    static const char* const from40[] = {"shoot_sakura_1.ogg", "shoot_sakura_2.ogg", "shoot_bow_1.ogg",
                                         "hit_sakura_1.ogg", "hit_sakura_2.ogg", "shoot_ice_1.ogg",
                                         "shoot_rail_1.ogg", "shoot_rail_2.ogg", "shoot_fire_1.ogg",
                                         "shoot_fire_2.ogg"};
    static const char* const music50[] = {"bg_03.ogg", "music_catchCrabs.ogg", "hdsBgm.ogg"};
    static const char* const from67[] = {"coins_jump_1.ogg", "coins_jump_2.ogg", "coins_spring.ogg",
                                         "line_connect.ogg", "score_clear_1.ogg", "score_clear_2.ogg",
                                         "score_count_01.ogg", "score_count_02.ogg", "score_count_03.ogg",
                                         "score_count_04.ogg"};
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (step >= 15 && step <= 19) audio->preloadEffect(from15[step - 15]);
    else if (step >= 21 && step <= 26) audio->preloadEffect(from21[step - 21]);
    else if (step >= 27 && step <= 39) audio->preloadEffect(from27[step - 27]);
    else if (step >= 40 && step <= 49) audio->preloadEffect(from40[step - 40]);
    else if (step >= 50 && step <= 52) audio->preloadBackgroundMusic(music50[step - 50]);
    else if (step >= 67 && step <= 76) audio->preloadEffect(from67[step - 67]);
    else if (step == 77) {
        audio->preloadEffect("score_increase_1.ogg");
        audio->preloadEffect("score_increase_2.ogg");
    }
}

} // namespace

bool UICtr::onRoomMessage(int id, MsgParam& param) {
    switch (id) {
    case kEnterRoom: onEnterRoomReply(param); return true;
    case kJoinTable: onJoinTableReply(param); return true;
    case kTableSnapshot: onTableSnapshotReply(param); return true;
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
    setGameRoomId(static_cast<int>(reply.roomId));
    setGameTableId(static_cast<int>(reply.tableId));
    joinGameLayer(0);
}

void UICtr::joinGameLayer(int value) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    GameFishingLayer* table = registeredTable();
    if (table && table->currentRoomBelongToRoomType() != 1) {
        if (value == 0) {
            activatePanel(UILK_ChooseRoomLayer);
            table->leftGameLayer();
        } else {
            NetCmd_ByteRequest rec;
            std::memset(&rec, 0, sizeof rec);
            rec.head.fill(kMatchJoin, static_cast<uint32_t>(Player::currentPlayer()->getUserId()), sizeof rec);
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
    roomJoinAsked_ = true;
}

void UICtr::onJoinTableReply(MsgParam& param) {
    GameFishingLayer* table = registeredTable();
    if (param.status != 0) {
        const uint32_t status = param.status;
        if (table) {
            if (table->isActivate()) table->deactivate();
            playBackgroundMusic("music_chooseRoom.mp3", true);
            activatePanel(UILK_ChooseRoomLayer);
        }
        roomJoinAsked_ = false;
        switch (status) {
        case 9113:
            TipPanel::showTipPanel(kGoldShortText, this, callfuncO_selector(&UICtr::tipGoldNoEnough), TipPanelType_OKAtOnce);
            break;
        case 9114:
            TipPanel::showTipPanel(kBurstText, nullptr, nullptr, TipPanelType_OK);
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
    NetCmd_JoinTableReply reply;
    if (param.payloadLen > 0 && readMessage(param, reply)) {
        Player::currentPlayer()->setRemainBulletNum(static_cast<int>(reply.bulletsLeft));
        Player::currentPlayer()->setMaxBulletNum(static_cast<int>(reply.bulletLimit));
    }
    deactivatePanel(UILK_ChooseRoomLayer);
    if (!table) {
        activatePanel(UILK_LoadingToGameLayer);
        startRoomLoading();
        return;
    }
    if (isLayerActive(UILK_LoadingToGameLayer)) return;  // the loader asks for the snapshot itself
    afterLoadGLS();
    deactivatePanel(UILK_LoadingToGameLayer);
}

void UICtr::startRoomLoading() {
    stopBackgroundMusic();
    roomLoadStep_ = kLoadFirstStep;
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    s->unschedule("roomLoad", this);
    s->schedule([this](float dt) { roomLoadTick(dt); }, this, 0.05f, false, "roomLoad");
}

void UICtr::roomLoadTick(float) {
    const int step = roomLoadStep_++;
    preloadStep(step);
    if (step == 52) roomLoadStep_ = 67;  // steps 53 to 66 hold nothing
    if (roomLoadStep_ > kLoadLastStep) {
        eng::Director::getInstance()->getScheduler()->unschedule("roomLoad", this);
        afterLoadGLS();
    }
}

void UICtr::afterLoadGLS() {
    roomJoinAsked_ = true;
    sendHeaderOnly(kTableSnapshot);
}

void UICtr::onTableSnapshotReply(MsgParam& param) {
    GameFishingLayer* table = registeredTable();
    if (param.status != 0) {
        const uint32_t status = param.status;
        roomJoinAsked_ = false;
        if (table) {
            if (table->isActivate()) table->deactivate();
            playBackgroundMusic("music_chooseRoom.mp3", true);
            activatePanel(UILK_ChooseRoomLayer);
        } else {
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
    roomJoinAsked_ = false;

    const bool existing = table != nullptr;
    if (!existing) {
        table = GameFishingLayer::create();
        if (!table) {
            MyLog("UICtr: the fishing table could not be built");
            return;
        }
        insertLayerToMap(UILK_GameFishingLayer, table);
        getUIScene()->addChild(table);
    }
    table->setRoomId(static_cast<int>(snap.roomId));
    table->setServerPostion(snap.mySeat);
    table->setSceneID(snap.sceneId);
    table->setTableId(snap.tableId);
    if ((snap.roomId >= 1 && snap.roomId <= 4) || snap.roomId == 13) table->setRoomType(static_cast<int>(snap.roomId));
    if (existing) table->hideAllCannons();

    Player* me = Player::currentPlayer();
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
    if (!existing) {
        table->activate();
    } else {
        if (LoadingCircleLayer* spinner = getLoadingCircleLayer()) spinner->deactivate();
        if (CannonSprite* mine = table->getCannonByPos(table->getMyPostion())) mine->endShot();
    }
    if (table->getSceneID() != 0) {
        const double lead = (getMyScreenSize().width + 512.0) * 1000.0 / 350.0;
        const int elapsed = static_cast<int>(static_cast<double>(snap.elapsedMs) - lead);
        table->addSceneFish(elapsed, snap.alive.data(), snap.alive.size());
    }
    deactivatePanel(UILK_LoadingToGameLayer);
}
