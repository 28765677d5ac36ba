#pragma once
// The player's own profile panel (layer key 10), opened from the lobby's avatar.
#include <string>

#include "shell/BaseTouchPanel.h"

class MyInfoLayer : public BaseTouchPanel {
public:
    static MyInfoLayer* create();
    bool init() override;

    // A guest registered `account` (the registration form): the player has it from now on.
    void onBuchongzhuceSuccess(const std::string& account);

    // The real-name check passed (the real-name form).
    void onSMRZSuccess() {}

    const char* typeName() const override { return "MyInfoLayer"; }
};
