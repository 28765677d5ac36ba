#pragma once
// The player's own profile panel (layer key 10), opened from the lobby's avatar.
#include "shell/BaseTouchPanel.h"

class MyInfoLayer : public BaseTouchPanel {
public:
    static MyInfoLayer* create();
    bool init() override;

    const char* typeName() const override { return "MyInfoLayer"; }
};
