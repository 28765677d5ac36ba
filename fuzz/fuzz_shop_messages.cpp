// Random server messages and store callbacks through the shop's, the backpack's, the real-prize
// form's and the cannon renewal and upgrade panels' handlers: each input is cut into a few steps, each a message of an
// id these screens handle (a status, a payload of the input's own bytes in a buffer of exactly that size) delivered as
// the hall session would (the UI controller first, then the shop, the backpack, the form and the cannon panels), or a
// callback of the Java layer's store with texts from the input, or an entry of the pending-purchase store that the
// re-delivery then reads. A purchase waits for its pre-order at the start of every input, so that pre-order replies
// take the awaited path too. The screens stay open from one input to the next.
//
// Input: one byte of set-up (a fishing table or not; its top four bits set: the backpack opens again and the panel
// its next two bits name closes), then steps, each a three-byte head (kind, status, payload size selectors) and its
// payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/table/GameFishingLayer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "platform/JniHelpRira.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/ScreenInterfaces.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/SWDHPanel.h"
#include "shop/ShopPanel.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
// Past this many nodes under the UI scene (items-received panels and message boxes pile up) the
// controller is made again.
constexpr size_t kUiChildrenCap = 64;

// The ids these screens handle, then the kinds of step that are no message.
constexpr int kIds[] = {44083, 44084, 44007, 44074, 45010, 44073, 44100, 44101, 44086, 44122, 44085, 44081, 44115};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
enum Extra { RECORD = 0, DELIVER, PAY_TYPE, COMMAND, STORE_ENTRY, EXTRA_COUNT };

constexpr uint32_t kStatuses[] = {9124, 9161, 9144, 9001, 1};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
const char* const kCommands[] = {"paySuccess", "payError", "payCancel", "other"};

void addItems() {
    const struct {
        int id, type, charm;
        const char* res;
    } items[] = {{1, 14, 0, "i1.png"},     {2, 14, 0, "i2.png"},     {3, 14, 0, "i3.png"},     {102, 0, 0, "i102.png"},
                 {103, 0, 0, "i103.png"},  {201, 11, 0, "i201.png"}, {202, 11, 0, "i202.png"}, {203, 11, 0, "i203.png"},
                 {204, 11, 0, "i204.png"}, {212, 11, 0, "i212.png"}, {401, 11, 0, "i401.png"}, {510, 15, 5, "1,0"},
                 {701, 18, 0, "i701.png"}, {901, 11, 0, "i901.png"}, {905, 11, 0, "i905.png"}, {13, 14, 0, "i13.png"},
                 {411, 11, 50, "i411.png"}};
    for (const auto& it : items) {
        auto* row = new ItemConfig();
        row->ItemID = it.id;
        row->ItemType = it.type;
        row->CharmValue = it.charm;
        row->ResName = it.res;
        if (it.id == 401) row->AppendageItems = {102, 100};
        ItemList::SharedItemList()->adopt(row);
    }
    // The cannon levels the renewal and upgrade panels show.
    for (int code : {301, 302, 303, 1301, 1302}) {
        auto* row = new CannonUpgradeConfig();
        row->ItemID = code;
        row->UpgradeDiamond = 100;
        row->ItemDesc = "a#b";
        row->EffectType = 1;
        CannonUpgradeList::getInstance()->adopt(row);
    }
    auto* room = new NewRoomConfig();
    room->RoomId = 1;
    room->OnlineId = 1;
    room->AllowItem = {204, 212};
    room->CrabCannon = {1, 10};
    NewRoomList::getInstance()->adopt(room);
}

void setUpOnce() {
    fuzzing::startGame("fuzz_shop_messages", kStartMillis);
    addItems();
}

GameFishingLayer* table() {
    return dynamic_cast<GameFishingLayer*>(UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer));
}

// The one table of the run (built once, at the first input that wants it): while an input wants
// none it is only taken out of the controller's map, where the screens look for it, and stays in
// the scene; taking its whole tree out of the scene and back costs more than the input. A table
// that a message closed is put back and opened again.
eng::RefPtr<GameFishingLayer>& keptTable() {
    // Never destroyed: the engine goes first at exit.
    static auto* kept = new eng::RefPtr<GameFishingLayer>();
    return *kept;
}

void setTable(bool wanted) {
    UICtr* ctr = UICtr::shareUICtr();
    GameFishingLayer* t = keptTable().get();
    if (!t) {
        if (!wanted) return;
        t = GameFishingLayer::create();
        if (!t) abort();
        keptTable() = t;
    }
    if (!wanted) {
        if (table() == t) ctr->deleteLayerFromMapByKey(UILK_GameFishingLayer);
        return;
    }
    if (!t->isActivate() || t->getParent() != ctr->getUIScene()) {
        if (table() == t) ctr->deleteLayerFromMapByKey(UILK_GameFishingLayer);
        if (t->getParent()) t->removeFromParentAndCleanup(false);
        ctr->insertLayerToScene(UILK_GameFishingLayer, t, 0);
    } else if (table() != t) {
        ctr->insertLayerToMap(UILK_GameFishingLayer, t);
    }
    if (!t->isActivate()) {
        t->setServerPostion(3);
        t->activate();
        t->playerComeIn(Player::currentPlayer(), 3, 10, CANNON_NORMAL, 1, 0);
    }
}

// The table in the scene while no input wants it, which trimming the scene leaves alone.
bool isKeptTable(eng::Node* node) { return node == keptTable().get(); }

