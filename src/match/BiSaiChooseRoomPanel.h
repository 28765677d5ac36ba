#pragma once
// The match-type choice (layer key 510), opened from the lobby's match button: its ranked entry
// opens the match hall on the ranked list (1, 21), its versus entry on the quick-match list (2, 61);
// either closes this panel. Its player bar shows the player's values.
#include "shell/BaseTouchPanel.h"
#include "shell/MailBadgeScreen.h"
#include "shell/MatchBarScreen.h"

class BiSaiInfoBar;

class BiSaiChooseRoomPanel : public BaseTouchPanel, public MatchBarScreen, public MailBadgeScreen {
public:
    static BiSaiChooseRoomPanel* create();
    bool init() override;

    void activate() override;
    // A tap on the picture: its versus or its ranked region, once the entries have popped in.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool getTapsEnabled() const { return tapsEnabled_; }
    void afterScale() override;
    void updateBarView() override;
    void updateNewMsgNum() override;
    // Opens the match hall on `viewMode` and `listId` and closes the choice.
    void openHall(int viewMode, int listId);

    const char* typeName() const override { return "BiSaiChooseRoomPanel"; }

private:
    BiSaiInfoBar* bar_ = nullptr;
    bool tapsEnabled_ = false;
};
