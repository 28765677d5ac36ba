#pragma once
// The panels a match table opens when its match ends: the ranked result (layer key 404) and the
// match detail (key 401). The table fills the panel from the live match state and activates it
// after its own end show.
#include "net/msg/MatchMsgs.h"

class MatchResultScreen {
public:
    // `matchState` is the detail panel's state (3 entries open, 5 closed), `state` the live state.
    virtual void showMatchResult(int matchId, int matchState, const BS_New_State_2& state) = 0;

protected:
    ~MatchResultScreen() = default;
};
