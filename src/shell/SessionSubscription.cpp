/*
 * Enters a delegate in a session's list and takes it out again, with added_ recording whether
 * there is an entry to undo.
 */
#include "shell/SessionSubscription.h"

#include "net/CLoginServer.h"
#include "shell/GameRows.h"

void SessionSubscription::add() {
    session_()->addMessageDelegate(delegate_);
    added_ = true;
}

void SessionSubscription::remove() {
    // Makes repeated calls harmless, such as deactivate followed by the destructor; without an
    // entry the session is not even looked up.
    if (!added_) return;
    added_ = false;
    session_()->removeMessageDelegate(delegate_);
}

CDrenakServer* SessionSubscription::login() { return CLoginServer::sharedLoginServer(); }
CDrenakServer* SessionSubscription::hall() { return games::connectionOf(GAME_ID_HALL); }
CDrenakServer* SessionSubscription::blackjack() { return games::connectionOf(GAME_ID_BLACKJACK); }
CDrenakServer* SessionSubscription::forestParty() { return games::connectionOf(GAME_ID_SLWH); }
CDrenakServer* SessionSubscription::birdsAndBeasts() { return games::connectionOf(GAME_ID_FQZS); }
CDrenakServer* SessionSubscription::fruitMachine() { return games::connectionOf(GAME_ID_SGJ); }
