#pragma once
// The sign-in calendar (layer key 75), opened by the lobby when today's sign-in is due and from its
// fold-out row. Closing it goes on with the panels due after login.
#include "shell/BaseTouchPanel.h"

class QiHangQianDaoPanel : public BaseTouchPanel {
public:
    static QiHangQianDaoPanel* create();
    bool init() override;
    void afterScale() override;

    const char* typeName() const override { return "QiHangQianDaoPanel"; }
};
