// Random server messages through the birds-and-beasts table and the betting ranking: the table's
// dispatch (room entry 44301, state push 45302, the shared seat, bet, balance, review and chat
// messages) as the game session hands them over, and the ranking replies (44502, 44503, 44506) as
// the hall hands them to the open ranking. Each input is cut into a few steps, each a message of
// one of these ids (a status, a payload of the input's own bytes in a buffer of exactly that size)
// or a run of frames, so that the light runs and shows play out. The table stays open across
// inputs (see fuzz/BettingFuzzing.h).
//
// Input: two bytes of set-up (the first: the seat and room type of a table it opens, whether the
// ranking opens), then steps, each a three-byte head (kind, status, payload size selectors) and its
// payload.
#include "fuzz/BettingFuzzing.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/FQZSPanels.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int64_t kStartMillis = 1798000000000;
constexpr int kMe = 7004;
constexpr size_t kMaxSteps = 10;
constexpr size_t kUiChildrenCap = 64;

constexpr int kTableIds[] = {44301, 45302, 44303, 44302, 45300, 45301, 45303, 45304, 45010, 44071, 44204, 45155};
constexpr int kRankIds[] = {44502, 44503, 44506};
constexpr size_t kTableCount = sizeof kTableIds / sizeof kTableIds[0];
constexpr size_t kRankCount = sizeof kRankIds / sizeof kRankIds[0];
constexpr uint32_t kStatuses[] = {9105, 9113, 9114, 9155, 9132, 7};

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

void step(int frames) { fuzzing::stepFrames(frames); }

fqzs::FQZSGameLayer* table() { return UICtr::shareUICtr()->find<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer); }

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
    betting_fuzz::closeBoxes();
    UICtr* ctr = UICtr::shareUICtr();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setGameGold(100000);

    const betting_fuzz::SetUp setUp = betting_fuzz::readSetUp(data, size);
    auto* t = betting_fuzz::keepTable<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer, setUp.fresh, [&] {
        auto* fresh = ctr->panelAt<fqzs::FQZSGameLayer>(UILK_FQZSGameLayer);
        if (!fresh) abort();
        fresh->setMyPos(1 + setUp.table % 6);
        fresh->setRoomType(1 + (setUp.table >> 3) % 4);
        fresh->activate();
    });
    if (!t) abort();
    if (setUp.table & 0x80) ctr->openPanel(UILK_FQZSRankPanel);

    betting_fuzz::forEachStep(data, size, kMaxSteps, [&](const betting_fuzz::Step& s) {
        const size_t kind = s.kindSelector % (kTableCount + kRankCount + 1);
        const uint32_t status = betting_fuzz::statusOf(s.statusSelector, kStatuses);
        bool message = true;
        if (kind < kTableCount) {
            betting_fuzz::deliver(kTableIds[kind], status, s.payload, s.size, kMe, FQZSOnline::getInstance(), false,
                                  {UILK_FQZSGameLayer});
        } else if (kind < kTableCount + kRankCount) {
            betting_fuzz::deliver(kRankIds[kind - kTableCount], status, s.payload, s.size, kMe,
                                  COnlineServer::sharedOnlineServer(), false, {UILK_FQZSRankPanel});
        } else {
            step(s.statusSelector * 4);
            message = false;
        }
        step(1 + (s.kindSelector >> 7) * 8);
        return message;
    });
    step(3);
    if (FQZSOnline::getInstance()->isConnected()) abort();
    return 0;
}
