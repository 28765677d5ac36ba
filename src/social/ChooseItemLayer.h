#pragma once
// The gift strip of the composers: an item box on the left, a list of the giftable backpack items
// (types 12, 13, 15) that drops open beside it and scrolls sideways when they do not fit, and
// "-" / "+" with the count on its plate, held to what the backpack has.
//
// The strip takes its own touches (a tap on the item box opens or closes the list, a tap on an
// entry in the list's window picks it; a finger that moved more than 15 points picks nothing).
// The shop's quantity box switches that off (setIsNeedTouch(false)), and with it the hold to the
// backpack.
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <utility>
#include <vector>

class BackpackIcon;
namespace eng {
class Label;
class Menu;
class Sprite;
class Touch;
class Event;
class EventListenerTouchOneByOne;
namespace ui {
class ScrollView;
}
} // namespace eng

class ChooseItemLayer : public eng::Node {
public:
    // A release this far or farther from where the finger went down is a drag.
    static constexpr float kDragDistance = 15;

    static ChooseItemLayer* create();
    bool init() override;
    ~ChooseItemLayer() override;

    // Attaches `count` of `itemId` (as the friend picker presets it).
    void setDefaultItem(int itemId, int count);
    // A positive count is held to the backpack's (while the strip takes its own touches); zero or
    // less removes the attachment.
    void updateChooseItemNum(int n);
    void setNumMenuVisible(bool visible);
    // The attached item (0: none) and its count.
    int getChooseItemId() const;
    int getChooseItemNum() const { return count_; }
    // The attached item's icon in the item box, or null.
    BackpackIcon* getChooseIS() const { return chosen_; }
    // The cancel box that leads the list while an item is attached.
    eng::Sprite* getQxfjS() const { return cancel_.get(); }
    eng::Label* getFontXZFJ() const { return prompt_; }
    bool getIsNeedTouch() const { return needTouch_; }
    void setIsNeedTouch(bool need) { needTouch_ = need; }
    bool isListOpen() const;
    // The list's scroll view while the list was opened once, else null.
    eng::ui::ScrollView* getListView() const { return view_; }

    // What a tap on the item box and on an entry do (the cancel box is entry 0).
    void itemBoxTouched();
    void entryTouched(int itemId);
    // The giftable items the list offers, in order (the chosen one left out).
    std::vector<int> listedItems() const;

    const char* typeName() const override { return "ChooseItemLayer"; }

private:
    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void choose(int itemId);
    void clearChoice();
    void rebuildList();

    BackpackIcon* chosen_ = nullptr;
    int chosenId_ = 0;
    int count_ = 0;
    bool needTouch_ = true;
    bool moved_ = false;
    eng::Vec2 touchStart_;
    eng::Node* itemBox_ = nullptr;
    eng::Label* prompt_ = nullptr;
    eng::RefPtr<eng::Sprite> cancel_; // kept aside while the list does not show it
    eng::Node* listPanel_ = nullptr;
    eng::ui::ScrollView* view_ = nullptr;
    // The list's entries and their items (0: the cancel box), in the list's container.
    std::vector<std::pair<eng::Node*, int>> entries_;
    eng::Menu* countMenu_ = nullptr;
    eng::Label* countL_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
