/*
 * Tracks one finger over a menu's items and passes the result on as selected(), unselected() and
 * activate() calls. The create functions funnel into initWithItems, which adds the items and
 * registers the touch listener whose callbacks lead to the onTouch methods. Those share tracking_,
 * trackedTouch_ and selectedItem_: a touch sets them on going down, moving changes only the
 * selected item, and lifting, cancelling or leaving the scene clears them. The align functions are
 * separate and only move the children.
 */
#include "engine/menu/Menu.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace eng {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) { return createWithItems(items.raw()); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// Fails only when Layer::init() fails, and then the create functions return null. An empty list is
// valid and gives a menu without items.
bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    for (MenuItem* item : items)
        if (item) addChild(item);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks call the virtual onTouch methods through this, so an override in a subclass
    // takes effect.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // The reference is kept so that onEnter can register this same listener again.
    listener_ = listener;
    eventDispatcher_->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Menu::onEnter() {
    // A menu cleaned up on removal lost its listener; it takes touches again once back.
    if (listener_ && !listener_->isRegistered())
        eventDispatcher_->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    Layer::onEnter();
}

void Menu::onExit() {
    // A finger may still be down when the menu leaves the scene; without this its item would stay
    // selected.
    if (tracking_) stopTracking();
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // selectedItem_ is a plain pointer that holds no reference, so it must not outlast the child.
    // tracking_ stays set, and the same finger can still move onto another item.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

MenuItem* Menu::getItemForTouch(const Touch* touch) {
    // Inside a scrolled view only the items in its window can be touched; the others are out of
    // sight even where their rectangles lie under the finger.
    if (!isShownByAncestorsAt(touch->getLocation())) return nullptr;
    sortAllChildren();
    const auto& children = getChildren().raw();
    // Walks the sorted children from the back, so where two items overlap the later one gets the
    // touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertTouchToNodeSpace(touch);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

// Returning true claims the touch, and the later move, end and cancel handlers then act on that
// same Touch object. Returning false selects nothing and leaves the touch to other listeners.
bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (!enabled_ || !isVisibleInTree()) return false;
    if (tracking_) {
        // One finger at a time; a tracked finger that is no longer down was lost on the way.
        if (trackedTouch_ && eventDispatcher_->getActiveTouch(trackedTouch_->getID()) == trackedTouch_.get())
            return false;
        stopTracking();
    }
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    trackedTouch_ = touch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch != trackedTouch_.get()) return;
    MenuItem* item = getItemForTouch(touch);
    // Unchanged means no calls, so an item gets selected() once per entry and not on each move. A
    // null item is a valid new state: tracking goes on and the finger may come back.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (!tracking_ || touch != trackedTouch_.get()) return;
    RefPtr<Menu> keep(this); // the item's callback may remove the menu
    // Holds the item through its callback. The tracking state is cleared before activate(), so a
    // callback that inspects the menu finds no touch in progress.
    RefPtr<MenuItem> item(selectedItem_);
    tracking_ = false;
    trackedTouch_.reset();
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch != trackedTouch_.get()) return;
    stopTracking();
}

void Menu::stopTracking() {
    MenuItem* item = selectedItem_;
    tracking_ = false;
    trackedTouch_.reset();
    selectedItem_ = nullptr;
    if (item) item->unselected();
}

// Starting at -padding cancels the one gap too many that the loop adds. Heights 40 and 20 with
// padding 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5. Placing centres
// relies on the middle anchor that MenuItem sets.
void Menu::alignItemsVerticallyWithPadding(float padding) {
    sortAllChildren();
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

// Works from the left edge with scaled widths: 100 and 50 with padding 10 total 160, x starts at
// -80, and the centres land at -30 and 55.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    sortAllChildren();
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

std::string Menu::describe() const {
    if (!enabled_) return "disabled";
    return tracking_ ? "tracking" : "";
}

} // namespace eng
