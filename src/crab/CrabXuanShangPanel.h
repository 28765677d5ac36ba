#pragma once
// The crab bounty list (layer key 74). Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"

class CrabXuanShangPanel : public BaseTouchPanel {
public:
    static CrabXuanShangPanel* create();
    bool init() override;

    const char* typeName() const override { return "CrabXuanShangPanel"; }
};
