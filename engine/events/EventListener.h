#pragma once
// Listeners: a set of callbacks that the EventDispatcher calls for one kind of event. Set the
// public callbacks, then register the listener with the dispatcher, either bound to a node
// (scene-graph priority: it fires while the node is running, topmost node first) or with a fixed
// priority. The dispatcher retains registered listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

namespace eng {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    // For custom listeners: the event name they listen to.
    const std::string& getListenerID() const { return listenerId_; }

    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener (null for fixed-priority ones and once removed).
    Node* getAssociatedNode() const { return node_; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return fixedPriority_; }
    // Paused with its node (EventDispatcher::pauseEventListenersForTarget).
    bool isPaused() const { return paused_; }

protected:
    EventListener(Type type, std::string listenerId) : type_(type), listenerId_(std::move(listenerId)) {}

private:
    friend class EventDispatcher;
    Type type_;
    std::string listenerId_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    // Registration order; also tells a live registration from a stale one.
    uint64_t serial_ = 0;
};

// One touch at a time. onTouchBegan returning true claims the touch: only the claiming listener
// gets its moves, end or cancel. A swallowing listener keeps a touch it claimed from every listener
// below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // May be switched at any time; it counts from the next touch phase on.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // The touches this listener claimed and that have not ended yet.
    const std::vector<Touch*>& getClaimedTouches() const { return claimed_; }
    bool hasClaimed(const Touch* touch) const;

    ~EventListenerTouchOneByOne() override;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "__touch_one_by_one") {}
    void claim(Touch* touch);
    void releaseClaim(const Touch* touch);
    void releaseAllClaims();

    bool swallow_ = false;
    std::vector<Touch*> claimed_; // retained
};

// All touches of a phase at once (those that no one-by-one listener swallowed).
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, "__touch_all_at_once") {}
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, "__keyboard") {}
};

// Listens to the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return getListenerID(); }
    std::function<void(EventCustom*)> onEvent;

private:
    explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}
};

} // namespace eng
