// Random server messages through the forest-party table's dispatch: the snapshot 44201 and the round
// state 45152, each with a status and a payload of the input's own bytes in a buffer of exactly that
// size, delivered as the forest-party session would (the UI controller first, then the table and
// its bet board), between steps of play (a held bet cell, frames of the wheel run, the ear, the
// history box). The table stays open across inputs (see fuzz/BettingFuzzing.h).
//
// Input: two bytes of set-up (the first: the room type and my seat at a table it opens), then steps,
// each a three-byte head (kind, status, payload size selectors) and its payload.
#include "fuzz/BettingFuzzing.h"

#include "data/Player.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHXiaZhuPanel.h"
#include "net/SLWHOnline.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7003;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {44201, 45152};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { HOLD = 0, FRAMES, LONG_RUN, EAR, HISTORY, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9113, 9114, 7};

void step(int frames) { fuzzing::stepFrames(frames); }

slwh::SLWHGameLayer* table() { return UICtr::shareUICtr()->find<slwh::SLWHGameLayer>(UILK_SLWHGameLayer); }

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
    betting_fuzz::closeBoxes();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);

    const betting_fuzz::SetUp setUp = betting_fuzz::readSetUp(data, size);
    betting_fuzz::keepTable<slwh::SLWHGameLayer>(UILK_SLWHGameLayer, setUp.fresh, [&] {
        UICtr::shareUICtr()->openNewPanel<slwh::SLWHGameLayer>(UILK_SLWHGameLayer, [&](slwh::SLWHGameLayer* t) {
            t->setMyPos(1 + setUp.table % 7);
            t->setRoomType(1 + (setUp.table >> 3) % 5);
        });
    });
    if (!table()) abort();

    bool longRun = false;
    betting_fuzz::forEachStep(data, size, kMaxSteps, [&](const betting_fuzz::Step& s) {
        const size_t kind = s.kindSelector % (kIdCount + PLAY_COUNT);
        slwh::SLWHGameLayer* t = table();
        bool message = false;
        if (kind < kIdCount) {
            betting_fuzz::deliver(kIds[kind], betting_fuzz::statusOf(s.statusSelector, kStatuses), s.payload, s.size,
                                  kMe, SLWHOnline::getInstance(), true, {UILK_SLWHGameLayer, UILK_SLWHXiaZhuPanel});
            message = true;
        } else if (kind - kIdCount == HOLD) {
            hold(t, s.statusSelector);
        } else if (kind - kIdCount == FRAMES) {
            step(s.statusSelector % 120);
        } else if (kind - kIdCount == LONG_RUN && !longRun) {
            // Far enough for a spin and its shows (once an input, so that an input stays quick).
            longRun = true;
            step(400 + s.statusSelector * 2);
        } else if (kind - kIdCount == EAR && t && t->getBoard()) {
            t->getBoard()->earTouched();
        } else if (t && t->getHistoryBox()) {
            const eng::Vec2 at = t->getHistoryBox()->getParent()->convertToWorldSpace(
                t->getHistoryBox()->getPosition());
            eng::Director::getInstance()->getEventDispatcher()->injectTap(2, at + eng::Vec2(0, 40));
        }
        step(1 + (s.kindSelector >> 7) * 8);
        return message;
    });
    step(3);

    // The table and its bet board are one delegate each; nothing connects.
    if (SLWHOnline::getInstance()->getDelegateCount() > 4) abort();
    if (SLWHOnline::getInstance()->isConnected()) abort();
    return 0;
}
