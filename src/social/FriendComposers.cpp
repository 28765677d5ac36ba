/*
 * Builds the shared composer screen and runs two send-and-wait exchanges on top of it. A send
 * checks the input, disables the button, remembers the gift, sends, and starts a timer through
 * awaitReply(). The answer comes in through onMessage(), whose route table leads to a success or a
 * refusal handler, and the gift leaves the local backpack only after a status of success.
 * Subscriptions are added in activate() and removed in afterScale(), so a panel hears answers only
 * between the two.
 */
#include "social/FriendComposers.h"

#include "data/CUtility.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BackpackScreen.h"
#include "shell/DRInputFrame.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/ChooseItemLayer.h"
#include "social/SocialSession.h"

#include <cstdio>
#include <cstdlib>

namespace {

const eng::Size kShow(1022, 624);
// The one key for the reply timer: awaitReply() schedules under it, and replyCame() and
// afterScale() cancel by it.
constexpr const char* kReplyWaitKey = "replyWait";
// Status values that the refusal handlers below compare with an answer's status to pick the text
// for the player.
constexpr int kPeerMissing = 5005;
constexpr int kAlreadyFriends = 9112;
constexpr int kMyFriendsFull = 9116;
constexpr int kNotAFriend = 9117;
constexpr int kTheirFriendsFull = 9118;
constexpr int kItemBroken = 9144;
constexpr int kSocialRefused = 9166;

void tip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// The fallback is a static, so the returned reference stays valid after the call when the name has
// no entry.
const std::string& switchValue(const char* name) {
    static const std::string none;
    const SCConfig* c = SCList::getConfigByName(name);
    return c ? c->scValue : none;
}

// Fills the record from the current player as sender. Without an item both item and count go out
// as 0, even if a count was passed; item 7 with a count of -1 goes out as 7 with 0. The id is
// narrowed to 16 bits, so it has to fit in them.
NetCmd_PrivateMessage messageTo(const Player& to, const std::string& text, int item, int count) {
    Player* me = Player::currentPlayer();
    NetCmd_PrivateMessage rec;
    rec.toUserId = static_cast<uint32_t>(to.getUserId());
    rec.fromName = me->getPlayName();
    rec.hasHeadPicture = static_cast<uint8_t>(me->getIsSetHeadIcon() != 0);
    rec.sexCode = static_cast<uint8_t>(me->getSexByNew());
    rec.itemId = static_cast<uint16_t>(item > 0 ? item : 0);
    rec.count = static_cast<uint32_t>(item > 0 && count > 0 ? count : 0);
    rec.text = text;
    return rec;
}

} // namespace

bool FriendComposer::initWithPlayer(Player* player, const char* title, const char* placeHolder) {
    // A null player is refused before anything is built, as the header, the name plate and the
    // sending code all read from it.
    if (!player || !BaseTouchPanel::init()) return false;
    setPlayer(player);
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    if (eng::Sprite* bg = ScreenArt::sprite("backp_bg.png")) {
        bg->setAnchorPoint(eng::Vec2(0, 0));
        content->addChild(bg);
    }
    if (eng::Sprite* t = ScreenArt::sprite(title)) {
        t->setPosition(130, 578);
        content->addChild(t);
    }
    if (PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(player, nullptr, true, true)) {
        head->setScale(0.9f);
        head->setPosition(650, 485);
        content->addChild(head);
    }
    eng::Scale9Sprite* plate = ScreenArt::nine("s9_numBg.png", eng::Rect(12, 12, 50, 14), eng::Size(143, 38));
    plate->setPosition(830, 485);
    content->addChild(plate);
    // Only the values 1 and 2 have a picture; with others the plate shows the name alone.
    const char* sexPicture = player->getSex() == 1 ? "room_nan.png" : player->getSex() == 2 ? "roon_nv.png" : nullptr;
    if (eng::Sprite* sex = sexPicture ? ScreenArt::sprite(sexPicture) : nullptr) {
        sex->setPosition(-5, 19);
        plate->addChild(sex, 2);
    }
    eng::Label* name = ScreenArt::label(player->getPlayName(), 22);
    name->setName("addresseeName");
    const social::NameColour colour = social::nameColourOf(player->getUserType());
    name->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    if (colour.outlined) name->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(20, 13);
    plate->addChild(name, 2);

    eng::Scale9Sprite* box = ScreenArt::nine("s9_fontBg.png", eng::Rect(15, 12, 30, 25), eng::Size(878, 200));
    box->setPosition(kShow.width / 2 - 5, 310);
    content->addChild(box);
    text_ = DRInputFrame::createWithPlaceHolder(placeHolder, 35, eng::Size(878, 180), eng::TextHAlignment::LEFT,
                                                DRInputFrameType_MultiLine, eKeyBoardType_Default);
    // Without a text frame the panel fails to build, because activate() in both subclasses uses
    // text_ without a check.
    if (!text_) return false;
    text_->setName("textFrame");
    // The limit is in bytes: a Chinese character usually takes three in UTF-8, so 300 bytes hold
    // about 100 of them.
    text_->setMaxCharSize(kMaxTextBytes);
    text_->setCursorVisible(true);
    text_->setPosition(box->getPosition());
    content->addChild(text_, 2);
    chooser_ = ChooseItemLayer::create();
    chooser_->setPosition(430, 110);
    content->addChild(chooser_, 2);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    auto* send = MyMenuItemSprite::createByType(MMIS_GREEN, "发 送", nullptr, [this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        sendTouched();
    });
    auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) { deactivate(); });
    // Both buttons are required. send_ is set only after this, and both sendTouched() methods
    // disable it without a check.
    if (!send || !close) return false;
    send->setName("send");
    send->setPosition(885, 100);
    close->setName("close");
    close->setPosition(982, 555);
    menu->addChild(send);
    menu->addChild(close);
    send_ = send;
    return true;
}

