// Random hall messages through the gift panels' handlers: the sign-in calendar (44107, 44108), the
// prize wheel (44105, 44106), the monthly gift packs (44080), the top-up offer's flags and relief
// gold (44085, 44015) and the starter pack (44109). Each input opens some of the panels, then is
// cut into a few messages (a status and a payload of the input's own bytes in a buffer of exactly
// that size), each delivered as the hall session would: the UI controller first, then the open
// panels; frames run between them, so spins and their ends run too.
//
// Input: one byte of set-up (which panels open), then messages, each a three-byte head (id, status
// and size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/Player.h"
#include "data/QianDaoPrizeCfg.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;

constexpr int kIds[] = {44107, 44108, 44105, 44106, 44080, 44085, 44015, 44109};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
constexpr uint32_t kStatuses[] = {9124, 9141, 9170, 9171, 9172, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
constexpr int kPanels[] = {UILK_QiHangQianDaoPanel, UILK_ZhuanLunPanel,    UILK_MonthlyGiftPanel,
                           UILK_VipLayer,           UILK_RechargeTipPanel, UILK_QzlbPanel};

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

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    // The payload in a buffer of exactly its size: a read past it is a heap overflow.
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    UICtr* ctr = UICtr::shareUICtr();
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size),
                   COnlineServer::sharedOnlineServer()};
    if (ctr->onMessage(id, param)) return;
    for (int key : kPanels) {
        auto* delegate = dynamic_cast<CDrenakServerDelg*>(ctr->getLayerByKey(key));
        if (!delegate) continue;
        eng::RefPtr<eng::Node> keep(ctr->getLayerByKey(key));
        if (delegate->onMessage(id, param)) return;
    }
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        setUpOnce();
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closePanels);
    closePanels();
    UICtr* ctr = UICtr::shareUICtr();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setDimondNum(500);
    me->setUserType(data[0] >> 4);
    if (data[0] & 1) ctr->openPanel(UILK_QiHangQianDaoPanel);
    if (data[0] & 2) ctr->openNewPanel(UILK_ZhuanLunPanel);
    if (data[0] & 4) ctr->openNewPanel(UILK_MonthlyGiftPanel);
    if (data[0] & 8) ctr->openPanel(UILK_VipLayer);

    fuzzing::cutMessages(data, size, 1, kMaxSteps, [](const fuzzing::CutMessage& m) {
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        deliver(kIds[m.idSelector % kIdCount], status, m.payload, m.size);
        fuzzing::stepFrames(1 + (m.idSelector >> 7) * 80);
    });
    fuzzing::stepFrames(3);
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
