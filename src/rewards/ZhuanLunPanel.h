#pragma once
// The prize wheel (layer key 76), opened afresh from the lobby's fold-out row.
#include "shell/BaseTouchPanel.h"

class ZhuanLunPanel : public BaseTouchPanel {
public:
    static ZhuanLunPanel* create();
    bool init() override;

    const char* typeName() const override { return "ZhuanLunPanel"; }
};
