#pragma once
// A scroll view that lines up widget items along its direction (vertical by default: from the top
// down; horizontal: from the left), `margin` points apart, each centred across the view. The
// container is at least the view's size. Items are laid out at once on every change; after
// changing an item's size call refreshView. A relayout keeps the content's leading edge (the top
// of a vertical list, the left of a horizontal one) where it was, so a new list starts at its top.
//
// Selection: a finger that goes down on an item (on the list itself or on a widget inside the
// item) selects it and sends ON_SELECTED_ITEM_START; lifting it without having dragged the list
// sends ON_SELECTED_ITEM_END. Inserting or removing items before the selected one keeps the
// selection on the same item; removing the selected item clears it (index -1).
#include <functional>
#include <sys/types.h>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace eng::ui {

class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();
    bool init() override;
    ~ListView() override;

    // Vertical or horizontal; BOTH and NONE lay out vertically.
    void setDirection(Direction direction) override;

    // The model that pushBackDefaultItem and insertDefaultItem copy (retained).
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return model_.get(); }
    // Without a model (or one that cannot be copied) nothing is added.
    void pushBackDefaultItem();
    void insertDefaultItem(ssize_t index);
    void pushBackCustomItem(Widget* item);
    // An index past the end appends; a negative one inserts at the front.
    void insertCustomItem(Widget* item, ssize_t index);
    // Inserts the items in their order from `index` on and lays the list out once, not once an
    // item: for a list filled from a message, which may bring hundreds of entries.
    void insertCustomItems(const std::vector<Widget*>& items, ssize_t index);
    // An index outside the list removes nothing.
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();

    Widget* getItem(ssize_t index) const;
    const Vector<Widget*>& getItems() const { return items_; }
    ssize_t getIndex(Widget* item) const;
    size_t getItemCount() const { return items_.size(); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    // -1 while nothing is selected.
    ssize_t getCurSelectedIndex() const { return selected_; }
    using ScrollView::addEventListener;
    void addEventListener(ccListViewCallback callback) { listCallback_ = std::move(callback); }

    // Lays the items out again (after an item changed its size).
    void refreshView();
    void setContentSize(const Size& size) override;

    const char* typeName() const override { return "ListView"; }
    std::string describe() const override;

protected:
    void onPress(const Vec2& worldPoint) override;
    void onRelease(const Vec2& worldPoint, bool dragged, bool cancelled) override;

private:
    bool isVerticalLayout() const { return getDirection() != Direction::HORIZONTAL; }
    // Puts the item in the list without laying it out; false when it cannot go in.
    bool placeItem(Widget* item, ssize_t index);
    ssize_t itemAt(const Vec2& worldPoint) const;
    void fireListEvent(EventType type);

    Vector<Widget*> items_;
    RefPtr<Widget> model_;
    float margin_ = 0;
    ssize_t selected_ = -1;
    bool pressedOnItem_ = false;
    ccListViewCallback listCallback_;
};

} // namespace eng::ui
