/*
 * Implements menu items as nodes with an enabled flag, a selected flag and a callback, plus
 * variants that show this state through child nodes. The variants override selected(),
 * unselected() and setEnabled(), call the base version to store the flag and then bring their
 * children into line. Activation ends in MenuItem::activate, which runs the callback; the toggle
 * first moves on to its next sub-item. Each variant sizes itself from a child, and that size is
 * the area Menu tests for touches.
 */
#include "engine/menu/MenuItem.h"

namespace eng {

// --- MenuItem ------------------------------------------------------------------------------------

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Sets the flags directly instead of through the virtual setEnabled(), so no override runs before
// its child nodes exist. The subclass init functions call this before they add their nodes.
bool MenuItem::initWithCallback(const Callback& callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item or replace the callback.
    RefPtr<MenuItem> keep(this);
    // Runs a copy, because replacing callback_ from inside the call would destroy the function
    // object while it is still executing.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

// Subtracts the anchor offset from the position: a 40 by 20 item with a middle anchor at (100, 50)
// gives a rectangle with its origin at (80, 40).
Rect MenuItem::rect() const {
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(position_.x - anchor.x, position_.y - anchor.y, contentSize_.width, contentSize_.height);
}

std::string MenuItem::describe() const {
    if (!enabled_) return "disabled";
    return selected_ ? "selected" : "";
}

// --- MenuItemSprite ------------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// A null normal image makes this fail and create() return null. Null selected or disabled images
// are accepted and leave their slots empty.
bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!normal || !initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the node in one slot and fixes up the children; a null image just empties the slot.
// Callers must run updateImagesVisibility() afterwards, since a newly added image may be visible
// beside the current one.
void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    if (image) {
        // A node can have one parent only, so it leaves its old one first, without cleanup because
        // it stays in use.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        addChild(image);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    // The parent check covers an old image that has meanwhile been moved to another node. The slot
    // still holds its reference here, so the old image outlives the removal.
    if (slot && slot->getParent() == this) removeChild(slot.get(), true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return; // an item always has its normal image
    replaceImage(normal_, image);
    // Only the normal image sets the size, so the touch area stays the same while the other images
    // are shown.
    setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The flag has to change first, because updateImagesVisibility() reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Disabled wins over selected: a disabled item shows its disabled image or, without one, the
// normal image, even while selected_ is true. Exactly one image ends up visible once the normal
// image is set.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_.get();
    if (!enabled_ && disabledImage_) {
        shown = disabledImage_.get();
    } else if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_.get();
    }
    for (Node* image : {normal_.get(), selectedImage_.get(), disabledImage_.get()})
        if (image) image->setVisible(image == shown);
}

// --- MenuItemLabel -------------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!label || !initWithCallback(callback)) return false;
    setLabel(label);
    return true;
}

// Null and the current label are ignored, so an item that has a label keeps one.
void MenuItemLabel::setLabel(Node* label) {
    if (!label || label == label_.get()) return;
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    addChild(label);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(Vec2::ZERO);
    if (label_ && label_->getParent() == this) removeChild(label_.get(), true);
    label_ = label;
    // The label's own colour must be read before the tint goes on; the other way round, enabling
    // the item would bring back the disabled colour.
    enabledColor_ = label->getColor();
    if (!enabled_) label->setColor(disabledColor_);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    disabledColor_ = color;
    if (!enabled_ && label_) label_->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // This check protects enabledColor_. Disabling twice would otherwise read the already tinted
    // label and store the tint as its own colour.
    if (enabled == enabled_) return;
    if (label_) {
        if (enabled) {
            label_->setColor(enabledColor_);
        } else {
            // Read at the moment of disabling, so a colour given to the label since setLabel() is
            // the one that comes back.
            enabledColor_ = label_->getColor();
            label_->setColor(disabledColor_);
        }
    }
    MenuItem::setEnabled(enabled);
}

// --- MenuItemToggle ------------------------------------------------------------------------------

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback, const Vector<MenuItem*>& items) {
    return createWithItems(callback, items.raw());
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) { return createWithItems(nullptr, {item}); }

MenuItemToggle* MenuItemToggle::createWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithItems(callback, items)) {
        delete toggle;
        return nullptr;
    }
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    if (!initWithCallback(callback)) return false;
    for (MenuItem* item : items)
        if (item) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    subItems_.pushBack(item);
    // With nothing shown yet, the new sub-item is shown at once: the first one added gets index 0.
    // Later ones wait in the list, outside the node tree.
    if (!shown_) setSelectedIndex(static_cast<unsigned>(subItems_.size() - 1));
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_.at(selectedIndex_) : nullptr;
}

// Keeps at most one sub-item attached as a child. The outgoing one is detached without cleanup,
// since it can be shown again later.
void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= subItems_.size()) return;
    MenuItem* item = subItems_.at(index);
    selectedIndex_ = index;
    // The index is already stored at this point, so a list that holds the same item twice still
    // moves on although the child does not change.
    if (item == shown_ && item->getParent() == this) return;
    if (shown_ && shown_->getParent() == this) removeChild(shown_, false);
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    addChild(item);
    shown_ = item;
    setContentSize(item->getContentSize());
    // Puts the sub-item's bottom-left corner at the toggle's origin: an unscaled 40 by 20 item
    // with a middle anchor goes to (20, 10).
    item->setPosition(item->getAnchorPointInPoints());
}

void MenuItemToggle::activate() {
    if (!enabled_) return;
    // Advances before the callback runs, so the callback reads the new index. With three sub-items
    // index 2 goes to (2 + 1) % 3 = 0. The empty check also prevents a modulo by zero.
    if (!subItems_.empty()) setSelectedIndex(static_cast<unsigned>((selectedIndex_ + 1) % subItems_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // Only the current sub-item is told, as the others are not on screen.
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

} // namespace eng
