#pragma once
// The settings panel as the mini-game tables open it: without the account switch, and at the
// betting tables without the feedback screen either.

class SettingsScreen {
public:
    // Hides the account-switch button, and the feedback button when `feedbackToo`.
    virtual void hideAccountButtons(bool feedbackToo) = 0;

protected:
    ~SettingsScreen() = default;
};
