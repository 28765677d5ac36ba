#pragma once
// The table's item buttons and its item menu: the conch, lock-on and precise-aim buttons, and the
// item-menu button at the bottom centre with its cooldown sweep, the column of warhead buttons it
// opens (the item menu, filled when the table opens) and the drill item's icon on my cannon.
#include "engine/base/Types.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Sprite;
}
class CannonSprite;
class NewRoomConfig;
class TableItemButton;

// What the item menu use of the table.
class TableItemMenuHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual CannonSprite* getMyCannon() const = 0;
    virtual int getRoomType() const = 0;
    virtual const NewRoomConfig* getRoomTypeRow() const = 0;

protected:
    ~TableItemMenuHost() = default;
};

class TableItemMenu {
public:
    explicit TableItemMenu(TableItemMenuHost& table) : table_(table) {}
    // Builds the item buttons and the item-menu button into `buttons` (the table's button menu),
    // then the empty item menu on the table (z-order 9), for a screen W wide.
    void build(eng::Menu* buttons, float W);
    // Fills the item menu with the warheads the room allows (hidden until the column opens) and
    // gives the item-menu button its drill icons.
    void fill();

    // The buttons an opening table shows; the precise-aim button unless `preciseAim` is false.
    void showOnOpen(bool preciseAim);
    // The lock-on and precise-aim buttons go to the edge away from my cannon.
    void layOutFor(bool myCannonAtLeft, float W);
    void showPreciseAim(bool shown);
    // A point of the table on the conch, lock-on or precise-aim button.
    bool isOnItemButton(const eng::Vec2& p) const;
    // The conch, lock-on and precise-aim buttons show the backpack's counts.
    void updateItemCount();

    // Toggles the warhead column; with `closeOnly` it only closes it.
    void toggleColumn(bool closeOnly);
    // The warhead of the column that was chosen and waits for its point, or null.
    TableItemButton* waitingItem() const;
    // The item-menu button rests while the used item cools down.
    void restAfterUse();
    // The drill item charges my cannon.
    void chargeDrill();
    // The drill icon on my cannon shows the item.
    void setDrillIcon(int itemId);

    TableItemButton* getHjhlBtn() const { return HjhlBtn; }
    TableItemButton* getJmzbBtn() const { return JmzbBtn; }
    TableItemButton* getZmzxBtn() const { return ZmzxBtn; }
    eng::MenuItemSprite* getSsdwBtn() const { return SsdwBtn; }
    eng::ProgressTimer* getSsdwCdPT() const { return SsdwCdPT; }
    eng::Menu* getSsdwMenu() const { return SsdwMenu; }
    eng::Sprite* getHjdtIcon() const { return HjdtIcon; }

private:
    TableItemMenuHost& table_;
    TableItemButton* HjhlBtn = nullptr;
    TableItemButton* JmzbBtn = nullptr;
    TableItemButton* ZmzxBtn = nullptr;
    eng::MenuItemSprite* SsdwBtn = nullptr;
    eng::ProgressTimer* SsdwCdPT = nullptr;
    eng::Menu* SsdwMenu = nullptr;
    eng::Sprite* HjdtIcon = nullptr;
};
