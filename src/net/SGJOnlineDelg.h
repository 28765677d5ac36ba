#pragma once
// What the UI controller hears of the login of the fruit-machine session: its acceptance, refusal and time-out.
#include "net/MsgParam.h"

class SGJOnline;

class SGJOnlineDelg {
public:
    virtual ~SGJOnlineDelg() = default;
    virtual void onOnlineLoginFailed(SGJOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(SGJOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(SGJOnline*) {}
};
