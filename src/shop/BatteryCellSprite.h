#pragma once
// The row of one special cannon item on the backpack's function-cannon tab: on the left the card
// (BatterySprite: a pedestal with the cannon's live preview and the activate, upgrade and renew
// buttons), on the right the details (BatteryDetailCell: name, skill, level, remaining time,
// description and the equip button) and below them one button per cannon level
// (BatteryLevelBtn). A level button shows that level in the preview and the details, and starts
// the activation or the upgrade when it offers one. Equipping goes through the backpack (44101),
// upgrading sends 44086, activating buys the cannon's pack in the store, renewing opens the
// renewal panel.
#include <array>
#include <string>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Menu;
class Sprite;
}
class ShowCannonSprite;

// One level of a cannon: its picture and the marks of what the level is to the player.
class BatteryLevelBtn : public eng::MenuItemSprite {
public:
    // The level a button stands for: 1..10, 1..7 for the sakura cannon (item 2), 0 as 1.
    static int levelFor(int itemId, int level);
    static BatteryLevelBtn* createBtnWithLevel(int itemId, int level, const Callback& callback);
    using eng::MenuItemSprite::init;
    bool init(int itemId, int level, const Callback& callback);

    // The marks for the highest owned level and the level in use; `first` only on level 1.
    void updateBtnState(int maxLevel, int inUse, bool first);
    void setBtnBeTouchedTX(bool show);
    void setBtnBeZhuangBTx(bool show);
    void setJiHuoTxIsVisible(bool show);
    void setShengjiTxIsVisible(bool show);
    void setZuanTipIsVisible(bool show);
    void showZhuangBeiAnimation();

    int getLevel() const { return level_; }
    int getItemId() const { return itemId_; }
    bool isNotOwnedShown() const { return notOwned_[0]->isVisible(); }
    bool isActivateHintShown() const { return activateL_[0]->isVisible(); }
    bool isUpgradeHintShown() const { return upgradeL_[0]->isVisible(); }
    bool isPricePlateShown() const { return pricePlate_->isVisible(); }
    bool isEquippedShown() const { return inUse_[0]->isVisible(); }
    bool isLookShown() const { return look_[0]->isVisible(); }
    bool isHighlightShown() const { return highlight_[0]->isVisible(); }
    eng::Label* getPriceL() const { return priceL_; }
    const char* typeName() const override { return "BatteryLevelBtn"; }

private:
    using Pair = std::array<eng::Node*, 2>;
    static void show(const Pair& marks, bool visible);
    bool owned() const;

    int level_ = 1;
    int itemId_ = 0;
    Pair notOwned_{}, activateL_{}, upgradeL_{}, equippedBg_{}, inUse_{}, glow_{}, look_{}, highlight_{};
    eng::Node* pricePlate_ = nullptr;
    eng::Label* priceL_ = nullptr;
    eng::Sprite* flash_ = nullptr;
};

// The details of the level shown: name, level, remaining time, description, equip controls.
class BatteryDetailCell : public eng::Node {
public:
    // The remaining time of a timed item as the details write it ("0分钟", "%d分钟", "%d小时",
    // "%d天").
    static std::string timeText(int seconds);
    static BatteryDetailCell* creatCellWithId(int itemId);
    using eng::Node::init;
    bool init(int itemId);

    // Reads the owned and used levels and shows the level in use.
    void updateBatteryDetailCell();
    void updateBatteryCellByLevel(int level);
    void zhuangbeiBtnTouched(eng::Ref* sender);
    void zhuangbeiSucceed();

    int getShowCannonDetailLevel() const { return shownLevel_; }
    eng::Label* getNameL() const { return nameL_; }
    eng::Label* getLevelL() const { return levelL_; }
    eng::Label* getTimeL() const { return timeL_; }
    eng::Label* getDescL1() const { return desc1_; }
    eng::Label* getDescL2() const { return desc2_; }
    eng::MenuItemSprite* getEquipBtn() const { return equipBtn_; }
    eng::Sprite* getEquippedMark() const { return equipped_; }
    const char* typeName() const override { return "BatteryDetailCell"; }

private:
    eng::Label* nameL_ = nullptr;
    eng::Label* levelL_ = nullptr;
    eng::Label* timeL_ = nullptr;
    eng::Label* desc1_ = nullptr;
    eng::Label* desc2_ = nullptr;
    int maxLevel_ = 0;
    int inUse_ = 0;
    int itemId_ = 0;
    int shownLevel_ = 1;
    eng::MenuItemSprite* equipBtn_ = nullptr;
    eng::Sprite* equipped_ = nullptr;
};

