#pragma once
// The real-name registration form (layer key 40), opened from the message box's real-name button.
#include "shell/BaseTouchPanel.h"

class RealNameAuthentication : public BaseTouchPanel {
public:
    static RealNameAuthentication* create();
    bool init() override;
    const char* typeName() const override { return "RealNameAuthentication"; }
};
