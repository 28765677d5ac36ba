#pragma once
// The switch popup of a seat cannon: an entry per cannon kind the player may switch to (locked
// while the player holds none of the kind's cannon item) and, outside the match rooms, the
// backpack. The part owns the popup; the cannon opens and closes it and makes the switch an entry
// asks for.
#include "data/CannonTypes.h"

#include <vector>

namespace eng {
class Menu;
class Node;
}

// What the switch popup needs of its cannon.
class CannonSwitchHost {
public:
    // The node the popup stands on (the cannon).
    virtual eng::Node* popupParent() = 0;
    // Whether the local player holds the backpack item.
    virtual bool holdsItem(int itemId) const = 0;
    virtual void switchEntryChosen(CANNOT_TYPE type) = 0;
    virtual void backpackEntryChosen() = 0;

protected:
    ~CannonSwitchHost() = default;
};

class CannonSwitcher {
public:
    explicit CannonSwitcher(CannonSwitchHost& host) : host_(host) {}

    // The popup for a seat holding `current`, with the kinds `offered` in their order; the match
    // rooms offer fewer kinds and no backpack.
    void open(CANNOT_TYPE current, const std::vector<int>& offered, bool matchRoom);
    // Removes the popup (if open).
    void close();
    eng::Menu* menu() const { return switchMenu; }

private:
    CannonSwitchHost& host_;
    eng::Menu* switchMenu = nullptr;
};
