// The monthly gift packs: the strip of tiles, the 44080 walk, claims and purchases, and dragging.
#include "rewards/MonthlyGiftPanel.h"

#include <algorithm>
#include <cmath>

#include "data/GiftConfig.h"
#include "data/Player.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Ref.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/GiftMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/CannonPreview.h"
#include "shell/ItemsReceived.h"
#include "shell/LobbyScreen.h"
#include "shell/MediaKit.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// The size both the panel and the content popup pass to setShowSize. Half of it, 640 by 360, is
// where each of them centres its background.
const eng::Size kShow(1280, 720);
// The one refusal status that refusesGift treats as an answer to the walk. Any other status is
// left unhandled there.
constexpr uint32_t kNotOwned = 9141;
constexpr int kDaySeconds = 864000;

// Ties a gift id to what the client must know itself: the cannon to preview, the product the shop
// sells, the pictures and the three event names. The contents of a pack come from its GiftConfig
// row instead.
struct Pack {
    int giftId;
    int cannon;
    const char* product;
    const char* icon;
    const char* title;
    const char* cannonPicture; // the content picture shown as the live cannon
    const char* viewEvent;
    const char* buyEvent;
    const char* claimEvent;
};
// A gift id needs an entry here to get a tile, because MonthlyGiftItem::init fails without one. A
// downloaded row with no entry still takes part in the walk, but its place on the strip stays
// empty.
const Pack kPacks[] = {
    {951, 3, "101", "LuckyBox_icon1.png", "LuckyBox_font_hblb.png", "yuedlb_hbpl.png", "特选礼包寒冰炮查阅",
     "特选礼包寒冰炮购买", "特选礼包寒冰炮领取"},
    {952, 5, "102", "LuckyBox_icon2.png", "LuckyBox_font_dclb.png", "dcpg_w_0.png", "特选礼包电磁炮查阅",
     "特选礼包电磁炮购买", "特选礼包电磁炮领取"},
    {953, 7, "103", "LuckyBox_icon3.png", "LuckyBox_font_lslb.png", "lsp_w1_0.png", "特选礼包镭射炮查阅",
     "特选礼包镭射炮购买", "特选礼包镭射炮领取"},
    {954, 8, "104", "LuckyBox_icon4.png", "LuckyBox_font_jflb.png", "jfp_w1_0.png", "特选礼包飓风炮查阅",
     "特选礼包飓风炮购买", "特选礼包飓风炮领取"},
    {955, 9, "105", "LuckyBox_icon5.png", "LuckyBox_font_ljlb.png", "ljp_w1_1_2_3_0.png", "特选礼包烈狙炮查阅",
     "特选礼包烈狙炮购买", "特选礼包烈狙炮领取"},
};
constexpr int kSparkles = 10;

eng::Label* outlined(const std::string& text, float size, const eng::Color4B& outline, int width) {
    eng::Label* l = ScreenArt::ttf(text, size);
    l->enableOutline(outline, width);
    return l;
}

// A sparkle of the claim button: it grows to its size and shrinks away, waits and comes back at a
// new random spot, for ever; its size and pause are drawn once.
void addSparkle(eng::Node* button) {
    eng::Sprite* s = ScreenArt::sprite("yuedlb_btnTx.png");
    s->setName("sparkle");
    s->setScale(0);
    // One random number gives both coordinates, so x falls in 55 to 184 and y in 13 to 67. For r =
    // 200, x is 55 + 70 = 125 and y is 13 + 35 = 48.
    auto spot = [] {
        const unsigned r = ScreenArt::rnd(0x7fffffff);
        return eng::Vec2(55.f + static_cast<float>(r % 130), 13.f + static_cast<float>(r % 55));
    };
    s->setPosition(spot());
    // Ten steps from 0 to 0.9, used as a scale here and as seconds for the pause. A pause of 0
    // builds no delay action at all.
    const float size = static_cast<float>(ScreenArt::rnd(0x7fffffff) % 10) * 0.1f;
    const float pause = static_cast<float>(ScreenArt::rnd(0x7fffffff) % 10) * 0.1f;
    // The callback holds a plain pointer because the action runs on this very sprite. A counted
    // reference here would make the sprite and its endless action keep each other alive.
    eng::Sprite* self = s;
    s->runAction(eng::RepeatForever::create(
        ScreenArt::sequence({eng::ScaleTo::create(0.5f, size), eng::ScaleTo::create(0.5f, 0),
                             pause > 0 ? eng::DelayTime::create(pause) : nullptr,
                             eng::CallFunc::create([self, spot] { self->setPosition(spot()); })})));
    button->addChild(s, 2);
}

// Returns a pointer into the constant table, so callers may keep it. Null means the client has no
// artwork or product for this id, and callers have to test for it.
const Pack* packOf(int giftId) {
    for (const Pack& p : kPacks) {
        if (p.giftId == giftId) return &p;
    }
    return nullptr;
}

