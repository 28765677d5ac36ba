#pragma once
// The base of a full-screen layer that takes the touches itself (the title screen, the blackjack
// table, the crab game): one single-touch listener bound to the layer's four touch handlers at its
// scene-graph priority. The listener swallows every touch its began handler claims, so nothing
// below the layer sees it; menus drawn above the layer still take their touches first.
//
// A layer calls listenTouches() when it opens and stopTouches() when it closes; the listener also
// goes when the layer leaves the scene or is freed, and a listener that a cleanup of the layer
// dropped is made anew by the next listenTouches().
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"

namespace eng {
class Event;
class Touch;
} // namespace eng

// A single-touch listener that swallows what `owner` claims, bound to its four touch handlers at
// its scene-graph priority: the listener of the full-screen layers and of the panel bases.
template <class Owner>
eng::EventListenerTouchOneByOne* listenSwallowingTouches(Owner* owner) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [owner](eng::Touch* t, eng::Event* e) { return owner->onTouchBegan(t, e); };
    listener->onTouchMoved = [owner](eng::Touch* t, eng::Event* e) { owner->onTouchMoved(t, e); };
    listener->onTouchEnded = [owner](eng::Touch* t, eng::Event* e) { owner->onTouchEnded(t, e); };
    listener->onTouchCancelled = [owner](eng::Touch* t, eng::Event* e) { owner->onTouchCancelled(t, e); };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

class TouchLayer : public eng::Layer {
public:
    // The handlers; by default a layer claims nothing and a cancelled touch does nothing.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    void onExit() override;

    // The listener while the layer listens, else null.
    eng::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

    const char* typeName() const override { return "TouchLayer"; }

protected:
    TouchLayer() = default;
    ~TouchLayer() override;

    // Adds the listener unless it is registered already: a layer opened again keeps its one listener.
    void listenTouches();
    // Removes the listener; nothing when there is none.
    void stopTouches();

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
};
