// Random server messages through the match screens as the hall session delivers them: the
// matchmaking room, the match hall (with a join and a matchmaking entry waiting), the match detail
// (its detail, entry and join replies, opened from a row or from the table), the ranked result and
// the fishing table in a match room, each in turn until one consumes the message. Each input is
// cut into a few messages (an id from the ids they handle, a status, a payload of the input's own
// bytes in a buffer of exactly that size), with frames stepped after each so that the hand-over, the
// start show, the countdowns and the result panel run too.
//
// Input: one byte of set-up (whether the table's resources count as loaded, the room's match, the
// detail's hall mode and whether it shows the table's end),
// then messages, each a three-byte head (id, status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/Player.h"
#include "fishing/table/GameFishingLayer.h"
#include "match/NBisaiPanel.h"
#include "match/QMPWSaiShiOverPanel.h"
#include "match/QMSaiShiDetailPanel.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxMessages = 8;
constexpr size_t kUiChildrenCap = 48;

constexpr int kIds[] = {46004, 47008, 46006, 46007, 46008, 47004, 47005, 47006,
                        47007, 47002, 46010, 45003, 45013, 45004, 46005};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
constexpr uint32_t kStatuses[] = {9105, 9113, 9124, 9156, 9158, 9159, 9175, 9177, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

template <class T>
T* openAt(int key) {
    UICtr* ctr = UICtr::shareUICtr();
    T* screen = ctr->panelAt<T>(key);
    if (!screen) abort();
    if (!screen->isActivate()) ctr->openPanel(key);
    return screen;
}

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status);
    UICtr* ctr = UICtr::shareUICtr();
    for (int key : {UILK_QMSaiShiMatchPlayerPanel, UILK_NBisaiPanel, UILK_QMSaiShiDetailPanel, UILK_QMPWSaiShiOverPanel,
                    UILK_GameFishingLayer}) {
        auto* screen = ctr->find<CDrenakServerDelg>(key);
        if (screen && screen->onMessage(id, param)) return;
    }
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_match_messages", kStartMillis);
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {});
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setIsLoadGLRes(data[0] & 1);

    auto* hall = openAt<NBisaiPanel>(UILK_NBisaiPanel);
    auto* room = openAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
    room->refreshUI((data[0] & 2) ? 61 : 62, UILK_NBisaiPanel);
    auto* detail = openAt<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel);
    if (data[0] & 8) {
        BS_New_State_2 live;
        live.phase = 2;
        live.players.resize(2);
        detail->showMatchResult(62, 3, live);
    } else {
        detail->refreshUI((data[0] & 4) ? 62 : 21, 3, nullptr, (data[0] & 4) ? 2 : 1, false, nullptr);
    }

    fuzzing::cutMessages(data, size, 1, kMaxMessages, [&](const fuzzing::CutMessage& m) {
        const int id = kIds[m.idSelector % kIdCount];
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        deliver(id, status, m.payload, m.size);
        // The rows a list brought may join or enter matching.
        if (auto* open = ctr->find<NBisaiPanel>(UILK_NBisaiPanel)) {
            if (open == hall && (m.idSelector & 0x40)) {
                hall->joinRow(21);
                hall->joinRow(61);
            }
        }
        fuzzing::stepFrames(1 + (m.idSelector >> 6) * 20);
    });
    fuzzing::stepFrames(3);
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 8) abort();
    return 0;
}
