// Random server messages through the lucky draw's, the exchange shop's, the order form's, the
// order records' and the free-gold centre's handlers: each input opens the draw (with its lever pulled or not) and the
// shop with a form and a records panel over it, then cuts a few messages of the ids these screens handle (a status, a
// payload of the input's own bytes in a buffer of exactly that size), delivered as the hall session would (the UI
// controller first, then the screens), with frames stepped between them so that the chest shows and the reply time-out
// run too.
//
// Input: one byte of set-up (the lever pulled, the form's prize type), then messages, each a
// three-byte head (id, status, payload size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "data/ExchangeConfig.h"
#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "rewards/DHJLPanel.h"
#include "rewards/DJXQLayer.h"
#include "rewards/DuihuanLayer.h"
#include "rewards/FreeGoldPanel.h"
#include "rewards/LuckyDrawPanel.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;
constexpr int kIds[] = {44079, 45015, 44062, 44100, 44082, 44060, 44054,
                        44065, 44066, 44067, 44069, 44070, 44071, 44072};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
constexpr uint32_t kStatuses[] = {9140, 9126, 9127, 100101, 9125, 5101, 9132, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void setUpOnce() {
    fuzzing::startGame("fuzz_reward_messages", kStartMillis);
    fuzzing::makeController();
    for (int k = 1; k <= 5; ++k) {
        auto* row = new LotteryConfig;
        row->LotteryID = k;
        row->ItemIDs = {102, 103, 101, 102, 301, 102};
        row->ItemNumsSingle = {1, 2, 3, 4, 5, 6};
        row->NeedItemNums = {k == 1 ? 0 : 10 * k, 1000 * k};
        row->ItemShowPics = {"a.png", "b.png"};
        LotteryList::getInstance()->adopt(row);
    }
    for (int type : {1, 2, 3, 5}) {
        auto* row = new ExchangeConfig;
        row->ExchangItemID = 20 + type;
        row->ExchangItemType = type;
        row->NeedPrizeNum = 10;
        row->ForSale = 1;
        row->PosID = type;
        ExchangeList::getInstance()->adopt(row);
    }
}

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    std::unique_ptr<uint8_t[]> payload(size ? new uint8_t[size] : nullptr);
    if (size) std::memcpy(payload.get(), bytes, size);
    MsgParam param{static_cast<uint32_t>(kMe), status, payload.get(), static_cast<int>(size),
                   COnlineServer::sharedOnlineServer()};
    if (UICtr::shareUICtr()->onMessage(id, param)) return;
    COnlineServer::sharedOnlineServer()->enumDelegate(id, param);
}

template <class T>
void closeAll() {
    std::vector<eng::RefPtr<eng::Node>> found;
    for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
        if (dynamic_cast<T*>(child)) found.emplace_back(child);
    }
    for (auto& node : found) dynamic_cast<T*>(node.get())->deactivate();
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
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {});
    UICtr* ctr = UICtr::shareUICtr();
    closeAll<LuckyDrawPanel>();
    closeAll<DJXQLayer>();
    closeAll<DHJLPanel>();
    closeAll<DuihuanLayer>();
    closeAll<FreeGoldPanel>();
    fuzzing::stepFrames(20);
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setJinxingFishNum(100);
    me->setJinxingGoldNum(100000);
    me->setJiangquanNum(100);

    auto* draw = ctr->openPanel<LuckyDrawPanel>(UILK_LuckyDrawPanel);
    if (!draw) abort();
    if (data[0] & 1) draw->leverTouched();
    auto* shop = ctr->openNewPanel<DuihuanLayer>(UILK_DuihuanLayer);
    if (!shop || shop->getCells().empty()) abort();
    shop->getCells()[(data[0] >> 1) % shop->getCells().size()]->beTouched();
    DHJLPanel::openRecords();
    // A streak with today's login reward waiting: its day tile reads the claim's answer.
    ctr->setContLoginDays(1 + (data[0] >> 4) % 7);
    ctr->setIsGotMRDLP(false);
    if (!ctr->openPanel<FreeGoldPanel>(UILK_FreeGoldPanel)) abort();

    fuzzing::cutMessages(data, size, 1, kMaxSteps, [](const fuzzing::CutMessage& m) {
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        deliver(kIds[m.idSelector % kIdCount], status, m.payload, m.size);
        fuzzing::stepFrames(1 + (m.idSelector >> 7) * 40);
    });
    fuzzing::stepFrames(3);
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
