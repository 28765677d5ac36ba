/*
 * Turns comma-separated texts into a coloured line that scrolls once across the lobby's bar. Texts
 * wait in msgTipList_; updateShowMsgTip() takes them from the front until one yields a line, and
 * showMsgTip() builds its labels, adds a button if its kind has one and starts the scroll. The
 * first field is the kind's code, by which kKinds gives the field counts, the wording and the
 * button. build() has to run before a line is shown, as it makes the nodes. The end of a scroll
 * clears the bar but does not start the next text; that takes another call of updateShowMsgTip().
 */
#include "lobby/LobbyTicker.h"

#include <algorithm>
#include <cstdlib>

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "lobby/ChooseRoomLayer.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr float kBarY = 610;
constexpr float kWindowHeight = 60;
// The window of the line: narrower on the narrow screens.
constexpr float kWindowWidth = 870;
constexpr float kNarrowWindowWidth = 710;
// The button beside the line: further right on the 1280-wide screens.
constexpr float kButtonX = 720;
constexpr float kWideButtonX = 880;
constexpr float kWideWidth = 1280;
constexpr float kButtonScale = 0.7f;
// From this VIP level on the VIP tip is no longer repeated.
constexpr int kVipTipEndsAt = 2;

using Piece = LobbyTicker::Piece;
using Pieces = std::vector<Piece>;
using Fields = LobbyTicker::Fields;

Piece white(const std::string& text) { return {text, false}; }
Piece yellow(const std::string& text) { return {text, true}; }

// The rooms a kind-3 text names by number; any other number names none.
std::string roomName(const std::string& field) {
    static const char* const kRooms[] = {"深海狂鲨", "金蟾戏鱼", "李逵探海", "大圣闹海", "哪吒闹海"};
    const int n = CUtility::parseInt(field);
    return n >= 1 && n <= 5 ? kRooms[n - 1] : "";
}

// Like the other line functions it reads its fields by index without a test of its own, relying on
// fits() having checked the count; f[0] is the code.
Pieces ticketsWon(const Fields& f) {
    return {white("恭喜"), yellow(f[1]), white("在"), yellow(roomName(f[2])), white("中获得"), yellow(f[3] + "奖券！")};
}

Pieces phoneCredit(const Fields& f) { return {white("恭喜"), yellow(f[1]), white("成功兑换"), yellow(f[2] + "话费")}; }

Pieces vipOpened(const Fields& f) { return {white("恭喜"), yellow(f[1]), white("开通VIP，永久享受特权福利！")}; }

// A gift names its item by the item table; an item the table does not know drops the text.
Pieces giftSent(const Fields& f) {
    const ItemConfig* item = ItemList::getItemById(CUtility::parseInt(f[4]));
    if (!item) return {};
    return {white("太令人羡慕了，"),
            yellow(f[1]),
            white("给"),
            yellow(f[2]),
            white("赠送了"),
            yellow(item->ItemName + "x" + f[3])};
}

Pieces giftExchanged(const Fields& f) {
    return {white("太厉害了，"), yellow(f[1]), white("在礼品商城成功兑换了"), yellow(f[2] + "！")};
}

Pieces prizesWon(const Fields& f) {
    Pieces line{yellow(f[1]), white("人品爆炸，在"), yellow(f[2]), white("击败"), yellow(f[3]), white("获得了")};
    // Walks (prize, count) pairs and closes the last with a full stop. With 8 fields the pair at 4
    // is followed by "、", since 6 < 8, and the pair at 6 by "。". With 4 fields there is no pair
    // and the line ends after its opening words.
    for (size_t i = 4; i + 1 < f.size(); i += 2) {
        line.push_back(yellow(f[i]));
        line.push_back(white("×"));
        line.push_back(white(f[i + 1]));
        line.push_back(white(i + 2 < f.size() ? "、" : "。"));
    }
    return line;
}

Pieces treasureOpened(const Fields& f) {
    return {white("恭喜"), yellow(f[1]), white("打开“海盗鲨的秘宝”获得了"), yellow(f[2]), white("×"), yellow(f[3])};
}

// Fields after the second are dropped, so a text of this sort is cut at its next ASCII comma. The
// tips worded below use full-width commas, which do not split.
Pieces plain(const Fields& f) { return {white(f[1])}; }

// The buttons' panels: the VIP panel (reused when it is there), a new exchange shop, the shop that
// is always there, a new share panel.
void openVip() { UICtr::shareUICtr()->openPanel(UILK_VipLayer); }
void openExchangeShop() { UICtr::shareUICtr()->openNewPanel(UILK_DuihuanLayer); }
void openShop() {
    if (auto* shop = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_ShopPanel)) shop->activate();
}
void openShare() { UICtr::shareUICtr()->openNewPanel(UILK_SendGift); }

