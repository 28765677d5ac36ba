/*
 * Builds the share and gift-code panel and carries its requests to the server and back. Opening it
 * subscribes to the hall and asks for the share state, which comes in through refreshLayer and not
 * through onMessage. Each of the three action buttons only sends a request; the visible result
 * follows when onMessage routes the reply. A successful claim or redemption shows the items
 * received, adds the gains to the local player and then has the lobby redraw. Refusals that the
 * panel knows become tips.
 */
#include "social/SendGift.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/ItemsReceived.h"
#include "shell/LobbyScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const eng::Size kShow(1070, 720);
constexpr int kCounterTags[3] = {501, 502, 503};
constexpr int kGoldItem = 102;
constexpr int kTicketItem = 101;
constexpr int kMaxCodeCharacters = 15;

void tip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// Caps a server count at the largest int, so 3000000000 becomes 2147483647 and not a negative
// number.
int asInt(uint32_t v) { return static_cast<int>(std::min<uint32_t>(v, INT32_MAX)); }

// Adds in 64 bits and caps afterwards: 2000000000 + 500000000 gives 2147483647, where a plain int
// addition would overflow.
int sum(int a, uint32_t b) { return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(a) + b, INT32_MAX)); }

// Does nothing when no lobby is registered under its key. Callers change the player first, so that
// the redraw picks up the new amounts.
void refreshLobby() {
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
}

// A blue button with its language text.
eng::MenuItemSprite* blueButton(const std::string& text, float size, const eng::MenuItem::Callback& callback) {
    eng::Sprite* normal = ScreenArt::sprite("wy_blueBtn_n.png");
    eng::Sprite* pressed = ScreenArt::sprite("wy_blueBtn_s.png");
    eng::MenuItemSprite* b = eng::MenuItemSprite::create(normal, pressed, callback);
    const eng::Size bs = b->getContentSize();
    eng::Label* l = ScreenArt::ttf(text, size);
    l->setPosition(bs.width / 2, bs.height / 2);
    // The label goes in last, after the button's pictures. init relies on this when it takes the
    // redeem button's last child to outline its text.
    b->addChild(l);
    b->setScale(0.85f);
    return b;
}

} // namespace

SendGift* SendGift::create() { return eng::createNode<SendGift>(); }

