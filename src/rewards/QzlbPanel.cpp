// The new-player pack: the offer with its four item slots and cannon, or the daily collection.
#include "rewards/QzlbPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/NewbieGiftCfg.h"
#include "data/Player.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "shell/CannonPreview.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Builds and runs a pop-up for one gift pack, either as a sale or as a daily collection. setOffer
// picks the form, looks up the pack's table row and fills the content node through buildOffer or
// buildCollection, which share the slot row and the avatar helper. It has to run before activate,
// which reads hasRow_ and closes the panel at once when it is false. Taps arrive in actionTouched
// and closeTouched, and closing goes through deactivate, where closing_ makes a repeated call do
// nothing until the next activate.
const eng::Size kShow(1080, 720);
constexpr int kCannons[5] = {3, 5, 7, 8, 9};
constexpr int kSpinnerSeconds = 180;
const eng::Color4B kOutline(153, 0, 0, 255);

// Cuts the text at each '#' and drops the mark. The list starts with one empty string, so
// out.back() is valid from the first character. Empty pieces are kept: "a##b" gives "a", "" and
// "b", which preserves the odd and even places that buildOffer colours by.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '#')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Guards against table lists with fewer than four entries: past the end it gives a default value
// instead of reading out of range. The result is a copy, so a c_str() taken from it is good only
// until that statement ends.
template <class T>
T at(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T();
}

} // namespace

// Both ends count: 956 gives 1 and 960 gives 5, while 955 or 961 falls to 3. The result stays
// within 1 to 5, which the cannon list and the product numbers rely on.
int QzlbPanel::giftIndexOf(int giftId) { return giftId >= 956 && giftId <= 960 ? giftId - 955 : 3; }

QzlbPanel* QzlbPanel::create() { return eng::createNode<QzlbPanel>(); }

bool QzlbPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    return true;
}

// Can be called again on the same panel, since it empties the content node and builds from
// scratch. Only mode 1 means the collection; any other number, such as 2, is stored as 0 and shows
// the sale.
void QzlbPanel::setOffer(int mode, int giftId, int days) {
    mode_ = mode == 1 ? 1 : 0;
    index_ = giftIndexOf(giftId);
    days_ = days;
    eng::Node* content = getContentNode();
    content->removeAllChildren();
    // Both may point at children just removed, so they are cleared before the early return below.
    // daysL_ stays null in the sale form.
    daysL_ = nullptr;
    spinner_ = nullptr;
    const NewbieGiftCfg* row = NewbieGift::getNBGiftById(index_);
    hasRow_ = row != nullptr;
    if (!row) return;
    const float w = kShow.width;

    // The frame and its title bar: two halves of the bar meeting over the middle, the title on them.
    eng::Sprite* bg = ScreenArt::sprite("hpyl_bg.png");
    bg->setScale(2);
    bg->setPosition(w / 2, kShow.height / 2 - 40);
    content->addChild(bg);
    // The sprite is drawn at twice its size, so its unscaled height is half the drawn one, and the
    // centre plus that is the upper edge. A picture 300 high gives 320 + 300 = 620. The builders
    // hang their headings from this value.
    const float top = bg->getPositionY() + bg->getContentSize().height;
    for (bool right : {false, true}) {
        eng::Sprite* bar = ScreenArt::sprite("qzlb_title_bg.png");
        // The 43 makes the two halves overlap by 86 over the middle. For a bar 400 wide, half is
        // 157: the left one is centred at 383 and ends at 583, the right one is centred at 697 and
        // starts at 497.
        const float half = bar->getContentSize().width / 2 - 43;
        bar->setFlippedX(right);
        bar->setPosition(right ? w / 2 + half : w / 2 - half, top);
        content->addChild(bar, 1);
    }
    eng::Sprite* title = ScreenArt::sprite("qzlb_title_content.png");
    title->setPosition(w / 2, top + 10);
    content->addChild(title, 1);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("wy_clostBtn_n.png"),
                                              ScreenArt::sprite("wy_clostBtn_s.png"),
                                              ScreenArt::sprite("wy_clostBtn_d.png"),
                                              [this](eng::Ref*) { closeTouched(); });
    close->setName("CloseBtn");
    close->setPosition(1020, 620);
    menu->addChild(close);
    auto* action = eng::MenuItemSprite::create(ScreenArt::sprite("wy_blueBtn_n.png"),
                                               ScreenArt::sprite("wy_blueBtn_s.png"),
                                               ScreenArt::sprite("wy_blueBtn_d.png"),
                                               [this](eng::Ref*) { actionTouched(); });
    action->setName("qzlbAction");
    // In the sale form the left and middle of this row hold a picture and the badge plates, so the
    // button moves to the right.
    action->setPosition(mode_ == 0 ? eng::Vec2(830, 100) : eng::Vec2(w / 2, 100));
    menu->addChild(action);
    eng::Label* actionL = ScreenArt::ttf(UICtr::getMLWById(mode_ == 0 ? 6007 : 6006), 33);
    actionL->enableOutline(kOutline, 2);
    actionL->setPosition(ScreenArt::middleOf(action));
    action->addChild(actionL);

    if (mode_ == 0) {
        buildOffer(*row, top);
    } else {
        buildCollection(*row, top);
    }

    // Order 3 puts it above the menu at 2, so it covers the buttons once shown. It can be null, so
    // test spinner_ before use.
    spinner_ = LoadingCircleLayer::createWithSize(kShow, eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setName("qzlbSpinner");
        spinner_->setMsgTimeOut(kSpinnerSeconds);
        spinner_->setVisible(false);
        content->addChild(spinner_, 3);
    }
}

