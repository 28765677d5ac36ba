/*
 * Binds the mini-game session template to this game's delegate and login record, adding no
 * behaviour.
 */
#pragma once
// The fruit-machine session (game id 5).
#include "net/MiniGameSession.h"
#include "net/SGJOnlineDelg.h"

class SGJOnline : public MiniGameSession<SGJOnline, SGJOnlineDelg, 5, SGJMsg::Login> {
    friend class MiniGameSession<SGJOnline, SGJOnlineDelg, 5, SGJMsg::Login>;
    SGJOnline() = default;
};
