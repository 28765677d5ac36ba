#pragma once
// What the UI controller hears of the login of the birds-and-beasts session: its acceptance, refusal and time-out.
#include "net/MsgParam.h"

class FQZSOnline;

class FQZSOnlineDelg {
public:
    virtual ~FQZSOnlineDelg() = default;
    virtual void onOnlineLoginFailed(FQZSOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(FQZSOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(FQZSOnline*) {}
};
