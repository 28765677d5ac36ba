#include "shell/TouchLayer.h"

#include "engine/events/EventDispatcher.h"

TouchLayer::~TouchLayer() { stopTouches(); }

bool TouchLayer::onTouchBegan(eng::Touch*, eng::Event*) { return false; }
void TouchLayer::onTouchMoved(eng::Touch*, eng::Event*) {}
void TouchLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
void TouchLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void TouchLayer::onExit() {
    stopTouches();
    eng::Layer::onExit();
}

void TouchLayer::listenTouches() {
    if (touchListener_ && touchListener_->isRegistered()) return;
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
}

void TouchLayer::stopTouches() {
    if (!touchListener_) return;
    getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_.reset();
}
