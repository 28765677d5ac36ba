#pragma once
// What the match panels ask of the fishing table (layer key 5) once a join succeeded: the join's
// body, read once by the panel that sent the join and then handed to the table, which takes its
// seat, cannon, fees, clock and start show from it.
#include "net/MsgParam.h"

class MatchTableScreen {
public:
    virtual void onMatchJoined(const MsgParam& param) = 0;

protected:
    ~MatchTableScreen() = default;
};
