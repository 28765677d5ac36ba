/*
 * Registers listeners, works out who receives an event and in what order, and turns raw touch
 * points into tracked touches. Platform input enters through handleTouches, which ends in
 * dispatchEvent; that picks a routine by event type, which asks collect for a sorted snapshot and
 * calls the callbacks one by one. Removal during a dispatch only marks a registration dead, and
 * additions wait in pending_, so the lists keep their shape while loops walk them. The outermost
 * endDispatch merges and purges. Each entry in listeners_ or pending_ owns one retain, given back
 * only by that purge or by the destructor.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Numbers the nodes on `paths` in draw order (children with negative z before their parent, then
// the parent, then the rest); only the nodes already present in `order` get their number stored.
// A subtree off the paths holds no listener's node, so it is not walked: the numbers keep the
// draw order of the listeners' nodes, which is all they are for.
void numberInDrawOrder(Node* node, const std::unordered_set<const Node*>& paths,
                       std::unordered_map<const Node*, int>& order, int& counter) {
    // Sorting must come first: the loop below stops at the first child whose z is not negative, so
    // an unsorted list would misplace children.
    node->sortAllChildren();
    const auto& children = node->getChildren().raw();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        if (paths.count(children[i])) numberInDrawOrder(children[i], paths, order, counter);
    auto it = order.find(node);
    if (it != order.end()) it->second = counter;
    // Path nodes without a listener use up a number too; the gaps do no harm, as only the relative
    // order counts. With children at z -1 and z 1, the first gets 0, the parent 1 and the second
    // 2.
    ++counter;
    for (; i < children.size(); ++i)
        if (paths.count(children[i])) numberInDrawOrder(children[i], paths, order, counter);
}

// Keeps dispatch nesting balanced on every way out of a dispatch.
struct DispatchScope {
    explicit DispatchScope(std::function<void()> end) : end_(std::move(end)) {}
    ~DispatchScope() { end_(); }
    std::function<void()> end_;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Set before anything is released, so that callbacks set off by the teardown can neither add
    // listeners nor dispatch events.
    destroying_ = true;
    // Releasing a listener can destroy nodes that call back into the dispatcher; they find it empty.
    std::vector<Entry> doomed;
    doomed.swap(listeners_);
    doomed.insert(doomed.end(), pending_.begin(), pending_.end());
    pending_.clear();
    byNode_.clear();
    activeTouches_.clear();
    for (Entry& e : doomed) {
        // A listener removed and added again before a purge has two entries; only the one with the
        // current serial stands for its registration.
        if (e.listener->registered_ && e.listener->serial_ == e.serial) {
            e.listener->registered_ = false;
            e.listener->node_ = nullptr;
            if (e.listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
                static_cast<EventListenerTouchOneByOne*>(e.listener)->releaseAllClaims();
        }
    }
    // A separate loop, so that every listener is already detached when the first release runs
    // foreign destructors. Stale entries are released too, since each holds its own retain.
    for (Entry& e : doomed) e.listener->release();
}

// --- registration ----------------------------------------------------------------------------

bool EventDispatcher::addListener(EventListener* listener) {
    if (!listener || destroying_) return false;
    if (listener->registered_) {
        log("EventDispatcher: listener %p is already registered", static_cast<void*>(listener));
        return false;
    }
    listener->registered_ = true;
    // A fresh serial for each registration exposes old entries. If a listener is removed under
    // serial 5 and added again under 9 in one dispatch, registered_ is true again, but the entry
    // with 5 stays dead.
    listener->serial_ = nextSerial_++;
    listener->retain();
    Entry e{listener, listener->serial_};
    // Appending to listeners_ here could reallocate it under a running loop. Since collect reads
    // only listeners_, even an event dispatched from inside a callback does not reach the new
    // listener; it joins when the outermost dispatch ends.
    if (dispatchDepth_ > 0) {
        pending_.push_back(e);
    } else {
        listeners_.push_back(e);
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    // Checked before the fields below are written: changing node_ on a registered listener would
    // leave its byNode_ record under the old node, where unregister could not find it.
    if (!listener || listener->registered_) {
        addListener(listener); // logs the refusal
        return;
    }
    listener->node_ = node;
    // Priority 0 is what marks a scene-graph listener for canFire and collect.
    listener->fixedPriority_ = 0;
    listener->paused_ = false;
    // Recorded at once, even when the entry itself goes to pending_, so a node's listeners can be
    // paused or removed in the same dispatch that added them. These pointers are not retained; the
    // entry's retain covers them.
    if (addListener(listener)) byNode_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    // As for scene-graph listeners, a registered listener must be turned away before its priority
    // or node is overwritten.
    if (!listener || listener->registered_) {
        addListener(listener);
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Ends a registration without touching listeners_ or pending_ and without releasing the listener.
// Callers wrap it in beginDispatch and endDispatch, because it only sets dirty_ and the purge
// happens in endDispatch.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener->registered_) return;
    listener->registered_ = false;
    if (listener->node_) {
        auto it = byNode_.find(listener->node_);
        if (it != byNode_.end()) {
            std::vector<EventListener*>& own = it->second;
            own.erase(std::find(own.begin(), own.end(), listener));
            // Empty lists are dropped because hasEventListenersForTarget takes the mere presence
            // of the key as its answer.
            if (own.empty()) byNode_.erase(it);
        }
        listener->node_ = nullptr;
    }
    // A removed listener gets no end or cancel for its touches, so its claims are given up here.
    if (listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->releaseAllClaims();
    dirty_ = true;
}

void EventDispatcher::endDispatch() {
    // Only the outermost level may change listeners_; loops further up the stack may still be
    // walking it.
    if (--dispatchDepth_ > 0) return;
    // Merged before the purge, so that a listener both added and removed during the dispatch is
    // purged as well.
    if (!pending_.empty()) {
        listeners_.insert(listeners_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    if (!dirty_) return;
    dirty_ = false;
    std::vector<Entry> doomed;
    // A stable partition keeps the survivors in registration order and the dead entries intact
    // behind them; std::remove_if would leave unspecified values in the tail, which is still
    // needed for the releases.
    auto keep = std::stable_partition(listeners_.begin(), listeners_.end(),
                                      [this](const Entry& e) { return isLive(e); });
    doomed.assign(keep, listeners_.end());
    listeners_.erase(keep, listeners_.end());
    // Released last, from a local list: a release can destroy nodes that call back into the
    // dispatcher and start another purge, which then finds listeners_ consistent.
    for (Entry& e : doomed) e.listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    beginDispatch(); // defers the purge until the containers are consistent
    unregister(listener);
    endDispatch();
}

void EventDispatcher::forEachInTree(Node* target, bool recursive, const std::function<void(EventListener*)>& fn) {
    if (!target) return;
    auto it = byNode_.find(target);
    if (it != byNode_.end()) {
        // A copy: `fn` may unregister the listeners it is given.
        const std::vector<EventListener*> found = it->second;
        for (EventListener* l : found) fn(l);
    }
    if (recursive)
        for (Node* child : target->getChildren()) forEachInTree(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target || destroying_) return;
    if (!recursive && !byNode_.count(target)) return;
    // Holding the depth up puts off the releases until the tree walk is over, so no listener's
    // destruction can disturb the child lists being walked.
    beginDispatch();
    forEachInTree(target, recursive, [this](EventListener* l) { unregister(l); });
    endDispatch();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    beginDispatch();
    // Walking the lists directly is fine because unregister only marks entries. Pending listeners
    // are included, so one added earlier in the same dispatch goes too.
    for (const auto* list : {&listeners_, &pending_})
        for (const Entry& e : *list)
            if (isLive(e) && e.listener->type_ == EventListener::Type::CUSTOM && e.listener->listenerId_ == eventName)
                unregister(e.listener);
    endDispatch();
}

void EventDispatcher::removeAllEventListeners() {
    beginDispatch();
    for (const auto* list : {&listeners_, &pending_})
        for (const Entry& e : *list)
            if (isLive(e)) unregister(e.listener);
    endDispatch();
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    // The flag sits on the listeners bound at this moment. One added to the node later starts
    // unpaused, as registration resets the flag.
    forEachInTree(target, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forEachInTree(target, recursive, [](EventListener* l) { l->paused_ = false; });
}

size_t EventDispatcher::getListenerCount() const {
    size_t n = 0;
    for (const auto* list : {&listeners_, &pending_})
        for (const Entry& e : *list)
            if (isLive(e)) ++n;
    return n;
}

bool EventDispatcher::hasEventListenersForTarget(const Node* target) const { return byNode_.count(target) > 0; }

// --- dispatch ----------------------------------------------------------------------------------

bool EventDispatcher::isLive(const Entry& e) const {
    return e.listener->registered_ && e.listener->serial_ == e.serial;
}

// Asked when the snapshot is built and again right before each callback, because an earlier
// callback may have removed, disabled or paused the listener or stopped its node.
bool EventDispatcher::canFire(const Entry& e) const {
    const EventListener* l = e.listener;
    if (!isLive(e) || !l->enabled_ || l->paused_) return false;
    return l->fixedPriority_ != 0 || (l->node_ && l->node_->isRunning());
}

std::vector<EventDispatcher::Entry> EventDispatcher::collect(EventListener::Type type, const std::string* name,
                                                             bool drawOrder) {
    std::vector<Entry> out;
    bool anySceneGraph = false;
    for (const Entry& e : listeners_) {
        if (e.listener->type_ != type || !canFire(e)) continue;
        if (name && e.listener->listenerId_ != *name) continue;
        out.push_back(e);
        anySceneGraph = anySceneGraph || e.listener->fixedPriority_ == 0;
    }
    if (out.empty()) return out;

    std::unordered_map<const Node*, int> order;
    if (anySceneGraph && drawOrder) {
        // The listeners' nodes and every node above them.
        std::unordered_set<const Node*> paths;
        for (const Entry& e : out) {
            if (e.listener->fixedPriority_ != 0) continue;
            // -1 means not reached by the draw walk, and a node keeps it when it lies outside the
            // running scene.
            order.emplace(e.listener->node_, -1);
            // The climb stops at the first node already on the paths, since its ancestors were
            // added with it; shared ancestors are climbed once.
            const Node* n = e.listener->node_;
            while (n && paths.insert(n).second) n = n->getParent();
        }
        int counter = 0;
        Scene* scene = Director::getInstance()->getRunningScene();
        if (scene && paths.count(scene)) numberInDrawOrder(scene, paths, order, counter);
    }

    // Each listener's place is worked out once, then the places are sorted.
    struct Placed {
        int group, primary;
        Entry entry;
    };
    std::vector<Placed> placed;
    placed.reserve(out.size());
    for (const Entry& e : out) {
        const int fp = e.listener->fixedPriority_;
        if (!drawOrder) {
            // Without draw order, fixed priorities below and above 0 share group 0 and sort by
            // value, ahead of the scene-graph listeners. Priorities 1, -5 and 1 run as -5, then
            // the two 1s by serial, then the node-bound ones.
            placed.push_back({fp == 0 ? 1 : 0, fp, e});
        } else if (fp == 0) {
            const auto it = order.find(e.listener->node_);
            const int drawn = it == order.end() ? -1 : it->second;
            // A running node outside the running scene has no place in the order and does not fire.
            if (drawn < 0) continue;
            placed.push_back({1, -drawn, e}); // topmost (drawn last) first
        } else {
            placed.push_back({fp < 0 ? 0 : 2, fp, e});
        }
    }
    // Serials are unique, so the order is total and an unstable sort still gives the same result
    // each time.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.group, a.primary, a.entry.serial) < std::tie(b.group, b.primary, b.entry.serial);
    });
    out.clear();
    for (const Placed& p : placed) out.push_back(p.entry);
    return out;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_ || destroying_) return;
    beginDispatch();
    DispatchScope scope([this] { endDispatch(); });
    switch (event->getType()) {
    case Event::Type::TOUCH: dispatchTouchEvent(static_cast<EventTouch*>(event)); break;
    case Event::Type::KEYBOARD: dispatchKeyboardEvent(static_cast<EventKeyboard*>(event)); break;
    case Event::Type::CUSTOM: dispatchCustom(static_cast<EventCustom*>(event)); break;
    }
    // Cleared so that the event does not keep pointing at a node that may be gone after the
    // dispatch.
    event->currentTarget_ = nullptr;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // Both snapshots are taken before the first callback, so a callback that reorders nodes does
    // not change who comes next for this event.
    std::vector<Entry> single = collect(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr, true);
    std::vector<Entry> all = collect(EventListener::Type::TOUCH_ALL_AT_ONCE, nullptr, true);
    // The event's touches stay alive for the whole dispatch, whatever the callbacks do.
    std::vector<RefPtr<Touch>> keep(event->getTouches().begin(), event->getTouches().end());

    std::vector<Touch*> unswallowed;
    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (const Entry& e : single) {
            if (!canFire(e)) continue;
            auto* l = static_cast<EventListenerTouchOneByOne*>(e.listener);
            event->currentTarget_ = l->node_;
            bool claimed = false;
            if (code == Code::BEGAN) {
                auto began = l->onTouchBegan;
                if (began && began(touch, event)) {
                    claimed = true;
                    // The callback may have removed its own listener; a claim made now would come
                    // after unregister had already dropped the claims.
                    if (isLive(e)) l->claim(touch);
                }
            } else if (l->hasClaimed(touch)) {
                claimed = true;
                // A copy: the callback may replace itself.
                auto handler = code == Code::MOVED   ? l->onTouchMoved
                               : code == Code::ENDED ? l->onTouchEnded
                                                     : l->onTouchCancelled;
                if (handler) handler(touch, event);
            }
            // Tested after the claim is stored, so a listener that stops the event while claiming
            // still gets the later phases of that touch.
            if (event->isStopped()) break;
            // Applies to every phase, not just began. If a swallowing listener holds touch 1 and
            // touches 1 and 2 move together, listeners below it and the all-at-once ones see only
            // touch 2.
            if (claimed && isLive(e) && l->swallow_) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) unswallowed.push_back(touch);
        if (event->isStopped()) break;
    }

    if (!event->isStopped() && !unswallowed.empty()) {
        for (const Entry& e : all) {
            if (!canFire(e)) continue;
            auto* l = static_cast<EventListenerTouchAllAtOnce*>(e.listener);
            event->currentTarget_ = l->node_;
            auto handler = code == Code::BEGAN   ? l->onTouchesBegan
                           : code == Code::MOVED ? l->onTouchesMoved
                           : code == Code::ENDED ? l->onTouchesEnded
                                                 : l->onTouchesCancelled;
            if (handler) handler(unswallowed, event);
            if (event->isStopped()) break;
        }
    }

    // Runs even for a stopped event, and over the full lists instead of the snapshot, so that a
    // paused or disabled listener that was skipped also lets go of the touch.
    if (code == Code::ENDED || code == Code::CANCELLED) {
        // A finished touch belongs to no one any more, whoever claimed it.
        for (const auto* list : {&listeners_, &pending_})
            for (const Entry& e : *list)
                if (e.listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
                    for (Touch* touch : event->getTouches())
                        static_cast<EventListenerTouchOneByOne*>(e.listener)->releaseClaim(touch);
    }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    std::vector<Entry> list = collect(EventListener::Type::KEYBOARD, nullptr, true);
    for (const Entry& e : list) {
        if (!canFire(e)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(e.listener);
        event->currentTarget_ = l->node_;
        auto handler = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    std::vector<Entry> list = collect(EventListener::Type::CUSTOM, &event->getEventName(), false);
    for (const Entry& e : list) {
        if (!canFire(e)) continue;
        auto* l = static_cast<EventListenerCustom*>(e.listener);
        event->currentTarget_ = l->node_;
        if (auto handler = l->onEvent) handler(event);
        if (event->isStopped()) break;
    }
}

// --- platform input ----------------------------------------------------------------------------

Touch* EventDispatcher::getActiveTouch(int id) const {
    auto it = activeTouches_.find(id);
    return it == activeTouches_.end() ? nullptr : it->second.get();
}

void EventDispatcher::handleTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points) {
    using Code = EventTouch::EventCode;
    std::vector<RefPtr<Touch>> keep;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = activeTouches_.find(p.id);
        if (code == Code::BEGAN) {
            if (it != activeTouches_.end()) {
                // The platform lost the old touch's end: cancel it so that no claim is left over.
                RefPtr<Touch> old = it->second;
                // Taken out before the cancel is sent, so callbacks find no active touch under
                // this id; the local reference keeps the object alive meanwhile.
                activeTouches_.erase(it);
                EventTouch cancel(Code::CANCELLED, {old.get()});
                dispatchEvent(&cancel);
            }
            // A new object, not the old one reset: claims compare pointers, so claims on an
            // earlier touch with this id cannot match.
            RefPtr<Touch> touch(Touch::create(p.id, p.location));
            activeTouches_[p.id] = touch;
            keep.push_back(touch);
            touches.push_back(touch.get());
            continue;
        }
        if (it == activeTouches_.end()) continue;
        RefPtr<Touch> touch = it->second;
        // An end or cancel also moves the touch, so its callbacks see the final location and the
        // last delta.
        touch->moveTo(p.location);
        // Erased before the dispatch: in an ended callback getActiveTouch gives null for this id,
        // and the id is free to begin again.
        if (code == Code::ENDED || code == Code::CANCELLED) activeTouches_.erase(it);
        keep.push_back(touch);
        touches.push_back(touch.get());
    }
    // No event goes out when every point had an unknown id.
    if (touches.empty()) return;
    EventTouch event(code, touches);
    dispatchEvent(&event);
}

} // namespace eng
