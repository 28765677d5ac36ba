#pragma once
// The match hall's choice of match kinds (layer key 510), opened from the lobby's match button. Its
// player bar shows the trophies.
#include "shell/BaseTouchPanel.h"
#include "shell/MatchBarScreen.h"

class BiSaiChooseRoomPanel : public BaseTouchPanel, public MatchBarScreen {
public:
    static BiSaiChooseRoomPanel* create();
    bool init() override;

    // The bar is drawn with the panel's content; nothing to refresh yet.
    void updateBarView() override {}

    const char* typeName() const override { return "BiSaiChooseRoomPanel"; }
};