// Gives the panel only while its layer is active. The tile buttons go through this lookup rather
// than keep a pointer to the panel, and have to cope with null.
MonthlyGiftPanel* openPanel() {
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_MonthlyGiftPanel)) return nullptr;
    return ctr->find<MonthlyGiftPanel>(UILK_MonthlyGiftPanel);
}

// Index `i` of a list, or 0 when the downloaded list is shorter.
int at(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// The count is stored in UICtr first, so it holds even when the lobby is not there to show it.
// Claims and purchases read it back from UICtr to work out the next value.
void showLibaoBadge(int count) {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->setUndealLibaoNum(count);
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateLibaoNum(count);
}

} // namespace

// --- a tile --------------------------------------------------------------------------------------

MonthlyGiftItem* MonthlyGiftItem::createMonthlyGiftItemWithId(int giftId) {
    return eng::createNode<MonthlyGiftItem>(giftId);
}

// Builds the tile with both buttons and the days plate hidden. Nothing but the picture and hint
// shows until a reply of the walk, or a purchase or claim, calls setItemStatus.
bool MonthlyGiftItem::init(int giftId) {
    const Pack* pack = packOf(giftId);
    if (!pack || !eng::Node::init()) return false;
    giftId_ = giftId;
    setName("tile" + std::to_string(giftId));
    eng::Sprite* frame = ScreenArt::sprite("LuckyBox_paoTQipao.png");
    // Falls back to kWidth when the frame picture reports no width, since every position below is
    // derived from w.
    const float w = frame->getContentSize().width > 0 ? frame->getContentSize().width : kWidth;
    setContentSize(eng::Size(w, kHeight));
    frame->setAnchorPoint(eng::Vec2(0, 0));
    addChild(frame);
    eng::Sprite* title = ScreenArt::sprite(pack->title);
    title->setPosition(w / 2, 240);
    addChild(title);
    eng::Label* hint = ScreenArt::ttf("点击查看礼包", 25);
    hint->enableOutline(eng::Color4B(20, 39, 89, 255), 2);
    hint->setPosition(w / 2, 200);
    addChild(hint);
    if (eng::Node* cannon = CannonPreview::create(pack->cannon, 10)) {
        cannon->setPosition(w / 2, 60);
        addChild(cannon, 3);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 4);
    buyBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_RED, "", nullptr, [this](eng::Ref*) { buyTouched(); });
    claimBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_RED, "", nullptr, [this](eng::Ref*) { claimTouched(); });
    const char* captions[2] = {"￥30", "领取"};
    int b = 0;
    // Both buttons share one spot and one layout, which works because setItemStatus shows at most
    // one of them. The captions follow the order of this list, so the two must be changed
    // together.
    for (eng::MenuItem* button : {buyBtn_, claimBtn_}) {
        if (!button) return false;
        button->setPosition(w / 2, -20);
        button->setVisible(false);
        menu->addChild(button);
        const eng::Size size = button->getContentSize();
        eng::Sprite* icon = ScreenArt::sprite(pack->icon);
        icon->setName("icon");
        icon->setPosition(15, size.height / 2 + 10);
        button->addChild(icon, 1);
        eng::Label* caption = outlined(captions[b++], 35, eng::Color4B(153, 0, 0, 255), 2);
        caption->setPosition(size.width * 2 / 3 - 15, size.height / 2 + 5);
        button->addChild(caption, 1);
        // From here on only the claim button is dressed. The glow lies at level 0 under the icon
        // at 1, and the sparkles go on top at 2.
        if (button != claimBtn_) continue;
        eng::Sprite* glow = ScreenArt::sprite("yuedlb_lingquTx.png");
        glow->setName("glow");
        glow->setPosition(icon->getPosition());
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360)));
        button->addChild(glow, 0);
        for (int i = 0; i < kSparkles; ++i) addSparkle(button);
    }
    buyBtn_->setName("buy" + std::to_string(giftId));
    claimBtn_->setName("claim" + std::to_string(giftId));
    daysPlate_ = ScreenArt::sprite("yuedlb_remainD.png");
    daysPlate_->setPosition(w / 2, -20);
    daysPlate_->setVisible(false);
    addChild(daysPlate_);
    const eng::Color4B plateOutline(43, 1, 0, 255);
    daysCaptionL_ = outlined("剩余:", 30, plateOutline, 1);
    daysL_ = outlined("", 30, plateOutline, 1);
    daysL_->setColor(eng::Color3B(255, 255, 0));
    daysUnitL_ = outlined("天", 30, plateOutline, 1);
    for (eng::Label* l : {daysCaptionL_, daysL_, daysUnitL_}) daysPlate_->addChild(l);
    return true;
}

