#pragma once
// The table chat panel (quick phrases and faces) (layer key 17). Opened with activate() once added to the UI scene and registered.
#include "shell/BaseTouchPanel.h"

class TalkPanel : public BaseTouchPanel {
public:
    static TalkPanel* create();
    bool init() override;

    const char* typeName() const override { return "TalkPanel"; }
};
