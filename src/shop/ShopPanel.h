#pragma once
// The shop (layer key 8): created once while the game loads and afterwards shown and hidden. It
// sells gold and diamonds for real money through the platform's store (ShopPurchases) and items
// for diamonds from the commodity table, on five pages: gold, diamonds, items, and the region
// edition's gold and diamonds, which show only to the players of that edition.
//
// From its building on it is a message delegate of all five game sessions and the listener of
// the Java layer's store, for good: the purchase replies (44007, 44083, 44084), the replies of
// every purchase with diamonds (44074, the fishing table's item buttons included) and the money
// push (45010) reach it whether it shows or not.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "platform/JniHelpRira.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/SessionSubscription.h"
#include "shell/ShopScreen.h"
#include "shop/ShopItem.h"
#include "shop/ShopPurchases.h"

struct NetCmd_BuyItemByDiamondReply;
struct NetCmd_MoneyRefresh;
struct NetCmd_StoreNotice;
struct NetCmd_VerifyReceiptReply;

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
namespace ui {
class ScrollView;
}
} // namespace eng
class ShopItemChooser;

class ShopPanel : public BaseTouchPanel,
                  public CDrenakServerDelg,
                  public ShopScreen,
                  public JavaStoreListener,
                  public LoadingCircleDelegate {
public:
    enum Page { PAGE_GOLD = 0, PAGE_DIAMOND, PAGE_ITEMS, PAGE_REGION_GOLD, PAGE_REGION_DIAMOND, PAGE_COUNT };
    // The top-up list views and where a tap on a tile counts.
    static constexpr float kListViewWidth = 895;
    static constexpr float kTapMargin = 50;
    // A touch that ends further than this from where it began buys nothing.
    static constexpr float kTapDistance = 5;
    static constexpr int kSpinnerTimeOut = 180;
    static constexpr const char* kNoPendingText = "您好，没有需要补发的充值订单";

    static ShopPanel* create();
    bool init() override;

    void activate() override;
    void deactivate() override;
    // The shop never leaves the scene or the sessions: closing only hides it.
    void afterScale() override {}
    bool onMessage(int id, MsgParam& param) override;

    // --- properties --------------------------------------------------------------------------
    virtual LoadingCircleLayer* getLoadingCL() const { return loadingCL_; }
    virtual void setLoadingCL(LoadingCircleLayer* spinner) { loadingCL_ = spinner; }
    LoadingCircleLayer* getLoadingLayer() const override { return loadingLayer_; }
    virtual void setLoadingLayer(LoadingCircleLayer* spinner) { loadingLayer_ = spinner; }
    virtual bool getIsGotProductInfo() const { return isGotProductInfo_; }
    virtual void setIsGotProductInfo(bool got) { isGotProductInfo_ = got; }
    virtual std::string getGmType() const { return gmType_; }
    virtual void setGmType(const std::string& type) { gmType_ = type; }

    // --- pages -------------------------------------------------------------------------------
    void yxscJBCZTouched() override { showPage(PAGE_GOLD); }
    void yxscZSCZTouched() override { showPage(PAGE_DIAMOND); }
    void yxscDJGMTouched() { showPage(PAGE_ITEMS); }
    void ynGGMTouched() { showPage(PAGE_REGION_GOLD); }
    void ynDGMTouched() { showPage(PAGE_REGION_DIAMOND); }
    // The page on show: the one whose tab is disabled.
    Page getShownPage() const;
    // Rebuilds the four top-up lists (after the first-purchase states arrived).
    void updateGoldAndDimondView() override;
    void onBackMenuTouched() override;
    void deactivateByTip(eng::Ref* sender);

    // --- purchases ---------------------------------------------------------------------------
    void buyProduct(const std::string& productId) override { ShopItem::buyItemById(productId); }
    ShopPurchases& purchases() { return purchases_; }
    // The pending-purchase store of the shop that exists (made when missing).
    static eng::ValueMap& shareHasBuyDic();
    void zzbdBtnTouched() override { purchases_.redeliver(); }
    // The re-delivery button: the pending purchases go again, or a note that there are none.
    void zzbdButtonTouched(eng::Ref* sender);
    // The store's callbacks.
    void onGooglePlaySuccess(const std::string& json, const std::string& signature) {
        purchases_.deliver(json, signature);
    }
    void paySuccess() override;
    void payError() override;
    void payCancel() override { getRechargeFeedback(0); }
    void onQLTMError(const std::string& text) override;
    void receiveGMType(const std::string& payType, const std::string& productId) override;
    void recordGooglePay(const std::string& json, const std::string& signature) override {
        purchases_.record(json, signature);
    }
    void onGooglePaySuccess(const std::string& json, const std::string& signature) override {
        onGooglePlaySuccess(json, signature);
    }
    const std::string& getPartnerError() const { return partnerError_; }
    // Timer targets: the store took the payment (the server's receipt check decides the rest),
    // the store refused it, the payment partner's error, the end of an attempt, and the
    // top-up offer's 90 s time-out.
    void onBuySuccess(float dt);
    void onBuyFailed(float dt);
    void onDelayTip(float dt);
    void getRechargeFeedback(float dt) override;
    void rechargeOverTime(float dt) override;
    // The purchase spinner's time-out ends the attempt.
    void overTime() override { getRechargeFeedback(0); }

    // --- the items page ----------------------------------------------------------------------
    // The confirm button: buys the chosen item and count with diamonds.
    void buyChosenItem(eng::Ref* sender);
    // The end of an item's fly-in: it becomes the choice with one piece.
    void setItemToBuy(int itemId);
    ShopItemChooser* getChooser() const { return chooser_; }

    // --- touches -----------------------------------------------------------------------------
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool getTapsAllowed() const { return tapsAllowed_; }

    // --- nodes, for the screens and tests that look at them ------------------------------------
    eng::MenuItemSprite* getTab(Page page) const { return tabs_[page]; }
    eng::MenuItemSprite* getZzbdBtn() const { return zzbdBtn_; }
    eng::Node* getPageNode(Page page) const { return pages_[page]; }
    // The list node of a top-up page (its tiles) and its scroll view; null for the items page.
    eng::Node* getTileList(Page page) const;
    eng::ui::ScrollView* getListView(Page page) const;
    eng::Node* getItemsRow() const { return itemsRow_; }
    eng::Label* getGoldL() const { return goldL_; }
    eng::Label* getDiamondL() const { return diamondL_; }
    eng::Node* getGoldCounter() const { return goldCounter_; }
    eng::Node* getDiamondCounter() const { return diamondCounter_; }
    eng::Node* getTipsNode() const { return tipsNode_; }
    eng::Node* getVipRow() const { return vipRow_; }

    const char* typeName() const override { return "ShopPanel"; }

protected:
    ShopPanel() = default;
    ~ShopPanel() override;

    void showPage(Page page);
    // The end of the opening animation: the first-purchase states are asked for.
    void endOfOpening();
    void buildTipsRow();
    void buildItemsPage(const eng::Size& frame);
    void rebuildVipRow();
    // Shows the region tabs when the region edition's conditions hold.
    void decideRegionTabs();
    void writeCounters();
    // The top-up tile or item tile under a touch, within the view's window; null for none.
    eng::Node* tileAt(eng::Node* list, float viewWidth, eng::Touch* touch) const;
    void onItemTileTouched(int itemId, eng::Node* tile);
    // 44074 and 45010.
    void answerTableItems();
    bool refusesItemBuy(uint32_t status);
    void onItemBought(const NetCmd_BuyItemByDiamondReply& reply);
    bool onMoneyRefresh(MsgParam& param);
    bool refusesPayment(uint32_t status);
    void onStoreNotice(const NetCmd_StoreNotice& notice);
    void onReceipt(const NetCmd_VerifyReceiptReply& reply, const MsgParam& param);

    ShopPurchases purchases_{*this};
    LoadingCircleLayer* loadingCL_ = nullptr; // children of the panel
    // The shop listens on the hall and on every mini-game session (a purchase may be answered on
    // any of them) for its whole life.
    SessionSubscription sessions_[5] = {{this, &SessionSubscription::hall},
                                        {this, &SessionSubscription::blackjack},
                                        {this, &SessionSubscription::forestParty},
                                        {this, &SessionSubscription::birdsAndBeasts},
                                        {this, &SessionSubscription::fruitMachine}};
    LoadingCircleLayer* loadingLayer_ = nullptr;
    bool isGotProductInfo_ = false;
    std::string gmType_;
    std::string partnerError_;

    eng::Menu* menu_ = nullptr;
    eng::MenuItemSprite* tabs_[PAGE_COUNT] = {};
    eng::MenuItemSprite* zzbdBtn_ = nullptr;
    eng::Node* frame_ = nullptr;
    eng::Node* pages_[PAGE_COUNT] = {};
    eng::ui::ScrollView* lists_[PAGE_COUNT] = {};
    eng::Node* goldCounter_ = nullptr;
    eng::Node* diamondCounter_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Label* diamondL_ = nullptr;
    eng::Node* tipsNode_ = nullptr;
    eng::Node* vipRow_ = nullptr;
    eng::Node* itemsRow_ = nullptr;
    eng::ui::ScrollView* itemsView_ = nullptr;
    ShopItemChooser* chooser_ = nullptr;

    eng::Vec2 tapStart_;
    bool tapMoved_ = false;
    bool tapsAllowed_ = true;
};