// The timer goes first, so onReplyTimeOut() cannot run on a closed panel. Clearing player_ makes a
// late sendTouched() return at once. The base call stays last, after this class has let go of its
// own state.
void FriendComposer::afterScale() {
    unschedule(kReplyWaitKey);
    if (text_) text_->setEnabled(false);
    player_ = nullptr;
    BaseTouchPanel::afterScale();
}

void FriendComposer::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// Runs once, after the same time-out as the loading spinner, unless replyCame() or afterScale()
// cancels it before that.
void FriendComposer::awaitReply() {
    scheduleOnce([this](float) { onReplyTimeOut(); }, static_cast<float>(LoadingCircleLayer::kDefaultTimeOut),
                 kReplyWaitKey);
}

void FriendComposer::replyCame() { unschedule(kReplyWaitKey); }

std::string FriendComposer::text() const { return text_ ? text_->getLabelText() : std::string(); }

int FriendComposer::socialVipLevel() const { return SCList::getNumberByName("socialLimitByVipLevel"); }

// The limit itself is enough: with a level of 3, user types 0 to 2 are below it and 3 is not.
bool FriendComposer::belowSocialVip() const { return Player::currentPlayer()->getUserType() < socialVipLevel(); }

// Returns true when the text was refused, and the caller must then stop. The check runs only while
// the switch holds exactly "1". The filter is given a copy, so whatever it does to the string
// stays out of the frame. An attached gift is kept.
bool FriendComposer::refusedWords(const char* what) {
    if (switchValue("isOpenBlockWord") != "1") return false;
    std::string check = text();
    if (!CUtility::filterString(check, true)) return false;
    tip(what);
    text_->setText("");
    return true;
}

// --- the friend request --------------------------------------------------------------------------

AddFrdMsgPanel* AddFrdMsgPanel::createWithPlayer(Player* player) {
    return eng::initNode(new AddFrdMsgPanel(), [&](AddFrdMsgPanel* panel) {
        return panel->initWithPlayer(player, "font_tjhy.png", "请输入添加附言");
    });
}

void AddFrdMsgPanel::activate() {
    BaseTouchPanel::activate();
    // The request goes out on whichever session social::requestSession() picks, so the panel
    // listens on all five. afterScale() must remove the same set.
    for (SessionSubscription* s : {&blackjack_, &forest_, &birds_, &fruit_, &hall_}) s->add();
    text_->setEnabled(true);
}

void AddFrdMsgPanel::afterScale() {
    for (SessionSubscription* s : {&blackjack_, &forest_, &birds_, &fruit_, &hall_}) s->remove();
    FriendComposer::afterScale();
}

