#pragma once
// The settings panel (layer key 28). Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"

class SetPanel : public BaseTouchPanel {
public:
    static SetPanel* create();
    bool init() override;

    const char* typeName() const override { return "SetPanel"; }
};
