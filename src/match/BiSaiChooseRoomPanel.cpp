/*
 * Builds the choice between ranked and versus play and runs its entrance. init lays out the bar,
 * picture, hidden water, animation, title and buttons once; activate then refreshes the bar,
 * restarts the pop-ins and plays the appearing animation, whose end reaches appeared through a
 * listener and starts the loops. The two buttons and the picture's two regions all lead to
 * openHall, which opens the match hall and then deactivates this panel. tapsEnabled_ gates the
 * picture's regions only, and appearListener_ is -1 while no listener is registered.
 */
#include "match/BiSaiChooseRoomPanel.h"

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "match/BiSaiInfoBar.h"
#include "match/MatchJoin.h"
#include "platform/PlatformAPI.h"
#include "shell/MatchHallScreen.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <string>

namespace {

// The panel's show size.
constexpr float kW = 1080;
constexpr float kH = 720;

// The five water sprites: place (fractions of the content), scale and additive blending.
struct Water {
    float x, y, scale;
    bool additive;
};
// The places scale with the content: on 1080 by 720 the first sprite sits at (550.8, 295.2).
constexpr Water kWaters[] = {
    {0.51f, 0.41f, 0.8f, true}, {0.35f, 0.31f, 1.5f, false},  {0.44f, 0.28f, 0.5f, false},
    {0.4f, 0.23f, 0.5f, false}, {0.63f, 0.23f, 1.93f, false},
};

// The entries' and the title's pop-in: their names, delays and whether the picture's taps open
// at their end.
struct PopIn {
    const char* name;
    float delay;
    bool enablesTaps;
};
constexpr PopIn kPopIns[] = {{"btn_match_versus", 0.12f, false},
                             {"btn_match_ranked", 0.32f, true},
                             {"title_text", 0.52f, true}};

void captionStyle(eng::Label* label, const eng::Color4B& outline, const eng::Color4B& shadow) {
    label->enableOutline(outline, 2);
    label->enableShadow(shadow);
}

} // namespace

BiSaiChooseRoomPanel* BiSaiChooseRoomPanel::create() { return eng::createNode<BiSaiChooseRoomPanel>(); }

BiSaiChooseRoomPanel::~BiSaiChooseRoomPanel() = default;

