// Random server messages through the birds-and-beasts table and the betting ranking: the table's
// dispatch (room entry 44301, state push 45302, the shared seat, bet, balance, review and chat
// messages) as the game session hands them over, and the ranking replies (44502, 44503, 44506) as
// the hall hands them to the open ranking. Each input is cut into a few steps, each a message of
// one of these ids (a status, a payload of the input's own bytes in a buffer of exactly that size)
// or a run of frames, so that the light runs and shows play out.
//
// Input: one byte of set-up (seat, room type, whether the ranking is open), then steps, each a
// three-byte head (kind, status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/FQZSPanels.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/MsgParam.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7004;
constexpr float kFrame = 1 / 40.f;
constexpr size_t kMaxSteps = 10;
constexpr size_t kUiChildrenCap = 64;

constexpr int kTableIds[] = {44301, 45302, 44303, 44302, 45300, 45301, 45303, 45304, 45010, 44071, 44204, 45155};
constexpr int kRankIds[] = {44502, 44503, 44506};
constexpr size_t kTableCount = sizeof kTableIds / sizeof kTableIds[0];
constexpr size_t kRankCount = sizeof kRankIds / sizeof kRankIds[0];
constexpr uint32_t kStatuses[] = {9105, 9113, 9114, 9155, 9132, 7};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void addRows() {
    for (int type = 1; type <= 4; ++type) {
        auto* row = new FQZSRoomCfg();
        row->RoomId = type;
        row->RoomType = type;
        row->RoomBtmLim = 1000 * type;
        row->RoomTopLim = type == 4 ? -1 : 100000 * type;
        row->UpperBets = 1000 * type;
        FQZSRoomList::getInstance()->adopt(row);
    }
}

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Clock::advanceMillis(25);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
}

fqzs::FQZSGameLayer* table() { return UICtr::shareUICtr()->find<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer); }

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size, CDrenakServer* from, int key) {
    // The payload in a buffer of exactly its size: a read past it is a heap overflow.
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size), from};
    UICtr* ctr = UICtr::shareUICtr();
    auto* delegate = dynamic_cast<CDrenakServerDelg*>(ctr->getLayerByKey(key));
    if (!delegate) return;
    eng::RefPtr<eng::Node> keep(ctr->getLayerByKey(key));
    delegate->onMessage(id, param);
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_birds_messages", kStartMillis);
        addRows();
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {
        if (fqzs::FQZSGameLayer* t = table()) t->deactivate();
    });
    UICtr* ctr = UICtr::shareUICtr();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);

    if (fqzs::FQZSGameLayer* old = table()) old->deactivate();
    auto* t = ctr->panelAt<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer);
    if (!t) abort();
    t->setMyPos(1 + data[0] % 6);
    t->setRoomType(1 + (data[0] >> 3) % 4);
    t->activate();
    if (data[0] & 0x80) ctr->openPanel(UILK_FQZSRankPanel);

    size_t pos = 1;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kTableCount + kRankCount + 1);
        const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
        if (kind < kTableCount) {
            deliver(kTableIds[kind], status, data + pos, len, FQZSOnline::getInstance(), UILK_FQZSGameLayer);
            pos += len;
        } else if (kind < kTableCount + kRankCount) {
            deliver(kRankIds[kind - kTableCount], status, data + pos, len, COnlineServer::sharedOnlineServer(),
                    UILK_FQZSRankPanel);
            pos += len;
        } else {
            step(statusSel * 4);
        }
        step(1 + (kindSel >> 7) * 8);
    }
    step(3);
    if (FQZSOnline::getInstance()->isConnected()) abort();
    return 0;
}