// Exactly one of the buy button, claim button and days plate fits each of the three states. It
// changes visibility only, so a button that setItemBtnEnable has turned off stays off whatever the
// state. daysLeft matters for a claimed pack alone.
void MonthlyGiftItem::setItemStatus(GIFTREC_STATUS status, int daysLeft) {
    status_ = status;
    buyBtn_->setVisible(status == GIFTREC_FOR_SALE);
    claimBtn_->setVisible(status == GIFTREC_CLAIMABLE);
    daysPlate_->setVisible(status == GIFTREC_CLAIMED);
    if (status != GIFTREC_CLAIMED) return;
    // The text has to be set before the widths are measured, as the number of digits changes the
    // total.
    daysL_->setString(std::to_string(daysLeft));
    // The three labels in one line, 2 points apart, centred on the plate at height 25.
    const float gap = 2;
    eng::Label* parts[3] = {daysCaptionL_, daysL_, daysUnitL_};
    float total = 2 * gap;
    for (eng::Label* l : parts) total += l->getContentSize().width;
    // With a plate 200 wide and labels of 70, 20 and 30, the total is 124 and x starts at 38. The
    // labels then begin at 38, 110 and 132, and the line ends at 162, leaving 38 on both sides.
    float x = daysPlate_->getContentSize().width / 2 - total / 2;
    for (eng::Label* l : parts) {
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, 25);
        x += l->getContentSize().width + gap;
    }
}

// Called by the panel for a tap on the tile, not by a menu button. The popup is added to the UI
// scene rather than to the tile, so the strip's clipping does not cut it. No popup opens when the
// gift list has no row for this id.
void MonthlyGiftItem::beTouched() {
    if (const Pack* pack = packOf(giftId_)) PlatformAPI::TDSDEvent(pack->viewEvent);
    MonthlyGiftCell* cell = MonthlyGiftCell::createGiftCellWithGiftId(giftId_);
    if (!cell) return;
    UICtr::shareUICtr()->getUIScene()->addChild(cell, SceneZ::kOverPanels);
    cell->activate();
}

// Used by the strip to turn off buttons of tiles that are outside its visible part. It covers the
// hidden button too, so a later change of state needs no second call.
void MonthlyGiftItem::setItemBtnEnable(bool enabled) {
    buyBtn_->setEnabled(enabled);
    claimBtn_->setEnabled(enabled);
}

