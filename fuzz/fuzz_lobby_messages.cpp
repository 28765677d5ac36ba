// Random server messages through the open lobby as the hall session delivers them: the UI
// controller first (its pushes and player-model replies), then the lobby when the controller leaves
// the message, then the open table list of a room. Each input is cut into a few messages (an id from the ids the two
// handle, a status, a source, a payload of the input's own bytes in a buffer of exactly that size), with frames stepped
// after each so that the countdowns, shakes and panels they start run too.
//
// The lobby and the table list stay open from one input to the next: only what a message closed
// opens again, and the boxes and tips that pile up on the scene are taken off.
//
// Input: one byte of set-up (the player's VIP level and the review flag; its top four bits set:
// the lobby opens again and the table list is made afresh), then messages, each a three-byte head
// (id, status and source, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/ChooseTableLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/SLWHOnline.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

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
// Past this many nodes under the UI scene the message boxes and tips that piled up are taken off
// (the lobby, the table list and the panels stay open).
constexpr size_t kUiChildrenCap = 48;
// The hall session's delegates that may listen at once; more means one piles up.
constexpr size_t kMaxHallDelegates = 8;

// The ids the lobby and the controller's hall pushes own, the lobby's first.
constexpr int kIds[] = {45010, 42000, 44015, 44072, 44068, 44066, 44065, 44053, 44105, 44107, 44112,
                        44071, 44100, 44085, 44078, 45016, 44009, 44116, 44001, 44003, 44109};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];

// Statuses the handlers tell apart; the rest of the selector's range means success.
constexpr uint32_t kStatuses[] = {9115, 5101, 9132, 9166, 5001, 100100, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

// The lobby open in the controller's scene.
ChooseRoomLayer* openLobby() {
    UICtr* ctr = UICtr::shareUICtr();
    auto* lobby = ctr->panelAt<ChooseRoomLayer>(UILK_ChooseRoomLayer);
    if (!lobby) abort();
    if (!lobby->isActivate()) lobby->activate();
    return lobby;
}

// The table list of rooms 1 to 4, open in the controller's scene (made again with the controller).
ChooseTableLayer* openTableList() {
    eng::Scene* ui = UICtr::shareUICtr()->getUIScene();
    auto* list = dynamic_cast<ChooseTableLayer*>(ui->getChildByName("tableList"));
    if (!list) {
        list = ChooseTableLayer::create();
        if (!list) abort();
        list->setName("tableList");
        list->setNewBeeRoomId(1);
        list->setBeginnerRoomId(2);
        list->setMiddleRoomId(3);
        list->setExportRoomId(4);
        ui->addChild(list);
    }
    if (!list->isActivate()) list->activate();
    return list;
}

void deliver(ChooseRoomLayer* lobby, int id, uint32_t status, bool fromHall, const uint8_t* bytes, size_t size) {
    CDrenakServer* server = fromHall ? static_cast<CDrenakServer*>(COnlineServer::sharedOnlineServer())
                                     : static_cast<CDrenakServer*>(SLWHOnline::getInstance());
    fuzzing::deliverCopy(id, kMe, status, bytes, size, server, [lobby](int msgId, MsgParam& param) {
        if (UICtr::shareUICtr()->onMessage(msgId, param)) return;
        if (lobby->isActivate() && lobby->onMessage(msgId, param)) return;
        openTableList()->onMessage(msgId, param);
    });
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        // The lobby's analytics markers flush the key-value store: into the scratch folder.
        fuzzing::startGame("fuzz_lobby_messages", kStartMillis);
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginKeptInput(kStartMillis, kUiChildrenCap,
                            [](eng::Node* node) { return node->getName() == "tableList"; });
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);
    me->setUserType(data[0] % 14);
    me->setIsHaoPing(data[0] >> 7);
    UICtr::shareUICtr()->setIsLeaveFishGameRoom((data[0] & 0x40) != 0);
    if (fuzzing::freshAsked(data[0])) {
        fuzzing::closePanel(UILK_ChooseRoomLayer);
        if (eng::Node* list = UICtr::shareUICtr()->getUIScene()->getChildByName("tableList")) list->removeFromParent();
    }
    ChooseRoomLayer* lobby = openLobby();

    fuzzing::cutMessages(data, size, 1, kMaxMessages, [lobby](const fuzzing::CutMessage& m) {
        const int id = kIds[m.idSelector % kIdCount];
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        const bool fromHall = (m.statusSelector & 0x30) != 0x30;
        deliver(lobby, id, status, fromHall, m.payload, m.size);
        fuzzing::stepFrames(1 + (m.idSelector >> 6) * 20);
    });
    fuzzing::stepFrames(3);

    // Nothing may pile up without bound: the broadcast queue keeps at most its 50 texts and a few
    // tips, and the hall session its few delegates (itself, the lobby, the table list, and the
    // panels the lobby's messages open, each once: the shop, the sign-in calendar, ...).
    if (lobby->ticker().getMsgTipList().size() > LobbyTicker::kMaxQueued + 3) abort();
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > kMaxHallDelegates) abort();
    return 0;
}
