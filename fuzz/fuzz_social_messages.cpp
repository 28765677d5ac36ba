// Random server messages through the social screens' handlers: the player card, the friends
// window with a friend row waiting for its gold answer, the mailbox with a message view open, the
// friend picker, the two composers, the rankings and the share panel, with VIP rows for the
// frames. Each input is cut into a few messages of the ids these screens handle (a status, a
// payload of the input's own bytes in a buffer of exactly that size), handed to each screen as the
// hall session's delegate walk would, with a frame between them.
//
// The screens stay open from one input to the next (opening them all costs more than ten inputs
// of messages): a screen a message closed opens again at the next input, the lists the
// friends window and the mailbox grow past a bound open afresh, and the boxes the messages leave
// over them go. An input whose second byte is a multiple of 8 asks for them all opened afresh (so
// that the replies that come before a window's first request run too), which at most one input
// in 32 gets.
//
// Input: two bytes of set-up (the first which screens take the messages, the second whether they
// open afresh), then messages, each a three-byte head (id, status and size selectors) and its
// payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "net/MsgParam.h"
#include "net/msg/SocialMsgs.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackTipPanel.h"
#include "social/FriendComposers.h"
#include "social/FriendLayer.h"
#include "social/FriendPrivateMsgPanel.h"
#include "social/FriendRows.h"
#include "social/NewsLayer.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/RankLayer.h"
#include "social/SelectFriendPanel.h"
#include "social/SendGift.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr int kOther = 20001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 48;
// Past this many friends, requests or messages held, the friends window or the mailbox opens
// afresh (each reply adds its rows to what the window holds).
constexpr size_t kHeldCap = 256;
// An input whose second byte is a multiple of 8 asks for every screen opened afresh; at most one
// in kFreshGap gets it.
constexpr unsigned kFreshGap = 32;

constexpr int kIds[] = {44014, 44020, 45010, 44018, 44047, 44120, 44035, 44036, 44048, 44034, 44121, 44075, 44021,
                        44091, 44019, 42000, 44025, 44026, 44076, 44087, 44089, 44010, 44110, 44111, 44113, 44123};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
// A status selector below 0xC0 is success (the answers' payloads are read), the others pick a
// refusal.
constexpr uint32_t kStatuses[] = {0, 5005, 9117, 9121, 9122, 9136, 9137, 1, 9173, 9129, 9134, 9150};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];
constexpr const char* kSwitches[] = {"isOpenBYDR", "isOpenQZGZ"};

// What the run keeps open besides the registered screens: the friend row, the picker and the two
// composers stand on the UI scene under no key.
struct Kept {
    eng::RefPtr<Player> other;
    std::shared_ptr<FriendItem> item;
    eng::RefPtr<FriendCell> row;
    std::shared_ptr<FriendPrivateMessage> message;
    eng::RefPtr<SelectFriendPanel> picker;
    eng::RefPtr<SendFrdPriMsgPanel> reply;
    eng::RefPtr<AddFrdMsgPanel> request;
    std::string switchesBefore[2];
};

Kept& kept() {
    // Never destroyed: the engine goes first at exit.
    static auto* k = new Kept();
    return *k;
}

template <class Panel>
void closeNow(eng::RefPtr<Panel>& panel) {
    if (panel && panel->isActivate()) panel->afterScale();
    panel.reset();
}

void closeAll() {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* ranks = ctr->find<RankLayer>(UILK_RankLayer)) ranks->deactivate();
    for (int key :
         {UILK_PlayerInfoPanel_2, UILK_FriendLayer, UILK_NewsLayer, UILK_FriendPrivateMsgPanel, UILK_SendGift}) {
        if (auto* panel = dynamic_cast<BaseTouchPanel*>(ctr->getLayerByKey(key))) {
            panel->afterScale();
            ctr->deleteLayerFromMapByKey(key);
        }
    }
    Kept& k = kept();
    closeNow(k.picker);
    closeNow(k.reply);
    closeNow(k.request);
    if (k.row) k.row->removeFromParent();
    k.row.reset();
}

void resetMessage(FriendPrivateMessage& message) {
    message = FriendPrivateMessage();
    message.id = 5;
    message.senderId = kOther;
    message.itemIds[0] = 301;
    message.counts[0] = 1;
    message.attachState = 1;
}

