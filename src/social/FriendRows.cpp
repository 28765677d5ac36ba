/*
 * Builds the rows of the social lists: a friend, a player who is online, and a friend request.
 * Each row copies its record into its own Player, and one shared routine draws the common look
 * from that Player, so the fields must be set before the drawing starts. The friend row also runs
 * the gold exchange: a press notes the awaited message id and sends a record, and the matching
 * reply updates the friend's shared item and then the buttons. The row listens to the hall
 * connection only while at least one of its requests is unanswered. The other two rows send or
 * open something and keep no request state.
 */
#include "social/FriendRows.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendComposers.h"
#include "social/SocialSession.h"

#include <algorithm>
#include <cstdio>

namespace {

const eng::Size kRow(926, 121);
constexpr const char* kLimitText = "对不起，今日已达赠送次数上限。";
constexpr const char* kExpiredText = "对不起，该好友赠送的金币已过期。";
// Indexed by the position of the badge byte in the friend's record, so the order here must match
// that record. The row's badge loop counts down from index 5 and has to change with this array.
const char* const kBadgePictures[6] = {"dj_ygb.png",       "dj_hzz.png", "dj_hjx.png",
                                       "info_haixing.png", "dj_lmy.png", "dj_qcsh.png"};

void tip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// Makes a framed number with its icon centred on the left edge; 19 is half of the box height of
// 38. A null icon, or a picture that can't be loaded, leaves just the box and number. The label
// carries the given name so that it can be found in the row later.
eng::Node* numberBox(eng::Node* row, const char* icon, int value, float x, float width, const char* name) {
    eng::Scale9Sprite* box = ScreenArt::nine("s9_numBg.png", eng::Rect(12, 12, 50, 14), eng::Size(width, 38));
    box->setPosition(x, 85);
    row->addChild(box);
    if (eng::Sprite* s = icon ? ScreenArt::sprite(icon) : nullptr) {
        s->setPosition(0, 19);
        box->addChild(s);
    }
    eng::Label* l = ScreenArt::label(std::to_string(value), 22);
    l->setName(name);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(20, 19);
    box->addChild(l, 2);
    return box;
}

// A picture button: pressed, the picture grows to 1.2 and shifts back by a tenth of its size.
eng::MenuItem* picture(const char* name, const std::function<void()>& touched, const char* disabled = nullptr) {
    eng::Sprite* normal = ScreenArt::sprite(name);
    // A missing picture gives null instead of a button, and each caller decides whether its row
    // can do without it.
    if (!normal) return nullptr;
    eng::Sprite* pressed = ScreenArt::pressedCopy(name, 1.2f, -0.1f, -0.1f);
    eng::Sprite* off = disabled ? ScreenArt::sprite(disabled) : nullptr;
    // The handler is captured by copy, because the parameter is a reference to a temporary that is
    // gone long before the button is pressed.
    return eng::MenuItemSprite::create(normal, pressed, off, [touched](eng::Ref*) { touched(); });
}

// Opens the window for writing to this player. It is added to the UI scene and not to the row, so
// it doesn't scroll with the list. The event name differs by caller, which keeps messages from the
// friend list and from the online list apart in the statistics.
void openComposer(Player* player, const char* event) {
    PlatformAPI::TDSDEvent(event);
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(player)) {
        UICtr::shareUICtr()->getUIScene()->addChild(composer, SceneZ::kPanel);
        composer->activate();
    }
}

} // namespace

