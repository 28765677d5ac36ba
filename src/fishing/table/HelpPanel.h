#pragma once
// The fish-kind help panel, opened from the fishing table's side panel. Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"

class HelpPanel : public BaseTouchPanel {
public:
    static HelpPanel* create();
    bool init() override;

    const char* typeName() const override { return "HelpPanel"; }
};
