// Random server messages through the fruit-machine table's dispatch: the snapshot (44401), the
// round's statuses (45402) with their draws, lamps and settlements, the countdown (45403), the
// bets reply (44403), the seats (45400, 45401, 45404), the double-up (44404, 45405), the money push
// (45010), the good-review reply (44071) and the leave push (44402). Each input is cut into a few
// steps, each a message of one of these ids (a status, a payload of the input's own bytes in a
// buffer of exactly that size) delivered as the session would (the UI controller first, then the
// table), or a step of play (a bet, a guess, halving or doubling the stake, frames).
//
// Input: one byte of set-up (my seat, the room type), then steps, each a three-byte head (kind,
// status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "net/MsgParam.h"
#include "net/SGJOnline.h"
#include "net/msg/HallIds.h"
#include "net/msg/SGJIds.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7005;
constexpr float kFrame = 1 / 40.f;
constexpr size_t kMaxSteps = 10;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {SGJMsg::EnterRoom, SGJMsg::State,        SGJMsg::State,         SGJMsg::Countdown,
                        SGJMsg::OwnBets,   SGJMsg::SeatSits,     SGJMsg::SeatLeaves,    SGJMsg::OtherBets,
                        SGJMsg::DoubleUp,  SGJMsg::SeatDoubleUp, HallMsg::MoneyRefresh, HallMsg::GoodReviewReward,
                        SGJMsg::Leave};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { BET = 0, GUESS, HALVE, DOUBLE, FRAMES, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9113, 9114, 9105, 9132, 7};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Clock::advanceMillis(25);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
}

sgj::SGJGameLayer* table() { return UICtr::shareUICtr()->find<sgj::SGJGameLayer>(UILK_SGJGameLayer); }

void closeTable() {
    if (sgj::SGJGameLayer* t = table()) t->deactivate();
}

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    // The payload in a buffer of exactly its size: a read past it is a heap overflow.
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size), SGJOnline::getInstance()};
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->onMessage(id, param)) return;
    if (sgj::SGJGameLayer* t = table()) {
        eng::RefPtr<sgj::SGJGameLayer> keep(t);
        t->onMessage(id, param);
    }
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_fruit_messages", kStartMillis);
        for (int type = 1; type <= 4; ++type) {
            auto* room = new SGJRoomCfg();
            room->RoomType = type;
            room->UpperBets = 2500;
            SGJRoomList::getInstance()->adopt(room);
        }
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closeTable);
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(50000);

    closeTable();
    UICtr* ctr = UICtr::shareUICtr();
    sgj::SGJGameLayer* t = sgj::SGJGameLayer::create();
    if (!t) abort();
    ctr->insertLayerToScene(UILK_SGJGameLayer, t, 0);
    t->setMyPos(1 + (data[0] & 7) % 7); // 7: a seat the table has no frame for
    t->setRoomType(1 + ((data[0] >> 3) & 7) % 5);
    t->activate();

    size_t pos = 1;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kIdCount + PLAY_COUNT);
        sgj::SGJGameLayer* open = table();
        if (kind < kIdCount) {
            const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
            deliver(kIds[kind], status, data + pos, len);
            pos += len;
        } else if (!open) {
            step(1);
        } else if (kind - kIdCount == BET) {
            if (sgj::SGJXiaZhuItem* b = open->getBetButton(statusSel % 8)) b->beTouched(0);
        } else if (kind - kIdCount == GUESS) {
            open->guessTouched(statusSel & 1);
        } else if (kind - kIdCount == HALVE) {
            open->halveTouched(nullptr);
        } else if (kind - kIdCount == DOUBLE) {
            open->doubleTouched(nullptr);
        } else {
            step(statusSel % 200);
        }
        step(1 + (kindSel >> 7) * 8);
    }
    step(3);

    // The table is one delegate of its session at most; nothing connects.
    if (SGJOnline::getInstance()->getDelegateCount() > 2) abort();
    return 0;
}