namespace social {

// Draws what the three kinds of row share: background, head, name, gold, charm and level. The
// values are read from the player once, so later changes to the player don't reach these labels by
// themselves. The head is handed back through the reference and may be null, which callers have to
// check. The last flag only picks the outline colour of an outlined name.
void buildRowLook(eng::Node* row, Player* player, PlayerHeadItem*& head, bool orangeOnline) {
    row->setContentSize(kRow);
    // Anchored at the middle of the top edge, so a row's position names its top and its content
    // hangs 121 below it.
    row->setAnchorPoint(eng::Vec2(0.5f, 1));
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_itemBg_FP.png", eng::Rect(32, 32, 50, 75), kRow);
    bg->setAnchorPoint(eng::Vec2(0, 0));
    row->addChild(bg);
    head = PlayerHeadItem::createWithPlayer(player, nullptr, true, true);
    if (head) {
        head->setScale(0.7f);
        head->setPosition(60, 60);
        row->addChild(head, 1);
    }
    eng::Scale9Sprite* nameBox = ScreenArt::nine("s9_numBg.png", eng::Rect(12, 12, 50, 14), eng::Size(143, 38));
    nameBox->setPosition(210, 85);
    row->addChild(nameBox);
    // Codes other than 1 and 2 show no sex icon.
    const char* sex = player->getSex() == 1 ? "room_nan.png" : player->getSex() == 2 ? "roon_nv.png" : nullptr;
    if (eng::Sprite* s = sex ? ScreenArt::sprite(sex) : nullptr) {
        s->setPosition(-5, 19);
        nameBox->addChild(s, 2);
    }
    eng::Label* name = ScreenArt::label(player->getPlayName(), 22);
    name->setName("rowName");
    const NameColour colour = nameColourOf(player->getUserType());
    name->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    if (colour.outlined) {
        name->enableOutline(orangeOnline ? eng::Color4B(205, 17, 0, 255) : eng::Color4B(255, 153, 0, 255), 1);
    }
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(20, 13);
    nameBox->addChild(name, 2);
    const ItemConfig* goldItem = ItemList::getItemById(102);
    // The gold icon's file name comes from the item table; if the item isn't there, the box is
    // drawn without an icon.
    numberBox(row, goldItem ? goldItem->ResName.c_str() : nullptr, player->getGameGold(), 400, 143, "rowGold");
    numberBox(row, "info_mlh.png", player->getMeiliNum(), 570, 123, "rowCharm");
    if (eng::Sprite* lv = ScreenArt::sprite("font_FP_lv.png")) {
        lv->setPosition(180, 35);
        row->addChild(lv);
        eng::Label* level = ScreenArt::label(std::to_string(player->getLevel()), 25);
        level->setName("rowLevel");
        level->setPosition(ScreenArt::middleOf(lv));
        lv->addChild(level);
    }
}

} // namespace social

// --- the friend row --------------------------------------------------------------------------------

