#pragma once
// The new-player pack (layer key 55), opened by the UI controller on the 44109 answer: mode 0
// offers one of the five packs for sale through the store (products "106" to "110"), mode 1 shows
// its daily collection with the days left and collects today's part (44109 action 1). Closing it
// goes on with the panels due after login or after leaving a fishing room. A touch outside never
// closes it.
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"
#include "shell/StarterPackScreen.h"

#include <vector>

namespace eng {
class Label;
class MenuItem;
class Sprite;
} // namespace eng
class LoadingCircleLayer;
class PlayerHeadItem;
class NewbieGiftCfg;

class QzlbPanel : public BaseTouchPanel, public CDrenakServerDelg, public StarterPackScreen {
public:
    // 956..960 give the packs 1..5; any other id gives pack 3.
    static int giftIndexOf(int giftId);

    static QzlbPanel* create();
    bool init() override;
    // Builds the panel for the pack; a pack without its row in the new-player gift table leaves
    // the panel empty, and it closes as it opens.
    void setOffer(int mode, int giftId, int days) override;
    void activate() override;
    void deactivate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int, MsgParam&) override { return false; }

    void actionTouched();
    void closeTouched();

    int getMode() const { return mode_; }
    int getGiftIndex() const { return index_; }
    bool hasRow() const { return hasRow_; }
    eng::Label* getDaysL() const { return daysL_; }
    LoadingCircleLayer* getSpinner() const { return spinner_; }
    const char* typeName() const override { return "QzlbPanel"; }

private:
    std::vector<eng::Sprite*> slots(float y);
    void buildOffer(const NewbieGiftCfg& row, float top);
    void buildCollection(const NewbieGiftCfg& row, float top);
    void upGiftInfo(eng::Sprite* slot, const NewbieGiftCfg& row, int i);
    static PlayerHeadItem* framedAvatar();

    int mode_ = 0;
    int index_ = 3;
    int days_ = 0;
    bool hasRow_ = false;
    bool closing_ = false;
    eng::Label* daysL_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
