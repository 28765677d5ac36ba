#pragma once
// One row of the backpack's item and assault-cannon lists: the item's name, icon with its count,
// description and the buttons its item type offers (use, give, exchange, upgrade, renew).
#include "engine/graphics/Sprite.h"

namespace eng {
class Menu;
class MenuItemSprite;
}
struct BackpackNews;
class PlayBackpackSprite;

class PlayBackpackCellSprite : public eng::Sprite {
public:
    static constexpr int kUseTag = 20;
    static constexpr int kGiveTag = 30;

    // Null when the entry's item has no row in the item table.
    static PlayBackpackCellSprite* createCellSprite(const BackpackNews* entry);
    virtual bool initWithEntry(const BackpackNews* entry);

    void updateItemCellNumber(int count);
    // Rows of type 15 (assault cannons) only: the use button at a table, the give button elsewhere.
    void setCellUseBtnVisible(bool show);
    void setMenuEnable(bool enabled);

    void useBtnTouched(eng::Ref* sender);
    void giveBtnTouched(eng::Ref* sender);
    void duihuanBtnTouched(eng::Ref* sender);
    void shengjiBtnTouched(eng::Ref* sender);
    void xuqiBtnTouched(eng::Ref* sender);
    void zhuangbeiBtnTouched(eng::Ref*) {}
    void jiechuBtnTouched(eng::Ref*) {}

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int itemId) { itemId_ = itemId; }
    int getMaxLevel() const { return maxLevel_; }
    PlayBackpackSprite* getIcon() const { return icon_; }
    eng::Menu* getMenu() const { return menu_; }
    // The row's button of that tag or name, null when it has none.
    eng::MenuItemSprite* button(const char* name) const;

    const char* typeName() const override { return "PlayBackpackCellSprite"; }

private:
    eng::MenuItemSprite* addButton(int look, const char* title, const char* name, int tag,
                                   void (PlayBackpackCellSprite::*handler)(eng::Ref*));
    void layOutButtons();

    int type_ = 0;
    int itemId_ = 0;
    PlayBackpackSprite* icon_ = nullptr; // children of the row
    eng::Menu* menu_ = nullptr;
    int maxLevel_ = 0;
};