void step(int frames) { fuzzing::stepFrames(frames); }

// Two texts from the payload, cut at its first byte's place.
void texts(const uint8_t* bytes, size_t size, std::string& a, std::string& b) {
    const size_t cut = size ? bytes[0] % size : 0;
    a.assign(reinterpret_cast<const char*>(bytes), cut);
    b.assign(reinterpret_cast<const char*>(bytes) + cut, size - cut);
}

void deliver(int id, uint32_t status, const uint8_t* bytes, size_t size) {
    const fuzzing::Payload payload(bytes, size);
    MsgParam param = payload.param(static_cast<uint32_t>(kMe), status);
    fuzzing::deliverToKeys(id, param,
                           {UILK_ShopPanel, UILK_PlayBackpackPanel, UILK_SWDHPanel, UILK_DaoHuXuQiPanel,
                            UILK_DaoJuUpgradePanel, UILK_ZDPUpgradePanel});
}

void callback(int kind, uint8_t selector, const uint8_t* bytes, size_t size) {
    std::string a, b;
    texts(bytes, size, a, b);
    switch (kind) {
    case RECORD: JniHelpRira::recordGooglePay(a, b); break;
    case DELIVER: JniHelpRira::onGooglePaySuccess(a, b); break;
    case PAY_TYPE: JniHelpRira::receiveGMType(selector & 1 ? "GP" : a, b); break;
    case COMMAND: JniHelpRira::noParamFun(kCommands[selector % 4]); break;
    case STORE_ENTRY:
        if (auto* shop = UICtr::shareUICtr()->panelAt<ShopPanel>(UILK_ShopPanel)) {
            shop->purchases().pending().dictionary()[a] = b;
            shop->zzbdBtnTouched();
        }
        break;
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
    fuzzing::beginKeptInput(kStartMillis, kUiChildrenCap, isKeptTable);
    UICtr* ctr = UICtr::shareUICtr();
    Player* me = Player::currentPlayer();
    me->setUserId(kMe);
    me->setDimondNum(500);
    me->setGameGold(100000);
    me->clearBackpack();
    me->addBackpackNewsToVec(201, 1, 0, 1, 1);
    me->addBackpackNewsToVec(701, 1, 0, 1, 1);
    setTable(data[0] & 1);

    auto* shop = ctr->panelAt<ShopPanel>(UILK_ShopPanel);
    if (!shop) abort();
    shop->purchases().pending().dictionary().clear();
    shop->getRechargeFeedback(0);
    shop->purchases().begin("4", true);
    // The screens stay open from one input to the next (opening the backpack lays out every cell
    // and preview; each panel builds its whole tree): only one that a message closed opens again.
    // A set-up that asks for screens afresh opens the backpack again and closes the panel its bits
    // name for this input (the next input opens it again).
    const bool fresh = fuzzing::freshAsked(data[0]);
    if (!ctr->isLayerActive(UILK_PlayBackpackPanel) || fresh) ctr->openPlayerBackpack(nullptr);
    const auto keepOpen = [&](int key, int n, const std::function<void()>& open) {
        auto* panel = dynamic_cast<DRBasePanelDelegate*>(ctr->getLayerByKey(key));
        const bool active = panel && panel->isActivate();
        if (fresh && ((data[0] >> 1) & 3) == n) {
            if (active) panel->deactivate();
        } else if (!active) {
            open();
        }
    };
    keepOpen(UILK_SWDHPanel, 0,
             [&] { ctr->openPanel<SWDHPanel>(UILK_SWDHPanel, [](SWDHPanel* form) { form->setItemId(701); }); });
    keepOpen(UILK_DaoHuXuQiPanel, 1, [&] {
        ctr->openPanel<RenewalScreen>(UILK_DaoHuXuQiPanel, [](RenewalScreen* p) { p->setItemCode(302); });
    });
    keepOpen(UILK_DaoJuUpgradePanel, 2, [&] {
        ctr->openPanel<UpgradeScreen>(UILK_DaoJuUpgradePanel, [](UpgradeScreen* p) { p->setItemCode(302); });
    });
    keepOpen(UILK_ZDPUpgradePanel, 3, [&] { ctr->openPanel(UILK_ZDPUpgradePanel); });

    size_t pos = 1;
    for (size_t n = 0; n < kMaxSteps && pos + 3 <= size; ++n) {
        const uint8_t kindSel = data[pos];
        const uint8_t statusSel = data[pos + 1];
        const uint8_t lenSel = data[pos + 2];
        pos += 3;
        size_t len = lenSel == 0xFF ? size - pos : lenSel;
        if (len > size - pos) len = size - pos;
        const size_t kind = kindSel % (kIdCount + EXTRA_COUNT);
        if (kind < kIdCount) {
            const uint32_t status = statusSel < 0xC0 ? 0 : kStatuses[(statusSel - 0xC0) % kStatusCount];
            deliver(kIds[kind], status, data + pos, len);
        } else {
            callback(static_cast<int>(kind - kIdCount), statusSel, data + pos, len);
        }
        pos += len;
        step(1 + (kindSel >> 7) * 8);
    }
    step(3);

    // The session, the table, the shop, the backpack, the form and the three cannon panels stay
    // one delegate each; nothing connects.
    if (COnlineServer::sharedOnlineServer()->getDelegateCount() > 8) abort();
    if (COnlineServer::sharedOnlineServer()->isConnected()) abort();
    return 0;
}
