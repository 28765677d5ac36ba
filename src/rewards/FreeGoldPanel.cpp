// The free-gold centre: its pages, its requests and the replies it reads.
#include "rewards/FreeGoldPanel.h"

#include <cstdio>
#include <cstdlib>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/RewardMsgs.h"
#include "shell/ItemsReceived.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 660);
constexpr uint32_t kAlreadyClaimed = 9125;
constexpr uint32_t kNotVip = 5101;
constexpr uint32_t kOnlineFailed = 9128;
const char* const kTabs[FreeGoldPanel::kPages] = {"每日登录", "每日在线", "互动分享", "礼品兑换", "好评有礼"};

void box(const char* text) { TipPanel::showTipPanel(text, nullptr, nullptr, TipPanelType_OK); }

void refusal(uint32_t status) {
    TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
}

void refreshLobby() {
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
}

} // namespace

FreeGoldPanel* FreeGoldPanel::create() { return eng::createNode<FreeGoldPanel>(); }

bool FreeGoldPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    eng::Sprite* bg = TableArt::sprite("backp_bg.png");
    bg->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg);
    eng::Menu* menu = addMenuWithCloseButton(eng::Vec2(1011, 573));
    for (int p = 0; p < kPages; ++p) {
        tabs_[p] = MyMenuItemSprite::createByType(MMIS_TAB, kTabs[p], nullptr, [this, p](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            selectPage(p);
        });
        if (tabs_[p]) {
            tabs_[p]->setName("freeGoldTab" + std::to_string(p));
            tabs_[p]->setPosition(150 + 190 * p, 570);
            menu->addChild(tabs_[p]);
        }
        pages_[p] = eng::Node::create();
        pages_[p]->setContentSize(kShow);
        content->addChild(pages_[p], 2);
    }
    monthL_ = TableArt::label("本月已登录：0天", 25);
    monthL_->setPosition(540, 200);
    pages_[kDailyLogin]->addChild(monthL_);
    onlineL_ = TableArt::label("今日已在线捕鱼:0小时0分钟", 25);
    onlineL_->setName("onlineL");
    onlineL_->setPosition(540, 480);
    pages_[kOnlineTime]->addChild(onlineL_);
    eng::Label* vipTip =
        TableArt::label("小贴士：VIP特别奖励每日只可领取1次。\n          当日累计时间越长，特别奖励越丰厚。", 22);
    vipTip->setPosition(540, 120);
    pages_[kOnlineTime]->addChild(vipTip);
    eng::Label* codeTip = TableArt::label("提示:好友互动获得的礼品码只可使用1张", 22);
    codeTip->setPosition(540, 200);
    pages_[kGiftCode]->addChild(codeTip);
    // A player who rated the app, or a hall that keeps the review reward closed, has no review page.
    const int limit = SCList::getNumberByName("LimitByPlayerLevel");
    const bool review = Player::currentPlayer()->getIsHaoPing() == 0 && SCList::getNumberByName("isOpenPJYL") == 1 &&
                        Player::currentPlayer()->getLevel() >= limit;
    if (tabs_[kGoodReview]) tabs_[kGoodReview]->setVisible(review);
    selectPage(kDailyLogin);
    return true;
}

void FreeGoldPanel::selectPage(int page) {
    if (page < 0 || page >= kPages) return;
    if (page >= kSharing) {
        const int limit = SCList::getNumberByName("LimitByPlayerLevel");
        if (Player::currentPlayer()->getLevel() < limit) {
            static const char* const kLocked[] = {"等级%d开启微信分享，获得更多免费金币。请继续努力！",
                                                  "等级%d开放礼品码兑换，获得更多免费金币。请继续努力！",
                                                  "等级%d开放好评有礼，一大波免费金币等你领取。请继续努力！"};
            char text[200];
            std::snprintf(text, sizeof text, kLocked[page - kSharing], limit);
            box(text);
            return;
        }
    }
    page_ = page;
    for (int p = 0; p < kPages; ++p) {
        pages_[p]->setVisible(p == page);
        if (tabs_[p]) tabs_[p]->setEnabled(p != page);
    }
}

void FreeGoldPanel::activate() {
    hall_.add();
    BaseTouchPanel::activate();
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->sendOnlineRecord(NetCmd_MonthLoginBoxes());
    hall->sendOnlineRecord(NetCmd_ShareReport());
    hall->sendOnlineRecord(NetCmd_OnlineTimeReward());
}

void FreeGoldPanel::afterScale() {
    unschedule("online");
    hall_.remove();
    refreshLobby();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_FreeGoldPanel) == this) ctr->deleteLayerFromMapByKey(UILK_FreeGoldPanel);
    BaseTouchPanel::afterScale();
}

void FreeGoldPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// --- the Java layer -----------------------------------------------------------------------------------

