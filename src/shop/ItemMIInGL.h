#pragma once
// The item button of the fishing table for one item id: the item's animated picture on the
// table's item frame with the count the player owns, or, with none left, its price in diamonds.
// A tap uses one (the conch, lock-on and precise-aim items are sent at once; an item of the item
// column arms the table's item shot), or buys one with diamonds, which the shop's handling of the
// purchase reply then uses. After a use the button rests for 10 s behind a radial grey sweep.
// Items 211..217 are consumables: with none left their button can be neither used nor bought.
#include <string>

#include "fishing/table/TableItemButton.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}
class TableScreen;

class ItemMIInGL : public TableItemButton {
public:
    // The alloy-warhead item, the only item of the column that may be bought at the table.
    static constexpr int kWarheadItem = 204;
    static constexpr const char* kNoBulletsText = "您今日的弹药已消耗殆尽，请明日再来！";
    static constexpr const char* kDiamondShortText = "亲，你的钻石不足了，是否先去补充一下？";

    // Null for an item without a row in the item table or without a look on the table.
    static ItemMIInGL* createItemMI(int itemId);
    virtual bool initItemMI(int itemId);

    // The tap: use one, or buy one with diamonds when none is left.
    void useItem(eng::Ref* sender);
    // The 10 s cooldown, and its end.
    void beTouched() override;
    void resetEnable(float dt = 0) override;
    void resetEnable(eng::Ref*) { resetEnable(0.f); }
    // Count, price and usability from the backpack.
    void updateCount() override;
    // Enables or disables the button; the sweep shows exactly while it is disabled.
    void setItemIsCanUse(bool usable);
    // The picture's animation runs only while the button is enabled.
    void setEnabled(bool enabled) override;
    // The purchase reply came: a button that waited for it can be touched again.
    void onPurchaseAnswered();
    bool isBuying() const { return buying_; }

    bool getIsBeTouched() const override { return isBeTouched_; }
    void setIsBeTouched(bool touched) override { isBeTouched_ = touched; }
    int getItemId() const override { return itemId_; }
    int getPrice() const { return price_; }
    eng::Label* getCountL() const { return countL_; }
    eng::Label* getPriceL() const { return priceL_; }
    eng::Sprite* getDiamondIcon() const { return diamondIcon_; }
    eng::ProgressTimer* getCooldownSweep() const { return sweep_; }

    // Arms the table's shot of an item of the column: its button rests, the column closes and
    // shows the item, and unless the day's bullets are used up (the button is then usable again
    // and `limitText` shows, false) the item's entry of the column is marked and the table aims.
    static bool startWarheadShot(TableScreen& table, int itemId, const std::string& limitText);

    const char* typeName() const override { return "ItemMIInGL"; }

protected:
    static bool isColumnItem(int itemId) { return itemId >= 204 && itemId <= 217; }
    static bool isConsumable(int itemId) { return itemId >= 211 && itemId <= 217; }

    int itemId_ = 0;
    bool isBeTouched_ = false;
    bool buying_ = false;
    int price_ = 0;
    eng::Label* countL_ = nullptr; // children of the button
    eng::Label* priceL_ = nullptr;
    eng::Sprite* diamondIcon_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    eng::ProgressTimer* sweep_ = nullptr;
};
