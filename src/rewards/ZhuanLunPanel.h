#pragma once
// The prize wheel (layer key 76), built anew at each opening from the lobby's fold-out row. The
// hall server names the eight prizes, whether a spin is left today and its diamond price (44105);
// a spin (44106) returns the winning slot k, and the wheel turns so that the slot stops under
// the pointer, the bulbs blink, and after the highlight the lobby plays the prize show.
//
// While open it is a message delegate of the hall session and consumes 44105 and 44106. A touch
// outside never closes it; both ways out (the close button, the end of a spin) remove the key.
#include <vector>

#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
}
class BackpackIcon;
struct NetCmd_WheelStateReply;

class ZhuanLunPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static constexpr int TAG_BulbLightA = 888;
    static constexpr int kBulbs = 19;

    // The wheel's whole clockwise turn for slot k, and how long it lasts: the slot k stops with
    // slot (k - 1) mod 8 under the pointer. k is taken in 0..8.
    static float spinDegrees(int k) { return 2565.f - 45.f * static_cast<float>(k); }
    static float spinSeconds(int k) { return 6.375f - 0.0625f * static_cast<float>(k); }
    static bool isSlotTaken(int k) { return k >= 0 && k <= 8; }

    static ZhuanLunPanel* create();
    bool init() override;
    // Opens from rest (wheel and pointer upright, highlight off, bulbs dark) and asks for the state.
    void activate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;

    void loadPrizes(const uint32_t (&itemIds)[8], const uint32_t (&counts)[8]);
    // The spin animation for the slot of the last answer.
    void startBtnTouched(eng::Ref* sender);
    void onMsgError(eng::Ref* sender);

    eng::Sprite* getWheel() const { return wheel_; }
    eng::Sprite* getPointer() const { return pointer_; }
    eng::Sprite* getHighlight() const { return highlight_; }
    eng::MenuItem* getStartBtn() const { return startBtn_; }
    eng::Label* getCostL() const { return costL_; }
    eng::Sprite* getCostIcon() const { return costIcon_; }
    const std::vector<eng::Sprite*>& getBulbs() const { return bulbs_; }
    size_t getPrizeCount() const { return prizes_.size(); }
    int getSlot() const { return slot_; }
    bool isSpinning() const { return spinning_; }
    const char* typeName() const override { return "ZhuanLunPanel"; }

private:
    bool refusesState(uint32_t status);
    void onStateReply(const NetCmd_WheelStateReply& reply);
    void onSpinReply(MsgParam& param);
    void spinDone();
    void spinRequested();

    eng::Sprite* wheel_ = nullptr;
    eng::Sprite* pointer_ = nullptr;
    eng::Sprite* highlight_ = nullptr;
    eng::Node* prizeSparkle_ = nullptr;
    eng::Node* startSparkle_ = nullptr;
    eng::MenuItem* startBtn_ = nullptr;
    eng::Sprite* costIcon_ = nullptr;
    eng::Label* costL_ = nullptr;
    std::vector<eng::Sprite*> bulbs_;
    std::vector<BackpackIcon*> prizes_;
    int slot_ = 0;
    int prizeItem_ = 102;
    int prizeCount_ = 0;
    int spinsDone_ = 0;
    bool spinning_ = false;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
};
