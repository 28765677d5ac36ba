#pragma once
// The player's backpack (layer key 21): a modal panel with three tabs. The function-cannon tab
// pages through the special cannon items one card at a time, the item tab lists the items the
// player owns, the assault-cannon tab the assault cannons of the crab game. Above the lists stand
// the gold, diamond and prize-ticket counters with top-up and exchange buttons.
//
// It is made by its first opener and kept: closing only hides it. From its first opening it stays
// a message delegate of the hall session, so it answers the equip (44101) and upgrade (44086)
// replies even while hidden; the item-use reply (44073) and the backpack list (44100) it reads
// only while it is open (the fishing table and the UI controller take them otherwise). The list
// rebuilds the player model through the UI controller's one rebuild, leaving out, at a normal
// fishing room, the assault cannons the room does not admit.
#include <vector>

#include "engine/ui/ScrollView.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BackpackScreen.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

struct NetCmd_UseItemReply;
struct NetCmd_UpgradeCannonReply;

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}
class LoadingCircleLayer;

class PlayBackpackPanel : public BaseTouchPanel,
                          public CDrenakServerDelg,
                          public eng::ui::ScrollViewDelegate,
                          public BackpackScreen {
public:
    enum Tab { TAB_CANNONS = 0, TAB_ITEMS, TAB_ASSAULT, TAB_COUNT };
    static constexpr float kCardWidth = 901;
    static constexpr float kRowWidth = 294;
    // A swipe longer than this turns the cannon page.
    static constexpr float kSwipe = 25;
    // The one tag that every level-gift row (items 901..915) takes.
    static constexpr int kLevelGiftTag = 900;
    static constexpr const char* kEmptyItemsText = "你的背包空空，去商店买点道具吧。";

    static PlayBackpackPanel* create();
    bool init() override;

    void activate() override;
    // Closing is afterScale itself: the panel hides and stays registered.
    void deactivate() override { afterScale(); }
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void scrollViewDidScroll(eng::ui::ScrollView* view) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Counters and all three lists from the player model.
    void updateBackpackSV() override;
    void showCannonItemById(int itemId) override;
    void gnpBtnBetouched() { selectTab(TAB_CANNONS); }
    void xhpBtnBeTouched() { selectTab(TAB_ITEMS); }
    void zspBtnBetouched() { selectTab(TAB_ASSAULT); }
    void setGNPBtnAndXHPBtnIsVisible(bool show) override;
    void sendZhuangbeiMsgByItemIdAndLevel(int itemId, int level);
    // The list spinner while an item is used.
    void setLoadingCLActive();
    // The end of the upgrade show: the level-up animation gives way to the upgraded tip.
    void closeAnimationLayer(float dt);
    static bool sortByItemId(int a, int b) { return a < b; }

    // --- state and nodes, for the screens and tests that look at them --------------------------
    Tab getTab() const { return tab_; }
    const std::vector<int>& getCannonIds() const { return cannonIds_; }
    int getPageIndex() const { return pageIndex_; }
    int getItemRowCount() const { return itemRows_; }
    int getAssaultRowCount() const { return assaultRows_; }
    bool isItemListEmpty() const { return itemsEmpty_; }
    bool isAssaultListEmpty() const { return assaultEmpty_; }
    int getUpgradedCode() const { return upgradedCode_; }
    eng::Node* getCannonContainer() const { return cannonView_->getContainer(); }
    eng::Node* getItemContainer() const { return itemView_->getContainer(); }
    eng::Node* getAssaultContainer() const { return assaultView_->getContainer(); }
    eng::ui::ScrollView* getCannonView() const { return cannonView_; }
    eng::ui::ScrollView* getItemView() const { return itemView_; }
    eng::ui::ScrollView* getAssaultView() const { return assaultView_; }
    eng::MenuItemSprite* getTabButton(Tab tab) const { return tabs_[tab]; }
    eng::Sprite* getLeftArrow() const { return leftArrow_; }
    eng::Sprite* getRightArrow() const { return rightArrow_; }
    eng::Label* getEmptyItemsL() const { return emptyItemsL_; }
    eng::Label* getEmptyAssaultL() const { return emptyAssaultL_; }
    eng::MenuItemSprite* getCrabBtn() const { return crabBtn_; }
    LoadingCircleLayer* getLoadingCL() const { return loadingCL_; }
    eng::Label* getGoldL() const { return goldL_; }
    eng::Label* getDiamondL() const { return diamondL_; }
    eng::Label* getTicketL() const { return ticketL_; }

    const char* typeName() const override { return "PlayBackpackPanel"; }

protected:
    PlayBackpackPanel() = default;
    ~PlayBackpackPanel() override;

    void selectTab(Tab tab);
    void showCannonArrows();
    // Only the card of the shown page of the open cannon tab runs its preview; every other card's
    // preview is paused, and so are all of them while the backpack is closed.
    void playShownPreview();
    void updateCannonCards();
    void updateRows();
    // Whether the assault-cannon record may enter the backpack at the open table.
    static bool admitsAtTable(uint32_t itemId);
    void applyExchangeVisibility();
    void pauseTableIdleCheck(bool paused);

    void onBackpackList(MsgParam& param);
    void hideSpinner();
    void onItemUsed(const NetCmd_UseItemReply& used);
    void onEquipReply();
    bool refusesEquipReply(uint32_t status);
    bool refusesUpgrade(uint32_t status);
    void onUpgradeReply(const NetCmd_UpgradeCannonReply& up);

    void topUpTouched(bool diamonds);
    void exchangeTouched(eng::Ref* sender);
    void crabTouched(eng::Ref* sender);

    Tab tab_ = TAB_CANNONS;
    eng::MenuItemSprite* tabs_[TAB_COUNT] = {};
    eng::Node* pages_[TAB_COUNT] = {};
    eng::ui::ScrollView* cannonView_ = nullptr;
    eng::ui::ScrollView* itemView_ = nullptr;
    eng::ui::ScrollView* assaultView_ = nullptr;
    std::vector<int> cannonIds_;
    int pageIndex_ = 0;
    int cannonCount_ = 0;
    int itemRows_ = 0;
    int assaultRows_ = 0;
    int upgradedCode_ = 0;
    bool itemsEmpty_ = true;
    bool assaultEmpty_ = true;
    eng::Node* plates_[3] = {};
    eng::Label* goldL_ = nullptr;
    eng::Label* diamondL_ = nullptr;
    eng::Label* ticketL_ = nullptr;
    eng::Menu* buttons_ = nullptr;
    eng::MenuItemSprite* exchangeBtn_ = nullptr;
    eng::Sprite* leftArrow_ = nullptr;
    eng::Sprite* rightArrow_ = nullptr;
    eng::Label* emptyItemsL_ = nullptr;
    eng::Label* emptyAssaultL_ = nullptr;
    eng::MenuItemSprite* crabBtn_ = nullptr;
    eng::Menu* crabMenu_ = nullptr;
    LoadingCircleLayer* loadingCL_ = nullptr;
    // The panel's place among the hall's delegates, from its first opening to its end.
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    eng::Vec2 swipeStart_;
    bool swipeStarted_ = false;
    eng::Vec2 lastInside_;
};