// A kind of text: the field counts it takes (from `least` to `most`, every second count when
// `pairs`), its line and its button.
struct Kind {
    int code;
    // The counts include the code itself, so a text with a single field of content has 2.
    size_t least, most;
    bool pairs;
    Pieces (*line)(const Fields&);
    // Null together with `press` for a kind without a button.
    const char* button;
    void (*press)();
};

// A new kind needs a row here with a code of its own, field counts that cover each index its line
// function reads, and a button title no other row has, because addButton() finds the action by the
// title. Kind 8 takes up to (14 - 4) / 2 = 5 prizes.
const Kind kKinds[] = {
    {3, 4, 4, false, &ticketsWon, nullptr, nullptr},
    {4, 3, 3, false, &phoneCredit, nullptr, nullptr},
    {5, 2, 2, false, &vipOpened, "开启VIP", &openVip},
    {6, 5, 5, false, &giftSent, nullptr, nullptr},
    {7, 3, 3, false, &giftExchanged, "查看礼品", &openExchangeShop},
    {8, 4, 14, true, &prizesWon, nullptr, nullptr},
    {9, 4, 4, false, &treasureOpened, nullptr, nullptr},
    {101, 2, SIZE_MAX, false, &plain, nullptr, nullptr},
    {102, 2, SIZE_MAX, false, &plain, "我要充值", &openShop},
    {103, 2, SIZE_MAX, false, &plain, "好友互动", &openShare},
};

// The VIP kind is for players who are not VIP yet.
constexpr int kVipKind = 5;

const Kind* kindOf(int code) {
    for (const Kind& k : kKinds) {
        if (k.code == code) return &k;
    }
    return nullptr;
}

// The lower bound is tested first, so the unsigned subtraction cannot wrap. For kind 8, 8 fields
// pass and 7 fail, since a prize would lack its count.
bool fits(const Kind& k, size_t fields) {
    return fields >= k.least && fields <= k.most && (!k.pairs || (fields - k.least) % 2 == 0);
}

} // namespace

void LobbyTicker::build(const eng::Size& size) {
    narrow_ = size.width == ChooseRoomLayer::kNarrowWidth;
    wide_ = size.width == kWideWidth;
    tipBarSprite_ = ScreenArt::sprite("room_gg.png");
    tipBarSprite_->setName("tipBarSprite");
    tipBarSprite_->setPosition(size.width / 2, kBarY);
    tipBarSprite_->setVisible(false);
    // The bar holds the horn, the horn holds the window and the button, and the window holds the
    // moving line, so all of them move and hide with the bar.
    lobby_.addChild(tipBarSprite_, 5);
    tipHornSprite_ = ScreenArt::sprite("room_lb.png");
    tipHornSprite_->setPosition(50, tipBarSprite_->getContentSize().height / 2);
    tipHornSprite_->setVisible(false);
    tipBarSprite_->addChild(tipHornSprite_, 2);

    const float width = narrow_ ? kNarrowWindowWidth : kWindowWidth;
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(width, kWindowHeight), eng::Color4F(1, 1, 1, 1));
    window_ = eng::ClippingNode::create(stencil);
    window_->setContentSize(eng::Size(width, kWindowHeight));
    window_->setAnchorPoint(eng::Vec2(0, 0.5f));
    window_->setPosition(30, tipHornSprite_->getContentSize().height / 2);
    // At z -1 the window is drawn behind the horn's picture, so the text slides away beneath it on
    // its way left.
    tipHornSprite_->addChild(window_, -1);
    tipLineNode_ = eng::Node::create();
    tipLineNode_->setContentSize(eng::Size(0, 30));
    tipLineNode_->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Half the window's height; with the labels at 15 in a node 30 high, the text runs along the
    // window's middle.
    tipLineNode_->setPosition(0, 30);
    window_->addChild(tipLineNode_);
}

// Drops from the front, which is also the end shown next, so a tip put there by pushTip() is the
// first to go when the queue is too long.
void LobbyTicker::keepNewest(size_t n) {
    while (msgTipList_.size() > n) msgTipList_.pop_front();
}

void LobbyTicker::pushBack(const std::string& text) {
    msgTipList_.push_back(text);
    keepNewest(kMaxQueued);
}

void LobbyTicker::pushTip(const std::string& text) {
    // A tip still waiting from an earlier opening moves to the front instead of queueing twice, so
    // every lobby opening leaves the queue no longer than before.
    const auto waiting = std::find(msgTipList_.begin(), msgTipList_.end(), text);
    if (waiting != msgTipList_.end()) msgTipList_.erase(waiting);
    msgTipList_.push_front(text);
}

