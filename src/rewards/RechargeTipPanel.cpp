// The top-up offer: its two forms, the first-purchase mark, the relief gold and its countdown.
#include "rewards/RechargeTipPanel.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/TableScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Shows a purchase offer chosen by the room of the open fishing table, with a second form that
// asks the server for free gold and can show a countdown. Init reads the room, then build makes
// the nodes for form_; setRechargeType switches form by building again. The purchase itself runs
// in the shop layer while the table shows a spinner. Init clears the player's success flag and
// closeTouched reads it to decide whether to reopen the panel in the free form.
const eng::Size kShow(1080, 660);

// offerFor picks rows by index, so their order matters. The gold amount and the caption in a row
// state the same sum, 万 being ten thousand: 35万 is 350000. Change them together.
const RechargeTipPanel::Offer kOffers[] = {
    {"350000", "recharge_1.png", "30元", "35万金币", "4"},
    {"600000", "recharge_1.png", "50元", "60万金币", "5"},
    {"1250000", "recharge_2.png", "100元", "125万金币", "6"},
    {"2560000", "recharge_3.png", "200元", "256万金币", "7"},
};

} // namespace

// The class is tested first, so the room type counts only in class 1. Type 13 gives the 2560000
// row in class 1 but the 1250000 row in class 2.
const RechargeTipPanel::Offer& RechargeTipPanel::offerFor(int roomType, int roomClass) {
    if (roomClass != 1) return kOffers[2];
    switch (roomType) {
    case 1: return kOffers[0];
    case 2: return kOffers[1];
    case 13: return kOffers[3];
    default: return kOffers[2];
    }
}

// Reads one decimal digit of flags, at a place that depends on the room type, counted from 0 at
// the right. Type 1 uses place 4: 20000 divided by ten four times leaves 2. A type without a place
// gives -1, which callers must tell apart from digit 0.
int RechargeTipPanel::firstPurchaseDigit(int64_t flags, int roomType) {
    int power = 0;
    switch (roomType) {
    case 1: power = 4; break;
    case 2: power = 5; break;
    case 3:
    case 4:
    case 11:
    case 12: power = 7; break;
    case 13: power = 9; break;
    default: return -1;
    }
    // Negative flags count as 0, so a listed room type can never produce a negative digit that
    // looks like the -1 answer.
    uint64_t v = flags < 0 ? 0 : static_cast<uint64_t>(flags);
    for (int i = 0; i < power; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

namespace {

// The fishing table when it is registered and open, else null.
TableScreen* activeTable() {
    auto* table = UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer);
    // A table that is registered but not active counts as none, so one null test covers both
    // cases.
    return table && table->isActivate() ? table : nullptr;
}

} // namespace

RechargeTipPanel* RechargeTipPanel::creatRechargePanelByType(int form) {
    return eng::createNode<RechargeTipPanel>(form);
}

bool RechargeTipPanel::initRechargePanelByType(int form) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    // Only over an open fishing table.
    TableScreen* table = activeTable();
    if (!table) return false;
    // Room and form are stored before build, which reads them to choose the offer and buttons.
    // Later rebuilds use these stored values and do not ask the table again.
    roomType_ = table->getRoomType();
    roomClass_ = table->currentRoomBelongToRoomType();
    form_ = form;
    // One hour at one step a second, until setTimeToRecGold replaces it.
    seconds_ = 3600;
    build();
    // Cleared here so that closeTouched does not take an earlier purchase for one made in this
    // showing.
    Player::currentPlayer()->setIsSuccessInRechargePanel(false);
    return true;
}

