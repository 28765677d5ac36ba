/*
 * Keeps an ordered list of widgets, which are also children of the scroll container, and works out
 * where each one goes. Edits change the list and the children together, shift the selected index
 * to match, and then call refreshView, which recomputes container size and positions from the
 * items. Presses and releases are turned into a selected index and listener calls.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cstdio>

namespace eng::ui {

ListView* ListView::create() { return createNode<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    // The base version is called by name to skip the relayout in this class's override.
    ScrollView::setDirection(Direction::VERTICAL);
    return true;
}

ListView::~ListView() = default;

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    // The container's least size and the centring of items both depend on the view's size, so a
    // resize needs a new layout.
    ScrollView::setContentSize(size);
    refreshView();
}

// --- items -------------------------------------------------------------------------------------

void ListView::setItemModel(Widget* model) { model_ = model; }

void ListView::pushBackDefaultItem() { insertDefaultItem(static_cast<ssize_t>(items_.size())); }

void ListView::insertDefaultItem(ssize_t index) {
    if (!model_) return;
    if (Widget* item = model_->clone()) insertCustomItem(item, index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<ssize_t>(items_.size())); }

bool ListView::placeItem(Widget* item, ssize_t index) {
    // An item already in the list is refused, so each item has one index and one place in the
    // container.
    if (!item || !container_ || items_.contains(item)) return false;
    // The old parent may hold the last reference; this one keeps the item alive until it is in its
    // new place.
    RefPtr<Widget> keep(item);
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    size_t at = static_cast<size_t>(std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(items_.size())));
    items_.insert(at, item);
    container_->addChild(item);
    // With item 2 selected, an insertion at 1 or 2 moves the selection to 3, and one at 3 leaves
    // it. With nothing selected, -1 is below any position and stays.
    if (selected_ >= static_cast<ssize_t>(at)) ++selected_;
    return true;
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (placeItem(item, index)) refreshView();
}

void ListView::insertCustomItems(const std::vector<Widget*>& items, ssize_t index) {
    bool placed = false;
    // Clamped here although placeItem clamps too, because the position is counted up. From index
    // -2, three items must go to 0, 1 and 2; unclamped they would all land at 0, in reverse order.
    // A refused item uses up no position.
    ssize_t at = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(items_.size()));
    for (Widget* item : items) {
        if (!placeItem(item, at)) continue;
        placed = true;
        ++at;
    }
    if (placed) refreshView();
}

void ListView::removeItem(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return;
    // Keeps the item alive past the erase, for the parent check and the removal below.
    RefPtr<Widget> item(items_.at(static_cast<size_t>(index)));
    items_.erase(static_cast<size_t>(index));
    // An item that was moved to another parent meanwhile stays there and only leaves the list.
    if (item->getParent() == container_) container_->removeChild(item.get(), true);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    refreshView();
}

// On an empty list this passes -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(items_.size()) - 1); }

void ListView::removeAllItems() {
    Vector<Widget*> old;
    // The list is emptied first, so code that runs while the children are removed finds no stale
    // items in it.
    old.swap(items_);
    for (Widget* item : old)
        if (item->getParent() == container_) container_->removeChild(item, true);
    selected_ = -1;
    refreshView();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
    return items_.at(static_cast<size_t>(index));
}

ssize_t ListView::getIndex(Widget* item) const { return items_.getIndex(item); }

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

// --- layout ------------------------------------------------------------------------------------

void ListView::refreshView() {
    if (!container_) return;
    bool vertical = isVerticalLayout();
    float total = 0;
    for (Widget* item : items_) {
        Rect box = item->getBoundingBox();
        total += vertical ? box.size.height : box.size.width;
    }
    // n items have n - 1 gaps: three of height 30 with margin 5 need 90 + 10 = 100. The check
    // keeps the unsigned size from wrapping below zero.
    if (!items_.empty()) total += margin_ * static_cast<float>(items_.size() - 1);

    Size view = contentSize_;
    Size old = container_->getContentSize();
    Size inner = vertical ? Size(view.width, std::max(total, view.height))
                          : Size(std::max(total, view.width), view.height);
    container_->setContentSize(inner);

    // A vertical list starts at the top and counts down. With height 100 and the three items
    // above, the bottoms land at 70, 35 and 0.
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_) {
        Rect box = item->getBoundingBox();
        Vec2 corner = box.origin - item->getPosition(); // the box's corner relative to the position
        if (vertical) {
            // Taking off the corner makes the result independent of the item's anchor. In a
            // container 100 wide, a box 40 wide with a centred anchor has corner.x -20, so x is 50
            // - 20 + 20 = 50.
            item->setPosition(
                Vec2(inner.width / 2 - box.size.width / 2 - corner.x, cursor - box.size.height - corner.y));
            cursor -= box.size.height + margin_;
        } else {
            item->setPosition(Vec2(cursor - corner.x, inner.height / 2 - box.size.height / 2 - corner.y));
            cursor += box.size.width + margin_;
        }
    }

    // A vertical list keeps its top edge where it was: the container grew or shrank below it.
    Vec2 offset = getContentOffset();
    // If the height grows from 200 to 250, an offset of -100 becomes -150, and the top edge stays
    // at 100. clampOffset has the last word on the result.
    if (vertical) offset.y -= inner.height - old.height;
    Vec2 next = clampOffset(offset);
    if (next != getContentOffset()) moveContainer(next);
}

// --- selection ---------------------------------------------------------------------------------

ssize_t ListView::itemAt(const Vec2& worldPoint) const {
    if (!container_) return -1;
    Vec2 p = container_->convertToNodeSpace(worldPoint);
    // Where boxes overlap, as a negative margin can cause, the lowest index wins.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_.at(i)->getBoundingBox().containsPoint(p)) return static_cast<ssize_t>(i);
    return -1;
}

void ListView::onPress(const Vec2& worldPoint) {
    ssize_t index = itemAt(worldPoint);
    pressedOnItem_ = index >= 0;
    // A press beside the items leaves the earlier selection as it was.
    if (!pressedOnItem_) return;
    selected_ = index;
    fireListEvent(EventType::ON_SELECTED_ITEM_START);
}

void ListView::onRelease(const Vec2&, bool dragged, bool cancelled) {
    // The flag is read and cleared before the listener runs, and also after a drag or a cancel, so
    // each release needs a new press on an item to send the end event.
    bool pressed = pressedOnItem_;
    pressedOnItem_ = false;
    if (pressed && !dragged && !cancelled) fireListEvent(EventType::ON_SELECTED_ITEM_END);
}

void ListView::fireListEvent(EventType type) {
    if (!listCallback_) return;
    // The listener may drop the last reference to this list or set another listener; the reference
    // and the copied callback keep both alive until the call returns.
    RefPtr<ListView> keep(this);
    ccListViewCallback callback = listCallback_;
    callback(this, type);
}

std::string ListView::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "items=%zu", items_.size());
    return std::string(buf) + " " + ScrollView::describe();
}

} // namespace eng::ui
