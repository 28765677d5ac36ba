#pragma once
// The VIP privileges panel (layer key 50): opened with activate() once added to the scene.
#include "shell/BaseTouchPanel.h"

class VipLayer : public BaseTouchPanel {
public:
    static VipLayer* create();
    bool init() override;
    const char* typeName() const override { return "VipLayer"; }
};
