/*
 * Gives a node touch handling, press states, a size policy and cloning. The listener calls the
 * virtual onTouch handlers, which update the highlight, offer the phase to ancestor widgets and
 * then run the callbacks. State changes reach subclasses through refreshLook and its three hooks;
 * size changes reach them through updateContentSize and onSizeChanged. A touch spans several calls
 * that share highlighted_ and touchStolen_, and those two decide whether the lift ends as a click
 * or as a cancel.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"

namespace eng::ui {

Widget* Widget::create() { return createNode<Widget>(); }

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Widget::~Widget() = default; // the node's destructor drops the listener

// --- touches -----------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    // Without this return, enabling twice would replace listener_ while the earlier listener was
    // still registered.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallowTouches_);
        // The lambdas call virtual methods, so subclass overrides run. They hold a bare pointer to
        // the widget, so the listener must not outlive it.
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        listener_ = listener;
        registerListener();
    } else {
        if (listener_ && listener_->isRegistered()) eventDispatcher_->removeEventListener(listener_.get());
        listener_.reset();
        // With the listener gone, no later phase would clear the highlight, and the widget would
        // keep its pressed look.
        highlighted_ = false;
        refreshLook();
    }
}

void Widget::registerListener() {
    // The check makes repeated calls harmless, as both setTouchEnabled and onEnter come here.
    if (listener_ && !listener_->isRegistered())
        eventDispatcher_->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    // Remembered as well as applied, because the listener is created anew each time touches are
    // enabled.
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::onEnter() {
    // A widget cleaned up on removal lost its listener; it takes touches again once back.
    if (touchEnabled_) registerListener();
    Node::onEnter();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in the widget's own space takes account of its position, scale and rotation, so the
    // box can start at (0, 0).
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const { return isShownByAncestorsAt(worldPoint); }

Widget* Widget::getWidgetParent() const {
    // Plain nodes in between are skipped, so a widget nested in ordinary nodes still finds its
    // widget ancestor.
    for (Node* p = parent_; p; p = p->getParent())
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    return nullptr;
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Together with propagateTouchEvent this climbs one widget ancestor at a time, with the sender
    // unchanged. An ancestor with propagation off still receives the phase but does not pass it
    // on.
    if (propagateTouchEvents_) propagateTouchEvent(event, sender, touch);
}

void Widget::cancelTouchForParent() {
    // The flag lasts until the next touch begins, so later moves cannot highlight the widget again
    // and the lift ends CANCELED.
    touchStolen_ = true;
    setHighlighted(false);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the finger unclaimed, so this listener gets no further phases of it.
    if (!touchEnabled_ || !enabled_ || !isVisibleInTree()) return false;
    for (Widget* w = getWidgetParent(); w; w = w->getWidgetParent())
        if (!w->isEnabled()) return false;
    const Vec2& p = touch->getLocation();
    if (!hitTest(p) || !isClippingParentContainsPoint(p)) return false;

    // An ancestor or callback may remove the widget during the touch; the reference keeps it alive
    // until the handler returns.
    RefPtr<Widget> keep(this);
    touchBeganPosition_ = p;
    // Reset before ancestors are told, so that one taking the finger over during BEGAN is not
    // overwritten.
    touchStolen_ = false;
    setHighlighted(true);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchMovePosition_ = touch->getLocation();
    // The highlight is settled before ancestors see the move, so one that takes the finger over
    // now has the last word.
    setHighlighted(!touchStolen_ && hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the ancestors' turn, so a takeover during ENDED still cancels, and before the
    // highlight is cleared. The result rests on the last move: dragging out and lifting cancels,
    // while dragging back in first gives ENDED and a click.
    bool inside = highlighted_ && !touchStolen_;
    setHighlighted(false);
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::fireTouchEvent(TouchEventType event) {
    if (!touchCallback_) return;
    ccWidgetTouchCallback callback = touchCallback_; // the callback may replace itself
    callback(this, event);
}

void Widget::pushDownEvent() { fireTouchEvent(TouchEventType::BEGAN); }

void Widget::moveEvent() { fireTouchEvent(TouchEventType::MOVED); }

void Widget::releaseUpEvent() {
    fireTouchEvent(TouchEventType::ENDED);
    // Checked after the ENDED callback, so a click listener set or removed there already counts.
    if (clickCallback_) {
        ccWidgetClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::cancelUpEvent() { fireTouchEvent(TouchEventType::CANCELED); }

// --- state -------------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Overwrites any earlier setBright. Calling setBright(true) afterwards restores the normal
    // look while touches stay refused.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this continually, so the look is refreshed only on a real change.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    refreshLook();
}

void Widget::refreshLook() {
    if (!bright_)
        onPressStateChangedToDisabled();
    else if (highlighted_)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

// --- size --------------------------------------------------------------------------------------

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    // Taking the size in hand starts from the size shown.
    if (!ignore && ignoreSize_ && customSize_ == Size::ZERO) customSize_ = contentSize_;
    ignoreSize_ = ignore;
    updateContentSize();
}

void Widget::setContentSize(const Size& size) {
    // Stored even while the size is ignored: asking for 200 by 50 then has no visible effect until
    // ignoreContentAdaptWithSize(false) applies it.
    customSize_ = size;
    updateContentSize();
}

void Widget::updateContentSize() {
    // The qualified call is essential, as the widget's own setContentSize would store the size and
    // come straight back here.
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

// --- copies ------------------------------------------------------------------------------------

Widget* Widget::clone() const {
    // The virtual factory picks the subclass, and copyProperties rebuilds its pictures before the
    // widget children are added.
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copyProperties(const Widget* from) {
    setName(from->getName());
    setTag(from->getTag());
    setLocalZOrder(from->getLocalZOrder());
    setAnchorPoint(from->getAnchorPoint());
    setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    setPosition(from->getPosition());
    setScaleX(from->getScaleX());
    setScaleY(from->getScaleY());
    setRotation(from->getRotation());
    setSkewX(from->getSkewX());
    setSkewY(from->getSkewY());
    setVisible(from->isVisible());
    setColor(from->getColor());
    setOpacity(from->getOpacity());
    setCascadeColorEnabled(from->isCascadeColorEnabled());
    setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    // Assigned directly so that the size is computed once, from both values together.
    ignoreSize_ = from->ignoreSize_;
    customSize_ = from->customSize_;
    updateContentSize();
    setSwallowTouches(from->swallowTouches_);
    setTouchEnabled(from->touchEnabled_);
    propagateTouchEvents_ = from->propagateTouchEvents_;
    // Set without setEnabled, which would also change the brightness; the two can differ and are
    // copied separately.
    enabled_ = from->enabled_;
    setBright(from->bright_);
    // The copied callbacks keep whatever they captured, so a pointer in a capture still refers to
    // the original's object.
    touchCallback_ = from->touchCallback_;
    clickCallback_ = from->clickCallback_;
}

void Widget::copyClonedWidgetChildren(const Widget* from) {
    for (Node* child : from->getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        // Pictures and labels are not widgets, and copyProperties has already made them; copying
        // them here would double them.
        if (!w) continue;
        // A child whose kind does not copy is left out together with everything below it.
        if (Widget* copy = w->clone()) Node::addChild(copy, child->getLocalZOrder());
    }
}

// --- pictures ----------------------------------------------------------------------------------

Node* Widget::createPicture(const std::string& name, TextureResType type, bool scale9, const Rect& capInsets) {
    if (name.empty()) return nullptr;
    if (scale9)
        return type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name, capInsets)
                                             : Scale9Sprite::create(capInsets, name);
    return type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

Size Widget::pictureSize(const Node* picture) {
    if (!picture) return Size::ZERO;
    // A Scale9Sprite's content size is the one fitPicture gave it, so using that here would feed
    // the widget's size back to itself.
    if (auto* s9 = dynamic_cast<const Scale9Sprite*>(picture)) return s9->getOriginalSize();
    return picture->getContentSize();
}

void Widget::fitPicture(Node* picture, const Size& size, bool stretch) {
    if (!picture) return;
    picture->setPosition(Vec2(size.width / 2, size.height / 2));
    if (auto* s9 = dynamic_cast<Scale9Sprite*>(picture)) {
        s9->setPreferredSize(size);
        return;
    }
    Size own = picture->getContentSize();
    // A 50 by 20 picture in a box of 100 by 40 is scaled by 2 both ways. The checks avoid dividing
    // by zero, and the other branch undoes an earlier stretch.
    if (stretch && own.width > 0 && own.height > 0)
        picture->setScale(size.width / own.width, size.height / own.height);
    else
        picture->setScale(1);
}

std::string Widget::describe() const {
    std::string out;
    if (touchEnabled_) out += "touch";
    // Gives "touch disabled" when both apply and an empty string for a plain enabled widget, which
    // subclasses test before adding a space.
    if (!enabled_) out += out.empty() ? "disabled" : " disabled";
    return out;
}

} // namespace eng::ui
