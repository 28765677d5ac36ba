#pragma once
// The lucky draw panel (layer key 26). While it is registered only its own sounds play, and a
// message box that closes gives it back its buttons and its idle state.
#include "shell/BaseTouchPanel.h"
#include "shell/LuckyDrawScreen.h"

class LuckyDrawPanel : public BaseTouchPanel, public LuckyDrawScreen {
public:
    static LuckyDrawPanel* create();
    bool init() override;

    // Enables (true) or disables the panel's buttons and its scrolling.
    void setBtnAndScrollStatus(bool enabled) override { buttonsEnabled_ = enabled; }
    bool getBtnAndScrollStatus() const { return buttonsEnabled_; }
    // Back to the idle state: no draw under way.
    void ResetLuckyDrawPanelStatus() override { drawing_ = false; }
    bool isDrawing() const { return drawing_; }

    const char* typeName() const override { return "LuckyDrawPanel"; }

protected:
    bool buttonsEnabled_ = true;
    bool drawing_ = false;
};
