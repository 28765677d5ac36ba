#pragma once
// The order form of one prize of the exchange shop: the prize and the contact data its type needs
// (a mobile number for a phone top-up, a QQ number for a QQ top-up, name, phone and postal address
// for goods, an e-mail address for a gift card). Its exchange button checks the entries and sends
// the order (44082); a good reply takes the server's ticket count, closes the form and opens the
// order records. Not in the layer map; shown at once and swallowing every touch while active.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/DRInputFrame.h"
#include "shell/SessionSubscription.h"

class DJXQLayer : public BaseTouchPanel, public CDrenakServerDelg, public DRInputDelegate {
public:
    enum Field { kMobile, kQQ, kName, kPhone, kAddress, kMail, kFields };

    static DJXQLayer* createDJXQLayerWithItemId(int exchangeId);
    using BaseTouchPanel::init;
    bool initDJXQLayerWithItemId(int exchangeId);
    bool init(int exchangeId) { return initDJXQLayerWithItemId(exchangeId); }

    void activate() override;
    void deactivate() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;
    bool onTextInserted(DRInputFrame* frame, const char* text, int length) override;

    // The exchange button: checks by type, then sends the order.
    void exchangeTouched();
    void closeTouched();

    // The text the checks of this type refuse, or null when the entries may be sent.
    const char* refusal() const;
    // Whether every byte of the text is a digit.
    static bool allDigits(const std::string& text);

    int getExchangeId() const { return exchangeId_; }
    int getType() const { return type_; }
    DRInputFrame* getInput(Field f) const { return f >= 0 && f < kFields ? inputs_[f] : nullptr; }
    const char* typeName() const override { return "DJXQLayer"; }

private:
    std::string textOf(Field f) const;
    // Whether the order's reply is this panel's alone (a prize it does not list is left to others).
    bool onOrder(MsgParam& param);
    void onOrderReply(MsgParam& param, bool& consumed);

    int exchangeId_ = 0;
    int type_ = 0;
    DRInputFrame* inputs_[kFields] = {};
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
