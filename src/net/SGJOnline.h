#pragma once
// The fruit-machine session (game id 5).
#include "net/MiniGameSession.h"

class SGJOnline;

class SGJOnlineDelg {
public:
    virtual ~SGJOnlineDelg() = default;
    virtual void onOnlineLoginFailed(SGJOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(SGJOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(SGJOnline*) {}
};

class SGJOnline : public MiniGameSession<SGJOnline, SGJOnlineDelg, 5, SGJMsg::Login> {
    friend class MiniGameSession<SGJOnline, SGJOnlineDelg, 5, SGJMsg::Login>;
    SGJOnline() = default;
};