// Starts a purchase but grants nothing itself: the tile changes only when buyLiBaoSuccess runs on
// the panel.
void MonthlyGiftItem::buyTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const Pack* pack = packOf(giftId_);
    if (!pack) {
        TipPanel::showTipPanel("请更新客户端至最新版本，体验更多炫酷炮台！", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    PlatformAPI::TDSDEvent(pack->buyEvent);
    // The id must be noted before the shop starts the purchase, because buyLiBaoSuccess grants a
    // pack only for the id it finds here.
    if (MonthlyGiftPanel* panel = openPanel()) panel->setBuyingGiftId(giftId_);
    if (auto* shop = UICtr::shareUICtr()->find<ShopScreen>(UILK_ShopPanel)) shop->buyProduct(pack->product);
}

void MonthlyGiftItem::claimTouched() {
    MonthlyGiftPanel* panel = openPanel();
    if (!panel) return;
    if (const Pack* pack = packOf(giftId_)) PlatformAPI::TDSDEvent(pack->claimEvent);
    // Only sends the request. The tile keeps its claim button until the server's reply reaches
    // MonthlyGiftPanel::claimed.
    panel->LingQuLibao(giftId_);
}

// --- the content popup ---------------------------------------------------------------------------

MonthlyGiftSprite* MonthlyGiftSprite::createWithInfo(const std::string& picture, const std::string& caption) {
    return eng::createNode<MonthlyGiftSprite>(picture, caption);
}

bool MonthlyGiftSprite::init(const std::string& picture, const std::string& caption) {
    if (!eng::Node::init()) return false;
    eng::Sprite* frame = ScreenArt::sprite("yuedlb_dikuangl.png");
    frame->setAnchorPoint(eng::Vec2(0, 0));
    addChild(frame);
    const eng::Size size = frame->getContentSize();
    setContentSize(size);
    // The name comes from downloaded data, so a picture the client does not have is replaced by a
    // default one.
    const char* name = MediaKit::getSpriteFrameByName(picture.c_str()) ? picture.c_str() : "defaultPicture.png";
    eng::Sprite* pic = ScreenArt::sprite(name);
    pic->setName("picture");
    pic->setScale(1.1f);
    pic->setPosition(size.width / 2, size.height / 2 + 15);
    addChild(pic);
    eng::Label* l = outlined(caption, 18, eng::Color4B(133, 9, 4, 255), 2);
    l->setName("caption");
    l->setPosition(size.width / 2, 22);
    addChild(l, 1);
    // A picture that stands for a pack's cannon is hidden and a live preview is put in its place.
    // The match is on the picture name, so it works in the popup of any pack that lists that
    // picture.
    for (const Pack& pack : kPacks) {
        if (picture != pack.cannonPicture) continue;
        pic->setVisible(false);
        cannon_ = CannonPreview::create(pack.cannon, 10);
        if (cannon_) {
            cannon_->setPosition(size.width / 2, size.height / 2 - 45);
            addChild(cannon_, 2);
        }
        break;
    }
    return true;
}

MonthlyGiftCell* MonthlyGiftCell::createGiftCellWithGiftId(int giftId) {
    return eng::createNode<MonthlyGiftCell>(giftId);
}

// The gift list row is required, since it supplies the contents. A Pack entry is optional here:
// without one the popup merely lacks its icon and title.
bool MonthlyGiftCell::init(int giftId) {
    const GiftConfig* row = GiftList::getGiftById(giftId);
    if (!row || !BaseTouchPanel::init()) return false;
    giftId_ = giftId;
    setName("giftCell" + std::to_string(giftId));
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    bg_ = ScreenArt::sprite("LuckyBox_bgSmall.png");
    // The background is drawn at double size, so its children are scaled by 0.5 to appear at their
    // natural size. Positions inside it are in background units, each worth two on the screen.
    bg_->setScale(2);
    bg_->setPosition(kShow.width / 2, kShow.height / 2);
    getContentNode()->addChild(bg_);
    // Icon and title side by side, 5 points apart, centred together at height 217.
    if (const Pack* pack = packOf(giftId)) {
        eng::Sprite* icon = ScreenArt::sprite(pack->icon);
        eng::Sprite* title = ScreenArt::sprite(pack->title);
        const float iw = icon->getContentSize().width * 0.5f;
        const float tw = title->getContentSize().width * 0.5f;
        // For an icon of 80 and a title of 160, the halves are 40 and 80, so the line is 125 long.
        // On a background 320 wide it starts at 97.5, the title at 142.5, and it ends at 222.5.
        float x = bg_->getContentSize().width / 2 - (iw + 5 + tw) / 2;
        for (eng::Sprite* s : {icon, title}) {
            s->setScale(0.5f);
            s->setAnchorPoint(eng::Vec2(0, 0.5f));
            s->setPosition(x, 217);
            bg_->addChild(s);
            x += iw + 5;
        }
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    bg_->addChild(menu, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_closeSmall.png"),
                                              ScreenArt::pressedCopy("LuckyBox_closeSmall.png", 1.1f, -0.05f, -0.05f),
                                              [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("giftCellClose");
    close->setScale(0.5f);
    close->setPosition(310, 210);
    menu->addChild(close);
    // Picture and description are paired by index, so surplus entries of the longer list are
    // dropped.
    const size_t n = std::min(row->ItemShowPics.size(), row->ItemDescs.size());
    for (size_t i = 0; i < n; ++i) {
        MonthlyGiftSprite* pic = MonthlyGiftSprite::createWithInfo(row->ItemShowPics[i], row->ItemDescs[i]);
        if (!pic) continue;
        const float col = static_cast<float>(i % 3);
        const float line = static_cast<float>(i / 3);
        pic->setScale(0.5f);
        pic->setAnchorPoint(eng::Vec2(0, 0));
        pic->setPosition((207 * col + 22) / 2, (214 - 186 * line) / 2);
        bg_->addChild(pic, 1);
    }
    return true;
}

void MonthlyGiftCell::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

std::vector<MonthlyGiftSprite*> MonthlyGiftCell::pictures() const {
    std::vector<MonthlyGiftSprite*> out;
    // The background also holds the menu and the heading sprites, so the children are filtered by
    // type.
    for (eng::Node* child : bg_->getChildren()) {
        if (auto* pic = dynamic_cast<MonthlyGiftSprite*>(child)) out.push_back(pic);
    }
    return out;
}

// --- the panel -----------------------------------------------------------------------------------

std::string MonthlyGiftPanel::productOf(int giftId) {
    const Pack* pack = packOf(giftId);
    return pack ? pack->product : "";
}

MonthlyGiftPanel* MonthlyGiftPanel::creatMonthlyGiftPanel() { return eng::createNode<MonthlyGiftPanel>(); }

bool MonthlyGiftPanel::init() { return initMonthlyGiftPanel(); }

bool MonthlyGiftPanel::initMonthlyGiftPanel() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    GiftList* table = GiftList::getInstance();
    // No table, no panel.
    if (table->empty()) return false;
    // rows_ takes the whole table and is what the walk asks about; shown_ takes only packs on sale
    // and is what the strip displays. A pack no longer sold can still be owned, and the walk adds
    // it to shown_ when it finds one. Both hold plain pointers into the table, which must outlive
    // them.
    for (const GiftConfig* row : *table) {
        rows_.push_back(row);
        if (row->ForSale == 1) shown_.push_back(row);
    }
    giftId_ = rows_.front()->GiftID;
    eng::Node* content = getContentNode();
    bg_ = ScreenArt::sprite("yuedlb_bg.png");
    bg_->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg_);
    eng::Sprite* head = ScreenArt::sprite("font_dangyuetx.png");
    head->setPosition(kShow.width / 2, 606);
    content->addChild(head);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_closeBig.png"),
                                              ScreenArt::pressedCopy("LuckyBox_closeBig.png", 1.1f, -0.05f, -0.05f),
                                              [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("CloseBtn");
    close->setPosition(kShow.width / 2 + 262, 580);
    menu->addChild(close);
    eng::Label* note = ScreenArt::ttf("购买后请记得每日上线领取", 27);
    note->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    note->setPosition(kShow.width / 2, 80);
    content->addChild(note, 1);
    addHeadline();
    eng::Sprite* band = ScreenArt::sprite("yuedlb_heiTiao.png");
    band->setPosition(kShow.width / 2, 80);
    content->addChild(band);
    // The strip of tiles, clipped to its own rectangle.
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(kStripWidth, kStripHeight), eng::Color4F(1, 1, 1, 1));
    strip_ = eng::ClippingNode::create(stencil);
    strip_->setName("strip");
    strip_->setContentSize(eng::Size(kStripWidth, kStripHeight));
    strip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    strip_->setPosition(kShow.width / 2, 275);
    content->addChild(strip_, 1);
    const float bw = bg_->getContentSize().width;
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* arrow = ScreenArt::sprite("LuckyBox_jiantou.png");
        arrow->setFlippedX(side == 0);
        arrow->setPosition(side == 0 ? 35 : bw - 35, 300);
        arrow->setVisible(false);
        eng::Sprite* bubble = ScreenArt::sprite("LuckyBox_jiantouQipao.png");
        bubble->setPosition(ScreenArt::middleOf(arrow));
        arrow->addChild(bubble);
        // Each arrow starts at height 300 and then bobs between 295 and 305 for ever.
        arrow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(1.0f, eng::Vec2(arrow->getPositionX(), 295)),
                                  eng::MoveTo::create(1.0f, eng::Vec2(arrow->getPositionX(), 305)), nullptr)));
        bg_->addChild(arrow, 2);
        (side == 0 ? leftArrow_ : rightArrow_) = arrow;
    }
    leftArrow_->setName("leftArrow");
    rightArrow_->setName("rightArrow");
    // Must come last: it fills strip_ and switches both arrows, so all three have to exist by now.
    updateLibaoScissior();
    return true;
}

