#pragma once
// A layer of menu items. Its touch listener is a swallowing one-by-one listener at the menu's
// scene-graph priority: a finger that goes down on an enabled, visible item selects it, moving
// selects the item under the finger (or none), and lifting activates the selected item. Inside a
// scroll or list view only the items in the view's window take touches.
//
// Like every layer, a menu is window-sized and placed by its bottom-left corner; it starts at the
// middle of the window, so items at (0, 0) sit in the window's centre. The align functions lay the
// items out around (0, 0).
#include <vector>

#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"

namespace eng {

class Touch;

class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    // Menu::create(a, b) or Menu::create(a, b, nullptr); null items are skipped.
    template <typename... Items>
    static Menu* create(MenuItem* item, Items... more) {
        return createWithItems({item, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override { return initWithItems({}); }
    bool initWithItems(const std::vector<MenuItem*>& items);

    // A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether a finger that went down on an item is still down.
    bool isTrackingTouch() const { return tracking_; }
    // The item under the tracked finger, if any.
    MenuItem* getSelectedItem() const { return selectedItem_; }
    EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }

    // Stacks the children top to bottom (or left to right) around (0, 0), `padding` apart.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    const char* typeName() const override { return "Menu"; }
    std::string describe() const override;

protected:
    // The topmost enabled, visible item whose content rectangle holds the touch; none where an
    // ancestor (a scroll view's window) does not show the menu.
    virtual MenuItem* getItemForTouch(const Touch* touch);

private:
    // Drops the tracked finger and unselects its item.
    void stopTracking();

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<Touch> trackedTouch_;
    MenuItem* selectedItem_ = nullptr; // one of the children
    bool enabled_ = true;
    bool tracking_ = false;
};

} // namespace eng
