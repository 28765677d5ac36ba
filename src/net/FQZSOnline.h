#pragma once
// The birds-and-beasts session (game id 4).
#include "net/MiniGameSession.h"

class FQZSOnline;

class FQZSOnlineDelg {
public:
    virtual ~FQZSOnlineDelg() = default;
    virtual void onOnlineLoginFailed(FQZSOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(FQZSOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(FQZSOnline*) {}
};

class FQZSOnline : public MiniGameSession<FQZSOnline, FQZSOnlineDelg, 4, FQZSMsg::Login> {
    friend class MiniGameSession<FQZSOnline, FQZSOnlineDelg, 4, FQZSMsg::Login>;
    FQZSOnline() = default;
};
