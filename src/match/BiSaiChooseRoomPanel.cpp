#include "match/BiSaiChooseRoomPanel.h"

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "match/BiSaiInfoBar.h"
#include "match/MatchJoin.h"
#include "platform/PlatformAPI.h"
#include "shell/MatchHallScreen.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <string>

namespace {

constexpr float kW = 1280;
constexpr float kH = 720;

} // namespace

BiSaiChooseRoomPanel* BiSaiChooseRoomPanel::create() { return eng::createNode<BiSaiChooseRoomPanel>(); }

bool BiSaiChooseRoomPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    eng::Node* c = getContentNode();
    eng::Sprite* back = ScreenArt::sprite("byfish_bisai_choosebg.png");
    back->setPosition(kW / 2, kH / 2);
    c->addChild(back, -1);
    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(11001), 62);
    title->setName("title_text");
    title->setPosition(kW / 2, kH * 0.82f);
    c->addChild(title, 1);
    bar_ = BiSaiInfoBar::createWithInfo();
    if (bar_) {
        bar_->setPosition(kW / 2, kH - bar_->getContentSize().height / 2);
        c->addChild(bar_, 3);
    }
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    c->addChild(menu, 2);
    match::addButton(menu, "byfish_bisai_pwbtn1.png", "byfish_bisai_pwbtn2.png", UICtr::getMLWById(11002),
                     "btn_match_ranked", eng::Vec2(kW * 0.5f, kH * 0.5f), [this] { openHall(1, 21); });
    match::addButton(menu, "byfish_bisai_dkbtn1.png", "byfish_bisai_dkbtn2.png", UICtr::getMLWById(11011),
                     "btn_match_versus", eng::Vec2(kW * 0.16f, kH * 0.31f), [this] { openHall(2, 61); });
    match::addButton(menu, "byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "", "btn_close",
                     eng::Vec2(kW * 0.9f, kH * 0.85f), [this] { deactivate(); });
    return true;
}

void BiSaiChooseRoomPanel::activate() {
    tapsEnabled_ = false;
    BaseTouchPanel::activate();
    updateBarView();
    // The entries and the title pop in one after another; the picture takes taps once the ranked
    // entry has popped in.
    const struct {
        const char* name;
        float delay;
        bool enablesTaps;
    } pops[] = {{"btn_match_versus", 0.12f, false}, {"btn_match_ranked", 0.32f, true}, {"title_text", 0.52f, true}};
    for (const auto& pop : pops) {
        eng::Node* node = getContentNode()->getChildByName(pop.name);
        if (!node) {
            for (eng::Node* child : getContentNode()->getChildren()) {
                if (!node) node = child->getChildByName(pop.name);
            }
        }
        if (!node) continue;
        node->stopAllActions();
        node->setScale(0.01f);
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(eng::DelayTime::create(pop.delay));
        for (float scale : {1.2f, 0.9f, 1.1f, 0.96f, 1.02f, 0.99f, 1.0f})
            steps.pushBack(eng::ScaleTo::create(0.167f, scale));
        if (pop.enablesTaps) steps.pushBack(eng::CallFunc::create([this] { tapsEnabled_ = true; }));
        node->runAction(eng::Sequence::create(steps));
    }
}

void BiSaiChooseRoomPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (getIsMoved() || !tapsEnabled_) return;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Size size = getContentNode()->getContentSize();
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
    retain();
    removeFromParent();
    UICtr* ctr = UICtr::shareUICtr();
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
    PlatformAPI::TDSDEvent(viewMode == 1 ? "(排位赛)进入" : "(对抗赛)进入");
}
