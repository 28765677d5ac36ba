#pragma once
// Menu items: nodes that a Menu selects while a finger is on them and activates when the finger
// lifts on them. The callback receives the item.
//   MenuItemSprite  - normal / selected / disabled images (any nodes)
//   MenuItemLabel   - one label node, tinted while disabled
//   MenuItemToggle  - several sub-items, one shown; activating shows the next one
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool init() override { return initWithCallback(nullptr); }
    bool initWithCallback(const Callback& callback);

    // Calls the callback when the item is enabled.
    virtual void activate();
    // A finger went down on (or moved onto) the item, and left it again.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setCallback(const Callback& callback) { callback_ = callback; }
    // The item's content rectangle in its parent's space, ignoring scale and rotation.
    Rect rect() const;

    const char* typeName() const override { return "MenuItem"; }
    std::string describe() const override;

protected:
    bool enabled_ = true;
    bool selected_ = false;
    Callback callback_;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    // The normal image is required; the item takes its size.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // Each image becomes a child placed with its bottom-left corner at the item's.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selectedImage_.get(); }
    Node* getDisabledImage() const { return disabledImage_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "MenuItemSprite"; }

protected:
    // Shows the image of the current state: selected or disabled when there is one, else normal.
    void updateImagesVisibility();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> normal_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabledImage_;
};

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);
    bool initWithLabel(Node* label, const Callback& callback);

    // The label becomes the item's child; the item takes its size.
    void setLabel(Node* label);
    Node* getLabel() const { return label_.get(); }
    // The label's colour while the item is disabled; its own colour comes back on enabling.
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return disabledColor_; }

    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "MenuItemLabel"; }

private:
    RefPtr<Node> label_;
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_;
};

class MenuItemToggle : public MenuItem {
public:
    // createWithCallback(cb, on, off) or createWithCallback(cb, on, off, nullptr); null items are skipped.
    template <typename... Items>
    static MenuItemToggle* createWithCallback(const Callback& callback, MenuItem* item, Items... more) {
        return createWithItems(callback, {item, static_cast<MenuItem*>(more)...});
    }
    static MenuItemToggle* createWithCallback(const Callback& callback, const Vector<MenuItem*>& items);
    static MenuItemToggle* create(MenuItem* item);
    static MenuItemToggle* createWithItems(const Callback& callback, const std::vector<MenuItem*>& items);
    bool initWithItems(const Callback& callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return subItems_; }
    // Shows sub-item `index` (an index past the end is ignored).
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    MenuItem* getSelectedItem() const;

    // Shows the next sub-item (wrapping), then calls the callback.
    void activate() override;
    void selected() override;
    void unselected() override;
    // Enables or disables every sub-item with the toggle.
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "MenuItemToggle"; }

private:
    Vector<MenuItem*> subItems_;
    unsigned selectedIndex_ = 0;
    MenuItem* shown_ = nullptr; // the sub-item that is currently a child
};

} // namespace eng
