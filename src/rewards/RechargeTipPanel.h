#pragma once
// The top-up offer of the fishing table (layer key 30), shown when the player's gold is below a
// shot's cost. Form 0 offers the room's gold pack through the store with its first-purchase mark;
// closing it without a purchase in a normal room opens form 1, the free relief gold (44015) with
// the countdown until it can be received again. It exists only while a fishing table is open and
// pauses the table's idle leave-game countdown while open. A touch outside never closes it.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/RechargeOfferScreen.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
}

class RechargeTipPanel : public BaseTouchPanel, public CDrenakServerDelg, public RechargeOfferScreen {
public:
    // How long a purchase started here may take before the shop gives it up.
    static constexpr float kPurchaseSeconds = 90;
    // The row of the offer table for a room type and class.
    struct Offer {
        const char* gold;
        const char* pricePicture;
        const char* price;
        const char* bonus;
        const char* product;
    };
    static const Offer& offerFor(int roomType, int roomClass);
    // The first-purchase digit of the gold-shop flag word for a room type: -1 for a type without.
    static int firstPurchaseDigit(int64_t flags, int roomType);

    static RechargeTipPanel* creatRechargePanelByType(int form);
    static RechargeTipPanel* create() { return creatRechargePanelByType(0); }
    using BaseTouchPanel::init;
    bool initRechargePanelByType(int form);
    bool init() override { return initRechargePanelByType(0); }
    bool init(int form) { return initRechargePanelByType(form); }

    void setRechargeType(int form) override;
    void activate() override;
    void deactivate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int, MsgParam&) override { return false; }

    void setScgmVisible() override;
    void setTimeToRecGold(int seconds) override;
    void setTimeLVisible(bool visible) override;
    void updateTimeL(float dt);

    void buyTouched();
    void freeTouched();
    void closeTouched();

    int getForm() const { return form_; }
    int getSecondsToGold() const { return seconds_; }
    eng::Sprite* getScgm() const { return scgm_; }
    eng::Label* getScgmL() const { return scgmL_; }
    eng::Label* getTimeL() const { return timeL_; }
    eng::MenuItem* getBuyBtn() const { return buyBtn_; }
    eng::MenuItem* getFreeBtn() const { return freeBtn_; }
    const char* typeName() const override { return "RechargeTipPanel"; }

private:
    void build();

    int form_ = 0;
    int seconds_ = 3600;
    int roomType_ = 0;
    int roomClass_ = 0;
    bool closing_ = false;
    eng::Node* bg_ = nullptr;
    eng::Sprite* scgm_ = nullptr;
    eng::Label* scgmL_ = nullptr;
    eng::Label* captionL_ = nullptr;
    eng::Label* timeL_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Sprite* pricePic_ = nullptr;
    eng::Node* pictureLine_ = nullptr;
    eng::MenuItem* buyBtn_ = nullptr;
    eng::MenuItem* freeBtn_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