void FreeGoldPanel::onGetBoardInfo(const std::string& text) {
    if (text.empty()) {
        box(kNothingOnBoard);
        return;
    }
    boardText_ = text;
}

void FreeGoldPanel::wxShareSuccess() {
    NetCmd_ShareReport report;
    report.scene = 1;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(report);
}

void FreeGoldPanel::nothingOnBoard() {
    scheduleOnce([](float) { box(kNothingOnBoard); }, 0.2f, "board");
}

// --- requests ------------------------------------------------------------------------------------------

void FreeGoldPanel::claimDay() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_DailyLoginClaim()); }

void FreeGoldPanel::claimVipLogin() {
    if (Player::currentPlayer()->getUserType() < 1) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_VipLoginReward());
}

void FreeGoldPanel::claimOnline(int which) {
    if (which != 100 && (which < 1 || which > 7)) return;
    if (which == 100) {
        if (Player::currentPlayer()->getUserType() < 1) {
            UICtr::shareUICtr()->openPanel(UILK_VipLayer);
            return;
        }
        if (Player::currentPlayer()->getMrzxtime() < 60) {
            box("当前在线时长不足一分钟，还无法领取VIP特别奖励。");
            return;
        }
    }
    NetCmd_OnlineTimeReward ask;
    ask.which = static_cast<uint8_t>(which);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::claimMonthBox(int box) {
    if (box < 1 || box > 5) return;
    NetCmd_MonthLoginBoxes ask;
    ask.box = static_cast<uint8_t>(box);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

// The code is a decimal number that fits the request's u32; anything else is no code.
void FreeGoldPanel::exchangeCode(const std::string& code) {
    if (code.empty()) {
        box("请输入礼品码");
        return;
    }
    char* end = nullptr;
    const unsigned long long n = std::strtoull(code.c_str(), &end, 10);
    if (*end != '\0' || code[0] < '0' || code[0] > '9' || n > 0xffffffffull) {
        box("抱歉，没有这样的兑换码！");
        return;
    }
    NetCmd_GiftCodeExchange ask;
    ask.code = static_cast<uint32_t>(n);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::claimUsedCodes() {
    if (usedCodes_ <= 0) {
        box("目前没有被使用的礼品码，赶快去【好友互动】、【心情分享】吧");
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_UsedCodeReward());
}

// --- replies -----------------------------------------------------------------------------------------------

bool FreeGoldPanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<FreeGoldPanel>;
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::DailyLoginClaim, &FreeGoldPanel::onDailyLogin),
        Route::deciding(HallMsg::VipLoginReward, &FreeGoldPanel::onVipLogin),
        Route::deciding(HallMsg::OnlineTimeReward, &FreeGoldPanel::onOnlineTime),
        Route::deciding(HallMsg::ShareGiftCode, &FreeGoldPanel::onShareCode),
        Route::deciding(HallMsg::GiftCodeExchange, &FreeGoldPanel::onGiftCode),
        Route::deciding(HallMsg::UsedCodeReward, &FreeGoldPanel::onUsedCodes),
        Route::deciding(HallMsg::GoodReviewReward, &FreeGoldPanel::onGoodReview),
        Route::deciding(HallMsg::MonthLoginBoxes, &FreeGoldPanel::onMonthBoxes),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void FreeGoldPanel::setGold(uint32_t gold) {
    Player::currentPlayer()->setGameGold(saturateToInt(static_cast<int64_t>(gold)));
    refreshLobby();
}

void FreeGoldPanel::addAmount(uint8_t kind, uint32_t amount) {
    Player* me = Player::currentPlayer();
    if (kind == 0) me->setGameGold(saturateToInt(static_cast<int64_t>(me->getGameGold()) + amount));
    if (kind == 1) me->setJiangquanNum(saturateToInt(static_cast<int64_t>(me->getJiangquanNum()) + amount));
}

bool FreeGoldPanel::onDailyLogin(MsgParam& param) {
    if (param.status == kAlreadyClaimed) {
        box("领取失败，登录奖励已领取。");
        return true;
    }
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_DailyLoginClaimReply reply;
    if (param.payloadLen > 0 && readMessage(param, reply)) {
        UICtr::shareUICtr()->setIsGotMRDLP(true);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_MonthLoginBoxes());
        setGold(reply.goldAfter);
    }
    return true;
}

bool FreeGoldPanel::onVipLogin(MsgParam& param) {
    if (param.status == kAlreadyClaimed) {
        box("领取失败，登录奖励已领取。");
        return true;
    }
    if (param.status == kNotVip) {
        box("抱歉，您不是VIP玩家。");
        return true;
    }
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_VipLoginRewardReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    UICtr::shareUICtr()->setIsGotVipMRDLP(true);
    if (dailyBadge_ > 0) --dailyBadge_;
    setGold(reply.goldAfter);
    return true;
}

bool FreeGoldPanel::onOnlineTime(MsgParam& param) {
    if (param.status == kOnlineFailed) {
        box("抱歉，领取失败。");
        return true;
    }
    if (param.status == kNotVip) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return true;
    }
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_OnlineTimeRewardReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    int waiting = 0;
    for (uint8_t state : reply.boxStates) waiting += state == 0;
    if (reply.vipState == 0 && Player::currentPlayer()->getUserType() >= 1) ++waiting;
    onlineBadge_ = waiting;
    Player::currentPlayer()->setMrzxtime(saturateToInt(static_cast<int64_t>(reply.secondsOnline)));
    showOnline();
    schedule([this](float) { tickOnline(); }, 1.0f, "online");
    if (reply.answers != 0) {
        const uint32_t won = reply.answers == 100 ? reply.vipGold : reply.boxGold;
        addAmount(0, won);
        refreshLobby();
    }
    return true;
}

