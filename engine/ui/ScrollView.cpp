/*
 * Moves a container node inside a clipped view, from code, by animation or by finger. Touches
 * arrive by two routes, the view's own handlers and interceptTouchEvent for widgets inside, and
 * both feed handlePress, handleMove and handleRelease, which follow a single finger. Jumps,
 * animation frames and drag steps all end in moveContainer, which sets the position and then tells
 * the listeners. Listeners run in the middle of these methods, so state is settled before a notice
 * goes out and the view holds a reference to itself where it still needs its members.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/events/Touch.h"

namespace eng::ui {

namespace {
const char* const kAnimationKey = "ScrollView.animation";

bool near(float a, float b) { return std::fabs(a - b) < 0.001f; }
} // namespace

ScrollView* ScrollView::create() { return createNode<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->init(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() { return init(Size::ZERO, nullptr); }

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Layout::init()) return false;
    clippingEnabled_ = true;
    swallowTouches_ = false;
    Layout::setTouchEnabled(true);
    setContentSize(viewSize);
    if (!container) {
        Layout* inner = Layout::create();
        inner->setContentSize(viewSize);
        container = inner;
    }
    setContainer(container);
    return true;
}

ScrollView::~ScrollView() = default;

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    // Detaching the container from its old parent, or removing an old container that holds it, can
    // drop the last reference; this one keeps it alive until addChild.
    RefPtr<Node> keep(container);
    stopAnimatedScroll();
    if (container_) Node::removeChild(container_, true);
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    container_ = container;
    Node::addChild(container, 0);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getInnerContainerSize() const { return container_ ? container_->getContentSize() : Size::ZERO; }

// --- offset ------------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2::ZERO; }

// The box's corner relative to the position does not change as the container moves, so the result
// depends on sizes and anchor alone. With a view 100 high and a container 300 high anchored at its
// bottom, the minimum y is 100 - 300 - 0 = -200; anchored at its middle, the corner is -150 and
// the minimum is -50.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2::ZERO;
    Rect box = container_->getBoundingBox();
    Vec2 corner = box.origin - container_->getPosition(); // the box's corner relative to the position
    return Vec2(contentSize_.width - box.size.width - corner.x, contentSize_.height - box.size.height - corner.y);
}

Vec2 ScrollView::maxContainerOffset() const {
    if (!container_) return Vec2::ZERO;
    Rect box = container_->getBoundingBox();
    Vec2 corner = box.origin - container_->getPosition();
    return Vec2(-corner.x, -corner.y);
}

// The two ends are sorted per axis because they swap when the container is smaller than the view:
// 60 in a view of 100, anchored at the corner, gives minimum 40 and maximum 0, so the range is 0
// to 40.
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 a = minContainerOffset(), b = maxContainerOffset();
    return Vec2(clampf(offset.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                clampf(offset.y, std::min(a.y, b.y), std::max(a.y, b.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // A running animation would overwrite the new offset on its next frame.
    stopAnimatedScroll();
    moveContainer(bounce_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (!container_) return;
    Vec2 target = bounce_ ? offset : clampOffset(offset);
    if (duration <= 0) {
        stopAnimatedScroll();
        moveContainer(target);
        return;
    }
    // Starting from the current offset lets a new animation take over from a running one without a
    // jump.
    animFrom_ = getContentOffset();
    animTo_ = target;
    animTime_ = 0;
    animDuration_ = duration;
    animating_ = true;
    schedule([this](float dt) { stepAnimation(dt); }, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
    animTime_ += dt;
    // Frame steps that add up to the duration finish it, rounding errors of the sum aside.
    float t = animTime_ / animDuration_;
    // Also caps a long last frame: 0.18 s into a 0.15 s scroll gives 1.2, which becomes 1, and the
    // container lands exactly on animTo_. The division is valid because durations of 0 or less
    // never get here.
    if (t > 0.9999f) t = 1;
    Vec2 at = t >= 1 ? animTo_ : animFrom_.lerp(animTo_, t);
    // Finish before the notice: a listener may start the next scroll.
    if (t >= 1) stopAnimatedScroll();
    moveContainer(at);
}

void ScrollView::stopAnimatedScroll() {
    if (!animating_) return;
    animating_ = false;
    unschedule(kAnimationKey);
}

// Y grows upwards, so the top shows at the minimum y, while the left edge shows at the maximum x.
void ScrollView::jumpToTop() { setContentOffset(Vec2(getContentOffset().x, minContainerOffset().y)); }

void ScrollView::jumpToBottom() { setContentOffset(Vec2(getContentOffset().x, maxContainerOffset().y)); }

void ScrollView::jumpToLeft() { setContentOffset(Vec2(maxContainerOffset().x, getContentOffset().y)); }

void ScrollView::jumpToRight() { setContentOffset(Vec2(minContainerOffset().x, getContentOffset().y)); }

void ScrollView::moveContainer(const Vec2& offset) {
    if (!container_) return;
    RefPtr<ScrollView> keep(this); // a listener may remove the view
    Vec2 before = container_->getPosition();
    container_->setPosition(offset);

    if (delegate_) delegate_->scrollViewDidScroll(this);
    fireScrollEvent(EventType::SCROLLING);

    // The ends are read after the first notices, so a container resized by a listener is measured
    // at its new size.
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    // Fires on reaching an end, not on resting there: with the end at -200, going from -190 to
    // -200 counts, setting -200 again does not. If the container is as high as the view, both ends
    // coincide and top and bottom fire together.
    auto arrived = [](float was, float now, float end) { return near(now, end) && !near(was, end); };
    if (vertical) {
        if (arrived(before.y, offset.y, lo.y)) fireScrollEvent(EventType::SCROLL_TO_TOP);
        if (arrived(before.y, offset.y, hi.y)) fireScrollEvent(EventType::SCROLL_TO_BOTTOM);
    }
    if (horizontal) {
        if (arrived(before.x, offset.x, hi.x)) fireScrollEvent(EventType::SCROLL_TO_LEFT);
        if (arrived(before.x, offset.x, lo.x)) fireScrollEvent(EventType::SCROLL_TO_RIGHT);
    }
}

void ScrollView::fireScrollEvent(EventType type) {
    if (!scrollCallback_) return;
    // The copy keeps the running function alive if the listener replaces scrollCallback_ during
    // the call.
    ccScrollViewCallback callback = scrollCallback_;
    callback(this, type);
}

// --- touches -----------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    Layout::setTouchEnabled(enabled);
    if (!enabled) stopTracking();
}

void ScrollView::stopTracking() {
    tracking_ = false;
    dragging_ = false;
    trackedTouch_.reset();
}

void ScrollView::onExit() {
    // Left set, tracking_ would make the view refuse the next finger after it comes back.
    stopTracking();
    Layout::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A finger already followed through a widget inside, or a second finger: not ours.
    if (tracking_) return false;
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch, event);
    handleMove(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    handleRelease(touch, false);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch, true);
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!touchEnabled_) return;
    RefPtr<ScrollView> keep(this);
    switch (event) {
    case TouchEventType::BEGAN: handlePress(touch); break;
    case TouchEventType::MOVED: handleMove(touch, sender); break;
    case TouchEventType::ENDED: handleRelease(touch, false); break;
    case TouchEventType::CANCELED: handleRelease(touch, true); break;
    }
}

void ScrollView::handlePress(Touch* touch) {
    // The same press can come by both routes; the first one sets the press point and later ones
    // are ignored.
    if (tracking_ || !touch) return;
    tracking_ = true;
    dragging_ = false;
    trackedTouch_ = touch;
    pressPoint_ = lastPoint_ = touch->getLocation();
    // A press halts a moving container even if it never becomes a drag.
    stopAnimatedScroll();
    onPress(pressPoint_);
}

void ScrollView::handleMove(Touch* touch, Widget* sender) {
    if (!tracking_ || touch != trackedTouch_.get()) return;
    Vec2 at = touch->getLocation();
    if (!dragging_) {
        // The distance is measured in a straight line, whatever the scroll direction, and exactly
        // kDragThreshold is not yet a drag. lastPoint_ stays at the press point until then, so the
        // first step covers the whole way: 8 points, then 12, moves the container by 12.
        if (direction_ == Direction::NONE || at.distance(pressPoint_) <= kDragThreshold) return;
        // From here on the finger scrolls; whatever it went down on lets go of it.
        dragging_ = true;
        if (sender) sender->cancelTouchForParent();
        if (sender != this) cancelTouchForParent();
    }
    // The same move can arrive twice (through a widget inside and through our own listener):
    // only the way since the last point counts.
    Vec2 delta = at - lastPoint_;
    lastPoint_ = at;
    if (direction_ == Direction::VERTICAL) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL) delta.y = 0;
    if (delta == Vec2::ZERO) return;
    Vec2 next = getContentOffset() + delta;
    // With bouncing off, lastPoint_ has followed the finger past the end, so turning back moves
    // the container at once.
    moveContainer(bounce_ ? next : clampOffset(next));
}

void ScrollView::handleRelease(Touch* touch, bool cancelled) {
    if (!tracking_ || touch != trackedTouch_.get()) return;
    Vec2 at = touch->getLocation();
    bool dragged = dragging_;
    // Clears dragging_ and the touch, hence the copies above. A second arrival of the same release
    // then stops at the first check, and onRelease finds the view ready for a new press.
    stopTracking();
    if (dragged) {
        // Pulled past an end: slide back inside.
        Vec2 offset = getContentOffset(), inside = clampOffset(offset);
        if (inside != offset) setContentOffsetInDuration(inside, kAnimationDuration);
    }
    onRelease(at, dragged, cancelled);
}

std::string ScrollView::describe() const {
    // Indexed by Direction, so the order must match that enum.
    static const char* names[] = {"none", "vertical", "horizontal", "both"};
    Vec2 o = getContentOffset();
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s offset=(%g,%g)", names[static_cast<int>(direction_)], o.x, o.y);
    std::string out = buf;
    std::string base = Layout::describe();
    if (!base.empty()) out += " " + base;
    return out;
}

} // namespace eng::ui
