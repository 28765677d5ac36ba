#pragma once
// The forest-party session (game id 3).
#include "net/MiniGameSession.h"

class SLWHOnline;

class SLWHOnlineDelg {
public:
    virtual ~SLWHOnlineDelg() = default;
    virtual void onOnlineLoginFailed(SLWHOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(SLWHOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(SLWHOnline*) {}
};

class SLWHOnline : public MiniGameSession<SLWHOnline, SLWHOnlineDelg, 3, SLWHMsg::Login> {
    friend class MiniGameSession<SLWHOnline, SLWHOnlineDelg, 3, SLWHMsg::Login>;
    SLWHOnline() = default;
};
