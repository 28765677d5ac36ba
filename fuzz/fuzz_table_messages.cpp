// Random server messages through the fishing table's and the UI controller's handlers: each input
// is cut into messages (an id from the ids the two handle, a status, a payload of the
// input's own bytes in a buffer of exactly that size), delivered as the hall session would, with a
// few frames stepped after each so that the actions and timers they start run too.
//
// The table and the controller stay from one input to the next, and the tips that pile up on the
// scene are taken off.
//
// Input: one byte of table set-up (the room type, and my seat when a table is built; its top four bits set: a table
// built afresh), then at most eight messages, each a three-byte head (id, status, source and payload size selectors)
// and its payload.
#include "fuzz/GameFuzzing.h"
#include "tests/support/PictureFixtures.h"

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/CannonUpgradeConfig.h"
#include "data/FishTypeConfig.h"
#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/TroopConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/SLWHOnline.h"
#include "shell/UICtr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxMessages = 8;
// Past this many nodes under the UI scene the tip panels and the like that piled up are taken off
// (the table and the controller's screens stay open).
constexpr size_t kUiChildrenCap = 64;

// The ids the table and the controller own (their dispatch tables), the handled ones first.
constexpr int kIds[] = {44004, 44005, 45001, 45002, 45003, 45004, 45006, 45007,        // table handlers
                        44063, 44002, 44046, 44010, 44100, 44085,                      // room entry, refreshes
                        45005, 44006, 45010, 45009, 44053, 45012, 44057, 45013,        // seat cannons, wealth, chat,
                        44015, 45014, 44073, 45015, 44097, 46007, 47007, 46010, 47002, // broadcasts, treasure
                        45008, 45011, 4402,                                            // session ends, avatar
                        44078, 45016, 44009, 44116};                                   // controller pushes
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];

