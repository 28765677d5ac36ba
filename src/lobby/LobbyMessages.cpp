#include "lobby/LobbyMessages.h"

#include <cstdint>
#include <string>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/base/Log.h"
#include "lobby/ChooseRoomLayer.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/ReplyRoute.h"
#include "shell/ShareScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr uint32_t kTooRichForFreeGold = 9115;
constexpr uint32_t kNotVip = 5101;
constexpr uint32_t kReviewRewardTaken = 9132;
// Where the gold of a free-gold claim flies from.
const eng::Vec2 kFreeGoldFrom(315, 630);
constexpr int kFreeGoldCoins = 10;
// The sign-in is also due late in the month, in group 1, while the month's prize is not taken.
constexpr int kLateMonthDays = 27;

UICtr* ctr() { return UICtr::shareUICtr(); }

void showText(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// A number of the server as an int, held to what an int keeps.
int asInt(uint32_t n) { return saturateToInt(static_cast<int64_t>(n)); }

template <size_t N>
int claimable(const uint8_t (&states)[N]) {
    int n = 0;
    for (uint8_t s : states) n += s == 0 ? 1 : 0;
    return n;
}

} // namespace

std::string LobbyMessages::withFlagCleared(std::string flags, size_t index) {
    if (index < flags.size()) flags[index] = '0';
    return flags;
}

bool LobbyMessages::onMessage(int id, MsgParam& param) {
    if (param.server != COnlineServer::sharedOnlineServer()) return false;
    using L = LobbyMessages;
    using Route = ScreenRoute<L>;
    static const Route kRoutes[] = {
        // Later delegates (the shop) read the money push too; a refused one stops here: its box
        // shows once, here, and not again in the shop.
        Route::deciding(HallMsg::MoneyRefresh,
                        [](L& lobby, MsgParam& p) {
                            ScreenReplyKit::answer<L, &L::onMoneyRefresh>(lobby, p);
                            return p.status != 0;
                        }),
        Route::deciding(HallMsg::FriendApplyCount, &L::onFriendApplyCount),
        Route::deciding(HallMsg::ReliefGold, &L::onFreeGold),
        Route::deciding(HallMsg::MonthLoginBoxes, &L::onMonthLoginBoxes),
        Route::deciding(HallMsg::ShareReport, &L::onShareReport),
        Route::deciding(HallMsg::OnlineTimeReward, &L::onOnlineTimeReward),
        Route::deciding(HallMsg::VipLoginReward, &L::onVipLoginReward),
        Route::deciding(HallMsg::GlobalMsgList, &L::onBroadcasts),
        Route::deciding(HallMsg::WheelState, &L::onWheelState),
        // The sign-in calendar reads the state too; only an empty one stops here.
        Route::deciding(HallMsg::SignInState,
                        [](L& lobby, MsgParam& p) {
                            ScreenReplyKit::answer<L, &L::onSignInState>(lobby, p);
                            return p.status == 0 && p.payloadLen <= 0;
                        }),
        // An empty share state still brings the chest button up to date.
        Route::deciding(HallMsg::GetShareState,
                        [](L& lobby, MsgParam& p) {
                            ScreenReplyKit::answer<L, &L::onShareState>(lobby, p);
                            if (p.status == 0 && p.payloadLen <= 0) lobby.lobby_.updateChestBtnState();
                            return true;
                        }),
        Route::reply<&L::onGoodReviewReward, &L::refusesGoodReview>(HallMsg::GoodReviewReward),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// --- requests ------------------------------------------------------------------------------------

void LobbyMessages::sendWheelState() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_WheelState()); }

void LobbyMessages::sendShareState() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetShareState()); }

