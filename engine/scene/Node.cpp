/*
 * Keeps the scene tree and what hangs on it: child order, displayed colour and opacity,
 * transforms, life cycle, timers and actions. The child list is lazy: a removal or move may leave
 * an empty slot counted in holes_, and a change of order sets reorderChildDirty_, so
 * compactChildren() and sortAllChildren() settle both later. Code that walks the raw list must
 * skip null slots or compact it first. The running_ flag links tree and managers: timers and
 * actions added to a node that is not running start paused, and onEnter() resumes them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// One counter serves all nodes and is raised at creation, insertion and reordering, so no two
// siblings share an arrival number.
uint32_t g_orderOfArrival = 0;
uint64_t g_nodesMade = 0;

// The children of a node as they were when a walk over them began, each kept alive for the
// walk: a child's onEnter, onExit or cleanup may add or remove its siblings. Most nodes have few
// children, which fit without an allocation.
class ChildrenSnapshot {
public:
    // The list must have no empty slots, since every entry is retained here and released by the
    // destructor. Up to 8 children use the inline array; a ninth moves them all to the vector.
    explicit ChildrenSnapshot(const Vector<Node*>& children) : n_(children.size()) {
        if (n_ > kInline) {
            more_.reserve(n_);
            more_.assign(children.begin(), children.end());
        } else {
            std::copy(children.begin(), children.end(), inline_);
        }
        for (Node* c : *this) c->retain();
    }
    ~ChildrenSnapshot() {
        for (Node* c : *this) c->release();
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    Node* const* begin() const { return n_ > kInline ? more_.data() : inline_; }
    Node* const* end() const { return begin() + n_; }

private:
    static constexpr size_t kInline = 8;
    size_t n_;
    Node* inline_[kInline] = {};
    std::vector<Node*> more_;
};

// Draw order: local z, ties by arrival. Arrivals are unique, so the order is total.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
} // namespace

Node* Node::create() { return createNode<Node>(); }

Node::Node() {
    Director* director = Director::getInstance();
    scheduler_ = director->getScheduler();
    actionManager_ = director->getActionManager();
    eventDispatcher_ = director->getEventDispatcher();
    orderOfArrival_ = ++g_orderOfArrival;
    ++g_nodesMade;
}

uint64_t Node::madeSoFar() { return g_nodesMade; }

// Children may outlive this node, so their parent pointers are cleared before the list lets go of
// them. Compacting first matters because the loop dereferences every slot.
Node::~Node() {
    if (userObject_) userObject_->release();
    compactChildren();
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    // A node can be destroyed without a cleanup; nothing may point at it afterwards.
    actionManager_->removeTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

void Node::setUserObject(Ref* object) {
    // The new object is retained before the old one is released, so that setting the same object
    // again cannot destroy it in between.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The walk ends at the root of the tree, which gives null when that root is not a Scene, as
    // for a detached branch.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : NODE_TAG_INVALID);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Does nothing for a null child, for the node itself or for a child that already has a parent;
    // such a child must be removed from its old parent first.
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    // Many removals and no read in between: their slots go before the list grows on.
    if (holes_ > 16 && holes_ * 2 > children_.size()) compactChildren();
    // A child that sorts after the last one keeps the order as it is (the new child is the
    // latest to arrive): no sort is needed for it.
    const Node* last = children_.empty() ? nullptr : children_.back();
    // The last slot may be empty, for instance after a middle child and then the last one were
    // removed. It tells nothing about the order, so a sort is asked for. With a last z of 5,
    // adding z 5 needs no sort, but adding z 3 does.
    if (!children_.empty() && (!last || last->localZOrder_ > z)) reorderChildDirty_ = true;
    child->indexInParent_ = children_.size();
    children_.pushBack(child);
    child->localZOrder_ = z;
    child->orderOfArrival_ = ++g_orderOfArrival;
    child->parent_ = this;
    // Displayed values are brought up to date before the child enters, so its onEnter() already
    // sees them.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Callbacks and cleanup run while the child is still linked, so they can reach its parent. The
// caller must hold a reference to the child, because taking it out of the list gives up the list's
// own.
void Node::detachChild(Node* child, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks may have removed the child already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    size_t index = child->indexInParent_;
    // The remembered index is only a shortcut. If the slot holds something else, the list is
    // compacted and searched.
    if (index >= children_.size() || children_[index] != child) {
        compactChildren();
        const long found = children_.getLastIndex(child);
        if (found < 0) return;
        index = static_cast<size_t>(found);
    }
    if (index + 1 == children_.size()) {
        children_.popBack();
    } else {
        // The slot is emptied rather than erased, so later children keep their indexes and nothing
        // shifts: taking B from A, B, C leaves C at index 2.
        children_.releaseToHole(index);
        ++holes_;
    }
}

void Node::compactChildren() const {
    if (holes_ == 0) return;
    children_.dropHoles();
    holes_ = 0;
    size_t i = 0;
    // Dropping the empty slots shifts the children behind them, so every remembered index is
    // written anew.
    for (Node* c : children_) c->indexInParent_ = i++;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Keeps the child alive through its callbacks and the list's release.
    RefPtr<Node> keep(child);
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    compactChildren();
    // The list is read anew on each turn because callbacks may add or remove children; those added
    // meanwhile are removed too. Compacting at the end of each turn ensures that back() is never
    // an empty slot.
    while (!children_.empty()) {
        Node* child = children_.back();
        RefPtr<Node> keep(child);
        if (child->parent_ == this) {
            detachChild(child, cleanup);
        } else {
            children_.popBack();
        }
        compactChildren();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    if (holes_ > 16 && holes_ * 2 > children_.size()) compactChildren();
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child after siblings of equal z, even when its z does not
    // change.
    child->orderOfArrival_ = ++g_orderOfArrival;
    reorderChildDirty_ = true;
    // The child's slot moves to the end, where a child added now would be: the next sort keeps
    // the ordered front and puts only the moved and added children in place, however many
    // children there are. Its old slot is left empty, as a removal leaves it.
    auto& raw = children_.rawForReorder();
    const size_t index = child->indexInParent_;
    // Moving B in A, B, C, D gives A, empty, C, D, B, with B's index now 4. A child already at the
    // end stays where it is.
    if (index + 1 < raw.size() && raw[index] == child) {
        raw[index] = nullptr;
        ++holes_;
        child->indexInParent_ = raw.size();
        raw.push_back(child);
    }
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // Without a parent the value is only stored; addChild() without an explicit order uses it
        // later.
        localZOrder_ = z;
    }
}

void Node::sortAllChildren() {
    // This comes before the early return and the sort, as drawsBefore() dereferences both of its
    // arguments.
    compactChildren();
    if (!reorderChildDirty_) return;
    auto& raw = children_.rawForReorder();
    // Mostly a sorted list with a few children added or moved at its end: the sorted front
    // stays, and each of the rest is put in its place. Arrivals are unique, so no sort needs to
    // be stable and none needs a buffer.
    auto tail = std::is_sorted_until(raw.begin(), raw.end(), drawsBefore);
    // Each tail element is placed by binary search in the sorted part before it and rotated in.
    // With z values 0, 1, 5, 2 the tail is the 2, which moves to the 5's slot and gives 0, 1, 2,
    // 5. Longer tails get a full sort.
    if (raw.end() - tail <= 16) {
        for (auto it = tail; it != raw.end(); ++it) {
            std::rotate(std::upper_bound(raw.begin(), it, *it, drawsBefore), it, it + 1);
        }
    } else {
        std::sort(raw.begin(), raw.end(), drawsBefore);
    }
    size_t i = 0;
    for (Node* c : raw) c->indexInParent_ = i++;
    reorderChildDirty_ = false;
}

// Looks at direct children only and returns the first match in list order, which may differ from
// draw order while a sort is pending.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c && c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c && c->name_ == name) return c;
    return nullptr;
}

// --- geometry ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setNormalizedPosition(const Vec2& p) {
    // The fraction is turned into points once: (0.5, 0.5) in a parent of 960 by 640 gives (480,
    // 320), and a later resize of the parent does not move the node. Without a parent the result
    // is (0, 0).
    Size s = parent_ ? parent_->getContentSize() : Size::ZERO;
    setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

bool Node::isShownByAncestorsAt(const Vec2& worldPoint) const {
    // Starts at the parent: the node's own showsChildrenAt() concerns its children, not itself.
    for (const Node* n = parent_; n; n = n->parent_)
        if (!n->showsChildrenAt(worldPoint)) return false;
    return true;
}

// --- colour and opacity ------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is scaled back to 0..255 and rounded down: 128 under a parent of 128 gives 64.
    // The update goes down only through nodes that cascade.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* c : getChildren()) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching the cascade off shows the children as if under a fully opaque parent, which gives
    // them back their own opacity.
    for (Node* c : getChildren()) c->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    // A parent that does not cascade counts as white, which leaves the colour unchanged.
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_.r = static_cast<uint8_t>(realColor_.r * parent.r / 255);
    displayedColor_.g = static_cast<uint8_t>(realColor_.g * parent.g / 255);
    displayedColor_.b = static_cast<uint8_t>(realColor_.b * parent.b / 255);
    if (cascadeColor_)
        for (Node* c : getChildren()) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* c : getChildren()) c->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- transforms ----------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // The steps apply to a point in reverse order of the calls: the anchor moves to the origin,
    // then come scale, skew and rotation, and last the position. All of them therefore turn about
    // the anchor.
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 pos = position_;
    // When the anchor is ignored, the position means the bottom-left corner. A node of 100 by 50
    // with a middle anchor at (10, 10) pivots about (60, 35), and its unturned, unscaled corner
    // lands on (10, 10).
    if (ignoreAnchorPointForPosition_) pos += anchor;
    AffineTransform t = AffineTransform::IDENTITY.translate(pos.x, pos.y);
    if (rotation_ != 0) t = t.rotate(rotation_);
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform k;
        k.b = std::tan(degreesToRadians(skewY_));
        k.c = std::tan(degreesToRadians(skewX_));
        t = t.concat(k);
    }
    if (scaleX_ != 1 || scaleY_ != 1) t = t.scale(scaleX_, scaleY_);
    if (anchor.x != 0 || anchor.y != 0) t = t.translate(-anchor.x, -anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform goes on the left, so it applies after those of the nodes below it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The AR variants measure from the anchor point instead of the bottom-left corner.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertFromNode(const Node* other, const Vec2& point) const {
    // Goes through world space, so the result is meaningful only when both nodes hang in the same
    // tree; other must not be null.
    return convertToNodeSpace(other->convertToWorldSpace(point));
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// --- life cycle ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before anything else: a child added during the walk is then entered by insertChild(),
    // and the running_ test below keeps it from entering twice. Siblings removed meanwhile fail
    // the parent test.
    running_ = true;
    resume();
    sortAllChildren();
    // Walk a snapshot: onEnter of a child may add or remove siblings.
    const ChildrenSnapshot copy(getChildren());
    for (Node* c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered
    // into a node that is leaving.
    running_ = false;
    const ChildrenSnapshot copy(getChildren());
    for (Node* c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher_->removeEventListenersForTarget(this);
    const ChildrenSnapshot copy(getChildren());
    // Unlike the walks of onEnter() and onExit(), this one has no parent test: a child removed
    // meanwhile is still cleaned up.
    for (Node* c : copy) c->cleanup();
}

void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

// --- timers ----------------------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    // The callback holds a plain pointer to the node; the destructor removes the node's timers, so
    // it cannot be called on a destroyed one.
    scheduler_->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0, REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // Every overload ends here. A node outside a running scene gets its timer paused, and resume()
    // in onEnter() sets it going.
    scheduler_->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

// --- actions ----------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Like timers, an action given to a node that is not running waits for onEnter().
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

// No target is passed, unlike in the calls by tag: the action itself decides what is removed,
// whichever node it was started through.
void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

} // namespace eng
