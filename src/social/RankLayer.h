#pragma once
// The rankings (layer key 34), opened from the lobby.
#include "shell/BaseTouchPanel.h"

class RankLayer : public BaseTouchPanel {
public:
    static RankLayer* create();
    bool init() override;

    const char* typeName() const override { return "RankLayer"; }
};
