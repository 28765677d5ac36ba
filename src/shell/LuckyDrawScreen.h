#pragma once
// The lucky draw (layer key 26): a message box over it takes its controls while it shows.

class LuckyDrawScreen {
public:
    // Enables (true) or disables the panel's buttons and its scrolling.
    virtual void setBtnAndScrollStatus(bool enabled) = 0;
    // Back to the idle state: no draw under way.
    virtual void ResetLuckyDrawPanelStatus() = 0;

protected:
    ~LuckyDrawScreen() = default;
};
