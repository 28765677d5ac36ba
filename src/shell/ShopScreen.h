#pragma once
// The shop (layer key 8): its top-up pages and the store purchases of its catalogue.
#include <string>

class LoadingCircleLayer;

class ShopScreen {
public:
    // The gold and the diamond top-up page.
    virtual void yxscJBCZTouched() = 0;
    virtual void yxscZSCZTouched() = 0;
    // Starts the store purchase of a product of the catalogue (a decimal id).
    virtual void buyProduct(const std::string& productId) = 0;
    // The first-purchase states arrived: the shop's list spinner and its top-up lists.
    virtual LoadingCircleLayer* getLoadingLayer() const = 0;
    virtual void updateGoldAndDimondView() = 0;
    // The end of a purchase attempt: the shop's and the fishing table's purchase spinners close.
    virtual void getRechargeFeedback(float dt) = 0;
    // The end of a purchase started elsewhere that never got its result (the top-up offer's 90 s).
    virtual void rechargeOverTime(float dt) { getRechargeFeedback(dt); }
    // Sends the receipts of the current player's purchases that the hall server has not confirmed.
    virtual void zzbdBtnTouched() = 0;
    // The back key while the shop shows.
    virtual void onBackMenuTouched() = 0;

protected:
    ~ShopScreen() = default;
};
