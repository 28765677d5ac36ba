#pragma once
// The base of the modal panels: a dimmed layer the size of the content box, centred on the
// screen, holding a content node that carries everything the panel shows and its open and close
// animations. While open the panel swallows every touch; a release outside the content box closes
// it unless the panel turned that off.
//
// Subclasses call init() first, then build their content into getContentNode() and call
// setShowSize with the size of their window. They override activate() (calling the base first)
// and afterScale() or deactivate() to leave the layer map and clean up.
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class Event;
class Menu;
class Touch;
}

class BaseTouchPanel : public eng::LayerColor, public DRBasePanelDelegate {
public:
    // A touch that moved further than this from where it began is a drag, not a tap.
    static constexpr float kDragDistance = 15.f;

    bool init() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    void activate() override;
    // Plays the closing animation, which ends in afterScale().
    void deactivate() override;
    // The end of closing: touches off, inactive, out of the hall session's delegates, detached.
    virtual void afterScale();
    // The size of the panel's window: the content node's size, centred in the content box.
    virtual void setShowSize(const eng::Size& size);
    virtual bool getIsCloseTouchInOutsize() const { return closeOnOutsideTouch_; }
    virtual void setIsCloseTouchInOutsize(bool close) { closeOnOutsideTouch_ = close; }

    // A menu of the panel's own on the content node (z-order 2) holding the close button at `at`
    // (named "CloseBtn": the close sound, then deactivate()); the menu, for the panel's other buttons.
    eng::Menu* addMenuWithCloseButton(const eng::Vec2& at);

    eng::Node* getContentNode() const { return contentNode_; }
    eng::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }
    bool getIsMoved() const { return moved_; }
    const eng::Vec2& getTouchStart() const { return touchStart_; }

    const char* typeName() const override { return "BaseTouchPanel"; }

protected:
    BaseTouchPanel() = default;
    ~BaseTouchPanel() override;

    // Whether a touch that ends at `touch` lies outside the content node's box.
    bool isOutsideContent(eng::Touch* touch) const;
    // The outside-tap rule: the close sound and deactivate().
    void closeByOutsideTouch();

    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
    eng::Node* contentNode_ = nullptr; // a child of the panel
    bool moved_ = false;
    eng::Vec2 touchStart_;
    bool closeOnOutsideTouch_ = true;
};