FriendCell* FriendCell::createWithFI(std::shared_ptr<FriendItem> item, bool withButtons) {
    // A null item or a failed init deletes the row here and returns null. The item is shared and
    // not copied, so changes the row makes to flags, waiting gold and gift counts are seen by the
    // other holders of the item.
    auto* row = new FriendCell();
    if (item && row->initWithFI(std::move(item), withButtons)) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

FriendCell::~FriendCell() = default;

// Names the stored date of the last request, one for each pair of own account and friend: ids 100
// and 200 give "FSY,100,200". Two accounts on one device therefore don't block each other. Two
// ints of 11 characters at most fit well within the 48 bytes.
std::string FriendCell::askKey(int ownId, int friendId) {
    char key[48];
    std::snprintf(key, sizeof key, "FSY,%d,%d", ownId, friendId);
    return key;
}

bool FriendCell::initWithFI(std::shared_ptr<FriendItem> item, bool withButtons) {
    if (!eng::Node::init()) return false;
    item_ = std::move(item);
    player_ = Player::create();
    player_->setUserId(static_cast<int>(item_->userId));
    player_->setNickName(item_->nickName);
    player_->setSexByNew(item_->sexCode);
    player_->setIsSetHeadIcon(item_->hasHeadPicture);
    player_->setGameGold(static_cast<int>(item_->gold));
    player_->setMeiliNum(static_cast<int>(item_->charm));
    player_->setLevel(item_->level);
    social::buildRowLook(this, player_.get(), head_, false);
    if (head_ && player_->getUserType() >= 1) head_->updatePlayer(player_.get());
    // Badges from the last byte to the first; the sixth only while fewer than five show.
    int placed = 0;
    // With all six badges set, indexes 5 to 1 take the five places at x 300, 370, 440, 510 and
    // 580, and index 0 is dropped. With index 3 unset, index 0 gets the fifth place at 580.
    for (int b = 5; b >= 0; --b) {
        if (item_->badges[b] != 1) continue;
        if (b == 0 && placed >= 5) continue;
        if (eng::Sprite* s = ScreenArt::sprite(kBadgePictures[b])) {
            s->setName(kBadgePictures[b]);
            s->setScale(0.45f);
            s->setPosition(300 + 70.0f * placed, 35);
            addChild(s, 2);
        }
        // Counted even when the picture failed to load, so that badge leaves a gap and the later
        // ones keep their places.
        ++placed;
    }
    menu_ = eng::Menu::create();
    menu_->setPosition(0, 60);
    menu_->setName("rowButtons");
    addChild(menu_, 3);
    collect_ = picture("haoyou_lq.png", [this] { inGoldBtnTouched(); });
    ask_ = picture("haoyou_sy.png", [this] { askGoldBtnTouched(); });
    give_ = picture(
        "haoyou_zs.png", [this] { outGoldBtnTouched(); }, "haoyou_zsbk.png");
    eng::MenuItem* message = picture("haoyou_sx.png", [this] { openComposer(player_.get(), "好友私信二级"); });
    // All four buttons are required: the code below uses them without null checks, so one missing
    // picture makes the whole row fail.
    if (!collect_ || !ask_ || !give_ || !message) return false;
    collect_->setName("collectGold");
    ask_->setName("askGold");
    give_->setName("giveGold");
    message->setName("message");
    // Collect and ask share one place, which works because showGoldButtons shows at most one of
    // them.
    collect_->setPosition(700, 0);
    ask_->setPosition(700, 0);
    give_->setPosition(790, 0);
    message->setPosition(880, 0);
    for (eng::MenuItem* b : {collect_, ask_, give_, message}) menu_->addChild(b);
    showGoldButtons();
    showGiveButton();
    // Without buttons the menu is only hidden. The buttons still exist, so the methods that set
    // their state need no extra checks.
    menu_->setVisible(withButtons);
    return true;
}

// Chooses between collect and ask. Gold that is waiting wins, and ask stays hidden until it has
// been collected.
void FriendCell::showGoldButtons() {
    if (item_->waitingGold != 0) {
        collect_->setVisible(true);
        ask_->setVisible(false);
        return;
    }
    collect_->setVisible(false);
    const std::string key = askKey(Player::currentPlayer()->getUserId(), static_cast<int>(item_->userId));
    // Only the date is stored and compared, so an entry from an earlier day simply stops matching
    // and needs no clearing.
    const bool askedToday = eng::UserDefault::getInstance()->getStringForKey(key) == CUtility::getTodayDate();
    // The bit of value 2 is ignored here, since it concerns the give button: flags 1 and 3 allow
    // asking, flags 0 and 2 don't.
    ask_->setVisible((item_->askFlags & ~2) != 0 && !askedToday);
}

// Sets the give button from the gift count and the ask flags. The old animation is stopped and the
// scale reset first, because the pulse repeats forever and could otherwise go on running on a
// disabled button, stay at an odd size or run twice.
void FriendCell::showGiveButton() {
    give_->stopAllActions();
    give_->setScale(1);
    // The count must pass kDailyGifts, not just reach it, before the button is disabled.
    if (item_->giftsToday > kDailyGifts) {
        give_->setEnabled(false);
        return;
    }
    give_->setEnabled(true);
    // With the bit of value 2 set the button pulses between 0.9 and 1.1, one cycle a second.
    if (item_->askFlags == 2 || item_->askFlags == 3) {
        give_->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.9f), eng::ScaleTo::create(0.5f, 1.1f), nullptr)));
    }
}

// Counts one more unanswered request of this kind and subscribes the row to hall messages. Callers
// do this before sending, so the row is already listening when the reply comes. An id that has no
// entry in awaited_ is not counted, so a new kind of request needs an entry there.
void FriendCell::await(uint16_t id) {
    for (Awaited& a : awaited_) {
        if (a.id == id) ++a.count;
    }
    hall_.add();
}