bool BiSaiChooseRoomPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    tapsEnabled_ = false;
    setShowSize(eng::Size(kW, kH));
    eng::Node* c = getContentNode();
    const eng::Size size = c->getContentSize();
    const float W = size.width;
    const float H = size.height;
    // Null when the bar's own init fails; the panel then works without it, so later uses of bar_
    // must keep their check.
    bar_ = BiSaiInfoBar::createWithInfo();
    if (bar_) {
        bar_->setPosition(W / 2, H - bar_->getContentSize().height / 2);
        c->addChild(bar_, 3);
    }

    // The frame around the middle.
    eng::Sprite* down = match::addMiddleFrame(c, W, -2);

    // The picture of the two entries, its water and its animation.
    eng::Sprite* picture = ScreenArt::sprite("bisai_xzjm_bg.png");
    picture->setName("choose_picture");
    const eng::Size own = picture->getContentSize();
    // Stretches the picture to 1060 by 600 whatever its own proportions; the check avoids dividing
    // by zero when it has no size.
    if (own.width > 0 && own.height > 0) picture->setScale(1060 / own.width, 600 / own.height);
    // 300 is half the stretched height, so the picture's lower edge rests 3 points above half the
    // height of the frame part.
    picture->setPosition(W / 2, 300 + down->getContentSize().height / 2 + 3);
    c->addChild(picture, 0);
    for (const Water& w : kWaters) {
        eng::Sprite* water = ScreenArt::sprite("bisai_roomWater_0.png");
        water->setPosition(W * w.x, H * w.y);
        water->setScale(w.scale);
        if (w.additive) water->setBlendFunc(eng::BlendFunc::ADDITIVE);
        // Hidden until appeared shows it; if the skeleton could not be made, the water stays
        // hidden.
        water->setVisible(false);
        c->addChild(water, 1);
        waters_.push_back(water);
    }
    if ((skeleton_ = match::skeleton("db_dksfq", 1))) {
        skeleton_->setName("choose_animation");
        skeleton_->gotoAndStopByTime("db_dksfq", 0);
        skeleton_->setVisible(false);
        const eng::Node* left = c->getChildByName("frame_left");
        // Without a part named "frame_left" the animation is placed at height 0.
        skeleton_->setPosition(W * 0.51f, 0.33f * (left ? left->getContentSize().height : 0));
        c->addChild(skeleton_, 1);
    }

    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(11011), 40);
    title->setName("title_text");
    captionStyle(title, eng::Color4B(0, 64, 137, 255), eng::Color4B(48, 234, 255, 255));
    title->setPosition(W * 0.83f, H * 0.3f);
    c->addChild(title, 2);

    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setName("choose_menu");
    c->addChild(menu, 2);
    match::addButton(menu, "byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "", "btn_close",
                     eng::Vec2(W * 0.95f, H * 0.8f), [this] { deactivate(); });
    // The view mode and list id pairs must stay equal to those in onTouchEnded, which opens the
    // same two lists from the picture.
    const struct {
        const char* name;
        eng::Vec2 at;
        int viewMode;
        int listId;
    } entries[] = {{"btn_match_ranked", {W * 0.5f, H * 0.15f}, 1, 21},
                   {"btn_match_versus", {W * 0.2f, H * 0.2f}, 2, 61}};
    for (const auto& e : entries) {
        // The lambda outlives the local entries array, so it captures copies of the two numbers.
        const int view = e.viewMode;
        const int list = e.listId;
        eng::MenuItemSprite* button = match::addButton(menu, "bisai_chooseRoomBtn_1.png", "bisai_chooseRoomBtn_2.png",
                                                       "", e.name, e.at, [this, view, list] { openHall(view, list); });
        eng::Label* caption = ScreenArt::ttf(UICtr::getMLWById(11001), 35);
        caption->setName(std::string(e.name) + "_caption");
        captionStyle(caption, eng::Color4B(151, 30, 0, 255), eng::Color4B(255, 244, 0, 255));
        caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2 + 5);
        button->addChild(caption, 2);
    }
    return true;
}

void BiSaiChooseRoomPanel::activate() {
    tapsEnabled_ = false;
    BaseTouchPanel::activate();
    updateBarView();
    // The entries and the title pop in one after another; the picture takes taps once the ranked
    // entry has popped in.
    for (const PopIn& pop : kPopIns) {
        eng::Node* node = findPart(pop.name);
        if (!node) continue;
        // Drops a pop-in left from an earlier activation, whose closing callback could otherwise
        // open the taps too early.
        node->stopAllActions();
        node->setScale(0.01f);
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(eng::DelayTime::create(pop.delay));
        for (float scale : {1.2f, 0.9f, 1.1f, 0.96f, 1.02f, 0.99f, 1.0f})
            steps.pushBack(eng::ScaleTo::create(0.167f, scale));
        if (pop.enablesTaps) steps.pushBack(eng::CallFunc::create([this] { tapsEnabled_ = true; }));
        node->runAction(eng::Sequence::create(steps));
    }
    // The picture appears, then loops with its water.
    if (skeleton_) {
        skeleton_->setVisible(true);
        skeleton_->play("db_appear", 1);
        // Registers once: a second activation before the appearing has ended reuses the listener
        // instead of adding another, which would run appeared twice.
        if (appearListener_ < 0) {
            appearListener_ = skeleton_->addEventListener(
                eng::ArmatureEventType::COMPLETE, [this](const eng::ArmatureEvent& e) { appeared(e.animationName); });
        }
    }
}

