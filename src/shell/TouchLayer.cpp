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
    touchListener_ = listenSwallowingTouches(this);
}

void TouchLayer::stopTouches() {
    if (!touchListener_) return;
    getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_.reset();
}