// Statuses the handlers tell apart; the rest of the selector's range means success.
constexpr uint32_t kStatuses[] = {9167, 9168, 9169, 9113, 9114, 9101, 9154, 9156, 9115, 9166, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

constexpr int kRoomTypes[] = {1, 2, 13, 22, 31};

// Fish kinds for the spawn pushes: plain ones, a boss, a ticket fish, chain and crab attach kinds.
void addFishRows() {
    const int plain[] = {1, 5, 21, 23, 29, 41};
    for (int type : plain) fh_test::addFishKind(type, 2, 60, 40, 100, 60);
    const struct { int type, attach; } attached[] = {{5, 102}, {1, 100}, {23, 100}, {5, 108}, {41, 128}};
    for (const auto& a : attached) {
        FishTypeConfig* row = fh_test::adoptFishRow(a.type, 2, 60, 40);
        row->attachFishType = static_cast<short>(a.attach);
    }
}

// Scene 1 with one troop of three fish (ids 1..3), so that a scene change and the snapshot's
// alive list place fish.
void addSceneRows() {
    auto* scene = new SceneConfig();
    scene->sceneId = 1;
    scene->duration = 60000;
    SceneList::SharedSceneList()->adopt(scene);
    auto* troop = new SceneTroopConfig();
    troop->sceneId = 1;
    troop->troopId = 1;
    troop->startTime = 0;
    troop->swimLineId = 1;
    SceneTroopList::SharedSceneTroopList()->adopt(troop);
    for (int i = 1; i <= 3; ++i) {
        auto* row = new TroopConfig();
        row->troopId = 1;
        row->fishId = i;
        row->fishType = i == 2 ? 5 : 1;
        row->p_x = static_cast<short>(i * 100);
        TroopList::SharedTroopList()->adopt(row);
    }
}

// The freeze bomb's time, a skill item and an item pack, so that the item replies and the other
// seats' item pushes run their whole way.
void addItemRows() {
    auto* freeze = new GlobalParamConfig();
    freeze->paramName = "dingpingzhadanTime";
    freeze->paramValue = 500;
    GlobalParamList::SharedGlobalParamList()->adopt(freeze);
    auto* scatter = new ItemConfig();
    scatter->ItemID = 501;
    scatter->CharmValue = 20;
    ItemList::SharedItemList()->adopt(scatter);
    auto* pack = new ItemConfig();
    pack->ItemID = 901;
    pack->AppendageItems = {201, 2, 203, 1};
    ItemList::SharedItemList()->adopt(pack);
}

// The switch that shows the seats' typed chat lines, the treasure chests' lottery rows and the rule
// row of a match room, so that the chat, treasure and room environment paths run their whole way.
void addTalkAndTreasureRows() {
    SCList::getConfigByName("isShowPlayerInfo")->scValue = "1";
    for (int tier = 1; tier <= 5; ++tier) {
        auto* row = new LotteryConfig();
        row->LotteryID = tier;
        row->NeedItemNums = {tier * 10, tier * 1000};
        LotteryList::getInstance()->adopt(row);
    }
    auto* room = new NewRoomConfig();
    room->RoomId = 22;
    room->OnlineId = 1;
    room->ShootType = 1;
    room->AllowItem = {202, 203, 204};
    room->Name = "match";
    NewRoomList::getInstance()->adopt(room);
}

// The hurricane's satellites for the item levels 1 to 9 (10 has none), so that another seat's
// energy releases (45001 kinds 102 to 104) run their whole way.
void addCannonRows() {
    for (int level = 1; level <= 9; ++level) {
        auto* row = new CannonUpgradeConfig();
        row->ItemID = 800 + level;
        row->EffectType = 3;
        CannonUpgradeList::getInstance()->adopt(row);
    }
}

void setUpOnce() {
    // The table's close flushes the key-value store: into a scratch folder, not the real one.
    fuzzing::startGame("fuzz_table_messages", kStartMillis);
    addFishRows();
    addSceneRows();
    addItemRows();
    addTalkAndTreasureRows();
    addCannonRows();
}

GameFishingLayer* openTable() {
    return dynamic_cast<GameFishingLayer*>(UICtr::shareUICtr()->getLayerByKey(GameFishingLayer::kLayerKey));
}

void closeTable() {
    if (GameFishingLayer* t = openTable()) {
        if (t->isActivate()) {
            t->deactivate();
        } else {
            t->removeFromParent();
            UICtr::shareUICtr()->deleteLayerFromMapByKey(GameFishingLayer::kLayerKey);
        }
    }
}

// A fresh table under key 5, open, with me seated.
void buildTable(uint8_t setup) {
    const int seat = 1 + (setup & 3);
    const int roomType = kRoomTypes[(setup >> 2) % (sizeof kRoomTypes / sizeof kRoomTypes[0])];
    GameFishingLayer* table = GameFishingLayer::create();
    if (!table) abort();
    UICtr* ctr = UICtr::shareUICtr();
    ctr->getUIScene()->addChild(table);
    ctr->insertLayerToMap(GameFishingLayer::kLayerKey, table);
    table->setRoomType(roomType);
    table->setServerPostion(seat);
    table->activate();
    table->setRoomEnvironmentByRoomType(static_cast<RoomType>(roomType));
    table->playerComeIn(Player::currentPlayer(), seat, 10, CANNON_NORMAL, 1, 0);
    // A neighbour across the table with an energy cannon (a cannon push may change its kind).
    static Player* neighbour = [] {
        Player* p = Player::create();
        p->retain();
        p->setUserId(kMe + 1);
        return p;
    }();
    table->playerComeIn(neighbour, 1 + (seat + 1) % 4, 10, CANNON_LASER, 1 + (setup >> 4) % 10, 0);
}

void resetMe() {
    Player* me = Player::currentPlayer();
    me->clearBackpack();
    me->setUserId(kMe);
    me->setGameGold(100000);
    me->setLevel(3);
    me->setLevelRatio(0);
    me->getCannonTypeList().assign({CANNON_NORMAL});
}

void step(int frames) { fuzzing::stepFrames(frames); }

void deliver(int id, uint32_t status, int source, const uint8_t* bytes, size_t size) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    // Source 2: a connection of none of the sessions, as the title screen's avatar connection.
    static CDrenakServer avatar(false);
    CDrenakServer* server = source == 3   ? static_cast<CDrenakServer*>(SLWHOnline::getInstance())
                            : source == 2 ? &avatar
                                          : hall;
    fuzzing::deliverCopy(id, kMe, status, bytes, size, server, [server, hall](int msgId, MsgParam& param) {
        // As the hall session's delegate walk: the open table first, then the controller.
        GameFishingLayer* table = openTable();
        if (server == hall && table && table->isActivate()) {
            eng::RefPtr<GameFishingLayer> keep(table);
            if (table->onMessage(msgId, param)) return;
        }
        UICtr::shareUICtr()->onMessage(msgId, param);
    });
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        setUpOnce();
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginKeptInput(kStartMillis, kUiChildrenCap);
    resetMe();
    // The table is built once and kept while it stays open (building one is slow); a message that
    // closed or replaced it leaves a new one for the next input, and so does a set-up that asks
    // for one afresh.
    if (fuzzing::freshAsked(data[0])) closeTable();
    GameFishingLayer* table = openTable();
    if (!table || !table->isActivate()) {
        closeTable();
        buildTable(data[0]);
        table = openTable();
    } else {
        // The fish of earlier inputs swim on: only the table's own cap bounds them.
        table->setRoomType(kRoomTypes[(data[0] >> 2) % (sizeof kRoomTypes / sizeof kRoomTypes[0])]);
    }

    fuzzing::cutMessages(data, size, 1, kMaxMessages, [](const fuzzing::CutMessage& m) {
        const int id = kIds[m.idSelector % kIdCount];
        // Mostly success; a status otherwise.
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        const int source = (m.statusSelector >> 4) & 3;
        deliver(id, status, source, m.payload, m.size);
        step(1 + (m.idSelector >> 7));
    });
    step(3);

    // Nothing may pile up without bound: the table holds at most its cap of fish, and the hall
    // session keeps its delegates (the controller is none here, the table at most one).
    if (GameFishingLayer* t = openTable(); t && t->getFishVector().size() > GameFishingLayer::kMaxFish) abort();
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 4) abort();
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
