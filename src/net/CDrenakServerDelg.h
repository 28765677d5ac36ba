#pragma once
// The delegate interface of a connection: the messages it delivers and its connection events.
// Every operation does nothing by default; a screen overrides what it needs.
#include "net/MsgParam.h"

class CDrenakServer;

class CDrenakServerDelg {
public:
    virtual ~CDrenakServerDelg() = default;

    // True when the message is consumed: no later delegate sees it.
    virtual bool onMessage(int id, MsgParam& param) {
        (void)id;
        (void)param;
        return false;
    }
    virtual void onConnectFailed(CDrenakServer*) {}
    virtual void onConnectSuccess(CDrenakServer*) {}
    virtual void onConnectOuttime(CDrenakServer*) {}
    virtual void onMessageOuttime(CDrenakServer*) {}
    virtual void onConnectLost(CDrenakServer*, E_ConnectLostReason reason) { (void)reason; }
};
