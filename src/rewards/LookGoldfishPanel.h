#pragma once
// A plain panel with the backpack's background and a close button. No screen of the game opens
// it; a release outside its window closes it.
#include "shell/BaseTouchPanel.h"

class LookGoldfishPanel : public BaseTouchPanel {
public:
    static LookGoldfishPanel* create();
    bool init() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "LookGoldfishPanel"; }
};