// The checks run from cheap to costly for the player: nothing to send, then a note without a gift
// below the VIP level, and last the word check, which empties the frame. A gift alone is enough to
// pass the first two.
void AddFrdMsgPanel::sendTouched() {
    if (!player_) return;
    const std::string note = text();
    const int item = chooser_->getChooseItemId();
    if (note.empty() && item == 0) {
        tip("发送失败，附言内容和附件不能都为空。");
        return;
    }
    if (item == 0 && belowSocialVip()) {
        tip("请添加一个传达心意的礼物给对方~");
        return;
    }
    if (refusedWords("\"附言\"中包含非法字符，请重新输入")) return;
    // The button stays off while the answer is awaited, so one request is not sent twice. The gift
    // is remembered because the player can still change the strip in the meantime.
    send_->setEnabled(false);
    sentItem_ = item;
    sentCount_ = chooser_->getChooseItemNum();
    // Both go on the one session, the message first.
    OnlineSession* session = social::requestSession();
    social::sendOn(session, messageTo(*player_, note, sentItem_, sentCount_));
    // Marks the next private-message answer as this panel's own; onGiftMessageReply() clears it.
    // It is set even when the message carries no gift.
    messageSent_ = true;
    NetCmd_FriendApply apply;
    apply.userId = static_cast<uint32_t>(player_->getUserId());
    apply.note = note;
    social::sendOn(session, apply);
    awaitReply();
}

// The panel stays open with its note and gift, so the player can press send again. messageSent_ is
// left alone, so a late answer to the message is still taken.
void AddFrdMsgPanel::onReplyTimeOut() {
    tip(LoadingCircleLayer::kTimeOutText);
    send_->setEnabled(true);
}

bool AddFrdMsgPanel::onMessage(int id, MsgParam& param) {
    if (!isActivate()) return false;
    using T = AddFrdMsgPanel;
    using Route = ScreenRoute<T>;
    // The table holds only member pointers and message ids, so one static copy serves every
    // instance. The request's answer goes to a success or refusal handler, while the message's
    // answer is handed to a function that decides whether to take it.
    static const Route kRoutes[] = {
        Route::reply<&T::onApplied, &T::replyCame, &T::refusesApply>(HallMsg::FriendApply),
        Route::deciding(HallMsg::PrivateMessage, &AddFrdMsgPanel::onGiftMessageReply),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Closes this panel, then the player card if it is still active, since the request was the last
// step there.
void AddFrdMsgPanel::onApplied() {
    tip("好友申请已成功发送，请等待对方处理。");
    deactivate();
    if (auto* card = UICtr::shareUICtr()->find<BaseTouchPanel>(UILK_PlayerInfoPanel_2); card && card->isActivate()) {
        card->deactivate();
    }
}

// Returns true for a status it has told the player about, and false to leave other values to the
// routing code.
bool AddFrdMsgPanel::refusesApply(uint32_t status) {
    switch (status) {
    case kPeerMissing: tip("您要添加的好友不存在。"); return true;
    case kAlreadyFriends: tip("该玩家已经是您的好友，无需添加。"); return true;
    case kMyFriendsFull: tip("对不起，您的好友数量已经达到上限。"); return true;
    case kTheirFriendsFull: tip("对不起，对方的好友数量已经达到上限。"); return true;
    default: return false;
    }
}

bool AddFrdMsgPanel::onGiftMessageReply(MsgParam& param) {
    // Only the answer of the private message this panel sent: the private-message composer's
    // own 44047 is not this panel's.
    if (!messageSent_) return false;
    // Cleared before the status is looked at, so one send accounts for one answer, whatever the
    // result.
    messageSent_ = false;
    // Only success takes the gift from the local backpack, with the count remembered at sending.
    // Setting sentItem_ to 0 keeps it from being taken twice. Other statuses are accepted without
    // a tip, apart from the social refusal.
    if (param.status == 0 && sentItem_ > 0) {
        Player::currentPlayer()->deleteBackpackNewsFromItemsID(sentItem_, sentCount_);
        sentItem_ = 0;
    } else if (param.status == kSocialRefused) {
        tip(UICtr::getMLWById(1502));
    }
    return true;
}

// --- the private message -------------------------------------------------------------------------

SendFrdPriMsgPanel* SendFrdPriMsgPanel::createWithPlayer(Player* player) {
    return eng::initNode(new SendFrdPriMsgPanel(), [&](SendFrdPriMsgPanel* panel) {
        return panel->initWithPlayer(player, "font_fasongsixin.png", "请输入私信内容");
    });
}

void SendFrdPriMsgPanel::setDefaultItem(int itemId, int count) { chooser_->setDefaultItem(itemId, count); }

void SendFrdPriMsgPanel::activate() {
    BaseTouchPanel::activate();
    // Unlike the friend request, this message is sent on the shared online server, so the hall
    // subscription is enough.
    hall_.add();
    text_->setEnabled(true);
}

void SendFrdPriMsgPanel::afterScale() {
    hall_.remove();
    FriendComposer::afterScale();
}

namespace {

// Does nothing unless the message view is the active layer, so callers need not check first.
void closeMessageView() {
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_FriendPrivateMsgPanel)) return;
    if (auto* view = ctr->find<BaseTouchPanel>(UILK_FriendPrivateMsgPanel)) view->deactivate();
}

} // namespace

