#pragma once
// A clipped view onto a larger container node. The content offset is the container's position
// in the view: (0, 0) puts the container's bottom-left corner at the view's; a vertical list
// shows its top with the offset (0, view height - container height), the minimum offset.
//
// Every change of the offset (set from code, each frame of an animated scroll, each drag step,
// the bounce back after a drag) sends the scrolled notice: the delegate's scrollViewDidScroll,
// then SCROLLING to the event listener, then SCROLL_TO_TOP/BOTTOM/LEFT/RIGHT when the offset
// arrives at an end that the direction scrolls along. Setting an offset sends the notice even
// when the value does not change, so a screen can run its scroll pass on demand.
//
// Offsets stay between the minimum and the maximum offset unless bouncing is on (the default):
// then code may set any offset, a drag may pull the container past its ends, and on release the
// container slides back inside. Resizing the container keeps its offset.
//
// Touches (on by default, not swallowed, so that the screen below still sees taps): a finger
// that goes down in the view, on the view itself or on a widget inside it, drags the container
// along the scroll direction once it has moved more than kDragThreshold points; the widget under
// the finger then loses it (it ends CANCELED, without a click). One finger at a time.
//
// Content goes into getContainer(); children added to the scroll view itself do not scroll.
#include <functional>
#include <string>

#include "engine/events/Touch.h"
#include "engine/ui/Layout.h"

namespace eng::ui {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
};

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    // An animated offset change and the bounce back take this long.
    static constexpr float kAnimationDuration = 0.15f;
    static constexpr float kDragThreshold = 10;

    static ScrollView* create();
    // Without a container the view makes an empty layout of the view's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool init(const Size& viewSize, Node* container);
    ~ScrollView() override;

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // The view size is the content size.
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return contentSize_; }

    // Replaces the container (the old one is removed and cleaned up). The container keeps its
    // position, which is the offset.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    Node* getInnerContainer() const { return container_; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    // --- offset --------------------------------------------------------------------------------
    // Animated: the container moves there over kAnimationDuration, one notice per frame.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // A duration of 0 or less sets the offset at once.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    // The offsets that put the container's top-right corner (minimum) or bottom-left corner
    // (maximum) on the view's. The minimum is above the maximum on an axis where the container
    // is smaller than the view.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isAnimating() const { return animating_; }
    void stopAnimatedScroll();
    // Offsets that show an end at once (the other axis keeps its offset).
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void addEventListener(ccScrollViewCallback callback) { scrollCallback_ = std::move(callback); }

    // A finger is down on the view (or on a widget in it) / it has started dragging.
    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }

    // --- touches -------------------------------------------------------------------------------
    // Off: the view neither takes fingers nor scrolls with fingers on its widgets.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void onExit() override;

    const char* typeName() const override { return "ScrollView"; }
    std::string describe() const override;

protected:
    Widget* createCloneInstance() const override { return nullptr; }
    // A finger went down in the view (world point) / the tracked finger went up.
    virtual void onPress(const Vec2& worldPoint) { (void)worldPoint; }
    virtual void onRelease(const Vec2& worldPoint, bool dragged, bool cancelled) {
        (void)worldPoint;
        (void)dragged;
        (void)cancelled;
    }
    // The offset kept between the minimum and maximum offsets.
    Vec2 clampOffset(const Vec2& offset) const;
    // Moves the container and sends the scrolled notice: the one place the offset changes.
    void moveContainer(const Vec2& offset);

    Node* container_ = nullptr; // a child

private:
    void stepAnimation(float dt);
    void handlePress(Touch* touch);
    void handleMove(Touch* touch, Widget* sender);
    void handleRelease(Touch* touch, bool cancelled);
    void stopTracking();
    void fireScrollEvent(EventType type);

    Direction direction_ = Direction::BOTH;
    bool bounce_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    ccScrollViewCallback scrollCallback_;

    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animTime_ = 0, animDuration_ = 0;

    bool tracking_ = false;
    bool dragging_ = false;
    RefPtr<Touch> trackedTouch_;
    Vec2 pressPoint_, lastPoint_;
};

} // namespace eng::ui