void RechargeTipPanel::build() {
    eng::Node* content = getContentNode();
    content->removeAllChildren();
    // Stops the relief tick too; form 1 schedules it again at the end of build.
    unscheduleAllCallbacks();
    bg_ = ScreenArt::sprite("rechargeBg.png");
    // Anchored at its right edge, this half ends at the middle of the panel and the mirrored copy
    // goes on from there. In bg_'s coordinates the centre line is therefore x = w, where the
    // title, price and buttons sit, and the right end is near 2 * w.
    bg_->setAnchorPoint(eng::Vec2(1, 0.5f));
    bg_->setScale(1.3f);
    bg_->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg_);
    const eng::Size s = bg_->getContentSize();
    const float w = s.width;
    const float h = s.height;
    eng::Sprite* mirror = ScreenArt::sprite("rechargeBg.png");
    mirror->setFlippedX(true);
    mirror->setAnchorPoint(eng::Vec2(0, 0.5f));
    mirror->setPosition(w - 1, h / 2);
    bg_->addChild(mirror);
    eng::Sprite* title = ScreenArt::sprite("font_bcjb.png");
    title->setPosition(w, h);
    bg_->addChild(title);
    // The ornaments round the frame's edges, in pairs about its centre line.
    const struct {
        eng::Vec2 at;
        float rotation;
        bool mirrored;
        float scale;
    } kOrnaments[] = {{{34, h - 36}, -45, false, 1.1f},     {{2 * w - 34, h - 36}, 45, true, 1.1f},
                      {{14, h / 2 - 20}, 65, false, 0.55f}, {{2 * w - 14, h / 2 - 20}, -65, true, 0.55f},
                      {{w - 150, 18}, -55, false, 0.8f},    {{w + 150, 18}, 55, true, 0.8f}};
    for (const auto& o : kOrnaments) {
        eng::Sprite* ornament = ScreenArt::sprite("rechargeIcon.png");
        ornament->setPosition(o.at);
        ornament->setRotation(o.rotation);
        ornament->setFlippedX(o.mirrored);
        ornament->setScale(o.scale);
        bg_->addChild(ornament, 1);
    }

    scgm_ = ScreenArt::sprite("font_scgmzs.png");
    scgm_->setName("scgm");
    scgm_->setAnchorPoint(eng::Vec2(0, 0.5f));
    scgm_->setScale(0.8f);
    scgm_->setPosition(w - 30, 130);
    scgm_->setVisible(false);
    bg_->addChild(scgm_, 2);
    scgmL_ = ScreenArt::ttf("万金币", 22);
    scgmL_->setColor(eng::Color3B(200, 240, 250));
    scgmL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    scgmL_->setPosition(92, 32);
    scgm_->addChild(scgmL_);

    const Offer& offer = offerFor(roomType_, roomClass_);
    const int digit = firstPurchaseDigit(Player::currentPlayer()->getHaveJinBShopStatus(), roomType_);
    // Only prepares the caption, also for a room without a digit (-1). The mark stays hidden until
    // setScgmVisible shows it.
    if (digit != 2)
        scgmL_->setString(offer.bonus);
    else
        scgm_->setVisible(false);

    pictureLine_ = eng::Node::create();
    pictureLine_->setPosition(50, 305);
    bg_->addChild(pictureLine_);
    float x = 0;
    for (const char* name : {"recharge_ms.png", "recharge_dayu.png", "recharge_qs.png", "recharge_baoji.png"}) {
        eng::Sprite* p = ScreenArt::sprite(name);
        p->setAnchorPoint(eng::Vec2(0, 0.5f));
        p->setScale(0.8f);
        p->setPosition(x, 0);
        pictureLine_->addChild(p);
        // The content size ignores the scale, so the width takes the same 0.8: pictures 100 wide
        // start at 0, 80, 160 and 240.
        x += p->getContentSize().width * 0.8f;
    }
    goldL_ = ScreenArt::ttf(offer.gold, 47);
    goldL_->setName("offerGold");
    goldL_->setPosition(w, 80);
    bg_->addChild(goldL_);
    pricePic_ = ScreenArt::sprite(offer.pricePicture);
    pricePic_->setPosition(w, h / 2);
    bg_->addChild(pricePic_);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    bg_->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { closeTouched(); })) {
        close->setName("CloseBtn");
        close->setPosition(2 * w - 8, h - 3);
        menu->addChild(close);
    }
    buyBtn_ = MyMenuItemSprite::createByType(MMIS_GREEN, offer.price, nullptr, [this](eng::Ref*) { buyTouched(); });
    freeBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, "免费领取", nullptr,
                                              [this](eng::Ref*) { freeTouched(); });
    if (buyBtn_) {
        buyBtn_->setName("offerBuy");
        buyBtn_->setPosition(w, 26);
        buyBtn_->setVisible(form_ == 0);
        menu->addChild(buyBtn_);
    }
    if (freeBtn_) {
        freeBtn_->setName("offerFree");
        freeBtn_->setPosition(w, 26);
        freeBtn_->setVisible(false);
        menu->addChild(freeBtn_);
    }
    captionL_ = ScreenArt::ttf("剩余:", 28);
    captionL_->enableOutline(eng::Color4B(5, 99, 173, 255), 1);
    captionL_->setPosition(220, 305);
    captionL_->setVisible(false);
    bg_->addChild(captionL_);
    timeL_ = ScreenArt::ttf("", 28);
    timeL_->setName("reliefTime");
    timeL_->setColor(eng::Color3B(255, 255, 0));
    timeL_->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    timeL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    timeL_->setPosition(250, 305);
    timeL_->setVisible(false);
    bg_->addChild(timeL_);
    // Form 1 is made as changes on top of the sale layout. The tick starts here, but the countdown
    // labels stay hidden until setTimeLVisible(true).
    if (form_ == 1) {
        scgm_->setVisible(false);
        pictureLine_->setVisible(false);
        const SCConfig* relief = SCList::getConfigByName("buchongjin");
        goldL_->setString(relief ? relief->scValue : "");
        pricePic_->removeFromParent();
        pricePic_ = ScreenArt::sprite("recharge_1.png");
        pricePic_->setPosition(w, h / 2);
        bg_->addChild(pricePic_);
        if (freeBtn_) freeBtn_->setVisible(true);
        schedule([this](float dt) { updateTimeL(dt); }, 1.f, "reliefTick");
    }
}

