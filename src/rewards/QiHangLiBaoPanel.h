#pragma once
// The launch gift pack (layer key 56), opened from the lobby's gift-pack button.
#include "shell/BaseTouchPanel.h"

class QiHangLiBaoPanel : public BaseTouchPanel {
public:
    static QiHangLiBaoPanel* create();
    bool init() override;

    const char* typeName() const override { return "QiHangLiBaoPanel"; }
};
