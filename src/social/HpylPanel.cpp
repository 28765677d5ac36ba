/*
 * Builds both views of the review panel at once and shows one of them by the flag rated_. init()
 * creates the nodes, showView() sets which can be seen and tapped, and activate() calls it before
 * the base class opens the panel. rateTouched() raises the flag without redrawing, so the claim
 * view appears at the next activate(). After that, the claim and close buttons both go through
 * sendClaim(), which uses the session of the current game.
 */
#include "social/HpylPanel.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/OnlineSession.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/GameRows.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/SupportLinks.h"

namespace {

const eng::Size kShow(1080, 720);
const char* const kDefaultStore = "http://127.0.0.1:8090/store/";

eng::Label* outlined(const std::string& text, float size) {
    eng::Label* l = ScreenArt::ttf(text, size);
    l->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
    return l;
}

// A button of three pictures ("<stem>_n/_s/_d.png") with its language text.
eng::MenuItem* button(const char* stem, int text, float x, float y, const eng::MenuItem::Callback& callback) {
    const std::string s(stem);
    eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite((s + "_n.png").c_str()),
                                                         ScreenArt::sprite((s + "_s.png").c_str()),
                                                         ScreenArt::sprite((s + "_d.png").c_str()), callback);
    // An id of 0 means no text: the close button passes 0 and shows its pictures alone.
    if (text > 0) {
        const eng::Size bs = b->getContentSize();
        eng::Label* l = outlined(UICtr::getMLWById(text), 33);
        l->setPosition(bs.width / 2, bs.height / 2 + 5);
        b->addChild(l);
    }
    b->setPosition(x, y);
    return b;
}

void place(eng::Node* parent, const char* picture, float x, float y, float sx = 1, float sy = 1, float turn = 0) {
    eng::Sprite* s = ScreenArt::sprite(picture);
    s->setPosition(x, y);
    s->setScaleX(sx);
    s->setScaleY(sy);
    s->setRotation(turn);
    parent->addChild(s);
}

} // namespace

HpylPanel* HpylPanel::create() { return eng::createNode<HpylPanel>(); }

std::string HpylPanel::storeAddress() {
    // substr() leaves a shorter address whole; one of 250 bytes keeps its first 199.
    return social::switchOrSetting("HPYLLink", kStoreSetting, kDefaultStore).substr(0, kAddressLimit);
}

OnlineSession* HpylPanel::claimSession() { return games::sessionOfCurrentGame(); }

bool HpylPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    eng::Sprite* bg = ScreenArt::sprite("hpyl_bg.png");
    bg->setScale(2);
    bg->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg);
    // The outer pictures mirror each other about the middle of the 1080 wide panel, x 540: 200 and
    // 880 lie 340 from it, and 342 and 738 lie 198 from it with opposite turns.
    place(content, "hpyl_5jiaoxing_0.png", 200, 380, 0.53f, 0.57f);
    place(content, "hpyl_5jiaoxing_0.png", 880, 380, 0.53f, 0.57f);
    place(content, "hpyl_5jiaoxing_0.png", 342, 395, 0.73f, 0.79f, -10);
    place(content, "hpyl_5jiaoxing_0.png", 738, 395, 0.73f, 0.79f, 10);
    place(content, "hpyl_5jiaoxing_0.png", 540, 415);
    title_ = ScreenArt::sprite("hpyl_title.png");
    title_->setPosition(540, 550);
    content->addChild(title_);
    // One parent for the amount and the gold picture, so that showView() hides or shows both with
    // a single call.
    reward_ = eng::Node::create();
    reward_->setName("reward");
    content->addChild(reward_);
    eng::Label* amount = ScreenArt::digits("hpyl_num.png", 85, 120, "8000");
    amount->setAnchorPoint(eng::Vec2(0, 0.5f));
    amount->setPosition(310, 500);
    reward_->addChild(amount);
    // Placed from the measured width of the digits, so it follows the amount if that changes: a
    // width of 340 gives x 310 + 340 + 70 = 720.
    place(reward_, "hpyl_gold.png", 310 + amount->getContentSize().width + 70, 500);
    eng::Sprite* mirrored = ScreenArt::sprite("hpyl_coin.png");
    mirrored->setFlippedX(true);
    mirrored->setPosition(140, 160);
    content->addChild(mirrored);
    place(content, "hpyl_coin.png", 940, 160);
    place(content, "hpyl_coin_1.png", 870, 530);
    place(content, "hpyl_coin_2.png", 210, 530);
    place(content, "hpyl_coin_3.png", 346, 222);
    place(content, "hpyl_coin_4.png", 539, 176);
    // The background is one picture used twice. The left half has its right edge at 539, the right
    // half has its left edge at 541 and is flipped, so they meet around the middle at 540.
    for (int side : {-1, 1}) {
        eng::Sprite* half = ScreenArt::sprite("hpyl_content_bg.png");
        half->setAnchorPoint(eng::Vec2(side < 0 ? 1.0f : 0.0f, 0.5f));
        half->setPosition(kShow.width / 2 + side, 260);
        if (side > 0) half->setFlippedX(true);
        content->addChild(half);
    }
    beforeL_ = outlined(UICtr::getMLWById(6003), 42);
    afterL_ = outlined(UICtr::getMLWById(6004), 42);
    // Both texts take the same place, which works because showView() leaves just one of them
    // visible.
    for (eng::Label* l : {beforeL_, afterL_}) {
        l->setPosition(540, 295);
        content->addChild(l);
    }
    beforeL_->setName("beforeText");
    afterL_->setName("afterText");

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    // The button callbacks hold a plain pointer to the panel. The buttons hang in the panel's own
    // content, so they must not be kept in use after the panel is gone.
    eng::MenuItem* close = button("wy_clostBtn", 0, 1020, 640, [this](eng::Ref*) { closeTouched(); });
    close->setName("CloseBtn");
    rateBtn_ = button("wy_blueBtn", 6001, 400, 145, [this](eng::Ref*) { rateTouched(); });
    complainBtn_ = button("wy_redBtn", 6002, 685, 145, [this](eng::Ref*) { complainTouched(); });
    // Stands between the places of the rate and complain buttons, which are hidden whenever this
    // one is shown.
    claimBtn_ = button("wy_redBtn", 6005, 545, 145, [this](eng::Ref*) { claimTouched(); });
    rateBtn_->setName("rateBtn");
    complainBtn_->setName("complainBtn");
    claimBtn_->setName("claimBtn");
    for (eng::MenuItem* b : {close, rateBtn_, complainBtn_, claimBtn_}) menu->addChild(b);
    return true;
}

