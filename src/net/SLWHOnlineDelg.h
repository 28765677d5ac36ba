#pragma once
// What the UI controller hears of the login of the forest-party session: its acceptance, refusal and time-out.
#include "net/MsgParam.h"

class SLWHOnline;

class SLWHOnlineDelg {
public:
    virtual ~SLWHOnlineDelg() = default;
    virtual void onOnlineLoginFailed(SLWHOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(SLWHOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(SLWHOnline*) {}
};
