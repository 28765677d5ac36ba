#pragma once
// The mini-game station (layer key 49), opened from the lobby's station button.
#include "shell/BaseTouchPanel.h"

class TolvaneYiZhanPanel : public BaseTouchPanel {
public:
    static TolvaneYiZhanPanel* create();
    bool init() override;

    const char* typeName() const override { return "TolvaneYiZhanPanel"; }
};