// Each button is enabled exactly when it is visible, so change both settings together. Every node
// that differs between the views must be set here in both directions, because the same panel can
// be activated again after rated_ changes.
void HpylPanel::showView() {
    title_->setVisible(!rated_);
    beforeL_->setVisible(!rated_);
    rateBtn_->setVisible(!rated_);
    rateBtn_->setEnabled(!rated_);
    complainBtn_->setVisible(!rated_);
    complainBtn_->setEnabled(!rated_);
    claimBtn_->setVisible(rated_);
    claimBtn_->setEnabled(rated_);
    afterL_->setVisible(rated_);
    reward_->setVisible(rated_);
}

void HpylPanel::activate() {
    showView();
    BaseTouchPanel::activate();
    UICtr::shareUICtr()->setIsGetHpylAppear(true);
}

void HpylPanel::afterScale() {
    UICtr* ctr = UICtr::shareUICtr();
    // Clears the layer key only while it still points to this panel, so another panel registered
    // under the key meanwhile keeps its entry.
    if (ctr->getLayerByKey(UILK_HpylPanel) == this) ctr->deleteLayerFromMapByKey(UILK_HpylPanel);
    BaseTouchPanel::afterScale();
}

// Does not call the base handler; it only clears the drag flag, so that the next touch starts
// without it.
void HpylPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// Without a session nothing is sent, and both callers still close the panel.
void HpylPanel::sendClaim() {
    if (OnlineSession* session = claimSession()) session->sendOnlineRecord(NetCmd_ReviewReward());
}

// The panel is not closed here. rated_ stays true for the life of this object, since nothing in
// the class sets it back.
void HpylPanel::rateTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    Player::currentPlayer()->setIsHaoPing(1);
    rated_ = true;
    social::openWebAddress(storeAddress());
}

// Leaves rated_ false, so no claim is sent on this way out.
void HpylPanel::complainTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    Player::currentPlayer()->setIsHaoPing(1);
    PlatformAPI::showUMFeedback(social::feedbackContext());
    deactivate();
}

void HpylPanel::claimTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    sendClaim();
    deactivate();
}

// Before rating, closing marks the player's review as dealt with. After rating, rateTouched() has
// already set that mark, so the claim is sent instead.
void HpylPanel::closeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (rated_) {
        UICtr::playEffect("close_wnd.mp3", false, false);
        sendClaim();
    } else {
        Player::currentPlayer()->setIsHaoPing(1);
    }
    deactivate();
}
