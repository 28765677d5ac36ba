// Random server messages through the fruit-machine table's dispatch: the snapshot (44401), the
// round's statuses (45402) with their draws, lamps and settlements, the countdown (45403), the
// bets reply (44403), the seats (45400, 45401, 45404), the double-up (44404, 45405), the money push
// (45010), the good-review reply (44071) and the leave push (44402). Each input is cut into a few
// steps, each a message of one of these ids (a status, a payload of the input's own bytes in a
// buffer of exactly that size) delivered as the session would (the UI controller first, then the
// table), or a step of play (a bet, a guess, halving or doubling the stake, frames). The table stays
// open across inputs (see fuzz/BettingFuzzing.h).
//
// Input: two bytes of set-up (the first: my seat and the room type at a table it opens), then
// steps, each a three-byte head (kind, status, payload size selectors) and its payload.
#include "fuzz/BettingFuzzing.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "net/SGJOnline.h"
#include "net/msg/HallIds.h"
#include "net/msg/SGJIds.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7005;
constexpr size_t kMaxSteps = 10;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {SGJMsg::EnterRoom, SGJMsg::State,        SGJMsg::State,         SGJMsg::Countdown,
                        SGJMsg::OwnBets,   SGJMsg::SeatSits,     SGJMsg::SeatLeaves,    SGJMsg::OtherBets,
                        SGJMsg::DoubleUp,  SGJMsg::SeatDoubleUp, HallMsg::MoneyRefresh, HallMsg::GoodReviewReward,
                        SGJMsg::Leave};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Play { BET = 0, GUESS, HALVE, DOUBLE, FRAMES, PLAY_COUNT };
constexpr uint32_t kStatuses[] = {9113, 9114, 9105, 9132, 7};

void step(int frames) { fuzzing::stepFrames(frames); }

sgj::SGJGameLayer* table() { return UICtr::shareUICtr()->find<sgj::SGJGameLayer>(UILK_SGJGameLayer); }

void closeTable() {
    if (sgj::SGJGameLayer* t = table()) t->deactivate();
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
    betting_fuzz::closeBoxes();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(50000);

    const betting_fuzz::SetUp setUp = betting_fuzz::readSetUp(data, size);
    betting_fuzz::keepTable<sgj::SGJGameLayer>(UILK_SGJGameLayer, setUp.fresh, [&] {
        closeTable();
        sgj::SGJGameLayer* t = sgj::SGJGameLayer::create();
        if (!t) abort();
        UICtr::shareUICtr()->insertLayerToScene(UILK_SGJGameLayer, t, 0);
        t->setMyPos(1 + (setUp.table & 7) % 7); // 7: a seat the table has no frame for
        t->setRoomType(1 + ((setUp.table >> 3) & 7) % 5);
        t->activate();
    });

    betting_fuzz::forEachStep(data, size, kMaxSteps, [&](const betting_fuzz::Step& s) {
        const size_t kind = s.kindSelector % (kIdCount + PLAY_COUNT);
        sgj::SGJGameLayer* open = table();
        bool message = false;
        if (kind < kIdCount) {
            betting_fuzz::deliver(kIds[kind], betting_fuzz::statusOf(s.statusSelector, kStatuses), s.payload, s.size,
                                  kMe, SGJOnline::getInstance(), true, {UILK_SGJGameLayer});
            message = true;
        } else if (!open) {
            step(1);
        } else if (kind - kIdCount == BET) {
            if (sgj::SGJXiaZhuItem* b = open->getBetButton(s.statusSelector % 8)) b->beTouched(0);
        } else if (kind - kIdCount == GUESS) {
            open->guessTouched(s.statusSelector & 1);
        } else if (kind - kIdCount == HALVE) {
            open->halveTouched(nullptr);
        } else if (kind - kIdCount == DOUBLE) {
            open->doubleTouched(nullptr);
        } else {
            step(s.statusSelector % 200);
        }
        step(1 + (s.kindSelector >> 7) * 8);
        return message;
    });
    step(3);

    // The table is one delegate of its session at most; nothing connects.
    if (SGJOnline::getInstance()->getDelegateCount() > 2) abort();
    return 0;
}
