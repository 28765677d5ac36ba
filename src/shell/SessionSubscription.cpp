#include "shell/SessionSubscription.h"

#include "net/BlackJackOnline.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"

void SessionSubscription::add() {
    session_()->addMessageDelegate(delegate_);
    added_ = true;
}

void SessionSubscription::remove() {
    if (!added_) return;
    added_ = false;
    session_()->removeMessageDelegate(delegate_);
}

CDrenakServer* SessionSubscription::hall() { return COnlineServer::sharedOnlineServer(); }
CDrenakServer* SessionSubscription::login() { return CLoginServer::sharedLoginServer(); }
CDrenakServer* SessionSubscription::blackjack() { return BlackJackOnline::getInstance(); }
CDrenakServer* SessionSubscription::forestParty() { return SLWHOnline::getInstance(); }
CDrenakServer* SessionSubscription::birdsAndBeasts() { return FQZSOnline::getInstance(); }
CDrenakServer* SessionSubscription::fruitMachine() { return SGJOnline::getInstance(); }