// Other animations' completions are ignored. The listener removes itself here, since the following
// loop needs no callback, and the next activate registers a new one.
void BiSaiChooseRoomPanel::appeared(const std::string& animation) {
    if (animation != "db_appear" || !skeleton_) return;
    skeleton_->gotoAndPlayByTime("db_dksfq", 0, 0);
    if (appearListener_ >= 0) skeleton_->removeEventListener(appearListener_);
    appearListener_ = -1;
    eng::Animation* flow = ScreenArt::frames("bisai_roomWater_%d.png", 0, 11, 0.04f);
    for (eng::Sprite* water : waters_) {
        water->setVisible(true);
        // The sprites share one Animation, but each is given its own repeating action, as a
        // running action drives a single target.
        ScreenArt::runIf(water, ScreenArt::forever(flow));
    }
}

// Taking the listener off first keeps an interrupted appearing from showing the water on a closed
// panel. Stopping the water's actions lets the next appearing start with just one loop on each
// sprite.
void BiSaiChooseRoomPanel::deactivate() {
    if (skeleton_) {
        if (appearListener_ >= 0) skeleton_->removeEventListener(appearListener_);
        appearListener_ = -1;
        skeleton_->stop();
        skeleton_->setVisible(false);
    }
    for (eng::Sprite* water : waters_) {
        water->stopAllActions();
        water->setVisible(false);
    }
    BaseTouchPanel::deactivate();
}

// Looks two levels deep and no further: the title is a direct child of the content, while the
// entry buttons sit inside the menu. Returns null when neither level has the name.
eng::Node* BiSaiChooseRoomPanel::findPart(const std::string& name) const {
    eng::Node* content = getContentNode();
    if (eng::Node* node = content->getChildByName(name)) return node;
    for (eng::Node* child : content->getChildren()) {
        if (eng::Node* node = child->getChildByName(name)) return node;
    }
    return nullptr;
}

void BiSaiChooseRoomPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (getIsMoved() || !tapsEnabled_) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Size size = getContentNode()->getContentSize();
    // On a 1080 by 720 content versus covers x 162 to 472 and ranked x 486 to 796, both from y 216
    // to 556. On a content narrower than about 1033 the regions would overlap, and versus, tested
    // first, would win.
    const eng::Rect versus(size.width * 0.15f, size.height * 0.3f, 310, 340);
    const eng::Rect ranked(size.width * 0.45f, size.height * 0.3f, 310, 340);
    if (versus.containsPoint(p)) {
        openHall(2, 61);
    } else if (ranked.containsPoint(p)) {
        openHall(1, 21);
    }
}

void BiSaiChooseRoomPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    // removeFromParent may drop the last reference, so this retain keeps the panel alive for the
    // rest of the method; the autorelease at the end balances it.
    retain();
    removeFromParent();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is cleared only while it still maps to this panel, so a newer panel registered under
    // it is kept.
    if (ctr->getLayerByKey(UILK_BiSaiChooseRoomPanel) == this) ctr->deleteLayerFromMapByKey(UILK_BiSaiChooseRoomPanel);
    autorelease();
}

void BiSaiChooseRoomPanel::updateBarView() {
    if (bar_) bar_->updateView();
}

void BiSaiChooseRoomPanel::updateNewMsgNum() {
    if (bar_) bar_->updateNewMsgNum();
}

void BiSaiChooseRoomPanel::openHall(int viewMode, int listId) {
    UICtr::shareUICtr()->openPanel<MatchHallScreen>(UILK_NBisaiPanel, [viewMode, listId](MatchHallScreen* hall) {
        hall->showCurrentNode(viewMode, listId);
    });
    deactivate();
    // Reads the parameter alone and no member, because the panel has already been told to close.
    PlatformAPI::TDSDEvent(viewMode == 1 ? "(排位赛)进入" : "(对抗赛)进入");
}
