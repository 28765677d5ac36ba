#pragma once
// What the hall session's delegate hears: its login outcome and its connection events.
#include "net/CDrenakServerDelg.h"
#include "net/MsgParam.h"

class COnlineServer;

class COnlineServerDelg : public CDrenakServerDelg {
public:
    virtual void onOnlineLoginFailed(COnlineServer*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(COnlineServer*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(COnlineServer*) {}
};