// "连续30天获赠好礼，现在购买还送" and the two pictures of what comes with a pack, in one line.
void MonthlyGiftPanel::addHeadline() {
    const eng::Color4B outline(42, 1, 0, 155);
    float x = 140;
    // Places a node at the running x, after an optional gap, and moves x past it. Starting at 140,
    // a first label 60 wide puts the next one at 200. Calls must therefore be made from left to
    // right.
    auto put = [&](eng::Node* node, float before) {
        node->setAnchorPoint(eng::Vec2(0, 0.5f));
        node->setPosition(x + before, 470);
        bg_->addChild(node);
        x += before + node->getContentSize().width;
    };
    put(outlined("连续", 30, outline, 2), 0);
    eng::Label* days = outlined("30天", 30, outline, 2);
    days->setColor(eng::Color3B(251, 255, 18));
    put(days, 0);
    put(outlined("获赠好礼，现在购买还送", 30, outline, 2), 0);
    put(ScreenArt::sprite("LuckyBox_icon_yhp.png"), 12);
    put(ScreenArt::sprite("LuckyBox_icon_tuoguan.png"), 12);
}

void MonthlyGiftPanel::showArrows(bool shown) {
    leftArrow_->setVisible(shown);
    rightArrow_->setVisible(shown);
}

// Rebuilds the strip from shown_. The old tiles are dropped together with their states, so tile
// pointers must not be kept across this call, and the new tiles show no button until the walk has
// asked again.
void MonthlyGiftPanel::updateLibaoScissior() {
    strip_->removeAllChildren();
    // The walk appends the packs it finds at the end, so the order by id has to be restored before
    // places are given out.
    std::sort(shown_.begin(), shown_.end(),
              [](const GiftConfig* a, const GiftConfig* b) { return a->GiftID < b->GiftID; });
    const size_t n = shown_.size();
    for (size_t i = 0; i < n; ++i) {
        MonthlyGiftItem* tile = MonthlyGiftItem::createMonthlyGiftItemWithId(shown_[i]->GiftID);
        if (!tile) continue;
        tile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile->setTag(static_cast<int>(100 + i));
        // A single tile sits in the middle and two sit at 241 and 592. From three on they are 277
        // apart: 138, 415, 692, 969. A tile that cannot be created leaves its place empty.
        float x = kStripWidth / 2;
        if (n == 2) x = 241.f + 351.f * static_cast<float>(i);
        if (n >= 3) x = 138.f + 277.f * static_cast<float>(i);
        tile->setPosition(x, kStripHeight / 2);
        // Tiles from the fourth on begin outside the visible part, so their buttons are off until
        // checkLibaoItemPos finds them near enough to the middle.
        if (n >= 3 && i > 2) tile->setItemBtnEnable(false);
        strip_->addChild(tile);
    }
    showArrows(n >= 4);
}