bool SendGift::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    const float w = kShow.width, h = kShow.height;
    eng::Sprite* bg = ScreenArt::sprite("hpyl_bg.png");
    bg->setScale(2);
    bg->setPosition(w / 2, h / 2);
    content->addChild(bg);
    // Two copies of one picture, the right one mirrored, form the title bar. Each is moved 15
    // towards the middle, so they overlap by 30: at a width of 400 the centres lie at x 350 and
    // 720, and the halves meet between 520 and 550.
    for (int side : {-1, 1}) {
        eng::Sprite* bar = ScreenArt::sprite("qzlb_title_bg.png");
        const float half = bar->getContentSize().width / 2 - 15;
        bar->setPosition(w / 2 + side * half, h / 2 + 275);
        if (side > 0) bar->setFlippedX(true);
        content->addChild(bar);
    }
    const struct {
        const char* picture;
        float x, y;
    } titles[] = {{"sendgift_title_lw2.png", w / 2 - 200, h / 2 + 285},
                  {"sendgift_title_lw1.png", w / 2 + 210, h / 2 + 285},
                  {"sendgift_title_name.png", w / 2, h / 2 + 280}};
    for (const auto& t : titles) {
        eng::Sprite* s = ScreenArt::sprite(t.picture);
        s->setPosition(t.x, t.y);
        content->addChild(s);
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // Order 2 keeps the close and redeem buttons above the cells (0) and the counters (1).
    content->addChild(menu, 2);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("wy_clostBtn_n.png"),
                                                             ScreenArt::sprite("wy_clostBtn_d.png"), [this](eng::Ref*) {
                                                                 UICtr::playEffect("close_wnd.mp3", false, false);
                                                                 deactivate();
                                                             });
    close->setName("CloseBtn");
    close->setPosition(1010, 645);
    menu->addChild(close);

    // The cells' left edges lie at x 115, 410 and 705. All three get a title, a picture and a
    // counter; the first two also get a caption, and the first and third a button.
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* cell = ScreenArt::sprite("sendgift_cell_base.png");
        const eng::Size cs = cell->getContentSize();
        cell->setName("cell" + std::to_string(i + 1));
        cell->setPosition(cs.width / 2 + 115 + 295.0f * static_cast<float>(i), cs.height / 2 + 165);
        content->addChild(cell);
        const std::string n = std::to_string(i + 1);
        eng::Sprite* title = ScreenArt::sprite(("sendgift_cell_title_" + n + ".png").c_str());
        title->setPosition(120, 350);
        cell->addChild(title);
        eng::Sprite* item = ScreenArt::sprite(("sendgift_cell_item_" + n + ".png").c_str());
        // Anchored at the bottom centre, so pictures of different heights all stand on the same
        // line, 55 above the cell's lower edge.
        item->setAnchorPoint(eng::Vec2(0.5f, 0));
        item->setPosition(130, 55);
        cell->addChild(item);
        eng::Label* counter = ScreenArt::digits("sendgift_gold_num.png", 73, 95, "");
        counter->setName("counter" + n);
        counter->setTag(kCounterTags[i]);
        // The counter is a child of the content node, not of the cell, so its position is in panel
        // coordinates: 50 above the cell's centre, and for the third cell 20 to the right.
        counter->setPosition(cell->getPositionX() + (i == 2 ? 20 : 0), cs.height / 2 + 215);
        if (i == 2) counter->setScale(0.5f);
        content->addChild(counter, 1);
        counterL_[i] = counter;
        if (i < 2) {
            eng::Label* caption = ScreenArt::ttf(UICtr::getMLWById(i == 0 ? 7003 : 7004), 20);
            caption->setTextColor(eng::Color4B(248, 164, 102, 255));
            caption->enableOutline(eng::Color4B(4, 100, 23, 200), 2);
            caption->setAnchorPoint(eng::Vec2(0, 0.5f));
            caption->setPosition(30, 310);
            cell->addChild(caption);
        }
        // The middle cell has only its counter and no action, so it gets no menu.
        if (i == 1) continue;
        eng::Menu* cellMenu = eng::Menu::create();
        cellMenu->setPosition(0, 0);
        cell->addChild(cellMenu);
        // i is captured by value because the callback runs long after the loop has ended. Only 0
        // and 2 get this far: 0 shares, 2 claims.
        eng::MenuItemSprite* b = blueButton(UICtr::getMLWById(i == 0 ? 7005 : 6005), 28, [this, i](eng::Ref*) {
            if (i == 0) {
                shareTouched();
            } else {
                claimTouched();
            }
        });
        b->setName(i == 0 ? "shareBtn" : "claimBtn");
        b->setTag(i + 1);
        b->setPosition(120, 30);
        cellMenu->addChild(b);
    }
    // The arrows land at x 380 and 680, a little left of where the second and third cells begin.
    for (float dx : {-155.f, 145.f}) {
        eng::Sprite* arrow = ScreenArt::sprite("sendgift_arrow.png");
        arrow->setPosition(w / 2 + dx, h / 2);
        content->addChild(arrow);
    }

    eng::Scale9Sprite* frame = ScreenArt::nine("sendgift_editbox_base_9scale.png", eng::Rect(10, 10, 5, 5),
                                               eng::Size(615, 50));
    codeBox_ = eng::ui::EditBox::create(eng::Size(615, 50), frame);
    // Failing here means that an initialised panel has a code box, which is why redeemTouched uses
    // it without a null check.
    if (!codeBox_) return false;
    codeBox_->setName("codeBox");
    codeBox_->setMaxLength(kMaxCodeCharacters);
    codeBox_->setPlaceHolder(UICtr::getMLWById(7002));
    codeBox_->setFontSize(35);
    codeBox_->setFontColor(eng::Color3B(255, 255, 255));
    codeBox_->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    codeBox_->setInputFlag(eng::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    codeBox_->setDelegate(this);
    codeBox_->setPosition(eng::Vec2(430, 125));
    content->addChild(codeBox_);
    eng::MenuItemSprite* redeem = blueButton(UICtr::getMLWById(7006), 35, [this](eng::Ref*) { redeemTouched(); });
    redeem->setName("redeemBtn");
    redeem->setPosition(w - 200, 125);
    // Picks out the label that blueButton added last. The cast leaves the button without an
    // outline, and otherwise intact, if that child is something else.
    if (eng::Node* label = redeem->getChildren().empty() ? nullptr : redeem->getChildren().back()) {
        if (auto* l = dynamic_cast<eng::Label*>(label)) l->enableOutline(eng::Color4B(4, 100, 23, 200), 3);
    }
    menu->addChild(redeem);
    return true;
}

void SendGift::activate() {
    BaseTouchPanel::activate();
    hall_.add();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetShareState());
}

