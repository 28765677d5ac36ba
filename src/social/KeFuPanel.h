#pragma once
// The customer-service panel (layer key 15), made afresh from the title screen: the service mail
// address (a tap copies it), the fan-page link (a tap opens it when it is an http(s) address) and
// the feedback button. Its texts come from the switches "KFMail" and "KFWX" (the fan-page address
// setting when "KFWX" is empty). A touch outside the panel does not close it.
#include <string>

#include "shell/BaseTouchPanel.h"

class KeFuPanel : public BaseTouchPanel {
public:
    static constexpr const char* kFanPageSetting = "social.fanPageUrl";

    static KeFuPanel* create();
    bool init() override;
    void deactivate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void mailTouched();
    void linkTouched();
    void feedbackTouched();
    // The text the link shows: "KFWX", or the fan-page address when that is empty.
    static std::string linkText();

    const char* typeName() const override { return "KeFuPanel"; }

private:
    bool closing_ = false;
};