// Opens what is closed and keeps what is open; the friends window and the mailbox open afresh
// once they hold more than kHeldCap rows.
void openScreens(uint8_t setUp) {
    UICtr* ctr = UICtr::shareUICtr();
    Kept& k = kept();
    if (!ctr->isLayerActive(UILK_PlayerInfoPanel_2)) PlayerInfoPanel_2::activateWithPlayer(k.other.get());
    auto* friends = ctr->find<FriendLayer>(UILK_FriendLayer);
    if (friends && friends->isActivate() && friends->getFriends().size() + friends->getApplies().size() > kHeldCap) {
        friends->afterScale();
        friends = nullptr;
    }
    if (!friends || !friends->isActivate()) ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    auto* box = ctr->find<NewsLayer>(UILK_NewsLayer);
    if (box && box->isActivate() && box->getMessages().size() > kHeldCap) {
        box->afterScale();
        box = nullptr;
    }
    if (!box || !box->isActivate()) ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);

    // The message view shares its message: each input finds its attachment waiting again.
    if (!ctr->isLayerActive(UILK_FriendPrivateMsgPanel)) {
        k.message = std::make_shared<FriendPrivateMessage>();
        resetMessage(*k.message);
        if (FriendPrivateMsgPanel* view = FriendPrivateMsgPanel::createWithFPMI(k.message)) {
            ctr->insertLayerToScene(UILK_FriendPrivateMsgPanel, view, 2);
            view->activate();
        }
    } else {
        resetMessage(*k.message);
    }

    if (!k.row) {
        k.item = std::make_shared<FriendItem>();
        k.item->userId = kOther;
        k.row = FriendCell::createWithFI(k.item);
        if (k.row) ctr->getUIScene()->addChild(k.row.get());
    } else {
        *k.item = FriendItem();
        k.item->userId = kOther;
    }
    if (k.row) {
        if (setUp & 2) k.row->inGoldBtnTouched();
        if (setUp & 4) k.row->askGoldBtnTouched();
        if (setUp & 8) k.row->sendOutGoldMsg();
    }
    if ((setUp & 16) && !(k.picker && k.picker->isActivate())) k.picker = SelectFriendPanel::openForItem(301);
    if (setUp & 32) {
        if (!(k.reply && k.reply->isActivate())) {
            k.reply = SendFrdPriMsgPanel::createWithPlayer(k.other.get());
            if (k.reply) {
                ctr->getUIScene()->addChild(k.reply.get(), 2);
                k.reply->activate();
            }
        }
        if (!(k.request && k.request->isActivate())) {
            k.request = AddFrdMsgPanel::createWithPlayer(k.other.get());
            if (k.request) {
                ctr->getUIScene()->addChild(k.request.get(), 2);
                k.request->activate();
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCList::getConfigByName(kSwitches[i])->scValue = setUp & 64 ? std::string("1") : k.switchesBefore[i];
    }
    auto* ranks = ctr->find<RankLayer>(UILK_RankLayer);
    if (!ranks || !ranks->isActivate()) ranks = ctr->openPanel<RankLayer>(UILK_RankLayer);
    if (ranks) {
        if (setUp & 128) {
            ranks->zrpmMMISTouched();
        } else if (ranks->getCurrentDay() != RankLayer::kToday) {
            ranks->jzpmMMISTouched();
        }
    }
    if (!ctr->isLayerActive(UILK_SendGift)) ctr->openNewPanel<SendGift>(UILK_SendGift);
}

// The screens that take this input's messages, in the order the hall session's walk meets them.
std::vector<CDrenakServerDelg*> screensFor(uint8_t setUp) {
    UICtr* ctr = UICtr::shareUICtr();
    Kept& k = kept();
    std::vector<CDrenakServerDelg*> screens;
    auto add = [&](CDrenakServerDelg* s) {
        if (s) screens.push_back(s);
    };
    add(ctr->find<PlayerInfoPanel_2>(UILK_PlayerInfoPanel_2));
    add(ctr->find<FriendLayer>(UILK_FriendLayer));
    add(ctr->find<NewsLayer>(UILK_NewsLayer));
    add(ctr->find<FriendPrivateMsgPanel>(UILK_FriendPrivateMsgPanel));
    add(k.row.get());
    if (setUp & 16) add(k.picker.get());
    if (setUp & 32) {
        add(k.reply.get());
        add(k.request.get());
    }
    add(ctr->find<RankLayer>(UILK_RankLayer));
    add(ctr->find<SendGift>(UILK_SendGift));
    return screens;
}

} // namespace

FISHHALL_GAME_FUZZ_TARGET()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzzing::startGame("fuzz_social_messages", kStartMillis);
        // VIP rows with their frames and plates, so that the players of the answers get framed.
        for (int level = 1; level <= 13; ++level) {
            auto* row = new VipLevelConfig();
            row->VipLevel = level;
            row->Recharge = 10 * level;
            row->StatusPlate = "plate.png";
            row->PhotoFrame = {"own.png", "big.png", "small.png"};
            VipLevelList::getInstance()->adopt(row);
        }
        Kept& k = kept();
        k.other = Player::create();
        k.other->setUserId(kOther);
        for (int i = 0; i < 2; ++i) k.switchesBefore[i] = SCList::getConfigByName(kSwitches[i])->scValue;
        ready = true;
    }
    if (size < 2) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closeAll);
    fuzzing::dropBoxes<TipPanel, PlayBackpackTipPanel>({UILK_TipPanel});
    static fuzzing::FreshOpenings fresh(kFreshGap);
    if (fresh.take(data[1] % 8 == 0)) closeAll();
    Player::currentPlayer()->setUserId(kMe);
    Player::currentPlayer()->setUserType(data[0] & 1 ? 3 : 0);
    openScreens(data[0]);

    // The screens stay alive through the messages even when one of them closes another.
    const std::vector<CDrenakServerDelg*> screens = screensFor(data[0]);
    std::vector<eng::RefPtr<eng::Node>> keep;
    for (CDrenakServerDelg* s : screens) keep.emplace_back(dynamic_cast<eng::Node*>(s));

    fuzzing::cutMessages(data, size, 2, kMaxSteps, [&](const fuzzing::CutMessage& m) {
        const fuzzing::Payload payload(m.payload, m.size);
        const int id = kIds[m.idSelector % kIdCount];
        const uint32_t status = m.statusSelector < 0xC0 ? 0 : kStatuses[(m.statusSelector - 0xC0) % kStatusCount];
        for (CDrenakServerDelg* s : screens) {
            MsgParam param = payload.param(static_cast<uint32_t>(kMe), status, nullptr);
            if (s->onMessage(id, param)) break;
        }
        fuzzing::stepFrames(1);
    });
    fuzzing::stepFrames(10);
    return 0;
}
