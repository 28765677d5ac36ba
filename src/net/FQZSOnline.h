/*
 * Instantiates the shared mini-game session and befriends that base, whose getInstance calls the
 * private constructor here.
 */
#pragma once
// The birds-and-beasts session (game id 4).
#include "net/FQZSOnlineDelg.h"
#include "net/MiniGameSession.h"

class FQZSOnline : public MiniGameSession<FQZSOnline, FQZSOnlineDelg, 4, FQZSMsg::Login> {
    friend class MiniGameSession<FQZSOnline, FQZSOnlineDelg, 4, FQZSMsg::Login>;
    FQZSOnline() = default;
};