// The four slots of a row at height y; slot i centred at x = 195 + i x (slot width + 20).
std::vector<eng::Sprite*> QzlbPanel::slots(float y) {
    std::vector<eng::Sprite*> out;
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* slot = ScreenArt::sprite("qzlb_gift_down_bg.png");
        slot->setName("qzlbSlot" + std::to_string(i));
        // For a slot picture 210 wide the centres are 195, 425, 655 and 885.
        slot->setPosition(195 + static_cast<float>(i) * (slot->getContentSize().width + 20), y);
        getContentNode()->addChild(slot);
        out.push_back(slot);
    }
    return out;
}

// The offer: what the pack holds, its cannon and the VIP block.
void QzlbPanel::buildOffer(const NewbieGiftCfg& row, float top) {
    eng::Node* content = getContentNode();
    const float w = kShow.width;
    eng::Sprite* buy = ScreenArt::sprite("qzlb_buy_content_0.png");
    buy->setPosition(w / 2, top - 70);
    content->addChild(buy, 1);
    const std::vector<eng::Sprite*> row4 = slots(220);
    for (size_t i = 0; i < row4.size(); ++i) {
        eng::Sprite* slot = row4[i];
        eng::Sprite* pic = ScreenArt::sprite(at(row.ItemDownPics, i).c_str());
        pic->setName("qzlbSlotPicture");
        pic->setScale(0.85f);
        pic->setPosition(ScreenArt::middleOf(slot) + eng::Vec2(0, 23));
        slot->addChild(pic);
        eng::Label* l = ScreenArt::ttf(at(row.ItemDescs, i), 28);
        l->enableOutline(kOutline, 2);
        l->setPosition(ScreenArt::middleOf(slot) - eng::Vec2(0, 46));
        slot->addChild(l);
    }
    // x is the left edge of the next piece. Labels are anchored at their left and x grows by each
    // measured width, so the pieces read as one line: widths of 100 and 60 put the starts at 125,
    // 225 and 285.
    float x = 125;
    const std::vector<std::string> segments = split(row.CannonDesc);
    for (size_t i = 0; i < segments.size(); ++i) {
        eng::Label* l = ScreenArt::ttf(segments[i], 28);
        l->setName("qzlbCannonText" + std::to_string(i));
        l->enableOutline(kOutline, 2);
        // Text between two '#' marks lands at an odd index and turns yellow: "Get #X# now" colours
        // only "X".
        if (i % 2 == 1) l->setColor(eng::Color3B(255, 255, 0));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, 330);
        content->addChild(l, 1);
        x += l->getContentSize().width;
    }
    eng::Sprite* more = ScreenArt::sprite("qzlb_buy_content_1.png");
    more->setPosition(265, 100);
    content->addChild(more, 1);
    for (float px : {308.f, 772.f}) {
        eng::Sprite* plate = ScreenArt::sprite("qzlb_pao_bg.png");
        plate->setPosition(px, 410);
        content->addChild(plate, 1);
    }
    const struct {
        float x;
        const char* badge;
        float scale;
        float lift;
    } kBadges[] = {{480, "LuckyBox_icon_yhp.png", 1, 2}, {597, "LuckyBox_icon_tuoguan.png", 1.1f, 0}};
    for (const auto& b : kBadges) {
        eng::Sprite* plate = ScreenArt::sprite("qzlb_zs_bg.png");
        plate->setPosition(b.x, 100);
        content->addChild(plate, 1);
        eng::Sprite* badge = ScreenArt::sprite(b.badge);
        badge->setScale(b.scale);
        badge->setPosition(ScreenArt::middleOf(plate) + eng::Vec2(0, b.lift));
        plate->addChild(badge);
    }
    // Keeps index_ - 1 inside kCannons, whose order follows the packs: pack 2 reads entry 1, which
    // is cannon 5.
    if (index_ >= 1 && index_ <= 5) {
        if (eng::Node* cannon = CannonPreview::create(kCannons[index_ - 1], 10)) {
            cannon->setName("qzlbCannon");
            cannon->setPosition(305, 370);
            content->addChild(cannon, 3);
        }
    }
    // The VIP block.
    eng::Sprite* vip = ScreenArt::sprite("qzlb_vip_content.png");
    vip->setPosition(840, 430);
    content->addChild(vip, 1);
    eng::Label* vipL = ScreenArt::ttf(UICtr::getMLWById(6008), 28);
    vipL->setPosition(770, 330);
    content->addChild(vipL, 1);
    if (PlayerHeadItem* avatar = framedAvatar()) {
        avatar->setScale(0.75f);
        avatar->setPosition(655, 430);
        content->addChild(avatar, 2);
    }
}

