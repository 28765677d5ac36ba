#pragma once
// The base of the UI widgets: a node that can take touches through its own one-by-one listener,
// with touch-event and click callbacks.
//
// Touches: a touch-enabled widget claims a finger that goes down inside its content box
// (0, 0, width, height in its own space) while it and every ancestor widget are enabled, it and
// every ancestor node are visible, and every clipping ancestor layout shows the point. A claimed finger highlights the
// widget; moving keeps it highlighted while the finger stays inside (and inside the clips). On lift the callbacks get
// ENDED and a click when the finger is still inside, CANCELED otherwise. Swallowing (on by default) keeps a claimed
// finger from the listeners below.
//
// Each phase is offered to the nearest ancestor widget first (interceptTouchEvent), unless
// propagation is switched off: a scroll view uses this to scroll when a finger that went down on
// one of its children drags, and then takes the finger over (the child ends CANCELED, no click).
//
// Enabled and bright: disabling a widget also makes it not bright, which shows its disabled look.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace eng {
class Touch;
class Event;
} // namespace eng

namespace eng::ui {

// Where a widget's picture comes from: a picture file (through the search paths) or a sprite frame
// of the frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // --- touches -------------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }
    // The touch listener while touches are enabled (null otherwise).
    EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }

    // Whether a world point lies in the content box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping layout among the ancestors shows the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // A phase of a touch that `sender` (this widget or a descendant) claimed. The default hands it
    // on to the nearest ancestor widget.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // An ancestor took the finger over: the widget is no longer highlighted for this touch and
    // ends it CANCELED.
    void cancelTouchForParent();

    // --- state ---------------------------------------------------------------------------------
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // --- size ----------------------------------------------------------------------------------
    // While ignored (the default for picture and text widgets) the content size follows the
    // widget's picture or text and setContentSize only remembers the size asked for.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return customSize_; }

    // --- copies --------------------------------------------------------------------------------
    // A new widget of the same kind with the same settings, and copies of its widget children.
    // Null for kinds that do not copy (scroll and list views, rich text, edit boxes).
    Widget* clone() const;

    // --- touch handlers (the listener calls these) ---------------------------------------------
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;

    const char* typeName() const override { return "Widget"; }
    std::string describe() const override;

protected:
    // Looks of the states; subclasses show their pictures.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Shows the look of the current state: disabled when not bright, else pressed while
    // highlighted, else normal.
    void refreshLook();
    // The size the widget's picture or text asks for (used while the size is ignored).
    virtual Size getVirtualRendererSize() const { return contentSize_; }
    // The content size changed: place and size the pictures.
    virtual void onSizeChanged() {}
    // Recomputes the content size from the custom size or the picture.
    void updateContentSize();

    // Touch results: ENDED then click, or CANCELED.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    Widget* getWidgetParent() const;

    virtual Widget* createCloneInstance() const;
    virtual void copyProperties(const Widget* from);
    void copyClonedWidgetChildren(const Widget* from);

    // A picture node for a widget: a Sprite, or a Scale9Sprite when `scale9`; null for an empty
    // name or a missing picture in strict mode.
    static Node* createPicture(const std::string& name, TextureResType type, bool scale9, const Rect& capInsets);
    // The picture's own size (a Scale9Sprite's original size).
    static Size pictureSize(const Node* picture);
    // Centres a picture in a box of `size`: a Scale9Sprite takes the size, a plain picture is
    // scaled to it when `stretch`, else shown at its own size.
    static void fitPicture(Node* picture, const Size& size, bool stretch);

    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchStolen_ = false;
    bool ignoreSize_ = false;
    Size customSize_;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;

private:
    void registerListener();
    void fireTouchEvent(TouchEventType event);
};

} // namespace eng::ui