void LobbyMessages::sendBroadcastRequest() {
    NetCmd_GlobalMsgList request;
    request.newestId = static_cast<uint32_t>(ctr()->getMaxRGMId());
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

// --- money and friends ---------------------------------------------------------------------------

void LobbyMessages::onMoneyRefresh(const NetCmd_MoneyRefresh& money) {
    Player::currentPlayer()->setWealth(money.gold, money.rechargeFen, money.diamonds);
    lobby_.updateView();
    ctr()->refreshMatchBars();
}

// The friends window reads the push too.
bool LobbyMessages::onFriendApplyCount(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return false;
    NetCmd_FriendApplyCount push;
    if (readMessage(param, push)) lobby_.updateFriendApplyNum(asInt(push.count));
    return false;
}

// --- free gold and the free-gold centre's reward states ---------------------------------------------

bool LobbyMessages::onFreeGold(MsgParam& param) {
    LobbyButtons& buttons = lobby_.buttons();
    if (param.status != 0) {
        if (param.status == kTooRichForFreeGold) showText("对不起，您已经有很多金币了，不能再领取免费金币。");
        lobby_.unschedule(&ChooseRoomLayer::updateChestL);
        buttons.stillChestBtn();
        return true;
    }
    if (param.payloadLen <= 0) return true;
    // At a table the table's top-up offer answers it.
    if (ctr()->isLayerActive(UILK_GameFishingLayer)) return false;
    NetCmd_GetFreeGoldReply reply;
    if (!readMessage(param, reply)) return true;
    const int goldAfter = asInt(reply.goldAfter);
    Player::currentPlayer()->setGameGold(goldAfter);
    const int seconds = asInt(reply.secondsToNext);
    if (reply.granted == 0) {
        showText("您好，还需再过" + UICtr::secondToString(seconds, true) + "才能领取免费金币。");
        lobby_.header().showGold(goldAfter);
    } else {
        lobby_.addFlyGoldA(saturateToInt(static_cast<int64_t>(goldAfter) - lobby_.header().shownGold()), kFreeGoldCoins,
                           kFreeGoldFrom);
    }
    buttons.startChestCountdown(seconds);
    return true;
}

bool LobbyMessages::freeGoldCentreReads() const { return ctr()->isLayerActive(UILK_FreeGoldPanel); }

bool LobbyMessages::onMonthLoginBoxes(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return true;
    if (freeGoldCentreReads()) return false;
    NetCmd_MonthLoginBoxesReply reply;
    if (!readMessage(param, reply)) return true;
    int waiting = claimable(reply.boxStates);
    if (!ctr()->getIsGotMRDLP()) ++waiting;
    if (Player::currentPlayer()->getUserType() > 0 && !ctr()->getIsGotVipMRDLP()) ++waiting;
    lobby_.setMrdlNewNum(waiting);
    lobby_.updateChestNewNum();
    return true;
}

bool LobbyMessages::onShareReport(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return true;
    if (freeGoldCentreReads()) return false;
    NetCmd_ShareReportReply reply;
    if (!readMessage(param, reply)) return true;
    const int n = SCList::getConfigByName("WXshareCount")->scValue.empty() ? kDefaultShareCount
                                                                           : SCList::getNumberByName("WXshareCount");
    if (reply.pairs.empty()) {
        lobby_.setHdfxNewNum(kUnsharedRewards);
    } else {
        // Interactions and shares left today, and others' uses of the player's codes to claim.
        int done[4] = {0, 0, 0, 0};
        for (const NetCmd_ShareReportReply::Pair& p : reply.pairs) {
            if (p.kind >= 1 && p.kind <= 3) done[p.kind] = p.value;
        }
        lobby_.setHdfxNewNum(saturateToInt(static_cast<int64_t>(n) - done[1] + n - done[2] + done[3]));
    }
    lobby_.updateChestNewNum();
    return true;
}

bool LobbyMessages::onOnlineTimeReward(MsgParam& param) {
    if (param.status != 0) {
        if (param.status == kNotVip) showText("抱歉，您不是VIP玩家。");
        return true;
    }
    if (param.payloadLen <= 0) return true;
    if (freeGoldCentreReads()) return false;
    NetCmd_OnlineTimeRewardReply reply;
    if (!readMessage(param, reply)) return true;
    int waiting = claimable(reply.boxStates);
    if (reply.vipState == 0 && Player::currentPlayer()->getUserType() > 0) ++waiting;
    lobby_.setMrzxNewNum(waiting);
    lobby_.updateChestNewNum();
    return true;
}

// The free-gold centre reads the claim's reply too.
bool LobbyMessages::onVipLoginReward(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return false;
    ctr()->setIsGotVipMRDLP(true);
    lobby_.updateChestNewNum();
    return false;
}

// --- broadcasts, the prize wheel, the sign-in, the share state, the review reward -------------------

bool LobbyMessages::onBroadcasts(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return true;
    NetCmd_GlobalMsgListReply reply;
    if (!readMessage(param, reply)) return true;
    // The lobby's reply always ends with the newest id; one without it is cut short.
    if (!reply.hasClosing) {
        eng::log("LobbyMessages: a broadcast list without its closing id is dropped");
        return true;
    }
    LobbyTicker& ticker = lobby_.ticker();
    for (size_t i = 0; i < reply.broadcasts.size(); ++i) {
        const NetCmd_GlobalMsgListReply::Broadcast& b = reply.broadcasts[i];
        if (b.kind >= kFirstShownKind && b.kind <= kLastShownKind)
            ticker.pushBack(std::string(b.text.begin(), b.text.end()));
        const uint32_t id = reply.idAfter(i);
        if (id > static_cast<uint32_t>(ctr()->getMaxRGMId())) ctr()->setMaxRGMId(asInt(id));
    }
    ticker.keepNewest(kMaxQueuedBroadcasts);
    return true;
}

// The prize wheel reads its state too.
bool LobbyMessages::onWheelState(MsgParam& param) {
    if (param.status != 0) return false;
    if (param.payloadLen <= 0) return true;
    NetCmd_WheelStateReply reply;
    if (!readMessage(param, reply)) return false;
    lobby_.buttons().showWheelState(asInt(reply.secondsToNextSpin));
    return false;
}

void LobbyMessages::onSignInState(const NetCmd_SignInStateReply& reply) {
    lobby_.setQianDaoGroup(reply.group);
    const int today = reply.stateOfDay(reply.today);
    if (today < 0) eng::log("ChooseRoomLayer: the sign-in state holds no day %d", reply.today);
    const bool due = today == 0 || (reply.signedDays > kLateMonthDays && reply.prizeClaimed == 0 && reply.group == 1);
    LobbyButtons& buttons = lobby_.buttons();
    if (due) {
        buttons.setQianDaoPending(true);
        buttons.openSignInCalendar();
    } else {
        buttons.setQianDaoPending(false);
        ctr()->setIsPanelAppear(withFlagCleared(ctr()->getIsPanelAppear(), 1));
        if (!ctr()->isLayerActive(UILK_QiHangQianDaoPanel)) ctr()->openPanelFromPriority();
    }
    lobby_.updateChestBtnState();
}

void LobbyMessages::onShareState(const Rece_GetShareState& state) {
    lobby_.buttons().setSharePending(state.counters[2] != 0);
    if (auto* share = ctr()->find<ShareScreen>(UILK_SendGift)) share->refreshLayer(&state);
    lobby_.updateChestBtnState();
}

// A reward already taken marks the player as having reviewed; other refusals show the box.
bool LobbyMessages::refusesGoodReview(uint32_t status) {
    if (status != kReviewRewardTaken) return false;
    Player::currentPlayer()->setIsHaoPing(1);
    if (ctr()->isLayerActive(UILK_HpylPanel)) showText("抱歉，您已领取过好评奖励！");
    return true;
}

void LobbyMessages::onGoodReviewReward(const NetCmd_GoodReviewRewardReply& reply) {
    Player* me = Player::currentPlayer();
    // The server's total holds; the counter shows it less the coins of other rewards still flying
    // (adding the gold won to the counter would write a number short of them into the model).
    me->setGameGold(asInt(reply.goldAfter));
    lobby_.showGoldLessInFlight();
    me->setIsHaoPing(1);
    if (ctr()->getIsLeaveFishGameRoom())
        ctr()->setIsLeaveRoomPanelAppear(withFlagCleared(ctr()->getIsLeaveRoomPanelAppear(), 1));
}
