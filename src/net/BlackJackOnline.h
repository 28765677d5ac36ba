/*
 * Binds the session template to blackjack's login record and delegate; the private constructor
 * leaves creation to the befriended base.
 */
#pragma once
// The blackjack session (game id 2).
#include "net/BlackJackOnlineDelg.h"
#include "net/MiniGameSession.h"

class BlackJackOnline : public MiniGameSession<BlackJackOnline, BlackJackOnlineDelg, 2, BlackJackMsg::Login> {
    friend class MiniGameSession<BlackJackOnline, BlackJackOnlineDelg, 2, BlackJackMsg::Login>;
    BlackJackOnline() = default;
};
