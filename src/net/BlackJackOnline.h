#pragma once
// The blackjack session (game id 2).
#include "net/MiniGameSession.h"

class BlackJackOnline;

class BlackJackOnlineDelg {
public:
    virtual ~BlackJackOnlineDelg() = default;
    virtual void onOnlineLoginFailed(BlackJackOnline*, int status) { (void)status; }
    virtual void onOnlineLoginSuccess(BlackJackOnline*, MsgParam& reply) { (void)reply; }
    virtual void onOnlineLoginOuttime(BlackJackOnline*) {}
};

class BlackJackOnline : public MiniGameSession<BlackJackOnline, BlackJackOnlineDelg, 2, BlackJackMsg::Login> {
    friend class MiniGameSession<BlackJackOnline, BlackJackOnlineDelg, 2, BlackJackMsg::Login>;
    BlackJackOnline() = default;
};
