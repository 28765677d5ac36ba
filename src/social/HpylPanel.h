#pragma once
// The review reward (layer key 54): asks the player to rate the game in the store for 8000 gold.
// Before rating it offers the rate button (the store page) and the complain button (the feedback
// screen); once the player went to rate, activating it again shows the claim, and the claim and
// the close button send 44071 on the session of the game the player is in. Every way out either
// sends the claim or marks the review as dealt with. A touch outside the panel does not close it.
#include "shell/BaseTouchPanel.h"

namespace eng {
class Label;
class MenuItem;
} // namespace eng
class OnlineSession;

class HpylPanel : public BaseTouchPanel {
public:
    static constexpr const char* kStoreSetting = "social.storeReviewUrl";
    // The store address is cut to this many bytes.
    static constexpr size_t kAddressLimit = 199;

    static HpylPanel* create();
    bool init() override;
    // Shows the view of the rated flag, then opens.
    void activate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void rateTouched();
    void complainTouched();
    void claimTouched();
    void closeTouched();

    // The session of the current game (1 hall .. 5 fruit machine), null for any other id.
    static OnlineSession* claimSession();
    // "HPYLLink", or the store address setting when it is empty, cut to 199 bytes.
    static std::string storeAddress();
    bool getIsRated() const { return rated_; }

    virtual eng::MenuItem* getQwhpBtn() const { return rateBtn_; }
    virtual void setQwhpBtn(eng::MenuItem* b) { rateBtn_ = b; }
    virtual eng::MenuItem* getWytcBtn() const { return complainBtn_; }
    virtual void setWytcBtn(eng::MenuItem* b) { complainBtn_ = b; }
    virtual eng::MenuItem* getLqjlBtn() const { return claimBtn_; }
    virtual void setLqjlBtn(eng::MenuItem* b) { claimBtn_ = b; }

    const char* typeName() const override { return "HpylPanel"; }

private:
    void sendClaim();
    void showView();

    eng::MenuItem* rateBtn_ = nullptr;
    eng::MenuItem* complainBtn_ = nullptr;
    eng::MenuItem* claimBtn_ = nullptr;
    eng::Node* title_ = nullptr;
    eng::Node* reward_ = nullptr;
    eng::Label* beforeL_ = nullptr;
    eng::Label* afterL_ = nullptr;
    bool rated_ = false;
};