void FreeGoldPanel::showOnline() {
    const int s = Player::currentPlayer()->getMrzxtime();
    char text[80];
    std::snprintf(text, sizeof text, "今日已在线捕鱼:%d小时%d分钟", s / 3600, s % 3600 / 60);
    onlineL_->setString(text);
}

void FreeGoldPanel::tickOnline() {
    Player* me = Player::currentPlayer();
    me->setMrzxtime(saturateToInt(static_cast<int64_t>(me->getMrzxtime()) + 1));
    showOnline();
    for (int step : kOnlineSteps) {
        if (me->getMrzxtime() == step) COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_OnlineTimeReward());
    }
}

// The share itself goes through the platform, which this centre has no page for: the code is read
// and the reply consumed.
bool FreeGoldPanel::onShareCode(MsgParam& param) {
    if (param.status != 0) refusal(param.status);
    return true;
}

bool FreeGoldPanel::onGiftCode(MsgParam& param) {
    static const struct {
        uint32_t status;
        const char* text;
    } kTexts[] = {{9129, "抱歉，没有这样的兑换码！"},
                  {9130, "抱歉，这张奖券过期了！"},
                  {9134, "您已经领取过好友互动的兑换码啦~"},
                  {9150, "抱歉，不可以兑换自己的礼品码！"}};
    if (param.status != 0) {
        for (const auto& t : kTexts) {
            if (t.status == param.status) {
                box(t.text);
                return true;
            }
        }
        refusal(param.status);
        return true;
    }
    NetCmd_GiftCodeExchangeReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    std::vector<int> ids;
    std::vector<int> counts;
    for (const FreeGoldAmount& a : reply.amounts) {
        if (a.kind > 1) continue;
        addAmount(a.kind, a.amount);
        ids.push_back(a.kind == 0 ? 102 : 101);
        counts.push_back(saturateToInt(static_cast<int64_t>(a.amount)));
    }
    if (!ids.empty()) ItemsReceived::show(ids, counts, {});
    refreshLobby();
    return true;
}

bool FreeGoldPanel::onUsedCodes(MsgParam& param) {
    if (param.status == 9131) {
        box("目前没有被使用的礼品码，赶快去【好友互动】、【心情分享】吧");
        return true;
    }
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_UsedCodeRewardReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    addAmount(reply.kind, reply.amount);
    refreshLobby();
    box("恭喜，领取成功");
    if (usedCodes_ > 0) --usedCodes_;
    return true;
}

bool FreeGoldPanel::onGoodReview(MsgParam& param) {
    if (param.status == 9132) {
        box("抱歉，您已领取过好评奖励！");
        Player::currentPlayer()->setIsHaoPing(1);
        deactivate();
        return true;
    }
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_GoodReviewRewardReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    setGold(reply.goldAfter);
    Player::currentPlayer()->setIsHaoPing(1);
    return true;
}

bool FreeGoldPanel::onMonthBoxes(MsgParam& param) {
    if (param.status != 0) {
        refusal(param.status);
        return true;
    }
    NetCmd_MonthLoginBoxesReply reply;
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return true;
    daysThisMonth_ = reply.daysLogged;
    char text[64];
    std::snprintf(text, sizeof text, "本月已登录：%d天", daysThisMonth_);
    monthL_->setString(text);
    int waiting = 0;
    for (uint8_t state : reply.boxStates) waiting += state == 0;
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->getIsGotMRDLP()) ++waiting;
    if (Player::currentPlayer()->getUserType() >= 1 && !ctr->getIsGotVipMRDLP()) ++waiting;
    dailyBadge_ = waiting;
    if (reply.claimed != 0 && reply.goldWon != 0) setGold(reply.goldAfter);
    return true;
}
