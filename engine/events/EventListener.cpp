/*
 * Creates the listener kinds and keeps the one-by-one listener's list of claimed touches. Each
 * claim holds one retain, taken when the dispatcher records it and given back when the touch
 * finishes, the listener is unregistered or it is destroyed.
 */
#include "engine/events/EventListener.h"

#include <algorithm>

#include "engine/events/Touch.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() { releaseAllClaims(); }

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A second claim would add a retain that releaseClaim, which removes a single entry, would not
    // give back.
    if (hasClaimed(touch)) return;
    touch->retain();
    claimed_.push_back(touch);
}

void EventListenerTouchOneByOne::releaseClaim(const Touch* touch) {
    auto it = std::find(claimed_.begin(), claimed_.end(), touch);
    if (it == claimed_.end()) return;
    Touch* t = *it;
    // Removed before the release, which may destroy the touch.
    claimed_.erase(it);
    t->release();
}

void EventListenerTouchOneByOne::releaseAllClaims() {
    // Emptied first, so the list never holds a released pointer.
    std::vector<Touch*> old;
    old.swap(claimed_);
    for (Touch* t : old) t->release();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom(eventName);
    listener->onEvent = std::move(callback);
    return autoreleased(listener);
}

} // namespace eng
