#pragma once
// The exchange shop of prize tickets (layer key 22), opened from the lobby.
#include "shell/BaseTouchPanel.h"

class DuihuanLayer : public BaseTouchPanel {
public:
    static DuihuanLayer* create();
    bool init() override;

    const char* typeName() const override { return "DuihuanLayer"; }
};