void MonthlyGiftPanel::activate() {
    // Registered before the first question is sent, so that the panel is there to receive the
    // answer.
    hallMessages_.add();
    BaseTouchPanel::activate();
    queryIndex_ = 0;
    giftId_ = rows_.front()->GiftID;
    sendCheckLibaoMsg();
}

void MonthlyGiftPanel::afterScale() {
    // Keeps the panel alive to the end of this method, as taking it out of the layer map may drop
    // the last reference.
    eng::RefPtr<MonthlyGiftPanel> keep(this);
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // The entry is removed only if it is still this panel, so a newer panel under the same key is
    // left alone.
    if (ctr->getLayerByKey(UILK_MonthlyGiftPanel) == this) ctr->deleteLayerFromMapByKey(UILK_MonthlyGiftPanel);
    BaseTouchPanel::afterScale();
}

// Asks about giftId_ and counts the question. Afterwards queryIndex_ is the row to ask next: once
// row 0 has been asked it is 1. Callers must set giftId_ and queryIndex_ to the same row
// beforehand.
void MonthlyGiftPanel::sendCheckLibaoMsg() {
    NetCmd_MonthlyGift ask;
    ask.kind = 0;
    ask.giftId = static_cast<uint32_t>(giftId_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
    ++queryIndex_;
}

void MonthlyGiftPanel::LingQuLibao(int giftId) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Kept apart from giftId_, because the player may claim one pack while the walk is still
    // waiting for an answer about another.
    claimingGiftId_ = giftId;
    NetCmd_MonthlyGift claim;
    claim.kind = 1;
    claim.giftId = static_cast<uint32_t>(giftId);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(claim);
}

