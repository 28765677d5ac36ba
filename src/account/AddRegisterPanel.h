#pragma once
// The account registration panel (layer key 29), opened from the message box's register button.
#include "shell/BaseTouchPanel.h"

class AddRegisterPanel : public BaseTouchPanel {
public:
    static AddRegisterPanel* create();
    bool init() override;
    const char* typeName() const override { return "AddRegisterPanel"; }
};