void SendFrdPriMsgPanel::sendTouched() {
    if (!player_) return;
    const std::string body = text();
    const int item = chooser_->getChooseItemId();
    if (body.empty() && item == 0) {
        tip("私信内容和附件不能都为空！");
        return;
    }
    // A message without a gift needs the VIP level. The tip's callback goes to UICtr and not to
    // this panel, because the panel closes right after showing it.
    if (item == 0 && belowSocialVip()) {
        char text[160];
        std::snprintf(text, sizeof text, "VIP%d(含)以上才能使用私信功能，现在就去升级VIP么？", socialVipLevel());
        TipPanel::showTipPanel(text, UICtr::shareUICtr(), callfuncO_selector(&UICtr::tipVipLevelNoEnough),
                               TipPanelType_OKAtOnce);
        closeMessageView();
        deactivate();
        return;
    }
    if (refusedWords(" 私信 中包含非法字符，请重新输入")) return;
    send_->setEnabled(false);
    sentItem_ = item;
    sentCount_ = chooser_->getChooseItemNum();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(messageTo(*player_, body, sentItem_, sentCount_));
    // Hidden, still open, until the answer.
    setVisible(false);
    // The panel must stay active while hidden: onMessage() turns answers away once isActivate() is
    // false. The timer covers the case where no answer comes, which would otherwise leave a hidden
    // panel behind.
    awaitReply();
}

// Closes instead of enabling the button again, as the panel was hidden at sending.
void SendFrdPriMsgPanel::onReplyTimeOut() {
    tip(LoadingCircleLayer::kTimeOutText);
    deactivate();
}

bool SendFrdPriMsgPanel::onMessage(int id, MsgParam& param) {
    if (!isActivate()) return false;
    using T = SendFrdPriMsgPanel;
    using Route = ScreenRoute<T>;
    static const Route kRoutes[] = {
        // The reply came: the composer closes, sent or refused.
        Route::reply<&T::onMessageSent, &T::replyCame, &T::deactivate, &T::refusesMessage>(HallMsg::PrivateMessage),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SendFrdPriMsgPanel::onMessageSent() {
    UICtr* ctr = UICtr::shareUICtr();
    // An active message view means the player was answering a message, so the text says so and the
    // view closes too. This is tested before the view is closed, since closing changes the answer.
    if (ctr->isLayerActive(UILK_FriendPrivateMsgPanel)) {
        tip("私信回复成功。");
        closeMessageView();
    } else {
        tip("私信发送成功。");
    }
    if (sentItem_ > 0) {
        Player::currentPlayer()->deleteBackpackNewsFromItemsID(sentItem_, sentCount_);
        sentItem_ = 0;
        // A backpack screen that exists at this point is refreshed after the gift is removed, or
        // it would go on showing the old count.
        if (auto* pack = ctr->find<BackpackScreen>(UILK_PlayBackpackPanel)) pack->updateBackpackSV();
    }
}

// Known refusals get their own text and return true. The gift is not touched here, so it stays in
// the local backpack.
bool SendFrdPriMsgPanel::refusesMessage(uint32_t status) {
    switch (status) {
    case kNotAFriend: tip("对不起，对方不是您的好友。"); return true;
    case kItemBroken: tip("发送失败，道具异常！"); return true;
    case kSocialRefused: tip(UICtr::getMLWById(1502)); return true;
    default: return false;
    }
}
