/*
 * Runs a modal panel from its opening animation to its removal. activate() shows the panel, pops
 * the content node up and starts listening for touches; the close button or a release outside the
 * content node leads to deactivate(), whose shrinking animation calls afterScale() at its end to
 * undo all that. active_ therefore stays true while the panel shrinks, and touches are still
 * claimed until it is gone.
 */
#include "shell/BaseTouchPanel.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/TouchLayer.h"
#include "shell/UICtr.h"

BaseTouchPanel::~BaseTouchPanel() {
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool BaseTouchPanel::init() {
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), screen.width, screen.height)) return false;
    // Positioning by the anchor point has to be on for the position below to mean the panel's
    // centre.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(screen);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    openActionType_ = 0;
    moved_ = false;

    contentNode_ = eng::Node::create();
    contentNode_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(contentNode_);
    // Until the subclass sets its window size the content box is empty, so nearly every release
    // would count as outside.
    setShowSize(eng::Size::ZERO);

    setVisible(false);
    closeOnOutsideTouch_ = true;
    touchListener_.reset();
    return true;
}

void BaseTouchPanel::setShowSize(const eng::Size& size) {
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    contentNode_->setContentSize(size);
    contentNode_->setPosition(screen.width / 2, screen.height / 2);
}

void BaseTouchPanel::activate() {
    active_ = true;
    setVisible(true);
    // Both openings grow from here to scale 1: type 1 bounces for about 0.67 s, the short pop
    // takes 0.12 s.
    contentNode_->setScale(0.01f);
    if (openActionType_ == 1) {
        contentNode_->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.2f, 1.36f), eng::ScaleTo::create(0.1f, 0.96f), eng::ScaleTo::create(0.1f, 1.05f),
            eng::ScaleTo::create(0.1f, 0.98f), eng::ScaleTo::create(1.0f / 6.0f, 1.0f), nullptr));
    } else {
        contentNode_->runAction(eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.02f, 1.0f), nullptr), 1.0f));
    }
    // A listener that a cleanup of the panel dropped is made anew.
    if (!touchListener_ || !touchListener_->isRegistered()) {
        touchListener_ = listenSwallowingTouches(this);
    }
}

void BaseTouchPanel::deactivate() {
    contentNode_->runAction(eng::Sequence::create(
        eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.02f, 1.1f), eng::ScaleTo::create(0.1f, 0.01f), nullptr), 1.0f),
        eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void BaseTouchPanel::afterScale() {
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    // Only a panel that is also a hall session delegate is signed off; for any other class the
    // cast gives null.
    if (auto* delegate = dynamic_cast<CDrenakServerDelg*>(this)) {
        COnlineServer::sharedOnlineServer()->removeMessageDelegate(delegate);
    }
    // Last: the panel may be freed here when nothing else holds it.
    if (getParent()) removeFromParent();
}

bool BaseTouchPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    moved_ = false;
    touchStart_ = contentNode_->convertTouchToNodeSpace(touch);
    return true;
}

void BaseTouchPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible()) return;
    const eng::Vec2 now = contentNode_->convertTouchToNodeSpace(touch);
    // Judged anew on each move, so a finger that comes back within 15 units is no longer a drag.
    moved_ = now.distance(touchStart_) > kDragDistance;
}

bool BaseTouchPanel::isOutsideContent(eng::Touch* touch) const {
    // The bounding box is in the parent's space, which is the panel's, so the touch is converted
    // with the panel and not with the content node.
    const eng::Rect box = contentNode_->getBoundingBox();
    return !box.containsPoint(convertTouchToNodeSpace(touch));
}

void BaseTouchPanel::closeByOutsideTouch() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void BaseTouchPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (isOutsideContent(touch) && closeOnOutsideTouch_) closeByOutsideTouch();
    // Cleared last: an override that needs to tell a tap from a drag must read moved_ before
    // calling this.
    moved_ = false;
}

void BaseTouchPanel::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

eng::Menu* BaseTouchPanel::addMenuWithCloseButton(const eng::Vec2& at) {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    contentNode_->addChild(menu, 2);
    // When the button cannot be built the menu is still returned, without it.
    if (MyMenuItemSprite* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("CloseBtn");
        close->setPosition(at);
        menu->addChild(close);
    }
    return menu;
}
