/*
 * Ties a coloured layer with a turning picture and a label to a touch listener and a one-shot
 * timer. activate() attaches the listener if needed and restarts the timer; deactivate() undoes
 * both, unless the reconnect text earns the spinner a short delay. When the timer fires,
 * overTime() closes the layer before it tells the delegate or shows a tip.
 */
#include "shell/LoadingCircleLayer.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

LoadingCircleLayer* LoadingCircleLayer::createWithSize(const eng::Size& size, const eng::Color4B& color) {
    return eng::initNode(new LoadingCircleLayer(),
                         [&](LoadingCircleLayer* layer) { return layer->initWithSize(size, color); });
}

LoadingCircleLayer::~LoadingCircleLayer() {
    // The listener's callback holds a bare `this`, so it must not outlive the layer.
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool LoadingCircleLayer::initWithSize(const eng::Size& size, const eng::Color4B& color) {
    if (!initWithColor(color, size.width, size.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(size);
    setPosition(size.width / 2, size.height / 2);
    msgTimeOut_ = kDefaultTimeOut;
    delegate_ = nullptr;

    circle_ = UICtr::shareUICtr()->createSpriteByName("loadingCircle.png");
    if (circle_) {
        circle_->setPosition(size.width / 2, size.height / 2 + 30);
        circle_->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360.f)));
        addChild(circle_);
    }
    info_ = eng::Label::createWithSystemFont("", "Helvetica", 35);
    info_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    info_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2), 0);
    info_->setPosition(size.width / 2, size.height / 2 - 40);
    addChild(info_);
    return true;
}

void LoadingCircleLayer::activate() {
    // The pointer alone does not tell enough: the dispatcher may have dropped a listener that is
    // still referenced here.
    if (!listener_ || !listener_->isRegistered()) {
        eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        listener->setSwallowTouches(true);
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        listener_ = listener;
    }
    active_ = true;
    setVisible(true);
    unschedule(&LoadingCircleLayer::overTime);
    scheduleOnce(&LoadingCircleLayer::overTime, static_cast<float>(msgTimeOut_));
}

void LoadingCircleLayer::activateWithTip(const char* text) {
    // Null text shows as an empty line.
    info_->setString(text ? text : "");
    activate();
}

void LoadingCircleLayer::deactivate() {
    UICtr* ctr = UICtr::shareUICtr();
    // Example: with the wait stamped at 10000 ms and this call at 12000 ms, 2000 is below 3000, so
    // the spinner stays. The stamp becomes -1, which makes the call one second later skip this
    // branch and really close.
    if (info_->getString() == kReconnectText) {
        auto* table = ctr->find<TableScreen>(UILK_GameFishingLayer);
        if (table && table->getWaitSitDownTime() != -1 &&
            eng::Clock::nowMillis() - table->getWaitSitDownTime() < 3000) {
            table->setWaitSitDownTime(-1);
            scheduleOnce(&LoadingCircleLayer::overTimeWithoutTip, 1.0f);
            return;
        }
    }
    unschedule(&LoadingCircleLayer::overTime);
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    active_ = false;
    setVisible(false);
}

bool LoadingCircleLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // The touch is compared in the layer's own coordinates; one outside its rectangle is not
    // claimed and goes on to other listeners.
    const eng::Vec2 p = convertTouchToNodeSpace(touch);
    return eng::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p);
}

void LoadingCircleLayer::overTime(float) {
    // Closing comes first, so a delegate that activates the spinner again is not undone
    // afterwards.
    deactivate();
    if (delegate_) {
        delegate_->overTime();
        return;
    }
    UICtr* ctr = UICtr::shareUICtr();
    TipPanel::showTipPanel(kSpinnerTimeOutText, ctr, callfuncO_selector(&UICtr::justShowTitleLayer), TipPanelType_OK);
}

void LoadingCircleLayer::overTimeWithoutTip(float) { deactivate(); }
