// Random server messages through the lucky draw's, the exchange shop's, the order form's, the order records' and the
// free-gold centre's handlers: the draw (with its lever pulled or not), the shop with a form and a records panel over
// it and the free-gold centre stand open, then each input cuts a few messages of the ids these screens handle (a
// status, a payload of the input's own bytes in a buffer of exactly that size), delivered as the hall session would
// (the UI controller first, then the screens), with frames stepped between them so that the chest shows and the reply
// time-out run too.
//
// The screens stay open from one input to the next (building the draw and the free-gold centre costs more than ten
// inputs of messages): what a message closed opens again at the next input, the form opens afresh when the input asks
// for another prize, and the boxes the messages leave over them go. An input whose second byte is a multiple of 8 asks
// for every screen opened afresh, which at most one input in 32 gets.
//
// Input: two bytes of set-up (the first: the lever pulled, the form's prize, the login streak when the free-gold centre
// opens; the second whether the screens open afresh), then messages, each a three-byte head (id, status, payload size
// selectors) and its payload.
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
#include "shell/TipPanel.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackTipPanel.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 64;
constexpr unsigned kFreshGap = 32;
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
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status);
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

void closeScreens() {
    closeAll<LuckyDrawPanel>();
    closeAll<DJXQLayer>();
    closeAll<DHJLPanel>();
    closeAll<DuihuanLayer>();
    closeAll<FreeGoldPanel>();
    fuzzing::stepFrames(20);
}

// Whether an open T stands on the UI scene.
template <class T>
bool openOnScene() {
    for (eng::Node* child : UICtr::shareUICtr()->getUIScene()->getChildren()) {
        if (auto* panel = dynamic_cast<T*>(child); panel && panel->isActivate()) return true;
    }
    return false;
}

// Opens what is closed and keeps what is open; the order form is the one of the prize asked for.
void openScreens(uint8_t setUp) {
    // The shop cell the form was opened from; -1 while none is.
    static int formCell = -1;
    UICtr* ctr = UICtr::shareUICtr();
    auto* draw = ctr->find<LuckyDrawPanel>(UILK_LuckyDrawPanel);
    if (!draw || !draw->isActivate()) draw = ctr->openPanel<LuckyDrawPanel>(UILK_LuckyDrawPanel);
    if (!draw) abort();
    if (setUp & 1) draw->leverTouched();
    auto* shop = ctr->find<DuihuanLayer>(UILK_DuihuanLayer);
    if (!shop || !shop->isActivate()) shop = ctr->openNewPanel<DuihuanLayer>(UILK_DuihuanLayer);
    if (!shop || shop->getCells().empty()) abort();
    const int cell = static_cast<int>((setUp >> 1) % shop->getCells().size());
    if (cell != formCell || !openOnScene<DJXQLayer>()) {
        closeAll<DJXQLayer>();
        shop->getCells()[static_cast<size_t>(cell)]->beTouched();
        formCell = cell;
    }
    if (!openOnScene<DHJLPanel>()) DHJLPanel::openRecords();
    // A streak with today's login reward waiting: its day tile reads the claim's answer. The streak
    // is the set-up's when the centre opens; a claim lays the tiles out again, so that the reward
    // waits again at the next input.
    const bool claimed = ctr->getIsGotMRDLP();
    ctr->setIsGotMRDLP(false);
    if (auto* centre = ctr->find<FreeGoldPanel>(UILK_FreeGoldPanel); centre && centre->isActivate()) {
        if (claimed) centre->setNeedGetDay(ctr->getContLoginDays());
    } else {
        ctr->setContLoginDays(1 + (setUp >> 4) % 7);
        if (!ctr->openPanel<FreeGoldPanel>(UILK_FreeGoldPanel)) abort();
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
    if (size < 2) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, [] {});
    fuzzing::dropBoxes<TipPanel, PlayBackpackTipPanel>({UILK_TipPanel});
    static fuzzing::FreshOpenings fresh(kFreshGap);
    if (fresh.take(data[1] % 8 == 0)) closeScreens();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setJinxingFishNum(100);
    me->setJinxingGoldNum(100000);
    me->setJiangquanNum(100);
    openScreens(data[0]);

    fuzzing::cutMessages(data, size, 2, kMaxSteps, [](const fuzzing::CutMessage& m) {
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        deliver(kIds[m.idSelector % kIdCount], status, m.payload, m.size);
        fuzzing::stepFrames(1 + (m.idSelector >> 7) * 40);
    });
    fuzzing::stepFrames(3);
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