// The code in front sends the configured text through the same split and table as any other text.
void LobbyTicker::updateTipMsg101() { pushTip("101," + SCList::getConfigByName("CRTLIOS")->scValue); }

void LobbyTicker::updateTipMsg102() {
    // This ends the later repeats; the current call still queues the tip once more.
    if (Player::currentPlayer()->getUserType() >= kVipTipEndsAt) lobby_.unschedule(&ChooseRoomLayer::updateTipMsg102);
    pushTip("102,累计充值30元就能成为VIP，专属樱花炮台，畅享自动射击！");
}

void LobbyTicker::updateTipMsg103() { pushTip("103,亲，记得每天登录与好友互动，丰厚金币等你来拿！"); }

void LobbyTicker::updateShowMsgTip() {
    // Each dropped text takes the next at once; the loop stands for that chain of calls.
    while (!msgTipList_.empty()) {
        const std::string text = msgTipList_.front();
        msgTipList_.pop_front();
        std::string button;
        // Testing the text here means showMsgTip() gets one that yields a line and does not call
        // back into this function for it.
        if (lineOf(text, &button).empty()) continue;
        showMsgTip(text);
        return;
    }
}

// An empty result means the text is not to be shown: no fields, an unknown code, a wrong number of
// fields, the VIP kind for a player who is VIP already, or a gift whose item is unknown. `button`
// may be null and stays empty in all these cases. "3,Ann,2,50" gives a line with Ann, the second
// room and 50 in yellow.
std::vector<LobbyTicker::Piece> LobbyTicker::lineOf(const std::string& text, std::string* button) {
    if (button) button->clear();
    Fields fields;
    CUtility::StringSplit(text.c_str(), ',', fields, true);
    if (fields.empty()) return {};
    const int code = CUtility::parseInt(fields[0]);
    const Kind* kind = kindOf(code);
    if (!kind || !fits(*kind, fields.size())) return {};
    if (code == kVipKind && Player::currentPlayer()->getUserType() > 0) return {};
    Pieces line = kind->line(fields);
    if (!line.empty() && button && kind->button) *button = kind->button;
    return line;
}

void LobbyTicker::showMsgTip(const std::string& text) {
    std::string button;
    const Pieces line = lineOf(text, &button);
    if (line.empty()) {
        updateShowMsgTip();
        return;
    }
    // A line still moving gives way with its button, so that one button at most stands there.
    tipLineNode_->stopAllActions();
    // resetTip() also hides the bar and the horn, so it has to come before the two calls that show
    // them.
    resetTip();
    tipBarSprite_->setVisible(true);
    tipHornSprite_->setVisible(true);
    float width = 0;
    for (const Piece& piece : line) {
        eng::Label* label = eng::Label::createWithSystemFont(piece.text, "Helvetica", kFontSize);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(width, 15);
        if (piece.yellow) label->setTextColor(eng::Color4B(255, 255, 0, 255));
        tipLineNode_->addChild(label);
        // Each label starts where the one before it ended, and the sum gives the length of the
        // whole line for the scroll.
        width += label->getContentSize().width;
    }
    if (!button.empty()) addButton(button);
    tipLineNode_->setPositionX(kLineStartX);
    tipLineNode_->runAction(
        eng::Sequence::create(eng::MoveBy::create(scrollSeconds(width), eng::Vec2(-(kLineStartX + width), 0)),
                              eng::CallFunc::create([this] { resetTip(); }), nullptr));
}

void LobbyTicker::addButton(const std::string& title) {
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (k.button && title == k.button) kind = &k;
    }
    if (!kind) return;
    // A copy of the plain function pointer, so the callback depends neither on the ticker nor on
    // this call's variables.
    void (*press)() = kind->press;
    MyMenuItemSprite* item = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, title.c_str(), nullptr,
                                                            [press](eng::Ref*) {
                                                                UICtr::playEffect("open_wnd.mp3", false, false);
                                                                press();
                                                            });
    if (!item) return;
    item->setScale(kButtonScale);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setTag(kButtonMenuTag);
    menu->setPosition(wide_ ? kWideButtonX : kButtonX, tipHornSprite_->getContentSize().height / 2 - 2);
    // Added to the horn and not to the window, so the button stands still beside the moving text
    // and is not clipped; its tag lets resetTip() find it.
    tipHornSprite_->addChild(menu);
}

// Leaves the line's actions alone, since it also runs as the last step of the scroll; a caller
// that interrupts a moving line has to stop them first, or the old scroll would later clear the
// new line.
void LobbyTicker::resetTip() {
    tipLineNode_->removeAllChildren();
    if (eng::Node* menu = tipHornSprite_->getChildByTag(kButtonMenuTag)) menu->removeFromParent();
    tipBarSprite_->setVisible(false);
    tipHornSprite_->setVisible(false);
}
