#pragma once
// The gift strip of the composers: an item box on the left, a list of the giftable backpack items
// (types 12, 13, 15) that drops open beside it, and "-" / "+" with the count, held to what the
// backpack has.
#include "engine/scene/Node.h"

#include <vector>

class BackpackIcon;
namespace eng {
class Label;
class Menu;
class Touch;
class Event;
} // namespace eng

class ChooseItemLayer : public eng::Node {
public:
    static ChooseItemLayer* create();
    bool init() override;

    // Attaches `count` of `itemId` (as the friend picker presets it).
    void setDefaultItem(int itemId, int count);
    // A positive count is held to the backpack's; zero or less removes the attachment.
    void updateChooseItemNum(int n);
    // The attached item (0: none) and its count.
    int getChooseItemId() const;
    int getChooseItemNum() const { return count_; }
    bool isListOpen() const;

    // A tap on the item box toggles the list; a tap on an entry picks it (its first entry, the
    // cancel box, removes the attachment while one is chosen).
    void itemBoxTouched();
    void entryTouched(int itemId); // 0: the cancel box
    // The giftable items the list offers, in order (the chosen one left out).
    std::vector<int> listedItems() const;

    const char* typeName() const override { return "ChooseItemLayer"; }

private:
    void choose(int itemId);
    void clearChoice();
    void rebuildList();

    BackpackIcon* chosen_ = nullptr;
    int chosenId_ = 0;
    int count_ = 0;
    eng::Node* itemBox_ = nullptr;
    eng::Label* prompt_ = nullptr;
    eng::Node* listPanel_ = nullptr;
    eng::Menu* countMenu_ = nullptr;
    eng::Label* countL_ = nullptr;
    eng::Menu* listMenu_ = nullptr;
};
