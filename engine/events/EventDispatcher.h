#pragma once
// Dispatches touches, keys and custom events to listeners (see EventListener.h).
//
// Order: fixed priorities below 0 (ascending), then scene-graph listeners from the topmost node in
// draw order down (several listeners of one node in registration order), then fixed priorities
// above 0 (ascending; ties in registration order). Custom events go to the fixed-priority
// listeners of their name first, then to the scene-graph ones, each in registration order.
//
// Scene-graph listeners belong to a node: they fire only while the node is running in the running
// scene (visibility does not matter) and are removed when the node is cleaned up or destroyed.
//
// Listeners added while an event is being dispatched first receive the next event; a listener
// removed during a dispatch receives nothing more, not even the rest of the current event.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace eng {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // The listener fires while `node` is running, in the node's draw order. A listener can be
    // registered once; a second registration is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to scene-graph listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    // Removes every listener bound to `target` (and, when recursive, to its subtree).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // Paused listeners stay registered but receive nothing until resumed.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // --- input from the platform (and from tests) -------------------------------------------
    // Locations are GL coordinates. Touches are tracked by id from began to ended/cancelled; a
    // move or end of an id that is not down is ignored, and a began of an id that is already down
    // cancels the old touch first.
    struct TouchPoint {
        int id;
        Vec2 location;
    };
    void handleTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points);
    void injectTouchBegan(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::BEGAN, {{id, p}}); }
    void injectTouchMoved(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::MOVED, {{id, p}}); }
    void injectTouchEnded(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::ENDED, {{id, p}}); }
    void injectTouchCancelled(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::CANCELLED, {{id, p}}); }
    // A tap: began and ended at one point.
    void injectTap(int id, const Vec2& p) {
        injectTouchBegan(id, p);
        injectTouchEnded(id, p);
    }
    void injectKey(EventKeyboard::KeyCode code, bool pressed) {
        EventKeyboard event(code, pressed);
        dispatchEvent(&event);
    }
    // The touches that are down, by id.
    Touch* getActiveTouch(int id) const;
    size_t getActiveTouchCount() const { return activeTouches_.size(); }

    // Registered listeners (including those added during the current dispatch).
    size_t getListenerCount() const;
    bool hasEventListenersForTarget(const Node* target) const;

private:
    struct Entry {
        EventListener* listener; // retained by listeners_ / pending_
        uint64_t serial;
    };

    bool addListener(EventListener* listener);
    void unregister(EventListener* listener);
    bool isLive(const Entry& e) const;
    bool canFire(const Entry& e) const;
    // The live listeners of a type (and name, for custom events) in dispatch order, retained.
    std::vector<Entry> collect(EventListener::Type type, const std::string* name, bool drawOrder);
    void dispatchTouchEvent(EventTouch* event);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);
    void beginDispatch() { ++dispatchDepth_; }
    void endDispatch();
    void forEachInTree(Node* target, bool recursive, const std::function<void(EventListener*)>& fn);

    std::vector<Entry> listeners_;
    std::vector<Entry> pending_; // added during a dispatch
    // Each node's registered scene-graph listeners, in registration order: pausing, resuming or
    // removing a node's listeners touches only its own.
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    uint64_t nextSerial_ = 1;
    int dispatchDepth_ = 0;
    bool dirty_ = false;
    bool enabled_ = true;
    bool destroying_ = false;
};

} // namespace eng