void FriendCell::outGoldBtnTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const int n = item_->giftsToday;
    // The amount grows by 500 with each gift of the day: 10000 for the first, 11000 for the third
    // (n = 2). It is used only in the texts; the request carries just the friend's id.
    const int amount = n * 500 + 10000;
    Player* me = Player::currentPlayer();
    UICtr* ctr = UICtr::shareUICtr();
    // The checks run in order: user type first, then the day's first gift, which goes out at once
    // without a question or a look at the diamonds, then the switch for further gifts, and last
    // the diamonds.
    if (me->getUserType() < 1) {
        TipPanel::showTipPanel("成为VIP，即刻畅享专属特权，是否现在开启特权", ctr,
                               callfuncO_selector(&UICtr::openTXLBPanel), TipPanelType_OKAtOnce);
        return;
    }
    if (n == 0) {
        PlatformAPI::TDSDEvent("好友赠送金币二级");
        sendOutGoldMsg();
        return;
    }
    const SCConfig* open = SCList::getConfigByName("isOpenFSDG");
    // Only the value "0" closes further gifts. A missing setting counts as open.
    if (open && open->scValue == "0") {
        tip(kLimitText);
        return;
    }
    char text[160];
    if (me->getDimondNum() >= kGiftPrice) {
        if (n > kDailyGifts) {
            tip(kLimitText);
            return;
        }
        std::snprintf(text, sizeof text, "你确定要支付10钻石赠送%d金币吗？", amount);
        // The gift is sent only from this panel's callback, once the player has agreed to pay.
        TipPanel::showTipPanel(text, this, callfuncO_selector(&FriendCell::sendOutGoldMsg), TipPanelType_OKAtOnce);
        return;
    }
    // This point is reached only with fewer diamonds than the price, so the difference shown is at
    // least 1.
    std::snprintf(text, sizeof text, "再补充%d钻石就能赠送%d金币，立即补充？", kGiftPrice - me->getDimondNum(), amount);
    TipPanel::showTipPanel(text, ctr, callfuncO_selector(&UICtr::tipDiamondNoEnough), TipPanelType_OKAtOnce);
}

// Called directly for the first gift and as the confirm panel's callback for later ones, which is
// why it takes a Ref it doesn't use.
void FriendCell::sendOutGoldMsg(eng::Ref*) {
    await(HallMsg::GiveFriendGold);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GiveFriendGold{item_->userId});
}

void FriendCell::inGoldBtnTouched() {
    await(HallMsg::CollectFriendGold);
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CollectFriendGold{item_->userId});
}

void FriendCell::askGoldBtnTouched() {
    PlatformAPI::TDSDEvent("好友索要金币");
    await(HallMsg::AskFriendGold);
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_AskFriendGold{item_->userId});
}

bool FriendCell::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<FriendCell>;
    // Static, so the table is built once for all friend rows. It must hold nothing of a single
    // row; the handlers get the row as an argument.
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::GiveFriendGold,
                        [](FriendCell& row, MsgParam& p) {
                            // Other friend rows can be listening for the same message id.
                            // Returning false here leaves the reply to them when this row has no
                            // gift request open.
                            if (!row.takeAnswer(HallMsg::GiveFriendGold)) return false;
                            ScreenReplyKit::answer<FriendCell, &FriendCell::onGiven, &FriendCell::refusesGive>(row, p);
                            return true;
                        }),
        Route::deciding(HallMsg::CollectFriendGold,
                        &ownAnswer<HallMsg::CollectFriendGold, &FriendCell::onCollectReply>),
        Route::deciding(HallMsg::AskFriendGold, &ownAnswer<HallMsg::AskFriendGold, &FriendCell::onAskReply>),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Uses up one awaited reply of this kind and returns false if there was none. When the last count
// of any kind falls to zero, the hall subscription ends; with a gift and a collect both open, the
// first reply leaves it in place.
bool FriendCell::takeAnswer(uint16_t id) {
    Awaited* awaited = nullptr;
    for (Awaited& a : awaited_) {
        if (a.id == id && a.count > 0) awaited = &a;
    }
    if (!awaited) return false;
    --awaited->count;
    if (std::all_of(std::begin(awaited_), std::end(awaited_), [](const Awaited& a) { return a.count == 0; }))
        hall_.remove();
    return true;
}

// Answers the friend's request by taking 2 off the flags: 3 becomes 1, which still allows asking,
// and 2 becomes 0. The gift count stops at kDailyGifts + 1, the first value that disables the
// button.
void FriendCell::onGiven() {
    if (item_->askFlags >= 2) item_->askFlags = static_cast<uint8_t>(item_->askFlags - 2);
    if (item_->giftsToday <= kDailyGifts) ++item_->giftsToday;
    showGiveButton();
    give_->stopAllActions();
    give_->setScale(1);
    flyGold();
}

