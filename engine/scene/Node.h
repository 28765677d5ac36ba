#pragma once
// The scene-graph node: children ordered by local z (ties by insertion), transform, colour and
// opacity, timers and actions. A node is "running" while it is in the running scene; its timers
// and actions wait until then.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"

namespace eng {

class Action;
class ActionManager;
struct ActionElement;
class EventDispatcher;
class Scene;
class Touch;

constexpr int NODE_TAG_INVALID = -1;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- hierarchy -------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Orders children by local z, ties by insertion; every traversal calls it first.
    virtual void sortAllChildren();

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // The children in order; removals made since the last call are compacted away first.
    const Vector<Node*>& getChildren() const {
        compactChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size() - holes_; }
    Node* getParent() const { return parent_; }
    void setParent(Node* parent) { parent_ = parent; }
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- identity --------------------------------------------------------------------------
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object); // retained

    // --- geometry --------------------------------------------------------------------------
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setLocalZOrder(int z);
    void setZOrder(int z) { setLocalZOrder(z); }
    uint32_t getOrderOfArrival() const { return orderOfArrival_; }

    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& p);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // Layers and scenes place their bottom-left corner at their position.
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    // The x scale (the scale of a uniformly scaled node).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees) { skewX_ = degrees; }
    virtual void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;
    // Whether the node's children show at a world point: a view that clips its content (a scroll
    // or list view) shows them only inside its window. Touch handling asks this of every ancestor,
    // so a button or menu item scrolled out of sight takes no touch.
    virtual bool showsChildrenAt(const Vec2& worldPoint) const {
        (void)worldPoint;
        return true;
    }
    // Every ancestor shows its children at the world point.
    bool isShownByAncestorsAt(const Vec2& worldPoint) const;

    // --- colour and opacity (cascaded to children when enabled) ------------------------------
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- transforms --------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // The axis-aligned box of the content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // A point of `other`'s space in this node's space.
    Vec2 convertFromNode(const Node* other, const Vec2& point) const;
    // A touch's location in this node's space, and relative to the anchor point.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    // Stops the actions and timers of this node and its subtree and drops its listeners.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pauses/resumes this node's timers, actions and listeners.
    virtual void pause();
    virtual void resume();

    // --- timers ------------------------------------------------------------------------------
    // Called every frame after scheduleUpdate().
    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Member-function selectors: schedule(&MyLayer::tick, 0.1f).
    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = REPEAT_FOREVER, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay, selectorKey(selector));
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(selectorKey(selector));
    }
    template <typename T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(selectorKey(selector));
    }

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // How many nodes were made since the program started (a frame that builds a screen makes
    // hundreds; frame statistics show it).
    static uint64_t madeSoFar();

    // --- description -------------------------------------------------------------------------
    // Type name for node-tree dumps.
    virtual const char* typeName() const { return "Node"; }
    // Extra fields of a subclass for dumps (a picture name, a label's text).
    virtual std::string describe() const { return {}; }

    // A stable key for a member-function selector.
    template <typename P>
    static std::string selectorKey(P selector) {
        static_assert(std::is_member_function_pointer<P>::value, "selector");
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&selector);
        std::string key = "sel:";
        static const char* hex = "0123456789abcdef";
        for (size_t i = 0; i < sizeof(P); ++i) {
            key += hex[bytes[i] >> 4];
            key += hex[bytes[i] & 15];
        }
        return key;
    }

    Node();

protected:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    // Drops the empty slots that removals left, keeping the order of the rest.
    void compactChildren() const;

    Node* parent_ = nullptr;
    // A removed child leaves an empty slot (null) that the next read of the children, the next
    // sort or enough further removals compact: removing one of many children takes no search
    // and no shift of the others. Read it through getChildren().
    mutable Vector<Node*> children_;
    mutable size_t holes_ = 0;
    // This node's slot in its parent's children.
    mutable size_t indexInParent_ = 0;
    bool reorderChildDirty_ = false;

    int tag_ = NODE_TAG_INVALID;
    std::string name_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    int localZOrder_ = 0;
    uint32_t orderOfArrival_ = 0;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;

private:
    // The action manager's record of this node's actions (null while it has none). The manager
    // keeps it here so that finding a node's actions takes no search.
    friend class ActionManager;
    ActionElement* actionElement_ = nullptr;
};

// Creates a node type with a default init(): `static Foo* create() { return createWith<Foo>(); }`.
template <typename T, typename... Args>
T* createNode(Args&&... args) {
    T* node = new T();
    if (node->init(std::forward<Args>(args)...)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Finishes making a node through one of its named initialisers: `init(node)` runs it and tells
// whether it worked; the node comes back autoreleased, or is released and nullptr comes back.
// Written in the node's own factory, so that its constructor and initialiser may be protected:
// `return initNode(new Foo(), [&](Foo* f) { return f->initWithLook(look); });`
template <typename T, typename Init>
T* initNode(T* node, Init&& init) {
    if (init(node)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

} // namespace eng