// The daily collection: the days left and today's part in four slots.
void QzlbPanel::buildCollection(const NewbieGiftCfg& row, float top) {
    eng::Node* content = getContentNode();
    const float w = kShow.width;
    eng::Sprite* get = ScreenArt::sprite("qzlb_content_get.png");
    get->setPosition(w / 2, top - 80);
    content->addChild(get, 1);
    // ";" and "<" are the sheet's glyphs after the digits.
    daysL_ = ScreenArt::digits("qzlb_remaintime_num.png", 31, 47, std::to_string(days_) + ";<");
    // With 12 days left the text is "12;<". The count is the one given to setOffer and does not
    // change while the panel is open.
    daysL_->setName("qzlbDays");
    daysL_->setPosition(w / 2 - 102, top - 73);
    content->addChild(daysL_, 2);
    const std::vector<eng::Sprite*> row4 = slots(410);
    for (size_t i = 0; i < row4.size(); ++i) {
        upGiftInfo(row4[i], row, static_cast<int>(i));
        eng::Sprite* notice = ScreenArt::sprite("qzlb_get_notice.png");
        // Same step as in slots but starting at 275 instead of 195, so each notice sits 80 right
        // of its slot's centre and 60 above it. Change the two together.
        notice->setPosition(275 + static_cast<float>(i) * (row4[i]->getContentSize().width + 20), 470);
        content->addChild(notice, 1);
    }
}

