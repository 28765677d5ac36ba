// Random server messages through the forest-party table's dispatch: the snapshot 44201 and the round
// state 45152, each with a status and a payload of the input's own bytes in a buffer of exactly that
// size, delivered as the forest-party session would (the UI controller first, then the table and
// its bet board), between steps of play (a held bet cell, frames of the wheel run, the ear, the
// history box).
//
// Input: one byte of set-up (the room type, my seat), then steps, each a three-byte head (kind,
// status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"
#include "net/MsgParam.h"
#include "net/SLWHOnline.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7003;
constexpr float kFrame = 1 / 40.f;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {44201, 45152};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { HOLD = 0, FRAMES, LONG_RUN, EAR, HISTORY, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9113, 9114, 7};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Clock::advanceMillis(25);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
}

slwh::SLWHGameLayer* table() { return UICtr::shareUICtr()->find<slwh::SLWHGameLayer>(UILK_SLWHGameLayer); }

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    // The payload in a buffer of exactly its size: a read past it is a heap overflow.
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    UICtr* ctr = UICtr::shareUICtr();
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size),
                   SLWHOnline::getInstance()};
    if (ctr->onMessage(id, param)) return;
    for (int key : {UILK_SLWHGameLayer, UILK_SLWHXiaZhuPanel}) {
        auto* delegate = dynamic_cast<CDrenakServerDelg*>(ctr->getLayerByKey(key));
        if (!delegate) continue;
        eng::RefPtr<eng::Node> keep(ctr->getLayerByKey(key));
        if (delegate->onMessage(id, param)) return;
    }
}

void hold(slwh::SLWHGameLayer* t, uint8_t selector) {
    slwh::SLWHXiaZhuPanel* board = t ? t->getBoard() : nullptr;
    slwh::YaZhuMenuItem* cell = board ? board->cellAt(selector % 15) : nullptr;
    if (!cell) return;
    const eng::Vec2 at = board->getYfBoardMenu()->convertToWorldSpace(cell->getPosition());
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(1, at);
    step(selector % 40);
    events->injectTouchEnded(1, at);
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_forest_messages", kStartMillis);
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {
        if (slwh::SLWHGameLayer* t = table()) t->deactivate();
    });
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);

    // Every input sits at a new table, as every visit builds one.
    if (slwh::SLWHGameLayer* old = table()) {
        if (old->isActivate()) old->deactivate();
    }
    UICtr* ctr = UICtr::shareUICtr();
    ctr->openNewPanel<slwh::SLWHGameLayer>(UILK_SLWHGameLayer, [&](slwh::SLWHGameLayer* t) {
        t->setMyPos(1 + data[0] % 7);
        t->setRoomType(1 + (data[0] >> 3) % 5);
    });
    if (!table()) abort();

    size_t pos = 1;
    bool longRun = false;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kIdCount + PLAY_COUNT);
        slwh::SLWHGameLayer* t = table();
        if (kind < kIdCount) {
            const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
            deliver(kIds[kind], status, data + pos, len);
            pos += len;
        } else if (kind - kIdCount == HOLD) {
            hold(t, statusSel);
        } else if (kind - kIdCount == FRAMES) {
            step(statusSel % 120);
        } else if (kind - kIdCount == LONG_RUN && !longRun) {
            // Far enough for a spin and its shows (once an input, so that an input stays quick).
            longRun = true;
            step(400 + statusSel * 2);
        } else if (kind - kIdCount == EAR && t && t->getBoard()) {
            t->getBoard()->earTouched();
        } else if (t && t->getHistoryBox()) {
            const eng::Vec2 at = t->getHistoryBox()->getParent()->convertToWorldSpace(
                t->getHistoryBox()->getPosition());
            eng::Director::getInstance()->getEventDispatcher()->injectTap(2, at + eng::Vec2(0, 40));
        }
        step(1 + (kindSel >> 7) * 8);
    }
    step(3);

    // The table and its bet board are one delegate each; nothing connects.
    if (SLWHOnline::getInstance()->getDelegateCount() > 4) abort();
    if (SLWHOnline::getInstance()->isConnected()) abort();
    return 0;
}
