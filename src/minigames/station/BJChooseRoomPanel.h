#pragma once
// The blackjack room choice (layer key 48), opened by the mini-game station and built anew at
// each opening: four room cards; a tap stores the room type and starts the move from the hall to
// the blackjack server (the hall connection closes, the login server connects; the UI controller
// carries on from there and reads the type back with getChooseType).
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MiniGameRoomsScreen.h"
#include "shell/SessionSubscription.h"

class BJChooseRoomPanel : public BaseTouchPanel, public CDrenakServerDelg, public MiniGameRoomsScreen {
public:
    static BJChooseRoomPanel* create();
    // Fails when the first room card cannot be made.
    bool init() override;

    void activate() override;
    void deactivate() override;
    // Out of the blackjack session's delegates and of the layer map, then detached.
    void afterScale() override;

    // Consumes nothing.
    bool onMessage(int id, MsgParam& param) override;
    int getChooseType() const override { return chooseType_; }
    virtual void setChooseType(int type) { chooseType_ = type; }

    // The tap on room card `roomType` (1..4).
    void roomTouched(int roomType);

    const char* typeName() const override { return "BJChooseRoomPanel"; }

private:
    int chooseType_ = 1;
    SessionSubscription blackjack_{this, &SessionSubscription::blackjack};
};
