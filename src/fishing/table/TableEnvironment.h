#pragma once
// The table's buttons and boxes fitted to the room kind it is entered with. The ordinary rooms
// (1-4 and 13) offer the shop, chat, auto-fire and the four item buttons, the shot allowance bar,
// the crab bounty and the treasure by their server switches, and no match boxes. A match room
// offers what its room row allows (shooting kind 1 keeps the shop, auto-fire and treasure; the
// row's items their buttons), names the match and shows the match boxes; without a row nothing
// changes. In every room the conch and item-menu buttons sit at the bottom centre by my seat.
#include "fishing/cannon/CannonTableDelegate.h"
namespace eng {
class Label;
class MenuItemSprite;
class Node;
class Scale9Sprite;
class Sprite;
}
class NewRoomConfig;
class TableItemButton;

// What the room environment use of the table.
class TableEnvironmentHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual PlayerPos getMyPostion() const = 0;
    virtual const NewRoomConfig* getRoomTypeRow() const = 0;
    virtual void setIsSCisVisible(bool value) = 0;
    virtual void setIsTGisVisible(bool value) = 0;
    virtual eng::MenuItemSprite* getShopBtn() const = 0;
    virtual eng::MenuItemSprite* getTalkBtn() const = 0;
    virtual eng::MenuItemSprite* getTuoguanBtn() const = 0;
    virtual eng::MenuItemSprite* getCrabBtn() const = 0;
    virtual eng::MenuItemSprite* getLuckyBoxBtn() const = 0;
    virtual eng::MenuItemSprite* getSsdwBtn() const = 0;
    virtual TableItemButton* getHjhlBtn() const = 0;
    virtual TableItemButton* getJmzbBtn() const = 0;
    virtual TableItemButton* getZmzxBtn() const = 0;
    virtual eng::Sprite* getRemainBulletBg() const = 0;
    virtual eng::Scale9Sprite* getMatchInfoBg() const = 0;
    virtual eng::Scale9Sprite* getMatchTimeBg() const = 0;
    virtual eng::Label* getMatchNameL() const = 0;

protected:
    ~TableEnvironmentHost() = default;
};

class TableEnvironment {
public:
    explicit TableEnvironment(TableEnvironmentHost& table) : table_(table) {}

    void apply(int roomType);
    // A match room's item buttons: only those its rule row allows show.
    void showAllowedItems();

private:
    void showOrdinaryRoom();
    void showMatchRoom();
    void placeItemButtons();

    TableEnvironmentHost& table_;
};
