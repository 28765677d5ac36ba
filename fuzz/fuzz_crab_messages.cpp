// Random server messages through the crab game's handlers: the crab screen (the report's reply
// 44102 and the money push 45010) and the bounty panel (the catches 44117). Each input is cut into a
// few steps, each a message of one of these ids (a status, a payload of the input's own bytes in a
// buffer of exactly that size) delivered as the hall session would (the UI controller first, then
// the crab screen, then the bounty panel), or a step of play (a throw of the chain, a pull, frames).
//
// Input: one byte of set-up (the room, whether a crab waits on the hook, whether the bounty panel
// is open), then steps, each a three-byte head (kind, status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "crab/CatchCrabLayer.h"
#include "crab/CrabXuanShangPanel.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/services/UserDefault.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/ScreenInterfaces.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7002;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;
// A wave brings eleven crabs; past this many the crab screen opens afresh.
constexpr size_t kCrabsCap = 40;

constexpr int kIds[] = {44102, 44117, 45010};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { THROW = 0, PULL, FRAMES, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9124, 7, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
constexpr int kRooms[] = {1, 2, 3, 4, 13, 7};

void addRows() {
    auto item = [](int id, int type, int charm, const char* res) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        row->CharmValue = charm;
        row->ResName = res;
        ItemList::SharedItemList()->adopt(row);
    };
    item(103, 0, 0, "i103.png");
    for (int base = 501; base <= 517; ++base) {
        for (int v = 0; v < 4; ++v) item(base + 18 * v, 15, base - 500, v == 3 ? "41" : "41,122");
    }
    for (int id = 801; id <= 810; ++id) item(id, 16, 20 + id % 3 * 30, "rope.png");
    auto* fish = new FishTypeConfig();
    fish->fishType = 41;
    fish->attachFishType = 122;
    // A body of as many pictures as its ring: a body of one picture starts its loop again every
    // 20 ms, some eighty times per crab over the second and a half an input plays.
    fish->fishFrameNum = 14;
    FishList::SharedFishList()->adopt(fish);
}

void step(int frames) { fuzzing::stepFrames(frames); }

CatchCrabLayer* crab() { return UICtr::shareUICtr()->find<CatchCrabLayer>(UILK_CatchCrabLayer); }

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status);
    fuzzing::deliverToKeys(id, param, {UILK_CatchCrabLayer, UILK_CrabXuanShangPanel});
}

// A crab standing where the chain meets it, then the chain thrown until it is hooked. While the
// chain is out the throw is only tried: a crab stood still for a chain that cannot go would stay
// on the screen for good.
void hookOne(CatchCrabLayer* layer) {
    if (layer->getIsSuoLianFaShe() || layer->getHookedCrab()) {
        layer->shotTouched(nullptr);
        return;
    }
    const int room = layer->getRoomType();
    layer->setRoomType(1);
    CrabItem* c = layer->addCrab(1, 0);
    layer->setRoomType(room);
    if (!c) return;
    c->stopAllActions();
    c->setPosition(layer->getLauncher()->getPositionX(), 285);
    layer->shotTouched(nullptr);
    // The chain meets the row at its first hook test, 0.17 s out (seven frames); a chain that
    // missed goes on out for the rest of the half second.
    if (!layer->getIsSuoLianFaShe()) return;
    step(7);
    if (!layer->getHookedCrab() && layer->getIsSuoLianFaShe()) step(13);
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_crab_messages", kStartMillis);
        addRows();
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {
        if (CatchCrabLayer* layer = crab()) layer->deactivate();
    });
    UICtr* ctr = UICtr::shareUICtr();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setDimondNum(500);
    me->clearBackpack();
    me->addBackpackNewsToVec(803, 2, 0, 0, 0);
    eng::UserDefault::getInstance()->setBoolForKey("isShowCatchCrabRule", (data[0] & 0x40) == 0);

    // The crab screen stays open from one input to the next (opening it builds the whole room);
    // an input with the set-up's bits 5 and 7, or one that finds it closed or crowded (crabs stood
    // for throws the screen refused), opens it afresh in the room of the set-up's low bits.
    CatchCrabLayer* layer = crab();
    if (!layer || !layer->isActivate() || layer->getCrabs().size() > kCrabsCap || (data[0] & 0xA0) == 0xA0) {
        if (layer) layer->deactivate();
        CrabScreen::openOverTable(kRooms[(data[0] & 7) % 6]);
        layer = crab();
    }
    if (!layer) abort();
    if (data[0] & 8) hookOne(layer);
    if (data[0] & 16) {
        CrabScreen::openBounty();
    } else if (auto* bounty = ctr->find<CrabXuanShangPanel>(UILK_CrabXuanShangPanel)) {
        if (bounty->isActivate()) bounty->afterScale();
    }

    size_t pos = 1;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kIdCount + PLAY_COUNT);
        if (kind < kIdCount) {
            const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
            deliver(kIds[kind], status, data + pos, len);
            pos += len;
        } else if (kind - kIdCount == THROW) {
            hookOne(layer);
        } else if (kind - kIdCount == PULL) {
            layer->pullBackTouched(nullptr);
        } else {
            step(statusSel % 120);
        }
        // Nine frames after a step whose selector has its top bit; after a message without it, the
        // next step comes in the same frame (each frame plays every crab's moves: a frame after
        // every message cost more than the messages).
        if (kindSel & 0x80)
            step(9);
        else if (kind >= kIdCount)
            step(1);
    }
    step(3);

    // The crab screen and the bounty panel are one delegate each; nothing connects.
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 3) abort();
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
