#pragma once
// The match-type choice (layer key 510), opened from the lobby's match button: its ranked entry
// opens the match hall on the ranked list (1, 21), its versus entry on the quick-match list (2, 61);
// either closes this panel. Its player bar shows the player's values.
#include <string>
#include <vector>

#include "shell/BaseTouchPanel.h"
#include "shell/MailBadgeScreen.h"
#include "shell/MatchBarScreen.h"

namespace eng {
class ArmatureDisplay;
class Sprite;
} // namespace eng
class BiSaiInfoBar;

class BiSaiChooseRoomPanel : public BaseTouchPanel, public MatchBarScreen, public MailBadgeScreen {
public:
    static BiSaiChooseRoomPanel* create();
    bool init() override;
    ~BiSaiChooseRoomPanel() override;

    void activate() override;
    void deactivate() override;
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
    // The end of the picture's appearing: it loops and the water flows.
    void appeared(const std::string& animation);
    // A named part of the content, or of one of its children.
    eng::Node* findPart(const std::string& name) const;

    BiSaiInfoBar* bar_ = nullptr;
    eng::ArmatureDisplay* skeleton_ = nullptr; // a child of the content
    std::vector<eng::Sprite*> waters_;         // children of the content
    int appearListener_ = -1;
    bool tapsEnabled_ = false;
};
