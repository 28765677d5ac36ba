#pragma once
// The share and gift-code panel (layer key 77), opened afresh from the lobby's fold-out row: an
// invitation share with three counters (the lobby hands on the share state it receives) and a
// claim of the share reward, and an edit box whose gift code the server redeems for items. A touch
// outside the panel does not close it.
#include <cstdint>
#include <string>

#include "engine/ui/EditBox.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"
#include "shell/ShareScreen.h"

struct NetCmd_ClaimShareRewardReply;
struct NetCmd_GetShareLinkReply;
struct NetCmd_RedeemGiftCodeReply;

namespace eng {
class Label;
}

class SendGift : public BaseTouchPanel, public ShareScreen, public CDrenakServerDelg, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kClaimEmpty = 9173;
    static constexpr int kCodeUnknown = 9129;
    static constexpr int kCodeKindTaken = 9134;
    static constexpr int kOwnCode = 9150;
    // The share text is cut to what the platform's share buffer holds.
    static constexpr size_t kShareTextLimit = 199;

    static SendGift* create();
    bool init() override;
    void activate() override;
    void deactivate() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // A null state changes nothing.
    void refreshLayer(const Rece_GetShareState* state) override;
    // 44110, 44111, 44113 and 44123; 44112 is the lobby's and passes on.
    bool onMessage(int id, MsgParam& param) override;

    // The buttons: the share link asked for, the share reward claimed, the code redeemed.
    void shareTouched();
    void claimTouched();
    void redeemTouched();

    // The share text: the switch's link followed at once by the server's number.
    static std::string shareText(const std::string& link, uint32_t number);
    uint32_t getCounter(int i) const { return i >= 0 && i < 3 ? counters_[i] : 0; }
    eng::ui::EditBox* getCodeBox() const { return codeBox_; }

    const char* typeName() const override { return "SendGift"; }

private:
    void onShareLink(const NetCmd_GetShareLinkReply& reply);
    void onClaim(const NetCmd_ClaimShareRewardReply& reply);
    bool refusesClaim(uint32_t status);
    bool refusesRedeem(uint32_t status);
    void onRedeem(const NetCmd_RedeemGiftCodeReply& reply);
    void showCounter(int i, uint32_t value);

    SessionSubscription hall_{this, &SessionSubscription::hall};
    eng::ui::EditBox* codeBox_ = nullptr;
    eng::Label* counterL_[3] = {};
    uint32_t counters_[3] = {};
};
