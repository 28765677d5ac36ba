/*
 * Ties the mini-game template to its delegate and login record; the befriended base reaches the
 * private constructor.
 */
#pragma once
// The forest-party session (game id 3).
#include "net/MiniGameSession.h"
#include "net/SLWHOnlineDelg.h"

class SLWHOnline : public MiniGameSession<SLWHOnline, SLWHOnlineDelg, 3, SLWHMsg::Login> {
    friend class MiniGameSession<SLWHOnline, SLWHOnlineDelg, 3, SLWHMsg::Login>;
    SLWHOnline() = default;
};
