// Random server messages through the open account screens as the connections deliver them: the
// own profile, the password change, the registration and the real-name form are open, and each
// message goes to the hall session's delegates (or the login connection's) in their order. Each
// input is cut into a few messages (an id from those the screens handle, a status, a source, a
// payload of the input's own bytes in a buffer of exactly that size), with frames stepped after
// each so that the closing animations, spinners and tips they start run too. The screens stay open
// from one input to the next: only one that a message closed opens again, and the tips and boxes
// that pile up on the scene are taken off.
//
// Input: one byte of set-up (which screen opens afresh, when its top four bits are set), then
// messages, each a three-byte head (id, status and source, payload size selectors) and its payload.
#include "data/Player.h"
#include "fuzz/GameFuzzing.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxMessages = 8;
constexpr size_t kUiChildrenCap = 48;

// The ids the account screens handle.
constexpr int kIds[] = {44010, 44011, 44050, 44012, 44013, 44096, 202};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
// Statuses the handlers tell apart; the rest of the selector's range means success.
constexpr uint32_t kStatuses[] = {9008, 9003, 9009, 5003, 9151, 9152, 9153, 5001, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
constexpr int kScreens[] = {UILK_MyInfoLayer, UILK_ChangePwdPanel, UILK_AddRegisterPanel, UILK_RealNameAuthentication};

// Every account screen open under the controller's scene.
void openScreens() {
    UICtr* ctr = UICtr::shareUICtr();
    for (int key : kScreens) {
        if (!ctr->isLayerActive(key)) ctr->openPanel(key);
    }
}

void deliver(int id, uint32_t status, bool fromHall, const uint8_t* bytes, size_t size) {
    CDrenakServer* server = fromHall ? static_cast<CDrenakServer*>(COnlineServer::sharedOnlineServer())
                                     : static_cast<CDrenakServer*>(CLoginServer::sharedLoginServer());
    fuzzing::deliverCopy(id, kMe, status, bytes, size, server,
                         [server](int msgId, MsgParam& param) { server->enumDelegate(msgId, param); });
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_account_messages", kStartMillis);
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginKeptInput(kStartMillis, kUiChildrenCap);
    Player::currentPlayer()->setUserId(kMe);
    if (fuzzing::freshAsked(data[0])) fuzzing::closePanel(kScreens[data[0] % 4]);
    openScreens();

    fuzzing::cutMessages(data, size, 1, kMaxMessages, [](const fuzzing::CutMessage& m) {
        const int id = kIds[m.idSelector % kIdCount];
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        deliver(id, status, (m.statusSelector & 0x30) != 0x30, m.payload, m.size);
        fuzzing::stepFrames(1 + (m.idSelector >> 6) * 10);
    });
    fuzzing::stepFrames(3);

    // The screens never pile up on the connections.
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 8) abort();
    return 0;
}