void SendGift::deactivate() {
    BaseTouchPanel::deactivate();
    hall_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is given up only while it still points to this panel, so closing an old panel cannot
    // unregister a newer one opened under the same key.
    if (ctr->getLayerByKey(UILK_SendGift) == this) ctr->deleteLayerFromMapByKey(UILK_SendGift);
}

void SendGift::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// The index counts from 0, so 1 is the second cell. The number is stored as well as drawn, and
// getCounter answers from the stored one.
void SendGift::showCounter(int i, uint32_t value) {
    counters_[i] = value;
    if (counterL_[i]) counterL_[i]->setString(std::to_string(value));
}

void SendGift::refreshLayer(const Rece_GetShareState* state) {
    if (!state) return;
    for (int i = 0; i < 3; ++i) showCounter(i, state->counters[i]);
}

// The cut takes the end of the text, so the number suffers before the link does. A link of 190
// bytes with the number 12345 makes 195 and stays whole.
std::string SendGift::shareText(const std::string& link, uint32_t number) {
    return (link + std::to_string(number)).substr(0, kShareTextLimit);
}

// Nothing is shared yet at this point: the platform's share opens from onShareLink, once the
// server has supplied the number.
void SendGift::shareTouched() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetShareLink()); }

void SendGift::claimTouched() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ClaimShareReward()); }

void SendGift::redeemTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    NetCmd_RedeemGiftCode rec;
    // The text is sent as typed, an empty box included. Judging the code is left to the server,
    // whose refusals reach refusesRedeem.
    rec.code = codeBox_->getText();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

bool SendGift::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<SendGift>;
    // ShareDone is listed with no handler, so it changes nothing on the panel. The claim and
    // redeem routes pair each reply handler with a function for refused statuses.
    static const Route kRoutes[] = {
        Route::reply<&SendGift::onShareLink>(HallMsg::GetShareLink),
        {HallMsg::ShareDone, nullptr},
        Route::reply<&SendGift::onClaim, &SendGift::refusesClaim>(HallMsg::ClaimShareReward),
        Route::reply<&SendGift::onRedeem, &SendGift::refusesRedeem>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SendGift::onShareLink(const NetCmd_GetShareLinkReply& reply) {
    PlatformAPI::facebookShare(shareText(SCList::getConfigByName("WXShareLink")->scValue, reply.number));
}

// Returns true only for the status it has answered with a tip; any other is reported as not
// handled here.
bool SendGift::refusesClaim(uint32_t status) {
    if (status == kClaimEmpty) {
        tip(UICtr::getMLWById(7021));
        return true;
    }
    return false;
}

void SendGift::onClaim(const NetCmd_ClaimShareRewardReply& reply) {
    // The second counter takes the server's new value, while the third is simply set to 0, as the
    // reply brings no value for it.
    showCounter(1, reply.counter2);
    showCounter(2, 0);
    ItemsReceived::show({kGoldItem}, {asInt(reply.gold)}, {});
    Player* me = Player::currentPlayer();
    // The gold is added locally to what the player already has, so the lobby can show it without
    // asking the server for the player again.
    me->setGameGold(sum(me->getGameGold(), reply.gold));
    refreshLobby();
}

// Same contract as refusesClaim: true once a tip has explained the status, false for the rest.
bool SendGift::refusesRedeem(uint32_t status) {
    switch (status) {
    case kCodeUnknown: tip(UICtr::getMLWById(7020)); return true;
    case kCodeKindTaken: tip("已经兑换过这一类型奖励"); return true;
    case kOwnCode: tip("不能兑换自己的礼品码"); return true;
    default: return false;
    }
}

void SendGift::onRedeem(const NetCmd_RedeemGiftCodeReply& reply) {
    std::vector<int> ids, counts;
    Player* me = Player::currentPlayer();
    for (const GiftCodeItem& item : reply.items) {
        // Both lists grow together, so ids[i] always belongs to counts[i]. Repeated items stay
        // separate entries.
        ids.push_back(asInt(item.itemId));
        counts.push_back(asInt(item.count));
        // Only items 102 and 101 change amounts held on the player; others are just displayed.
        // With 1000 gold, two entries of item 102 with 500 each end at 2000, because the current
        // amount is read anew each time.
        if (item.itemId == kGoldItem) me->setGameGold(sum(me->getGameGold(), item.count));
        if (item.itemId == kTicketItem) me->setJiangquanNum(sum(me->getJiangquanNum(), item.count));
    }
    ItemsReceived::show(ids, counts, {});
    refreshLobby();
}