bool MonthlyGiftPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<MonthlyGiftPanel>;
    // Pairs the handler for a gift reply with the one for its refusal. Both can move the walk on,
    // so a pack that is not owned does not stop it.
    static const Route kRoutes[] = {
        Route::reply<&MonthlyGiftPanel::onGiftReply, &MonthlyGiftPanel::refusesGift>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Null is a normal result: a pack that is owned but no longer sold has no tile until the strip is
// rebuilt.
MonthlyGiftItem* MonthlyGiftPanel::tileOf(int giftId) const {
    for (MonthlyGiftItem* tile : tiles()) {
        if (tile->getGiftId() == giftId) return tile;
    }
    return nullptr;
}

std::vector<MonthlyGiftItem*> MonthlyGiftPanel::tiles() const {
    std::vector<MonthlyGiftItem*> out;
    for (eng::Node* child : strip_->getChildren()) {
        if (auto* tile = dynamic_cast<MonthlyGiftItem*>(child)) out.push_back(tile);
    }
    return out;
}

void MonthlyGiftPanel::askAbout(size_t row) {
    giftId_ = rows_[row]->GiftID;
    sendCheckLibaoMsg();
}

// After the last row: when the walk added a pack, the strip is rebuilt and the walk starts over
// (once: the flag is clear then). True when it restarted.
void MonthlyGiftPanel::restartWalkIfChanged() {
    // Cleared before the new walk begins. The packs found are in shown_ by then, so the second
    // walk does not add them again and does not restart for them.
    listChanged_ = false;
    // The rebuilt tiles have no state, which is why all rows are asked again and not just the new
    // ones.
    updateLibaoScissior();
    queryIndex_ = 0;
    askAbout(0);
}

void MonthlyGiftPanel::advanceWalk() {
    // Questions go out one at a time, each after an answer. With five rows queryIndex_ is 5 after
    // the last question, the test fails and the walk ends.
    if (queryIndex_ >= 0 && static_cast<size_t>(queryIndex_) < rows_.size()) askAbout(static_cast<size_t>(queryIndex_));
}

// Judged by the pack last asked about, not by queryIndex_, which is already one further on.
bool MonthlyGiftPanel::atLastRow() const { return giftId_ == rows_.back()->GiftID; }

// The answer to the walk's question that the pack asked about is not owned: the walk goes on.
bool MonthlyGiftPanel::refusesGift(uint32_t status) {
    if (status != kNotOwned) return false;
    // A refusal brings only a status and no gift id, so it is taken to concern the pack last asked
    // about.
    if (MonthlyGiftItem* tile = tileOf(giftId_)) tile->setItemStatus(GIFTREC_FOR_SALE, 0);
    // The last pack may be one the player does not own while an earlier one was added, so the
    // restart has to be possible here as well as in onGiftReply.
    if (atLastRow() && listChanged_) {
        restartWalkIfChanged();
        return true;
    }
    advanceWalk();
    return true;
}

void MonthlyGiftPanel::onGiftReply(const NetCmd_MonthlyGiftReply& reply) {
    // Read before anything below can ask the next question, since that changes giftId_.
    const bool atLastRow = this->atLastRow();
    const int id = static_cast<int>(reply.giftId);
    if (reply.kind == 1) {
        // A claim: matched by the pack being claimed, apart from the walk.
        if (id == claimingGiftId_ && reply.claimedToday == 1) {
            // Cleared at once, so a repeated reply for the same claim does not credit the reward
            // twice.
            claimingGiftId_ = 0;
            for (const GiftConfig* row : rows_) {
                if (row->GiftID == id) claimed(*row, reply.daysLeft);
            }
        }
        return;
    }
    if (id == giftId_) {
        Player* me = Player::currentPlayer();
        // The player object holds one pair of values, so the answer for one pack overwrites that
        // of the pack before. The state of each pack lives in its tile.
        me->setDayOfDYLB(reply.daysLeft);
        me->setIsRecDYLB(reply.claimedToday);
        MonthlyGiftItem* tile = tileOf(id);
        if (reply.daysLeft == 0) {
            if (tile) tile->setItemStatus(GIFTREC_FOR_SALE, 0);
        } else {
            if (tile)
                tile->setItemStatus(reply.claimedToday == 0 ? GIFTREC_CLAIMABLE : GIFTREC_CLAIMED, reply.daysLeft);
            const bool shown = std::any_of(shown_.begin(), shown_.end(),
                                           [id](const GiftConfig* r) { return r->GiftID == id; });
            // Suppose 951 to 955 are the rows and 953 is off sale but owned with 12 days left. It
            // has no tile at first, so it joins shown_ here. If 955 is then refused, the strip is
            // rebuilt with five tiles and a second walk gives 953 its state.
            if (!shown) {
                for (const GiftConfig* row : rows_) {
                    if (row->GiftID == id) shown_.push_back(row);
                }
                listChanged_ = true;
            }
            if (atLastRow && listChanged_) {
                restartWalkIfChanged();
                return;
            }
        }
    }
    advanceWalk();
}

// Applies a confirmed claim on the client: badge, tile, diamonds, lobby and the popup of items.
// The amounts come from the table row, as the reply supplies only the days left.
void MonthlyGiftPanel::claimed(const GiftConfig& row, int daysLeft) {
    UICtr* ctr = UICtr::shareUICtr();
    // Held at zero, so a stored count that is already 0 does not turn negative.
    showLibaoBadge(std::max(ctr->getUndealLibaoNum() - 1, 0));
    if (MonthlyGiftItem* tile = tileOf(row.GiftID)) tile->setItemStatus(GIFTREC_CLAIMED, daysLeft);
    Player* me = Player::currentPlayer();
    // Entry 1 of the amounts is the diamond count; a list too short to have it adds 0. The lobby
    // is refreshed after this so that it reads the new total.
    me->setDimondNum(me->getDimondNum() + at(row.ItemNumsSingle, 1));
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    std::vector<int> ids, counts;
    // Entry 0 is skipped and at most five follow, ending with the shorter list. With amounts {0,
    // 50, 2} and three ids, the player gains 50 diamonds and the popup lists entries 1 and 2.
    for (size_t i = 1; i <= 5 && i < row.ItemIDs.size() && i < row.ItemNumsSingle.size(); ++i) {
        ids.push_back(row.ItemIDs[i]);
        counts.push_back(row.ItemNumsSingle[i]);
    }
    ItemsReceived::show(ids, counts, {});
}

void MonthlyGiftPanel::buyLiBaoSuccess() {
    // Only a purchase this panel started grants a pack, and only that pack.
    const int id = buyingGiftId_;
    // With no purchase pending the id has no pack and nothing happens. Clearing it below also
    // makes a second call for the same purchase do nothing.
    if (!packOf(id)) return;
    buyingGiftId_ = 0;
    Player* me = Player::currentPlayer();
    // A reference to the player's own list, so the push_back below changes the player directly.
    std::vector<int>& types = me->getCannonTypeList();
    auto own = [&](int type, int item) {
        // The cannon type is listed once however often the pack is bought, whereas the backpack
        // entry is added on each purchase.
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
        me->addBackpackNewsToVec(item, 1, kDaySeconds, 1, 1);
    };
    if (id == 951) own(6, 3);
    if (id == 952) own(10, 5);
    // The days are passed as 0 because the plate that would show them is hidden in this state.
    if (MonthlyGiftItem* tile = tileOf(id)) tile->setItemStatus(GIFTREC_CLAIMABLE, 0);
    showLibaoBadge(UICtr::shareUICtr()->getUndealLibaoNum() + 1);
}

// --- dragging ------------------------------------------------------------------------------------

bool MonthlyGiftPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isActivate()) return false;
    moved_ = false;
    touchStart_ = bg_->convertToNodeSpace(touch->getLocation());
    // Strip coordinates are the ones the tiles are placed in, so both the drag distance and the
    // tap test can use this point directly.
    stripStart_ = strip_->convertToNodeSpace(touch->getLocation());
    stripLast_ = stripStart_;
    const eng::Vec2 p = stripStart_;
    // A touch outside the strip is still accepted, but this flag stops it from dragging or opening
    // a tile.
    startedInStrip_ = p.x >= 0 && p.y >= 0 && p.x <= kStripWidth && p.y <= kStripHeight;
    return true;
}

void MonthlyGiftPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 p = strip_->convertToNodeSpace(touch->getLocation());
    // Measured from where the touch began, so a small tremble of the finger still counts as a tap.
    if (std::hypot(p.x - stripStart_.x, p.y - stripStart_.y) < kDragDistance) return;
    if (!startedInStrip_) return;
    if (tiles().size() < 4) return;
    moved_ = true;
    // stripLast_ stays at the start until the drag distance is reached, so the first step covers
    // the whole way so far and the tiles catch up with the finger.
    const float dx = p.x - stripLast_.x;
    for (MonthlyGiftItem* tile : tiles()) {
        tile->setPositionX(tile->getPositionX() + dx);
        checkLibaoItemPos(tile);
    }
    stripLast_ = p;
}

// Makes the strip endless by moving a tile that has left one side round to the other, by the
// length of the whole row. With four tiles that is 1108: a tile at -140 goes to 968, and one at
// 975 goes to -133.
void MonthlyGiftPanel::checkLibaoItemPos(MonthlyGiftItem* tile) {
    const float n = static_cast<float>(tiles().size());
    const float x = tile->getPositionX();
    if (x < -138)
        tile->setPositionX(x + n * 277);
    else if (x > 220 * (n - 4) + 970)
        tile->setPositionX(x - n * 277);
    // The position is read again, since the tile may just have moved to the other side. Its
    // buttons work only while its centre is within 416 of the strip's middle.
    tile->setItemBtnEnable(std::fabs(tile->getPositionX() - kStripWidth / 2) <= 416);
}

void MonthlyGiftPanel::afterItemMove() {
    for (MonthlyGiftItem* tile : tiles()) checkLibaoItemPos(tile);
}

void MonthlyGiftPanel::snapNearest() {
    std::vector<MonthlyGiftItem*> all = tiles();
    for (MonthlyGiftItem* near : all) {
        const float dx = kStripWidth / 2 - near->getPositionX();
        // Tiles are 277 apart, so no more than one can be within 138 of the middle. That tile
        // decides the shift.
        if (std::fabs(dx) > 138) continue;
        eng::RefPtr<MonthlyGiftPanel> self(this);
        // Every tile gets the same shift, which keeps the spacing intact. The moves take equal
        // time, so the callback on the last tile alone is enough to check wrapping and buttons
        // once the strip has settled.
        for (size_t i = 0; i < all.size(); ++i) {
            auto* move = eng::EaseInOut::create(eng::MoveBy::create(0.3f, eng::Vec2(dx, 0)), 1);
            if (i + 1 == all.size())
                all[i]->runAction(
                    ScreenArt::sequence({move, eng::CallFunc::create([self] { self->afterItemMove(); })}));
            else
                all[i]->runAction(move);
        }
        return;
    }
}

void MonthlyGiftPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // A drag ends by settling the strip and never opens a popup, even if the finger comes up on
    // the tile where it began.
    if (moved_) {
        if (tiles().size() >= 4) snapNearest();
    } else if (startedInStrip_) {
        // A tap: the tile whose box holds both where the touch began and where it ended.
        const eng::Vec2 end = strip_->convertToNodeSpace(touch->getLocation());
        for (MonthlyGiftItem* tile : tiles()) {
            const eng::Rect box = tile->getBoundingBox();
            if (box.containsPoint(end) && box.containsPoint(stripStart_)) {
                tile->beTouched();
                break;
            }
        }
    }
    moved_ = false;
}
