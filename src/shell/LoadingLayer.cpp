/*
 * Blocks touches by switching the swallow flag of one full-screen listener instead of adding and
 * removing it. activate() turns the flag on and starts a one-shot timer, deactivate() turns it off
 * and stops the timer, and a timer that runs out reports a network error to UICtr.
 */
#include "shell/LoadingLayer.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

LoadingLayer* LoadingLayer::create() { return eng::createNode<LoadingLayer>(); }

LoadingLayer* LoadingLayer::shareLoadingLayer() {
    return UICtr::shareUICtr()->panelAt<LoadingLayer>(UILK_LoadingLayer);
}

LoadingLayer::~LoadingLayer() {
    // The callback captured a bare `this`, so the listener has to go with the layer.
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool LoadingLayer::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 0), win.width, win.height)) return false;
    attachListener();
    return true;
}

void LoadingLayer::attachListener() {
    // Attached for the layer's whole life; activate and deactivate switch its swallowing.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

void LoadingLayer::activate() {
    // A cleanup of the layer (a removal from the scene) drops its listener: make it anew.
    if (!listener_->isRegistered()) attachListener();
    listener_->setSwallowTouches(true);
    active_ = true;
    setVisible(true);
    // Drops a running timer, so a second activate() starts the full wait again.
    unschedule(&LoadingLayer::overTime);
    scheduleOnce(&LoadingLayer::overTime, kTimeOut);
}

void LoadingLayer::deactivate() {
    unschedule(&LoadingLayer::overTime);
    listener_->setSwallowTouches(false);
    active_ = false;
    setVisible(false);
}

// Claims the touch in both states; the swallow flag alone decides whether listeners below still
// get it.
bool LoadingLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void LoadingLayer::overTime(float) { UICtr::shareUICtr()->getNetErr(); }
