#pragma once
// The table's menus around the screen: the side panel that slides in with its four buttons (fish
// kinds, my info, settings, back), and the button column with the arrow that opens the panel, the
// shop, chat and auto-fire buttons, the gold top-up button with its purchase spinner, and the
// treasure and crab bounty buttons. The conch, lock-on, precise-aim and item-menu buttons of the
// item menu share the column's menu (TableItemMenu builds them into it). Which of the buttons a
// room kind offers is the room environment's to say.
#include "engine/base/Types.h"
#include "shell/Selectors.h"

#include <vector>

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace eng
class LoadingCircleLayer;
class SwimFish;

// What the menus use of the table.
class TableMenusHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual int getRoomType() const = 0;
    virtual int currentRoomBelongToRoomType() const = 0;
    virtual bool getIsBcjbing() const = 0;
    virtual bool getIsSCisVisible() const = 0;
    virtual bool getIsTGisVisible() const = 0;
    virtual void ssdwMenuBeTouched(bool closeOnly) = 0;
    virtual void tuoguanBtnTouched(eng::Ref* sender) = 0;
    virtual void backToHall() = 0;
    // The table's answer to the confirmed leave box of a match room (called on the table node).
    virtual SEL_CallFuncO leaveConfirmedSelector() const = 0;

protected:
    ~TableMenusHost() = default;
};

class TableMenus {
public:
    explicit TableMenus(TableMenusHost& table) : table_(table) {}
    // Built in these steps, between which the table stacks its other nodes: the side panel (z-order
    // 9, outside the screen), the column's menu (z-order 9) with the arrow, shop, chat, auto-fire and
    // top-up buttons, and then the treasure and crab buttons in the same menu with the top-up
    // button's pulse and its spinner (z-order 6).
    void buildSidePanel();
    void buildColumn(float W, float H);
    void buildTreasureAndCrab(float W, bool narrow);

    // My side's layout once my seat is known: the panel and the column at the edge away from my
    // cannon, the top-up button (and its spinner) beside my cannon.
    void layOutFor(bool myCannonAtLeft, float W, bool narrow);
    // Slides the open side panel back out and brings the column's buttons back.
    void closeSidePanel();
    // The treasure button's pirate-shark decorations show while both lucky conditions hold.
    void showTreasureDecorations();
    // Whether the treasure's animated decoration shows (a draw waits unopened).
    bool treasureDecorationsShown() const;
    // The top-up button shows when I am short of gold for a shot, and auto-fire is disabled then.
    void showTopUp(bool shortOfGold);
    void stopTopUpSpinner();
    void setAutoFireEnabled(bool enabled);
    bool getAutoFireEnabled() const { return autoFireEnabled; }
    void showAutoFireButton(bool shown);
    void showCrabEntry();

    eng::Scale9Sprite* getSidePanelBg() const { return SidePanelBg; }
    eng::Menu* getSideMenu() const { return SideMenu; }
    eng::Menu* getButtonMenu() const { return mainMenu; }
    eng::MenuItemSprite* getSideArrowBtn() const { return SideArrowBtn; }
    eng::MenuItemSprite* getShopBtn() const { return ShopBtn; }
    eng::MenuItemSprite* getTalkBtn() const { return TalkBtn; }
    eng::MenuItemSprite* getTuoguanBtn() const { return TuoguanBtn; }
    eng::MenuItemSprite* getBcjbBtn() const { return BcjbBtn; }
    LoadingCircleLayer* getBcjbLoading() const { return BcjbLoading; }
    eng::MenuItemSprite* getLuckyBoxBtn() const { return LuckyBoxBtn; }
    eng::Scale9Sprite* getLuckyBoxTipBg() const { return LuckyBoxTipBg; }
    eng::Label* getLuckyBoxTipL() const { return LuckyBoxTipL; }
    eng::MenuItemSprite* getCrabBtn() const { return CrabBtn; }

private:
    using Handler = void (TableMenus::*)(eng::Ref*);
    eng::MenuItemSprite* columnButton(const char* picture, bool pressedCopy, Handler handler);
    void buildTreasureExtras();
    void buildCrabBody();
    // The side panel's buttons close the item menu first; the help, info and settings buttons
    // also slide the panel out.
    void openFromSidePanel();

    // Button handlers.
    void sideArrowTouched(eng::Ref* sender);
    void helpTouched(eng::Ref* sender);
    void infoTouched(eng::Ref* sender);
    void settingsTouched(eng::Ref* sender);
    void backTouched(eng::Ref* sender);
    void shopTouched(eng::Ref* sender);
    void chatTouched(eng::Ref* sender);
    void autoFireTouched(eng::Ref* sender);
    void topUpTouched(eng::Ref* sender);
    void treasureTouched(eng::Ref* sender);
    void crabTouched(eng::Ref* sender);

    TableMenusHost& table_;
    bool sidePanelIn = false; // the side panel slid into the screen
    bool autoFireEnabled = true;
    eng::Scale9Sprite* SidePanelBg = nullptr;
    eng::Menu* SideMenu = nullptr;
    std::vector<eng::MenuItemSprite*> sideButtons; // help, info, settings, back
    eng::Menu* mainMenu = nullptr;
    eng::MenuItemSprite* SideArrowBtn = nullptr;
    eng::MenuItemSprite* ShopBtn = nullptr;
    eng::MenuItemSprite* TalkBtn = nullptr;
    eng::MenuItemSprite* TuoguanBtn = nullptr;
    eng::MenuItemSprite* BcjbBtn = nullptr;
    LoadingCircleLayer* BcjbLoading = nullptr;
    eng::MenuItemSprite* LuckyBoxBtn = nullptr;
    eng::Sprite* LuckyBoxBackS = nullptr;
    eng::Sprite* LuckyBoxFlashS = nullptr;
    eng::Scale9Sprite* LuckyBoxTipBg = nullptr;
    eng::Label* LuckyBoxTipL = nullptr;
    eng::MenuItemSprite* CrabBtn = nullptr;
    SwimFish* crabBody = nullptr;
};
