#pragma once
// What the UI controller hears of the login of the blackjack session: its acceptance, refusal and time-out.
#include "net/MsgParam.h"

class BlackJackOnline;

class BlackJackOnlineDelg {
public:
    virtual ~BlackJackOnlineDelg() = default;
    virtual void onOnlineLoginFailed(BlackJackOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(BlackJackOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(BlackJackOnline*) {}
};
