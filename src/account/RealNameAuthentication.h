#pragma once
// The real-name registration form (layer key 40), opened from the message box's real-name button
// and by the chain of panels due after login, which goes on when the form closes.
#include "shell/BaseTouchPanel.h"

class RealNameAuthentication : public BaseTouchPanel {
public:
    static RealNameAuthentication* create();
    bool init() override;
    // Closes the form; closed over the open lobby, digit 5 of the panels due after login is
    // cleared and the next one opens.
    void deactivate() override;
    const char* typeName() const override { return "RealNameAuthentication"; }
};
