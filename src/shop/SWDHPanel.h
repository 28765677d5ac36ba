#pragma once
// The real-prize claim form (layer key 512): a backpack voucher (item type 18) for a real prize
// is claimed with the winner's full name, mobile number and e-mail address. The form checks them
// so that each fits its field of the claim record (name at most 15 bytes, the number exactly 11
// characters starting with 1, an e-mail address with an at sign of at most 50 characters) and
// sends the claim 44122; it stays open until the server accepts it, and the voucher then leaves
// the backpack.
#include <string>

#include "engine/ui/EditBox.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/DRInputFrame.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
}

class SWDHPanel : public BaseTouchPanel,
                  public eng::ui::EditBoxDelegate,
                  public CDrenakServerDelg,
                  public DRInputDelegate {
public:
    static constexpr int kNameBytes = 15;
    static constexpr int kMobileCharacters = 11;
    static constexpr int kMailCharacters = 50;

    // The form for a voucher, or null.
    static SWDHPanel* createWithType(int itemId);
    // The form the layer registry builds; its voucher is set before it opens.
    static SWDHPanel* create() { return createWithType(0); }
    virtual bool initWithType(int itemId);
    // The voucher the form claims, and its name on the prize row.
    void setItemId(int itemId);
    int getItemId() const { return itemId_; }

    void activate() override;
    void deactivate() override;
    bool onMessage(int id, MsgParam& param) override;

    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    // The name box keeps at most 15 bytes: a longer text gives way to the last one accepted.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox*) override {}

    // The confirm button: the checks, then the claim.
    void confirmTouched(eng::Ref* sender);

    eng::ui::EditBox* getNameBox() const { return nameBox_; }
    DRInputFrame* getMobileField() const { return mobileField_; }
    DRInputFrame* getMailField() const { return mailField_; }

    const char* typeName() const override { return "SWDHPanel"; }

protected:
    SWDHPanel() = default;
    ~SWDHPanel() override;
    // The claim's answer: the prize leaves the backpack and the panel closes, or the refusal shows.
    void onPrizeClaimed();
    bool refusesPrizeClaim(uint32_t status);

    int itemId_ = 0;
    std::string lastName_;
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    eng::ui::EditBox* nameBox_ = nullptr; // children of the content
    DRInputFrame* mobileField_ = nullptr;
    DRInputFrame* mailField_ = nullptr;
    eng::Label* prizeL_ = nullptr;
};