// Asking for the current form rebuilds nothing, so a running countdown goes on. A real change
// keeps the room and the seconds left.
void RechargeTipPanel::setRechargeType(int form) {
    if (form == form_) return;
    form_ = form;
    build();
}

void RechargeTipPanel::activate() {
    closing_ = false;
    BaseTouchPanel::activate();
    hallMessages_.add();
    if (TableScreen* table = activeTable()) {
        table->pauseLeaveChecks();
    }
    // Only the sale form needs the shop state, as setScgmVisible does nothing in form 1.
    if (form_ == 0) COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ShopStatus());
}

void RechargeTipPanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    // The name has to match the one used in build and setTimeLVisible, or the tick would go on.
    unschedule("reliefTick");
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_RechargeTipPanel) == this) ctr->deleteLayerFromMapByKey(UILK_RechargeTipPanel);
    BaseTouchPanel::deactivate();
}

void RechargeTipPanel::afterScale() {
    eng::RefPtr<RechargeTipPanel> keep(this);
    hallMessages_.remove();
    BaseTouchPanel::afterScale();
}

void RechargeTipPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// Shows the mark on digit 0, hides it on 1 to 9 and changes nothing on -1. For room type 1, flags
// of 10000 give digit 1 and hide it, while 100000 gives 10, so digit 0, and shows it.
void RechargeTipPanel::setScgmVisible() {
    if (form_ != 0) return;
    const int digit = firstPurchaseDigit(Player::currentPlayer()->getHaveJinBShopStatus(), roomType_);
    if (digit < 0) return;
    scgm_->setVisible(digit == 0);
    if (digit == 0) scgmL_->setString(offerFor(roomType_, roomClass_).bonus);
}

void RechargeTipPanel::setTimeToRecGold(int seconds) { seconds_ = seconds < 0 ? 0 : seconds; }

// Hiding does not stop the tick; a tick at 0 just hides the labels again.
void RechargeTipPanel::setTimeLVisible(bool visible) {
    captionL_->setVisible(visible);
    timeL_->setVisible(visible);
    if (visible && form_ == 1) schedule([this](float dt) { updateTimeL(dt); }, 1.f, "reliefTick");
}

// Counts down first, then shows: from 2 the ticks show 1, then 0, and the third hides the labels.
void RechargeTipPanel::updateTimeL(float) {
    if (seconds_ < 1) {
        seconds_ = 0;
        setTimeLVisible(false);
        return;
    }
    --seconds_;
    timeL_->setString(UICtr::secondToString(seconds_, false));
}

void RechargeTipPanel::buyTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* shop = ctr->find<ShopScreen>(UILK_ShopPanel)) {
        // Uses the same stored room as the price on the button, so the product bought is the one
        // shown.
        shop->buyProduct(offerFor(roomType_, roomClass_).product);
        // A purchase that never answers ends after 90 s on the shop, which also takes the table's
        // spinner down. Armed before the spinner, whose own 90 s time-out would otherwise win and
        // send the player back to the title.
        if (eng::Node* node = ctr->getLayerByKey(UILK_ShopPanel)) {
            // The callback sits on the shop's node and captures only the shop, so it does not
            // depend on this panel staying open.
            node->scheduleOnce([shop](float dt) { shop->rechargeOverTime(dt); }, kPurchaseSeconds, "rechargeOverTime");
        }
    }
    if (TableScreen* table = activeTable()) {
        if (table->getBcjbBtn()) table->getBcjbBtn()->setVisible(false);
        if (LoadingCircleLayer* spinner = table->getBcjbLoading()) spinner->activateWithTip("正在购买...");
    }
}

void RechargeTipPanel::freeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    NetCmd_ReliefGold ask;
    // The record cuts the device id to its 64-byte field.
    ask.deviceId = PlatformAPI::GetUDID();
    ask.version = static_cast<uint32_t>(PlatformAPI::GetVersion());
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
    // Hidden at once so that a second tap cannot send the request again.
    if (freeBtn_) freeBtn_->setVisible(false);
}

void RechargeTipPanel::closeTouched() {
    TableScreen* table = activeTable();
    if (table) table->setIsBcjbing(false);
    // Worked out before anything closes, because the init of a new panel clears the success flag.
    // Closing the free form never leads to another, since form_ is then 1.
    const bool offerRelief = form_ == 0 && !Player::currentPlayer()->getIsSuccessInRechargePanel() && table &&
                             table->currentRoomBelongToRoomType() == 1;
    // Has to come before openPanel, which uses the same layer key that deactivate clears.
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    if (offerRelief) {
        ctr->openPanel<RechargeOfferScreen>(UILK_RechargeTipPanel,
                                            [](RechargeOfferScreen* p) { p->setRechargeType(1); });
    }
    if (table) table->resumeLeaveChecks();
}
