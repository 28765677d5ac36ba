// Random server messages through the social screens' handlers: the player card, the friends
// window with a friend row waiting for its gold answer, the mailbox with a message view open, the
// friend picker, the two composers, the rankings and the share panel, with VIP rows for the
// frames. Each input is cut into a few messages of the ids these screens handle (a status, a
// payload of the input's own bytes in a buffer of exactly that size), handed to each screen as the
// hall session's delegate walk would, with a frame between them.
//
// Input: one byte of set-up (which screens open), then messages, each a three-byte head (id,
// status and size selectors) and its payload.
#include "fuzz/GameFuzzing.h"

#include "app/GameScreens.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "net/MsgParam.h"
#include "net/msg/SocialMsgs.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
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
#include <vector>

namespace {

constexpr int64_t kStartMillis = 1700000000000;
constexpr int kMe = 7001;
constexpr size_t kMaxSteps = 8;
constexpr size_t kUiChildrenCap = 48;

constexpr int kIds[] = {44014, 44020, 45010, 44018, 44047, 44120, 44035, 44036, 44048, 44034, 44121, 44075, 44021,
                        44091, 44019, 42000, 44025, 44026, 44076, 44087, 44089, 44010, 44110, 44111, 44113, 44123};
constexpr size_t kIdCount = sizeof kIds / sizeof kIds[0];
constexpr uint32_t kStatuses[] = {0, 0, 5005, 9117, 9121, 9122, 9136, 9137, 1, 9173, 9129, 9134, 9150};
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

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
        ready = true;
    }
    if (size < 1) return 0;
    fuzzing::beginInput(kStartMillis, kUiChildrenCap, closeAll);
    closeAll();
    UICtr* ctr = UICtr::shareUICtr();
    Player::currentPlayer()->setUserId(kMe);
    Player::currentPlayer()->setUserType(data[0] & 1 ? 3 : 0);

    std::vector<CDrenakServerDelg*> screens;
    Player* other = Player::create();
    other->setUserId(20001);
    if (PlayerInfoPanel_2* card = PlayerInfoPanel_2::activateWithPlayer(other)) screens.push_back(card);
    auto* friends = ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    if (friends) screens.push_back(friends);
    auto* box = ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    if (box) screens.push_back(box);
    auto message = std::make_shared<FriendPrivateMessage>();
    message->id = 5;
    message->senderId = 20001;
    message->itemIds[0] = 301;
    message->counts[0] = 1;
    message->attachState = 1;
    if (FriendPrivateMsgPanel* view = FriendPrivateMsgPanel::createWithFPMI(message)) {
        ctr->insertLayerToScene(UILK_FriendPrivateMsgPanel, view, 2);
        view->activate();
        screens.push_back(view);
    }
    auto item = std::make_shared<FriendItem>();
    item->userId = 20001;
    FriendCell* row = FriendCell::createWithFI(item);
    if (row) {
        ctr->getUIScene()->addChild(row);
        if (data[0] & 2) row->inGoldBtnTouched();
        if (data[0] & 4) row->askGoldBtnTouched();
        if (data[0] & 8) row->sendOutGoldMsg();
        screens.push_back(row);
    }
    if (data[0] & 16) {
        if (SelectFriendPanel* picker = SelectFriendPanel::openForItem(301)) screens.push_back(picker);
    }
    if (data[0] & 32) {
        if (SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(other)) {
            ctr->getUIScene()->addChild(composer, 2);
            composer->activate();
            screens.push_back(composer);
        }
        if (AddFrdMsgPanel* composer = AddFrdMsgPanel::createWithPlayer(other)) {
            ctr->getUIScene()->addChild(composer, 2);
            composer->activate();
            screens.push_back(composer);
        }
    }
    if (data[0] & 64) {
        SCList::getConfigByName("isOpenBYDR")->scValue = "1";
        SCList::getConfigByName("isOpenQZGZ")->scValue = "1";
    }
    if (auto* ranks = ctr->openPanel<RankLayer>(UILK_RankLayer)) {
        screens.push_back(ranks);
        if (data[0] & 128) ranks->zrpmMMISTouched();
    }
    if (auto* share = ctr->openNewPanel<SendGift>(UILK_SendGift)) screens.push_back(share);
    // The screens stay alive through the messages even when one of them closes another.
    std::vector<eng::RefPtr<eng::Node>> keep;
    for (CDrenakServerDelg* s : screens) keep.emplace_back(dynamic_cast<eng::Node*>(s));

    fuzzing::cutMessages(data, size, 1, kMaxSteps, [&](const fuzzing::CutMessage& m) {
        std::vector<uint8_t> payload(m.payload, m.payload + m.size);
        const int id = kIds[m.idSelector % kIdCount];
        for (CDrenakServerDelg* s : screens) {
            MsgParam param{static_cast<uint32_t>(kMe), kStatuses[m.statusSelector % kStatusCount], payload.data(),
                           static_cast<int>(payload.size()), nullptr};
            if (s->onMessage(id, param)) break;
        }
        fuzzing::stepFrames(1);
    });
    if (row) row->removeFromParent();
    fuzzing::stepFrames(10);
    return 0;
}
