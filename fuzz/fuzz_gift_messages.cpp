// Random hall messages through the gift panels' handlers: the sign-in calendar (44107, 44108), the
// prize wheel (44105, 44106), the monthly gift packs (44080), the top-up offer's flags and relief
// gold (44085, 44015) and the starter pack (44109). Each input opens some of the panels, then is
// cut into a few messages (a status and a payload of the input's own bytes in a buffer of exactly
// that size), each delivered as the hall session would: the UI controller first, then the panels
// of the input; frames run between them, so spins and their ends run too.
//
// The panels stay open from one input to the next (building one costs more than the messages): a
// panel the input names opens when it is closed, one it does not name takes none of its messages,
// and the boxes the messages leave over them go. An input whose second byte is a multiple of 8 asks
// for every panel closed first (so that the panels' first replies run too), which at most one
// input in 32 gets.
//
// Input: two bytes of set-up (the first which panels take the messages and the player's VIP level,
// the second whether they open afresh), then messages, each a three-byte head (id, status and size
// selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/Player.h"
#include "data/QianDaoPrizeCfg.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackTipPanel.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;
constexpr unsigned kFreshGap = 32;

constexpr int kIds[] = {44107, 44108, 44105, 44106, 44080, 44085, 44015, 44109};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
constexpr uint32_t kStatuses[] = {9124, 9141, 9170, 9171, 9172, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
constexpr int kPanels[] = {UILK_QiHangQianDaoPanel, UILK_ZhuanLunPanel,    UILK_MonthlyGiftPanel,
                           UILK_VipLayer,           UILK_RechargeTipPanel, UILK_QzlbPanel};
// The panels the set-up's low four bits name, and whether each is built afresh at every opening.
constexpr struct {
    int key;
    bool builtAtOpening;
} kNamed[] = {{UILK_QiHangQianDaoPanel, false},
              {UILK_ZhuanLunPanel, true},
              {UILK_MonthlyGiftPanel, true},
              {UILK_VipLayer, false}};

void setUpOnce() {
    fuzzing::startGame("fuzz_gift_messages", kStartMillis);
    for (int group : {1, 2}) {
        for (int day = 1; day <= 31; ++day) {
            auto* row = new QianDaoPrizeCfg();
            row->Group = group;
            row->Day = day;
            row->Diamond = day;
            row->ItemIDs = 102;
            row->ItemNums = day;
            QianDaoPrizeList::getInstance()->adopt(row);
        }
    }
}

void closePanels() {
    UICtr* ctr = UICtr::shareUICtr();
    for (int key : kPanels) {
        if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(ctr->getLayerByKey(key))) {
            if (panel->isActivate()) panel->deactivate();
        }
    }
    fuzzing::stepFrames(20);
}

// The panels the set-up names, opened when closed; the others keep what they are.
std::vector<int> openPanels(uint8_t setUp) {
    UICtr* ctr = UICtr::shareUICtr();
    std::vector<int> walk;
    for (size_t i = 0; i < sizeof kNamed / sizeof kNamed[0]; ++i) {
        if (!(setUp & (1u << i))) continue;
        const int key = kNamed[i].key;
        if (!ctr->isLayerActive(key)) {
            if (kNamed[i].builtAtOpening) {
                ctr->openNewPanel(key);
            } else {
                ctr->openPanel(key);
            }
        }
        walk.push_back(key);
    }
    // The top-up offer and the starter pack open from messages and take theirs too.
    walk.push_back(UILK_RechargeTipPanel);
    walk.push_back(UILK_QzlbPanel);
    return walk;
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        setUpOnce();
        ready = true;
    }
    if (size < 2) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closePanels);
    fuzzing::dropBoxes<TipPanel, PlayBackpackTipPanel>({UILK_TipPanel});
    static fuzzing::FreshOpenings fresh(kFreshGap);
    if (fresh.take(data[1] % 8 == 0)) closePanels();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setDimondNum(500);
    me->setUserType(data[0] >> 4);
    const std::vector<int> walk = openPanels(data[0]);

    fuzzing::cutMessages(data, size, 2, kMaxSteps, [&](const fuzzing::CutMessage& m) {
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        const fuzzing::Payload payload(m.payload, m.size);
        MsgParam param = payload.param(static_cast<uint32_t>(kMe), status);
        fuzzing::deliverToKeys(kIds[m.idSelector % kIdCount], param, walk);
        fuzzing::stepFrames(1 + (m.idSelector >> 7) * 80);
    });
    fuzzing::stepFrames(3);
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
