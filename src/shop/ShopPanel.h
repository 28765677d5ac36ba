#pragma once
// The shop (layer key 8): created once while the game loads and afterwards shown and hidden.
// Other panels open it with activate() and then pick its gold or diamond top-up page.
#include "shell/BaseTouchPanel.h"
#include "shell/ScreenInterfaces.h"

class ShopPanel : public BaseTouchPanel, public ShopScreen {
public:
    enum Page { PAGE_GOLD = 0, PAGE_DIAMOND = 1 };

    static ShopPanel* create();
    bool init() override;

    // Switch the shop to its gold or diamond top-up page.
    void yxscJBCZTouched() override { page_ = PAGE_GOLD; }
    void yxscZSCZTouched() override { page_ = PAGE_DIAMOND; }
    // The purchase goes through the shop item of that product.
    void buyProduct(const std::string& productId) override;
    // The shop waits for no purchase of its own: the back key closes it.
    void onBackMenuTouched() override;
    // The wait for a top-up ends: the open fishing table's top-up spinner closes.
    void getRechargeFeedback(float dt) override;
    // No purchase waits for its receipt yet: nothing to send.
    void zzbdBtnTouched() override {}
    // The catalogue's tiles carry no first-purchase marks yet, and the shop no spinner.
    void updateGoldAndDimondView() override {}
    LoadingCircleLayer* getLoadingLayer() override { return nullptr; }
    // The page on show.
    Page getShownPage() const { return page_; }

    const char* typeName() const override { return "ShopPanel"; }

protected:
    Page page_ = PAGE_GOLD;
};