// The index picks the picture, and the text is added after all the branches. So when the cannon or
// the avatar cannot be made, the slot lacks its picture but still gets its label.
void QzlbPanel::upGiftInfo(eng::Sprite* slot, const NewbieGiftCfg& row, int i) {
    const eng::Vec2 middle = ScreenArt::middleOf(slot);
    const float slotTop = slot->getContentSize().height;
    eng::Node* shown = nullptr;
    if (i == 0) {
        shown = CannonPreview::create(row.GiftID, 10);
        if (shown) {
            shown->setScale(0.85f);
            shown->setPosition(middle - eng::Vec2(0, 30));
            slot->addChild(shown, 3);
        }
    } else if (i == 1) {
        // The treasure box with its glow, both cycling.
        shown = eng::Node::create();
        // The fixed size gives the three sprites a coordinate space of their own, with 90 as its
        // middle, so the scale and position above them act on the group as a whole.
        shown->setContentSize(eng::Size(180, 100));
        shown->setAnchorPoint(eng::Vec2(0.5f, 0));
        shown->setScale(0.7f);
        shown->setPosition(middle - eng::Vec2(0, 25));
        slot->addChild(shown);
        eng::Sprite* box = ScreenArt::sprite("yhp_w1_0.png");
        box->setAnchorPoint(eng::Vec2(0.5f, 0.27f));
        box->setPosition(90, 33);
        ScreenArt::runIf(box, ScreenArt::loopedFrames("yhp_w1_%d.png", 0, 12, 0.1f));
        shown->addChild(box);
        eng::Sprite* lid = ScreenArt::sprite("yhp_w2.png");
        lid->setTag(100);
        lid->setPosition(109, 47);
        shown->addChild(lid);
        eng::Sprite* glow = ScreenArt::sprite("yhp_w3_1_0.png");
        glow->setPosition(90, 50);
        ScreenArt::runIf(glow, ScreenArt::loopedFrames("yhp_w3_3_4_5_6_%d.png", 0, 12, 0.1f));
        shown->addChild(glow);
    } else if (i == 2) {
        if (PlayerHeadItem* avatar = framedAvatar()) {
            avatar->setScale(0.6f);
            avatar->setPosition(middle.x, slotTop - 60);
            slot->addChild(avatar);
            shown = avatar;
        }
    } else {
        shown = ScreenArt::sprite("tuoguanIcon.png");
        shown->setScale(0.8f);
        shown->setPosition(middle.x, slotTop - 60);
        slot->addChild(shown);
    }
    if (shown) shown->setName("qzlbSlotShow");
    eng::Label* l = ScreenArt::ttf(at(row.ItemUpDesc, static_cast<size_t>(i)), 28);
    l->setName("qzlbSlotText");
    l->enableOutline(kOutline, 2);
    l->setPosition(middle - eng::Vec2(0, 46));
    slot->addChild(l);
}

// The local player's avatar framed as their VIP level, as VIP 1 without one.
PlayerHeadItem* QzlbPanel::framedAvatar() {
    Player* me = Player::currentPlayer();
    PlayerHeadItem* avatar = PlayerHeadItem::createWithPlayer(me, nullptr, true, true);
    if (!avatar) return nullptr;
    // A level of 0 becomes 1. The frame and the icon take the same number, so they agree.
    const int level = std::max(me->getUserType(), 1);
    avatar->setName("qzlbAvatar");
    avatar->setHeadFrameFromVipLevel(level);
    avatar->addToHeadFrameLevelIcon(level);
    return avatar;
}

void QzlbPanel::activate() {
    // Must come first: with closing_ still true from an earlier close, the deactivate call below
    // would return without closing an empty panel.
    closing_ = false;
    hallMessages_.add();
    BaseTouchPanel::activate();
    // A pack the new-player gift table does not know has nothing to show.
    if (!hasRow_) deactivate();
}

// The flag is set before the other steps, so a call that comes back here while they run ends at
// the guard.
void QzlbPanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is cleared only while it still names this panel, so another one registered under it
    // stays in the map.
    if (ctr->getLayerByKey(UILK_QzlbPanel) == this) ctr->deleteLayerFromMapByKey(UILK_QzlbPanel);
    BaseTouchPanel::deactivate();
}

void QzlbPanel::afterScale() {
    // Holds the panel for the length of the call in case the base step drops the last other
    // reference, since spinner_ is read afterwards.
    eng::RefPtr<QzlbPanel> keep(this);
    hallMessages_.remove();
    BaseTouchPanel::afterScale();
    if (spinner_ && spinner_->isActivate()) spinner_->deactivate();
}

void QzlbPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// The sale hands the product to the shop and leaves the panel open; the collection sends its
// request and closes without waiting for an answer.
void QzlbPanel::actionTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (mode_ == 0) {
        if (index_ < 1 || index_ > 5) {
            TipPanel::showTipPanel(UICtr::getMLWById(499).c_str(), nullptr, nullptr, TipPanelType_OK);
            return;
        }
        if (auto* shop = UICtr::shareUICtr()->find<ShopScreen>(UILK_ShopPanel))
            shop->buyProduct(std::to_string(105 + index_));
        return;
    }
    NetCmd_NewPlayerGiftOffer collect;
    collect.action = 1;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(collect);
    deactivate();
}

// Closes first, so this panel is out of the layer map before starterOfferDone goes on.
void QzlbPanel::closeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    // The next panel due after login or after leaving a fishing room.
    UICtr::shareUICtr()->starterOfferDone();
}