// The card: the pedestal with the preview, and the activate, upgrade and renew buttons.
class BatterySprite : public eng::Node {
public:
    // The store product that activates a cannon item; empty for the items that activate another
    // way (the sakura and the bomb cannon) or have no product.
    static std::string productOf(int itemId);
    // Null when the item's preview cannot be made.
    static BatterySprite* createSpriteWithId(int itemId);
    using eng::Node::init;
    bool init(int itemId);

    void updateBatterySprite();
    void updateBatteryAnimationByLevel(int level);
    void stopCannonShotAnimation();
    // The card's own buttons pass true, the level buttons false (the analytics differ).
    void jihuoBtnTouched(bool fromButton);
    void shengjiBtnTouched(bool fromButton);
    void xuqiBtnTouched(eng::Ref* sender);

    ShowCannonSprite* getPreview() const { return preview_; }
    eng::MenuItemSprite* getUpgradeBtn() const { return upgradeBtn_; }
    eng::MenuItemSprite* getRenewBtn() const { return renewBtn_; }
    eng::MenuItemSprite* getActivateBtn() const { return activateBtn_; }
    const char* typeName() const override { return "BatterySprite"; }

private:
    eng::MenuItemSprite* upgradeBtn_ = nullptr;
    eng::MenuItemSprite* renewBtn_ = nullptr;
    eng::MenuItemSprite* activateBtn_ = nullptr;
    ShowCannonSprite* preview_ = nullptr;
    int itemId_ = 0;
    int inUse_ = 0;
};

class BatteryCellSprite : public eng::Node {
public:
    static constexpr float kWidth = 897;
    static constexpr float kHeight = 377;

    // Null when the item has no row in the item table or its card cannot be made. With any
    // `levels` but 10 the buttons of levels 8 to 10 are hidden.
    static BatteryCellSprite* createCellSpriteById(int itemId, int levels);
    virtual bool initWithId(int itemId, int levels);

    // The owned and used levels again from the backpack.
    void updateBatteryCellSprite();
    void updateLevelBtnStateByLevel(int maxLevel, int inUse);
    void setUseCannonBeLook();
    // The tap on a level button: with `fly` the level's cannon flies to the card first.
    void setLevelBtnByClicked(BatteryLevelBtn* button, bool fly, bool isFirst);
    // The backpack's equip succeeded for that level.
    void showLevelBtnZhuangBeiAnimationByLevel(int level);
    // true restarts the preview at the shown level; false stops its shots and pauses the row
    // whole (the preview's waves, fish, bursts and collision checks, the buttons' looks).
    void isPlayCannonAnimate(bool play);
    bool isPreviewPlaying() const { return previewPlaying_; }

    int getShowCannonDetailLevel() const { return detail_->getShowCannonDetailLevel(); }
    int getItemId() const { return itemId_; }
    int getLevels() const { return levels_; }
    int getShownLevel() const { return shownLevel_; }
    bool isClickable() const { return clickable_; }
    BatteryLevelBtn* getLevelBtn(int level) const { return level >= 1 && level <= 10 ? buttons_[level - 1] : nullptr; }
    BatterySprite* getCard() const { return card_; }
    BatteryDetailCell* getDetailCell() const { return detail_; }

    const char* typeName() const override { return "BatteryCellSprite"; }

private:
    BatteryDetailCell* detail_ = nullptr;
    int itemId_ = 0;
    int levels_ = 0;
    BatterySprite* card_ = nullptr;
    BatteryLevelBtn* buttons_[10] = {};
    eng::Menu* menu_ = nullptr;
    bool clickable_ = true;
    int shownLevel_ = 1;
    bool previewPlaying_ = true;
};