// Returns true for the refusals this row explains itself and false for the others, leaving those
// to the caller.
bool FriendCell::refusesGive(uint32_t status) {
    switch (status) {
    case kLimitReached:
        if (item_->askFlags >= 2) item_->askFlags = static_cast<uint8_t>(item_->askFlags - 2);
        // The server's word overrides the local count. One above the limit is needed, because
        // showGiveButton still enables the button at kDailyGifts itself.
        item_->giftsToday = kDailyGifts + 1;
        showGiveButton();
        tip(kLimitText);
        return true;
    case kNoDiamonds: tip("对不起，您的钻石不足，无法赠送。"); return true;
    default: return false;
    }
}

// Starts the coins at this row's place on screen. Without the lobby screen there is nothing to
// draw them on, and the gift stands without the effect.
void FriendCell::flyGold() {
    auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer);
    if (!lobby) return;
    // From the row's left, by its place in the scrolled list.
    const float listY = getParent() ? getParent()->getPositionY() : 0;
    // The row's position is relative to the scrolled list, so the list's own y is added: a row at
    // -121 in a list at 400 gives -121 + 90 + 400 = 369.
    lobby->addFlyGoldA(0, kFlyCoins, eng::Vec2(220, getPositionY() + 90 + listY));
}

void FriendCell::onCollectReply(const MsgParam& param) {
    if (param.status == 0) {
        NetCmd_FriendGoldReply gold;
        if (param.payloadLen > 0 && readMessage(param, gold, HallMsg::CollectFriendGold)) {
            // The reply brings the new total, which replaces the player's gold and is not added to
            // it. The amount received serves only the text.
            Player::currentPlayer()->setGameGold(static_cast<int>(gold.newGold));
            if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
            item_->waitingGold = 0;
            char text[160];
            std::snprintf(text, sizeof text, "成功收到[%s]送来的%d金币。", player_->getPlayName().c_str(),
                          static_cast<int>(gold.received));
            tip(text);
        }
        collect_->setVisible(false);
        ask_->setVisible(false);
        return;
    }
    // Both statuses mean there is nothing left to collect, so the item is cleared and a later
    // showGoldButtons won't offer it again. Only expired gold is explained to the player.
    if (param.status == kGoldExpired || param.status == kNothingWaits) {
        collect_->setVisible(false);
        ask_->setVisible(false);
        item_->waitingGold = 0;
        if (param.status == kGoldExpired) tip(kExpiredText);
        return;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
}

// A successful request ends in one of two ways: with a payload the friend's gold has arrived at
// once, without one the request was merely passed on. Both use up today's request.
void FriendCell::onAskReply(const MsgParam& param) {
    if (param.status == 0) {
        ask_->setVisible(false);
        NetCmd_FriendGoldReply gold;
        if (param.payloadLen > 0 && readMessage(param, gold, HallMsg::AskFriendGold)) {
            Player::currentPlayer()->setGameGold(static_cast<int>(gold.newGold));
            item_->waitingGold = 0;
            char text[160];
            std::snprintf(text, sizeof text, "成功收到%s送来的%d金币。", player_->getPlayName().c_str(),
                          static_cast<int>(gold.received));
            tip(text);
        } else if (param.payloadLen <= 0 && item_->askFlags > 0) {
            // Takes away the bit of value 1: flags 3 become 2, so asking ends while the friend's
            // own request still makes the give button pulse.
            --item_->askFlags;
        }
        // Stored on success only, so a refusal or an error doesn't use up the day. Without this
        // date, a row built again today could show the ask button once more.
        eng::UserDefault::getInstance()->setStringForKey(
            askKey(Player::currentPlayer()->getUserId(), static_cast<int>(item_->userId)), CUtility::getTodayDate());
        return;
    }
    if (param.status == kGoldExpired || param.status == kNothingWaits) {
        collect_->setVisible(false);
        ask_->setVisible(false);
        item_->waitingGold = 0;
        if (param.status == kGoldExpired) tip(kExpiredText);
        return;
    }
    // A refused request is silent: the button goes and the flag drops, with no panel.
    if (param.status == kAskRefused) {
        ask_->setVisible(false);
        if (item_->askFlags > 0) --item_->askFlags;
        return;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
}

// --- the online player row -------------------------------------------------------------------------

OnlinePlayerCell* OnlinePlayerCell::createCelWithPlayInfo(const OnlinePlayerInfo& info) {
    return eng::initNode(new OnlinePlayerCell(), [&](OnlinePlayerCell* row) { return row->initCelWithPlayInfo(info); });
}

bool OnlinePlayerCell::initCelWithPlayInfo(const OnlinePlayerInfo& info) {
    if (!eng::Node::init()) return false;
    player_ = Player::create();
    player_->setUserId(static_cast<int>(info.userId));
    player_->setNickName(info.nickName);
    player_->setSex(info.sex);
    player_->setUserType(info.userType);
    player_->setIsSetHeadIcon(info.hasHeadPicture);
    player_->setLevel(info.level);
    player_->setMeiliNum(static_cast<int>(info.charm));
    player_->setGameGold(static_cast<int>(info.gold));
    // The user type is set above because the shared look picks the name's colour and outline from
    // it.
    social::buildRowLook(this, player_.get(), head_, true);
    if (head_ && player_->getUserType() >= 1) head_->updatePlayer(player_.get());
    if (info.sameCity == 1) {
        if (eng::Sprite* s = ScreenArt::sprite("friend_tongcheng.png")) {
            s->setPosition(720, 85);
            addChild(s, 2);
        }
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 60);
    addChild(menu, 3);
    // Unlike the friend row, this one is still built when the button's picture is missing; it just
    // can't open a message.
    if (eng::MenuItem* message = picture("haoyou_sx.png",
                                         [this] { openComposer(player_.get(), "好友在线玩家私信"); })) {
        message->setName("message");
        message->setPosition(880, 0);
        menu->addChild(message);
    }
    return true;
}

// --- the friend request row ------------------------------------------------------------------------

FriendApplyCell* FriendApplyCell::createWithCFAI(const FriendApplyItem& apply) {
    return eng::initNode(new FriendApplyCell(), [&](FriendApplyCell* row) { return row->initWithCFAI(apply); });
}

bool FriendApplyCell::initWithCFAI(const FriendApplyItem& apply) {
    if (!eng::Node::init()) return false;
    // Kept as a copy, since the buttons use the user id long after the caller's record may be
    // gone.
    apply_ = apply;
    player_ = Player::create();
    player_->setUserId(static_cast<int>(apply.userId));
    player_->setNickName(apply.nickName);
    player_->setSexByNew(apply.sexCode);
    player_->setIsSetHeadIcon(apply.hasHeadPicture);
    social::buildRowLook(this, player_.get(), head_, false);
    if (head_ && player_->getUserType() >= 1) head_->updatePlayer(player_.get());
    menu_ = eng::Menu::create();
    menu_->setName("rowButtons");
    menu_->setPosition(783, 62);
    addChild(menu_, 3);
    auto* agree = MyMenuItemSprite::createByType(MMIS_GREEN, "同 意", nullptr, [this](eng::Ref*) { answer(true); });
    auto* refuse = MyMenuItemSprite::createByType(MMIS_RED, "拒 绝", nullptr, [this](eng::Ref*) { answer(false); });
    if (!agree || !refuse) return false;
    agree->setName("agree");
    refuse->setName("refuse");
    const float w = agree->getContentSize().width;
    // Places the buttons evenly around the menu's origin with a gap of 12: at a width of 130 the
    // centres lie at -71 and 71, so the inner edges are at -6 and 6. Both use the width of the
    // agree button.
    agree->setPosition(-(w + 12) / 2, 0);
    refuse->setPosition((w + 12) / 2, 0);
    menu_->addChild(agree);
    menu_->addChild(refuse);
    return true;
}

// Sends the decision for the stored user id. The row doesn't wait for the reply and doesn't change
// or remove itself here.
void FriendApplyCell::answer(bool agree) {
    PlatformAPI::TDSDEvent(agree ? "好友同意好友申请" : "好友拒绝好友申请");
    UICtr::playEffect("open_wnd.mp3", false, false);
    NetCmd_AnswerFriendApply rec;
    rec.userId = apply_.userId;
    rec.agree = agree ? 1 : 0;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}
