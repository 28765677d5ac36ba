#pragma once
// The gift-pack panel (layer key 25): the caller registers it, adds it to the scene and activates it.
#include "shell/BaseTouchPanel.h"

class MonthlyGiftPanel : public BaseTouchPanel {
public:
    static MonthlyGiftPanel* creatMonthlyGiftPanel();
    bool init() override;
    const char* typeName() const override { return "MonthlyGiftPanel"; }
};
